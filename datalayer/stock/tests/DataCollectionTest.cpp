/*
 * Tests the behaviour shared by keyed collections, mostly through the brands catalog: loading,
 * adding, updating, removing, filtering and proposing codes. A write passes its checks, reaches
 * the table and the cached list, and raises its event once the outermost transaction commits; a
 * rollback undoes the list and the items too. The tests therefore compare four things after a
 * write: the rows, the cached list, the event log and the error reports. A small dated item at the
 * end shows that the write checks run in the order a collection lists them.
 */
#include "datalayer/stock/clsMarcas.h"
#include "testsupport/EventLog.h"
#include "testsupport/YearFixture.h"

#include <QObject>

namespace nv::test {
namespace {

std::shared_ptr<clsMarca> brand(const QString& code, const QString& name)
{
    // The item stays outside any collection until a test adds it, so its bookmark is still empty.
    auto item = std::make_shared<clsMarca>();
    item->setMarca(code);
    item->setNombre(name);
    return item;
}

// Starts each test with three stored brands and a collection already loaded with them, so counts
// begin at 3. The rows go in by SQL before connect and therefore raise no event.
class MarcasTest : public YearTest {
protected:
    MarcasTest()
    {
        exec(u"INSERT INTO Marcas (Marca, Nombre) VALUES ('00', 'Ninguna'), ('01', 'Nike'), ('02', 'Adidas')"_qs);
        EXPECT_TRUE(m_marcas.connect(m_year));
    }

    // Must be declared before the log, which is built from it.
    clsMarcas m_marcas;
    EventLog m_log{m_marcas};
};

TEST_F(MarcasTest, AddStoresAStampedRowAndAnnouncesItOnlyOnceCommitted)
{
    const auto other = otherWorkstation();
    // Minus one tells a handler that never ran from one that ran and found no row.
    int seenByOthers = -1;
    // The handler counts through a second connection, which cannot see uncommitted rows. An event
    // raised before the commit would therefore record 0 instead of 1.
    QObject::connect(&m_marcas, &DataCollection::NewItem, [&](const DataItemPtr& item) {
        db::Recordset rows;
        rows.openStatic(db::Command(*other, u"SELECT count(*) FROM Marcas WHERE Marca = :m"_qs)
                            .bind(u"m"_qs, Value(item->keyText())));
        seenByOthers = rows.field(0).toInt32();
    });

    const auto item = brand(u"05"_qs, u"Puma"_qs);
    EXPECT_EQ(m_marcas.add(item), item);

    EXPECT_EQ(seenByOthers, 1);
    EXPECT_EQ(m_log.events, QStringList{u"New:05"_qs});
    EXPECT_EQ(m_marcas.Status(), StatusObjectEnum::SONormal);
    EXPECT_EQ(m_marcas.Count(), 4);
    EXPECT_FALSE(item->Bookmark().isEmpty());
    // The collection keeps the very object it was given, so the caller's pointer stays the cached
    // item.
    EXPECT_EQ(m_marcas.Item(u"05"_qs), item);
    EXPECT_EQ(text(u"SELECT User FROM Marcas WHERE Marca = '05'"_qs), u"ana");
    EXPECT_EQ(text(u"SELECT DateEdit FROM Marcas WHERE Marca = '05'"_qs),
              Value(QDate::currentDate()).toString());
    EXPECT_TRUE(reports().isEmpty());
}

// One refused write. hasRight picks which of the two gates refuses: false means the user lacks the
// right, true means the right is there but the role request is turned down.
struct RefusalCase {
    const char* name;
    RoleAction write;
    bool hasRight;
    qint32 number;
    const char16_t* description;
    const char16_t* source;
};

class WriteRefusalTest : public MarcasTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(WriteRefusalTest, RefusesBeforeWritingAndAsksTheRoleOnlyWhenTheRightAllows)
{
    const RefusalCase& c = GetParam();
    // Indexed by the value of RoleAction, so the entries have to keep the order Add, Update,
    // Remove.
    static const QString roles[] = {u"Add:Marcas"_qs, u"Update:Marcas"_qs, u"Remove:Marcas"_qs};
    const QString role = roles[static_cast<int>(c.write)];
    if (c.hasRight)
        m_year.refusedRoles.insert(role);
    else
        m_year.user = std::make_shared<clsUser>();  // no rights at all

