#include "platform/components/ComponentRegistry.h"

#include "runtime/NvError.h"

namespace nv {

void ComponentRegistry::add(const QString& name, Factory factory)
{
    const QString key = name.toCaseFolded();
    if (m_factories.contains(key))
        throw NvError::runtime(rt::DuplicateKey, QStringLiteral("ComponentRegistry.add"));
    m_factories.insert(key, std::move(factory));
}

bool ComponentRegistry::contains(const QString& name) const
{
    return m_factories.contains(name.toCaseFolded());
}

std::unique_ptr<QObject> ComponentRegistry::create(const QString& name) const
{
    const auto found = m_factories.constFind(name.toCaseFolded());
    return found == m_factories.cend() ? nullptr : found.value()();
}

ComponentRegistry& componentRegistry()
{
    static ComponentRegistry registry;
    return registry;
}

}  // namespace nv
