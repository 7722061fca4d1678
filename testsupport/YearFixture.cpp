#include "testsupport/YearFixture.h"

#include "security/clsUser.h"

#include "platform/db/Catalogue.h"

namespace nv::test {

namespace {

// Shared by both ways of opening the file: a connection opened with another key could not read
// what the constructor wrote.
const QString Key = QStringLiteral("clave-de-prueba");

db::FieldDef text(const QString& name, int size = 50)
{
    return {name, int(db::FieldType::Text), size, 0, {}};
}

// The length is 0 here; only the fields made by text() carry one.
db::FieldDef typed(const QString& name, db::FieldType type, int attributes = 0)
{
    return {name, int(type), 0, attributes, {}};
}

db::IndexDef uniqueKey(const QString& field)
{
    return {QStringLiteral("PrimaryKey"), true, true, {field}};
}

// Takes the list by value and appends the two audit fields at its end, so the table's own fields
// keep their positions.
QList<db::FieldDef> audited(QList<db::FieldDef> fields)
{
    fields << text(QStringLiteral("User"), 10) << typed(QStringLiteral("DateEdit"), db::FieldType::Date);
    return fields;
}

void createYearTables(db::Connection& connection)
{
    using db::FieldType;
    db::Catalogue catalogue(connection);
    const auto integer = [](const QString& name) { return typed(name, FieldType::Integer); };
    const auto boolean = [](const QString& name) { return typed(name, FieldType::Boolean); };
    const auto autoId = [] { return typed(u"ID"_qs, FieldType::Long, db::FieldDef::AutoIncrement); };
    // Each entry holds the table's name, its fields and its indexes; an empty last brace means a
    // table without an index, which accepts duplicate rows.
    const QList<db::TableDef> tables{
        {u"Marcas"_qs, audited({text(u"Marca"_qs, 2), text(u"Nombre"_qs)}), {uniqueKey(u"Marca"_qs)}},
        {u"Articulos"_qs, {text(u"CodigoArticulo"_qs, 14), text(u"Marca"_qs, 2)}, {}},
        {u"Flujo"_qs,
         audited({text(u"Flujo"_qs, 2), text(u"Nombre"_qs), integer(u"TipoMovimiento"_qs), integer(u"Enlace"_qs),
                  text(u"IDContab"_qs, 10), text(u"Cuenta1"_qs, 12), text(u"Cuenta2"_qs, 12),
                  text(u"Cuenta3"_qs, 12)}),
         {uniqueKey(u"Flujo"_qs)}},
        {u"Efectivos"_qs,
         audited({text(u"Efectivo"_qs, 2), text(u"Nombre"_qs, 25), text(u"Cuenta"_qs, 15), integer(u"Tipo"_qs),
                  typed(u"Saldo"_qs, FieldType::Currency), text(u"Correlativo0"_qs, 10), text(u"Correlativo1"_qs, 10),
                  text(u"Correlativo2"_qs, 10), text(u"Correlativo3"_qs, 10), text(u"Correlativo4"_qs, 10),
                  text(u"Correlativo5"_qs, 10), text(u"Correlativo6"_qs, 10), text(u"Correlativo7"_qs, 10),
                  text(u"Correlativo8"_qs, 10), text(u"Correlativo9"_qs, 10), text(u"Cuenta1"_qs, 12),
                  text(u"Cuenta2"_qs, 12), text(u"Cuenta3"_qs, 12)}),
         {uniqueKey(u"Efectivo"_qs)}},
        {u"FormasPago"_qs, audited({text(u"FormaPago"_qs, 2), text(u"Nombre"_qs, 25), integer(u"Dias"_qs)}),
         {uniqueKey(u"FormaPago"_qs)}},
        {u"TipoTransaccion"_qs,
         audited({text(u"Codigo"_qs, 2), text(u"Nombre"_qs), integer(u"Naturaleza"_qs), integer(u"Gui"_qs),
                  boolean(u"AppInventarios"_qs), boolean(u"IsTraslado"_qs), boolean(u"Appcxp"_qs),
                  boolean(u"Appcxc"_qs), boolean(u"ReadOnly"_qs), text(u"DefFlujoEfectivo"_qs, 2)}),
         {uniqueKey(u"Codigo"_qs)}},
        {u"TipoTM"_qs,
         {text(u"Codigotm"_qs, 2), text(u"Descripcion"_qs), integer(u"hwnd"_qs), integer(u"Owner"_qs),
          text(u"Codigo1"_qs, 2), text(u"Codigo2"_qs, 2)},
         {uniqueKey(u"Codigotm"_qs)}},
        {u"Transaccion"_qs,
         {text(u"CONTROL"_qs, 20), text(u"Codigo"_qs, 2), text(u"CodigoFlujo"_qs, 2),
          text(u"CuentaEfectivo"_qs, 2), text(u"FormaPago"_qs, 2), typed(u"Fecha"_qs, FieldType::Date)},
         {}},
        {u"TMTransaccion"_qs, {autoId(), text(u"Codigotm"_qs, 2)}, {}},
        {u"Partidas"_qs, {text(u"CONTROL"_qs, 20)}, {}},
        // What the journal's chart of accounts and journal types read when the journal connects.
        {u"Tipos"_qs,
         {text(u"TipoCuenta"_qs, 2), text(u"Descripcion"_qs), typed(u"Naturaleza"_qs, FieldType::Integer)},
         {uniqueKey(u"TipoCuenta"_qs)}},
        {u"Catalogo"_qs, audited({text(u"CodigoCuenta"_qs, 12), text(u"TipoCuenta"_qs, 2)}),
         {uniqueKey(u"CodigoCuenta"_qs)}},
        {u"TipoPartida"_qs, {text(u"Tipo"_qs, 2), text(u"Descripcion"_qs)}, {uniqueKey(u"Tipo"_qs)}},
        {u"Correlativos"_qs, {text(u"Codigo"_qs, 20), text(u"Correlativo"_qs, 20)}, {uniqueKey(u"Codigo"_qs)}},
        {u"LockDates"_qs,
         {autoId(), typed(u"Fecha"_qs, FieldType::Date), text(u"User"_qs, 10), typed(u"DateEdit"_qs, FieldType::Date)},
         {{u"Fecha"_qs, false, true, {u"Fecha"_qs}}}},
    };
    // The commit comes after the last table, so an error thrown by createTable skips it.
    db::Transaction tx(connection);
    for (const db::TableDef& table : tables)
        catalogue.createTable(table);
    tx.commit();
}

// `create` is true for the constructor's first opening alone; later connections expect the file to
// be there.
db::OpenOptions openOptions(bool create)
{
    db::OpenOptions options;
    options.key = Key;
    options.create = create;
    options.lockWait = {10, 3};
    return options;
}

}  // namespace

// Read from the user object at each call, so a test that changes a right on m_year.user sees it in
// the next answer. With no user, the result is a default UserRights.
UserRights FakeYear::loggedRights() const
{
    return user ? UserRights{user->RightAppend(), user->RightEdit(), user->RightDelete()} : UserRights{};
}

bool FakeYear::roleRefused(RoleAction action, const QString& role) const
{
    // The enum's value is the index, so the names must stay in the order of RoleAction, and a new
    // action needs its name here. Value 0 with role Marcas gives "Add:Marcas".
    static const char16_t* const names[] = {u"Add", u"Update", u"Remove"};
    const QString request = QString::fromUtf16(names[static_cast<int>(action)]) + QLatin1Char(':') + role;
    // Logged before the answer is worked out, so granted requests appear too, and repeated ones
    // appear each time. The list is mutable because this method is const.
    roleRequests.append(request);
    return refusedRoles.contains(request);
}

bool FakeYear::keyedRoleRefused(KeyedRoleAction action, const QString& role, const QString& keyword,
                                const QStringList& keys) const
{
    // Has one action more than the list in roleRefused; it must follow the order of
    // KeyedRoleAction in the same way.
    static const char16_t* const names[] = {u"Add", u"Update", u"Remove", u"Void"};
    const QString request = QString::fromUtf16(names[static_cast<int>(action)]) + QLatin1Char(':') + role;
    roleRequests.append(request + QLatin1Char(':') + keyword + QLatin1Char(':') + keys.join(QLatin1Char(',')));
    // The keys are logged but not compared, so a test can refuse a role or a role with a keyword,
    // but not a single record. With "Void:Marcas" in the set, every keyword of that role is
    // refused for that action.
    return refusedRoles.contains(request) || refusedRoles.contains(request + QLatin1Char(':') + keyword);
}

// m_dir is declared before m_year, so the folder exists before the connection is opened, and
// m_year lets go of the connection before the folder is deleted.
YearTest::YearTest()
{
    m_year.connection = db::Connection::open(m_dir.filePath(QStringLiteral("Prueba_2024")), openOptions(true));
    // Durability is not under test; waiting for the disk would only slow the tests down.
    m_year.connection->executeScript(QStringLiteral("PRAGMA synchronous = OFF"));
    createYearTables(*m_year.connection);
    m_year.user = std::make_shared<clsUser>();
    // The User fields made by audited() are 10 characters long; a longer name here would not fit
    // them.
    m_year.user->setUser(QStringLiteral("ana"));
    m_year.user->setRightAppend(true);
    m_year.user->setRightEdit(true);
    m_year.user->setRightDelete(true);
}

std::shared_ptr<db::Connection> YearTest::otherWorkstation() const
{
    return db::Connection::open(m_dir.filePath(QStringLiteral("Prueba_2024")), openOptions(false));
}

// Text that is no number becomes 0, and so does a query without rows; an expected count of 0
// therefore cannot tell an empty table from a query that returned nothing.
int YearTest::count(const QString& sqlCount) const
{
    return static_cast<int>(text(sqlCount).toInt());
}

// Reads the first field of the first row and ignores the rest. A query without rows gives a null
// QString, which compares equal to an empty one.
QString YearTest::text(const QString& sqlOneValue) const
{
    db::Recordset rows;
    rows.openStatic(db::Command(*m_year.connection, sqlOneValue));
    return rows.eof() ? QString() : rows.field(0).textOr();
}

}  // namespace nv::test
