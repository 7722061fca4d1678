/*
 * Checks how a document's account and branch boxes, its stock limits and its serial numbers react
 * to what is typed. The account tests drive two edit boxes through AccountFields, whose callbacks
 * write into the fixture, so an account accepted in one step is the document that a later branch
 * check reads. The stock tests call free functions with plain values, and the serial tests pass a
 * row to LineSerialControl and look at what reaches a recording hook. Questions go to a scripted
 * prompter: an answer is queued before the step that asks, and the log of questions is counted
 * around that step.
 */
#include "app/documents/common/AccountFields.h"
#include "app/documents/common/LineSerialControl.h"
#include "app/documents/common/StockCheck.h"
#include "controls/grid/Grid.h"
#include "controls/widgets/EditorFrame.h"
#include "datalayer/stock/clsArticulo.h"
#include "library/clsLibraryString.h"
#include "platform/prompts/ScriptedPrompter.h"

#include <QTest>

#include <gtest/gtest.h>

namespace nv {
namespace {

// Builds an account in memory with one branch object per code, in the order given. An empty list
// still attaches a branch collection, so the account's branches are empty rather than unset.
CuentaClientePtr accountWithBranches(const QString& code, const QStringList& branches)
{
    auto account = std::make_shared<clsCuentaCliente>();
    account->setCuenta(code);
    auto list = std::make_shared<clsCuentaSucursales>();
    for (const QString& branch : branches) {
        auto sucursal = std::make_shared<clsSucursal>();
        sucursal->setSubCuenta(branch);
        list->add(sucursal);
    }
    account->setSucursales(list);
    return account;
}

class AccountFieldsTest : public testing::Test {
protected:
    // The callbacks play the part of the document form. The lookup knows one account and returns
    // null for other codes; accountFound stores its account in document, which documentAccount
    // hands back, and that is how the branch box gets an account to check against.
    AccountFieldsTest()
        : fields(txtCuenta, txtSubCliente,
                 {.account = [this](const QString& code) { return code == known->Cuenta() ? known : nullptr; },
                  .addAccount = [this](const QString& code) { added << code; },
                  .documentAccount = [this] { return document; },
                  .blankAccount = [this] { ++blanks; },
                  .accountFound = [this](const CuentaClientePtr& a, const QString& typed) { found << typed; document = a; },
                  .branchFound = [this](const SucursalPtr& b) { branch = b->SubCuenta(); },
                  .pick = [this](const QString& kind, const QString& account) {
                      // The kind and the account are joined into one string, so a test can tell a
                      // pick of accounts, "Cuentas|", from a pick of one account's branches. The
                      // fixed C7 then shows that the picked code reached the box.
                      picks << kind + QLatin1Char('|') + account;
                      return u"C7"_qs;
                  },
                  .accountShown = {&txtNombre},
                  .branchShown = {&txtSucursal}})
    {
    }

