#pragma once

#include "reports/addons/gdDialogBox.h"

#include <QStringList>

namespace nv::report::addons {

inline ControlAnswer dateAnswer(const QDate& date)
{
    ControlAnswer a;
    a.date = date;
    return a;
}

// Presses the scripted buttons in turn with the scripted states; records the refusals.
class ScriptedPresenter : public DialogPresenter {
public:
    struct Press {
        qint16 choice;  // -1: the close box
        DialogAnswers changes;
    };
    QList<Press> presses;
    QStringList refusals;
    int shown = 0;
    QDate today{2024, 3, 15};

    void present(const gdDialogBox& dialog, const DialogPresenter::Press& press) override
    {
        ++shown;
        DialogAnswers state = dialog.initialAnswers(today);
        for (const Press& p : std::as_const(presses)) {
            for (auto it = p.changes.cbegin(); it != p.changes.cend(); ++it)
                state[it.key()] = it.value();
            if (p.choice < 0 || p.choice == gdButtonClose)
                return;
            const QString refusal = press(p.choice, state);
            // A window that stays open takes the next press too; the script's end closes it.
            if (refusal.isEmpty() && !dialog.staysOpen())
                return;
            if (!refusal.isEmpty())
                refusals << refusal;
        }
    }
};

}  // namespace nv::report::addons
