/*
 * Maps target names to the functions that commands run. A name without an entry shows the
 * placeholder message instead of failing.
 */
#include "app/shell/TargetRegistry.h"

#include "platform/prompts/Prompter.h"

namespace nv {

const QString TargetRegistry::PlaceholderText = QStringLiteral("Opción no disponible todavía");

void TargetRegistry::add(const QString& name, Target target)
{
    // An empty function is never stored, because calling one throws; run() can therefore call
    // whatever it finds.
    if (target)
        m_targets.insert(name, std::move(target));
    else
        m_targets.remove(name);
}

QStringList TargetRegistry::names() const
{
    QStringList names = m_targets.keys();
    // QHash gives its keys in no fixed order.
    names.sort();
    return names;
}

void TargetRegistry::run(const QString& name, const TargetCall& call) const
{
    const auto found = m_targets.constFind(name);
    if (found != m_targets.cend()) {
        (*found)(call);
        return;
    }
    prompter()->message(PlaceholderText, QString(), Prompter::Icon::Information);
}

TargetRegistry& targetRegistry()
{
    static TargetRegistry registry;
    return registry;
}

}  // namespace nv
