/*
 * Runs clsEstilos against the ledger company's own database and checks both what its calls answer
 * and what SQL then finds in Estilos and EstiloItems. SetUp reseeds the two tables, opens a store
 * and connects its three signals to m_events, so a test can compare the exact order of
 * notifications. Helpers build unsaved templates and read lines back as text without going through
 * the store. Rights and settings are changed from outside the store, to show when it takes notice
 * of them.
 */
#include "accounting/link/clsEstilos.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/frame/DataCollection.h"
#include "datalayer/ledger/tests/LedgerFixture.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/install/InstallPaths.h"
#include "platform/install/SettingsStore.h"
#include "platform/prompts/ScriptedPrompter.h"
#include "security/clsUser.h"

namespace nv::test {
namespace {

using EstiloPtr = std::shared_ptr<clsEstilo>;

// The template store of the ledger company, each test starting from the four seeded templates.
class TemplateStoreTest : public LedgerTest {
protected:
    // Lines are cleared along with templates, so codes 01 to 04 exist without any line and 05 is
    // the next code. The tests count on this: one expects four records, another expects no lines
    // under 01.
    void SetUp() override
    {
        LedgerTest::SetUp();
        companyConnection().executeScript(
            u"DELETE FROM EstiloItems; DELETE FROM Estilos; INSERT INTO Estilos (Estilo, Nombre) VALUES "
            u"('01', 'Cobros a clientes'), ('02', 'Pago a Proveedores'), ('03', 'Ingresos en efectivos'), "
            u"('04', 'Egresos en efectivos')"_qs);
        m_store = clsEstilos::openFor(company().shared_from_this());
        ASSERT_TRUE(m_store);
        // The three handlers append to one list, as in New:05 or Change:05, so the order between
        // different signals can be compared as well as their number.
        QObject::connect(m_store.get(), &clsEstilos::NewItem,
                         [this](const EstiloPtr& item) { m_events << u"New:"_qs + item->Estilo(); });
        QObject::connect(m_store.get(), &clsEstilos::ChangeItem,
                         [this](const EstiloPtr& item) { m_events << u"Change:"_qs + item->Estilo(); });
        QObject::connect(m_store.get(), &clsEstilos::RemoveItem,
                         [this](const EstiloPtr& item) { m_events << u"Remove:"_qs + item->Estilo(); });
    }

    static db::Connection& companyConnection() { return *company().Connection(); }
    static QString companyText(const QString& sql)
    {
        // Gives the first field of the first row, or an empty string when the query finds no row.
        db::Recordset rows;
        rows.openStatic(db::Command(companyConnection(), sql));
        return rows.eof() ? QString() : rows.field(0).textOr();
    }
    static QString storedLines(const QString& code)
    {
        return companyText(u"SELECT group_concat(ID || ':' || Cuenta, ' ') FROM (SELECT * FROM EstiloItems "
                           u"WHERE Estilo = '%1' ORDER BY ID)"_qs.arg(code));
    }

    // Builds a template in memory with one line per account; nothing is stored until a test passes
    // it to add or Update. The code goes into each line as well as into the header.
    static EstiloPtr estilo(const QString& code, std::initializer_list<const char16_t*> accounts)
    {
        auto estilo = std::make_shared<clsEstilo>();
        estilo->setEstilo(code);
        estilo->setNombre(u"Ventas al contado"_qs);
        estilo->setCongra(u"Venta @DOCUMENTO"_qs);
        for (const char16_t* account : accounts) {
            auto line = std::make_shared<clsEstiloItem>();
            line->setEstilo(code);
            line->setCuenta(QString::fromUtf16(account));
            line->setCargos(u"$TOTAL"_qs);
            estilo->EstiloItems()->add(line);
        }
        return estilo;
    }

