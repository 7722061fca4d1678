#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace nv {

// Time-value-of-money functions: payments at the end of each period, money
// paid out negative. None when no result exists (no convergence, a division
// by zero, a result out of range).
namespace tvm {
std::optional<double> presentValue(double rate, double periods, double payment, double futureValue);
std::optional<double> futureValue(double rate, double periods, double payment, double presentValue);
std::optional<double> payment(double rate, double periods, double presentValue, double futureValue);
std::optional<double> periods(double rate, double payment, double presentValue, double futureValue);
// By Newton's iteration from `guess`; none after 20 steps without convergence.
std::optional<double> rate(double periods, double payment, double presentValue, double futureValue,
                           double guess = 0.1);
}  // namespace tvm

// The calculator's text forms of a number: up to 15 significant digits, "."
// decimal, no grouping, no trailing zeros, "1E+15" where the plain form needs more.
QString generalNumber(double value);
// The whole text as a number ("," grouping accepted); none when it is no number.
std::optional<double> readStrict(const QString& text);
// The longest leading number (sign, digits with "," grouping and one point, an
// exponent); 0 when there is none.
double readLenient(const QString& text);

// The desk calculator's state and keys, by key name ("0".."9", ".", "+", "-",
// "*", "/", "=", "+/-", "%", "1/x", "sqrt", "back", "ce", "c", "mc", "mr",
// "m+", "m-", and the financial keys "pv", "fv", "n", "i", "pmt", "nx12",
// "i/12", "cpt"). Arithmetic runs in doubles on a running total with one
// pending operator; the financial registers survive `reload`.
class QuickCalcEngine {
public:
    void processKey(const QString& key);
    // The state of a freshly loaded window; the financial registers are kept.
    void reload();
    void clearTape() { m_tape.clear(); }

    const QString& display() const { return m_display; }
    const QStringList& tape() const { return m_tape; }
    // The memory indicator "M" shows.
    bool memoryShown() const { return m_memoryShown; }
    // The next financial key computes its register.
    bool computeMode() const { return m_computeMode; }

private:
    void appendEntry(const QString& key);
    void applyOperator(const QString& key);
    bool financialKey(const QString& key);
    void memoryKey(const QString& key);
    void show(double value);
    void showTotal(double value);
    void fail();
    void addTapeLine(const QString& text) { m_tape << text; }

    QString m_display = QStringLiteral("0.00");
    QStringList m_tape;
    bool m_newEntry = true;
    bool m_computeMode = false;
    bool m_memoryShown = false;
    double m_total = 0;
    QString m_pending;
    double m_memory = 0;
    double m_pv = 0;
    double m_fv = 0;
    double m_rate = 0;
    qint32 m_periods = 0;
    double m_payment = 0;
};

}  // namespace nv
