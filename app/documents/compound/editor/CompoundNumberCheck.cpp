/*
 * Decides whether a typed invoice number may stand, and what the number box shows afterwards. A
 * free number passes; a taken one is refused while editing, but while adding it can lead to
 * opening the stored bundle that holds it.
 */
#include "app/documents/compound/editor/CompoundNumberCheck.h"

#include "app/documents/common/SalesNumbering.h"
#include "platform/prompts/Prompter.h"

namespace nv {

namespace {

void tellTaken()
{
    prompter()->message(QStringLiteral("El Numero de documento ya existe"), QString(), Prompter::Icon::Warning);
}

}  // namespace

CompoundNumberCheck::Outcome CompoundNumberCheck::check(const QString& typed, const QString& current,
                                                        bool adding) const
{
    const QString number = salesNumberText(typed);
    if (number.trimmed().isEmpty()) {
        prompter()->message(QStringLiteral("El documento no puede quedar en blanco"), QString(),
                            Prompter::Icon::Warning);
        return {false, number};
    }
    // The invoice's own number passes before the lookup, which would otherwise report a stored
    // invoice as its own duplicate.
    if (number == current || !m_hooks.taken(number))
        return {true, number};
    if (!adding) {
        tellTaken();
        // Editing puts the old number back, whereas the refusals while adding leave the typed one.
        return {false, current};
    }
    if (!prompter()->askYesNo(QStringLiteral("El documento ya existe, Desea Verlo Nuevamente"), QString()))
        return {false, number};
    // An invoice typed in another editor belongs to no bundle: it cannot be shown here.
    const TMTransaccionPtr bundle = m_hooks.holdingBundle(number);
    if (!bundle) {
        tellTaken();
        return {false, number};
    }
    m_hooks.edit(bundle);
    return {true, number};
}

}  // namespace nv
