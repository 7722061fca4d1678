#pragma once

#include <QString>
#include <QStringList>

namespace nv::db {

class Command;

// The text of the first column of every row `select` gives, in its order, each
// after `prefix` (a Null reads as ""): a long list of keys read with one string
// per row and no field values, which a static recordset would build and drop.
QStringList columnTexts(const Command& select, const QString& prefix = {});

}  // namespace nv::db
