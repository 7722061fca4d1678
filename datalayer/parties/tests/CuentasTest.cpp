/*
 * Tests the account collection against the database: adding, updating, pasting, removing,
 * filtering and numbering branches. An account and its branches are expected to be written as one
 * unit, so most tests compare the stored rows, the caller's object, the collection's Status and
 * the recorded events after both success and failure. A second connection plays another
 * workstation that changes the row between a read and a write.
 */
#include "datalayer/parties/tests/CuentasFixture.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace nv::test {
namespace {

TEST_F(CuentasTest, AddStoresTheAccountWithItsBranchesNumberedInOneWrite)
{
    const auto item = account(u"C001"_qs);
    item->setNit(u"0614-250786-101-7"_qs);
    item->Sucursales()->add(branch(u"Norte"_qs, u"001"_qs));
    // The codes given here are only proposals. The branch marked as removed is not stored, and the
    // other two are numbered without a gap, so 005 becomes 002.
    item->Sucursales()->add(branch(u"Sur"_qs, u"005"_qs));
    item->Sucursales()->add(branch(u"Nunca"_qs, u"006"_qs));
    item->Sucursales()->Remove(u"006"_qs);
    EXPECT_EQ(m_cuentas.add(item), item);

    EXPECT_EQ(m_events, QStringList{u"New:C001"_qs});
    EXPECT_EQ(m_cuentas.Status(), StatusObjectEnum::SONormal);
    EXPECT_EQ(storedBranches(u"C001"_qs), (QStringList{u"001:Norte"_qs, u"002:Sur"_qs}));
    EXPECT_EQ(text(u"SELECT User FROM Cuentas WHERE Cuenta = 'C001'"_qs), user().User());
    EXPECT_EQ(text(u"SELECT DateEdit FROM Cuentas WHERE Cuenta = 'C001'"_qs), Value(QDate::currentDate()).toString());
    // The user and the date are stamped on the stored row only. The caller's object stays
    // unstamped, and the user appears once the account is read again.
    EXPECT_TRUE(item->User().isEmpty());
    EXPECT_EQ(m_cuentas.Count(), 1);

    // The key is matched without regard to case.
    const auto read = m_cuentas.Item(u"c001"_qs);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Nit(), u"0614-250786-10");
    EXPECT_EQ(read->User(), user().User());
    // The catalogs' own items.
    EXPECT_EQ(read->Zona(), m_cuentas.Zonas().Item(u"00"_qs));
    // Compares pointers: a read account refers to the catalog's own item, so accounts of one
    // salesperson share it.
    EXPECT_EQ(read->Vendedor(), m_vendedores.Item(u"01"_qs));
    EXPECT_EQ(read->Sucursales()->Count(), 2);
    EXPECT_EQ(read->Sucursales()->Item(u"002"_qs)->Nombre().trimmed(), u"Sur");
    // An unknown code is no error on lookup: Item gives null and Find gives false.
    EXPECT_EQ(m_cuentas.Item(u"C999"_qs), nullptr);
    EXPECT_FALSE(m_cuentas.Find(u"C999"_qs));
}

TEST_F(CuentasTest, UpdateRewritesDeletesAndAddsBranchesOfARecordBuiltByTheCaller)
{
    const auto stored = account(u"C001"_qs);
    stored->Sucursales()->add(branch(u"Norte"_qs, u"001"_qs));
    stored->Sucursales()->add(branch(u"Sur"_qs, u"002"_qs));
    stored->Sucursales()->add(branch(u"Este"_qs, u"003"_qs));
    m_cuentas.add(stored);

    // One Update does three things to the branches: it rewrites 001, deletes the row marked as
    // removed and inserts the two new ones. 003 keeps its code, because closing the gap would
    // renumber a branch already stored.
    auto edited = m_cuentas.Item(u"C001"_qs);
    edited->setNombre(u"Cliente renombrado"_qs);
    edited->Sucursales()->Item(u"001"_qs)->setNombre(u"Norte nuevo"_qs);
    edited->Sucursales()->Remove(u"002"_qs);
    edited->Sucursales()->add(branch(u"Oeste"_qs, u"004"_qs));
    edited->Sucursales()->add(branch(u"Centro"_qs, u"005"_qs));
    EXPECT_TRUE(m_cuentas.Update(edited));
    EXPECT_EQ(storedBranches(u"C001"_qs),
              (QStringList{u"001:Norte nuevo"_qs, u"003:Este"_qs, u"004:Oeste"_qs, u"005:Centro"_qs}));
    EXPECT_EQ(text(u"SELECT Nombre FROM Cuentas WHERE Cuenta = 'C001'"_qs).trimmed(), u"Cliente renombrado");

    // A record the caller built (as an import does) needs no earlier read.
    const auto imported = account(u"C001"_qs, u"Importado"_qs);
    // The branch proposes 001, but the account already stores codes up to 005, so it is written as
    // 006. The stored codes decide, not the caller's list, which knows nothing of the other
    // branches.
    imported->Sucursales()->add(branch(u"Puerto"_qs));
    EXPECT_TRUE(m_cuentas.Update(imported));
    EXPECT_EQ(storedBranches(u"C001"_qs).last(), u"006:Puerto");
    EXPECT_EQ(m_events, (QStringList{u"New:C001"_qs, u"Change:C001"_qs, u"Change:C001"_qs}));

    // A null record is answered with false, while an account that is not stored raises an error.
    // Status returns to normal after that error.
    EXPECT_FALSE(m_cuentas.Update(nullptr));
    const NvError missing = errorOf([&] { m_cuentas.Update(account(u"C404"_qs)); });
    EXPECT_EQ(missing.number(), dataerr::RecordNotFound);
    EXPECT_EQ(missing.source(), u"clsCuentaClientes.update");
    EXPECT_EQ(m_cuentas.Status(), StatusObjectEnum::SONormal);
}

