/*
 * Checks the zone catalog, and the account type catalog that behaves like it, against a real year
 * file. The tests cover adding, updating, removing, proposing codes and connecting, and they look
 * at several traces of one call: the error's number and source, the collection's status, the
 * stored rows, the logged events and the reported errors. Changes by others are played through a
 * second connection, and pending ones through a transaction opened by the test. PartiesTest seeds
 * zone "00" first; ZonasTest then adds "01" and "02" and connects, so its tests start with three
 * zones.
 */
#include "datalayer/frame/XmlNode.h"
#include "datalayer/parties/clsTipoCuentaClientes.h"
#include "datalayer/parties/clsZonas.h"
#include "datalayer/parties/tests/PartiesFixture.h"
#include "platform/db/Connection.h"

namespace nv::test {
namespace {

// The values go through the setters, so a long name is already cut in the item this returns.
std::shared_ptr<clsZona> zone(const QString& code, const QString& name)
{
    auto item = std::make_shared<clsZona>();
    item->setZona(code);
    item->setNombre(name);
    return item;
}

class ZonasTest : public PartiesTest {
protected:
    ZonasTest()
    {
        // The rows must be stored before connect, so that the collection lists them from the
        // start.
        exec(u"INSERT INTO Zonas (Zona, Nombre) VALUES ('01', 'Norte'), ('02', 'Sur')"_qs);
        EXPECT_TRUE(m_zonas.connect(m_year));
    }

    clsZonas m_zonas;
    EventLog m_log{m_zonas};
};

TEST_F(ZonasTest, AddStoresCodeAndNameOnlyAndListsTheItem)
{
    const auto item = zone(u"05"_qs, u"Oriente"_qs);
    // The caller's own object is returned and listed, not a copy; the lookup by code further down
    // gives the same pointer.
    EXPECT_EQ(m_zonas.add(item), item);

    EXPECT_EQ(m_log.events, QStringList{u"New:05"_qs});
    EXPECT_EQ(m_zonas.Status(), StatusObjectEnum::SONormal);
    EXPECT_EQ(m_zonas.Count(), 4);
    EXPECT_EQ(text(u"SELECT Nombre FROM Zonas WHERE Zona = '05'"_qs), u"Oriente");
    // Codes compare without regard to letter case; positions count from 1.
    EXPECT_EQ(m_zonas.Item(u"05"_qs), item);
    EXPECT_EQ(m_zonas.Item(1)->Zona(), u"00");
    // An unlisted code gives a null pointer, not an error.
    EXPECT_EQ(m_zonas.Item(u"99"_qs), nullptr);
    EXPECT_TRUE(m_zonas.Find(u"05"_qs));
}

TEST_F(ZonasTest, NamesKeepTwentyFiveCharactersThroughTheSetterAndAppend)
{
    const QString thirty = u"Zona de treinta caracteres ..."_qs;
    // The text has 30 characters, and the 25 that stay end in "caractere".
    EXPECT_EQ(zone(u"07"_qs, thirty)->Nombre(), thirty.left(25));

    const auto appended = m_zonas.Append(Value(thirty));
    // Append picks the code itself: "02" is the greatest stored, so "03" is next.
    EXPECT_EQ(appended->Zona(), u"03");
    EXPECT_EQ(text(u"SELECT Nombre FROM Zonas WHERE Zona = '03'"_qs), thirty.left(25));
}

// One refused write: which action is tried, whether the user object grants it, and the error
// number and source expected.
struct RefusalCase {
    const char* name;
    RoleAction write;
    bool hasRight;
    qint32 number;
    const char16_t* source;
};

class ZonasRefusalTest : public ZonasTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ZonasRefusalTest, RefusesBeforeWritingWithTheCatalogsSource)
{
    const RefusalCase& c = GetParam();
    if (c.write == RoleAction::Add)
        user().setRightAppend(c.hasRight);
    else if (c.write == RoleAction::Update)
        user().setRightEdit(c.hasRight);
    else
        user().setRightDelete(c.hasRight);
    // All three roles are refused in each case. Where hasRight is true, only the role can
    // therefore stop the write; where it is false, the missing right is met as well. For an add
    // the source tells the two apart: "TAVEX" for the right, "clsZonasclsZonas" for the role.
    m_year.refusedRoles = {u"Add:Zonas"_qs, u"Update:Zonas"_qs, u"Remove:Zonas"_qs};

    const NvError error = errorOf([&] {
        if (c.write == RoleAction::Add)
            m_zonas.add(zone(u"05"_qs, u"Oriente"_qs));
        else if (c.write == RoleAction::Update)
            m_zonas.Update(u"01"_qs);
        else
            m_zonas.Remove(u"01"_qs);
    });