    std::shared_ptr<ScriptedPrompter> prompter = std::make_shared<ScriptedPrompter>();
    PrompterScope scope{prompter};
    CheckedLineEdit txtCuenta;
    CheckedLineEdit txtSubCliente;
    QLineEdit txtNombre;
    QLineEdit txtSucursal;
    // Eight blanks and two digits make ten characters. The account callback compares whole
    // strings, so a typed 12 is found only once it has been padded to this form.
    CuentaClientePtr known = accountWithBranches(u"        12"_qs, {u"001"_qs, u"002"_qs});
    CuentaClientePtr document;
    QStringList added, found, picks;
    QString branch;
    int blanks = 0;
    // Declared last because members are built in declaration order: it is given the boxes and
    // callbacks that reach known, document and the lists. It is also destroyed first, while those
    // still exist.
    AccountFields fields;
};

// A supplier's name left beside an emptied code named nobody the document has.
TEST_F(AccountFieldsTest, WhatACodeNamedEmptiesWhenThePersonChangesTheCode)
{
    // Fills both codes and both names by setText, as the program does when it shows a document. It
    // runs again before the second key press, because the first one has already emptied the branch
    // name.
    const auto show = [this] {
        txtCuenta.setText(u"        12"_qs);
        txtNombre.setText(u"Distribuidora Central"_qs);
        txtSubCliente.setText(u"001"_qs);
        txtSucursal.setText(u"Centro"_qs);
    };
    show();
    EXPECT_EQ(txtNombre.text(), u"Distribuidora Central"_qs) << "the program's own writes empty nothing";
    // A key press counts as the person's edit. Changing the branch code empties the branch name
    // and leaves the account name, while changing the account code, further down, empties the
    // account name, the branch code and the branch name.
    QTest::keyClick(&txtSubCliente, Qt::Key_Backspace);
    EXPECT_EQ(txtSucursal.text(), QString());
    EXPECT_EQ(txtNombre.text(), u"Distribuidora Central"_qs);
    show();
    QTest::keyClick(&txtCuenta, Qt::Key_Backspace);
    EXPECT_EQ(txtNombre.text(), QString());
    EXPECT_EQ(txtSubCliente.text(), QString()) << "the branch was the old account's";
    EXPECT_EQ(txtSucursal.text(), QString());
}

// Leaving the box has several outcomes: a blank code may leave, a lone 0 opens the picker, a known
// code is accepted, and an unknown one raises the question whether to add it. After a pick or a
// question the box is not left, even when the answer was Yes.
TEST_F(AccountFieldsTest, TheAccountBoxAlignsLooksUpAndOffersToAdd)
{
    struct Case {
        QString typed;
        std::optional<Prompter::Answer> answer;  // to "El Codigo NO existe"
        bool leaves;
        QString box;
        QStringList found, added, picks;
    };
    // The typed 12 is padded to ten characters for the lookup, yet accountFound receives the 12 as
    // typed. A trailing blank counts as a character: "12 " becomes seven blanks, 12 and a blank,
    // which differs from the known code and is offered for adding in that padded form. "00" is not
    // taken for the 0 that opens the picker; it is looked up, and No empties the box.
    const QList<Case> cases = {
        {u"  "_qs, {}, true, u"  "_qs, {}, {}, {}},
        {u" 0 "_qs, {}, false, u"C7"_qs, {}, {}, {u"Cuentas|"_qs}},
        {u"12"_qs, {}, true, u"        12"_qs, {u"12"_qs}, {}, {}},
        {u"00"_qs, Prompter::Answer::No, false, QString(), {}, {}, {}},
        {u"12 "_qs, Prompter::Answer::Yes, false, u"       12 "_qs, {}, {u"       12 "_qs}, {}},
    };
    for (const Case& c : cases) {
        found.clear(), added.clear(), picks.clear();
        txtCuenta.setText(c.typed);
        if (c.answer)
            prompter->thenAnswer(*c.answer);
        // The prompter's log grows across the cases, so each case compares against the count taken
        // just before its own departure.
        const qsizetype asked = prompter->asked().size();
        EXPECT_EQ(txtCuenta.allowDeparture(), c.leaves) << c.typed.toStdString();
        EXPECT_EQ(txtCuenta.text(), c.box) << c.typed.toStdString();
        EXPECT_EQ(found, c.found) << c.typed.toStdString();
        EXPECT_EQ(added, c.added) << c.typed.toStdString();
        EXPECT_EQ(picks, c.picks) << c.typed.toStdString();
        EXPECT_EQ(prompter->asked().size(), asked + (c.answer ? 1 : 0)) << c.typed.toStdString();
        if (c.answer) {
            EXPECT_EQ(prompter->asked().last().text, u"El Codigo NO existe, Desea Agregarlo"_qs);
        }
    }
    // One blank report for the five cases, from the box holding two blanks. The box that No
    // emptied in the "00" case does not report a blank at that moment.
    EXPECT_EQ(blanks, 1);
}

// Declining empties the box, so the second departure meets a blank code, which may leave without a
// question. If 77 stayed in the box, the same question would come back on each attempt to leave.
TEST_F(AccountFieldsTest, ACodeDeclinedOnceIsNotAskedAboutAgainWhenTheBoxIsLeft)
{
    txtCuenta.setText(u"77"_qs);
    prompter->thenAnswer(Prompter::Answer::No);
    EXPECT_FALSE(txtCuenta.allowDeparture());
    ASSERT_FALSE(prompter->asked().isEmpty());
    EXPECT_EQ(prompter->asked().last().buttons, Prompter::Buttons::NoYes) << "the safe answer first";
    const qsizetype asked = prompter->asked().size();
    // Esc closing the window, or Tab, checks the box again: nothing is left to ask about.
    EXPECT_TRUE(txtCuenta.allowDeparture());
    EXPECT_EQ(prompter->asked().size(), asked);
    EXPECT_TRUE(added.isEmpty());
}

TEST_F(AccountFieldsTest, TheBranchBoxTakesOnlyABranchOfTheDocumentsAccount)
{
    struct Case {
        QString typed;
        bool leaves;
        QString box;
        QString branch;
        bool told;  // "El codigo de sucursal no existe"
    };
    // Branch codes are compared as typed, without the padding the account box applies: 2 does not
    // find 002. A wrong code stays in the box for correction, and a 0 opens the picker without a
    // message.
    const QList<Case> cases = {
        {u"002"_qs, true, u"002"_qs, u"002"_qs, false},
        {u"2"_qs, false, u"2"_qs, QString(), true},
        {u"003"_qs, false, u"003"_qs, QString(), true},
        {u"0"_qs, false, u"C7"_qs, QString(), false},
    };
    txtCuenta.setText(u"12"_qs);
    // Accepting the account sets document through accountFound. The cases below look for branches
    // in that document, so the test stops here if the account is refused.
    ASSERT_TRUE(fields.leaveAccount());
    for (const Case& c : cases) {
        branch.clear();
        txtSubCliente.setText(c.typed);
        if (c.told)
            prompter->thenAnswer(Prompter::Answer::Ok);
        const qsizetype asked = prompter->asked().size();
        EXPECT_EQ(fields.leaveBranch(), c.leaves) << c.typed.toStdString();
        EXPECT_EQ(txtSubCliente.text(), c.box) << c.typed.toStdString();
        EXPECT_EQ(branch, c.branch) << c.typed.toStdString();
        EXPECT_EQ(prompter->asked().size(), asked + (c.told ? 1 : 0)) << c.typed.toStdString();
    }
    EXPECT_EQ(picks.last(), u"Sucursales|        12"_qs);

    // 001 is a branch of the known account, but with no account in the document it is refused too,
    // again with a message to acknowledge.
    document.reset();
    txtSubCliente.setText(u"001"_qs);
    prompter->thenAnswer(Prompter::Answer::Ok);
    EXPECT_FALSE(fields.leaveBranch());
}

// The four amounts of a line are the quantity asked for, the stock, what the stored document
// already took and what other rows take. The limit is stock plus taken minus others: 6 + 0 - 3
// gives 3, so a request for 4 is cut to 3, whereas 0 + 10 covers a request for 10. Stock below
// zero cuts to 0, not to a negative quantity, and a request for 0 is left alone.
TEST(StockCheckTest, AQuantityIsCutToWhatTheWarehouseCanGive)
{
    auto prompter = std::make_shared<ScriptedPrompter>();
    PrompterScope scope{prompter};
    const auto c = [](qint64 units) { return Currency::fromInt(units); };
    struct Case {
        bool applies;
        StockLine line;
        std::optional<Currency> cut;
    };
    const QList<Case> cases = {
        {true, {c(8), c(5), {}, {}}, c(5)},
        {true, {c(8), c(-2), {}, {}}, c(0)},
        {true, {c(5), c(5), {}, {}}, std::nullopt},
        {true, {c(0), c(-1), {}, {}}, std::nullopt},
        {false, {c(8), c(5), {}, {}}, std::nullopt},
        // A stored document being edited keeps what it already took.
        {true, {c(10), c(0), c(10), {}}, std::nullopt},
        // Other rows of the article take their share first.
        {true, {c(4), c(6), {}, c(3)}, c(3)},
    };
    for (const Case& k : cases) {
        // This tests whether a cut is expected, not its amount: the optional holding 0 is still a
        // cut and brings its message.
        if (k.cut)
            prompter->thenAnswer(Prompter::Answer::Ok);
        const qsizetype asked = prompter->asked().size();
        EXPECT_EQ(checkStock(k.applies, k.line, {u"Solo podra descargar un maximo de: "_qs, true}), k.cut);
        EXPECT_EQ(prompter->asked().size(), asked + (k.cut ? 1 : 0));
        if (k.cut) {
            EXPECT_EQ(prompter->asked().last().text, u"Solo podra descargar un maximo de: "_qs + k.line.available().toString());
        }
    }
    // Between the first call and the third just the second argument changes, from 2 to 3, and that
    // is enough to switch the check off.
    EXPECT_TRUE(stockCheckApplies(1, c(2), true));
    EXPECT_FALSE(stockCheckApplies(2, c(1), true));
    EXPECT_FALSE(stockCheckApplies(1, c(3), true));
    EXPECT_FALSE(stockCheckApplies(1, c(1), false));
}

// The row being checked is left out of its own sum. For row 1 the other A1 rows give 1.5 + 4 =
// 5.5, and B2's 7 is ignored; row 2 has no other row of its article, so its sum is zero.
TEST(StockCheckTest, OtherRowsCountOnlyTheSameArticle)
{
    Grid grid;
    grid.setBgColumnCount(8);
    grid.setBgRowCount(5);
    const QList<std::pair<QString, QString>> rows = {{u"A1"_qs, u"2"_qs}, {u"B2"_qs, u"7"_qs}, {u"A1"_qs, u"1.5"_qs}, {u"A1"_qs, u"4"_qs}};
    // Filling starts at row 1 and leaves row 0 untouched, which is why four lines need a grid of
    // five rows. Columns 1 and 4 hold the code and the quantity that the sum reads.
    for (qint16 r = 1; r <= rows.size(); ++r) {
        grid.setTextmatrix(r, 1, rows[r - 1].first);
        grid.setTextmatrix(r, 4, rows[r - 1].second);
    }
    EXPECT_EQ(quantityOnOtherRows(grid, 1), Currency::fromDouble(5.5));
    EXPECT_EQ(quantityOnOtherRows(grid, 2), Currency());
}

// Records the serial entries opened.
class RecordingHook : public SerialHook {
public:
    void editLineSerials(const LineSerials& line) override { opened << line; }
    SeriePtr lookUpSerial() override { return nullptr; }
    QList<LineSerials> opened;
};

class LineSerialControlTest : public testing::Test {
protected:
    // The hook is shared by the whole process, so the one that was installed is kept and put back
    // in TearDown. Otherwise later tests would go on reporting to this fixture's recorder.
    void SetUp() override { previous = setSerialHook(hook); }
    void TearDown() override { setSerialHook(previous); }

