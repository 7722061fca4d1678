/*
 * Checks the document collection, its document types and the multi-document types against a
 * complete year file: connecting, failing to connect, rights and roles, code proposals, removal
 * and the component hook. The fixture builds the file and puts m_documents among the year's
 * collections, and a test then connects m_documents before it uses the masters reached through it.
 * Tests of multi-document types connect a clsTMTransacciones after that, and its types point at
 * document type objects that m_documents holds. Several tests change tables by SQL behind the
 * collections, so it matters whether a change comes before connect, after it or before a Refresh.
 */
#include "datalayer/company/clsCorrelativos.h"
#include "datalayer/cash/clsFlujos.h"
#include "datalayer/ledger/clsPartidas.h"
#include "datalayer/documents/clsTMTransacciones.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/documents/clsTransacciones.h"
#include "platform/components/ComponentRegistry.h"
#include "datalayer/company/SchemaFile.h"
#include "datalayer/company/YearFileBuilder.h"
#include "testsupport/DataFixtures.h"
#include "testsupport/YearFixture.h"

namespace nv::test {

// What an installed transactions-server component hears.
class RecordingHook : public QObject {
    Q_OBJECT
public:
    // The log is static because the registry's factory makes the component and a test never holds
    // it. It also outlives the component, so Unregister can be read after the collection is gone,
    // but it carries over between tests and has to be cleared.
    static QStringList& calls()
    {
        static QStringList log;
        return log;
    }
    // Pointers and the thread number are logged as 1 or 0, since their values change from run to
    // run. "Register nv::clsTransacciones 1 0 1" means a year was passed, the company was null and
    // the thread number was not zero.
    Q_INVOKABLE void Register(QObject* collection, void* year, void* company, qint32 thread)
    {
        calls() << QStringLiteral("Register %1 %2 %3 %4")
                       .arg(collection->metaObject()->className())
                       .arg(year != nullptr)
                       .arg(company != nullptr)
                       .arg(thread != 0);
    }
    Q_INVOKABLE void Unregister() { calls() << QStringLiteral("Unregister"); }
};

namespace {

class ServicesTest : public YearTest {
protected:
    ServicesTest()
    {
        // The document collection connects every master of the year: a year file with all its tables.
        const SchemaFile schema(m_installation.paths().resourceDir());
        // Replaces the connection the base fixture set up, so it has to come before the exec()
        // that seeds rows.
        m_year.connection = YearFileBuilder(schema, m_installation.paths().resourceDir(), u"clave"_qs)
                                .createFile(m_dir.filePath(u"Completo_2024"_qs), {});
        // Type 00 has a blank cash concept and type 70 has concept 01, which gives the tests one
        // type without a concept and one with it. Both are read-only, and their codes lie on
        // either side of the limit of 50 for proposed codes.
        exec(u"INSERT INTO Flujo (Flujo, Nombre, TipoMovimiento)"
             " VALUES ('00', 'Saldo Inicial', 1), ('01', 'Ventas', 1);"
             "INSERT INTO TipoTransaccion (Codigo, Nombre, ReadOnly, Gui, DefFlujoEfectivo, Appcxc)"
             " VALUES ('00', 'Caja y bancos', 1, 2, '  ', 1), ('70', 'CREDITO FISCAL AJENO', 1, 4, '01', 0)"_qs);
        m_year.collections = {&m_documents};
    }

    // The entries gather in m_signals, which is what the tests read; the returned list is a copy
    // taken before any signal. The lambdas hold a pointer to m_signals, so that list must outlive
    // the connected collection.
    QStringList signalsOf(DataCollection& collection)
    {
        QStringList* log = &m_signals;
        QObject::connect(&collection, &DataCollection::NewItem, [log](const DataItemPtr&) { *log << u"New"_qs; });
        QObject::connect(&collection, &DataCollection::ChangeItem, [log](const DataItemPtr&) { *log << u"Change"_qs; });
        return m_signals;
    }

