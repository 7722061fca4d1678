#pragma once

#include "runtime/Value.h"

#include <QList>
#include <QString>
#include <functional>

namespace nv {

namespace db {
class Connection;
class Recordset;
}  // namespace db

// Runs `sql`, whose "%1" stands for a list of `values`, in as many statements
// as the engine's limit of bound parameters asks, and hands over every row.
void forEachInList(db::Connection& connection, const QString& sql, const QList<Value>& values,
                   const std::function<void(const db::Recordset&)>& each);

}  // namespace nv
