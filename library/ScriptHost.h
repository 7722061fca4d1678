#pragma once

#include "runtime/Value.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace nv {

// A script interpreter that runs procedures of a script text. One host serves
// one call of clsLibrarySystem::ExecuteSub. Failures raise (any exception).
class ScriptHost {
public:
    virtual ~ScriptHost() = default;

    // Compiles the script text into the host's module.
    virtual void addCode(const QString& source) = 0;
    virtual bool hasProcedure(const QString& name) const = 0;
    // Runs the procedure with these arguments; objects reach it as the same instances.
    virtual void run(const QString& name, const QList<Value>& arguments) = 0;
    // Discards the module and its code.
    virtual void reset() = 0;
};

// Makes a new host; none is installed until the program registers one.
using ScriptHostFactory = std::function<std::unique_ptr<ScriptHost>()>;

}  // namespace nv
