#include "datalayer/tests/YearFixture.h"

#include "platform/db/Catalogue.h"

namespace nv::test {

namespace {

const QString Key = QStringLiteral("clave-de-prueba");

db::FieldDef text(const QString& name, int size = 50)
{
    return {name, int(db::FieldType::Text), size, 0, {}};
}

db::FieldDef typed(const QString& name, db::FieldType type, int attributes = 0)
{
    return {name, int(type), 0, attributes, {}};
}

db::IndexDef uniqueKey(const QString& field)
{
    return {QStringLiteral("PrimaryKey"), true, true, {field}};
}

QList<db::FieldDef> audited(QList<db::FieldDef> fields)
{
    fields << text(QStringLiteral("User"), 10) << typed(QStringLiteral("DateEdit"), db::FieldType::Date);
    return fields;
}

void createYearTables(db::Connection& connection)
{
    using db::FieldType;
    db::Catalogue catalogue(connection);
    const QList<db::TableDef> tables{
        {QStringLiteral("Marcas"), audited({text(QStringLiteral("Marca"), 2), text(QStringLiteral("Nombre"))}),
         {uniqueKey(QStringLiteral("Marca"))}},
        {QStringLiteral("Articulos"), {text(QStringLiteral("CodigoArticulo"), 14), text(QStringLiteral("Marca"), 2)}, {}},
        {QStringLiteral("Flujo"),
         audited({text(QStringLiteral("Flujo"), 2), text(QStringLiteral("Nombre")),
                  typed(QStringLiteral("TipoMovimiento"), FieldType::Integer)}),
         {uniqueKey(QStringLiteral("Flujo"))}},
        {QStringLiteral("TipoTransaccion"),
         audited({text(QStringLiteral("Codigo"), 2), text(QStringLiteral("Nombre")),
                  typed(QStringLiteral("Naturaleza"), FieldType::Integer), typed(QStringLiteral("Gui"), FieldType::Integer),
                  typed(QStringLiteral("AppInventarios"), FieldType::Boolean),
                  typed(QStringLiteral("IsTraslado"), FieldType::Boolean), typed(QStringLiteral("Appcxp"), FieldType::Boolean),
                  typed(QStringLiteral("Appcxc"), FieldType::Boolean), typed(QStringLiteral("ReadOnly"), FieldType::Boolean),
                  text(QStringLiteral("DefFlujoEfectivo"), 2)}),
         {uniqueKey(QStringLiteral("Codigo"))}},
        {QStringLiteral("TipoTM"),
         {text(QStringLiteral("Codigotm"), 2), text(QStringLiteral("Descripcion")),
          typed(QStringLiteral("hwnd"), FieldType::Integer), typed(QStringLiteral("Owner"), FieldType::Integer),
          text(QStringLiteral("Codigo1"), 2), text(QStringLiteral("Codigo2"), 2)},
         {uniqueKey(QStringLiteral("Codigotm"))}},
        {QStringLiteral("Transaccion"),
         {text(QStringLiteral("CONTROL"), 20), text(QStringLiteral("Codigo"), 2), text(QStringLiteral("CodigoFlujo"), 2),
          typed(QStringLiteral("Fecha"), FieldType::Date)},
         {}},
        {QStringLiteral("TMTransaccion"),
         {typed(QStringLiteral("ID"), FieldType::Long, db::FieldDef::AutoIncrement), text(QStringLiteral("Codigotm"), 2)},
         {}},
        {QStringLiteral("Partidas"), {text(QStringLiteral("CONTROL"), 20)}, {}},
        {QStringLiteral("Correlativos"), {text(QStringLiteral("Codigo"), 20), text(QStringLiteral("Correlativo"), 20)},
         {uniqueKey(QStringLiteral("Codigo"))}},
        {QStringLiteral("LockDates"),
         {typed(QStringLiteral("ID"), FieldType::Long, db::FieldDef::AutoIncrement),
          typed(QStringLiteral("Fecha"), FieldType::Date), text(QStringLiteral("User"), 10),
          typed(QStringLiteral("DateEdit"), FieldType::Date)},
         {{QStringLiteral("Fecha"), false, true, {QStringLiteral("Fecha")}}}},
    };
    db::Transaction tx(connection);
    for (const db::TableDef& table : tables)
        catalogue.createTable(table);
    tx.commit();
}

db::OpenOptions openOptions(bool create)
{
    db::OpenOptions options;
    options.key = Key;
    options.create = create;
    options.lockWait = {10, 3};
    return options;
}

}  // namespace

bool FakeYear::roleRefused(RoleAction action, const QString& role) const
{
    static const char16_t* const names[] = {u"Add", u"Update", u"Remove"};
    const QString request = QString::fromUtf16(names[static_cast<int>(action)]) + QLatin1Char(':') + role;
    roleRequests.append(request);
    return refusedRoles.contains(request);
}

YearTest::YearTest()
{
    m_year.connection = db::Connection::open(m_dir.filePath(QStringLiteral("Prueba_2024")), openOptions(true));
    // Durability is not under test; waiting for the disk would only slow the tests down.
    m_year.connection->executeScript(QStringLiteral("PRAGMA synchronous = OFF"));
    createYearTables(*m_year.connection);
    m_year.user = std::make_shared<clsUser>();
    m_year.user->setUser(QStringLiteral("ana"));
    m_year.user->setRightAppend(true);
    m_year.user->setRightEdit(true);
    m_year.user->setRightDelete(true);
}

std::shared_ptr<db::Connection> YearTest::otherWorkstation() const
{
    return db::Connection::open(m_dir.filePath(QStringLiteral("Prueba_2024")), openOptions(false));
}

int YearTest::count(const QString& sqlCount) const
{
    return static_cast<int>(text(sqlCount).toInt());
}

QString YearTest::text(const QString& sqlOneValue) const
{
    db::Recordset rows;
    rows.openStatic(db::Command(*m_year.connection, sqlOneValue));
    return rows.eof() ? QString() : rows.field(0).textOr();
}

}  // namespace nv::test
