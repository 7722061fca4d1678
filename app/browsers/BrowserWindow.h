#pragma once

#include "app/shell/ListWindow.h"
#include "controls/lists/KeyedListView.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QGridLayout;
class QMdiSubWindow;
class QPushButton;
class QVBoxLayout;

namespace nv {

class clsAnno;
class clsEmpresa;
class frmMainSystem;
class ShownVersion;

// The frame of the list windows (tag "Browser"): a child window of the main
// window with the list `ListView1`, an optional strip above and below it and
// a column of buttons at the right. Rows are keyed, so each record's row
// follows the data events without filling the list again. A click on a column
// header sorts by that column, flipping one order for the whole list; a double
// click or Enter opens the row (Edit), Delete removes it (Remove); releasing
// the right button over the list pops up the main window's ContextualBrowser.
// "Cerrar" and Esc hide the window; the close box closes it. While shown, the window follows the current company and year.
class BrowserWindow : public QWidget, public ListWindow, public RefreshingWindow {
    Q_OBJECT
public:
    struct Button {
        QString name;     // the control's name ("Command1")
        QString caption;  // "Adicionar"
        std::function<void()> action;
    };

    explicit BrowserWindow(QWidget* parent = nullptr);
    ~BrowserWindow() override;

    KeyedListView* listView() const { return m_view; }
    ListRowsModel& rows() const { return m_view->rows(); }

    // Columns with their percents of the list's present width; the rows are cleared.
    void setColumns(const QList<LayoutColumn>& columns);
    // The buttons of the right column, top to bottom.
    void setButtons(const QList<Button>& buttons);
    QPushButton* button(const QString& name) const;
    // Widgets placed above, below and at the left of the list (tab strips);
    // Ctrl+Tab and Ctrl+PgDn/PgUp turn the tab strip below, Ctrl+Shift+PgDn/PgUp
    // the one above or at the left.
    void setStrips(QWidget* above, QWidget* below, QWidget* beside = nullptr);
    // The smallest size of the window, in twips.
    void setMinimumTwips(int width, int height);
    // Sets the window's size in twips, not below its smallest; a maximised or minimised window keeps its state.
    void resizeTwips(int width, int height);
    // Widens the window until `strip` shows whole, within the main window's area.
    void widenFor(QWidget* strip);

    // Where the listed records are stored in the current year, keyed by the
    // record keys of the rows: the list keeps each row's record version as
    // shown, and a command refuses a record that moved since (stillAsShown).
    void setRecordSource(db::RecordSource source);

    // The keys of the selected rows, in the list's order.
    QStringList selectedKeys() const;
    // The one selected row of Edit and Remove: the current row when selected,
    // else the first selected; "" when none is.
    QString selectedKey() const;
    // Selects the row of `key` alone and makes it current.
    void selectKey(const QString& key);
    // The row a command acts on (selectedKey, selectedKeys); with none the
    // person is told so and the answer is empty.
    QString commandKey() const;
    QStringList commandKeys() const;
    // "Imprimir": true when rows are selected and `question` is answered Yes;
    // with no row the person is told so and nothing is asked.
    bool confirmPrint(const QString& question) const;

    // Shows the window as a child window of `main` (placed there once), in front.
    void showIn(frmMainSystem* main);
    bool isShown() const;
    // "Cerrar": hides and keeps the window with its state.
    void hideWindow();

    // Fills the list again from the stored rows, keeping the selected row.
    void Refresh() override;

    // Row keys: "i" followed by the record's key, and back.
    static QString rowKey(const QString& recordKey) { return QStringLiteral("i") + recordKey; }
    static QString recordKey(const QString& rowKey) { return rowKey.mid(1); }

protected:
    // The current company and year changed while the window is shown.
    virtual void yearChanged(const std::shared_ptr<clsEmpresa>& empresa, const std::shared_ptr<clsAnno>& anno) = 0;
    // Fills the list from the stored rows, as the window's tabs choose them.
    virtual void refill() = 0;
    // False keeps the window open (its editor kept unsaved work).
    virtual bool mayClose() { return true; }
    // A delete, void or open acts on the row of `key` as the list showed it;
    // `now` is the row as its record is stored now (none when it is gone), read
    // before this call. True when both show the same and the record's version
    // is the one the list showed; else the person is told that another
    // workstation changed the record, the row shows as it is now (or leaves
    // the list) and the answer is false.
    bool stillAsShown(const QString& key, const std::optional<ListRow>& now);
    // A delete, void or open of `item` (none when its record is gone) from the
    // row of `key`, `now` reading that row as stored now: when stillAsShown,
    // `item` takes the version the list showed, which its delete or void
    // compares inside its write, and `command` runs; a write refused for a
    // change made meanwhile leaves the row showing the record as it is now.
    void runAsShown(const QString& key, ShownVersion* item, const std::function<std::optional<ListRow>()>& now,
                    const std::function<void()>& command);
    // Runs a handler of the window under the error convention.
    void guarded(const std::function<void()>& action) const;

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void popUpContextMenu(const QPoint& global);

    KeyedListView* m_view;
    QGridLayout* m_grid;
    QVBoxLayout* m_buttons;
    QList<QPushButton*> m_buttonList;
    QPointer<QMdiSubWindow> m_sub;
};

// The main window's progress bar and first status panel while a list fills:
// shown at the start, moved row by row, hidden and emptied on every way out.
class FillProgress {
public:
    explicit FillProgress(int rows, bool withStatus = true);
    ~FillProgress();
    FillProgress(const FillProgress&) = delete;
    FillProgress& operator=(const FillProgress&) = delete;
    void step();

private:
    bool m_withStatus;
};

}  // namespace nv
