/*
 * Shows the keys, with any note in bold above them, as one rich-text label whose texts are
 * escaped.
 */
#include "controls/widgets/KeyLine.h"

namespace nv {

KeyLine::KeyLine(const QString& keys, QWidget* parent) : QLabel(parent), m_keys(keys)
{
    setObjectName(QStringLiteral("lblTeclas"));
    setWordWrap(true);
    setTextFormat(Qt::RichText);
    showTexts();
}

void KeyLine::tell(const QString& note)
{
    if (note == m_note)
        return;
    m_note = note;
    showTexts();
}

void KeyLine::showTexts()
{
    const QString keys = m_keys.toHtmlEscaped();
    // Both places are filled in one pass, so "%2" within a note stays text.
    setText(m_note.isEmpty() ? keys : QStringLiteral("<b>%1</b><br>%2").arg(m_note.toHtmlEscaped(), keys));
}

}  // namespace nv