    EXPECT_EQ(error.number(), c.number);
    EXPECT_EQ(error.source(), QString::fromUtf16(c.source));
    // A refusal has its own status, and it leaves the three rows untouched, raises no event and
    // sends nothing to the error reporter.
    EXPECT_EQ(m_zonas.Status(), StatusObjectEnum::SONotRight);
    EXPECT_EQ(count(u"SELECT count(*) FROM Zonas"_qs), 3);
    EXPECT_TRUE(m_log.events.isEmpty());
    EXPECT_TRUE(reports().isEmpty());
}

// The last argument names each instance after its case; GoogleTest needs these names to be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Writes, ZonasRefusalTest,
    ::testing::Values(
        RefusalCase{"AddWithoutRight", RoleAction::Add, false, dataerr::NoAppendRight, u"TAVEX"},
        RefusalCase{"AddRoleRefused", RoleAction::Add, true, dataerr::NoAppendRight, u"clsZonasclsZonas"},
        RefusalCase{"UpdateWithoutRight", RoleAction::Update, false, dataerr::NoEditRight, u"clsZonas.Update"},
        RefusalCase{"UpdateRoleRefused", RoleAction::Update, true, dataerr::NoEditRight, u"clsZonas.Update"},
        RefusalCase{"RemoveWithoutRight", RoleAction::Remove, false, dataerr::NoDeleteRight, u"clsZonas.remove"},
        RefusalCase{"RemoveRoleRefused", RoleAction::Remove, true, dataerr::NoDeleteRight, u"clsZonas.remove"}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(ZonasTest, AZoneAnAccountNamesStaysEvenWhenTheAccountIsNotYetCommitted)
{
    // No transaction is open here, so this account is committed at once, unlike the second one
    // below.
    exec(u"INSERT INTO Cuentas (Cuenta, Nombre, Zona) VALUES ('C001', 'Cliente', '01')"_qs);
    NvError error = errorOf([&] { m_zonas.Remove(u"01"_qs); });
    EXPECT_EQ(error.number(), dataerr::RecordRelated);
    EXPECT_EQ(error.source(), u"clsZonas.remove");
    EXPECT_EQ(m_zonas.Status(), StatusObjectEnum::SONormal);

    // The check runs in the delete's transaction: it sees the caller's pending rows.
    db::Transaction caller(yearConnection());
    exec(u"INSERT INTO Cuentas (Cuenta, Nombre, Zona) VALUES ('C002', 'Cliente', '02')"_qs);
    // Account "C002" exists only inside the open transaction, yet it already holds zone "02".
    error = errorOf([&] { m_zonas.Remove(u"02"_qs); });
    EXPECT_EQ(error.number(), dataerr::RecordRelated);
    // The rollback takes "C002" away, which frees zone "02" for the delete below; "C001" still
    // holds "01".
    caller.rollback();

    EXPECT_EQ(count(u"SELECT count(*) FROM Zonas"_qs), 3);
    EXPECT_TRUE(m_log.events.isEmpty());

    EXPECT_EQ(m_zonas.Remove(u"02"_qs), 1);
    EXPECT_EQ(m_log.events, QStringList{u"Remove:02"_qs});
    EXPECT_FALSE(m_zonas.Find(u"02"_qs));
    // Three zones less the removed one; the refused deletes dropped nothing from the list.
    EXPECT_EQ(m_zonas.Count(), 2);
}

TEST_F(ZonasTest, UpdateAndRemoveOfAnUnlistedCodeSayTheRecordDoesNotExist)
{
    // Both writes look the code up first and fail in the same way; only the source differs. The
    // status is SOProcessCancel here, while a zone still in use leaves it at SONormal.
    for (const bool update : {true, false}) {
        const NvError error = errorOf([&] {
            if (update)
                m_zonas.Update(u"77"_qs);
            else
                m_zonas.Remove(u"77"_qs);
        });
        EXPECT_EQ(error.number(), dataerr::RecordNotFound);
        EXPECT_EQ(error.source(), update ? u"clsZonas.Update"_qs : u"clsZonas.remove"_qs);
        EXPECT_EQ(m_zonas.Status(), StatusObjectEnum::SOProcessCancel);
    }
}

TEST_F(ZonasTest, ACodeAnotherWorkstationStoredIsRefusedByTheTableAndRolledBack)
{
    // The collection listed its zones before this insert, so it does not know of "05", and the
    // clash shows only when the add reaches the table.
    const auto other = otherWorkstation();
    other->executeScript(u"INSERT INTO Zonas (Zona, Nombre) VALUES ('05', 'Ajena')"_qs);

    const NvError error = errorOf([&] { m_zonas.add(zone(u"05"_qs, u"Oriente"_qs)); });
    EXPECT_EQ(error.source(), u"clsZonasclsZonas");
    EXPECT_EQ(m_zonas.Status(), StatusObjectEnum::SOProcessCancel);
    EXPECT_EQ(text(u"SELECT Nombre FROM Zonas WHERE Zona = '05'"_qs), u"Ajena");
    // The item that failed to be stored is not left in the list.
    EXPECT_EQ(m_zonas.Count(), 3);
    EXPECT_TRUE(m_log.events.isEmpty());
    // ASSERT stops the test here if there is no report, because front() on an empty list is
    // undefined. Unlike a missing right, a failure of the table is reported.
    ASSERT_EQ(reports().size(), 1);
    EXPECT_EQ(reports().front().procedure, u"clsZonasclsZonas");
}

TEST_F(ZonasTest, ASaveOverARowAnotherWorkstationChangedSinceItWasReadIsRefused)
{
    // The item must be fetched before the other connection writes; it then holds values older than
    // the row.
    const auto here = m_zonas.Item(u"01"_qs);
    otherWorkstation()->executeScript(u"UPDATE Zonas SET Nombre = 'Norte alto' WHERE Zona = '01'"_qs);
    here->setNombre(u"Norte bajo"_qs);
    const NvError refused = errorOf([&] { m_zonas.Update(u"01"_qs); });
    // The other's name stays in the table: a stale save is refused, not merged or written over it.
    EXPECT_EQ(refused.number(), dataerr::ChangedElsewhere);
    EXPECT_EQ(m_zonas.Status(), StatusObjectEnum::SONormal);
    EXPECT_EQ(text(u"SELECT Nombre FROM Zonas WHERE Zona = '01'"_qs).trimmed(), u"Norte alto");
    EXPECT_TRUE(m_log.events.isEmpty());

    // Read again, it saves, and saves again after its own save.
    m_zonas.Item(u"01"_qs)->setNombre(u"Norte bajo"_qs);
    EXPECT_TRUE(m_zonas.Update(u"01"_qs));
    // The pointer taken at the start still works: the second lookup refreshed the listed object
    // and did not replace it, so a name set here is what Update stores.
    here->setNombre(u"Norte medio"_qs);
    EXPECT_TRUE(m_zonas.Update(u"01"_qs));
    EXPECT_EQ(text(u"SELECT Nombre FROM Zonas WHERE Zona = '01'"_qs).trimmed(), u"Norte medio");
}

TEST_F(ZonasTest, ADeleteOfARowAnotherWorkstationChangedSinceItWasReadIsRefused)
{
    const auto here = m_zonas.Item(u"01"_qs);
    otherWorkstation()->executeScript(u"UPDATE Zonas SET Nombre = 'Norte alto' WHERE Zona = '01'"_qs);
    // A delete is held to the same rule as a save: the row must still be as it was when read.
    const NvError refused = errorOf([&] { m_zonas.Remove(u"01"_qs); });
    EXPECT_EQ(refused.number(), dataerr::ChangedElsewhere);
    EXPECT_EQ(m_zonas.Status(), StatusObjectEnum::SONormal);
    EXPECT_EQ(text(u"SELECT Nombre FROM Zonas WHERE Zona = '01'"_qs).trimmed(), u"Norte alto");
    EXPECT_EQ(m_zonas.Count(), 3);
    EXPECT_TRUE(m_log.events.isEmpty());
    EXPECT_TRUE(reports().isEmpty());

    // Read again, the other's change is what the person sees, and it goes.
    m_zonas.Item(u"01"_qs);
    EXPECT_EQ(m_zonas.Remove(u"01"_qs), 1);
    EXPECT_EQ(m_log.events, QStringList{u"Remove:01"_qs});
}

TEST_F(ZonasTest, AWriteInsideACallersTransactionFollowsItsOutcome)
{
    {
        db::Transaction caller(yearConnection());
        m_zonas.add(zone(u"05"_qs, u"Oriente"_qs));
        // The row is written but the caller has not decided yet, so the event waits.
        EXPECT_TRUE(m_log.events.isEmpty());
        caller.rollback();
    }
    EXPECT_TRUE(m_log.events.isEmpty());
    // The rollback also undoes the list: "05" is gone from it, which lets the second half add the
    // same code again.
    EXPECT_EQ(m_zonas.Count(), 3);
    EXPECT_FALSE(m_zonas.Find(u"05"_qs));

    db::Transaction caller(yearConnection());
    m_zonas.add(zone(u"05"_qs, u"Oriente"_qs));
    caller.commit();
    // A single event, raised by the commit; the add that was rolled back never produces one.
    EXPECT_EQ(m_log.events, QStringList{u"New:05"_qs});
    EXPECT_EQ(m_zonas.Count(), 4);
}

struct ProposalCase {
    const char16_t* codes;  // stored besides "00"
    const char16_t* proposed;
};

// Built on PartiesTest and not on ZonasTest, whose zones "01" and "02" would change the proposals.
class ZonasProposalTest : public PartiesTest, public ::testing::WithParamInterface<ProposalCase> {};

TEST_P(ZonasProposalTest, ProposesTheNextCodeThatIsFree)
{
    const QString codes = QString::fromUtf16(GetParam().codes);
    // The codes are separated by blanks; SkipEmptyParts makes the empty case insert nothing, where
    // split would otherwise give one empty code.
    for (const QString& code : codes.split(u' ', Qt::SkipEmptyParts))
        exec(u"INSERT INTO Zonas (Zona, Nombre) VALUES ('%1', 'z')"_qs.arg(code));
    clsZonas zonas;
    ASSERT_TRUE(zonas.connect(m_year));
    EXPECT_EQ(zonas.getCorrelat(), QString::fromUtf16(GetParam().proposed));
}

// The code after the greatest comes first, so "01 03" gives "04" and the gap at "02" stays. Where
// the greatest has no successor, the first free code is taken: "01 02 99" gives "03", and "A1"
// gives "01".
INSTANTIATE_TEST_SUITE_P(Zonas, ZonasProposalTest,
                         ::testing::Values(ProposalCase{u"", u"01"}, ProposalCase{u"09", u"10"},
                                           ProposalCase{u"01 03", u"04"}, ProposalCase{u"A1", u"01"},
                                           ProposalCase{u"01 02 99", u"03"}, ProposalCase{u"98 99", u"01"}));

TEST_F(PartiesTest, AZoneProposalSaysSoWhenNoCodeIsLeft)
{
    // Counts from 1 to 99 and keeps the last two characters: 7 becomes "07", and 42 goes through
    // "042" to "42". With the seeded "00", all hundred two-digit codes are in use.
    exec(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 99)"
         " INSERT INTO Zonas (Zona, Nombre) SELECT substr('0' || i, -2), 'z' FROM n"_qs);
    clsZonas zonas;
    ASSERT_TRUE(zonas.connect(m_year));
    const NvError error = errorOf([&] { zonas.getCorrelat(); });
    EXPECT_EQ(error.number(), NoFreeCode);
    EXPECT_EQ(error.source(), u"clsZonas.getcorrelat");
    EXPECT_TRUE(error.description().contains(u"<Zonas>"_qs));
    // Append asks for a code in the same way, so it fails with the same number.
    EXPECT_EQ(errorNumberOf([&] { zonas.Append(Value(u"Otra"_qs)); }), NoFreeCode);
}

TEST_F(PartiesTest, AccountTypesRunTheSameCatalogWithTheirOwnSourcesAndXml)
{
    clsTipoCuentaClientes tipos;
    ASSERT_TRUE(tipos.connect(m_year));
    EventLog log(tipos);
    const auto added = tipos.Append(Value(u"Mayorista"_qs));
    EXPECT_EQ(added->TipoCuenta(), u"01");

    exec(u"INSERT INTO Cuentas (Cuenta, Nombre, TipoCuenta) VALUES ('C001', 'Cliente', '01')"_qs);
    EXPECT_EQ(errorOf([&] { tipos.Remove(u"01"_qs); }).number(), dataerr::RecordRelated);
    user().setRightEdit(false);
    // This source ends in a small "update", where the zone catalog writes "Update"; the comparison
    // is exact.
    EXPECT_EQ(errorOf([&] { tipos.Update(u"01"_qs); }).source(), u"clsTipoCuentaClientes.update");
    EXPECT_EQ(log.events, QStringList{u"New:01"_qs});

    // Its XML node holds the code and the name only.
    XmlNode xml;
    xml.NewDocument();
    added->SaveXML(&xml);
    EXPECT_FALSE(xml.NodeXml().contains(u"User"_qs));
    clsTipoCuentaCliente read;
    read.LoadXML(&xml);
    EXPECT_EQ(read.TipoCuenta(), u"01");
    EXPECT_EQ(read.Nombre(), u"Mayorista");
}

TEST_F(PartiesTest, AZoneFailsToConnectWithoutAYearConnection)
{
    // A year like the usual one except that it has no connection, so the failure can come from
    // nothing else.
    struct NoConnection : StandInYear {
        using StandInYear::StandInYear;
        std::shared_ptr<db::Connection> yearConnection() const override { return nullptr; }
    } none(year());
    clsZonas zonas;
    // A failed connect returns false and reports the error once; it does not throw.
    EXPECT_FALSE(zonas.connect(none));
    EXPECT_EQ(zonas.Status(), StatusObjectEnum::SOProcessCancel);
    ASSERT_EQ(reports().size(), 1);
    EXPECT_EQ(reports().front().procedure, u"clsZonas.connect");
    // The failure is not final: the same collection connects once it is given a year with a
    // connection.
    EXPECT_TRUE(zonas.connect(m_year));
}

}  // namespace
}  // namespace nv::test
