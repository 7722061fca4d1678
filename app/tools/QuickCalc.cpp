/*
 * Runs a calculator with arithmetic, memory and financial keys, fed one key text at a time.
 * processKey() hands each key on, and the operand is read back from the display text, so the
 * display is working state and not only output. Arithmetic goes strictly left to right: m_total
 * holds the left operand and m_pending the operator waiting for the right one. The tvm functions
 * solve one equation for a rate, a number of periods or an amount, and return none where they find
 * no finite answer.
 */
#include "app/tools/QuickCalc.h"

#include "controls/widgets/PatternFormat.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace nv {

namespace {

constexpr int RateIterations = 20;
constexpr double RateTolerance = 1e-7;

// Lets the formulas divide without testing first: a division by zero gives infinity or NaN, which
// becomes none here.
std::optional<double> finite(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

// Halves to the even neighbour; none outside the 32-bit range.
std::optional<qint32> roundedPeriods(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = std::nearbyint(value);
    if (rounded < std::numeric_limits<qint32>::min() || rounded > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(rounded);
}

bool isDigitKey(const QString& key)
{
    return key.size() == 1 && ((key[0] >= u'0' && key[0] <= u'9') || key[0] == u'.');
}

bool isOperatorKey(const QString& key)
{
    static const QStringList Operators{QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*"),
                                       QStringLiteral("/"), QStringLiteral("=")};
    return Operators.contains(key);
}

bool isMemoryKey(const QString& key)
{
    static const QStringList Memory{QStringLiteral("mc"), QStringLiteral("mr"), QStringLiteral("m+"),
                                    QStringLiteral("m-")};
    return Memory.contains(key);
}

bool isFinancialKey(const QString& key)
{
    static const QStringList Financial{QStringLiteral("pv"),  QStringLiteral("fv"),   QStringLiteral("n"),
                                       QStringLiteral("i"),   QStringLiteral("pmt"),  QStringLiteral("nx12"),
                                       QStringLiteral("i/12")};
    return Financial.contains(key);
}

}  // namespace

namespace tvm {

// Solves pv * g + payment * (g - 1) / rate + fv = 0 with g = (1 + rate)^periods; money paid and
// money received have opposite signs. A rate of 0.1, 2 periods, no payment and a present value of
// -100 give g = 1.21 and a result of 121. Rate 0 has its own branch, since the formula divides by
// the rate.
std::optional<double> futureValue(double rate, double periods, double payment, double presentValue)
{
    if (rate == 0)
        return finite(-(presentValue + payment * periods));
    const double growth = std::pow(1 + rate, periods);
    return finite(-(presentValue * growth + payment * (growth - 1) / rate));
}

std::optional<double> presentValue(double rate, double periods, double payment, double futureValue)
{
    if (rate == 0)
        return finite(-(futureValue + payment * periods));
    const double growth = std::pow(1 + rate, periods);
    return finite(-(futureValue + payment * (growth - 1) / rate) / growth);
}

// Zero periods make the divisor 0 in both branches, so finite() returns none.
std::optional<double> payment(double rate, double periods, double presentValue, double futureValue)
{
    if (rate == 0)
        return finite(-(presentValue + futureValue) / periods);
    const double growth = std::pow(1 + rate, periods);
    return finite(-(presentValue * growth + futureValue) * rate / (growth - 1));
}

std::optional<double> periods(double rate, double payment, double presentValue, double futureValue)
{
    if (rate == 0)
        return finite(-(presentValue + futureValue) / payment);
    if (rate <= -1)
        return std::nullopt;
    // The same equation solved for the growth. With rate 0.1, no payment, -100 and 121 the ratio
    // is -12.1 / -10 = 1.21, and log(1.21) / log(1.1) gives 2 periods.
    const double ratio = (payment - futureValue * rate) / (payment + presentValue * rate);
    // Written as a negation so that NaN, from 0 / 0, is refused along with zero and negative
    // ratios, which have no logarithm.
    if (!(ratio > 0))
        return std::nullopt;
    return finite(std::log(ratio) / std::log1p(rate));
}

std::optional<double> rate(double periods, double payment, double presentValue, double futureValue, double guess)
{
    if (!(periods > 0))
        return std::nullopt;
    double r = guess;
    for (int step = 0; step < RateIterations; ++step) {
        double value = 0;
        double slope = 0;
        // Near 0 the general form subtracts nearly equal numbers and divides by a tiny rate, and
        // at 0 it would be 0 / 0.
        if (std::abs(r) < 1e-10) {  // the limits as the rate goes to 0
            value = presentValue + payment * periods + futureValue;
            slope = periods * presentValue + payment * periods * (periods - 1) / 2;
        } else {
            const double growth = std::pow(1 + r, periods);
            const double growthSlope = periods * std::pow(1 + r, periods - 1);
            value = presentValue * growth + payment * (growth - 1) / r + futureValue;
            slope = presentValue * growthSlope + payment * (growthSlope * r - (growth - 1)) / (r * r);
        }
        if (slope == 0 || !std::isfinite(value) || !std::isfinite(slope))
            return std::nullopt;
        const double next = r - value / slope;
        if (!std::isfinite(next) || next <= -1)
            return std::nullopt;
        if (std::abs(next - r) < RateTolerance)
            return next;
        r = next;
    }
    return std::nullopt;
}

}  // namespace tvm

// Fifteen significant digits hide the binary remainder, so 0.1 + 0.2 shows as 0.3; very large or
// small values take an exponent, as in 1E+15, which readLenient() accepts.
QString generalNumber(double value)
{
    if (value == 0)
        return QStringLiteral("0");  // also -0
    return QString::number(value, 'g', 15).toUpper();
}

std::optional<double> readStrict(const QString& text)
{
    const auto decimal = readDecimal(text);
    if (!decimal)
        return std::nullopt;
    const QString plain = (decimal->negative ? QStringLiteral("-") : QString()) +
                          (decimal->integer.isEmpty() ? QStringLiteral("0") : decimal->integer) + u'.' +
                          decimal->fraction + u'0';
    return finite(plain.toDouble());
}

// Takes the number the text begins with and ignores the rest: 1,234.50 gives 1234.5, and the word
// error gives 0.
double readLenient(const QString& text)
{
    static const QRegularExpression leading(
        QStringLiteral("^\\s*([+-]?(?:\\d[\\d,]*\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)"));
    const auto match = leading.match(text);
    if (!match.hasMatch())
        return 0;
    return match.captured(1).remove(u',').toDouble();
}

void QuickCalcEngine::reload()
{
    m_display = QStringLiteral("0.00");
    m_tape.clear();
    m_newEntry = true;
    m_computeMode = false;
    m_memoryShown = false;
    m_total = 0;
    m_pending.clear();
    m_memory = 0;
}

void QuickCalcEngine::show(double value)
{
    m_display = std::isfinite(value) ? generalNumber(value) : QStringLiteral("error");
}

// The result of "+/-", "%" and "1/x": the new running total, shown.
void QuickCalcEngine::showTotal(double value)
{
    if (!std::isfinite(value)) {
        fail();
        return;
    }
    m_total = value;
    show(value);
}

// Keeps m_total and m_pending, so the operand can be typed again: 8 / 0 = shows error, and then 2
// = gives 4.
void QuickCalcEngine::fail()
{
    m_display = QStringLiteral("error");
    m_newEntry = true;
}

void QuickCalcEngine::processKey(const QString& key)
{
    if (isDigitKey(key)) {
        appendEntry(key);
    } else if (isOperatorKey(key)) {
        applyOperator(key);
    } else if (isFinancialKey(key)) {
        if (!financialKey(key))
            m_display = QStringLiteral("error");
    } else if (key == u"+/-") {
        showTotal(readLenient(m_display) * -1);
    } else if (key == u"%") {
        showTotal(readLenient(m_display) * 0.01);
    } else if (key == u"1/x") {
        const double value = readLenient(m_display);
        if (value == 0)
            fail();
        else
            showTotal(1 / value);
    } else if (key == u"sqrt") {
        // Does not touch m_total, so the root serves as the right operand: 9 + 16 sqrt = gives 13.
        const auto value = readStrict(m_display);
        if (value && *value >= 0)
            show(std::sqrt(*value));
        else
            m_display = QStringLiteral("error");
        m_newEntry = true;
    } else if (isMemoryKey(key)) {
        memoryKey(key);
    } else if (key == u"back") {
        // Only a number being typed can be shortened, not a finished result. Removing its last
        // character leaves a 0 that the next digit replaces.
        if (!m_newEntry) {
            if (m_display.size() <= 1) {
                m_display = QStringLiteral("0");
                m_newEntry = true;
            } else {
                m_display.chop(1);
            }
        }
    } else if (key == u"ce") {
        if (m_total != 0) {
            show(m_total);
        } else {
            m_display = QStringLiteral("0.00");
            m_newEntry = true;
        }
        m_pending.clear();
    } else if (key == u"c") {
        m_total = 0;
        m_newEntry = true;
        m_pending.clear();
        m_display = QStringLiteral("0.00");
        m_pv = m_fv = m_rate = m_payment = 0;
        m_periods = 0;
        addTapeLine(m_display);
    } else if (key != u"cpt") {
        return;  // no such key
    }
    // Compute mode lasts for one key: "cpt" switches it, and any other known key ends it, after
    // financialKey() has read it. Unknown keys have returned above and leave it as it was.
    m_computeMode = key == u"cpt" ? !m_computeMode : false;
}

void QuickCalcEngine::appendEntry(const QString& key)
{
    QString entry = m_newEntry ? QString() : m_display;
    m_newEntry = false;
    // A second point is dropped: 1 . 5 . 2 gives 1.52.
    if (key != u"." || !entry.contains(u'.'))
        entry += key;
    m_display = entry;
}

void QuickCalcEngine::memoryKey(const QString& key)
{
    if (key == u"mc") {
        m_memory = 0;
        m_memoryShown = false;
    } else if (key == u"mr") {
        show(m_memory);
    } else {
        const auto value = readStrict(m_display);
        const double memory = !value ? 0 : key == u"m+" ? *value + m_memory : m_memory - *value;
        if (!value || !std::isfinite(memory)) {
            fail();
            return;
        }
        m_memory = memory;
        m_memoryShown = memory != 0;
    }
}

// Carries out the operator that was waiting, not the one pressed, which is stored for the next
// call. In 2 + 3 * 4 = the star computes 5 and the equals sign 20.
void QuickCalcEngine::applyOperator(const QString& key)
{
    addTapeLine(m_display + m_pending);
    std::optional<double> result;
    bool arithmetic = true;
    if (m_pending == u"=") {
        result = m_total;
    } else if (const auto value = readStrict(m_display); !value) {
        result = std::nullopt;
    } else if (m_pending == u"+") {
        result = *value + m_total;
    } else if (m_pending == u"-") {
        result = m_total - *value;
    } else if (m_pending == u"*") {
        result = *value * m_total;
    } else if (m_pending == u"/") {
        result = m_total / *value;
    } else {
        // No arithmetic is waiting, for example at the start or after a financial key, so the
        // display becomes the first operand and no result line goes to the tape.
        result = value;
        arithmetic = false;
    }
    if (!result || !std::isfinite(*result)) {
        fail();
        return;
    }
    if (arithmetic)
        addTapeLine(QString(10, u' ') + generalNumber(*result) + u'=');
    show(*result);
    m_total = *result;
    m_pending = key;
    m_newEntry = true;
}

// Stores the display into the key's register, or in compute mode computes the
// register from the other four. False, with every register as it was, when
// that fails.
bool QuickCalcEngine::financialKey(const QString& key)
{
    const bool rateKey = key == u"i" || key == u"i/12";
    const bool periodsKey = key == u"n" || key == u"nx12";
    std::optional<double> value;
    if (m_computeMode && key == u"pv")
        value = tvm::presentValue(m_rate, m_periods, m_payment, m_fv);
    else if (m_computeMode && key == u"fv")
        value = tvm::futureValue(m_rate, m_periods, m_payment, m_pv);
    else if (m_computeMode && key == u"n")
        value = tvm::periods(m_rate, m_payment, m_pv, m_fv);
    else if (m_computeMode && key == u"i")
        value = tvm::rate(m_periods, m_payment, m_pv, m_fv);
    else if (m_computeMode && key == u"pmt")
        value = tvm::payment(m_rate, m_periods, m_pv, m_fv);
    else if (const auto shown = readStrict(m_display)) {
        // The keys nx12 and i/12 have no computing branch, so they come here even in compute mode.
        // A yearly 6 entered with i/12 is stored as 0.005 per month, and 30 with nx12 becomes 360.
        value = *shown;
        if (key == u"nx12")
            value = *shown * 12;
        else if (key == u"i")
            value = *shown * 0.01;
        else if (key == u"i/12")
            value = *shown / 12 * 0.01;
    }
    if (!value)
        return false;

    double stored = *value;
    if (periodsKey) {
        // The register holds whole periods and the display shows the rounded figure: a computed
        // 11.6 becomes 12.
        const auto periods = roundedPeriods(*value);
        if (!periods)
            return false;
        m_periods = *periods;
        stored = *periods;
        m_display = generalNumber(stored);
    } else if (rateKey) {
        m_rate = stored;
        m_display = formatByPattern(generalNumber(stored * 100), QStringLiteral("#.00"));
    } else {
        (key == u"pv" ? m_pv : key == u"fv" ? m_fv : m_payment) = stored;
        m_display = formatByPattern(generalNumber(stored), QStringLiteral("#,###.00"));
    }
    m_total = stored;
    m_pending = key;
    m_newEntry = true;
    return true;
}

}  // namespace nv
