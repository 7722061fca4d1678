// Index look-ups and type-ahead in combo and list boxes.
#include "controls/widgets/WindowHelpers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace nv {

// Measures each text trimmed, in the combo's own font, and asks the style how wide a combo must be
// to show the widest one. The result only raises the minimum width: a combo whose minimum is
// already larger keeps it.
void fitComboTexts(QComboBox& combo, const QStringList& texts)
{
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, combo.fontMetrics().horizontalAdvance(text.trimmed()));
    if (widest == 0)
        return;
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    // The field's own margins (an editable list's line edit) come on top of the text.
    const QSize needed = combo.style()->sizeFromContents(QStyle::CT_ComboBox, &option,
                                                         QSize(widest + 8, combo.fontMetrics().height()), &combo);
    combo.setMinimumWidth(std::max(combo.minimumWidth(), needed.width()));
}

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

// Finds the first entry that begins with `text`, letter case aside, makes it current and returns
// the rest of it. With an entry "Caja", "ca" returns "ja". A full match also becomes current but
// returns an empty text, the same as no match at all.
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
    // Making the entry current has put its full text in the line edit, so the part the user did
    // not type is selected and the next key types over it. For "caj" and "Caja" the selection
    // starts at 3 and is 1 long.
    combo.lineEdit()->setSelection(static_cast<int>(typed.size()), static_cast<int>(tail.size()));
}

}  // namespace nv
