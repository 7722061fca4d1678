/*
 * Reads the Alt letter a caption marks with "&" and chooses letters for menu entries that have
 * none, comparing them in upper case throughout.
 */
#include "controls/widgets/AltLetters.h"

#include <QAction>
#include <QMenu>

namespace nv {

QChar altLetterOf(const QString& caption)
{
    // Stepping by two passes over an "&&" pair whole: in "A && &B" the search goes from 2 on to 5
    // and gives B. A lone "&" at the end marks nothing.
    for (qsizetype at = caption.indexOf(u'&'); at >= 0 && at + 1 < caption.size(); at = caption.indexOf(u'&', at + 2)) {
        if (caption[at + 1] != u'&')
            return caption[at + 1].toUpper();
    }
    return {};
}

bool canBeAltLetter(QChar c)
{
    return c.unicode() < 128 && c.isLetterOrNumber();
}

qsizetype altLetterPlace(const QString& caption, const std::function<bool(QChar)>& usable)
{
    const auto free = [&](qsizetype at) {
        const QChar c = caption[at].toUpper();
        return canBeAltLetter(c) && usable(c);
    };
    // With G taken, "Guardar como" gives 8, the "c" of the second word, before the "u" at 1 is
    // tried.
    for (qsizetype at = 0; at < caption.size(); ++at)
        if ((at == 0 || caption[at - 1].isSpace()) && free(at))
            return at;
    for (qsizetype at = 0; at < caption.size(); ++at)
        if (free(at))
            return at;
    return -1;
}

void giveMenuLetters(QMenu& menu)
{
    // Letters already shown are gathered first, so that an early entry cannot take one that a
    // later entry shows. "Abrir" then "Anular" become "&Abrir" and "A&nular".
    QSet<QChar> taken;
    for (const QAction* entry : menu.actions())
        if (const QChar letter = altLetterOf(entry->text()); !letter.isNull())
            taken.insert(letter);
    for (QAction* entry : menu.actions()) {
        const QString caption = entry->text();
        if (entry->isSeparator() || caption.isEmpty() || caption.contains(u'&'))
            continue;
        const qsizetype at = altLetterPlace(caption, [&taken](QChar c) { return !taken.contains(c); });
        if (at < 0)
            continue;
        taken.insert(caption[at].toUpper());
        entry->setText(caption.left(at) + u'&' + caption.mid(at));
    }
}

}  // namespace nv
