/*
 * Keeps a process-wide list of named factories that install extends and createAll runs through,
 * calling each factory once per call.
 */
#include "datalayer/company/YearCollections.h"

#include "datalayer/frame/YearContext.h"

#include <algorithm>

namespace nv::yearcollections {

namespace {

struct Kind {
    QString name;
    Factory make;
};

std::vector<Kind>& kinds()
{
    // Built at the first call, so install works even when called during the start-up
    // initialisation of another source file.
    static std::vector<Kind> installed;
    return installed;
}

}  // namespace

void install(const QString& name, Factory make)
{
    auto& installed = kinds();
    const bool known = std::any_of(installed.begin(), installed.end(),
                                   [&name](const Kind& kind) { return kind.name == name; });
    if (!known)
        installed.push_back(Kind{name, make});
}

std::vector<std::shared_ptr<YearCollection>> createAll()
{
    std::vector<std::shared_ptr<YearCollection>> made;
    for (const Kind& kind : kinds())
        made.push_back(kind.make());
    return made;
}

}  // namespace nv::yearcollections
