#pragma once

#include "datalayer/documents/clsTMTransaccion.h"

#include <QString>
#include <functional>

namespace nv {

// The check of the invoice number box when it is left.
class CompoundNumberCheck {
public:
    struct Hooks {
        // A stored invoice in the number's counter scope bears the number.
        std::function<bool(const QString& number)> taken;
        // The stored bundle that holds the invoice of that number; none when no bundle does.
        std::function<TMTransaccionPtr(const QString& number)> holdingBundle;
        // Shows a stored bundle in place of the new one.
        std::function<void(const TMTransaccionPtr& bundle)> edit;
    };

    struct Outcome {
        bool accepted = false;
        QString box;  // what the number box holds afterwards
    };

    explicit CompoundNumberCheck(Hooks hooks) : m_hooks(std::move(hooks)) {}

    // `typed` as left in the box; `current` the invoice's number; `adding` while a new bundle is entered.
    Outcome check(const QString& typed, const QString& current, bool adding) const;

private:
    Hooks m_hooks;
};

}  // namespace nv
