#pragma once

#include "runtime/Value.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace nv {

namespace db {
class Command;
}

// The one condition type of the program: comparisons that must all hold, of
// columns of a statement's result with values. Column names are checked against
// the columns of the statement the condition restricts and quoted; values always
// travel as bound parameters, never inside the SQL text, so a value holding a
// quote, ";" or SQL text is matched literally. Filter builders produce it; the
// collections and list controls consume it.
//
//     ListFilter f;
//     f.where(u"Nombre", ListFilter::Like, u"Ma%").whereDate(u"Fecha", ListFilter::GreaterOrEqual, from);
//     ListFilter both = tabs; both.andAlso(f);   // tabs' values first, then f's
class ListFilter {
public:
    // Contains: the value anywhere in the text, its "%" and "_" taken literally.
    enum Operator { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, Like, IsNull, IsNotNull, Contains };

    struct Condition {
        QString column;      // a result column, checked and quoted
        QString expression;  // or an expression of the program's own resources, used as written
        Operator op = Equal;
        Value value;
        bool datePart = false;  // compare the "YYYY-MM-DD" part of a stored date

        friend bool operator==(const Condition&, const Condition&) = default;
    };

    ListFilter& where(const QString& column, Operator op, const Value& value = {});
    // Compares the date part of a date column (stored with or without a time) with `date`.
    ListFilter& whereDate(const QString& column, Operator op, QDate date);
    // A comparison whose left side is SQL from the program's resources (a list
    // layout's field expression), never text a user typed; it is not checked.
    ListFilter& whereExpression(const QString& expression, Operator op, const Value& value);
    // Adds the conditions of `other`; its values follow this filter's in order.
    ListFilter& andAlso(const ListFilter& other);

    bool isEmpty() const { return m_conditions.isEmpty(); }
    const QList<Condition>& conditions() const { return m_conditions; }

    // The SQL condition ("" when empty) with parameters :f1, :f2, ... Raises
    // run-time error 5 naming the column when it is not one of `columns`
    // (compared without regard to letter case).
    QString sql(const QStringList& columns) const;
    // Binds the values of sql()'s parameters.
    void bind(db::Command& command) const;

    friend bool operator==(const ListFilter&, const ListFilter&) = default;

private:
    QList<Condition> m_conditions;
};

}  // namespace nv
