#include "app/documents/compound/editor/CompoundSaveRoad.h"

#include "platform/prompts/Prompter.h"

namespace nv {

namespace {

bool ask(const char* text)
{
    return prompter()->askYesNo(QString::fromLatin1(text), QString());
}

// Enter keeps the person's changes: "No" is the default while there are any.
// Asked only over what the person changed, "No" first so that Enter keeps it.
bool askToLeave()
{
    return prompter()->askNoFirst(QStringLiteral("Esta seguro de Salir de facturacion"), QString());
}

}  // namespace

void CompoundSaveRoad::run(qint16 action)
{
    if (action == Close) {
        // A bundle nobody changed has nothing to lose: it closes unasked.
        if (m_port.unsaved() && !askToLeave())
            return;
        m_addCycle = false;
        m_port.hide();
        return;
    }
    if (action != Print && action != Save)
        return;
    // A read-only bundle is never written; it may still be printed.
    if (m_port.readOnly()) {
        if (action == Print && ask("Esta seguro de imprimir el documento")) {
            m_port.print();
            m_port.hide();
        }
        return;
    }
    if (m_port.numberText().isEmpty() || m_port.accountText().isEmpty()) {
        prompter()->message(QStringLiteral("El documento no esta completo revise"), QString());
        return;
    }
    if (action == Print && !ask("Esta seguro de imprimir el documento"))
        return;
    if (m_mode == Adding && m_port.numberInUse(m_port.numberText())) {
        askForNextNumber();
        return;
    }
    if (m_port.lacksLedgerAccount())
        prompter()->message(QStringLiteral("la cuenta contable de este cliente esta vacia"), QString(),
                            Prompter::Icon::Information);
    if (!m_port.fillBundle())
        return;
    const Mode began = m_mode;
    switch (m_port.writeBundle(began)) {
    case Written::Refused:
        return;
    case Written::NumberTaken:
        // Another workstation stored the number since the check above.
        askForNextNumber();
        return;
    case Written::Stored:
        break;
    }
    // The bundle is stored: a further save must update it, never add it again.
    m_mode = Editing;
    if (action == Print) {
        m_port.print();
        if (began == Adding && m_port.addCycleOption()) {
            m_addCycle = true;
            m_port.startNext();
            return;
        }
    }
    m_port.hide();
}

void CompoundSaveRoad::askForNextNumber()
{
    if (ask("El documento ya existe, desea utilizar el correlativo"))
        m_port.proposeNextNumber();
    m_port.focusNumber();
}

}  // namespace nv
