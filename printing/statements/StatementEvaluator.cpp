/*
 * Turns the stored text of a design cell into the text to print. evaluate() hands cells starting
 * with "@" to direct() and the others to expression(), which returns plain text trimmed and works
 * through a formula from left to right, fetching operands with valueOf() and combining them with
 * operate(). Amounts stay exact in sums and differences; multiplication, division or leaving the
 * Currency range turns them into doubles. Balances answers the account lookups, and the evaluator
 * keeps only a reference to it, so it must outlive the evaluator.
 */
#include "printing/statements/StatementEvaluator.h"

#include "datalayer/ledger/LedgerCodes.h"
#include "platform/errors/ErrorReporter.h"
#include "runtime/Numbers.h"
#include "runtime/NvError.h"

#include <cmath>
#include <limits>

namespace nv::statements {

namespace {

const QString Source = QStringLiteral("clsDEEFPrintEF");

// A data fault of a design is logged, never shown: the statement still prints.
void logFault(qint32 number, const QString& description, const char* procedure)
{
    errorReporter()->report(NvError(number, description, Source),
                            Source + QLatin1Char('.') + QLatin1String(procedure), true);
}

// The longest leading decimal number, with an optional sign; none reads 0.
double leadingNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    const qsizetype start = i;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        ++i;
    bool digits = false;
    bool point = false;
    // A second point ends the number, as does any other character: "-12.5abc" reads -12.5 and
    // "1.2.3" reads 1.2.
    for (; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            digits = true;
        else if (ch == QLatin1Char('.') && !point)
            point = true;
        else
            break;
    }
    // A sign or a point alone is not a number, so "-" and "." read 0.
    if (!digits)
        return 0;
    return text.mid(start, i - start).toDouble();
}

// Expects bare digits without sign or point. A comma goes in front of a digit when the count of
// digits from there on is a multiple of three: "1234567" gets one with 6 left and one with 3 left,
// giving "1,234,567". The test i > 0 keeps "123" from becoming ",123".
QString grouped(const QString& digits)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char(',');
        out += digits.at(i);
    }
    return out;
}

// Sums stay exact while both sides are amounts; past the range they go on as numbers.
FormulaValue exactOrNumber(Currency left, Currency right, QChar op)
{
    // An NvError thrown by the Currency arithmetic is what selects the path in doubles.
    try {
        return FormulaValue::ofAmount(op == QLatin1Char('+') ? left + right : left - right);
    } catch (const NvError&) {
        const double l = left.toDouble();
        const double r = right.toDouble();
        return FormulaValue::ofNumber(op == QLatin1Char('+') ? l + r : l - r);
    }
}

// Empty and Text values carry number 0 and so count as zero too. A remainder such as 0.1 + 0.2 -
// 0.3, about 5.6e-17, also passes as zero.
bool isZero(const FormulaValue& value)
{
    if (value.kind == FormulaValue::Kind::Amount)
        return value.amount.isZero();
    // Doubles carry binary noise: zero is zero to nine decimals.
    return std::round(value.number * 1e9) == 0;
}

}  // namespace

// The index holds row positions, not pointers, so a copied Balances refers to its own rows and not
// to those of the source.
Balances::Balances(std::vector<BalanceRow> rows) : m_rows(std::move(rows))
{
    m_first.reserve(qsizetype(m_rows.size()));
    // From the last row up, so that the first row of a code is the one kept.
    for (qsizetype i = qsizetype(m_rows.size()) - 1; i >= 0; --i) {
        // Keys need the padded form that find() builds with accountCode(), or a short code would
        // never match. Inserting an existing key replaces its position, which is why the loop
        // direction decides which duplicate wins.
        const QString& code = m_rows[size_t(i)].code;
        if (code.size() == AccountCodeWidth)
            m_first.insert(code, i);
        else
            m_first.insert(fitsAccountCode(code) ? accountCode(code) : code, i);
    }
}

// The pointer leads into m_rows and is valid only as long as this object keeps its rows.
const BalanceRow* Balances::find(const QString& digits) const
{
    if (digits.size() > AccountCodeWidth)
        return nullptr;
    const auto found = m_first.constFind(accountCode(digits));
    return found == m_first.constEnd() ? nullptr : &m_rows[size_t(*found)];
}

double FormulaValue::toDouble() const
{
    switch (kind) {
    case Kind::Empty: return 0;
    case Kind::Amount: return amount.toDouble();
    case Kind::Number: return number;
    case Kind::Text: return leadingNumber(text);
    }
    return 0;
}

