#pragma once

#include "controls/lists/ListLayout.h"
#include "controls/lists/KeyedListView.h"
#include "platform/db/ListFilter.h"

#include <QWidget>

#include <memory>

class QGridLayout;
class QLabel;

namespace nv {

namespace db {
class Connection;
}
class ctlMenu;

// What both record lists share: a list of the rows of one query, laid out by a
// list layout file, with a button bar, a line-limit label and a filter label.
// The list reads its rows through the data source's connection, one statement
// per operation; it holds no recordset. Hosts report their changed records
// back by key (lrAddListItem, lrUpdateListItem, lrDelListItem).
class RecordListBase : public QWidget {
    Q_OBJECT

public:
    ~RecordListBase() override;

    // The open connection of the data source: the list never opens a file, nor
    // holds the database password.
    void setLrConnection(std::shared_ptr<db::Connection> connection) { m_connection = std::move(connection); }
    // Where the listed records are stored, keyed by the list's key field: the
    // list keeps each row's record version as shown (ListRowsModel::setVersionReader).
    void setLrRecordSource(db::RecordSource source);
    // The data source's file, which must exist for the list to read.
    void setLrDataSource(const QString& path) { m_dataSource = path; }
    // The layout file; empty means the installation's "conf/lrfmt.conf".
    void setLrConfigFileName(const QString& name) { m_configFileName = name; }
    const QString& lrConfigFileName() const { return m_configFileName; }

    // The key of the selected row, the one the commands act on; "" when none is.
    QString lrSelectedKey() const;
    // Selects the row of `key` (a host's handler may point the list at another record).
    void setSelectedKey(const QString& key);

    // Loads the layout and fills the list.
    virtual void Showme();
    // Writes the line limit in force into the layout file.
    void SaveConfig();
    // Hides and disables button `pIndex` of the button bar; false.
    bool HideButton(qint16 pIndex);

    // Row reports of the host, by the record's key value; each answers 0.
    // Adding a listed key rewrites its row; removing an unlisted key does nothing.
    qint16 lrAddListItem(const QString& pItem);
    qint16 lrUpdateListItem(const QString& pItem);
    qint16 lrDelListItem(const QString& pItem);
    // After a command on the row of `pItem`: when its record moved since the
    // list showed it (a write refused for that), the row shows it as it is now.
    void lrShowAnewWhenMoved(const QString& pItem);

    qint32 lineLimit() const { return m_lineLimit; }
    const ListFilter& appliedFilter() const { return m_appliedFilter; }
    const ListRowsModel& rows() const { return m_view->rows(); }
    KeyedListView* listView() const { return m_view; }
    ctlMenu* menu() const { return m_menu; }

protected:
    explicit RecordListBase(QWidget* parent);

    // Reads the layout file; false (after the message) when it cannot be used,
    // and the list is left with the default, empty layout.
    virtual bool LoadLayout();
    void FillRows();
    // Runs a handler under the error convention: a failure goes to the error handler.
    void guarded(const std::function<void()>& action);

    virtual bool withTabs() const = 0;
    virtual ListFilter tabConditions() const { return {}; }
    virtual void buttonCommand(const QString& key) = 0;
    virtual void rowDoubleClicked() = 0;
    virtual void contextReleased() = 0;

    // A delete, void or open acts on the row of `pItem` as the list showed it:
    // true when the record still gives the row's cells and kept its version;
    // else the person is told that another workstation changed it, the row
    // shows as it is now (or leaves the list) and the answer is false.
    bool rowStillAsShown(const QString& pItem);
    // Places the strips of a list with tabs; the list view sits between them.
    void placeStrips(QWidget* above, QWidget* below);

    std::shared_ptr<db::Connection> m_connection;
    ListLayout m_layout;

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Delete presses "Eliminar" when the button bar shows it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The checks before a read: false when it must not run (after the message, if any).
    bool readable() const;
    void setLineLimit(qint32 limit);
    void changeLineLimit();
    void openFilter();

    QString m_dataSource;
    QString m_configFileName;
    bool m_layoutLoaded = false;
    qint32 m_lineLimit = ListLayout::DefaultLineLimit;
    ListFilter m_appliedFilter;

    KeyedListView* m_view;
    ctlMenu* m_menu;
    QGridLayout* m_grid;
    QWidget* m_strip;
    QLabel* m_lineLimitLabel;
    QLabel* m_filterLabel;
};

}  // namespace nv
