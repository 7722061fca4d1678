#pragma once

#include <QObject>

#include <functional>

class QAbstractItemView;

namespace nv {

// The one rule of every list window: a list with rows has a current row and
// that row is selected, so that what a person sees marked is what a command
// acts on. Qt lets the two part (a focus frame on a row nobody selected when
// the list takes the focus, a fill that drops the selection, Home on the
// current row); `keep` watches one view and selects its current row whenever
// nothing is selected. A command with no selected row says so.
class SelectedRow : public QObject {
    Q_OBJECT

public:
    // The row to take when the list has rows but no current one; -1 for the first.
    using Preferred = std::function<int()>;

    // Watches `view` for as long as it lives; its model must be set.
    static void keep(QAbstractItemView& view, Preferred preferred = {});
    // The row a command acts on: the current row when selected, else the first
    // selected; -1 when none is.
    static int of(const QAbstractItemView& view);
    // Selects `row` alone, makes it current and brings it into sight.
    static void select(QAbstractItemView& view, int row);
    // What a command that needs a row says when none is selected.
    static void tellNoRow();
    static const QString NoRowText;

private:
    SelectedRow(QAbstractItemView& view, Preferred preferred);
    void ensure();

    QAbstractItemView& m_view;
    Preferred m_preferred;
    bool m_busy = false;
};

}  // namespace nv
