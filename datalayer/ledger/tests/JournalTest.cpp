/*
 * Exercises the journal collection clsPartidas against a year database: adding, updating,
 * removing, pasting, numbering, filtering and writing from two connections at once. A test builds
 * an entry in memory, passes it to the collection, then compares the object it passed, a second
 * object read back through Item() and the rows counted with plain SQL. Refused writes run inside
 * errorOf(), which hands back the error so that its number, text and source can be compared. The
 * fixture empties the journal before each test, so expected numbers and counts start from zero
 * rows.
 */
#include "datalayer/ledger/tests/LedgerFixture.h"

#include "datalayer/ledger/LedgerCodes.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowDigest.h"
#include "platform/errors/DataErrors.h"
#include "security/clsUser.h"
#include "testsupport/YearFixture.h"

#include <QSet>
#include <QSignalSpy>
#include <atomic>
#include <thread>

namespace nv::test {
namespace {

using PartidaPtr = std::shared_ptr<clsPartida>;

class JournalTest : public LedgerTest {
protected:
    // Saves a balanced entry and returns what add() returns, which is the object passed in, now
    // holding its key, number and line bookmarks.
    PartidaPtr stored(const QDate& fecha, std::initializer_list<Line> lines)
    {
        return journal().add(entry(fecha, lines));
    }
    int headers() const { return count(QStringLiteral("SELECT COUNT(*) FROM Partidas")); }
    int lines() const { return count(QStringLiteral("SELECT COUNT(*) FROM Detalles")); }
};

TEST_F(JournalTest, AddStoresTheEntryAndReadingItBackGivesEveryLine)
{
    QSignalSpy added(&journal(), &clsPartidas::NewItem);
    const PartidaPtr e =
        entry(day(3, 5), {{u"1101", u"100.25", u"0"}, {u"2101", u"0", u"60"}, {u"3101", u"0", u"40.25"}});
    // entry() has already summed the header from the three lines, 100.25 against 60 + 40.25, so
    // this extra debit of 7 is not in it. The blank account code marks the line as removed; if it
    // still counted, debits would be 107.25 and the entry would not balance.
    e->Detalle()->add(line({u"5101", u"7", u"0"}))->setCodigoCuenta(QString());  // a removed line is not stored
    const qint32 before = journal().Count();

    ASSERT_EQ(journal().add(e), e);

    EXPECT_EQ(journal().Status(), StatusObjectEnum::SONormal);
    EXPECT_EQ(added.count(), 1);
    EXPECT_EQ(journal().Count(), before + 1);
    EXPECT_EQ(e->CONTROL().size(), 20);
    EXPECT_EQ(e->Partida(), QStringLiteral("       1"));
    EXPECT_GT(e->Bookmark(), 0);
    EXPECT_EQ(text(QStringLiteral("SELECT \"User\" FROM Partidas")), QStringLiteral("Supervisor"));

    const PartidaPtr read = journal().Item(e->CONTROL());
    ASSERT_TRUE(read);
    // Item() has to build a new object from the rows; comparing e with itself would prove nothing
    // about storage.
    EXPECT_NE(read, e);
    EXPECT_EQ(read->Fecha(), day(3, 5));
    EXPECT_EQ(read->Cargos(), amount(u"100.25"));
    EXPECT_EQ(read->Congra(), QStringLiteral("Partida de prueba"));
    EXPECT_EQ(read->Style(), QStringLiteral("Nueva Partida"));
    ASSERT_EQ(read->Detalle()->Count(), 3);
    const QStringList codes{QStringLiteral("1101"), QStringLiteral("2101"), QStringLiteral("3101")};
    // Item() counts lines from 1 and the QStringList from 0, hence i - 1.
    for (int i = 1; i <= 3; ++i) {
        const auto l = read->Detalle()->Item(i);
        EXPECT_EQ(l->CodigoCuenta(), accountCode(codes[i - 1])) << "codes are stored through the normaliser";
        EXPECT_EQ(l->CONTROL(), e->CONTROL());
        EXPECT_EQ(l->Tipo(), QStringLiteral("1"));
        EXPECT_EQ(l->Bookmark(), e->Detalle()->Item(i)->Bookmark());
    }
    EXPECT_EQ(read->Detalle()->Item(3)->Abonos(), amount(u"40.25"));
    EXPECT_FALSE(journal().Item(QStringLiteral("no existe")));
}

// The status tells two kinds of refusal apart: a header whose own debits and credits differ leaves
// SONormal, while lines that disagree with the header leave SOProcessing. The detail text differs
// too, starting with a line break in the header case.
TEST_F(JournalTest, UnbalancedEntriesAreRefusedWithTheirTextAndNothingIsStored)
{
    const QString date = shortDate(day(3, 5));
    struct Case {
        const char16_t* name;
        const char16_t* headerCargos;
        const char16_t* headerAbonos;
        std::initializer_list<Line> lines;
        QString detail;
        StatusObjectEnum status;
    } cases[] = {
        {u"header debits differ from its credits", u"100", u"90", {{u"1101", u"100", u"0"}, {u"2101", u"0", u"90"}},
         QStringLiteral("\r\n Partida #       7 fecha: %1\r\nConcepto: Partida de prueba").arg(date),
         StatusObjectEnum::SONormal},
        {u"lines credit less than they debit", u"100", u"100", {{u"1101", u"100", u"0"}, {u"2101", u"0", u"60"}},
         QStringLiteral(" Partida #       7 fecha: %1\r\nConcepto: Partida de prueba").arg(date),
         StatusObjectEnum::SOProcessing},
        {u"lines debit less than the header", u"100", u"100", {{u"1101", u"90", u"0"}, {u"2101", u"0", u"90"}},
         QStringLiteral(" Partida #       7 fecha: %1\r\nConcepto: Partida de prueba").arg(date),
         StatusObjectEnum::SOProcessing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        const PartidaPtr e = entry(day(3, 5), c.lines);
        e->setPartida(QStringLiteral("7"));
        // entry() has set the header to the line totals, so the case's figures must go in
        // afterwards. In the second case the lines give 100 against 60 under a header of 100 and
        // 100; in the third they balance at 90 each but miss the header's 100.
        e->setCargos(amount(c.headerCargos));
        e->setAbonos(amount(c.headerAbonos));
        const NvError error = errorOf([&] { journal().add(e); });
        EXPECT_EQ(error.number(), dataerr::EntryUnbalanced.number);
        EXPECT_EQ(error.description(), QStringLiteral("Encabezado del documento no cuadra con el detalle") + c.detail);
        EXPECT_EQ(error.source(), QStringLiteral("clsPartidas.add"));
        EXPECT_EQ(journal().Status(), c.status);
        EXPECT_EQ(headers(), 0);
        EXPECT_EQ(lines(), 0);
        EXPECT_TRUE(e->CONTROL().isEmpty()) << "a failed write leaves the entry as it was";
        EXPECT_EQ(e->Detalle()->Item(1)->Bookmark(), 0);
    }
    EXPECT_TRUE(reports().isEmpty()) << "balance errors are not reported";
}

TEST_F(JournalTest, UpdateRewritesKeptLinesDeletesBlankedOnesAndAppendsNewOnes)
{
    const PartidaPtr first =
        stored(day(4, 1), {{u"1101", u"100", u"0"}, {u"2101", u"0", u"60"}, {u"3101", u"0", u"40"}});
    const PartidaPtr e = journal().Item(first->CONTROL());
    QSignalSpy changed(&journal(), &clsPartidas::ChangeItem);

    // The edits must agree with the header set below: debits 150, credits 110 + 40 = 150.
    e->Detalle()->Item(1)->setCargos(amount(u"150"));
    e->Detalle()->Item(2)->setTipo(QStringLiteral("2"));
    e->Detalle()->Item(2)->setAbonos(amount(u"110"));
    // Remove() blanks the line but keeps its position, so the line added next is Item(4) of this
    // object. Read back from storage, where the blanked line is gone, the same line is Item(3).
    e->Detalle()->Remove(3);
    e->Detalle()->add(line({u"4101", u"0", u"40"}));
    e->setCargos(amount(u"150"));
    e->setAbonos(amount(u"150"));
    e->setFecha(day(4, 2));
    ASSERT_TRUE(journal().Update(e));

    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(lines(), 3);
    // Account codes are stored padded with spaces; without trim() the count would be 0 whether or
    // not the line had been deleted.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Detalles WHERE trim(CodigoCuenta) = '3101'")), 0);
    const PartidaPtr read = journal().Item(e->CONTROL());
    ASSERT_EQ(read->Detalle()->Count(), 3);
    EXPECT_EQ(read->Detalle()->Item(1)->Bookmark(), first->Detalle()->Item(1)->Bookmark()) << "rewritten in place";
    EXPECT_EQ(read->Detalle()->Item(1)->Cargos(), amount(u"150"));
    EXPECT_EQ(read->Detalle()->Item(2)->Tipo(), QStringLiteral("2")) << "Update writes each line's own type";
    EXPECT_EQ(read->Detalle()->Item(3)->CodigoCuenta(), accountCode(QStringLiteral("4101")));
    EXPECT_EQ(read->Fecha(), day(4, 2));
    EXPECT_EQ(read->DateEdit(), QDate::currentDate());

    // A second update of the same object after the first one.
    e->Detalle()->Item(4)->setAbonos(amount(u"45"));
    e->Detalle()->Item(1)->setCargos(amount(u"155"));
    e->setCargos(amount(u"155"));
    e->setAbonos(amount(u"155"));
    ASSERT_TRUE(journal().Update(e));
    // The credits are 110 + 45 = 155 only if the first update left a bookmark on the line it
    // appended. Inserted a second time, that line would stand beside its earlier row of 40 and the
    // sum would be 195.
    EXPECT_EQ(money(QStringLiteral("SELECT SUM(Abonos) FROM Detalles")), amount(u"155"));
}

TEST_F(JournalTest, UpdateRefusesAnUnbalancedHeaderAndAnEntryThatIsNotStored)
{
    const PartidaPtr e =
        journal().Item(stored(day(4, 1), {{u"1101", u"100", u"0"}, {u"2101", u"0", u"100"}})->CONTROL());
    e->setAbonos(amount(u"90"));
    NvError error = errorOf([&] { journal().Update(e); });
    EXPECT_EQ(error.number(), dataerr::EntryUnbalanced.number);
    EXPECT_TRUE(
        error.description().startsWith(QStringLiteral("Encabezado del documento no cuadra con el detalle\r\n")));
    EXPECT_EQ(money(QStringLiteral("SELECT Abonos FROM Partidas")), amount(u"100"));

    const PartidaPtr missing = entry(day(4, 1), {{u"1101", u"1", u"0"}, {u"2101", u"0", u"1"}});
    // The entry balances at 1 and 1, so the balance check cannot be what refuses it; the key that
    // matches no row is.
    missing->setCONTROL(QStringLiteral("no guardada"));
    error = errorOf([&] { journal().Update(missing); });
    EXPECT_EQ(error.number(), dataerr::RecordNotFound.number);
    EXPECT_EQ(error.source(), QStringLiteral("clsPartidas.update"));
    EXPECT_EQ(journal().Status(), StatusObjectEnum::SONormal);
}

TEST_F(JournalTest, UpdateCountsStoredLinesTheEntryObjectDoesNotHold)
{
    const PartidaPtr e = stored(day(4, 1), {{u"1101", u"100", u"0"}, {u"2101", u"0", u"100"}});
    // An object built afresh that only adds a line: the stored lines still count.
    const PartidaPtr fresh = entry(day(4, 1), {{u"5101", u"10", u"0"}, {u"2101", u"0", u"10"}});
    // Under the stored key, the object's two lines have bookmark 0 and so count as additions to
    // the two rows already there. Debits would come to 100 + 10 = 110 under a header of 10, and
    // the update is refused although the object balances on its own.
    fresh->setCONTROL(e->CONTROL());
    fresh->setPartida(e->Partida());
    const NvError error = errorOf([&] { journal().Update(fresh); });
    EXPECT_EQ(error.number(), dataerr::EntryUnbalanced.number);
    EXPECT_EQ(lines(), 2);
    EXPECT_EQ(fresh->Detalle()->Item(1)->Bookmark(), 0);
}

// Two entries are stored so that a delete reaching too far would show: one header and two lines
// must remain. Deleting the same object again finds no row and returns 0 instead of raising an
// error.
TEST_F(JournalTest, RemoveDeletesTheEntryAndAnsweresZeroForAnUnknownKey)
{
    const PartidaPtr e = stored(day(5, 1), {{u"1101", u"5", u"0"}, {u"2101", u"0", u"5"}});
    stored(day(5, 1), {{u"1102", u"8", u"0"}, {u"2101", u"0", u"8"}});
    QSignalSpy removed(&journal(), &clsPartidas::RemoveItem);

    EXPECT_EQ(journal().Remove(e), 1);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(headers(), 1);
    EXPECT_EQ(lines(), 2);

    EXPECT_EQ(journal().Remove(e), 0);
    EXPECT_EQ(removed.count(), 1) << "nothing removed, no event";
}

// A list showed the entry; another workstation changed it before the delete
// ran: the version the list showed is compared inside the delete's transaction.
TEST_F(JournalTest, RemoveRefusesAnEntryChangedSinceTheListShowedIt)
{
    const PartidaPtr e = stored(day(5, 1), {{u"1101", u"5", u"0"}, {u"2101", u"0", u"5"}});
    const QString control = e->CONTROL();
    const auto versionNow = [&] {
        return db::recordVersions(yearConnection(), clsPartidas::records(), {control}).value(control);
    };
    // The first change touches the header row and the second a single line, so the version has to
    // cover the lines as well as the header.
    struct Case {
        const char16_t* change;
        const char16_t* kept;  // shows the change the refusal keeps
    };
    const Case cases[] = {
        {u"UPDATE Partidas SET Cheque = 'WS1'", u"SELECT Cheque FROM Partidas"},
        {u"UPDATE Detalles SET Concepto = 'LINEA WS1' WHERE rowid = (SELECT MIN(rowid) FROM Detalles)",
         u"SELECT group_concat(Concepto, '/') FROM Detalles"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.change).toStdString());
        // The version is taken before the outside change and the object is read after it. The
        // object therefore holds current data with an old version, and the version alone must
        // cause the refusal. The second pass takes a new version, which already includes the first
        // change.
        const QByteArray shown = versionNow();
        ASSERT_FALSE(shown.isEmpty());
        exec(QString::fromUtf16(c.change));
        const PartidaPtr item = journal().Item(control);
        ASSERT_NE(item, nullptr);
        item->setShownVersion(shown);
        const NvError error = errorOf([&] { journal().Remove(item); });
        EXPECT_EQ(error.number(), dataerr::ChangedSinceShown.number);
        EXPECT_EQ(error.description(), QString::fromUtf16(dataerr::ChangedSinceShown.text));
        EXPECT_EQ(headers(), 1);
        EXPECT_EQ(lines(), 2);
        EXPECT_TRUE(text(QString::fromUtf16(c.kept)).contains(QStringLiteral("WS1")));
    }
    const PartidaPtr item = journal().Item(control);
    // With the version of the present rows the same delete goes through.
    item->setShownVersion(versionNow());
    EXPECT_EQ(journal().Remove(item), 1);
    EXPECT_EQ(headers(), 0);
}

// A write is checked against the date in storage and the date the object now carries; a read-only
// month on either side is enough to refuse it.
TEST_F(JournalTest, PeriodRefusalsCoverTheNewAndTheStoredDate)
{
    const PartidaPtr inMarch = stored(day(3, 10), {{u"1101", u"5", u"0"}, {u"2101", u"0", u"5"}});
    year().setROM(3, true);
    const auto readMarch = [&] { return journal().Item(inMarch->CONTROL()); };
    struct Case {
        const char* name;
        std::function<void()> write;
        qint32 number;
    } cases[] = {
        {"add into a read-only month", [&] { stored(day(3, 11), {{u"1101", u"1", u"0"}, {u"2101", u"0", u"1"}}); },
         dataerr::ReadOnlyPeriod.number},
        {"moving an entry out of a read-only month",
         [&] {
             // The object now says April, which is open, but the row still says March. Checking
             // the new date alone would let the entry leave the read-only month.
             const PartidaPtr e = readMarch();
             e->setFecha(day(4, 1));
             journal().Update(e);
         },
         dataerr::ReadOnlyPeriod.number},
        {"removing an entry of a read-only month given another date",
         [&] {
             const PartidaPtr e = readMarch();
             e->setFecha(day(4, 1));
             journal().Remove(e);
         },
         dataerr::ReadOnlyPeriod.number},
        {"an entry dated in another year",
         [&] { stored(QDate(thisYear() - 1, 12, 31), {{u"1101", u"1", u"0"}, {u"2101", u"0", u"1"}}); },
         dataerr::ReadOnlyPeriod.number},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorOf(c.write).number(), c.number);
        EXPECT_EQ(journal().Status(), StatusObjectEnum::SONotRight);
        EXPECT_EQ(headers(), 1);
        EXPECT_EQ(text(QStringLiteral("SELECT Fecha FROM Partidas")), shortDate(day(3, 10)));
    }
    // The last case runs again for its text: a date outside the working year shares its error
    // number with a read-only month, so the description is what distinguishes them.
    const NvError outside = errorOf(cases[3].write);
    EXPECT_EQ(outside.description(),
              QStringLiteral("La fecha de la partida no pertenece al año de trabajo (fecha: 31/12/%1, "
                             "año de trabajo: %2)")
                  .arg(thisYear() - 1)
                  .arg(thisYear()));
    // The read-only month comes before the rights.
    storeRights({true, true, false});
    // Two reasons to refuse apply here, the read-only month and the missing right to delete, and
    // the period is the one reported. Once the month is open again, the missing right surfaces.
    EXPECT_EQ(errorOf([&] { journal().Remove(readMarch()); }).number(), dataerr::ReadOnlyPeriod.number);
    year().setROM(3, false);
    EXPECT_EQ(errorOf([&] { journal().Remove(readMarch()); }).number(), dataerr::NoDeleteRight.number);
}

TEST_F(JournalTest, RightsAndRoleRequestsRefuseEachWrite)
{
    // Declared before the journal that is connected to it, so it outlives that journal, which
    // keeps asking it for the user and the roles.
    StandInYear restricted(year());
    auto user = std::make_shared<clsUser>();
    user->setUser(QStringLiteral("ana"));
    restricted.user = user;
    const auto journalOfAna = connectedJournal(restricted);
    const PartidaPtr e = stored(day(6, 1), {{u"1101", u"5", u"0"}, {u"2101", u"0", u"5"}});
    const auto fresh = [] { return entry(day(6, 2), {{u"1101", u"1", u"0"}, {u"2101", u"0", u"1"}}); };
    // restrict sets up one refusal and write attempts the operation. A missing user right and a
    // refused role give the same code for the same operation, and Paste() counts as an addition,
    // so it needs the right to append.
    struct Case {
        const char* name;
        std::function<void(clsUser&, StandInYear&)> restrict;
        std::function<void()> write;
        DataErrorCode code;
    } cases[] = {
        {"add without the right", [](clsUser& u, StandInYear&) { u.setRightAppend(false); },
         [&] { journalOfAna->add(fresh()); }, dataerr::NoAppendRight},
        {"add refused by the role", [](clsUser&, StandInYear& y) { y.refusedRoles = {QStringLiteral("Add:Partidas")}; },
         [&] { journalOfAna->add(fresh()); }, dataerr::NoAppendRight},
        {"paste without the right", [](clsUser& u, StandInYear&) { u.setRightAppend(false); },
         [&] { journalOfAna->Paste(fresh()); }, dataerr::NoAppendRight},
        {"update without the right", [](clsUser& u, StandInYear&) { u.setRightEdit(false); },
         [&] { journalOfAna->Update(e); }, dataerr::NoEditRight},
        {"update refused by the role",
         [](clsUser&, StandInYear& y) { y.refusedRoles = {QStringLiteral("Update:Partidas")}; },
         [&] { journalOfAna->Update(e); }, dataerr::NoEditRight},
        {"remove refused by the role",
         [](clsUser&, StandInYear& y) { y.refusedRoles = {QStringLiteral("Remove:Partidas")}; },
         [&] { journalOfAna->Remove(e); }, dataerr::NoDeleteRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        user->setRightAppend(true);
        user->setRightEdit(true);
        user->setRightDelete(true);
        restricted.refusedRoles.clear();
        c.restrict(*user, restricted);
        EXPECT_EQ(errorOf(c.write).number(), c.code.number);
        EXPECT_EQ(journalOfAna->Status(), StatusObjectEnum::SONotRight);
        EXPECT_EQ(headers(), 1);
    }
}

TEST_F(JournalTest, PasteStoresACopyUnderANewKeyAndTheNextNumberOfItsType)
{
    const PartidaPtr original = stored(day(7, 1), {{u"1101", u"9", u"0"}, {u"2101", u"0", u"9"}});
    // Paste() replaces the key and number of the object it is given, so it gets a separately read
    // one and original stays available for comparison.
    const PartidaPtr copy = journal().Item(original->CONTROL());
    ASSERT_EQ(journal().Paste(copy), copy);
    EXPECT_NE(copy->CONTROL(), original->CONTROL());
    EXPECT_EQ(copy->Partida(), QStringLiteral("       2"));
    EXPECT_EQ(headers(), 2);
    EXPECT_EQ(lines(), 4);
    EXPECT_EQ(journal().Item(original->CONTROL())->Detalle()->Count(), 2) << "the original keeps its lines";

    storeRights({false, true, true});
    // Reading the entry needs no right to append, so the error comes from Paste(), as its source
    // shows. Unlike a balance error, a missing right is reported.
    const NvError error = errorOf([&] { journal().Paste(journal().Item(original->CONTROL())); });
    EXPECT_EQ(error.number(), dataerr::NoAppendRight.number);
    EXPECT_EQ(error.source(), QStringLiteral("clsPartidas.paste"));
    ASSERT_FALSE(reports().isEmpty());
    EXPECT_EQ(reports().last().procedure, QStringLiteral("clsPartidas.paste"));
}

TEST_F(JournalTest, WritesInsideACallersTransactionFollowItsOutcome)
{
    QSignalSpy added(&journal(), &clsPartidas::NewItem);
    QSignalSpy changed(&journal(), &clsPartidas::ChangeItem);
    QSignalSpy removed(&journal(), &clsPartidas::RemoveItem);
    const qint32 before = journal().Count();
    const PartidaPtr e = entry(day(3, 5), {{u"1101", u"10", u"0"}, {u"2101", u"0", u"10"}});
    {
        // commit() is not called, so leaving the block rolls back the add made inside it. The
        // object must then look unsaved again: empty key, empty number and bookmarks of 0.
        db::Transaction caller(yearConnection());
        journal().add(e);
        EXPECT_EQ(added.count(), 0) << "nothing is announced before the caller commits";
    }
    EXPECT_EQ(added.count(), 0);
    EXPECT_EQ(journal().Count(), before);
    EXPECT_TRUE(e->CONTROL().isEmpty());
    EXPECT_TRUE(e->Partida().isEmpty());
    EXPECT_EQ(e->Bookmark(), 0);
    EXPECT_EQ(e->Detalle()->Item(1)->Bookmark(), 0);

    // The same object saves again once the caller's rollback has undone it.
    {
        db::Transaction caller(yearConnection());
        journal().add(e);
        caller.commit();
    }
    // One event in all: the rolled-back add is not announced late, and the committed one is
    // announced once.
    EXPECT_EQ(added.count(), 1);
    EXPECT_EQ(journal().Count(), before + 1);

    const qint64 lineBookmark = e->Detalle()->Item(1)->Bookmark();
    // The new lines add 5 to each side, so the header goes from 10 to 15 and the update passes its
    // balance check before being undone.
    e->Detalle()->add(line({u"1102", u"5", u"0"}));
    e->Detalle()->add(line({u"2101", u"0", u"5"}));
    e->setCargos(amount(u"15"));
    e->setAbonos(amount(u"15"));
    {
        db::Transaction caller(yearConnection());
        journal().Update(e);
        journal().Remove(e);
    }
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(e->Detalle()->Item(1)->Bookmark(), lineBookmark);
    EXPECT_EQ(e->Detalle()->Item(3)->Bookmark(), 0) << "a line appended by the rolled-back update is new again";
    EXPECT_EQ(lines(), 2);
    EXPECT_TRUE(journal().Item(e->CONTROL()));
    EXPECT_EQ(journal().Count(), before + 1);
}

TEST_F(JournalTest, AKeyTakenInARolledBackTransactionIsNeverHandedOutAgain)
{
    QString rolledBack;
    {
        db::Transaction caller(yearConnection());
        rolledBack = journal().GetCorrel();
    }
    const QString next = journal().GetCorrel();
    // Keys are padded numbers, so they are compared by value. Greater is enough; the sequence may
    // have gaps.
    EXPECT_GT(next.trimmed().toLongLong(), rolledBack.trimmed().toLongLong());
}

TEST_F(JournalTest, NumbersAndKeysAreProposedFromWhatIsStored)
{
    qint16 type = 1;
    EXPECT_EQ(journal().GetNewItem(type), QStringLiteral("       1"));
    const PartidaPtr e = entry(day(2, 1), {{u"1101", u"1", u"0"}, {u"2101", u"0", u"1"}}, QStringLiteral("2"));
    e->setPartida(QStringLiteral("41"));
    journal().add(e);
    // Stored through addConcentracion() under a key given by hand. It does not raise the highest
    // number of type 2, which stays 41, so 42 comes next.
    const PartidaPtr concentrated = entry(day(2, 2), {}, QStringLiteral("2"));
    concentrated->setCONTROL(QStringLiteral("documento"));
    journal().addConcentracion(concentrated);
    type = 2;
    EXPECT_EQ(journal().GetNewItem(type), QStringLiteral("      42")) << "concentrated numbers count 0";
    // A type below 1 becomes 1 in the caller's own variable. The entries stored so far are of type
    // 2, so type 1 still starts at 1.
    for (const qint16 given : {qint16(0), qint16(-3)}) {
        type = given;
        EXPECT_EQ(journal().GetNewItem(type), QStringLiteral("       1"));
        EXPECT_EQ(type, 1);
    }
    // Find() matches the number as stored, padded to eight characters, so a bare 41 is not found.
    // FindLink() goes from a key to the type followed by that padded number, and gives an empty
    // string for an unknown key.
    EXPECT_TRUE(journal().Find(QStringLiteral("2"), QStringLiteral("      41")));
    EXPECT_FALSE(journal().Find(QStringLiteral("2"), QStringLiteral("41")));
    EXPECT_EQ(journal().FindLink(e->CONTROL()), QStringLiteral("2      41"));
    EXPECT_EQ(journal().FindLink(QStringLiteral("ninguna")), QString());

    // A key an entry already holds is skipped.
    const qint64 next = text(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'control'")).toLongLong() + 1;
    // seq is the last number the sequence gave out, so next is the key due now. With seq at 7,
    // this entry holds 8 and GetCorrel() has to answer 9. It has no lines, so both totals are 0
    // and it balances.
    const PartidaPtr taken = entry(day(2, 3), {});
    taken->setCONTROL(QString::number(next).rightJustified(20));
    journal().add(taken);
    const QString key = journal().GetCorrel();
    EXPECT_EQ(key, QString::number(next + 1).rightJustified(20));
}

TEST_F(JournalTest, NumbersByTypeAndMonthFollowTheCompanySettingAndStoreNothing)
{
    const QString section = QStringLiteral("Contabilidad");
    const auto numberFor = [&](qint16 type, qint16 mes) { return journal().GetCorrelativoPartida(type, mes); };
    company().GlobalPropertySet(section, QStringLiteral("TipoControlCorrelativoPartidas"), QStringLiteral("0"));
    stored(day(5, 1), {{u"1101", u"1", u"0"}, {u"2101", u"0", u"1"}});
    // Setting 0 numbers by type alone: type 1 already holds number 1, so 2 follows.
    EXPECT_EQ(numberFor(1, 5), QStringLiteral("       2"));

    company().GlobalPropertySet(section, QStringLiteral("TipoControlCorrelativoPartidas"), QStringLiteral("1"));
    // Setting 1 numbers within type and month: two digits of month, a dash and a three-digit
    // counter, padded to eight characters. With nothing recorded the counter starts at 001, and
    // month 0 is accepted as 00.
    EXPECT_EQ(numberFor(2, 5), QStringLiteral("  05-001"));
    EXPECT_EQ(numberFor(2, 0), QStringLiteral("  00-001"));
    company().GlobalPropertySet(section, QStringLiteral("CR205"), QStringLiteral("05-041"));
    // The previous number for type 2 in month 5 is read from CR205, so 05-041 leads to 05-042. The
    // repeated call gives the same answer because proposing a number does not advance the recorded
    // one.
    EXPECT_EQ(numberFor(2, 5), QStringLiteral("  05-042"));
    EXPECT_EQ(numberFor(2, 5), QStringLiteral("  05-042"));
    // The company is shared by the whole test program and SetUp() does not restore this property,
    // so it is set back here for the tests that follow.
    company().GlobalPropertySet(section, QStringLiteral("TipoControlCorrelativoPartidas"), QStringLiteral("0"));
}

TEST_F(JournalTest, AFailureInsideTheWriteIsReportedRolledBackAndLeavesTheEntryAsItWas)
{
    const PartidaPtr e = entry(day(8, 1), {{u"1101", u"3", u"0"}, {u"2101", u"0", u"3"}});
    // One character more than the 12 an account code is padded to. The entry balances at 3 and 3,
    // so the failure does not come from the balance check.
    e->Detalle()->Item(2)->setCodigoCuenta(QStringLiteral("2101000000000"));  // 13 characters
    const qint32 before = journal().Count();
    const NvError error = errorOf([&] { journal().add(e); });
    EXPECT_EQ(error.number(), rt::InvalidArgument);
    EXPECT_EQ(error.source(), QStringLiteral("clsPartidas.add"));
    EXPECT_EQ(journal().Status(), StatusObjectEnum::SOProcessCancel);
    ASSERT_EQ(reports().size(), 1);
    EXPECT_EQ(reports().first().procedure, QStringLiteral("clsPartidas.add"));
    EXPECT_EQ(headers(), 0);
    EXPECT_EQ(lines(), 0);
    EXPECT_EQ(journal().Count(), before);
    EXPECT_TRUE(e->CONTROL().isEmpty());
    EXPECT_TRUE(e->Partida().isEmpty());
    EXPECT_EQ(e->Detalle()->Item(1)->Bookmark(), 0);
}

TEST_F(JournalTest, FilterAndTheListFollowKnownColumnsAndBoundValues)
{
    stored(day(1, 15), {{u"1101", u"1", u"0"}, {u"2101", u"0", u"1"}});
    stored(day(2, 15), {{u"1101", u"2", u"0"}, {u"2101", u"0", u"2"}});
    // Count() follows the current filter, and an empty filter brings both entries back.
    journal().Filter(ListFilter().where(QStringLiteral("Fecha"), ListFilter::GreaterOrEqual, Value(day(2, 1))));
    EXPECT_EQ(journal().Count(), 1);
    journal().Filter({});
    EXPECT_EQ(journal().Count(), 2);
    // A column name cannot be bound as a value the way a date can, so it has to be one the
    // collection knows; other text is refused as an invalid argument.
    EXPECT_EQ(errorOf([&] { journal().Filter(ListFilter().where(QStringLiteral("1=1; DROP TABLE Partidas; --"),
                                                                ListFilter::Equal, Value(1))); })
                  .number(),
              rt::InvalidArgument);

    db::Recordset list = journal().GetRecordSet(
        ListFilter().where(QStringLiteral("Fecha"), ListFilter::Less, Value(day(2, 1))));
    ASSERT_EQ(list.recordCount(), 1);
    EXPECT_EQ(list.field(QStringLiteral("NombreTipo")).textOr(), QStringLiteral("Ingreso"));
}

TEST_F(JournalTest, TwoWorkstationsWritingAtOnceNeverShareANumberOrAKey)
{
    constexpr int PerWorkstation = 15;
    const QString path = yearConnection().path();
    const std::shared_ptr<clsUser> user = year().loggedUser();

    // Each workstation has its own connection and keeps to its own thread: one
    // saves entries whose number its editor proposed before saving, the other
    // pastes copies. A failure is counted, never thrown out of the thread.
    std::atomic<int> failures = 0;
    const auto workstation = [&](int month, bool paste) {
        try {
            FakeYear station;
            station.connection = openYearAsWorkstation(path);
            station.user = user;
            {
                // The inner block destroys the journal before the connection it works on is
                // closed.
                const auto journal = connectedJournal(station);
                for (int i = 0; i < PerWorkstation; ++i) {
                    const PartidaPtr e = entry(day(month, 1), {{u"1101", u"1", u"0"}, {u"2101", u"0", u"1"}});
                    qint16 type = 1;
                    // A proposal reserves nothing, so both stations can arrive with the same
                    // number, and the write itself has to settle the final one. If both propose 7,
                    // one entry must end up with another number.
                    e->setPartida(journal->GetNewItem(type));
                    if (paste)
                        journal->Paste(e);
                    else
                        journal->add(e);
                }
            }
            station.connection->close();
        } catch (const std::exception& error) {
            ADD_FAILURE() << (paste ? "pasting" : "adding") << " workstation: " << error.what();
            ++failures;
        }
    };
    std::thread a(workstation, 9, false);
    std::thread b(workstation, 10, true);
    // The threads use locals of this function by reference, so both must end before failures is
    // read and before the function returns.
    a.join();
    b.join();

    ASSERT_EQ(failures, 0);
    EXPECT_EQ(headers(), 2 * PerWorkstation);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT Partida) FROM Partidas")), 2 * PerWorkstation);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT CONTROL) FROM Partidas")), 2 * PerWorkstation);
    // With 30 distinct numbers, a highest number of 30 shows that none was skipped: the entries
    // hold 1 to 30. Two lines for each entry give the 60 checked next.
    EXPECT_EQ(text(QStringLiteral("SELECT MAX(Val(Partida)) FROM Partidas")), QString::number(2 * PerWorkstation));
    EXPECT_EQ(lines(), 4 * PerWorkstation);
}

}  // namespace
}  // namespace nv::test
