/*
 * Reads what a window's inputs show into a flat list of strings and later compares a fresh reading
 * with it. The list carries no names, so values are matched by position, and an input added or
 * removed in between also counts as a change.
 */
#include "controls/widgets/ShownValues.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace nv {

void ShownValues::take(const QWidget& window)
{
    m_values = valuesOf(window);
}

// Before any take the stored list is empty, so a window with at least one readable input counts as
// changed.
bool ShownValues::changed(const QWidget& window) const
{
    return valuesOf(window) != m_values;
}

QStringList ShownValues::valuesOf(const QWidget& window)
{
    QStringList values;
    for (const QWidget* input : window.findChildren<QWidget*>()) {
        // A list's or a spin box's own line is read through its owner.
        if (qobject_cast<const QComboBox*>(input->parentWidget())
            || qobject_cast<const QAbstractSpinBox*>(input->parentWidget()))
            continue;
        // Other widgets add nothing, push buttons that cannot be checked among them.
        if (const auto* line = qobject_cast<const QLineEdit*>(input))
            values << line->text();
        else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(input))
            values << plain->toPlainText();
        else if (const auto* rich = qobject_cast<const QTextEdit*>(input))
            values << rich->toPlainText();
        else if (const auto* combo = qobject_cast<const QComboBox*>(input))
            values << combo->currentText();
        else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(input))
            values << spin->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(input); button && button->isCheckable())
            values << (button->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    }
    return values;
}

}  // namespace nv
