#include "platform/db/Catalogue.h"
#include "platform/db/ListFilter.h"
#include "platform/db/tests/DbTestSupport.h"

namespace nv::db::test {
namespace {

class ListFilterTest : public DbTest {
protected:
    void SetUp() override
    {
        m_db = create(QStringLiteral("a"), QString());
        Catalogue(*m_db).createTable({QStringLiteral("Cuentas"),
                                      {{QStringLiteral("Codigo"), int(FieldType::Text), 10, 0, {}},
                                       {QStringLiteral("Nombre"), int(FieldType::Text), 50, 0, {}},
                                       {QStringLiteral("Saldo"), int(FieldType::Currency), 0, 0, {}},
                                       {QStringLiteral("Fecha"), int(FieldType::Date), 0, 0, {}}},
                                      {}});
        exec(*m_db, QStringLiteral("INSERT INTO Cuentas VALUES ('1', 'AÑO Nuevo', 10000, '2024-01-05 10:30:00'),"
                                   "('2', 'O''Neil; DROP TABLE Cuentas', 25000, '2024-02-01'),"
                                   "('3', 'x'' OR ''1''=''1', 0, '2024-03-01')"));
    }

    // The codes the filter selects from a derived table, as the list controls read it.
    QStringList codes(const ListFilter& filter)
    {
        const QString source = QStringLiteral("SELECT Codigo, Nombre, Saldo, Fecha FROM Cuentas");
        QStringList columns;
        for (const ResultColumn& column : Catalogue(*m_db).resultColumns(source))
            columns << column.name;
        QString sql = QStringLiteral("SELECT Codigo FROM (") + source + QLatin1Char(')');
        if (!filter.isEmpty())
            sql += QStringLiteral(" WHERE ") + filter.sql(columns);
        Command select(*m_db, sql + QStringLiteral(" ORDER BY Codigo"));
        filter.bind(select);
        Recordset rows;
        rows.openStatic(select);
        QStringList found;
        for (; !rows.eof(); rows.moveNext())
            found << rows.field(0).toString();
        return found;
    }

    std::shared_ptr<Connection> m_db;
};

TEST_F(ListFilterTest, ValuesAreBoundAndMatchedLiterally)
{
    using F = ListFilter;
    struct Case {
        ListFilter filter;
        QStringList expected;
    };
    const Case cases[] = {
        {F(), {u"1"_qs, u"2"_qs, u"3"_qs}},
        {F().where(u"Nombre"_qs, F::Like, u"%ñ%"_qs), {u"1"_qs}},
        {F().where(u"nombre"_qs, F::Equal, u"O'Neil; DROP TABLE Cuentas"_qs), {u"2"_qs}},
        {F().where(u"Nombre"_qs, F::Equal, u"x' OR '1'='1"_qs), {u"3"_qs}},
        {F().where(u"Nombre"_qs, F::Equal, u"' OR 1=1 --"_qs), {}},
        {F().where(u"Saldo"_qs, F::GreaterOrEqual, Currency::fromRaw(25000)), {u"2"_qs}},
        {F().whereDate(u"Fecha"_qs, F::Equal, QDate(2024, 1, 5)), {u"1"_qs}},
        {F().whereDate(u"Fecha"_qs, F::Less, QDate(2024, 3, 1)), {u"1"_qs, u"2"_qs}},
        {F().whereExpression(u"substr(Codigo, 1, 1) || 'x'"_qs, F::Like, u"3x"_qs), {u"3"_qs}},
        {F().where(u"Nombre"_qs, F::Contains, u"año"_qs), {u"1"_qs}},
        {F().where(u"Nombre"_qs, F::Contains, u"O'Neil"_qs), {u"2"_qs}},
        {F().where(u"Nombre"_qs, F::Contains, u"%"_qs), {}},
        {F().where(u"Nombre"_qs, F::Contains, u"_"_qs), {}},
        {F().where(u"Nombre"_qs, F::Contains, u""_qs), {u"1"_qs, u"2"_qs, u"3"_qs}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codes(c.filter), c.expected) << c.filter.sql({u"Codigo"_qs, u"Nombre"_qs, u"Saldo"_qs, u"Fecha"_qs}).toStdString();
    EXPECT_EQ(scalar(*m_db, QStringLiteral("SELECT count(*) FROM Cuentas")), Value(qint64(3)));
}

TEST_F(ListFilterTest, JoinedFiltersKeepTheirParametersInOrder)
{
    ListFilter first;
    first.where(u"Codigo"_qs, ListFilter::Greater, u"1"_qs);
    ListFilter second;
    second.where(u"Saldo"_qs, ListFilter::Less, Currency::fromRaw(20000)).where(u"Fecha"_qs, ListFilter::IsNotNull);
    first.andAlso(second);
    EXPECT_EQ(first.sql({u"Codigo"_qs, u"Saldo"_qs, u"Fecha"_qs}),
              u"\"Codigo\" > :f1 AND \"Saldo\" < :f2 AND \"Fecha\" IS NOT NULL"_qs);
    EXPECT_EQ(codes(first), QStringList{u"3"_qs});
}

TEST_F(ListFilterTest, AnUnknownColumnIsRefusedBeforeAnythingRuns)
{
    const ListFilter filter = ListFilter().where(u"Codigo = Codigo; DROP TABLE Cuentas"_qs, ListFilter::Equal, 1);
    const NvError error = errorOf([&] { codes(filter); });
    EXPECT_EQ(error.number(), rt::InvalidArgument);
    EXPECT_TRUE(error.description().contains(u"DROP TABLE"_qs));
    EXPECT_EQ(scalar(*m_db, QStringLiteral("SELECT count(*) FROM Cuentas")), Value(qint64(3)));
}

TEST_F(ListFilterTest, ResultColumnsCarryTheDeclaredTypesThroughDerivedTables)
{
    const QList<ResultColumn> columns =
        Catalogue(*m_db).resultColumns(u"SELECT * FROM (SELECT Codigo, Saldo, Fecha, 1 + 1 AS Dos FROM Cuentas)"_qs);
    ASSERT_EQ(columns.size(), 4);
    EXPECT_EQ(columns[1].name, u"Saldo"_qs);
    EXPECT_EQ(columns[1].type, FieldType::Currency);
    EXPECT_EQ(columns[2].type, FieldType::Date);
    EXPECT_FALSE(columns[3].type.has_value());
}

}  // namespace
}  // namespace nv::db::test
