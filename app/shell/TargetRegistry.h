#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace nv {

class frmMainSystem;

// What a target is given when a command opens it.
struct TargetCall {
    qint16 code = 0;       // the action code, 0 for commands without one
    QString name;          // the command name (the report's name for the report groups)
    frmMainSystem* mainWindow = nullptr;  // the owner of child windows and dialogs
};

// The windows, dialogs and processes that menu commands open, by target name
// (see Targets.h). The subsystems that build them register them at start; a
// command whose target is not registered yet shows the one placeholder
// message "Opción no disponible todavía".
class TargetRegistry {
public:
    using Target = std::function<void(const TargetCall& call)>;

    // Registers or replaces; an empty target withdraws the name.
    void add(const QString& name, Target target);
    bool contains(const QString& name) const { return m_targets.contains(name); }
    // The registered names, sorted.
    QStringList names() const;
    // Runs the target of `name`, or shows the placeholder. The target's
    // failures reach the caller.
    void run(const QString& name, const TargetCall& call) const;

    static const QString PlaceholderText;

private:
    QHash<QString, Target> m_targets;
};

// The program's targets.
TargetRegistry& targetRegistry();

}  // namespace nv