    static ArticuloPtr article(const QString& code, qint16 useSerial)
    {
        auto a = std::make_shared<clsArticulo>();
        a->setCodigoArticulo(code);
        a->setUseSerial(useSerial);
        return a;
    }

    // Both collections exist even when empty, so a test can add to them or count them directly.
    // Each serial is tied to the article of the row, and an empty text yields an entry whose
    // serial is blank.
    LineSerialControl::Row row(const ArticuloPtr& a, const QStringList& serials)
    {
        LineSerialControl::Row r{a, std::make_shared<clsDetSeries>(), std::make_shared<clsDetRangoSeries>(), {}, nullptr};
        for (const QString& text : serials) {
            auto serie = std::make_shared<clsSerie>();
            serie->setSerie(text);
            serie->setCodigoArticulo(a);
            auto entry = std::make_shared<clsDetSerie>();
            entry->setID_SERIE(serie);
            r.series->add(entry);
        }
        return r;
    }

    std::shared_ptr<RecordingHook> hook = std::make_shared<RecordingHook>();
    std::shared_ptr<SerialHook> previous;
};

TEST_F(LineSerialControlTest, TheQuantityDecidesWhetherSerialsAreAskedForOrMarked)
{
    using Follow = LineSerialControl::Follow;
    struct Case {
        const char* name;
        QStringList serials;
        Follow follow;
        QString cell;
        int opened;
        qint32 expected;
        int marked;
    };
    // Too few usable serials open the entry window for the full quantity, so one serial for 3
    // units asks for 3, not for the missing 2. A blank serial does not count as one. Surplus
    // entries are marked for deletion and stay in the list: three serials for 1 unit leave two
    // marked. 2.5 rounds to the even 2, so two serials are complete.
    const QList<Case> cases = {
        {"fewer serials", {u"1"_qs}, Follow::PositiveQuantity, u"3"_qs, 1, 3, 0},
        {"surplus marked", {u"1"_qs, u"2"_qs, u"3"_qs}, Follow::PositiveQuantity, u"1"_qs, 0, 0, 2},
        {"a blank serial", {u"1"_qs, QString()}, Follow::AnyQuantity, u"2"_qs, 1, 2, 0},
        {"complete", {u"1"_qs, u"2"_qs}, Follow::AnyQuantity, u"2"_qs, 0, 0, 0},
        {"halves to even", {u"1"_qs, u"2"_qs}, Follow::AnyQuantity, u"2.5"_qs, 0, 0, 0},
        {"sales stops at 0", {u"1"_qs}, Follow::PositiveQuantity, u"0"_qs, 0, 0, 0},
        {"inventory goes on at 0", {u"1"_qs}, Follow::AnyQuantity, u"0"_qs, 0, 0, 1},
        {"inventory stops when blank", {u"1"_qs}, Follow::AnyQuantity, QString(), 0, 0, 0},
    };
    for (const Case& c : cases) {
        hook->opened.clear();
        const auto r = row(article(u"A1"_qs, 1), c.serials);
        // The cell text travels beside its converted number because a typed 0 and a blank cell
        // differ: under AnyQuantity the 0 marks the one serial, while the blank changes nothing.
        LineSerialControl::followQuantity(r, c.follow, clsLibraryString::Convert(c.cell), c.cell);
        // An assertion that stops the test, since the checks below read the first opened entry and
        // an empty list has none.
        ASSERT_EQ(hook->opened.size(), c.opened) << c.name;
        if (c.opened) {
            EXPECT_EQ(hook->opened.first().MAX_ITEM_SERIES, c.expected) << c.name;
            EXPECT_EQ(hook->opened.first().COLLECTION_DETSERIES, r.series) << c.name;
            EXPECT_FALSE(hook->opened.first().DetRangoSeries) << c.name;
        }
        int marked = 0;
        for (const auto& entry : *r.series)
            marked += entry->TAG_FOR_DELETE() ? 1 : 0;
        EXPECT_EQ(marked, c.marked) << c.name;
    }
}

TEST_F(LineSerialControlTest, ARangeIsAskedForUntilItCountsTheQuantity)
{
    struct Case {
        QString first;
        QString last;
        QString cell;
        int opened;
    };
    // A range counts both its ends: 100 to 104 is 5 and 100 to 105 is 6. A range without a last
    // serial is not asked about. The twenty-digit serials are beyond a signed 64-bit integer and
    // beyond what a double holds exactly, yet 890 to 891 must count 2 and 890 to 892 must count 3.
    // A quantity of 4.5 is not rounded up to match a range of 5.
    const QList<Case> cases = {
        {QString(), QString(), u"5"_qs, 1},
        {u"100"_qs, u"104"_qs, u"5"_qs, 0},
        {u"100"_qs, u"105"_qs, u"5"_qs, 1},
        {u"100"_qs, QString(), u"5"_qs, 0},
        {u"12345678901234567890"_qs, u"12345678901234567891"_qs, u"2"_qs, 0},
        {u"12345678901234567890"_qs, u"12345678901234567892"_qs, u"2"_qs, 1},
        {u"100"_qs, u"104"_qs, u"4.5"_qs, 1},
    };
    for (const Case& c : cases) {
        hook->opened.clear();
        auto r = row(article(u"R1"_qs, 3), {});
        if (!c.first.isEmpty() || !c.last.isEmpty()) {
            auto range = std::make_shared<clsDetRangoSerie>();
            range->setSerieInicial(c.first);
            range->setSerieFinal(c.last);
            r.ranges->add(range);
        }
        LineSerialControl::followQuantity(r, LineSerialControl::Follow::AnyQuantity, clsLibraryString::Convert(c.cell), c.cell);
        EXPECT_EQ(hook->opened.size(), c.opened) << c.first.toStdString() << "-" << c.last.toStdString();
        // Holds for the first case as well, where the row began without a range: following the
        // quantity adds one for the entry window to fill.
        EXPECT_EQ(r.ranges->Count(), 1);
        for (const LineSerials& opened : hook->opened)
            EXPECT_EQ(opened.DetRangoSeries, r.ranges);
    }
}

// The comparison goes by article code, not by object. A second A1 object keeps both serials, and
// B2 removes them from the collection at once instead of marking them.
TEST_F(LineSerialControlTest, ANewArticleDropsTheSerialsOfTheOldOne)
{
    const ArticuloPtr old = article(u"A1"_qs, 1);
    auto r = row(old, {u"1"_qs, u"2"_qs});
    r.article = article(u"A1"_qs, 1);  // the same code read afresh keeps them
    LineSerialControl::purgeOtherArticle(r);
    EXPECT_EQ(r.series->Count(), 2);
    r.article = article(u"B2"_qs, 2);
    LineSerialControl::purgeOtherArticle(r);
    EXPECT_EQ(r.series->Count(), 0);
}

TEST_F(LineSerialControlTest, EditLineSerialsOpensWithEverythingOrSaysNoneAreKept)
{
    auto prompter = std::make_shared<ScriptedPrompter>();
    PrompterScope scope{prompter};
    prompter->thenAnswer(Prompter::Answer::Ok);
    // An article with serial use 0 gets the message and no entry window; the single opening
    // counted further down belongs to the second call.
    LineSerialControl::editLineSerials(row(article(u"A1"_qs, 0), {}), u"2"_qs);
    ASSERT_EQ(prompter->asked().size(), 1);
    EXPECT_EQ(prompter->asked().first().text, u"Este articulo no requiere control de series"_qs);
    const auto r = row(article(u"A1"_qs, 1), {u"7"_qs});
    LineSerialControl::editLineSerials(r, u"2"_qs);
    ASSERT_EQ(hook->opened.size(), 1);
    EXPECT_EQ(hook->opened.first().MAX_ITEM_SERIES, 2);
    // Opening by hand passes the ranges too, even for an article kept by single serials. When the
    // quantity opens the window for such an article, the ranges are left out.
    EXPECT_EQ(hook->opened.first().DetRangoSeries, r.ranges);
}

}  // namespace
}  // namespace nv
