#pragma once

#include "runtime/Value.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace nv {

namespace db {
class Command;
}

// The condition a list window narrows a collection with: comparisons of
// columns of the collection's table with values, all of which must hold. The
// column names are checked against the table's columns and quoted; the values
// always travel as bound parameters, never inside the SQL text.
//
//     ListFilter f;
//     f.where(u"Nombre", ListFilter::Like, u"Ma%").where(u"Marca", ListFilter::Less, u"50");
class ListFilter {
public:
    enum Operator { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, Like, IsNull, IsNotNull };

    struct Condition {
        QString column;
        Operator op = Equal;
        Value value;
    };

    ListFilter& where(const QString& column, Operator op, const Value& value = {});

    bool isEmpty() const { return m_conditions.isEmpty(); }
    const QList<Condition>& conditions() const { return m_conditions; }

    // The SQL condition ("" when empty) with parameters :f1, :f2, ... Raises
    // run-time error 5 naming the column when it is not one of `columns`
    // (compared without regard to letter case).
    QString sql(const QStringList& columns) const;
    // Binds the values of sql()'s parameters.
    void bind(db::Command& command) const;

private:
    QList<Condition> m_conditions;
};

}  // namespace nv
