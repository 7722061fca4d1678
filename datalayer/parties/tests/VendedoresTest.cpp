/*
 * Checks the sequence of salesperson codes and the catalog that stores them: which code follows
 * another, what an add writes, which deletes are refused and what the XML form carries. The
 * sequence is tested by itself, without a database. The catalog tests build on PartiesTest, whose
 * constructor has already stored salesperson "01" when the collection connects. Several of them
 * insert rows by SQL, past the collection, and then compare its answer with the table or the event
 * log.
 */
#include "datalayer/frame/XmlNode.h"
#include "datalayer/parties/clsVendedores.h"
#include "datalayer/parties/tests/PartiesFixture.h"
#include "platform/db/Connection.h"

namespace nv::test {
namespace {

struct StepCase {
    const char16_t* greatest;
    const char16_t* next;
};

class SalespersonSequenceTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(SalespersonSequenceTest, StepsDigitsThenLetters)
{
    EXPECT_EQ(SalespersonCodes().after(QString::fromUtf16(GetParam().greatest)), QString::fromUtf16(GetParam().next));
}

// The second character steps through the digits, and after "9" or "Z" the first one moves on: "A9"
// and "AZ" both give "B0". "99" passes to "A1", not "A0", and both ends of the letter range, "Z9"
// and "ZZ", wrap to "00".
INSTANTIATE_TEST_SUITE_P(
    Codes, SalespersonSequenceTest,
    ::testing::Values(StepCase{u"", u"01"}, StepCase{u"01", u"02"}, StepCase{u"09", u"10"}, StepCase{u"98", u"99"},
                      StepCase{u"99", u"A1"}, StepCase{u"A1", u"A2"}, StepCase{u"A9", u"B0"}, StepCase{u"AZ", u"B0"},
                      StepCase{u"9A", u"9B"}, StepCase{u"A-", u"B-"}, StepCase{u"A12", u"A2"},
                      StepCase{u"Z9", u"00"}, StepCase{u"ZZ", u"00"},
                      // One letter alone has no successor: the first free code is taken instead.
                      StepCase{u"B", u""}));

TEST(SalespersonSequence, ListsEveryCodeOnce)
{
    const QStringList all = SalespersonCodes().all();
    EXPECT_EQ(all.first(), u"01");
    EXPECT_EQ(all.at(98), u"99");
    EXPECT_EQ(all.at(99), u"A1");
    EXPECT_EQ(all.last(), u"00");
    // "01" to "99" are 99 codes, "A1" to "A9" are 9, "B0" to "Z9" are 25 letters of 10, and "00"
    // closes the list: 359 in all.
    EXPECT_EQ(all.size(), 99 + 9 + 25 * 10 + 1);
    EXPECT_FALSE(all.contains(u"A0"_qs));
}

class VendedoresTest : public PartiesTest {
protected:
    VendedoresTest() { EXPECT_TRUE(m_vendedores.connect(m_year)); }

