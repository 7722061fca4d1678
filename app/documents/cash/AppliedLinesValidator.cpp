/*
 * Checks and completes the rows of the applied-document grid as the user leaves cells, then checks
 * them again at save. leaveCell sends type, number, account and amount to their own methods, which
 * normalise the text, consult the lookups where a document is named, and fill or clear the row.
 * The grid's text is the working state; the class itself holds just the direction and the lookups.
 * A filled Control cell ties a row to a document, and lines() picks the complete rows that total,
 * checkForSave and writeAppliedLines work on.
 */
#include "app/documents/cash/AppliedLinesValidator.h"

#include "library/clsLibraryString.h"

#include <QSet>

namespace nv {

namespace {

QString trimmed(const AppliedCells& cells, int row, int col)
{
    return cells.cell(row, col).trimmed();
}

Currency amountOf(const AppliedCells& cells, int row, int col)
{
    return clsLibraryString::Convert(cells.cell(row, col));
}

CellOutcome refusal(const QString& text, CellOutcome::Icon icon, bool cancel)
{
    CellOutcome out;
    out.message = text;
    out.icon = icon;
    out.cancel = cancel;
    return out;
}

}  // namespace

AppliedLinesValidator::AppliedLinesValidator(CashDirection direction, AppliedLookups& lookups)
    : m_direction(direction), m_lookups(lookups)
{
}

QString AppliedLinesValidator::amountText(Currency amount)
{
    // The grid keeps amounts as this text and amountOf reads them back, so the format must be one
    // Convert understands; otherwise checkForSave would take an unchanged balance for a moved one.
    return amount.toString(2);
}

CellOutcome AppliedLinesValidator::leaveCell(AppliedCells& cells, int row, int col)
{
    switch (col) {
    case Type: return leaveType(cells, row);
    case Number: return leaveNumber(cells, row);
    case Account: return leaveAccount(cells, row);
    case Amount: return leaveAmount(cells, row);
    default: return {};
    }
}

// Returns an empty text when the type fits the direction. A type with both flags set passes either
// way, while one that is just receivable is refused in an Expense document with NotPayment.
QString AppliedLinesValidator::directionRefusal(const AppliedType& type) const
{
    // A payment settles only what is owed to suppliers, a receipt only what customers owe.
    if (m_direction == CashDirection::Expense && !type.payable)
        return cashtext::NotPayment;
    if (m_direction == CashDirection::Income && !type.receivable)
        return cashtext::NotReceipt;
    return {};
}

CellOutcome AppliedLinesValidator::leaveType(AppliedCells& cells, int row)
{
    if (trimmed(cells, row, Type).isEmpty()) {
        // The cell may hold only spaces. It is made truly empty because writeAppliedLines tests it
        // without trimming when it decides which stored lines to remove.
        cells.setCell(row, Type, QString());
        clearRow(cells, row);
        return {};
    }
    // Type, number and account are padded to 2, 8 and 10 characters as they are left, and the
    // padded text goes back into the cell, because lookups and duplicate checks use the cell text
    // as it stands.
    const QString code = clsLibraryString::padl(cells.cell(row, Type), 2);
    cells.setCell(row, Type, code);
    const auto type = m_lookups.type(code);
    if (!type) {
        cells.setCell(row, Type, QString());
        return refusal(cashtext::UnknownType, CellOutcome::Icon::Warning, true);
    }
    if (const QString text = directionRefusal(*type); !text.isEmpty()) {
        cells.setCell(row, Type, QString());
        return refusal(text, CellOutcome::Icon::Warning, true);
    }
    // The row keeps its document only while type, number and account still name it.
    if (!trimmed(cells, row, Account).isEmpty() && !trimmed(cells, row, Control).isEmpty()) {
        // A type left unchanged must not disturb the row. Comparing the control key found now with
        // the one shown tells whether the three cells still name the same document.
        const auto same = m_lookups.byAccount(code, cells.cell(row, Number), cells.cell(row, Account));
        if (same && same->control == cells.cell(row, Control))
            return {};
    }
    // The old account belongs to the previous type, so it goes before the search by number.
    // Passing false keeps that search quiet if it finds nothing to apply, as the user has not just
    // typed the number.
    clearLookup(cells, row);
    return lookUpByNumber(cells, row, false);
}

// With fromNumber false, a document that is not found, on cash terms or settled just leaves the
// lookup cells empty. With true, the outcome cancels the move or carries a message. A document
// already shown in another row is refused in both cases.
CellOutcome AppliedLinesValidator::lookUpByNumber(AppliedCells& cells, int row, bool fromNumber)
{
    const auto doc = trimmed(cells, row, Number).isEmpty()
                         ? std::nullopt
                         : m_lookups.byNumber(cells.cell(row, Type), cells.cell(row, Number));
    if (!doc) {
        clearLookup(cells, row);
        if (!fromNumber)
            return {};
        cells.setCell(row, Amount, QString());
        CellOutcome out;
        out.cancel = true;
        return out;
    }
    if (doc->cashTerms || doc->balance.isZero()) {
        clearLookup(cells, row);
        if (!fromNumber)
            return {};
        // Typed by number, the person learns why the document gives nothing to apply.
        if (doc->cashTerms)
            return refusal(cashtext::CashTerms, CellOutcome::Icon::Information, false);
        cells.setCell(row, Amount, QString());
        return refusal(cashtext::Settled, CellOutcome::Icon::Information, true);
    }
    if (otherRowShows(cells, row, doc->control))
        return refuseTwice(cells, row, cashtext::TwiceByNumber);
    fill(cells, row, *doc);
    // fill leaves the account alone, since on the other paths the user typed it; here it comes
    // from the document found.
    cells.setCell(row, Account, doc->account);
    return {};
}

CellOutcome AppliedLinesValidator::refuseTwice(AppliedCells& cells, int row, const QString& text)
{
    // The text also selects what is erased: TwiceByNumber wipes number and amount, while
    // TwiceByAccount keeps them so the user can try another account. The two constants differ by a
    // single letter, and making them equal would erase number and amount after an account refusal
    // too.
    if (text == cashtext::TwiceByNumber) {
        cells.setCell(row, Number, QString());
        cells.setCell(row, Amount, QString());
    }
    clearLookup(cells, row);
    return refusal(text, CellOutcome::Icon::Warning, true);
}

CellOutcome AppliedLinesValidator::leaveNumber(AppliedCells& cells, int row)
{
    if (trimmed(cells, row, Number).isEmpty()) {
        cells.setCell(row, Number, QString());
        return {};
    }
    cells.setCell(row, Number, clsLibraryString::padl(cells.cell(row, Number), 8));
    // Without an account, type and number alone have to find the document. With one, all three
    // cells must match, so the account already given is respected.
    if (trimmed(cells, row, Account).isEmpty())
        return lookUpByNumber(cells, row, true);
    if (otherRowKeyed(cells, row))
        return refuseTwice(cells, row, cashtext::TwiceByNumber);
    const auto doc = m_lookups.byAccount(cells.cell(row, Type), cells.cell(row, Number), cells.cell(row, Account));
    if (!doc) {
        // This empties the account as well, so the next number typed in this row is searched by
        // type and number alone.
        clearLookup(cells, row);
        cells.setCell(row, Amount, QString());
        return {};
    }
    if (doc->cashTerms) {
        clearLookup(cells, row);
        return refusal(cashtext::CashTerms, CellOutcome::Icon::Information, false);
    }
    if (doc->balance.isZero()) {
        clearLookup(cells, row);
        cells.setCell(row, Amount, QString());
        return refusal(cashtext::Settled, CellOutcome::Icon::Information, true);
    }
    if (otherRowShows(cells, row, doc->control))
        return refuseTwice(cells, row, cashtext::TwiceByNumber);
    fill(cells, row, *doc);
    return {};
}

// Works like leaveNumber with an account present, but a refusal leaves the number in place, since
// the account is what was just typed. A blank account is accepted and sends the cursor back to the
// number.
CellOutcome AppliedLinesValidator::leaveAccount(AppliedCells& cells, int row)
{
    if (trimmed(cells, row, Account).isEmpty()) {
        clearLookup(cells, row);
        CellOutcome out;
        out.focusNumber = true;
        return out;
    }
    cells.setCell(row, Account, clsLibraryString::padl(cells.cell(row, Account), 10));
    if (otherRowKeyed(cells, row))
        return refuseTwice(cells, row, cashtext::TwiceByAccount);
    const auto doc = m_lookups.byAccount(cells.cell(row, Type), cells.cell(row, Number), cells.cell(row, Account));
    if (!doc) {
        clearLookup(cells, row);
        return {};
    }
    if (doc->cashTerms) {
        clearLookup(cells, row);
        return refusal(cashtext::CashTerms, CellOutcome::Icon::Information, true);
    }
    if (doc->balance.isZero()) {
        clearLookup(cells, row);
        cells.setCell(row, Amount, QString());
        return refusal(cashtext::Settled, CellOutcome::Icon::Information, true);
    }
    if (otherRowShows(cells, row, doc->control))
        return refuseTwice(cells, row, cashtext::TwiceByAccount);
    fill(cells, row, *doc);
    CellOutcome out;
    // Of the paths that fill a row, this is the one that also hands the account's name to the
    // caller.
    out.accountName = doc->accountName;
    return out;
}

CellOutcome AppliedLinesValidator::leaveAmount(AppliedCells& cells, int row)
{
    const Currency amount = amountOf(cells, row, Amount);
    // A zero amount means the row is not wanted. Blanking its type as well is what later makes
    // writeAppliedLines remove the stored line behind it.
    if (amount.isZero()) {
        cells.setCell(row, Type, QString());
        clearRow(cells, row);
        return {};
    }
    if (amount.isNegative()) {
        cells.setCell(row, Amount, QString());
        return refusal(cashtext::Negative, CellOutcome::Icon::Warning, true);
    }
    // Compares with the balance shown in the row, not a fresh one; checkForSave does that later.
    // With a balance of 100.00, an amount of 120.00 is replaced by 100.00 and the cursor stays,
    // while exactly 100.00 is accepted.
    if (amount > amountOf(cells, row, Balance)) {
        cells.setCell(row, Amount, cells.cell(row, Balance));
        return refusal(cashtext::AboveBalance, CellOutcome::Icon::Warning, true);
    }
    return {};
}

void AppliedLinesValidator::clearRow(AppliedCells& cells, int row)
{
    // Relies on the columns from Number to Control being consecutive in the enum. Type is not
    // touched here, so both callers blank it themselves.
    for (int col = Number; col <= Control; ++col)
        cells.setCell(row, col, QString());
}

void AppliedLinesValidator::clearLookup(AppliedCells& cells, int row)
{
    // Number and Amount are what the user typed, so they stay; callers that want them gone erase
    // them separately.
    for (int col : {int(Account), int(Name), int(Balance), int(Control)})
        cells.setCell(row, col, QString());
}

void AppliedLinesValidator::fill(AppliedCells& cells, int row, const AppliedDocument& doc)
{
    cells.setCell(row, Control, doc.control);
    cells.setCell(row, Name, doc.accountName);
    cells.setCell(row, Balance, amountText(doc.balance));
    // With a balance of 80.00, a blank amount or 100.00 becomes 80.00, while a partial 50.00 is
    // kept.
    if (trimmed(cells, row, Amount).isEmpty() || amountOf(cells, row, Amount) > doc.balance)
        cells.setCell(row, Amount, amountText(doc.balance));
}

bool AppliedLinesValidator::otherRowShows(const AppliedCells& cells, int row, const QString& control)
{
    for (int i = 1; i < cells.rowCount(); ++i) {
        if (i != row && cells.cell(i, Control) == control)
            return true;
    }
    return false;
}

// Compares the typed cells rather than the control key, so it also catches a row whose lookup
// found nothing and whose Control cell is therefore blank. It can run before any lookup.
bool AppliedLinesValidator::otherRowKeyed(const AppliedCells& cells, int row)
{
    const auto key = [&cells](int i) {
        return cells.cell(i, Type) + cells.cell(i, Number) + cells.cell(i, Account);
    };
    const QString own = key(row);
    for (int i = 1; i < cells.rowCount(); ++i) {
        if (i != row && key(i) == own)
            return true;
    }
    return false;
}

QVector<AppliedLine> AppliedLinesValidator::lines(const AppliedCells& cells)
{
    QVector<AppliedLine> out;
    for (int row = 1; row < cells.rowCount(); ++row) {
        // A half-filled row is skipped without a message, and so counts neither in the total nor
        // at save. Name and balance are not required.
        bool given = true;
        for (int col : {int(Type), int(Number), int(Account), int(Amount), int(Control)})
            given = given && !trimmed(cells, row, col).isEmpty();
        if (given)
            out.append({row, cells.cell(row, Control), amountOf(cells, row, Balance), amountOf(cells, row, Amount)});
    }
    return out;
}

Currency AppliedLinesValidator::total(const AppliedCells& cells)
{
    Currency sum;
    for (const AppliedLine& line : lines(cells))
        sum += line.amount;
    return sum;
}

QString AppliedLinesValidator::checkForSave(AppliedCells& cells,
                                            const std::function<Currency(const QString&)>& storedAmounts)
{
    // The first pass applies the rules that need no balance, so a duplicate or a wrong type is
    // reported before any balance is read or any cell rewritten. Each pass stops at the first row
    // refused.
    const QVector<AppliedLine> applied = lines(cells);
    QSet<QString> controls;
    for (const AppliedLine& line : applied) {
        if (line.amount.isNegative())
            return cashtext::Negative;
        if (controls.contains(line.control))
            return cashtext::TwiceByAccount;
        const auto type = m_lookups.type(cells.cell(line.row, Type));
        if (!type)
            return cashtext::UnknownType;
        if (const QString text = directionRefusal(*type); !text.isEmpty())
            return text;
        controls.insert(line.control);
    }
    for (const AppliedLine& line : applied) {
        // What this document already applied has lowered the stored balance, so it is added back.
        // With 30.00 stored and 70.00 applied earlier, 100.00 is available and a new amount of
        // 80.00 passes.
        const Currency now = m_lookups.balance(line.control) + storedAmounts(line.control);
        // Another workstation paid (or changed) the document since the row was filled.
        const bool moved = now != line.balance;
        // The cell is refreshed even if the amount still fits, because writeAppliedLines reads the
        // rows again and stores the balance it finds there.
        if (moved)
            cells.setCell(line.row, Balance, amountText(now));
        if (line.amount <= now)
            continue;
        // If 100.00 was shown, 50.00 is left and 80.00 is applied, the text explains the change.
        // If the balance has not moved, the amount itself was too high.
        return moved ? cashtext::balanceChanged(cells.cell(line.row, Type), cells.cell(line.row, Number), now,
                                                line.amount)
                     : cashtext::AboveBalance;
    }
    return {};
}

QString cashtext::balanceChanged(const QString& type, const QString& number, Currency now, Currency amount)
{
    // Passing the four values in one arg call replaces the markers in a single pass, so a percent
    // sign inside a document number is not taken for another marker.
    return QStringLiteral("El saldo del documento %1 %2 cambió desde que se mostró (otra estación de trabajo lo "
                          "abonó o lo modificó): ahora es %3, menor que el abono de %4. La línea muestra el saldo "
                          "actual; corrija el abono.")
        .arg(type.trimmed(), number.trimmed(), AppliedLinesValidator::amountText(now),
             AppliedLinesValidator::amountText(amount));
}

}  // namespace nv