TEST_F(CuentasTest, ASaveOverAnAccountAnotherWorkstationChangedSinceItWasReadIsRefused)
{
    m_cuentas.add(account(u"C001"_qs, u"Comercial"_qs));
    const auto here = m_cuentas.Item(u"C001"_qs);
    const auto other = otherWorkstation();
    // Writes past the collection, so the object read above does not learn of the change.
    other->executeScript(u"UPDATE Cuentas SET Nombre = 'Comercial La Esperanza' WHERE Cuenta = 'C001'"_qs);

    here->setTelefono1(u"2222-0000"_qs);
    // The save compares the row with the values read earlier. Without that check the old name
    // "Comercial" would silently overwrite the new one. Nothing is written, not even the telephone
    // number, which the other workstation had not touched.
    const NvError refused = errorOf([&] { m_cuentas.Update(here); });
    EXPECT_EQ(refused.number(), dataerr::ChangedElsewhere);
    EXPECT_EQ(m_cuentas.Status(), StatusObjectEnum::SONormal);
    EXPECT_EQ(text(u"SELECT Nombre FROM Cuentas WHERE Cuenta = 'C001'"_qs).trimmed(), u"Comercial La Esperanza");
    EXPECT_EQ(text(u"SELECT Telefono1 FROM Cuentas WHERE Cuenta = 'C001'"_qs).trimmed(), u"");
    EXPECT_EQ(here->Telefono1(), u"2222-0000");  // what was typed stays

    // Read again, it saves; and saves again after its own save. A balance moved
    // by a document elsewhere is no change of the account's own values.
    const auto again = m_cuentas.Item(u"C001"_qs);
    again->setTelefono1(u"2222-0000"_qs);
    EXPECT_TRUE(m_cuentas.Update(again));
    // Adds 1.0000 to the balance behind the object's back. The save below must still pass, which
    // also shows that the first save refreshed the values the object is compared with; otherwise
    // its own change would look foreign.
    other->executeScript(u"UPDATE Cuentas SET SaldoCliente = SaldoCliente + 10000 WHERE Cuenta = 'C001'"_qs);
    again->setTelefono2(u"2222-0001"_qs);
    EXPECT_TRUE(m_cuentas.Update(again));
    EXPECT_EQ(text(u"SELECT Nombre FROM Cuentas WHERE Cuenta = 'C001'"_qs).trimmed(), u"Comercial La Esperanza");
    EXPECT_EQ(text(u"SELECT Telefono2 FROM Cuentas WHERE Cuenta = 'C001'"_qs).trimmed(), u"2222-0001");
}

