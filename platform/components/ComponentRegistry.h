#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace nv {

// Components created by name ("Library.Class", letter case ignored), as the
// program created its optional components. An optional component that is not
// installed is simply not registered, and creating it gives none.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<QObject>()>;

    // Raises NvError rt::DuplicateKey when the name is already registered.
    void add(const QString& name, Factory factory);
    bool contains(const QString& name) const;
    // A new object of the component, or none when it is not registered.
    std::unique_ptr<QObject> create(const QString& name) const;

private:
    QHash<QString, Factory> m_factories;  // by case-folded name
};

// The registry of the process; libraries register their components at start.
ComponentRegistry& componentRegistry();

}  // namespace nv
