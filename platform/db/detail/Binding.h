#pragma once

#include <memory>

namespace nv::db {
class Command;
class UntrustedSqlScope;
}

namespace nv::db::detail {

class Statement;

// Binds the command's parameters to a statement of the same parameters.
// Raises when the SQL has a parameter the command lacks, or the reverse.
void bindParameters(Statement& statement, const Command& command);

// While it lives, what is prepared for a command marked outside text
// (Command::limitTo) prepares under its limits; nothing for the program's own.
class CommandLimits {
public:
    explicit CommandLimits(const Command& command);
    ~CommandLimits();
    CommandLimits(const CommandLimits&) = delete;
    CommandLimits& operator=(const CommandLimits&) = delete;

private:
    std::unique_ptr<UntrustedSqlScope> m_scope;
};

}  // namespace nv::db::detail
