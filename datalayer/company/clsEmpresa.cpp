/*
 * Keeps one company's setup in memory and moves it to and from the company file's setup row,
 * together with the keyed settings table, the installation secrets and the rights checks before a
 * write. A company starts with built-in defaults and the program's schema versions; loadSetup then
 * replaces most of the setup with what the file holds, and writeSetup sends the fields back as an
 * insert or an update. Work on the settings table and Update take the open connection first, and
 * their writes then need the edit right. Role requests and stored rights are answered by the users
 * collection the company owns.
 */
#include "datalayer/company/clsEmpresa.h"

#include "datalayer/company/BasNorvanta.h"
#include "datalayer/company/CompanyErrors.h"
#include "datalayer/company/CompanyRebuild.h"
#include "datalayer/company/SchemaFile.h"
#include "datalayer/company/clsAnnos.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Types.h"
#include "platform/errors/ErrorReporter.h"
#include "platform/install/InstallationSecrets.h"
#include "platform/prompts/Prompter.h"
#include "security/clsUser.h"
#include "security/clsUserRoles.h"
#include "security/clsUsers.h"

#include <limits>

namespace nv {

namespace {

// Widths of the setup columns: an empty text assigned is stored as that many blanks.
constexpr int NombreWidth = 100;
constexpr int DireccionWidth = 50;
constexpr int MunicipioWidth = 25;
constexpr int NitWidth = 14;
constexpr int NrcWidth = 10;
constexpr int GiroWidth = 30;
constexpr int FormatoCuentaWidth = 10;
constexpr int LibroLegalWidth = 50;
constexpr int ConceptoLegalWidth = 50;
constexpr int InipathWidth = 50;

// Only an empty text is padded: an empty Nit becomes 14 blanks, while "ABC" stays three characters
// long. A longer text is not cut here either, so the width is a fill length and not a limit.
QString orBlanks(const QString& value, int width)
{
    return value.isEmpty() ? QString(width, u' ') : value;
}

}  // namespace

const QString clsEmpresa::ConnectionPrefix = QStringLiteral("Provider=Microsoft.jet.oledb.4.0;Data Source=");

std::shared_ptr<clsEmpresa> clsEmpresa::create(const InstallPaths& paths)
{
    // The constructor is private, which std::make_shared could not reach, so the object is made
    // with new inside this member.
    std::shared_ptr<clsEmpresa> company(new clsEmpresa(paths));
    try {
        company->readProgramVersions();
    } catch (const NvError& error) {
        errorReporter()->report(error, QStringLiteral("clsEmpresa"), true);
        // The number and description are kept, but the source becomes the plain class name, so
        // callers see one source wherever the reading failed.
        throw NvError(error.number(), error.description(), QStringLiteral("clsEmpresa"));
    }
    // Registered only once the versions are read: a creation that fails leaves the previously
    // registered company in place.
    BasNorvanta::setGEmpresa(company);
    // The company owns this collection through a shared pointer, so the link back is handed over
    // as a plain pointer that carries no ownership.
    company->m_annos->setEmpresa(company.get());
    return company;
}

// These values describe a company not yet stored. Opening an existing one overwrites the account
// format, tax rate and legal texts in loadSetup, while the installation paths stay fixed from here
// on.
clsEmpresa::clsEmpresa(const InstallPaths& paths)
    : m_paths(paths),
      m_formatoCuenta(QStringLiteral("3222222222")),
      m_libroLegal(QStringLiteral("L I B R O  C A J A  -  D I A R I O  -  M A Y O R")),
      m_tazaImpuesto(Currency::fromInt(13)),
      m_connectionString(ConnectionPrefix),
      m_conceptoLegal(QStringLiteral("Concentración de operaciones")),
      m_annos(std::make_shared<clsAnnos>()),
      m_users(std::make_shared<clsUsers>(paths.stateDir())),
      m_user(std::make_shared<clsUser>())
{
}

// Defined here rather than in the header because a unique_ptr member holds CompanyRebuild, which
// the header only declares; destroying it needs the complete type.
clsEmpresa::~clsEmpresa() = default;

// Without a schema file the three program versions stay 0 and nothing is raised. A version that
// cannot be read raises out of here into create.
void clsEmpresa::readProgramVersions()
{
    const SchemaFile schema(m_paths.resourceDir());
    if (schema.exists()) {
        m_iniVersion = schema.version(QStringLiteral("Version"));
        m_iniQdfVersion = schema.version(QStringLiteral("QDFVersion"));
        m_iniCustomQdfVersion = schema.version(QStringLiteral("CustomQDFVer"));
    }
    // Until a file is loaded the company counts as being at the program's own versions. loadSetup
    // later replaces the first of these with the file's number and leaves the second alone.
    m_dbfVersion = m_iniVersion;
    m_qdfVersion = m_iniQdfVersion;
}

void clsEmpresa::setNombre(const QString& value)
{
    m_nombre = orBlanks(value, NombreWidth);
}

void clsEmpresa::setDireccion(const QString& value)
{
    m_direccion = orBlanks(value, DireccionWidth);
}

void clsEmpresa::setMunicipio(const QString& value)
{
    m_municipio = orBlanks(value, MunicipioWidth);
}

void clsEmpresa::setNit(const QString& value)
{
    m_nit = orBlanks(value, NitWidth);
}

void clsEmpresa::setNRC(const QString& value)
{
    m_nrc = orBlanks(value, NrcWidth);
}

void clsEmpresa::setGiro(const QString& value)
{
    m_giro = orBlanks(value, GiroWidth);
}

void clsEmpresa::setFormatoCuenta(const QString& value)
{
    m_formatoCuenta = orBlanks(value, FormatoCuentaWidth);
}

void clsEmpresa::setLibroLegal(const QString& value)
{
    m_libroLegal = orBlanks(value, LibroLegalWidth);
}

void clsEmpresa::setConceptoLegal(const QString& value)
{
    m_conceptoLegal = orBlanks(value, ConceptoLegalWidth);
}

void clsEmpresa::setinipath(const QString& value)
{
    m_inipath = orBlanks(value, InipathWidth);
}

void clsEmpresa::setYears(qint32 value)
{
    // The field is 32 bits wide but accepts only -32768 to 32767; 32768 raises before the
    // assignment, which is what preserves the old value.
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        throw NvError::runtime(rt::Overflow, QStringLiteral("clsEmpresa.Years"));
    m_years = value;
}

void clsEmpresa::setAnnos(std::shared_ptr<clsAnnos> value)
{
    m_annos = std::move(value);
    // A null collection is accepted and simply leaves the company without years; a real one must
    // learn its owner here, as the first collection does in create.
    if (m_annos)
        m_annos->setEmpresa(this);
}

qint16 clsEmpresa::Attrib(int index) const
{
    // Slots are numbered from 1 to match the column names, while the array starts at 0: Attrib(1)
    // reads element 0 and Attrib(30) element 29, so 0 and 31 are both refused.
    if (index < 1 || index > AttribCount)
        throw NvError::runtime(rt::SubscriptOutOfRange, QStringLiteral("clsEmpresa.Attrib"));
    return m_attrib[static_cast<size_t>(index - 1)];
}

void clsEmpresa::setAttrib(int index, qint16 value)
{
    if (index < 1 || index > AttribCount)
        throw NvError::runtime(rt::SubscriptOutOfRange, QStringLiteral("clsEmpresa.Attrib"));
    m_attrib[static_cast<size_t>(index - 1)] = value;
}

QString clsEmpresa::databasePassword() const
{
    // The optional tells "not read yet" from "read and empty", so the secrets are loaded once per
    // object. If loading raises, nothing is kept and the next call tries again.
    if (!m_databasePassword)
        m_databasePassword = InstallationSecrets::loadOrCreate(m_paths).databasePassword();
    return *m_databasePassword;
}

QString clsEmpresa::initialPassword() const
{
    // Unlike the database password, this is read afresh at each call and never kept in the object.
    const QString configured = InstallationSecrets::loadOrCreate(m_paths).initialPassword();
    if (!configured.isEmpty())
        return configured;
    // The installation keeps none: the person creating the company gives it, twice.
    const QString title = QStringLiteral("Nueva empresa");
    const auto ask = prompter();
    // Two ways out: a matching pair returns the password, and cancelling either question breaks to
    // the error below. A mismatch shows the warning and asks both questions again, so the first
    // answer is not reused.
    for (;;) {
        const auto first = ask->inputText(QStringLiteral("Clave inicial del usuario Supervisor:"), title, {}, true);
        if (!first)
            break;
        const auto second =
            ask->inputText(QStringLiteral("Confirme la clave del usuario Supervisor:"), title, {}, true);
        if (!second)
            break;
        if (*first == *second)
            return *first;
        ask->message(QStringLiteral("Las claves no coinciden"), title, Prompter::Icon::Warning);
    }
    throw dataError(companyerr::CreationCancelled, QStringLiteral("clsEmpresa.create"));
}

clsUsers& clsEmpresa::users() const
{
    // Role requests cannot be answered without a users collection, so its absence is an error
    // here, whereas StoredRights answers with default rights instead.
    if (!m_users)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsEmpresa"));
    return *m_users;
}

UserRights clsEmpresa::StoredRights() const
{
    return m_users ? m_users->StoredRights() : UserRights{};
}

std::function<UserRights()> clsEmpresa::storedRightsOf(const std::shared_ptr<clsEmpresa>& company)
{
    // The returned function holds only a weak pointer, so it can be stored by objects the company
    // itself owns without forming an ownership cycle.
    const std::weak_ptr<clsEmpresa> owner = company;
    return [owner] {
        // The locked pointer keeps the company alive until its rights have been read, even if the
        // last other owner lets go meanwhile.
        const auto open = owner.lock();
        return open ? open->StoredRights() : UserRights{};
    };
}

// The rights are asked for at each write rather than remembered from the login. The procedure name
// becomes the source of the error.
void clsEmpresa::requireEditRight(const char16_t* procedure) const
{
    if (!StoredRights().edit)
        throw dataError(dataerr::NoEditRight, QString::fromUtf16(procedure));
}

db::Connection& clsEmpresa::openConnection(const char16_t* procedure) const
{
    // A company never opened and one whose connection has been closed raise the same error. The
    // reference returned is borrowed from m_connection, so use it within the call and do not keep
    // it.
    if (!m_connection || !m_connection->isOpen())
        throw NvError::runtime(rt::ObjectNotSet, QString::fromUtf16(procedure));
    return *m_connection;
}

// The decision travels in `refused`, not in the return value, so callers must test the flag. If
// there is no users collection the error is raised before the flag is written.
qint32 clsEmpresa::RolRequestAdd(const QString& role, bool& refused, const QString& keyword,
                                 const QStringList& keys) const
{
    refused = users().UserRoles().RolRequestAdd(role, keyword, keys);
    return 0;
}

qint32 clsEmpresa::RolRequestUpdate(const QString& role, bool& refused, const QString& keyword,
                                    const QStringList& keys) const
{
    refused = users().UserRoles().RolRequestUpdate(role, keyword, keys);
    return 0;
}

qint32 clsEmpresa::RolRequestAnular(const QString& role, bool& refused, const QString& keyword,
                                    const QStringList& keys) const
{
    refused = users().UserRoles().RolRequestAnular(role, keyword, keys);
    return 0;
}

qint32 clsEmpresa::RolRequestRemove(const QString& role, bool& refused, const QString& keyword,
                                    const QStringList& keys) const
{
    refused = users().UserRoles().RolRequestRemove(role, keyword, keys);
    return 0;
}

// Does not touch the users collection, so unlike its siblings it also works when there is none.
qint32 clsEmpresa::RolRequestQuery(const QString&, bool& refused, const QString&, const QStringList&) const
{
    refused = false;
    return 0;
}

bool clsEmpresa::GlobalPropertySet(const QString& pSection, const QString& pProperty, const QString& pValue)
{
    db::Connection& connection = openConnection(u"clsEmpresa.GlobalPropertySet");
    requireEditRight(u"clsEmpresa.GlobalPropertySet");
    // The update and the possible insert share one transaction, and the commit is reached only
    // when both have gone through.
    db::Transaction transaction(connection);
    db::Command update(connection, QStringLiteral("UPDATE settings SET \"Value\" = :value "
                                                  "WHERE \"Section\" = :section AND \"Property\" = :property"));
    update.bind(QStringLiteral("value"), pValue).bind(QStringLiteral("section"), pSection);
    update.bind(QStringLiteral("property"), pProperty);
    // Zero rows changed means the section and property pair is new, so the row is inserted
    // instead. The owner '00' is written only on that path; an existing row keeps its owner, which
    // plays no part in the match.
    if (update.execute() == 0) {
        db::Command insert(connection, QStringLiteral("INSERT INTO settings (\"Owner\", \"Section\", \"Property\", "
                                                      "\"Value\") VALUES ('00', :section, :property, :value)"));
        insert.bind(QStringLiteral("section"), pSection).bind(QStringLiteral("property"), pProperty);
        insert.bind(QStringLiteral("value"), pValue);
        insert.execute();
    }
    transaction.commit();
    return true;
}

QString clsEmpresa::GlobalPropertyGet(const QString& pSection, const QString& pProperty,
                                      const QString& pDefaultvalue) const
{
    // Reading needs an open company but, unlike GlobalPropertySet, no edit right.
    db::Connection& connection = openConnection(u"clsEmpresa.GlobalPropertyGet");
    db::Command select(connection, QStringLiteral("SELECT \"Value\" FROM settings "
                                                  "WHERE \"Section\" = :section AND \"Property\" = :property"));
    select.bind(QStringLiteral("section"), pSection).bind(QStringLiteral("property"), pProperty);
    db::Recordset row;
    row.openStatic(select);
    // A setting without a value reads as not set.
    return row.eof() ? pDefaultvalue : row.field(0).textOr(pDefaultvalue);
}

// The values come from `xItem` but go to this object's file, under this object's user rights. This
// object's own fields do not change, so they match the file afterwards only if `xItem` is this
// object or holds the same values.
void clsEmpresa::Update(const clsEmpresa& xItem)
{
    db::Connection& connection = openConnection(u"clsEmpresa.Update");
    requireEditRight(u"clsEmpresa.Update");
    writeSetup(connection, xItem, SetupWrite::Update);
}

// One column list drives both statements, so a setup field added to it is covered by insert and
// update alike. The update has no WHERE clause and therefore relies on the table holding a single
// row.
void clsEmpresa::writeSetup(db::Connection& connection, const clsEmpresa& from, SetupWrite write) const
{
    struct Column {
        QString name;
        db::FieldType type;
        Value value;
    };
    // Texts are limited by the columns' own widths.
    const auto text = db::FieldType::Memo;
    QList<Column> columns{
        {QStringLiteral("Empresa"), text, from.Nombre()},
        {QStringLiteral("NRC"), text, from.NRC()},
        {QStringLiteral("Nit"), text, from.Nit()},
        {QStringLiteral("Municipio"), text, from.Municipio()},
        {QStringLiteral("Giro"), text, from.Giro()},
        {QStringLiteral("Direccion"), text, from.Direccion()},
        {QStringLiteral("TazaImpuesto"), db::FieldType::Currency, from.TazaImpuesto()},
        {QStringLiteral("FormatoCuenta"), text, from.FormatoCuenta()},
        {QStringLiteral("ConceptoLegal"), text, from.ConceptoLegal()},
        {QStringLiteral("LibroLegal"), text, from.LibroLegal()},
        {QStringLiteral("Moneda"), db::FieldType::Integer, static_cast<int>(from.Moneda())},
        {QStringLiteral("ConnectionString"), text, from.ConnectionString()},
    };
    // Adds 30 columns to the 12 above: an update writes 42, and an insert 44 with the two
    // versions.
    for (int index = 1; index <= AttribCount; ++index)
        columns.append(
            {QStringLiteral("Attrib%1").arg(index), db::FieldType::Integer, static_cast<int>(from.Attrib(index))});
    if (write == SetupWrite::Insert) {
        // A new file records the versions of the program that made it.
        columns.append({QStringLiteral("DBFVersion"), db::FieldType::Single, static_cast<double>(m_iniVersion)});
        // Both versions come from this object's schema values, not from `from`, whose version
        // fields are ignored.
        columns.append({QStringLiteral("QDFVersion"), db::FieldType::Single, static_cast<double>(m_iniQdfVersion)});
    }

    QStringList names;
    QStringList placeholders;
    QStringList assignments;
    // Name, placeholder and assignment are built from the same index, so the order of the list
    // does not matter: column 0 gives the quoted Empresa, ":p0", and the assignment joining the
    // two.
    for (int i = 0; i < columns.size(); ++i) {
        const QString placeholder = QStringLiteral(":p%1").arg(i);
        const QString name = db::quoteIdentifier(columns[i].name);
        names.append(name);
        placeholders.append(placeholder);
        assignments.append(name + QStringLiteral(" = ") + placeholder);
    }
    const QString sql = write == SetupWrite::Insert
                            ? QStringLiteral("INSERT INTO setup (%1) VALUES (%2)")
                                  .arg(names.join(u','), placeholders.join(u','))
                            : QStringLiteral("UPDATE setup SET %1").arg(assignments.join(u','));
    db::Command command(connection, sql);
    // Binding repeats the numbering used for the placeholders, but without the colon: "p0" fills
    // ":p0". The two loops must keep the same scheme.
    for (int i = 0; i < columns.size(); ++i)
        command.bind(QStringLiteral("p%1").arg(i), columns[i].type, columns[i].value);
    command.execute();
}

// Expects m_connection to be set already, as it is used directly and not through openConnection.
void clsEmpresa::loadSetup()
{
    db::Recordset setup;
    setup.openStatic(db::Command(*m_connection, QStringLiteral("SELECT * FROM setup")));
    // A column without a value reads as an empty text or zero, so the company still opens.
    const auto text = [&setup](const QString& column) { return setup.field(column).textOr(); };
    // A Null becomes a numeric 0 before any conversion, so the same helper serves the currency,
    // integer and floating point columns: a Null Attrib7 ends as 0 in slot 7.
    const auto number = [&setup](const QString& column) {
        const Value value = setup.field(column);
        return value.isNull() ? Value(0) : value;
    };
    // The members are assigned directly, bypassing the setters: an empty column stays an empty
    // text here, where setNombre would turn it into 100 blanks.
    m_nombre = text(QStringLiteral("Empresa"));
    m_nrc = text(QStringLiteral("NRC"));
    m_nit = text(QStringLiteral("Nit"));
    m_giro = text(QStringLiteral("Giro"));
    m_direccion = text(QStringLiteral("Direccion"));
    m_municipio = text(QStringLiteral("Municipio"));
    m_tazaImpuesto = number(QStringLiteral("TazaImpuesto")).toCurrency();
    m_formatoCuenta = text(QStringLiteral("FormatoCuenta"));
    m_conceptoLegal = text(QStringLiteral("ConceptoLegal"));
    m_libroLegal = text(QStringLiteral("LibroLegal"));
    // The stored text is not read; the constant is used instead, so a later Update from this
    // object writes the constant back over whatever the row held.
    m_connectionString = ConnectionPrefix;
    m_moneda = static_cast<qint16>(number(QStringLiteral("Moneda")).toInt32());
    for (int index = 1; index <= AttribCount; ++index)
        m_attrib[static_cast<size_t>(index - 1)] =
            static_cast<qint16>(number(QStringLiteral("Attrib%1").arg(index)).toInt32());
    // Only the file's version is taken from the row. The program's version stays in m_iniVersion,
    // so the two can differ from this point on.
    m_dbfVersion = static_cast<float>(number(QStringLiteral("DBFVersion")).toDouble());
}

}  // namespace nv
