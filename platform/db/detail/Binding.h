#pragma once

namespace nv::db {
class Command;
}

namespace nv::db::detail {

class Statement;

// Binds the command's parameters to a statement of the same parameters.
// Raises when the SQL has a parameter the command lacks, or the reverse.
void bindParameters(Statement& statement, const Command& command);

}  // namespace nv::db::detail