TEST_F(CuentasTest, APastedAccountGetsBranchesOfItsOwnAndLeavesTheSourceAlone)
{
    const auto original = account(u"C001"_qs);
    original->Sucursales()->add(branch(u"Norte"_qs, u"001"_qs));
    original->Sucursales()->add(branch(u"Sur"_qs, u"002"_qs));
    m_cuentas.add(original);

    // The object still carries branches read from the rows of C001. Paste must insert them as new
    // rows under C002; treating them as stored branches would rename Norte in the original.
    const auto copy = m_cuentas.Item(u"C001"_qs);
    copy->setCuenta(u"C002"_qs);
    copy->Sucursales()->Item(u"001"_qs)->setNombre(u"Copia"_qs);
    m_cuentas.Paste(copy);

    EXPECT_EQ(storedBranches(u"C001"_qs), (QStringList{u"001:Norte"_qs, u"002:Sur"_qs}));
    EXPECT_EQ(storedBranches(u"C002"_qs), (QStringList{u"001:Copia"_qs, u"002:Sur"_qs}));
    // The branches in the pasted object now name their new account.
    EXPECT_EQ(copy->Sucursales()->Item(1)->Cuenta(), u"C002");

    // Later writes of either touch only their own rows.
    const auto again = m_cuentas.Item(u"C001"_qs);
    // Removing Sur from the original must leave both branches of the copy in place.
    again->Sucursales()->Remove(u"002"_qs);
    m_cuentas.Update(again);
    EXPECT_EQ(storedBranches(u"C002"_qs).size(), 2);
}

TEST_F(CuentasTest, AFailedWriteLeavesNeitherTheAccountNorItsBranches)
{
    const auto item = account(u"C001"_qs);
    item->Sucursales()->add(branch(u"Norte"_qs));
    // This name has 37 characters, more than the 25 of a blank-filled branch name, and makes the
    // write fail. The account and the first branch are valid by themselves, so the empty tables
    // below prove that the whole write was undone.
    item->Sucursales()->add(branch(u"Un nombre de sucursal demasiado largo"_qs, u"002"_qs));
    const NvError error = errorOf([&] { m_cuentas.add(item); });

    EXPECT_EQ(error.source(), u"clsCuentaClientes.add");
    EXPECT_EQ(m_cuentas.Status(), StatusObjectEnum::SOProcessCancel);
    EXPECT_EQ(count(u"SELECT count(*) FROM Cuentas"_qs), 0);
    EXPECT_EQ(count(u"SELECT count(*) FROM Sucursales"_qs), 0);
    // The first branch must not keep a bookmark, as its row no longer exists.
    EXPECT_TRUE(item->Sucursales()->Item(1)->Bookmark().isEmpty());
    EXPECT_TRUE(m_events.isEmpty());
    // A failed write is reported once and sets Status to SOProcessCancel, unlike a refusal, which
    // leaves no report.
    ASSERT_EQ(reports().size(), 1);
    EXPECT_EQ(reports().front().procedure, u"clsCuentaClientes.add");

    // No salesperson: the row cannot be written.
    const auto orphan = account(u"C002"_qs);
    // The row needs the salesperson's code, so a null one raises error 91 and nothing is stored.
    orphan->setVendedor(nullptr);
    EXPECT_EQ(errorOf([&] { m_cuentas.add(orphan); }).number(), 91);
    EXPECT_EQ(count(u"SELECT count(*) FROM Cuentas"_qs), 0);
}

TEST_F(CuentasTest, AnOuterRollbackUndoesTheAccountAndItsBranchNumbers)
{
    const auto item = account(u"C001"_qs);
    item->Sucursales()->add(branch(u"Norte"_qs, u"007"_qs));
    {
        db::Transaction caller(yearConnection());
        m_cuentas.add(item);
        // The assigned number shows in the object at once, before the caller commits: the proposed
        // 007 has become 001.
        EXPECT_EQ(item->Sucursales()->Item(1)->SubCuenta(), u"001");
        caller.rollback();
    }
    EXPECT_TRUE(m_events.isEmpty());
    EXPECT_EQ(count(u"SELECT count(*) FROM Cuentas"_qs), 0);
    // The rollback also restores the object. The branch gets its proposed code back and has no
    // bookmark, so the same object can be added again. The event was held back and is never sent.
    EXPECT_EQ(item->Sucursales()->Item(1)->SubCuenta(), u"007");
    EXPECT_TRUE(item->Sucursales()->Item(1)->Bookmark().isEmpty());
}

