#include "library/clsLibrarySystem.h"

#include "runtime/NvError.h"

namespace nv {

namespace {

constexpr qint32 kCannotCreateComponent = 429;

ScriptHostFactory& hostFactory()
{
    static ScriptHostFactory factory;
    return factory;
}

}  // namespace

void clsLibrarySystem::setScriptHostFactory(ScriptHostFactory factory)
{
    hostFactory() = std::move(factory);
}

qint16 clsLibrarySystem::ExecuteSub(const QString& xSub, const QString& xSource, const QList<Value>& Parameters)
{
    std::unique_ptr<ScriptHost> host = hostFactory() ? hostFactory()() : nullptr;
    if (!host)
        throw NvError(kCannotCreateComponent, QStringLiteral("No hay un intérprete de scripts instalado"),
                      QStringLiteral("clsLibrarySystem.ExecuteSub"));
    try {
        host->addCode(xSource);
        if (!host->hasProcedure(xSub))
            return -1;
    } catch (...) {
        return -1;
    }
    // More values than a procedure can take would run nothing; that is no success.
    qint16 answer = Parameters.size() <= MaxArguments ? 1 : -1;
    try {
        if (answer == 1)
            host->run(xSub, Parameters);
    } catch (...) {
        answer = -1;
    }
    try {
        host->reset();
    } catch (...) {
        answer = -1;
    }
    return answer;
}

}  // namespace nv
