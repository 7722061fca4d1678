// Index look-ups and type-ahead in combo and list boxes.
#include "controls/widgets/WindowHelpers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace nv {

int comboIndexOf(const QComboBox& combo, const QString& text)
{
    return clsLibraryString::GETListIndexCombo(combo.model(), text);
}

QString questionAbout(const QString& question, const QString& subject)
{
    return subject.trimmed().isEmpty() ? question : question + QStringLiteral("\n") + subject.trimmed();
}

QString recordSubject(const QString& code, const QString& name)
{
    return (code.trimmed() + QStringLiteral(" ") + name.trimmed()).trimmed();
}

int listBoxIndexOf(const QListWidget& list, const QString& text)
{
    return clsLibraryString::GETListIndexCombo(list.model(), text);
}

QString comboCompletion(QComboBox& combo, const QString& text)
{
    const QString wanted = text.toUpper();
    for (int i = 0; i < combo.count(); ++i) {
        const QString entry = combo.itemText(i);
        if (entry.size() >= text.size() && entry.left(text.size()).toUpper() == wanted) {
            combo.setCurrentIndex(i);
            return entry.mid(text.size());
        }
    }
    return {};
}

void comboAutoComplete(QComboBox& combo, const QString& typed)
{
    if (typed.trimmed().isEmpty())
        return;
    const QString tail = comboCompletion(combo, typed);
    if (tail.isEmpty() || !combo.lineEdit())
        return;
    combo.lineEdit()->setSelection(static_cast<int>(typed.size()), static_cast<int>(tail.size()));
}

}  // namespace nv
