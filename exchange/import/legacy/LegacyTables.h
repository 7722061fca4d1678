#pragma once

#include "exchange/import/LinkedTable.h"
#include "exchange/import/clsQuimbel.h"

#include <QString>

#include <memory>
#include <vector>

namespace nv {
class NvError;
}

namespace nv::db {
class Connection;
}

namespace nv::dataimport::legacy {

// The legacy program keeps each company's tables in subfolders of its data
// folder ("Datainv", "Dataiva", "Datacont"), named base name + company number
// (+ month/year) + ".dbf"; copies from DOS are often upper-case, so folders
// and files are found ignoring case.

// The subfolder of `root`, as found on disk; `root`/`name` when there is none.
QString legacyFolder(const QString& root, const QString& name);
// The path of the table file in `folder`; empty when there is none.
QString legacyFile(const QString& folder, const QString& table);
// Raises, naming the file, when the table file is not in `folder`.
void requireLegacyFile(const QString& folder, const QString& table);

// The legacy table `table` of `folder` staged in the target under `link`
// (dropped before it is made and when it goes); none when there is no such
// file. A file without one of the `columns` the import reads is refused, named.
std::unique_ptr<LinkedTable> linkDbfTable(db::Connection& target, const QString& folder, const QString& table,
                                          const QString& link, const QStringList& columns);

// A company number names files: one or two letters or digits.
bool isCompanyNumber(const QString& number);

// The companies of "pbempres.dbf" in `root`, ordered by number; a row whose
// number is not a company number raises, naming the file and the row.
QList<LegacyCompany> legacyCompanies(const QString& root);

// The number of the company the person chooses; empty when `root` holds no
// company list or the person cancels.
QString SelectLegacyCompany(ImportDialogs& dialogs, const QString& root);

// Both importers copy the legacy banks ("lnkBancos") and cash-flow types
// ("lnkFlujos") the same way, new codes only; legacy texts come padded to
// their field's width and are stored without the padding.
inline constexpr const char16_t* BanksCopy = uR"(INSERT INTO Efectivos (Efectivo, Nombre, Cuenta)
    SELECT rtrim(Codbco), rtrim(Nombco), rtrim(CtaBco) FROM temp.lnkBancos l
    WHERE NOT EXISTS (SELECT 1 FROM Efectivos t WHERE t.Efectivo = rtrim(l.Codbco)))";
inline constexpr const char16_t* BanksColumns = u"Codbco Nombco CtaBco";
inline constexpr const char16_t* FlowsCopy = uR"(INSERT INTO Flujo (Flujo, Nombre, TipoMovimiento, Enlace)
    SELECT rtrim(codigo), rtrim(descrip), CAST(tipmov AS INTEGER), CAST(enlace AS INTEGER) FROM temp.lnkFlujos l
    WHERE NOT EXISTS (SELECT 1 FROM Flujo t WHERE t.Flujo = rtrim(l.codigo)))";
inline constexpr const char16_t* FlowsColumns = u"codigo descrip tipmov enlace";

// Runs a statement of an import without parameters.
void run(db::Connection& target, const char16_t* sql);

// The legacy tables an import reads, staged in the target, each with the file
// it came from, dropped when this goes.
class StagedFiles {
public:
    // As linkDbfTable(); a table without a file is passed over.
    void stage(db::Connection& target, const QString& folder, const QString& table, const QString& link,
               const QStringList& columns);
    // Runs a copy "[WITH ...] INSERT INTO t (columns) SELECT values FROM temp.link ...". A value
    // too long for its column is refused (dberr::DataOverflow) naming the file, the record and
    // the field it came from, its length and the column's width; a value the target's rules
    // refuse (dberr::IntegrityViolation: a key the year holds or the file repeats, a value left
    // empty) names the file, the record, the fields, the value and the rule.
    void copy(db::Connection& target, const char16_t* sql) const;

private:
    struct Staged {
        std::unique_ptr<LinkedTable> table;
        QString path;
    };
    const Staged* stagedFor(const QString& link) const;
    // The staged table's columns that the copy's value expression reads.
    static QStringList legacyFields(const Staged& staged, const QString& value);
    void nameOverflow(db::Connection& target, const QString& text, NvError& error) const;
    void nameBrokenRule(db::Connection& target, const QString& text, NvError& error) const;
    std::vector<Staged> m_staged;
};
// The space-separated column names as a list.
QStringList columnList(const char16_t* columns);

// A view of the TEMP schema (never stored in the file), dropped before it is
// made and when it goes.
class TempView {
public:
    TempView(db::Connection& target, const QString& name, const QString& select);
    ~TempView();
    TempView(const TempView&) = delete;
    TempView& operator=(const TempView&) = delete;

private:
    db::Connection& m_target;
    QString m_name;
};

}  // namespace nv::dataimport::legacy
