/*
 * Copies the journal entries, the documents or both of one period, with the master rows they name,
 * from a company's year file into a new exchange file. exportNow checks the branch code, the
 * period and the key lengths first, then locks the target, attaches an empty work file to the year
 * connection and fills it through Copy in one transaction. Copy asks selectList for the columns,
 * and selectList puts the expressions of documentKeySql and journalKeySql in place of the key
 * columns. The tables are copied in a fixed order, because several conditions look up rows already
 * copied. The work file is committed, detached and only then renamed to the target.
 */
#include "exchange/sync/clsSincExport.h"

#include "datalayer/company/BasNorvanta.h"
#include "datalayer/company/BranchCode.h"
#include "datalayer/company/DataFiles.h"
#include "datalayer/company/SchemaFile.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/DataErrors.h"
#include "platform/errors/ErrorReporter.h"
#include "platform/errors/ReportedStep.h"
#include "platform/files/PresenceLock.h"
#include "platform/prompts/Prompter.h"
#include "runtime/NvError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <filesystem>

namespace nv {

namespace {

const QString ClassName = QStringLiteral("clsSincExport");
// The SQL texts below spell out the prefix nve. themselves, so this constant cannot change alone.
const QString Alias = QStringLiteral("nve");
// A complete SQL literal, its quotes included, ready to be put into an expression.
const QString Blanks20 = QStringLiteral("'                    '");
constexpr qint32 FileAccessError = 75;

// The first column of the first row; empty when there is none.
QString firstText(const db::Command& select)
{
    db::Recordset rows;
    rows.openStatic(select);
    return rows.eof() ? QString() : rows.field(0).textOr();
}

// The select list of the exchange file's columns of `table`, which the year
// file's table holds too (an upgraded year file may hold them in another
// order), with the expressions that give some of them their new values.
QString selectList(db::Connection& year, const QString& table, const QHash<QString, QString>& rewritten,
                   QString& columns)
{
    // The tables of the attached file must exist by now: table_info gives no rows for an unknown
    // table, and the INSERT built from empty lists would not parse.
    db::Recordset rows;
    rows.openStatic(db::Command(year, QStringLiteral("PRAGMA nve.table_info(\"%1\")").arg(table)));
    QStringList names;
    QStringList values;
    for (; !rows.eof(); rows.moveNext()) {
        const QString name = rows.field(QStringLiteral("name")).textOr();
        names << u'"' + name + u'"';
        // The lookup uses the lower-case name, so the keys of rewritten must be lower case; a key
        // such as "Control" would never match and the column would be copied unchanged. A column
        // without an entry selects itself.
        values << rewritten.value(name.toLower(), names.last());
    }
    columns = names.join(u',');
    return values.join(u',');
}

// The key is right-aligned in 20 characters: with branch 01, a Control of 123 becomes B01C123
// behind 13 blanks. Taking the last 20 characters would drop the front of a longer key, hence the
// length check in exportNow before any copy. A NULL column stays NULL, since || with NULL gives
// NULL.
QString documentKeySql(const QString& column)
{
    return QStringLiteral("substr(%1 || ('B' || :b || 'C' || trim(%2)), -20)").arg(Blanks20, column);
}

// Same layout as the document key, but with E and no branch code: Control 57 becomes E57 behind 17
// blanks. One letter leaves room for 19 characters of Control.
QString journalKeySql()
{
    return QStringLiteral("substr(%1 || ('E' || trim(Control)), -20)").arg(Blanks20);
}

// Copies the year's rows of `table` that `where` selects, the keys rewritten
// on the way (a second pass would rewrite every index entry again). Dates are
// bound as :i and :f, the branch code as :b, where the statement names them.
struct Copy {
    db::Connection& year;
    QDate first;
    QDate last;
    QString branch;

