/*
 * Checks the rules for grid rows that apply a receipt or payment to open documents: what leaving a
 * cell does, what a save refuses, and how rows become detail lines and come back. Cells plays the
 * grid and Lookups the stored types, documents and balances, so the validator runs without a
 * window or a database. The validator tests put rows into Cells, call the validator and compare
 * both its answer and the cells it left behind. The last two tests cover the grid's row count and
 * the free functions that carry rows to a line collection and back, using a key per row to find
 * its line again.
 */
#include "app/documents/cash/AppliedLines.h"
#include "app/documents/cash/AppliedLinesValidator.h"

#include "datalayer/documents/clsDetDocumentos.h"

#include <QHash>
#include <gtest/gtest.h>

#include <array>

namespace nv {
namespace {

using Row = std::array<QString, 8>;
using Col = AppliedLinesValidator::Column;
using Icon = CellOutcome::Icon;

// The text must parse as an amount, because the parse result is dereferenced without a check.
Currency amount(const char* text)
{
    return *Currency::parse(QString::fromLatin1(text));
}

// An in-memory grid. Rows and columns index straight into the arrays, so they must be in range;
// the tests use rows from 1 and leave row 0 blank.
class Cells : public AppliedCells {
public:
    explicit Cells(int rows = 30) : m_rows(rows) {}
    int rowCount() const override { return int(m_rows.size()); }
    QString cell(int row, int col) const override { return m_rows[row][col]; }
    void setCell(int row, int col, const QString& text) override { m_rows[row][col] = text; }
    void setRow(int row, const Row& cells) { m_rows[row] = cells; }
    const Row& row(int row) const { return m_rows[row]; }

private:
    std::vector<Row> m_rows;
};

// Accounts are right-aligned to ten characters. Cases that type "CLI001" expect this padded form
// back, so the padding is part of what is tested.
const QString Acct = QStringLiteral("    CLI001");
const QString Other = QStringLiteral("    CLI002");

// Builds a row from column 1 on; column 0 stays blank. Arguments left out give blank cells, so
// row("", "") also describes a fully cleared row. Types are two characters wide and numbers eight,
// right-aligned: "1" becomes " 1" and "100" becomes "     100".
Row row(QString type, QString number, QString account = {}, QString name = {}, QString balance = {},
        QString value = {}, QString control = {})
{
    return {QString(), type, number, account, name, balance, value, control};
}

// Types " 1" receivable, " 2" payable, " 3" neither, " 4" receivable.
// Documents by type and number: 100 open 150.00, 101 cash terms, 102 settled,
// " 4"/100 open under another account.
class Lookups : public AppliedLookups {
public:
    // Codes match only in padded form, so a typed "1" is known only if the validator pads it
    // before asking. An unknown code gives no value, which differs from " 3", a known type with
    // both flags false; the two lead to different messages.
    std::optional<AppliedType> type(const QString& code) override
    {
        if (code == " 1" || code == " 4")
            return AppliedType{true, false};
        if (code == " 2")
            return AppliedType{false, true};
        if (code == " 3")
            return AppliedType{};
        return std::nullopt;
    }
    std::optional<AppliedDocument> byNumber(const QString& type, const QString& number) override
    {
        // The key is the padded type followed by the padded number. A missing key yields an empty
        // optional, which means not found.
        return docs.value(type + number);
    }
    // Finds the document by number first and then demands the same padded account, so a right
    // number under another account counts as not found.
    std::optional<AppliedDocument> byAccount(const QString& type, const QString& number, const QString& account) override
    {
        auto doc = byNumber(type, number);
        return doc && doc->account == account ? doc : std::nullopt;
    }
    // The balance at save time, kept apart from the one in docs that fills the row. Tests change
    // it to imitate a payment made elsewhere in between. A control not listed has a zero balance.
    Currency balance(const QString& control) override { return fresh.value(control); }

