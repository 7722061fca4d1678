#pragma once

#include <QHash>
#include <QHeaderView>

namespace nv {

// The grid's column captions. Qt measures every caption again each time the
// grid is shown or hidden, which lays out their text; a caption's size changes
// only with its text, font or style, so each is measured once for those.
class GridHeader : public QHeaderView {
public:
    explicit GridHeader(QWidget* parent);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void changeEvent(QEvent* event) override;

private:
    struct Measured {
        QString caption;
        QSize size;
    };
    mutable QHash<int, Measured> m_measured;
};

}  // namespace nv
