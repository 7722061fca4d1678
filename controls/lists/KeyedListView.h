#pragma once

#include <QHash>
#include <QTreeWidget>

namespace nv {

// A report list whose rows are found by key (the master lists key a row by
// "i" and the code it shows). A click on any column header turns sorting on
// and flips the one sort order (the first click sorts descending), rows
// compared by their texts in the program's text order; once sorted, rows
// added later take their place. Several rows may be selected.
class KeyedListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit KeyedListView(QWidget* parent = nullptr);

    // Adds a row at its place; an existing row of the key is replaced.
    QTreeWidgetItem* addRow(const QString& key, const QStringList& texts);
    QTreeWidgetItem* row(const QString& key) const { return m_rows.value(key); }
    // Removes the row of `key`; false when there is none.
    bool removeRow(const QString& key);
    void clearRows();
    QString keyOf(const QTreeWidgetItem* item) const;
    // The row commands act on: the current row when it is selected, else the first selected row.
    QTreeWidgetItem* selectedRow() const;
    // The selected rows, in list order.
    QList<QTreeWidgetItem*> selectedRows() const;
    // Rows to come are added unsorted until endFill() sorts them once.
    void beginFill();
    void endFill();

signals:
    // The right mouse button was released over the list.
    void contextReleased();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void flipSort(int column);
    void sortNow();
    QHash<QString, QTreeWidgetItem*> m_rows;
    bool m_sorted = false;
    bool m_filling = false;
    Qt::SortOrder m_order = Qt::AscendingOrder;
    int m_sortColumn = 0;
};

}  // namespace nv