TEST_F(CuentasTest, RemoveTakesTheBranchesAndIsRefusedWhileADocumentNamesTheAccount)
{
    for (const QString& code : {u"C001"_qs, u"C002"_qs}) {
        const auto item = account(code);
        item->Sucursales()->add(branch(u"Norte"_qs));
        m_cuentas.add(item);
    }
    // One document naming C002 is enough to block its removal; C001 stays free.
    exec(u"INSERT INTO Transaccion (CONTROL, Codigo, Cuenta) VALUES ('1', '01', 'C002')"_qs);
    m_events.clear();

    const NvError used = errorOf([&] { m_cuentas.Remove(u"C002"_qs); });
    // The refusal comes with the branches still in place, so a blocked account does not lose its
    // branches first.
    EXPECT_EQ(used.number(), dataerr::RecordRelated);
    EXPECT_EQ(used.source(), u"clsCuentaClientes.remove");
    EXPECT_EQ(m_cuentas.Status(), StatusObjectEnum::SONormal);
    EXPECT_EQ(storedBranches(u"C002"_qs).size(), 1);

    EXPECT_EQ(m_cuentas.Remove(u"C001"_qs), 1);
    EXPECT_EQ(storedBranches(u"C001"_qs).size(), 0);
    EXPECT_FALSE(m_cuentas.Find(u"C001"_qs));
    EXPECT_EQ(m_events, QStringList{u"Remove:C001"_qs});

    // Removing by code an account that is already gone raises an error instead of returning 0, as
    // the branch list does for an unknown code.
    EXPECT_EQ(errorOf([&] { m_cuentas.Remove(u"C001"_qs); }).number(), dataerr::RecordNotFound);
    EXPECT_TRUE(reports().isEmpty());
}

TEST_F(CuentasTest, ADeleteOfAnAccountAnotherWorkstationChangedSinceItWasReadIsRefused)
{
    const auto item = account(u"C001"_qs, u"Comercial"_qs);
    item->Sucursales()->add(branch(u"Norte"_qs));
    m_cuentas.add(item);
    const auto here = m_cuentas.Item(u"C001"_qs);
    const auto other = otherWorkstation();
    other->executeScript(u"UPDATE Cuentas SET Nombre = 'Comercial La Esperanza' WHERE Cuenta = 'C001'"_qs);
    m_events.clear();

    // Passing the object instead of the code brings along the values it was read with, so the
    // delete can be refused when the row has changed since. The account, its branch and the event
    // list stay as they were.
    const NvError refused = errorOf([&] { m_cuentas.Remove(here); });
    EXPECT_EQ(refused.number(), dataerr::ChangedElsewhere);
    EXPECT_EQ(m_cuentas.Status(), StatusObjectEnum::SONormal);
    EXPECT_TRUE(m_cuentas.Find(u"C001"_qs));
    EXPECT_EQ(storedBranches(u"C001"_qs).size(), 1);
    EXPECT_TRUE(m_events.isEmpty());

    // A balance moved by a document elsewhere is no change of the account's own values.
    const auto again = m_cuentas.Item(u"C001"_qs);
    // As with a save, only the account's own values are compared. A moved balance does not stop
    // the delete.
    other->executeScript(u"UPDATE Cuentas SET SaldoCliente = SaldoCliente + 10000 WHERE Cuenta = 'C001'"_qs);
    EXPECT_EQ(m_cuentas.Remove(again), 1);
    EXPECT_FALSE(m_cuentas.Find(u"C001"_qs));
    EXPECT_EQ(m_events, QStringList{u"Remove:C001"_qs});
    EXPECT_TRUE(reports().isEmpty());
}

TEST_F(CuentasTest, RefusedWritesLeaveEverythingAsItWas)
{
    m_cuentas.add(account(u"C001"_qs));
    m_events.clear();
    // The right to append is a flag of the user, while the refusals below are set for one
    // operation on one table. Both kinds end in Status SONotRight, with no event and no report.
    user().setRightAppend(false);
    NvError error = errorOf([&] { m_cuentas.add(account(u"C002"_qs)); });
    EXPECT_EQ(error.number(), dataerr::NoAppendRight);
    EXPECT_EQ(error.source(), u"clsCuentaClientes.add");
    EXPECT_EQ(m_cuentas.Status(), StatusObjectEnum::SONotRight);

    m_year.refusedRoles = {u"Update:Cuentas"_qs, u"Remove:Cuentas"_qs};
    // The account is stored and the record is valid, so only the missing right can cause this
    // error.
    EXPECT_EQ(errorOf([&] { m_cuentas.Update(account(u"C001"_qs, u"Otro"_qs)); }).number(), dataerr::NoEditRight);
    EXPECT_EQ(errorOf([&] { m_cuentas.Remove(u"C001"_qs); }).number(), dataerr::NoDeleteRight);
    EXPECT_EQ(m_cuentas.Status(), StatusObjectEnum::SONotRight);

    EXPECT_EQ(count(u"SELECT count(*) FROM Cuentas"_qs), 1);
    EXPECT_EQ(text(u"SELECT Nombre FROM Cuentas"_qs).trimmed(), u"Cliente");
    EXPECT_TRUE(m_events.isEmpty());
    EXPECT_TRUE(reports().isEmpty());
}