QString FormulaValue::toText() const
{
    switch (kind) {
    case Kind::Empty: return {};
    case Kind::Amount: return amount.toString();
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 gives "0.3".
    case Kind::Number: return QString::number(number, 'g', 15);
    case Kind::Text: return text;
    }
    return {};
}

QString formatAmount(const FormulaValue& value)
{
    // The zero test comes before rounding to two decimals, so 0.001 prints as "0.00" and not as a
    // blank.
    if (isZero(value))
        return QStringLiteral(" ");
    // The sign is set aside and only the magnitude is formatted, because grouping works on digits
    // alone. For -1234.5 the steps are "1234.50", "1,234.50" and "(1,234.50)".
    bool negative = false;
    QString plain;
    if (value.kind == FormulaValue::Kind::Amount) {
        negative = value.amount.isNegative();
        plain = value.amount.abs().toString(2, Rounding::HalfAwayFromZero);
    } else {
        negative = value.number < 0;
        const double magnitude = std::fabs(value.number);
        // Going through Currency gives a double the same rounding of halves as an amount. Larger
        // magnitudes are formatted directly as doubles.
        if (magnitude < 9e14)
            plain = Currency::fromDouble(magnitude).toString(2, Rounding::HalfAwayFromZero);
        else
            plain = QString::number(magnitude, 'f', 2);
    }
    // Both ways of formatting ask for two decimals, so there is a point to split at.
    const qsizetype point = plain.indexOf(QLatin1Char('.'));
    const QString text = grouped(plain.left(point)) + plain.mid(point);
    return negative ? QLatin1Char('(') + text + QLatin1Char(')') : text;
}

// The test looks at the untrimmed text: with a blank before the "@" the cell goes to expression()
// and prints as plain text.
CellText StatementEvaluator::evaluate(const QString& valuecell) const
{
    if (valuecell.startsWith(QLatin1Char('@')))
        return direct(valuecell);
    bool amount = false;
    const QString text = expression(valuecell, &amount);
    return {text, amount, std::nullopt, 0};
}

// "@DIRECT(Total|3000|-50)" prints "Total" in a box of 3000 with offset -50. Any other name prints
// as the name itself, and the comparison is case-sensitive.
CellText StatementEvaluator::direct(const QString& valuecell) const
{
    QStringList arguments;
    const QString name = directName(valuecell, arguments);
    CellText cell;
    if (name != QLatin1String("DIRECT")) {
        cell.text = name;
        return cell;
    }
    switch (arguments.size()) {
    case 0: cell.text = valuecell; return cell;
    case 1:
    case 2:
    case 3: cell.text = arguments.at(0); break;
    default: cell.text = QStringLiteral("DIRECT"); return cell;
    }
    if (arguments.size() >= 2) {
        // A width that cannot be read leaves boxWidth unset, and the layout then uses the column's
        // stored width. The text prints either way.
        try {
            cell.boxWidth = toInt32Strict(arguments.at(1));
        } catch (const NvError& error) {
            logFault(error.number(), QStringLiteral("Ancho no valido en ") + valuecell, "GetFuncDirect");
        }
    }
    if (arguments.size() == 3) {
        // Text that is no number and a number outside the 16-bit range end in the same log entry;
        // the offset then stays 0.
        std::optional<qint32> offset;
        try {
            offset = toInt32Strict(arguments.at(2));
        } catch (const NvError&) {
        }
        if (offset && *offset >= std::numeric_limits<qint16>::min() && *offset <= std::numeric_limits<qint16>::max())
            cell.offset = *offset;
        else
            logFault(rt::Overflow, QStringLiteral("Desplazamiento no valido en ") + valuecell, "GetFuncDirect");
    }
    return cell;
}

// An opening parenthesis turns what was collected into the name, a closing one turns it into the
// arguments. Text without an opening parenthesis therefore yields an empty name.
QString StatementEvaluator::directName(const QString& text, QStringList& arguments)
{
    arguments.clear();
    const QString trimmed = text.trimmed();
    if (!trimmed.startsWith(QLatin1Char('@')))
        return {};
    QString name;
    QString argumentText;
    QString collected;
    for (qsizetype i = 1; i < trimmed.size(); ++i) {
        const QChar ch = trimmed.at(i);
        if (ch == QLatin1Char('(')) {
            name = collected;
            collected.clear();
        } else if (ch == QLatin1Char(')')) {
            argumentText = collected;
            collected.clear();
        } else {
            collected += ch;
        }
    }
    // Splitting an empty string would give one empty argument, so "()" is kept at none. Empty
    // parts inside count: "A||50" has three arguments.
    if (!argumentText.isEmpty())
        arguments = argumentText.split(QLatin1Char('|'));
    return name;
}