    clsVendedores m_vendedores;
    // Declared after the collection because it is constructed from it.
    EventLog m_log{m_vendedores};
};

TEST_F(VendedoresTest, AddStampsTheRowButNotTheItem)
{
    auto item = std::make_shared<clsVendedor>();
    item->setVendedor(u"02"_qs);
    item->setNombre(u"Vendedor con un nombre de cuarenta letras"_qs);
    item->setCuenta1({});
    EXPECT_EQ(item->Cuenta1(), QString(12, u' '));
    m_vendedores.add(item);

    EXPECT_TRUE(item->User().isEmpty());
    EXPECT_EQ(text(u"SELECT User FROM Vendedor WHERE Vendedor = '02'"_qs), user().User());
    // The name is 41 characters long, so this shows that it was stored whole.
    EXPECT_EQ(text(u"SELECT Nombre FROM Vendedor WHERE Vendedor = '02'"_qs).size(), 41);
    EXPECT_EQ(m_vendedores.Item(u"02"_qs)->User(), user().User());
    EXPECT_EQ(m_log.events, QStringList{u"New:02"_qs});
}

TEST_F(VendedoresTest, ASalespersonNamedByAnAccountOrADocumentStays)
{
    exec(u"INSERT INTO Vendedor (Vendedor, Nombre) VALUES ('02', 'Ruta'), ('03', 'Calle'), ('04', 'Libre');"
         " INSERT INTO Cuentas (Cuenta, Nombre, Vendedor) VALUES ('C001', 'Cliente', '02');"
         " INSERT INTO Transaccion (CONTROL, Codigo, Vendedor) VALUES ('1', '01', '03')"_qs);
    // The rows were inserted by SQL, past the collection, so it has to read the table again before
    // it can remove them.
    m_vendedores.Refresh();
    // An account names "02" and a document names "03"; either kind of use is enough to refuse the
    // delete.
    for (const QString& code : {u"02"_qs, u"03"_qs}) {
        const NvError error = errorOf([&] { m_vendedores.Remove(code); });
        EXPECT_EQ(error.number(), dataerr::RecordRelated);
        EXPECT_EQ(error.source(), u"clsVendedores.remove");
        EXPECT_EQ(m_vendedores.Status(), StatusObjectEnum::SONormal);
    }
    EXPECT_EQ(m_vendedores.Remove(u"04"_qs), 1);
    // The seeded "01" and the two refused ones remain.
    EXPECT_EQ(count(u"SELECT count(*) FROM Vendedor"_qs), 3);
    EXPECT_EQ(m_log.events, QStringList{u"Remove:04"_qs});
}

TEST_F(VendedoresTest, ProposalsSkipCodesInUseAndEndWithAClearError)
{
    exec(u"INSERT INTO Vendedor (Vendedor, Nombre) VALUES ('99', 'x'), ('A1', 'x')"_qs);
    // After "A1" comes "A2"; "Z9" leads to "00", and, once that is taken, to the first free code.
    EXPECT_EQ(m_vendedores.getCorrelat(), u"A2");
    exec(u"INSERT INTO Vendedor (Vendedor, Nombre) VALUES ('Z9', 'x'), ('00', 'x')"_qs);
    // "Z9" is now the greatest code, its successor "00" is taken, and the search from the start
    // passes "01".
    EXPECT_EQ(m_vendedores.getCorrelat(), u"02");
    exec(u"DELETE FROM Vendedor; INSERT INTO Vendedor (Vendedor, Nombre) VALUES ('B', 'x')"_qs);
    EXPECT_EQ(m_vendedores.getCorrelat(), u"01");

    exec(u"DELETE FROM Vendedor"_qs);
    // One transaction covers all 359 inserts, and it is committed before the proposal is asked
    // for.
    db::Transaction fill(yearConnection());
    for (const QString& code : SalespersonCodes().all())
        exec(u"INSERT INTO Vendedor (Vendedor, Nombre) VALUES ('%1', 'x')"_qs.arg(code));
    fill.commit();
    const NvError error = errorOf([&] { m_vendedores.getCorrelat(); });
    EXPECT_EQ(error.number(), NoFreeCode);
    EXPECT_EQ(error.source(), u"clsVendedores.getcorrelat");
}

TEST_F(VendedoresTest, XmlKeepsTheHeldValues)
{
    auto item = std::make_shared<clsVendedor>();
    item->setVendedor(u"07"_qs);
    item->setNombre(u"Ana"_qs);
    item->setIDContab(u"V7"_qs);
    item->setDateEdit(QDate(2024, 2, 29));
    XmlNode xml;
    xml.NewDocument();
    item->SaveXML(&xml);

    clsVendedor read;
    // Cuenta1 was not set on the saved item; passed through the setter, an empty account would
    // have become 12 blanks.
    read.LoadXML(&xml);
    EXPECT_EQ(read.Vendedor(), u"07");
    EXPECT_EQ(read.IDContab(), u"V7");
    EXPECT_EQ(read.DateEdit(), QDate(2024, 2, 29));
    // LoadXML bypasses the setters: an empty account stays empty.
    EXPECT_TRUE(read.Cuenta1().isEmpty());
}

}  // namespace
}  // namespace nv::test
