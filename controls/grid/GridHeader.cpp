/*
 * Remembers the size measured for each section together with its caption, and drops all of them
 * when the font or style changes.
 */
#include "controls/grid/GridHeader.h"

#include <QEvent>

namespace nv {

GridHeader::GridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

QSize GridHeader::sectionSizeFromContents(int logicalIndex) const
{
    const QString caption = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    const auto measured = m_measured.constFind(logicalIndex);
    // Nothing tells this cache about model changes; a caption differing from the remembered one
    // forces the new measurement.
    if (measured != m_measured.cend() && measured->caption == caption)
        return measured->size;
    const QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    m_measured.insert(logicalIndex, {caption, size});
    return size;
}

void GridHeader::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_measured.clear();
    QHeaderView::changeEvent(event);
}

}  // namespace nv