TEST_F(CuentasTest, FilterAndListsTakeConditionsWithBoundValues)
{
    // Added out of order on purpose, so that the sorted list below proves the ordering by Cuenta.
    for (const QString& code : {u"C003"_qs, u"C001"_qs, u"P001"_qs})
        m_cuentas.add(account(code, code.startsWith(u'C') ? u"Cliente"_qs : u"Proveedor"_qs));

    db::Recordset all = m_cuentas.GetRecordSet();
    QStringList codes;
    for (; !all.eof(); all.moveNext())
        codes << all.field(u"Cuenta"_qs).toString();
    EXPECT_EQ(codes, (QStringList{u"C001"_qs, u"C003"_qs, u"P001"_qs}));

    // The lower-case pattern finds C001 and C003, so Like ignores case here.
    const ListFilter clients = ListFilter().where(u"Cuenta"_qs, ListFilter::Like, u"c%"_qs);
    EXPECT_EQ(m_cuentas.GetRecordSet(clients).recordCount(), 2);
    // GetRecordSet only returns rows, whereas Filter changes what the collection itself holds, as
    // the new Count shows.
    m_cuentas.Filter(clients);
    EXPECT_EQ(m_cuentas.Count(), 2);

    // Typed text stays a value; an unknown column is refused before anything changes.
    EXPECT_EQ(m_cuentas.GetRecordSet(ListFilter().where(u"Nombre"_qs, ListFilter::Equal, u"x' OR '1'='1"_qs))
                  .recordCount(),
              0);
    // A column name cannot be bound as a value, so it has to be checked before it enters the SQL
    // text. The failed call leaves the earlier filter in force, with Count still 2.
    EXPECT_NE(errorNumberOf([&] {
                  m_cuentas.Filter(ListFilter().where(u"1=1; DROP TABLE Cuentas"_qs, ListFilter::Equal, 1));
              }),
              0);
    EXPECT_EQ(m_cuentas.Count(), 2);
    // An empty filter brings back all accounts.
    m_cuentas.Filter(ListFilter());
    EXPECT_EQ(m_cuentas.Count(), 3);
}

TEST_F(CuentasTest, BranchCodesFollowTheGreatestStoredAndNeverRepeat)
{
    // An account without stored branches starts at 001; it need not exist in Cuentas.
    EXPECT_EQ(m_cuentas.getCorrelatSucursal(u"C001"_qs), u"001");
    exec(u"INSERT INTO Sucursales (Cuenta, SubCuenta, Nombre) VALUES ('C001', '001', 'a'), ('C001', '004', 'b'),"
         " ('C002', '007', 'c')"_qs);
    // Only the account's own rows count: 004 is its greatest, so 005 follows, and the 007 of C002
    // plays no part.
    EXPECT_EQ(m_cuentas.getCorrelatSucursal(u"C001"_qs), u"005");
    exec(u"INSERT INTO Sucursales (Cuenta, SubCuenta, Nombre) VALUES ('C001', '999', 'z')"_qs);
    // With 999 taken nothing can follow the greatest code, so the lowest free one is used. 001 and
    // 004 are stored, which gives 002.
    EXPECT_EQ(m_cuentas.getCorrelatSucursal(u"C001"_qs), u"002");
}

TEST_F(CuentasTest, TheCatalogsConnectWithTheAccountsAndTheSwitchedOffCloseSaysSo)
{
    // Connecting again is allowed and does not load the catalogs twice: each still holds its
    // single item.
    EXPECT_TRUE(m_cuentas.connect(m_year, &m_vendedores));
    EXPECT_EQ(m_cuentas.Zonas().Count(), 1);
    EXPECT_EQ(m_cuentas.TipoCuentaClientes().Count(), 1);
    // The monthly close is switched off and raises an error whatever the dates.
    const NvError off = errorOf([&] { m_cuentas.CierreMensual(QDate(2024, 1, 1), QDate(2024, 1, 31)); });
    EXPECT_EQ(off.number(), 99999);
    EXPECT_EQ(off.description(), u"Esta funcion en esta clase se ha deshabilitado");

    clsCuentaClientes without;
    // Accounts cannot be connected without the salespeople they refer to. The call gives false and
    // sets Status instead of raising an error.
    EXPECT_FALSE(without.connect(m_year, nullptr));
    EXPECT_EQ(without.Status(), StatusObjectEnum::SOProcessCancel);
}

}  // namespace
}  // namespace nv::test