    // Changes the cached item alone. The row must still say "Nike" afterwards, which shows that a
    // refused update wrote nothing.
    m_marcas.Item(u"01"_qs)->setNombre(u"Cambiado"_qs);
    const NvError error = errorOf([&] {
        switch (c.write) {
        case RoleAction::Add: m_marcas.add(brand(u"09"_qs, u"Nueva"_qs)); break;
        case RoleAction::Update: m_marcas.Update(u"01"_qs); break;
        case RoleAction::Remove: m_marcas.Remove(u"01"_qs); break;
        }
    });

    EXPECT_EQ(error.number(), c.number);
    EXPECT_EQ(error.description(), QString::fromUtf16(c.description));
    EXPECT_EQ(error.source(), QString::fromUtf16(c.source));
    EXPECT_EQ(m_marcas.Status(), StatusObjectEnum::SONotRight);
    // Without the right the role must not be asked at all; with it, exactly one request is made.
    EXPECT_EQ(m_year.roleRequests, c.hasRight ? QStringList{role} : QStringList{});
    EXPECT_EQ(count(u"SELECT count(*) FROM Marcas"_qs), 3);
    EXPECT_EQ(text(u"SELECT Nombre FROM Marcas WHERE Marca = '01'"_qs), u"Nike");
    EXPECT_EQ(m_marcas.Count(), 3);
    EXPECT_TRUE(m_log.events.isEmpty());
    EXPECT_TRUE(reports().isEmpty()) << "refusals are raised, not reported";
}

// Both gates give the same number and text for an action, so a caller cannot tell them apart. The
// casts are needed because 0x80040208 is too large for a signed 32-bit integer, and brace
// initialisation rejects the narrowing.
INSTANTIATE_TEST_SUITE_P(
    Marcas, WriteRefusalTest,
    ::testing::Values(
        RefusalCase{"AddWithoutRight", RoleAction::Add, false, static_cast<qint32>(0x80040208),
                    u"No tiene derechos para adicionar registros", u"clsMarcas.add"},
        RefusalCase{"AddRoleRefused", RoleAction::Add, true, static_cast<qint32>(0x80040208),
                    u"No tiene derechos para adicionar registros", u"clsMarcas.add"},
        RefusalCase{"UpdateWithoutRight", RoleAction::Update, false, static_cast<qint32>(0x80040209),
                    u"No tiene derechos para modificar registros", u"clsMarcas.Update"},
        RefusalCase{"UpdateRoleRefused", RoleAction::Update, true, static_cast<qint32>(0x80040209),
                    u"No tiene derechos para modificar registros", u"clsMarcas.Update"},
        RefusalCase{"RemoveWithoutRight", RoleAction::Remove, false, static_cast<qint32>(0x8004020a),
                    u"No tiene derechos para eliminar registros", u"clsMarcas.remove"},
        RefusalCase{"RemoveRoleRefused", RoleAction::Remove, true, static_cast<qint32>(0x8004020a),
                    u"No tiene derechos para eliminar registros", u"clsMarcas.remove"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(MarcasTest, AFailedAddLeavesTableListAndEventsAsTheyWere)
{
    // Another workstation stores "07" after this one loaded the brands.
    otherWorkstation()->executeScript(u"INSERT INTO Marcas (Marca, Nombre) VALUES ('07', 'Reebok')"_qs);

    // Code 07 is missing from the cached list, so the list raises no objection and it is the
    // table's key that refuses the row.
    const auto item = brand(u"07"_qs, u"Otra"_qs);
    const NvError error = errorOf([&] { m_marcas.add(item); });

    EXPECT_EQ(error.number(), dberr::IntegrityViolation);
    EXPECT_EQ(error.source(), u"clsMarcas.add");
    EXPECT_EQ(m_marcas.Status(), StatusObjectEnum::SOProcessCancel);
    EXPECT_EQ(m_marcas.Count(), 3);
    // A bookmark here would make the item look stored although its row was never written.
    EXPECT_TRUE(item->Bookmark().isEmpty());
    EXPECT_TRUE(m_log.events.isEmpty());
    EXPECT_EQ(text(u"SELECT Nombre FROM Marcas WHERE Marca = '07'"_qs), u"Reebok");
    ASSERT_EQ(reports().size(), 1);
    EXPECT_EQ(reports()[0].procedure, u"clsMarcas.add");
    EXPECT_TRUE(reports()[0].fromDataLayer);
    // The failed add has to close its own transaction. If the level stayed above 0, later writes
    // would sit inside it and their events would never come.
    EXPECT_EQ(m_year.connection->transactionLevel(), 0);

    // The collection goes on working, on the right rows.
    m_marcas.add(brand(u"08"_qs, u"Umbro"_qs));
    EXPECT_EQ(m_marcas.Item(u"08"_qs)->Nombre(), u"Umbro");
    EXPECT_EQ(m_marcas.Item(u"01"_qs)->Nombre(), u"Nike");
}

TEST_F(MarcasTest, ACodeAlreadyInTheListIsRefusedBeforeAnythingIsWritten)
{
    const NvError error = errorOf([&] { m_marcas.add(brand(u"01"_qs, u"Doble"_qs)); });
    // Here the cached list refuses the code, hence a duplicate key error rather than the integrity
    // violation raised when the table finds the clash.
    EXPECT_EQ(error.number(), rt::DuplicateKey);
    EXPECT_EQ(m_marcas.Status(), StatusObjectEnum::SOProcessCancel);
    EXPECT_EQ(count(u"SELECT count(*) FROM Marcas WHERE Marca = '01'"_qs), 1);
    EXPECT_EQ(m_marcas.Item(u"01"_qs)->Nombre(), u"Nike");
}

TEST_F(MarcasTest, ItemRereadsItsRowAndAnswersNoneForAnUnknownCode)
{
    const auto nike = m_marcas.Item(u"01"_qs);
    otherWorkstation()->executeScript(u"UPDATE Marcas SET Nombre = 'Nike Inc', User = 'luis' WHERE Marca = '01'"_qs);

    // The row is read again into the object already cached, so the pointer taken earlier shows the
    // new values as well.
    EXPECT_EQ(m_marcas.Item(u"01"_qs), nike);
    EXPECT_EQ(nike->Nombre(), u"Nike Inc");
    EXPECT_EQ(nike->User(), u"luis");
    // Positions count from 1: the codes are 00, 01 and 02, so position 2 is 01 and position 4 is
    // out of range.
    EXPECT_EQ(m_marcas.Item(2), nike);

    // An unknown code is an answer, not a failure: nothing goes to the log.
    EXPECT_EQ(m_marcas.Item(u"99"_qs), nullptr);
    EXPECT_TRUE(reports().empty());
    EXPECT_EQ(errorOf([&] { m_marcas.Item(4); }).number(), rt::SubscriptOutOfRange);
    ASSERT_EQ(reports().size(), 1);
    EXPECT_EQ(reports()[0].procedure, u"clsMarcas.item");
}

TEST_F(MarcasTest, NullColumnsAreSkippedAndTheOthersStillRead)
{
    exec(u"INSERT INTO Marcas (Marca, Nombre, User) VALUES ('03', NULL, 'luis')"_qs);
    // The row was inserted behind the collection's back, so the list has to be loaded again before
    // it can be found.
    m_marcas.Refresh();

    const auto item = m_marcas.Item(u"03"_qs);
    ASSERT_NE(item, nullptr);
    // A null leaves the item's own default in place: an empty name and an invalid date. The user
    // column comes after the null name and must still be filled.
    EXPECT_EQ(item->Nombre(), QString());
    EXPECT_EQ(item->User(), u"luis");
    EXPECT_FALSE(item->DateEdit().isValid());
}

TEST_F(MarcasTest, UpdateRewritesTheCachedItemsRowAndAnnouncesIt)
{
    const auto item = m_marcas.Item(u"02"_qs);
    item->setNombre(u"Adidas AG"_qs);
    EXPECT_TRUE(m_marcas.Update(u"02"_qs));
    EXPECT_EQ(text(u"SELECT Nombre FROM Marcas WHERE Marca = '02'"_qs), u"Adidas AG");
    // The rows were inserted without a user, so "ana" can only come from the update's own stamp.
    EXPECT_EQ(text(u"SELECT User FROM Marcas WHERE Marca = '02'"_qs), u"ana");

    // A code never changes: articles keep pointing at it.
    item->setMarca(u"12"_qs);
    // The item is still looked up under 02 but now carries 12. Writing it would either rename the
    // row or miss it, so the update is refused.
    const NvError renamed = errorOf([&] { m_marcas.Update(u"02"_qs); });
    EXPECT_EQ(renamed.number(), static_cast<qint32>(0x8004020f));
    EXPECT_EQ(text(u"SELECT count(*) FROM Marcas WHERE Marca = '12'"_qs), u"0");
    // Just the first update is logged; the refused rename adds nothing.
    EXPECT_EQ(m_log.events, QStringList{u"Change:02"_qs});

    const NvError missing = errorOf([&] { m_marcas.Update(u"55"_qs); });
    EXPECT_EQ(missing.number(), static_cast<qint32>(0x8004020e));
    EXPECT_EQ(missing.description(), u"El registro no existe en la base de datos");
    EXPECT_EQ(missing.source(), u"clsMarcas.Update");
    // An update of a missing record ends as a cancelled process, unlike a removal refused for
    // related records, which leaves the status normal.
    EXPECT_EQ(m_marcas.Status(), StatusObjectEnum::SOProcessCancel);
}

TEST_F(MarcasTest, RemoveIsRefusedWhileAnArticleUsesTheBrand)
{
    // Written by SQL, past the articles collection, so the refusal must come from what the
    // database holds.
    exec(u"INSERT INTO Articulos (CodigoArticulo, Marca) VALUES ('A1', '02')"_qs);

    const NvError related = errorOf([&] { m_marcas.Remove(u"02"_qs); });
    EXPECT_EQ(related.number(), static_cast<qint32>(0x8004020d));
    EXPECT_EQ(related.description(), u"El registro esta relacionado con otros registros");
    EXPECT_EQ(related.source(), u"clsMarcas.remove");
    EXPECT_EQ(m_marcas.Status(), StatusObjectEnum::SONormal);
    // Not empty means that other records still use the code. The refused removal must also keep
    // the brand in the cached list.
    EXPECT_FALSE(m_marcas.RecordIsEmpty(u"02"_qs));
    EXPECT_EQ(m_marcas.Count(), 3);
    EXPECT_TRUE(m_marcas.Find(u"02"_qs));

    exec(u"DELETE FROM Articulos"_qs);
    EXPECT_EQ(m_marcas.Remove(u"02"_qs), 1);
    EXPECT_FALSE(m_marcas.Find(u"02"_qs));
    EXPECT_EQ(m_marcas.Count(), 2);
    // The earlier, refused attempt left no event behind.
    EXPECT_EQ(m_log.events, QStringList{u"Remove:02"_qs});

    // A second removal finds no record and raises an error instead of returning 0.
    EXPECT_EQ(errorOf([&] { m_marcas.Remove(u"02"_qs); }).number(), static_cast<qint32>(0x8004020e));
}

// The codes of the cached items, in list order, as they were last read.
QStringList cachedCodes(const clsMarcas& marcas)
{
    QStringList codes;
    // Walking the list does not read the rows again as asking for an item by code does, so this
    // shows what the cache itself holds.
    for (const auto& item : marcas)
        codes << item->Marca();
    return codes;
}

TEST_F(MarcasTest, WritesInsideACallersTransactionAreAnnouncedOnceItsOutermostLevelCommits)
{
    const auto puma = brand(u"05"_qs, u"Puma"_qs);
    const auto adidas = m_marcas.Item(u"02"_qs);
    {
        // The three writes below run inside this transaction, so the end of each one is not yet a
        // commit that others can see.
        db::Transaction document(*m_year.connection);
        m_marcas.add(puma);
        adidas->setNombre(u"Adidas AG"_qs);
        EXPECT_TRUE(m_marcas.Update(u"02"_qs));
        EXPECT_EQ(m_marcas.Remove(u"00"_qs), 1);

        EXPECT_TRUE(m_log.events.isEmpty());
        // The list already follows the writes, 3 + 1 - 1 = 3, while the events are held back until
        // the commit.
        EXPECT_EQ(m_marcas.Count(), 3);
        document.commit();
    }
    // One event for each write, in the order they were made, not grouped by kind or sorted by
    // code.
    EXPECT_EQ(m_log.events, (QStringList{u"New:05"_qs, u"Change:02"_qs, u"Remove:00"_qs}));
    EXPECT_EQ(cachedCodes(m_marcas), (QStringList{u"01"_qs, u"02"_qs, u"05"_qs}));
    EXPECT_EQ(m_marcas.Item(u"05"_qs), puma);
    EXPECT_EQ(m_marcas.Item(u"02"_qs)->Nombre(), u"Adidas AG");
    EXPECT_EQ(count(u"SELECT count(*) FROM Marcas"_qs), 3);
    EXPECT_TRUE(reports().isEmpty());
}

TEST_F(MarcasTest, ACallersRollbackRaisesNoEventAndLeavesTheListAsItWas)
{
    const auto puma = brand(u"05"_qs, u"Puma"_qs);
    const auto adidas = m_marcas.Item(u"02"_qs);
    {
        // Leaving the block without a commit rolls back, so all three writes must be undone in the
        // list as well as in the table.
        db::Transaction document(*m_year.connection);
        m_marcas.add(puma);
        adidas->setNombre(u"Adidas AG"_qs);
        m_marcas.Update(u"02"_qs);
        m_marcas.Remove(u"00"_qs);
    }  // rolled back

    EXPECT_TRUE(m_log.events.isEmpty());
    EXPECT_EQ(m_marcas.Count(), 3);
    // The removed 00 returns to its old first place, and the added 05 is gone.
    EXPECT_EQ(cachedCodes(m_marcas), (QStringList{u"00"_qs, u"01"_qs, u"02"_qs}));
    EXPECT_EQ(adidas->Nombre(), u"Adidas");  // the cached item holds its row's values again
    // The empty bookmark marks the item as not stored again, and the same object can be added once
    // more below.
    EXPECT_TRUE(puma->Bookmark().isEmpty());
    EXPECT_EQ(m_marcas.Item(u"00"_qs)->Nombre(), u"Ninguna");
    EXPECT_TRUE(reports().isEmpty());
    EXPECT_EQ(m_marcas.Item(u"05"_qs), nullptr);

    // The collection goes on working on the rows that exist.
    m_marcas.add(puma);
    // A single New event proves that the one from the rolled back add was dropped and not merely
    // delayed.
    EXPECT_EQ(m_log.events, QStringList{u"New:05"_qs});
    EXPECT_EQ(m_marcas.Item(u"05"_qs)->Nombre(), u"Puma");
    EXPECT_EQ(count(u"SELECT count(*) FROM Marcas"_qs), 4);
}

TEST_F(YearTest, ACollectionGoneBeforeTheCallersCommitIsLeftAlone)
{
    // Declared outside the inner block so that it outlives the collection. The commit then meets a
    // pending announcement whose collection no longer exists, and has to skip it and still store
    // the row.
    db::Transaction document(*m_year.connection);
    {
        clsMarcas marcas;
        ASSERT_TRUE(marcas.connect(m_year));
        marcas.add(brand(u"05"_qs, u"Puma"_qs));
    }
    document.commit();
    // This fixture inserts no brands, so the one row is the one added above.
    EXPECT_EQ(count(u"SELECT count(*) FROM Marcas"_qs), 1);
}

// The codes already in the table and the one that should be offered next.
struct CodeCase {
    QStringList stored;
    QString proposed;
};

class GetCorrelatTest : public YearTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(GetCorrelatTest, ProposesTheNextCodeThatIsFree)
{
    // The rows are stored before connect, so the collection loads them with its first read.
    for (const QString& code : GetParam().stored)
        db::Command(*m_year.connection, u"INSERT INTO Marcas (Marca, Nombre) VALUES (:m, 'x')"_qs)
            .bind(u"m"_qs, Value(code))
            .execute();
    clsMarcas marcas;
    ASSERT_TRUE(marcas.connect(m_year));
    EXPECT_EQ(marcas.getCorrelat(), GetParam().proposed);
}

// Normally the highest number plus one: 07 gives 08 and 9 gives 10, while AB counts for nothing.
// Once 99 is taken the lowest gap from 01 upwards is used, so 01, 02 and 99 give 03. Code 00 is
// not offered even when free, as the empty table shows with 01.
INSTANTIATE_TEST_SUITE_P(Marcas, GetCorrelatTest,
                         ::testing::Values(CodeCase{{}, u"01"_qs}, CodeCase{{u"00"_qs, u"07"_qs}, u"08"_qs},
                                           CodeCase{{u"9"_qs}, u"10"_qs}, CodeCase{{u"AB"_qs, u"05"_qs}, u"06"_qs},
                                           CodeCase{{u"01"_qs, u"02"_qs, u"99"_qs}, u"03"_qs},
                                           CodeCase{{u"98"_qs, u"99"_qs, u"01"_qs}, u"02"_qs}));

TEST_F(YearTest, GetCorrelatSaysSoWhenNoCodeIsLeft)
{
    // Fills all hundred two-digit codes, 00 to 99, leaving neither a higher number nor a gap.
    exec(u"WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 99) "
         "INSERT INTO Marcas (Marca, Nombre) SELECT printf('%02d', i), 'x' FROM n"_qs);
    clsMarcas marcas;
    ASSERT_TRUE(marcas.connect(m_year));

    const NvError error = errorOf([&] { marcas.getCorrelat(); });
    EXPECT_EQ(error.number(), NoFreeCode.number);
    EXPECT_EQ(error.description(), u"No hay códigos libres <Marcas>");
    EXPECT_EQ(error.source(), u"clsMarcas.getcorrelat");
    // Append takes its code from the same proposal, so it fails with the same error and the list
    // stays at 100.
    EXPECT_EQ(errorOf([&] { marcas.Append(u"Otra"_qs); }).number(), NoFreeCode.number);
    EXPECT_EQ(marcas.Count(), 100);
}

TEST_F(MarcasTest, AppendStoresTheNameUnderTheProposedCode)
{
    const auto item = m_marcas.Append(u"Puma"_qs);
    // The fixture holds 00 to 02, which makes 03 the next code.
    EXPECT_EQ(item->Marca(), u"03");
    EXPECT_EQ(text(u"SELECT Nombre FROM Marcas WHERE Marca = '03'"_qs), u"Puma");
    EXPECT_EQ(m_log.events, QStringList{u"New:03"_qs});
}

TEST_F(MarcasTest, FilterKeepsTheRowsThatMeetAConditionOfBoundValues)
{
    exec(u"INSERT INTO Marcas (Marca, Nombre) VALUES ('03', 'Nivea')"_qs);
    // Reads the codes from the list as it stands, so each check sees the result of the latest
    // filter.
    const auto codes = [this] {
        QStringList result;
        for (const auto& item : m_marcas)
            result << item->Marca();
        return result;
    };

    // The pattern matches without regard to case: "ni%" finds Ninguna, Nike and Nivea, and leaves
    // out Adidas.
    m_marcas.Filter(ListFilter().where(u"Nombre"_qs, ListFilter::Like, u"ni%"_qs));
    EXPECT_EQ(codes(), (QStringList{u"00"_qs, u"01"_qs, u"03"_qs}));

    // Pasted into the SQL, this text would match every row. As a bound value it is merely a name
    // that no brand has.
    m_marcas.Filter(ListFilter().where(u"Nombre"_qs, ListFilter::Equal, u"x' OR '1'='1"_qs));
    EXPECT_EQ(m_marcas.Count(), 0);

    // A column name cannot be bound as a value, so one the collection does not know is refused.
    // The list keeps the previous filter's empty result.
    const NvError unknown = errorOf(
        [&] { m_marcas.Filter(ListFilter().where(u"Nombre = Nombre; DROP TABLE Marcas"_qs, ListFilter::Equal, 1)); });
    EXPECT_EQ(unknown.number(), rt::InvalidArgument);
    EXPECT_EQ(m_marcas.Count(), 0);

    // A filter without conditions brings back all four rows.
    m_marcas.Filter(ListFilter());
    EXPECT_EQ(codes(), (QStringList{u"00"_qs, u"01"_qs, u"02"_qs, u"03"_qs}));
}

TEST_F(YearTest, AFailedConnectIsReportedAndLeavesTheCollectionUnconnected)
{
    // Without its table the collection cannot load. Connecting answers false and reports the error
    // instead of throwing it.
    exec(u"DROP TABLE Marcas"_qs);
    clsMarcas marcas;
    EXPECT_FALSE(marcas.connect(m_year));
    EXPECT_EQ(marcas.Status(), StatusObjectEnum::SOProcessCancel);
    EXPECT_FALSE(marcas.isConnected());
    // The connection is let go again, so a failed collection cannot be taken for a usable one.
    EXPECT_EQ(marcas.Connection(), nullptr);
    ASSERT_EQ(reports().size(), 1);
    EXPECT_EQ(reports()[0].procedure, u"clsMarcas.connect");
}

// A dated item written with the checks of documents and of journal entries.
class clsDocumento : public DataItem {
public:
    QString control;
    QDate fecha;

    const ItemSchema& schema() const override
    {
        // Built once and shared by all instances. The member pointers tie each column to the field
        // it is read into and written from.
        static const ItemSchema s = ItemSchema(u"clsDocumento"_qs)
                                        .key(u"CONTROL"_qs, &clsDocumento::control)
                                        .field(u"Fecha"_qs, &clsDocumento::fecha)
                                        .withoutAudit();
        return s;
    }
    // Gives the closed day and read-only month checks the date they judge.
    QDate writeDate() const override { return fecha; }
};

class Documentos : public KeyedCollection<clsDocumento> {
public:
    explicit Documentos(const CollectionTraits& traits) : KeyedCollection<clsDocumento>(traits) {}
};

// Both collections of the test below share this table and role and differ just in the list of
// checks, so a different outcome can only come from the order of that list.
CollectionTraits datedTraits(QList<WriteCheck> checks)
{
    CollectionTraits s;
    s.className = u"clsDocumentos"_qs;
    s.table = u"Transaccion"_qs;
    s.keyColumn = u"CONTROL"_qs;
    s.role = u"Transacciones"_qs;
    s.addChecks = checks;
    return s;
}

TEST_F(YearTest, DatedWritesCheckTheClosedDayAndTheMonthInTheCollectionsOrder)
{
    const CollectionTraits documents = datedTraits(
        {WriteCheck::ClosedDay, WriteCheck::ReadOnlyMonth, WriteCheck::Right, WriteCheck::Role});
    const CollectionTraits journal = datedTraits({WriteCheck::ReadOnlyMonth, WriteCheck::Role, WriteCheck::Right});
    Documentos docs(documents);
    Documentos entries(journal);
    ASSERT_TRUE(docs.connect(m_year));
    ASSERT_TRUE(entries.connect(m_year));
    auto doc = std::make_shared<clsDocumento>();
    doc->control = u"1"_qs;
    doc->fecha = QDate(2024, 3, 5);

    // All the obstacles are set up together and then lifted one by one. Each add thus shows which
    // check comes next: the closed day, then the month, then the right.
    m_year.user = std::make_shared<clsUser>();
    // The index is the month's number, 3 for March, the month of the document's date.
    m_year.readOnlyMonths[3] = true;
    m_year.closedDays.insert(QDate(2024, 3, 5));
    EXPECT_EQ(errorOf([&] { docs.add(doc); }).description(), u"Esta fecha esta cerrada, no se admiten cambios");
    m_year.closedDays.clear();
    EXPECT_EQ(errorOf([&] { docs.add(doc); }).description(), u"El periodo es solo de lectura");
    m_year.readOnlyMonths[3] = false;
    EXPECT_EQ(errorOf([&] { docs.add(doc); }).number(), static_cast<qint32>(0x80040208));
    // The missing right stopped the third attempt before its role was asked.
    EXPECT_TRUE(m_year.roleRequests.isEmpty());

    // Journal entries ask the role request before the right.
    EXPECT_EQ(errorOf([&] { entries.add(doc); }).number(), static_cast<qint32>(0x80040208));
    // The error number is the same as for the documents, so the recorded request is what proves
    // that the role came first here.
    EXPECT_EQ(m_year.roleRequests, QStringList{u"Add:Transacciones"_qs});
    EXPECT_EQ(count(u"SELECT count(*) FROM Transaccion"_qs), 0);
}

}  // namespace
}  // namespace nv::test
