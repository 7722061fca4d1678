#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class QAbstractButton;
class QAbstractItemView;

namespace nv {

class ListRowsModel;
class NvError;
struct ListRow;

// The one rule of every list window: a list with rows has a current row and
// that row is selected, so that what a person sees marked is what a command
// acts on. Qt lets the two part (a focus frame on a row nobody selected when
// the list takes the focus, a fill that drops the selection, Home on the
// current row); `keep` watches one view and selects its current row whenever
// nothing is selected. A command with no selected row says so, and a delete
// or void acts on the row as the person saw it.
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
    // True when `now`, the cells the row takes from what is stored now (none:
    // its record is gone), are the cells `shown` and the record did not move
    // otherwise since the list showed it (`moved`: its version, see
    // ListRowsModel::setVersionReader). Else another workstation changed the
    // record after the list showed it: the person is told so (ChangedText)
    // and the caller shows the row as it is now.
    static bool stillAsShown(const QStringList& shown, const std::optional<QStringList>& now, bool moved = false);
    // The same for the row of `key` in `rows`: refused, the row shows as it is
    // now (`now`), or leaves the list when its record is gone.
    static bool stillAsShown(ListRowsModel& rows, const QString& key, const std::optional<ListRow>& now);
    // After a command on the row of `key`: when its record moved since the
    // list showed it (a write refused for that), the row shows it as it is
    // now (`now`), or leaves the list when it is gone.
    static void showAnewWhenMoved(ListRowsModel& rows, const QString& key,
                                  const std::function<std::optional<ListRow>()>& now);
    static const QString ChangedText;
    // A delete or void that its write refused because the record moved since
    // the list showed it (dataerr::ChangedSinceShown): the person is told so
    // in the list's words and true answered; any other error answers false.
    static bool tellWhenChangedSinceShown(const NvError& error);
    // Delete and Ctrl+D in `view` press `remove` (the list's "Eliminar"), as in
    // every list, ahead of the main window's Ctrl+D.
    static void deleteKeyPresses(QAbstractItemView& view, QAbstractButton& remove);

private:
    SelectedRow(QAbstractItemView& view, Preferred preferred);
    void ensure();

    QAbstractItemView& m_view;
    Preferred m_preferred;
    bool m_busy = false;
};

}  // namespace nv
