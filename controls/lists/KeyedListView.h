#pragma once

#include "controls/lists/ListRowsModel.h"

#include <QTreeView>

namespace nv {

class WidthBoundDelegate;

// The list view every list shares: keyed rows in report view, columns sized
// as percents of the view's width each time it is shown, resized or filled
// (never narrower than their captions nor than the rows in sight), one sort
// order for the whole list that a header click flips and then applies (the
// list starts ascending, so the first click sorts descending), and a row
// opened by a double click or by Enter. A list with rows always has a current,
// selected row (SelectedRow): the one last current when it is still there,
// else the first, so that the arrows and Enter work before any click; a row
// the host puts in becomes the selected one (the record just saved).
class KeyedListView : public QTreeView {
    Q_OBJECT

public:
    explicit KeyedListView(QWidget* parent = nullptr);

    ListRowsModel& rows() const { return *m_rows; }

    // The columns with their percents of the view's width; the rows are cleared.
    void setColumns(const QList<LayoutColumn>& columns);
    // Sorts by the column as a header click does.
    void sortByHeader(int column);
    Qt::SortOrder sortOrder() const { return m_order; }

    // The keys of the selected rows, in the list's order.
    QStringList selectedKeys() const;
    // The current row when selected, else the first selected; "" when none is.
    QString selectedKey() const;
    // Selects the row of `key` alone and makes it current.
    void selectKey(const QString& key);
    // The key of a row of the view; "" for none.
    QString keyAt(const QModelIndex& index) const;

signals:
    // A row was opened (double click or Enter); it is the current row.
    void rowOpened(const QString& key);
    // A row was clicked.
    void rowClicked(const QString& key);
    // The pop-up menu was asked for at `global`: the right button released
    // over the list, or the Menu key or Shift+F10 at the current row.
    void contextReleased(const QPoint& global);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void applyColumnWidths();
    // True when the captions and the rows Qt would measure fit `shares` (each column's part of the width).
    bool fitShares(const QList<int>& shares, const QList<int>& captions);
    void open(const QModelIndex& index);

    ListRowsModel* m_rows;
    WidthBoundDelegate* m_delegate;
    QList<qint32> m_percents;
    Qt::SortOrder m_order = Qt::AscendingOrder;
    QString m_lastKey;
};

}  // namespace nv
