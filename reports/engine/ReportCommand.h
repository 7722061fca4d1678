#pragma once

#include "runtime/Value.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace nv::db {
class Command;
class Connection;
}  // namespace nv::db

namespace nv::report {

// One input parameter of a run: a query item of the dialog.
struct ReportParameter {
    QString name;
    qint32 dataType = 0;  // 7 date, 129 fixed-length text, 3 32-bit integer
    qint32 size = 0;      // metadata only: no value is cut, padded or refused
    Value value;
};

// The query command of one run: the dialog's query items in the dialog's
// order, found by name without regard to letter case. Procedures may change
// or append parameters.
class ReportCommand {
public:
    void append(ReportParameter parameter) { m_parameters.push_back(std::move(parameter)); }
    ReportParameter* find(const QString& name);
    const ReportParameter* find(const QString& name) const;
    // Sets the value of the parameter of that name, appending it when absent.
    void set(const QString& name, const Value& value, qint32 dataType = 0);
    const std::vector<ReportParameter>& parameters() const { return m_parameters; }

    // A command over `sql` with the parameters its text uses bound by name;
    // a name the text uses and this command lacks fails before any work.
    db::Command bound(db::Connection& connection, const QString& sql) const;
    // Raises NvError when the text uses a name this command lacks.
    void requireParameters(const QString& sql) const;

private:
    std::vector<ReportParameter> m_parameters;
};

// The ":name" parameters a query text uses, once each, in order of first use
// (texts in quotes and comments are skipped).
QStringList parameterNames(const QString& sql);

// A declared column of a stored query.
struct ColumnDecl {
    enum class Kind { Text, Date, Amount, Quantity, Double, Integer };
    QString name;
    Kind kind = Kind::Text;
};

// The column kinds a stored query declares on its leading comment line
// "-- columns: Fecha date, Numero text, Total amount"; raises NvError when the
// line is missing or names an unknown kind.
QList<ColumnDecl> declaredColumns(const QString& queryName, const QString& sql);
// The column type a kind takes in a scratch table.
QString sqlType(ColumnDecl::Kind kind);

}  // namespace nv::report