    QHash<QString, std::optional<AppliedDocument>> docs{
        {" 1     100", AppliedDocument{"C100", Acct, "Cliente Uno", amount("150"), false}},
        {" 1     101", AppliedDocument{"C101", Acct, "Cliente Uno", amount("80"), true}},
        {" 1     102", AppliedDocument{"C102", Acct, "Cliente Uno", amount("0"), false}},
        {" 1     103", AppliedDocument{"C103", Acct, "Cliente Uno", amount("60"), false}},
        {" 2     100", AppliedDocument{"P100", Acct, "Proveedor", amount("90"), false}},
        {" 4     100", AppliedDocument{"C400", Other, "Cliente Dos", amount("40"), false}},
    };
    QHash<QString, Currency> fresh{{"C100", amount("150")}, {"C103", amount("60")}};
};

// Row 1 as a successful lookup of " 1"/100 leaves it: with no amount typed, the full balance of
// 150.00 is proposed.
const Row Filled100 = row(" 1", "     100", Acct, "Cliente Uno", "150.00", "150.00", "C100");

// One cell departure: row 1 before and after, the row below it, and the message, icon and cancel
// flag expected. A true cancel keeps the cursor in the cell.
struct CellCase {
    const char* what;
    CashDirection direction;
    Row before;
    Row second;  // row 2, below the row left
    int col;
    Row after;
    QString message;
    Icon icon;
    bool cancel;
};

TEST(AppliedLinesValidator, LeavingACell)
{
    const auto In = CashDirection::Income;
    const auto Out = CashDirection::Expense;
    const Row none{};
    // The same finding can end differently by column. Cash terms found by number let the cursor
    // go, but found by account they hold it. A number not found holds the cursor and clears the
    // amount, while an account not found does neither. An excess amount is cut silently when a
    // lookup fills the row (200 becomes 150.00), but typing 150.01 in the amount cell also warns
    // and holds. Only the offending cells are cleared in most refusals, so the user can correct
    // the row in place.
    const CellCase cases[] = {
        {"blank type drops the row", In, row(" ", "     100", Acct, "x", "1", "1", "C100"), none, Col::Type,
         row("", "", "", "", "", "", ""), {}, Icon::None, false},
        {"unknown type", In, row("9", ""), none, Col::Type, row("", ""), cashtext::UnknownType, Icon::Warning, true},
        {"payable on income", In, row("2", ""), none, Col::Type, row("", ""), cashtext::NotReceipt, Icon::Warning,
         true},
        {"neither on income", In, row("3", ""), none, Col::Type, row("", ""), cashtext::NotReceipt, Icon::Warning,
         true},
        {"receivable on expense", Out, row("1", ""), none, Col::Type, row("", ""), cashtext::NotPayment,
         Icon::Warning, true},
        {"payable on expense", Out, row("2", ""), none, Col::Type, row(" 2", ""), {}, Icon::None, false},
        {"type with number looks it up", In, row("1", "     100"), none, Col::Type, Filled100, {}, Icon::None,
         false},
        {"type change looks the row up again", In, row("4", "     100", Acct, "Cliente Uno", "150.00", "30.00", "C100"),
         none, Col::Type, row(" 4", "     100", Other, "Cliente Dos", "40.00", "30.00", "C400"), {}, Icon::None,
         false},
        {"unchanged type keeps the row", In, Filled100, none, Col::Type, Filled100, {}, Icon::None, false},
        {"type road refuses a document another row shows", In, row("1", "     100"), Filled100, Col::Type,
         row(" 1", "", "", "", "", "", ""), cashtext::TwiceByNumber, Icon::Warning, true},
        {"number found fills the row", In, row(" 1", "100"), none, Col::Number, Filled100, {}, Icon::None, false},
        {"number cuts an amount above the balance", In, row(" 1", "100", "", "", "", "200"), none, Col::Number,
         Filled100, {}, Icon::None, false},
        {"number of cash terms says so", In, row(" 1", "101"), none, Col::Number, row(" 1", "     101"),
         cashtext::CashTerms, Icon::Information, false},
        {"number settled says so", In, row(" 1", "102", "", "", "", "5"), none, Col::Number,
         row(" 1", "     102", "", "", "", "", ""), cashtext::Settled, Icon::Information, true},
        {"number not found holds the cursor", In, row(" 1", "999", "", "", "", "5"), none, Col::Number,
         row(" 1", "     999", "", "", "", "", ""), {}, Icon::None, true},
        {"number already on a row below", In, row(" 1", "100"), Filled100, Col::Number, row(" 1", "", "", "", "", "", ""),
         cashtext::TwiceByNumber, Icon::Warning, true},
        {"number with account found", In, row(" 1", "100", Acct), none, Col::Number, Filled100, {}, Icon::None, false},
        {"number with account, same key below", In, row(" 1", "100", Acct), row(" 1", "     100", Acct), Col::Number,
         row(" 1", "", "", "", "", "", ""), cashtext::TwiceByNumber, Icon::Warning, true},
        {"number with account, cash terms", In, row(" 1", "101", Acct, "", "", "7"), none, Col::Number,
         row(" 1", "     101", "", "", "", "7", ""), cashtext::CashTerms, Icon::Information, false},
        {"number with account, settled", In, row(" 1", "102", Acct, "", "", "7"), none, Col::Number,
         row(" 1", "     102", "", "", "", "", ""), cashtext::Settled, Icon::Information, true},
        {"account found fills the row", In, row(" 1", "     100", "CLI001"), none, Col::Account, Filled100, {},
         Icon::None, false},
        {"account cuts an amount above the balance", In, row(" 1", "     100", "CLI001", "", "", "900"), none,
         Col::Account, Filled100, {}, Icon::None, false},
        {"account keeps a lower amount", In, row(" 1", "     100", "CLI001", "", "", "20.00"), none, Col::Account,
         row(" 1", "     100", Acct, "Cliente Uno", "150.00", "20.00", "C100"), {}, Icon::None, false},
        {"account of a document a row below shows", In, row(" 1", "     100", "CLI001"), Filled100, Col::Account,
         row(" 1", "     100", "", "", "", "", ""), cashtext::TwiceByAccount, Icon::Warning, true},
        {"account, cash terms", In, row(" 1", "     101", "CLI001"), none, Col::Account, row(" 1", "     101", "", "", "", ""),
         cashtext::CashTerms, Icon::Information, true},
        {"account, settled", In, row(" 1", "     102", "CLI001", "", "", "5"), none, Col::Account,
         row(" 1", "     102", "", "", "", "", ""), cashtext::Settled, Icon::Information, true},
        {"account not found", In, row(" 1", "     100", "CLI009", "", "", "5"), none, Col::Account,
         row(" 1", "     100", "", "", "", "5", ""), {}, Icon::None, false},
        {"amount zero drops the row", In, row(" 1", "     100", Acct, "Cliente Uno", "150.00", "0", "C100"), none,
         Col::Amount, row("", "", "", "", "", "", ""), {}, Icon::None, false},
        {"amount not a number drops the row", In, row(" 1", "     100", Acct, "Cliente Uno", "150.00", "abc", "C100"),
         none, Col::Amount, row("", "", "", "", "", "", ""), {}, Icon::None, false},
        {"negative amount", In, row(" 1", "     100", Acct, "Cliente Uno", "150.00", "-5", "C100"), none, Col::Amount,
         row(" 1", "     100", Acct, "Cliente Uno", "150.00", "", "C100"), cashtext::Negative, Icon::Warning, true},
        {"amount above the balance", In, row(" 1", "     100", Acct, "Cliente Uno", "150.00", "150.01", "C100"), none,
         Col::Amount, Filled100, cashtext::AboveBalance, Icon::Warning, true},
        {"amount without balance", In, row(" 1", "     100", "", "", "", "5"), none, Col::Amount,
         row(" 1", "     100", "", "", "", "", ""), cashtext::AboveBalance, Icon::Warning, true},
        {"amount up to the balance", In, row(" 1", "     100", Acct, "Cliente Uno", "150.00", "150", "C100"), none,
         Col::Amount, row(" 1", "     100", Acct, "Cliente Uno", "150.00", "150", "C100"), {}, Icon::None, false},
    };
    for (const CellCase& c : cases) {
        // Fresh lookups and cells for each case, so no row or balance carries over to the next.
        Lookups lookups;
        AppliedLinesValidator validator(c.direction, lookups);
        Cells cells;
        cells.setRow(1, c.before);
        cells.setRow(2, c.second);
        const CellOutcome out = validator.leaveCell(cells, 1, c.col);
        EXPECT_EQ(cells.row(1), c.after) << c.what;
        EXPECT_EQ(out.message, c.message) << c.what;
        EXPECT_EQ(out.icon, c.icon) << c.what;
        EXPECT_EQ(out.cancel, c.cancel) << c.what;
        // The row below may cause a refusal as a duplicate, but it must never be altered itself.
        EXPECT_EQ(cells.row(2), c.second) << c.what;
    }
}

// The second departure works on the row the first one filled. Blanking the account clears the
// name, balance and control that came from the lookup, but keeps the proposed 150.00 and asks for
// the focus to return to the number.
TEST(AppliedLinesValidator, AccountRoadNamesTheHeaderAndBlankAccountGoesBackToNumber)
{
    Lookups lookups;
    AppliedLinesValidator validator(CashDirection::Income, lookups);
    Cells cells;
    cells.setRow(1, row(" 1", "     100", "CLI001"));
    EXPECT_EQ(validator.leaveCell(cells, 1, Col::Account).accountName, "Cliente Uno");
    cells.setCell(1, Col::Account, "  ");
    const CellOutcome out = validator.leaveCell(cells, 1, Col::Account);
    EXPECT_TRUE(out.focusNumber);
    EXPECT_EQ(cells.row(1), row(" 1", "     100", "", "", "", "150.00", ""));
}

TEST(AppliedLinesValidator, TotalCountsOnlyRowsThatBecomeLines)
{
    Cells cells;
    cells.setRow(1, Filled100);
    cells.setRow(2, row(" 1", "     101", "", "", "", "300.00", ""));  // type and number only
    cells.setRow(3, row(" 1", "     103", Acct, "Cliente Uno", "60.00", "10.50", "C103"));
    EXPECT_EQ(AppliedLinesValidator::total(cells), amount("160.50"));
    EXPECT_EQ(AppliedLinesValidator::lines(cells).size(), 2);
}

// At save the balance is read again, and the document's own stored amount is added back before
// comparing, since that amount has already lowered the balance. With 100 fresh and 50 stored, 150
// may be applied; with 49.99 stored the limit is 149.99 and the row is refused.
TEST(AppliedLinesValidator, SaveChecksEveryRowAgainstFreshBalances)
{
    const auto none = [](const QString&) { return Currency(); };
    // One cent above the balance shown. As the fresh balance is still 150, the refusal is the
    // plain one, not the message that the balance changed.
    const Row above = row(" 1", "     100", Acct, "Cliente Uno", "150.00", "150.01", "C100");
    struct Case {
        const char* what;
        Row first;
        Row second;
        const char* fresh;
        const char* stored;
        QString refusal;
        const char* shown;  // row 1's balance afterwards
    };
    // An accepted or refused balance check leaves the current balance in the row, as with 171.00
    // or 149.99. The duplicate case gives C100 a fresh 500 so that the balance cannot be the
    // reason for refusal, and still expects 150.00 shown: duplicates are refused before the
    // balance is refreshed. Its second account has one more leading space, so the match must not
    // hinge on exact padding.
    const Case cases[] = {
        {"within the balance", Filled100, row(" 1", "     103", Acct, "Cliente Uno", "60.00", "60.00", "C103"), "150",
         "0", {}, "150.00"},
        {"paid elsewhere since", Filled100, {}, "0", "0", cashtext::balanceChanged(" 1", "     100", {}, amount("150")),
         "0.00"},
        {"balance lowered since", Filled100, {}, "149.99", "0",
         cashtext::balanceChanged(" 1", "     100", amount("149.99"), amount("150")), "149.99"},
        {"balance raised since", Filled100, {}, "171", "0", {}, "171.00"},
        {"above the balance as shown", above, {}, "150", "0", cashtext::AboveBalance, "150.00"},
        {"own stored amount given back", Filled100, {}, "100", "50", {}, "150.00"},
        {"own stored amount not enough", Filled100, {}, "100", "49.99",
         cashtext::balanceChanged(" 1", "     100", amount("149.99"), amount("150")), "149.99"},
        {"same document twice", Filled100,
         row(" 1", "     100", QStringLiteral("     CLI001"), "Cliente Uno", "150.00", "1.00", "C100"), "500", "0",
         cashtext::TwiceByAccount, "150.00"},
        {"negative amount", row(" 1", "     100", Acct, "Cliente Uno", "150.00", "-1.00", "C100"), {}, "150", "0",
         cashtext::Negative, "150.00"},
        {"payable type on income", row(" 2", "     100", Acct, "Proveedor", "90.00", "1.00", "P100"), {}, "150", "0",
         cashtext::NotReceipt, "90.00"},
    };
    for (const Case& c : cases) {
        Lookups lookups;
        // Replaces only C100's balance; C103 keeps its 60, which the first case applies in full.
        lookups.fresh["C100"] = amount(c.fresh);
        AppliedLinesValidator validator(CashDirection::Income, lookups);
        Cells cells;
        cells.setRow(1, c.first);
        cells.setRow(2, c.second);
        const Currency stored = amount(c.stored);
        // The callback gives the amount this document already has stored against a control, and
        // zero for other controls.
        EXPECT_EQ(validator.checkForSave(cells, [stored](const QString& key) { return key == "C100" ? stored : Currency(); }),
                  c.refusal)
            << c.what;
        EXPECT_EQ(cells.cell(1, Col::Balance), QString::fromLatin1(c.shown)) << c.what;
    }
    // Pins the full wording: type and number appear without padding, and a zero balance prints as
    // 0.00.
    EXPECT_EQ(cashtext::balanceChanged(" 1", "     100", {}, amount("171")),
              u"El saldo del documento 1 100 cambió desde que se mostró (otra estación de trabajo lo abonó o lo "
              u"modificó): ahora es 0.00, menor que el abono de 171.00. La línea muestra el saldo actual; corrija el "
              u"abono."_qs);
    Lookups lookups;
    AppliedLinesValidator validator(CashDirection::Income, lookups);
    Cells empty;
    // A grid without rows passes this check; an empty string means no refusal.
    EXPECT_EQ(validator.checkForSave(empty, none), QString());
}

// Five rows are kept free below the lines, with a minimum of 30: 25 lines still fit in 30 rows, 26
// need 31 and 40 need 45.
TEST(AppliedLines, RowCountLeavesRoomBelowTheLines)
{
    const std::pair<int, int> cases[] = {{0, 30}, {3, 30}, {24, 30}, {25, 30}, {26, 31}, {40, 45}};
    for (const auto& [lines, rows] : cases)
        EXPECT_EQ(appliedRowCount(lines), rows) << lines;
}

// Follows one line through a first save, a second try with another amount, a reload and a removal.
// The row keys tie these steps together, so the same vector must be passed to both writes.
TEST(AppliedLines, ASaveTriedAgainStoresEachRowOnceAndABlankedTypeRemovesItsLine)
{
    auto paid = std::make_shared<clsTransaccion>();
    paid->setCONTROL("C100");
    // Resolves a control to the document being paid; the stored line must end up pointing at that
    // same object.
    const auto header = [paid](const QString& key) { return key == "C100" ? paid : TransaccionPtr(); };
    Cells cells;
    cells.setRow(1, Filled100);
    // Type and number alone do not make a line, so the count below stays at 1.
    cells.setRow(2, row(" 1", "     101"));
    // Indexed by grid row; 0 means the row has no line yet.
    QVector<int> keys(31, 0);
    clsDetDocumentos lines;
    const QDate date(2024, 3, 5);
    writeAppliedLines(cells, keys, lines, "DOC", date, header);
    cells.setCell(1, Col::Amount, "120.00");
    // The first write recorded row 1's key, so this one updates that line to 120 instead of adding
    // a second.
    writeAppliedLines(cells, keys, lines, "DOC", date, header);
    ASSERT_EQ(lines.Count(), 1);
    EXPECT_EQ(lines.Item(1)->Valor(), amount("120"));
    EXPECT_EQ(lines.Item(1)->Saldo(), amount("150"));
    EXPECT_EQ(lines.Item(1)->CONTROL(), "DOC");
    EXPECT_EQ(lines.Item(1)->Fecha(), date);
    EXPECT_EQ(lines.Item(1)->Numero(), paid);

    Cells shown;
    // Starts empty; showing the lines sizes it and sets each row's key, 1 for the shown line and 0
    // for the blank row after it.
    QVector<int> shownKeys;
    showAppliedLines(lines, shown, shownKeys);
    EXPECT_EQ(shown.cell(1, Col::Amount), "120.00");
    EXPECT_EQ(shown.cell(1, Col::Control), "C100");
    EXPECT_EQ(shownKeys[1], 1);
    EXPECT_EQ(shownKeys[2], 0);

    shown.setRow(1, row("", ""));
    writeAppliedLines(shown, shownKeys, lines, "DOC", date, header);
    // The line is marked as removed but stays in the collection, still reachable at position 1.
    EXPECT_TRUE(lines.Item(1)->isRemoved());
}

}  // namespace
}  // namespace nv