// Digits form an account code, not a literal number, and operators have no precedence:
// "=1101+1102*1103" multiplies the sum of the first two balances by the third. Parentheses are
// passed over, so "=SM(1101)" yields name SM and code 1101.
QString StatementEvaluator::expression(const QString& text, bool* amount) const
{
    if (amount)
        *amount = false;
    const QString trimmed = text.trimmed();
    if (!trimmed.startsWith(QLatin1Char('=')) && !trimmed.startsWith(QLatin1Char('+')))
        return trimmed;
    // Starting from Empty with a pending "+" lets the first operand go through the same step as
    // the others. Empty counts as an exact zero, so a first amount stays an amount.
    FormulaValue accumulator;
    QChar pending = QLatin1Char('+');
    QString name;
    QString code;
    const auto operand = [&] {
        const FormulaValue value = valueOf(name, code);
        accumulator = operate(accumulator, value, value.kind == FormulaValue::Kind::Text ? QLatin1Char('&') : pending);
    };
    for (qsizetype i = 1; i < trimmed.size(); ++i) {
        const QChar ch = trimmed.at(i);
        if (ch == QLatin1Char('+') || ch == QLatin1Char('-') || ch == QLatin1Char('*') || ch == QLatin1Char('/')) {
            // An operator completes the operand before it, which is combined using the previous
            // operator; only then does the new one become pending. With balances 500 and 200,
            // "=1101-1102" goes 0 + 500, then 500 - 200.
            operand();
            pending = ch;
            name.clear();
            code.clear();
        } else if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
            code += ch;
        } else if (ch != QLatin1Char('(') && ch != QLatin1Char(')')) {
            name += ch;
        }
    }
    // The last operand has no operator after it and is applied here. After a trailing operator the
    // code is empty and nothing more happens.
    if (!code.isEmpty())
        operand();
    // Zero formats as one blank and is trimmed to an empty text, so it is not flagged as an amount
    // and the page layout can treat the cell as empty.
    if (accumulator.isNumeric()) {
        const QString formatted = formatAmount(accumulator).trimmed();
        if (amount)
            *amount = !formatted.isEmpty();
        return formatted;
    }
    return accumulator.toText().trimmed();
}

// The kind of the result matters as much as its value: an unknown name or missing code gives an
// empty text, which expression() appends, while an account that is not found gives a zero amount,
// which takes part in the arithmetic.
FormulaValue StatementEvaluator::valueOf(const QString& name, const QString& code) const
{
    const QString function = name.toUpper();
    const bool balance = function.isEmpty();
    const bool accountName = function == QLatin1String("NOMBRE");
    const bool movement = function == QLatin1String("SM");
    if (!balance && !accountName && !movement)
        return FormulaValue::ofText({});
    if (code.trimmed().isEmpty() || m_balances.empty())
        return FormulaValue::ofText({});
    // Only logged here; find() then returns nothing for such a code and the cell goes on as for an
    // unknown account.
    if (code.size() > AccountCodeWidth)
        logFault(rt::InvalidArgument, QStringLiteral("Codigo de cuenta de mas de 12 digitos: ") + code, "GetValueCode");
    const BalanceRow* row = m_balances.find(code);
    // A row with zero balance is treated like a missing one: no name for NOMBRE, a zero amount for
    // the others.
    const bool shown = row && !row->balance.isZero();
    if (accountName)
        return FormulaValue::ofText(shown ? row->name : QString());
    if (!shown)
        return FormulaValue::ofAmount({});
    return FormulaValue::ofAmount(balance ? row->balance : row->balance - row->previous);
}

FormulaValue StatementEvaluator::operate(const FormulaValue& left, const FormulaValue& right, QChar op)
{
    const auto exact = [](const FormulaValue& v) {
        return v.kind == FormulaValue::Kind::Amount || v.kind == FormulaValue::Kind::Empty;
    };
    switch (op.unicode()) {
    case '&': return FormulaValue::ofText(left.toText() + right.toText());
    case '+':
    case '-':
        if (exact(left) && exact(right))
            return exactOrNumber(left.amount, right.amount, op);
        return FormulaValue::ofNumber(op == QLatin1Char('+') ? left.toDouble() + right.toDouble()
                                                             : left.toDouble() - right.toDouble());
    case '*': return FormulaValue::ofNumber(left.toDouble() * right.toDouble());
    case '/': {
        const double divisor = right.toDouble();
        // Division by zero gives Empty instead of an infinite number. If it is the last step the
        // cell prints blank; a later operand continues from 0.
        if (divisor == 0)
            return {};
        return FormulaValue::ofNumber(left.toDouble() / divisor);
    }
    default: return {};
    }
}

}  // namespace nv::statements