    std::shared_ptr<clsEstilos> m_store;
    QStringList m_events;
};

// The greatest code decides while it is below 99: 04 gives 05, and 09 gives 10, so the number
// grows into the second digit. With 99 taken, the lowest gap is used, 07 in the third case, and a
// full table raises NoFreeCode. The setup writes two-digit codes with substr('0' || i, -2), which
// turns 7 into 07 and 12 into 12.
TEST_F(TemplateStoreTest, NextCodeIsOnePastTheGreatestOrTheFirstFreeAfter99)
{
    EXPECT_EQ(m_store->getCorrelat(), u"05"_qs);
    const struct {
        const char16_t* setup;
        const char16_t* expected;  // empty: no code is free
    } cases[] = {
        {u"DELETE FROM Estilos", u"01"},
        {u"INSERT INTO Estilos (Estilo) VALUES ('09')", u"10"},
        {u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 99) INSERT INTO Estilos (Estilo) "
         u"SELECT substr('0' || i, -2) FROM n WHERE i <> 7",
         u"07"},
        {u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 99) INSERT INTO Estilos (Estilo) "
         u"SELECT substr('0' || i, -2) FROM n",
         u""},
    };
    for (const auto& c : cases) {
        // Each case empties the table first, so neither the seed nor the case before it influences
        // the greatest code.
        companyConnection().executeScript(u"DELETE FROM Estilos; "_qs + QString::fromUtf16(c.setup));
        if (QString::fromUtf16(c.expected).isEmpty()) {
            const NvError error = errorOf([&] { m_store->getCorrelat(); });
            EXPECT_EQ(error.number(), NoFreeCode.number);
            EXPECT_EQ(error.source(), u"clsEstilos.Correlativo"_qs);
        } else {
            EXPECT_EQ(m_store->getCorrelat(), QString::fromUtf16(c.expected));
        }
    }
}

TEST_F(TemplateStoreTest, WritesKeepLineIdsAndDeleteRemovedLines)
{
    const EstiloPtr added = estilo(u"05"_qs, {u"1101", u"4101", u"5101"});
    m_store->add(added);
    EXPECT_EQ(m_events, QStringList{u"New:05"_qs});
    // The IDs are read from the lines that were passed to add, which shows that the store writes
    // the new IDs back into the caller's objects.
    QList<qint32> ids;
    for (const auto& line : *added->EstiloItems())
        ids << line->ID();
    EXPECT_EQ(storedLines(u"05"_qs), u"%1:1101 %2:4101 %3:5101"_qs.arg(ids[0]).arg(ids[1]).arg(ids[2]));

    // Line 2 removed, a new line without account and a new line: written twice, nothing doubles.
    added->EstiloItems()->Remove(2);
    // This line has no account, and the expected text below has no entry for it: Update leaves it
    // out without failing.
    added->EstiloItems()->add(std::make_shared<clsEstiloItem>());
    auto fresh = std::make_shared<clsEstiloItem>();
    fresh->setEstilo(u"05"_qs);
    fresh->setCuenta(u"1102"_qs);
    added->EstiloItems()->add(fresh);
    added->setNombre(u"Ventas"_qs);
    EXPECT_TRUE(m_store->Update(added));
    // The second Update finds an ID in the fresh line from the first one, so it must change that
    // row and not insert another.
    EXPECT_TRUE(m_store->Update(added));
    EXPECT_EQ(storedLines(u"05"_qs), u"%1:1101 %2:5101 %3:1102"_qs.arg(ids[0]).arg(ids[2]).arg(fresh->ID()));

    const EstiloPtr read = m_store->Item(u"05"_qs);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Nombre(), u"Ventas"_qs);
    EXPECT_EQ(read->EstiloItems()->Count(), 3);
    EXPECT_EQ(read->EstiloItems()->Item(3)->Cuenta(), u"1102"_qs);
    EXPECT_EQ(read->User(), company().User()->User());

    // The answer 1 is followed by checks that the lines went with their header. The event list
    // then holds two changes, one for each Update, even though the second altered nothing.
    EXPECT_EQ(m_store->Remove(u"05"_qs), 1);
    EXPECT_FALSE(m_store->Item(u"05"_qs));
    EXPECT_TRUE(storedLines(u"05"_qs).isEmpty());
    EXPECT_EQ(m_events, (QStringList{u"New:05"_qs, u"Change:05"_qs, u"Change:05"_qs, u"Remove:05"_qs}));
}

TEST_F(TemplateStoreTest, SeededTemplatesReadWithoutLinesAndAnEditFlagOfZero)
{
    // The seed names only Estilo and Nombre, so this reads a row whose other columns were never
    // given; ShowMe still answers "0". An unknown code gives a null pointer, and text that is no
    // number is refused with TypeMismatch.
    const EstiloPtr seeded = m_store->Item(u"01"_qs);
    ASSERT_TRUE(seeded);
    EXPECT_EQ(seeded->Nombre(), u"Cobros a clientes"_qs);
    EXPECT_EQ(seeded->ShowMe(), u"0"_qs);
    EXPECT_EQ(seeded->EstiloItems()->Count(), 0);
    EXPECT_FALSE(m_store->Item(u"77"_qs));
    EXPECT_EQ(errorNumberOf([&] { seeded->setShowMe(u"abc"_qs); }), rt::TypeMismatch);
    EXPECT_EQ(m_store->GETRecordSet().size(), 4);
    // The store is already connected by openFor, and a second Connect answers false.
    EXPECT_FALSE(m_store->Connect(company().shared_from_this()));
}

