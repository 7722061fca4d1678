#pragma once

#include "runtime/Currency.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nv::statements {

// One account of the balances set a statement is evaluated over.
struct BalanceRow {
    QString code;  // 12 characters, blank-padded
    QString name;
    Currency balance;   // Saldos
    Currency previous;  // salant
};

// The balances set, with the first row of every code found in one lookup.
class Balances {
public:
    explicit Balances(std::vector<BalanceRow> rows = {});

    bool empty() const { return m_rows.empty(); }
    // The first row whose code is `digits` padded to 12; none for a code
    // longer than 12 characters.
    const BalanceRow* find(const QString& digits) const;

private:
    std::vector<BalanceRow> m_rows;
    QHash<QString, qsizetype> m_first;
};

// An intermediate value of a formula: nothing yet, an exact amount, a
// computed number or a text.
struct FormulaValue {
    enum class Kind { Empty, Amount, Number, Text };
    Kind kind = Kind::Empty;
    Currency amount;
    double number = 0;
    QString text;

    static FormulaValue ofAmount(Currency value) { return {Kind::Amount, value, 0, {}}; }
    static FormulaValue ofNumber(double value) { return {Kind::Number, {}, value, {}}; }
    static FormulaValue ofText(QString value) { return {Kind::Text, {}, 0, std::move(value)}; }

    bool isNumeric() const { return kind == Kind::Amount || kind == Kind::Number; }
    // The leading decimal number of the value's text; Empty reads 0.
    double toDouble() const;
    // "." as decimal point, no grouping.
    QString toText() const;
};

// What a cell prints: its text, and for a direct cell its own box and offset.
struct CellText {
    QString text;
    bool amount = false;  // a formatted number: never cut
    std::optional<qint32> boxWidth;
    qint32 offset = 0;

    bool operator==(const CellText&) const = default;
};

// "#,##0.00;(#,##0.00); ": grouped with two decimals, negatives in
// parentheses, zero as one blank; halves away from zero.
QString formatAmount(const FormulaValue& value);

// Evaluates the cell texts of a statement design over a balances set: direct
// cells ("@NAME(args)"), formulas ("=..." or "+..."), and plain texts.
class StatementEvaluator {
public:
    explicit StatementEvaluator(const Balances& balances) : m_balances(balances) {}

    CellText evaluate(const QString& valuecell) const;

    // The printed text of a formula or plain cell; `amount` tells a number.
    QString expression(const QString& text, bool* amount = nullptr) const;
    // The name of a direct cell; its arguments into `arguments`.
    static QString directName(const QString& text, QStringList& arguments);
    FormulaValue valueOf(const QString& name, const QString& code) const;
    static FormulaValue operate(const FormulaValue& left, const FormulaValue& right, QChar op);

private:
    CellText direct(const QString& valuecell) const;

    const Balances& m_balances;
};

}  // namespace nv::statements
