/*
 * Tests the journal's in-memory objects, the entry, its line and the collection of lines, and then
 * the list of entry types backed by the year's table. The first two tests need no database: they
 * set values and read back what was kept. They fix how setters pad, replace, ignore or refuse
 * input, and how a removed line stays in its collection. The last test uses the ledger fixture,
 * because it compares the loaded type list with the table before and after a refresh.
 */
#include "datalayer/ledger/tests/LedgerFixture.h"

#include "datalayer/ledger/clsTipoPartidas.h"
#include "platform/db/Recordset.h"
#include "testsupport/ErrorOf.h"

namespace nv::test {
namespace {

TEST(JournalItems, ANewEntryAndItsSettersFollowTheirRules)
{
    clsPartida e;
    EXPECT_EQ(e.Tipo(), QStringLiteral("1"));
    EXPECT_EQ(e.Style(), QStringLiteral("Nueva Partida"));
    EXPECT_EQ(e.Fecha(), QDate::currentDate());
    EXPECT_TRUE(e.Cargos().isZero() && e.Abonos().isZero());
    EXPECT_TRUE(e.Partida().isEmpty() && e.Congra().isEmpty() && e.Cheque().isEmpty() && e.CONTROL().isEmpty());
    EXPECT_EQ(e.Detalle()->Count(), 0);

    // Numbers are trimmed and right-aligned to eight places, so " 15 " becomes six blanks and
    // "15". An empty number is ignored without an error; nine characters raise one. Both leave the
    // earlier value.
    struct Number {
        const char* given;
        const char* stored;  // after setting `given` over "       9"
        qint32 error;
    } numbers[] = {
        {"1", "       1", 0}, {" 15 ", "      15", 0}, {"  C03-15", "  C03-15", 0}, {"12345678", "12345678", 0},
        {"", "       9", 0}, {"123456789", "       9", rt::InvalidArgument},
    };
    for (const Number& n : numbers) {
        e.setPartida(QStringLiteral("9"));
        EXPECT_EQ(errorNumberOf([&] { e.setPartida(QString::fromLatin1(n.given)); }), n.error) << n.given;
        EXPECT_EQ(e.Partida(), QString::fromLatin1(n.stored)) << n.given;
    }
    // Values below 1 become "1", while "03" keeps its zero, so the type is stored as text. Unlike
    // an empty number, an empty type is an error.
    struct Type {
        const char* given;
        const char* stored;  // after setting `given` over "2"
        qint32 error;
    } types[] = {{"0", "1", 0}, {"-2", "1", 0}, {"3", "3", 0}, {"03", "03", 0}, {"", "2", rt::TypeMismatch},
                 {"X", "2", rt::TypeMismatch}};
    for (const Type& t : types) {
        e.setTipo(QStringLiteral("2"));
        EXPECT_EQ(errorNumberOf([&] { e.setTipo(QString::fromLatin1(t.given)); }), t.error) << t.given;
        EXPECT_EQ(e.Tipo(), QString::fromLatin1(t.stored)) << t.given;
    }
    // Empty text is replaced by a default in three of these fields; the cheque account stays
    // empty.
    e.setCongra(QString());
    e.setCheque(QString());
    e.setCuentaCheque(QString());
    e.setStyle(QString());
    EXPECT_EQ(
        QStringList({e.Congra(), e.Cheque(), e.CuentaCheque(), e.Style()}),
        QStringList({QStringLiteral("."), QStringLiteral("0"), QString(), QStringLiteral("Nueva Partida")}));
    // A single blank is not treated as empty, so it is kept instead of becoming ".".
    e.setCongra(QStringLiteral(" "));
    EXPECT_EQ(e.Congra(), QStringLiteral(" "));

    auto lines = std::make_shared<clsDetPartidas>();
    e.setDetalle(lines);
    // Added after setDetalle, so the entry sees it only if it shares the collection instead of
    // copying it.
    lines->add(std::make_shared<clsDetPartida>());
    EXPECT_EQ(e.Detalle()->Count(), 1) << "the entry holds the caller's collection";
}

TEST(JournalItems, ARemovedLineKeepsItsPlaceAndItsBookmark)
{
    const clsDetPartida fresh;
    EXPECT_EQ(fresh.CONTROL(), QStringLiteral("0"));
    EXPECT_EQ(fresh.Tipo(), QStringLiteral("1"));
    EXPECT_EQ(fresh.Bookmark(), 0);
    // A new line without an account already counts as removed. Bookmark 0 sets it apart from a
    // blanked line that had a stored row.
    EXPECT_TRUE(fresh.isRemoved());

    clsDetPartidas lines;
    for (int i = 1; i <= 3; ++i) {
        auto l = std::make_shared<clsDetPartida>();
        l->setCodigoCuenta(QString::number(1100 + i));
        l->setBookmark(i * 10);
        lines.add(l);
    }
    // Positions start at 1. Positions 5 and 0 are outside the three lines and are ignored without
    // an error.
    lines.Remove(2);
    lines.Remove(5);
    lines.Remove(0);
    EXPECT_EQ(lines.Count(), 3);
    EXPECT_TRUE(lines.Item(2)->isRemoved());
    // The blanked line still knows its row, 20, and the lines after it do not shift.
    EXPECT_EQ(lines.Item(2)->Bookmark(), 20);
    EXPECT_FALSE(lines.Item(1)->isRemoved());
    EXPECT_FALSE(lines.Item(0));
    EXPECT_FALSE(lines.Item(4));
    EXPECT_FALSE(lines.add(nullptr));
    // The same line may be added twice: the collection holds the same object at places 1 and 4.
    // The null above was not counted, hence 3 + 1 = 4.
    lines.add(lines.Item(1));
    EXPECT_EQ(lines.Count(), 4);
    EXPECT_EQ(lines.Item(4), lines.Item(1));
    int walked = 0;
    // Walking the collection also visits the removed line, so code that loops over it has to check
    // isRemoved itself.
    for (const auto& l : lines)
        walked += l ? 1 : 0;
    EXPECT_EQ(walked, 4);
}

class JournalTypesTest : public LedgerTest {};

TEST_F(JournalTypesTest, TheTypesOfANewYearAreListedByCodeAndReadFromTheTableByFind)
{
    clsTipoPartidas& types = journal().TipoPartidas();
    EXPECT_EQ(types.Count(), 3);
    EXPECT_EQ(types.Item(QStringLiteral("2"))->Nombre(), QStringLiteral("Egreso"));
    EXPECT_EQ(types.Item(3)->TipoPartida(), QStringLiteral("3"));
    EXPECT_FALSE(types.Find(QStringLiteral("9")));

    // Written behind the loaded list's back: Find sees the new type at once, but Count stays at 3
    // until Refresh reloads the list.
    exec(QStringLiteral("INSERT INTO TipoPartida (Tipo, Descripcion) VALUES ('4', 'Ajustes')"));
    EXPECT_TRUE(types.Find(QStringLiteral("4"))) << "Find asks the table";
    EXPECT_EQ(types.Count(), 3);
    journal().Refresh();
    EXPECT_EQ(types.Count(), 4);

    // The recordset names its columns TipoPartida and Nombre, while the table calls them Tipo and
    // Descripcion.
    db::Recordset list = types.GetRecordSet();
    QStringList rows;
    for (; !list.eof(); list.moveNext())
        rows << list.field(QStringLiteral("TipoPartida")).textOr() + u' ' +
                list.field(QStringLiteral("Nombre")).textOr();
    EXPECT_EQ(rows, (QStringList{QStringLiteral("1 Ingreso"), QStringLiteral("2 Egreso"), QStringLiteral("3 Diario"),
                                 QStringLiteral("4 Ajustes")}));
    // Takes the added type out again, so the table ends with the three it started with.
    exec(QStringLiteral("DELETE FROM TipoPartida WHERE Tipo = '4'"));
}

}  // namespace
}  // namespace nv::test