TEST_F(TemplateStoreTest, TheRoundingSettingIsReadWhenTheStoreConnects)
{
    const struct {
        const char16_t* stored;
        qint16 expected;
    } cases[] = {{u"1", 1}, {u"abc", 0}, {u"0", 0}};
    for (const auto& c : cases) {
        // The setting is stored before a new store is opened for each case, because the value is
        // taken at connection. Text that is no number, such as abc, reads as 0.
        SettingsStore(installPaths()).setValue(u"Settings"_qs, u"EnlaceEmuleBadRound"_qs, QString::fromUtf16(c.stored));
        EXPECT_EQ(clsEstilos::openFor(company().shared_from_this())->EmuleBadRound(), c.expected);
    }
}

// Each case pairs a set of rights with one write. The first three lack the add, edit and delete
// right in turn and end in SONotRight; the others hold all rights but meet a duplicate or absent
// code and end in SOProcessCancel.
TEST_F(TemplateStoreTest, RefusedAndFailedWritesChangeNothing)
{
    m_store->add(estilo(u"05"_qs, {u"1101"}));
    // Drops the New:05 of the preparation, so that an empty list at the end means no refused write
    // sent a signal.
    m_events.clear();
    const struct {
        UserRights rights;
        std::function<void(clsEstilos&)> write;
        qint32 number;
        StatusObjectEnum status;
    } cases[] = {
        {{false, true, true}, [](clsEstilos& s) { s.add(estilo(u"06"_qs, {u"1101"})); }, dataerr::NoAppendRight,
         StatusObjectEnum::SONotRight},
        {{true, false, true}, [](clsEstilos& s) { s.Update(estilo(u"05"_qs, {u"4101"})); }, dataerr::NoEditRight,
         StatusObjectEnum::SONotRight},
        {{true, true, false}, [](clsEstilos& s) { s.Remove(u"05"_qs); }, dataerr::NoDeleteRight,
         StatusObjectEnum::SONotRight},
        {{true, true, true}, [](clsEstilos& s) { s.add(estilo(u"05"_qs, {u"4101"})); }, rt::DuplicateKey,
         StatusObjectEnum::SOProcessCancel},
        {{true, true, true}, [](clsEstilos& s) { s.Update(estilo(u"06"_qs, {u"4101"})); }, dataerr::RecordNotFound,
         StatusObjectEnum::SOProcessCancel},
        {{true, true, true}, [](clsEstilos& s) { s.Remove(u"06"_qs); }, dataerr::RecordNotFound,
         StatusObjectEnum::SOProcessCancel},
    };
    for (const auto& c : cases) {
        // The rights change while the same store stays open, so the store has to follow them
        // without being reopened.
        storeRights(c.rights);
        EXPECT_EQ(errorNumberOf([&] { c.write(*m_store); }), c.number);
        EXPECT_EQ(m_store->Status(), c.status);
    }
    EXPECT_TRUE(m_events.isEmpty());
    // The part after the first colon leaves the ID out: "7:1101" gives "1101". A second line would
    // make it "1101 8" and fail the comparison.
    EXPECT_EQ(storedLines(u"05"_qs).section(u':', 1), u"1101"_qs);
    EXPECT_FALSE(m_store->Find(u"06"_qs));
}

TEST_F(TemplateStoreTest, CheckRightTellsWhenTheRightIsMissing)
{
    auto prompter = std::make_shared<ScriptedPrompter>();
    PrompterScope scope(prompter);
    storeRights({true, false, true});
    // Two answers are queued because two of the four actions are denied: Edit for its missing
    // right, and Otro, which is no known action. The granted ones must not prompt.
    prompter->thenAnswer(Prompter::Answer::Ok).thenAnswer(Prompter::Answer::Ok);
    const struct {
        const char16_t* action;
        bool granted;
    } cases[] = {{u"Add", true}, {u"Edit", false}, {u"Del", true}, {u"Otro", false}};
    for (const auto& c : cases)
        EXPECT_EQ(m_store->CheckRight(QString::fromUtf16(c.action)), c.granted);
    // Asserted, not just expected, since the next line reads the first prompt by index.
    ASSERT_EQ(prompter->asked().size(), 2);
    EXPECT_EQ(prompter->asked()[0].text, u"No tiene suficientes derechos"_qs);
}

}  // namespace
}  // namespace nv::test
