#pragma once

#include "exchange/import/ImportDescriptors.h"
#include "library/clsParameters.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace nv::db {
class Connection;
}

namespace nv::dataimport {

// A company of a legacy data folder, as its company list names it.
struct LegacyCompany {
    QString number;
    QString name;
};

// What the import asks the person; the program's windows answer, tests script them.
class ImportDialogs {
public:
    virtual ~ImportDialogs() = default;
    // "Importar Información": the targets and the kinds of source file; the
    // bag ("FileName", "SourceTypeIndex", "TargetTypeIndex") when the person
    // chose "Importar", none when the window was closed.
    virtual std::optional<clsParameters> showWizard(const clsTargetTables& targets, const clsDataSources& sources,
                                                    const QString& startPath) = 0;
    // "Seleccion de tablas": the chosen table; empty when none was chosen.
    virtual QString selectTable(const QStringList& tables) = 0;
    // "Seleccion de Campos": the receiving fields offered (those to be filled
    // marked) beside the source's columns; the chosen pairs, none when cancelled.
    virtual std::optional<clsLibFields> selectFields(const clsLibFields& destination, const QStringList& origin) = 0;
    // "Importar" / "Seleccione la empresa a importar": rows number + "-" +
    // name, the first selected; the chosen row's number, empty when cancelled.
    virtual QString selectLegacyCompany(const QList<LegacyCompany>& rows) = 0;
};

// Opens a target database file by its path, keyed as the installation's files are.
using TargetOpener = std::function<std::shared_ptr<db::Connection>(const QString& path)>;

// The generic table import: the rows of one source table copied into one
// table of the target through the column pairs the person chose, then the
// follow-up statements and the script's "Main" run on the target, all in one
// transaction: any failure leaves the target as it was.
class clsQuimbel {
public:
    clsQuimbel(ImportDialogs& dialogs, TargetOpener opener);

    QString DriverSource;  // "DBF" or "SQLITE"
    QString LinkProvider;
    QString DataSource;    // a folder of tables or a database file
    QString DataTarget;
    std::optional<clsLibTable> AvailableTable = clsLibTable{};
    clsLibTable RequireTable;
    clsLibQuerys Querys;
    QString Script;

    // Lets the person pick a table of the source; none without a source or tables.
    std::optional<clsLibTable> UserSelectTable();
    // Lets the person pair the source table's columns with the receiving ones.
    std::optional<clsLibFields> UserSelectFields();
    // Runs the import; does nothing without a table or pairs.
    void ImportDataSource();

    static const QString LinkName;  // "lnkTemporal"

private:
    ImportDialogs& m_dialogs;
    TargetOpener m_opener;
};

}  // namespace nv::dataimport
