#pragma once

#include "library/ScriptHost.h"

namespace nv {

// Runs one procedure of a script text through the installed script host.
class clsLibrarySystem {
public:
    static constexpr int MaxArguments = 3;

    // 1 when the procedure ran to its end; -1 when the text does not compile,
    // the procedure is missing, more than MaxArguments values are given, or
    // anything failed in or after the run. Without an installed host it raises
    // 429.
    static qint16 ExecuteSub(const QString& xSub, const QString& xSource, const QList<Value>& Parameters);

    // Installs the host factory for the whole program; an empty one removes it.
    static void setScriptHostFactory(ScriptHostFactory factory);
};

}  // namespace nv
