#pragma once

#include <QStringList>

class QWidget;

namespace nv {

// What a dialog's inputs show when it shows a record (texts, choices, ticks
// and dates): the person's edits are what differs from it, so that closing it
// asks about them as every editor does.
class ShownValues {
public:
    // Takes what `window`'s inputs show now.
    void take(const QWidget& window);
    // Whether `window`'s inputs show something else than when taken.
    bool changed(const QWidget& window) const;

private:
    static QStringList valuesOf(const QWidget& window);

    QStringList m_values;
};

}  // namespace nv
