// Creation of a company file.
#include "datalayer/company/clsEmpresa.h"

#include "datalayer/company/CompanyFile.h"
#include "datalayer/company/DataFiles.h"
#include "datalayer/company/SchemaFile.h"
#include "datalayer/company/StoredQueries.h"
#include "datalayer/company/clsAnnos.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/errors/DataErrors.h"
#include "platform/errors/ErrorReporter.h"
#include "security/SecurityTypes.h"
#include "security/clsUsers.h"

#include <QDate>
#include <QFileInfo>

namespace nv {

namespace {

void addPostingTemplates(db::Connection& company)
{
    const QList<std::pair<QString, QString>> templates{
        {QStringLiteral("01"), QStringLiteral("Cobros a clientes")},
        {QStringLiteral("02"), QStringLiteral("Pago a Proveedores")},
        {QStringLiteral("03"), QStringLiteral("Ingresos en efectivos")},
        {QStringLiteral("04"), QStringLiteral("Egresos en efectivos")},
    };
    for (const auto& [code, name] : templates) {
        db::Command insert(company, QStringLiteral("INSERT INTO Estilos (Estilo, Nombre, Congra) "
                                                   "VALUES (:estilo, :nombre, :congra)"));
        insert.bind(QStringLiteral("estilo"), code).bind(QStringLiteral("nombre"), name);
        insert.bind(QStringLiteral("congra"), clsEmpresa::PostingConceptHint);
        insert.execute();
    }
}

}  // namespace

const QString clsEmpresa::PostingConceptHint = QStringLiteral("Presione F2 para ver la lista de campos");

std::shared_ptr<clsEmpresa> clsEmpresa::Create(const std::shared_ptr<clsEmpresa>& xItem)
{
    const QString refusal = QStringLiteral("clsEmpresa.create");
    if (!m_annos)
        throw NvError::runtime(rt::ObjectNotSet, refusal);
    const SchemaFile schema(m_paths.resourceDir());
    if (!schema.exists())
        throw dataError(dataerr::ConfigurationMissing, refusal, QStringLiteral(" <Norvanta.ini>"));
    if (!QFileInfo(StoredQueries::standardFile(m_paths.resourceDir())).isFile())
        throw dataError(dataerr::ConfigurationMissing, refusal, QStringLiteral(" <Norvanta.qdf>"));
    const QString path = xItem->FileName();
    if (QFileInfo::exists(path))
        throw dataError(dataerr::DatabaseExists, QStringLiteral("clsEmpresa.Create"));
    if (schema.tableCount(SchemaFile::Kind::Company) == 0)
        SchemaFile::raiseInvalid(refusal);
    // Asked before anything is written: declining leaves nothing behind.
    const QString firstPassword = initialPassword();
    const QString password = databasePassword();

    datafiles::MadeFiles made;
    made.add(path);
    std::shared_ptr<db::Connection> company;
    try {
        company = CompanyFile::createEmpty(path, password);
        db::Transaction transaction(*company);
        schema.buildTables(SchemaFile::Kind::Company, *company, refusal);
        writeSetup(*company, *xItem, SetupWrite::Insert);
        addPostingTemplates(*company);
        const QString year = QString::number(QDate::currentDate().year());
        m_annos->createYear(path, year, *company, false);
        made.add(datafiles::yearFilePath(path, year));
        clsUsers::createFirstUser(*company, supervisorCode(), firstPassword);
        transaction.commit();
        company->close();
    } catch (const NvError& error) {
        if (company)
            company->close();
        // The schema file's refusal is raised as it is; other failures are reported first.
        if (error.number() == dataerr::ConfigurationInvalid)
            throw;
        errorReporter()->report(error, QStringLiteral("clsEmpresa"), true);
        throw NvError(error.number(), error.description(), QStringLiteral("clsEmpresa"));
    }
    made.keep();
    return xItem;
}

}  // namespace nv
