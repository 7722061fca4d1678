#include "exchange/sync/ExchangeImport.h"

#include "datalayer/company/BasNorvanta.h"
#include "datalayer/company/DataFiles.h"
#include "datalayer/company/SchemaFile.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "exchange/sync/ExchangeFile.h"
#include "exchange/sync/ValidarTransaccion.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Maintenance.h"
#include "platform/db/Recordset.h"
#include "platform/prompts/Prompter.h"
#include "runtime/NvError.h"

#include <QFileInfo>
#include <QSet>

namespace nv {

namespace {

const QString ClassName = QStringLiteral("clsSincronizar");
const QString DateFormat = QStringLiteral("dd/MM/yyyy");

QString digitsOf(const QString& text)
{
    QString digits;
    for (const QChar c : text)
        if (c.isDigit())
            digits += c;
    return digits;
}

[[noreturn]] void refuse(const QString& text)
{
    throw NvError(ExchangeImport::RefusedFile, text, ClassName);
}

// Every page of every table and index (the schema's too) read once: the
// engine refuses a page whose authentication code does not match, and the
// check refuses pages that do not hold together.
bool wholeFileSound(db::Connection& file)
{
    return db::quickCheck(file);
}

qint64 countOf(const db::Command& select)
{
    db::Recordset rows;
    rows.openStatic(select);
    return rows.eof() ? 0 : rows.field(0).toInt64();
}

}  // namespace

const QString ExchangeImport::Exists = QStringLiteral("transaccion ya existe, fue previamente importada");
const QString ExchangeImport::FailedCheck = QStringLiteral("FALLO VALIDACION");
const QString ExchangeImport::SameNumber = QStringLiteral("Hay otro documento con el mismo numero, no se copio");
const QString ExchangeImport::Copied = QStringLiteral("COPIADO");
const QString ExchangeImport::NotCopied = QStringLiteral("ERROR NO SE COPIO");
const QString ExchangeImport::Finished = QStringLiteral("proceso finalizado");
const QString ExchangeImport::BlankBranch = QStringLiteral("codigo de sucursal no puede estar en blanco");
const QString ExchangeImport::Damaged = QStringLiteral("El archivo de transferencia esta dañado o incompleto");
const QString ExchangeImport::OtherCompany = QStringLiteral("El archivo de transferencia es de otra empresa");
const QString ExchangeImport::OtherYear = QStringLiteral("El archivo de transferencia no corresponde al año de trabajo");
const QString ExchangeImport::Imported = QStringLiteral("El archivo de transferencia ya fue importado");

ExchangeImport::ExchangeImport(std::shared_ptr<clsAnno> year) : m_year(std::move(year)) {}

ExchangeImport::~ExchangeImport()
{
    close();
}

clsEmpresa& ExchangeImport::company() const
{
    if (!m_year || !m_year->Annos() || !m_year->Annos()->Empresa())
        throw NvError::runtime(rt::ObjectNotSet, ClassName);
    return *m_year->Annos()->Empresa();
}

void ExchangeImport::close()
{
    if (m_file)
        m_file->close();
    m_file.reset();
}

void ExchangeImport::open(const QString& path)
{
    close();
    try {
        check(path);
    } catch (...) {
        close();
        throw;
    }
}

void ExchangeImport::check(const QString& path)
{
    db::OpenOptions options;
    options.key = company().databasePassword();
    options.readOnly = true;
    options.presenceLock = false;
    try {
        m_file = db::Connection::open(path, options);
    } catch (const NvError& error) {
        // A page of the schema that does not hold together; an unreadable first page or
        // another key, a lock or a file that is no database keep the engine's own refusal.
        if (error.number() == dberr::CommandFailed)
            refuse(Damaged);
        throw;
    }
    db::Connection& file = *m_file;

    const SchemaFile schema(company().paths().resourceDir());
    const QStringList tables = schema.tableNames(SchemaFile::Kind::Year);
    exchange::Manifest stored;
    exchange::Manifest found;
    try {
        // Every page first, authenticated and in place, whether or not the copy would read it.
        if (!wholeFileSound(file))
            refuse(Damaged);
        // A file is data only: what it holds is checked against our own schema before a row is read.
        if (countOf(db::Command(file, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type IN ('view', 'trigger')"))) > 0)
            refuse(Damaged);
        QSet<QString> expected{exchange::ManifestTable.toLower()};
        for (const QString& table : tables)
            expected.insert(table.toLower());
        db::Recordset present;
        present.openStatic(db::Command(
            file, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'")));
        QSet<QString> names;
        for (; !present.eof(); present.moveNext())
            names.insert(present.field(0).textOr().toLower());
        if (names != expected)
            refuse(Damaged);
        const QList<std::optional<db::TableDef>> definitions = BasNorvanta::ReadTablesFromIni(schema.path(), tables);
        for (qsizetype i = 0; i < tables.size(); ++i) {
            const std::optional<db::TableDef>& definition = definitions.at(i);
            if (!definition)
                continue;
            const QStringList columns = db::Catalogue(file).fieldNames(tables.at(i));
            for (const db::FieldDef& field : definition->fields)
                if (!columns.contains(field.name, Qt::CaseSensitive))
                    refuse(Damaged);
        }
        stored = exchange::readManifest(file);
        if (stored.schemaVersion != QString::number(schema.version(QStringLiteral("Version"))))
            refuse(Damaged);
        exchange::sealTables(file, QStringLiteral("main"), tables, found);
        if (found.rows != stored.rows || found.digest != stored.digest || stored.digest.isEmpty())
            refuse(Damaged);
    } catch (const NvError& error) {
        if (error.number() == RefusedFile)
            throw;
        refuse(Damaged);
    }

    const clsEmpresa& own = company();
    const QString nit = digitsOf(stored.nit);
    const QString ownNit = digitsOf(own.Nit());
    const bool sameCompany = nit.isEmpty() || ownNit.isEmpty()
                                 ? stored.empresa.trimmed().compare(own.Nombre().trimmed(), Qt::CaseInsensitive) == 0
                                 : nit == ownNit;
    if (!sameCompany)
        refuse(OtherCompany);
    if (stored.inicio.year() != m_year->workingYear() || stored.fin.year() != m_year->workingYear())
        refuse(OtherYear);

    const qint64 documents = stored.rows.value(QStringLiteral("Transaccion"));
    if (documents > 0) {
        clsTransacciones& year = clsTransacciones::of(*m_year);
        db::Recordset keys;
        keys.openStatic(db::Command(file, QStringLiteral("SELECT Control FROM Transaccion")));
        bool allIn = true;
        for (; allIn && !keys.eof(); keys.moveNext())
            allIn = countOf(db::Command(*year.Connection(),
                                        QStringLiteral("SELECT count(*) FROM Transaccion WHERE Control = :c"))
                                .bind(QStringLiteral("c"), keys.field(0))) > 0;
        if (allIn)
            refuse(Imported);
    }
}

QString ExchangeImport::exchangeFolder() const
{
    const QString companyFile = company().FileName();
    const QString folder = exchange::folderOf(companyFile);
    return QFileInfo(folder).isDir() ? folder : QFileInfo(companyFile).absolutePath();
}

QString ExchangeImport::proposedBranch() const
{
    if (!m_file)
        return QString();
    db::Recordset rows;
    rows.openStatic(db::Command(*m_file, QStringLiteral("SELECT Bodega FROM Transaccion WHERE Bodega <> '  ' AND "
                                                        "Bodega IS NOT NULL GROUP BY Bodega")));
    return rows.eof() ? QString() : rows.field(0).textOr();
}

QString ExchangeImport::finishedText(qint64 notCopied)
{
    if (notCopied <= 0)
        return Finished;
    return Finished + QStringLiteral("\r\n") +
           (notCopied == 1 ? QStringLiteral("1 documento no se copio")
                           : QStringLiteral("%1 documentos no se copiaron").arg(notCopied)) +
           QStringLiteral(", su resultado en la lista dice por que");
}

void ExchangeImport::importar(const QString& branch, ImportRows& rows)
{
    Tally tally;
    try {
        copyRun(branch, rows, tally);
    } catch (const NvError& error) {
        // The run stops here; what was copied stays, the file must be chosen again.
        close();
        prompter()->message(QString::number(error.number()) + QStringLiteral("\r\n") + error.source() +
                                QStringLiteral("\r\n") + NvError::shownText(error.description()),
                            QString(), Prompter::Icon::Critical);
    }
    rows.showProgress(-1, 0);
    // Those the run did not reach are not copied either.
    prompter()->message(finishedText(tally.total - tally.inYear), QString(), Prompter::Icon::Information);
}

void ExchangeImport::copyRun(const QString& branch, ImportRows& rows, Tally& tally)
{
    if (branch.trimmed().isEmpty()) {
        prompter()->message(BlankBranch, QString());
        return;
    }
    rows.clearRows();
    if (!m_file)
        throw NvError::runtime(rt::ObjectNotSet, ClassName);
    db::Recordset documents;
    documents.openStatic(db::Command(*m_file, QStringLiteral("SELECT * FROM Transaccion ORDER BY Control")));
    tally.total = documents.recordCount();
    int done = 0;
    rows.showProgress(done, int(tally.total));
    for (; !documents.eof(); documents.moveNext()) {
        const QString control = documents.field(QStringLiteral("Control")).textOr();
        const QString numero = documents.field(QStringLiteral("Numero")).textOr();
        const int row = rows.addRow(control, documents.field(QStringLiteral("Fecha")).toDate().toString(DateFormat) +
                                                 u' ' + numero);
        rows.processEvents();
        const QString outcome = copyOne(documents, row, rows);
        tally.inYear += outcome == Copied || outcome == Exists;
        rows.showProgress(++done, int(tally.total));
    }
}

QString ExchangeImport::copyOne(const db::Recordset& document, int row, ImportRows& rows)
{
    clsTransacciones& year = clsTransacciones::of(*m_year);
    QString message;
    QString outcome;
    {
        // What the check creates goes with the document: one transaction, no message box while it is open.
        // The key is sought in it too, so that no other workstation's copy of the file comes in between.
        db::Transaction tx(*year.Connection());
        if (year.HasControl(document.field(QStringLiteral("Control")).textOr()))
            outcome = Exists;
        else
            outcome = store(document, row, rows, tx, message);
    }
    if (!message.isEmpty())
        prompter()->message(message, QString(), Prompter::Icon::Critical);
    rows.setResultado(row, outcome);
    if (outcome == Copied)
        datafiles::reachStep(QStringLiteral("exchange.imported"));
    return outcome;
}

QString ExchangeImport::store(const db::Recordset& document, int row, ImportRows& rows, db::Transaction& tx,
                              QString& message)
{
    clsTransacciones& year = clsTransacciones::of(*m_year);
    const Validation built = ValidarTransaccion(*m_file, document, year);
    if (!built.document) {
        message = built.message;
        return FailedCheck;
    }
    const TransaccionPtr& doc = built.document;
    rows.setDocumento(row, doc->Codigo()->Nombre() + u' ' + doc->Fecha().toString(DateFormat) + u' ' + doc->Numero());
    if (year.MidFind(doc->Codigo()->Codigo(), doc->Numero()))
        return SameNumber;
    if (!year.AddOneTransaccion(doc))
        return NotCopied;
    datafiles::reachStep(QStringLiteral("exchange.posted"));
    tx.commit();
    return Copied;
}

}  // namespace nv