    qint64 operator()(const QString& table, const QString& where, const QHash<QString, QString>& rewritten = {}) const
    {
        QString columns;
        const QString values = selectList(year, table, rewritten, columns);
        // The four texts go in with one arg call, which replaces all places at once, so a percent
        // sign inside one of them is not taken for a place.
        db::Command copy(year, QStringLiteral("INSERT INTO nve.%1 (%2) SELECT %3 FROM main.%1 WHERE %4")
                                   .arg(table, columns, values, where));
        if (copy.sql().contains(QStringLiteral(":i"))) {
            copy.bind(QStringLiteral("i"), Value(first));
            copy.bind(QStringLiteral("f"), Value(last));
        }
        // Only the document key expressions name :b; the journal and master copies run without it.
        if (copy.sql().contains(QStringLiteral(":b")))
            copy.bind(QStringLiteral("b"), Value(branch));
        // The number of rows inserted, which becomes the entry and document counts of the export.
        return copy.execute();
    }
};

// Detaches the exchange file on every path: the year's handle is shared.
class Attachment {
public:
    Attachment(db::Connection& year, const QString& path, const QString& key) : m_year(year)
    {
        m_year.attach(path, Alias, key);
    }
    // An NvError that left a destructor would end the program, so a failed detach is reported
    // instead.
    ~Attachment()
    {
        try {
            m_year.detach(Alias);
        } catch (const NvError& error) {
            errorReporter()->report(error, ClassName, true);
        }
    }
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

private:
    db::Connection& m_year;
};

}  // namespace

// The folder is put in last: a path that holds text like %2 would otherwise receive one of the
// counts.
QString clsSincExport::exportedText(qint64 entries, qint64 documents, const QString& folder)
{
    // The counts, and where the file went, so that it can be sent on.
    return QStringLiteral("Partidas Transferidas %1\r\nTransacciones transferidas %2\r\nArchivo creado en la carpeta %3")
        .arg(entries)
        .arg(documents)
        .arg(QDir::toNativeSeparators(folder));
}

const QString clsSincExport::ComponentName = QStringLiteral("TQSINC16.clsSincExport");

clsSincExport::clsSincExport(QObject* parent) : QObject(parent) {}

clsSincExport::~clsSincExport() = default;

// The pointer must come from a clsEmpresa*, because the cast from void* checks nothing, and the
// object must already be owned by a shared_ptr for shared_from_this to work. Null clears the
// company.
void clsSincExport::setEmpresaObject(void* company)
{
    m_empresa = company ? static_cast<clsEmpresa*>(company)->shared_from_this() : nullptr;
}

void clsSincExport::setAnnoObject(void* year)
{
    m_anno = year ? static_cast<clsAnno*>(year)->shared_from_this() : nullptr;
}

QString clsSincExport::branchCode() const
{
    if (!m_empresa)
        throw NvError::runtime(rt::ObjectNotSet, ClassName);
    return m_empresa->GlobalPropertyGet(branchcode::Section, branchcode::Property, QString());
}

qint16 clsSincExport::SincExportData()
{
    runReported(ClassName, [this] { exportNow(); });
    return 0;
}

// Equal dates pass as a period of one day. 2023-12-30 to 2024-01-02 is refused by the year test
// although its dates are in order.
std::optional<QString> clsSincExport::refusal(const QString& branch) const
{
    if (m_initDate > m_endDate)
        return QStringLiteral("La fecha inicial no puede ser mayor que la fecha final");
    // Only the year file of the first day is read: a period across years would lose rows.
    if (m_initDate.year() != m_endDate.year())
        return QStringLiteral("El período debe estar dentro de un mismo año");
    if (!branchcode::isValid(branch))
        return branchcode::InvalidText;
    return std::nullopt;
}

void clsSincExport::exportNow()
{
    // The counts go back to zero first and are set again only after the rename, so a refused,
    // declined or failed run reads as 0 and 0.
    m_entries = 0;
    m_documents = 0;
    // Throws when no company is set, so m_empresa can be dereferenced further down.
    const QString branch = branchCode();
    if (branch.trimmed().isEmpty()) {
        // Two sites without a code would send the same keys: nothing is exported.
        errorReporter()->reportError(0, branchcode::BlankText, ClassName, ClassName, true);
        return;
    }
    if (const auto text = refusal(branch)) {
        prompter()->message(*text, QString(), Prompter::Icon::Critical);
        return;
    }
    clsEmpresa& company = *m_empresa;
    const QString password = company.databasePassword();
    const SchemaFile schema(company.paths().resourceDir());
    const auto year = BasNorvanta::OpenConnection(
        datafiles::yearFilePath(company.FileName(), QString::number(m_initDate.year())), QString(), password);
    const bool journal = m_inclRecords == exchange::InclRecAll || m_inclRecords == exchange::InclRecPart;
    const bool documents = m_inclRecords == exchange::InclRecAll || m_inclRecords == exchange::InclRecTrans;

    // A key cut to 20 characters could meet another site's key: refused, never cut.
    QString longKey;
    if (documents) {
        const QString period = QStringLiteral("Fecha BETWEEN :i AND :f");
        const QString key = QStringLiteral("'B' || :b || 'C' || trim(%1)");
        // Looks at the same keys that the copy will write, both the documents' own and the Numero
        // of their applications. With branch 001 the prefix B001C takes 5 characters, so a trimmed
        // Control of 15 fits and one of 16 is refused. A key found here is never empty, as it
        // starts with B; an empty longKey therefore means that none is too long.
        longKey = firstText(
            db::Command(*year, QStringLiteral("SELECT %1 FROM Transaccion WHERE %2 AND length(%1) > 20 UNION ALL "
                                              "SELECT %3 FROM DetDocumentos WHERE Control IN (SELECT Control FROM "
                                              "Transaccion WHERE %2) AND length(%3) > 20 LIMIT 1")
                                   .arg(key.arg(QStringLiteral("Control")), period, key.arg(QStringLiteral("Numero"))))
                .bind(QStringLiteral("b"), Value(branch))
                .bind(QStringLiteral("i"), Value(m_initDate))
                .bind(QStringLiteral("f"), Value(m_endDate)));
    }
    // 19 characters plus the E make exactly 20, so only longer ones are refused.
    if (longKey.isEmpty() && journal)
        longKey = firstText(db::Command(*year, QStringLiteral("SELECT 'E' || trim(Control) FROM Partidas WHERE Fecha "
                                                              "BETWEEN :i AND :f AND length(trim(Control)) > 19 LIMIT 1"))
                                .bind(QStringLiteral("i"), Value(m_initDate))
                                .bind(QStringLiteral("f"), Value(m_endDate)));
    if (!longKey.isEmpty()) {
        prompter()->message(QStringLiteral("La llave de control %1 excede 20 caracteres").arg(longKey), QString(),
                            Prompter::Icon::Critical);
        return;
    }

    const QString folder = exchange::folderOf(company.FileName());
    QDir().mkpath(folder);
    const QString target = exchange::filePath(company.FileName(), branch, m_initDate, m_endDate);
    // Held until the function returns, so a second export to the same target stops here before it
    // touches work files or the target.
    files::PresenceLock lock;
    if (!lock.tryLock(target, files::PresenceLock::Mode::Exclusive))
        throw NvError(dberr::LockConflict, QStringLiteral("El archivo %1 esta en uso").arg(target), ClassName);
    // The file is written once: no sidecar stays beside it.
    const auto release = qScopeGuard([&lock] { lock.unlockAndRemove(); });
    datafiles::removeStaleWorkFiles(target);
    // A yes deletes nothing yet: the old file stays in place until the rename below, so a later
    // failure still leaves it. A no ends the run with the counts at zero.
    if (QFileInfo::exists(target) &&
        !prompter()->askNoFirst(QStringLiteral("El archivo de transferencia ya fue creado anteriormente\r\ndesea eliminarlo"),
                                QString()))
        return;

    const QString work = datafiles::freeWorkPath(target);
    datafiles::MadeFiles made;
    // Registered before it is created and released by keep() only after the rename, so every exit
    // in between still counts it as unfinished.
    made.add(work);
    // An empty file is a new database to the engine: attached under the key,
    // it is keyed once and gets its tables in the export's own transaction.
    QFile empty(work);
    // NewOnly makes the open fail when the name is already taken, rather than emptying a file that
    // someone else made.
    if (!empty.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw NvError(dataerr::component(0x202), QStringLiteral("No se pudo crear la base de datos de movimiento"),
                      QStringLiteral(".CreateAnnos"));
    empty.close();

    exchange::Manifest manifest;
    qint64 entries = 0;
    qint64 documentsCopied = 0;
    {
        // Declared before the transaction, so it is destroyed after it: the engine does not detach
        // a database that an open transaction still uses.
        Attachment attached(*year, work, password);
        db::Transaction tx(*year);
        // Must precede the copies, which read their column lists from these tables.
        exchange::createExportTables(*year, Alias, schema);
        datafiles::reachStep(QStringLiteral("exchange.created"));
        const Copy copy{*year, m_initDate, m_endDate, branch};
        const QString period = QStringLiteral("Fecha BETWEEN :i AND :f");
        if (journal) {
            const QHash<QString, QString> keys{{QStringLiteral("control"), journalKeySql()}};
            entries = copy(QStringLiteral("Partidas"), period, keys);
            // The period is looked up in main.Partidas because the copied entries already carry
            // new keys: Control 57 of the year is E57 in nve and would not match. Both tables get
            // the same expression, so lines and entries still join.
            copy(QStringLiteral("Detalles"), QStringLiteral("Control IN (SELECT Control FROM main.Partidas WHERE %1)").arg(period),
                 keys);
            // Account codes are copied unchanged, so the copied lines themselves can select the
            // accounts.
            copy(QStringLiteral("Catalogo"), QStringLiteral("CodigoCuenta IN (SELECT CodigoCuenta FROM nve.Detalles)"));
        }
        if (documents) {
            const QHash<QString, QString> keys{{QStringLiteral("control"), documentKeySql(QStringLiteral("Control"))}};
            documentsCopied = copy(QStringLiteral("Transaccion"), period, keys);
            // Selects by the year's own keys, for the same reason as the journal lines.
            const QString ofDocuments =
                QStringLiteral("Control IN (SELECT Control FROM main.Transaccion WHERE %1)").arg(period);
            copy(QStringLiteral("DetArticulos"), ofDocuments, keys);
            // Numero of an application is the paid document's key: rewritten alike, the link holds.
            copy(QStringLiteral("DetDocumentos"), ofDocuments,
                 {{QStringLiteral("control"), documentKeySql(QStringLiteral("Control"))},
                  {QStringLiteral("numero"), documentKeySql(QStringLiteral("Numero"))}});
            // The line and serial ids are not rewritten, so the rows already in nve can select
            // their details. DetArticulos has to come before these copies, and DetSeries before
            // Series.
            const QString ofLines = QStringLiteral("ID_DETARTICULO IN (SELECT ID_DETARTICULO FROM nve.DetArticulos)");
            copy(QStringLiteral("DetSeries"), ofLines);
            copy(QStringLiteral("DetRangoSeries"), ofLines);
            copy(QStringLiteral("Articulos"), QStringLiteral("CodigoArticulo IN (SELECT CodigoArticulo FROM nve.DetArticulos)"));
            copy(QStringLiteral("Series"), QStringLiteral("ID_SERIE IN (SELECT ID_SERIE FROM nve.DetSeries)"));
            copy(QStringLiteral("Cuentas"), QStringLiteral("Cuenta IN (SELECT Cuenta FROM nve.Transaccion)"));
        }
        datafiles::reachStep(QStringLiteral("exchange.copied"));
        manifest.schemaVersion = QString::number(schema.version(QStringLiteral("Version")));
        // Two random 64-bit numbers in hexadecimal, without leading zeros, so the length varies up
        // to 32 characters.
        manifest.exportId = QString::number(QRandomGenerator::system()->generate64(), 16) +
                            QString::number(QRandomGenerator::system()->generate64(), 16);
        manifest.nit = company.Nit();
        manifest.empresa = company.Nombre();
        manifest.sucursal = branch;
        manifest.inicio = m_initDate;
        manifest.fin = m_endDate;
        manifest.kind = m_inclRecords;
        // Comes after the last copy, when the tables hold their final rows, and shares the
        // transaction with the manifest, so no committed file has rows without one.
        exchange::sealTables(*year, Alias, schema.tableNames(SchemaFile::Kind::Year), manifest);
        exchange::writeManifest(*year, Alias, manifest);
        tx.commit();
    }
    datafiles::reachStep(QStringLiteral("exchange.committed"));

    // The old file, if any, is replaced in one step.
    std::error_code failed;
    // The block above has ended, so the work file is detached before it is renamed. The error_code
    // form does not throw; the failure is turned into an NvError below.
    std::filesystem::rename(QFile::encodeName(work).toStdString(), QFile::encodeName(target).toStdString(), failed);
    if (failed)
        throw NvError(FileAccessError, QStringLiteral("No se pudo cambiar el nombre del archivo %1 a %2").arg(work, target),
                      ClassName);
    made.keep();
    m_entries = entries;
    m_documents = documentsCopied;

    if (!m_pathHide.isEmpty() && QFileInfo(m_pathHide).isDir()) {
        const QString copy = QDir(m_pathHide).filePath(QFileInfo(target).fileName());
        // QFile::copy does not overwrite, so an earlier copy of the same name has to go first.
        QFile::remove(copy);
        QFile::copy(target, copy);
    }
    prompter()->message(exportedText(entries, documentsCopied, folder), QString(), Prompter::Icon::Information);
}

}  // namespace nv