    TestInstallation m_installation;
    QStringList m_signals;
    // Declared last and so destroyed first, while the signal log and the installation still exist.
    clsTransacciones m_documents;
};

TEST_F(ServicesTest, TheDocumentCollectionConnectsItsMastersAndCounters)
{
    ASSERT_TRUE(m_documents.connect(m_year));
    // A second connect to the same year succeeds as well.
    EXPECT_TRUE(m_documents.connect(m_year));
    EXPECT_EQ(m_documents.Connection(), m_year.connection);

    const auto ventas = m_documents.Flujos().Item(u"01"_qs);
    ASSERT_NE(ventas, nullptr);
    EXPECT_EQ(ventas->Nombre(), u"Ventas");
    const auto type70 = m_documents.TipoTransacciones().Item(u"70"_qs);
    ASSERT_NE(type70, nullptr);
    // Compares pointers, not codes: a type refers to the same concept object that Flujos() hands
    // out, so a change to it is seen from both sides.
    EXPECT_EQ(type70->DefFlujoEfectivo(), ventas) << "the concept is the year's own object";
    EXPECT_EQ(type70->Gui(), 4);
    EXPECT_TRUE(type70->ReadOnly());
    // The blank concept code stored for type 00 reads as no concept, not as a failed lookup.
    EXPECT_EQ(m_documents.TipoTransacciones().Item(u"00"_qs)->DefFlujoEfectivo(), nullptr);
    EXPECT_EQ(m_documents.Correlativos().GetCorrelativo(u"1CAJA"_qs), u"1");
    EXPECT_EQ(m_documents.Efectivos().getCorrelat(), u"01");
    EXPECT_EQ(m_documents.FormaPagos().Count(), 0);

    EXPECT_EQ(m_documents.Flujos().Item(u"05"_qs), nullptr);
    // Lookups that find nothing are answers, not failures: nothing was logged.
    EXPECT_TRUE(reports().empty());
}

TEST_F(ServicesTest, AFailedConnectReleasesTheMastersAndIsReported)
{
    // Dropped before connect, so the failure happens while the collection is connecting.
    // Afterwards there is no connection, and asking for a master raises ObjectNotSet instead of
    // giving a half-connected one.
    exec(u"DROP TABLE Transaccion"_qs);
    EXPECT_FALSE(m_documents.connect(m_year));
    EXPECT_EQ(m_documents.Status(), StatusObjectEnum::SOProcessCancel);
    EXPECT_EQ(m_documents.Connection(), nullptr);
    EXPECT_EQ(errorOf([&] { m_documents.TipoTransacciones(); }).number(), rt::ObjectNotSet);
    // One failed connect gives exactly one report, although several masters are involved.
    ASSERT_EQ(reports().size(), 1);
    EXPECT_EQ(reports()[0].procedure, u"clsTransacciones");

    clsPartidas journal;
    exec(u"DROP TABLE Partidas"_qs);
    EXPECT_FALSE(journal.connect(m_year));
    EXPECT_EQ(journal.Status(), StatusObjectEnum::SOProcessCancel);
    EXPECT_EQ(reports().last().procedure, u"clsPartidas.connect");
}

TEST_F(ServicesTest, DocumentTypesAreAddedAndUpdatedUnderRightsAndRoles)
{
    ASSERT_TRUE(m_documents.connect(m_year));
    clsTipoTransacciones& types = m_documents.TipoTransacciones();
    signalsOf(types);
    auto type71 = std::make_shared<clsTipoTransaccion>();
    type71->setCodigo(u"71"_qs);
    type71->setNombre(u"CONSUMIDOR FINAL AJENO"_qs);
    type71->setAppInventario(true);
    type71->setDefFlujoEfectivo(m_documents.Flujos().Item(u"01"_qs));

    m_year.refusedRoles.insert(u"Add:TipoTransacciones"_qs);
    const NvError refused = errorOf([&] { types.add(type71); });
    // The cast turns the unsigned literal into the negative 32-bit number an error carries:
    // 0x80040208 becomes -2147220984.
    EXPECT_EQ(refused.number(), static_cast<qint32>(0x80040208));
    EXPECT_EQ(refused.source(), u"clsTipoTransacciones.add");
    EXPECT_EQ(types.Status(), StatusObjectEnum::SONotRight);

    m_year.refusedRoles.clear();
    // The same object is added again, so the refusal has not made it unusable.
    types.add(type71);
    // The joined text is AppInventarios 1, concept 01 and user ana.
    EXPECT_EQ(text(u"SELECT AppInventarios || DefFlujoEfectivo || User FROM TipoTransaccion WHERE Codigo = '71'"_qs),
              u"101ana");

    const auto type70 = types.Item(u"70"_qs);
    type70->setAppcxc(true);
    type70->setDefFlujoEfectivo(nullptr);
    EXPECT_TRUE(types.Update(u"70"_qs));
    // A null concept is written as two blanks, the same form that was read as no concept for type
    // 00.
    EXPECT_EQ(text(u"SELECT Appcxc || '[' || DefFlujoEfectivo || ']' FROM TipoTransaccion WHERE Codigo = '70'"_qs),
              u"1[  ]");
    // One entry for the successful add and one for the update; the refused add raised nothing.
    EXPECT_EQ(m_signals, (QStringList{u"New"_qs, u"Change"_qs}));

    // Code 72 does not exist, so Update raises an error here instead of returning false.
    EXPECT_EQ(errorOf([&] { types.Update(u"72"_qs); }).number(), static_cast<qint32>(0x8004020e));
    m_year.refusedRoles.insert(u"Update:TipoTransacciones"_qs);
    EXPECT_EQ(errorOf([&] { types.Update(u"70"_qs); }).source(), u"clsTipoTransacciones.Update");

    // New types take free codes below "50"; the built-ins keep the codes above.
    EXPECT_EQ(types.getCorrelat(), u"01");
}

TEST_F(ServicesTest, ABuiltInTypeIsNeverRemoved)
{
    ASSERT_TRUE(m_documents.connect(m_year));
    clsTipoTransacciones& types = m_documents.TipoTransacciones();
    const NvError refused = errorOf([&] { types.Remove(u"70"_qs); });
    EXPECT_EQ(refused.number(), static_cast<qint32>(0x80040226));
    EXPECT_EQ(refused.description(), u"Este registro no puede eliminarse");
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TipoTransaccion WHERE Codigo = '70'"_qs), 1);

    exec(u"UPDATE TipoTransaccion SET ReadOnly = 0 WHERE Codigo = '70'"_qs);
    // The flag was changed by SQL, so the collection has to read its types again before Remove can
    // see it.
    types.Refresh();
    EXPECT_EQ(types.Remove(u"70"_qs), 1) << "a type of the user's own goes";
}

TEST_F(ServicesTest, MultiDocumentTypesNeedTheRightAloneAndRaiseNoEvents)
{
    ASSERT_TRUE(m_documents.connect(m_year));
    clsTMTransacciones bundles;
    ASSERT_TRUE(bundles.connect(m_year));
    clsTipotms& tms = bundles.TipoTms();
    signalsOf(tms);
    auto tm = std::make_shared<clsTipoTM>();
    tm->setCodigotm(u"01"_qs);
    tm->setNombre(u"VENTAS CREDITO FISCAL"_qs);
    tm->sethwnd(1);
    tm->setOwner(1);
    // The document types come from m_documents, which is why it is connected before the bundles.
    tm->setCodigo1(m_documents.TipoTransacciones().Item(u"00"_qs));
    tm->setCodigo2(m_documents.TipoTransacciones().Item(u"70"_qs));

    m_year.user->setRightAppend(false);
    const NvError refused = errorOf([&] { tms.add(tm); });
    EXPECT_EQ(refused.number(), static_cast<qint32>(0x80040208));
    EXPECT_EQ(refused.source(), u"clsTipoTm.add");

    m_year.user->setRightAppend(true);
    tms.add(tm);
    // The description is followed by codes 00 and 70 and the hwnd of 1.
    EXPECT_EQ(text(u"SELECT Descripcion || Codigo1 || Codigo2 || hwnd FROM TipoTM"_qs), u"VENTAS CREDITO FISCAL00701");
    // The right to append decides alone: no role was asked for, and the add raised no NewItem.
    EXPECT_TRUE(m_year.roleRequests.isEmpty());
    EXPECT_TRUE(m_signals.isEmpty());

    const auto reread = tms.Item(u"01"_qs);
    EXPECT_EQ(reread->Codigo2(), m_documents.TipoTransacciones().Item(u"70"_qs));
}

TEST_F(ServicesTest, BundleTypeCodesStayBelowFiftyAndAUsedTypeStays)
{
    // Four situations in one insert: 01 is free to go, 02 is used by a stored bundle, 03 names a
    // document type that does not exist, and 50 lies outside the range proposals follow.
    exec(u"INSERT INTO TipoTM (Codigotm, Descripcion, Codigo1, Codigo2) VALUES"
         " ('01', 'A', '00', '70'), ('02', 'B', '00', '70'), ('03', 'C', '99', '70'), ('50', 'D', '00', '70');"
         "INSERT INTO TMTransaccion (Codigotm) VALUES ('02')"_qs);
    ASSERT_TRUE(m_documents.connect(m_year));
    clsTMTransacciones bundles;
    ASSERT_TRUE(bundles.connect(m_year));
    clsTipotms& tms = bundles.TipoTms();
    EXPECT_EQ(tms.getCorrelat(), u"04") << "the built-in codes from 50 up are not followed";
    EXPECT_EQ(tms.Item(u"03"_qs)->Codigo1(), nullptr) << "a type naming an unknown document type still reads";

    const NvError used = errorOf([&] { tms.Remove(u"02"_qs); });
    EXPECT_EQ(used.number(), static_cast<qint32>(0x8004020d));
    EXPECT_EQ(tms.Remove(u"01"_qs), 1);
    // Still 04 after 01 is gone: 03 remains the highest code below 50, and a gap further down is
    // not filled.
    EXPECT_EQ(tms.getCorrelat(), u"04");
}

TEST_F(ServicesTest, TypeCodesAreProposedUpToFifty)
{
    ASSERT_TRUE(m_documents.connect(m_year));
    clsTMTransacciones bundles;
    ASSERT_TRUE(bundles.connect(m_year));
    // The stored text is pasted into VALUES (%1), so an entry such as '07'), ('50'), ('62' closes
    // and reopens the brackets to make three rows. The next code follows the highest one below 50:
    // 07 gives 08 even though 50 and 62 are stored.
    const struct {
        const char16_t* stored;
        const char16_t* proposed;
    } cases[] = {
        {u"", u"01"},
        {u"'49'", u"50"},
        {u"'07'), ('50'), ('62'", u"08"},
        {u"'01'), ('49'), ('50'", u"02"},  // "50" is taken: the first free code
    };
    for (const auto& c : cases) {
        exec(u"DELETE FROM TipoTM"_qs);
        if (*c.stored)
            exec(u"INSERT INTO TipoTM (Codigotm) VALUES (%1)"_qs.arg(QString::fromUtf16(c.stored)));
        // Rows change after connect without a Refresh, so getCorrelat has to answer from the table
        // as it stands at the call.
        EXPECT_EQ(bundles.TipoTms().getCorrelat(), QString::fromUtf16(c.proposed)) << QString::fromUtf16(c.stored).toStdString();
    }
    exec(u"INSERT INTO TipoTransaccion (Codigo, Nombre) VALUES ('49', 'Ultimo')"_qs);
    EXPECT_EQ(m_documents.TipoTransacciones().getCorrelat(), u"50");
}

TEST_F(ServicesTest, TheBundleCollectionReportsItsOwnFailedConnect)
{
    exec(u"DROP TABLE TMTransaccion"_qs);
    // The document collection still connects without the bundle table, so the failure that follows
    // belongs to the bundles alone.
    ASSERT_TRUE(m_documents.connect(m_year));
    clsTMTransacciones bundles;
    EXPECT_FALSE(bundles.connect(m_year));
    EXPECT_EQ(bundles.Status(), StatusObjectEnum::SOProcessCancel);
    EXPECT_EQ(reports().last().procedure, u"clsTMTRANSACCIONes.connect");
    EXPECT_EQ(errorOf([&] { bundles.TipoTms(); }).number(), rt::ObjectNotSet);
}

TEST_F(ServicesTest, AnInstalledTransactionsComponentHearsOfTheCollectionOnce)
{
    // The check keeps the component from being added twice when an earlier test in the same
    // program has already added it.
    if (!componentRegistry().contains(u"tqmdl10.mdl_transacciones"_qs))
        componentRegistry().add(u"tqmdl10.mdl_transacciones"_qs, [] { return std::make_unique<RecordingHook>(); });
    RecordingHook::calls().clear();
    {
        clsTransacciones documents;
        ASSERT_TRUE(documents.connect(m_year));
        // The second connect must not register again; the log still holds a single entry.
        ASSERT_TRUE(documents.connect(m_year));
        EXPECT_EQ(RecordingHook::calls(), QStringList{u"Register nv::clsTransacciones 1 0 1"_qs});
    }
    // Leaving the inner block destroys the collection, and that is what sends Unregister.
    EXPECT_EQ(RecordingHook::calls(), (QStringList{u"Register nv::clsTransacciones 1 0 1"_qs, u"Unregister"_qs}));
}

}  // namespace
}  // namespace nv::test

#include "ServiceCollectionsTest.moc"
