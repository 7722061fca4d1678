#pragma once

#include "printing/statements/DesignGrid.h"
#include "printing/statements/designer/FontChooser.h"
#include "security/SecurityTypes.h"

#include <QDialog>

#include <functional>
#include <memory>

class QAction;
class QLineEdit;
class QMenu;
class QTableView;
class QToolBar;

namespace nv {
class KeyLine;
}

namespace nv::db {
class Connection;
}

namespace nv::statements {

class DesignGridModel;

// "Diseño de reportes": a statement design as a grid of 99 rows by 24
// columns. A floating editor stands over the current cell; leaving a cell
// writes the editor's text into it. Saved only by "btnSave"; closing with
// changes asks.
class frmDesignReport : public QDialog {
    Q_OBJECT
public:
    explicit frmDesignReport(QWidget* parent = nullptr,
                             std::shared_ptr<FontChooser> fonts = std::make_shared<QtFontChooser>());
    ~frmDesignReport() override;

    // Places the stored design into the grid and shows the window modally.
    void LoadFile(const QString& xFileDesign, std::shared_ptr<db::Connection> xconn);
    // The same without showing: false when the design could not be read.
    bool open(const QString& xFileDesign, std::shared_ptr<db::Connection> xconn);

    // Whose rights a save needs: the logged-in user's, read when saving.
    void setRights(std::function<UserRights()> rights) { m_rights = std::move(rights); }

    // The grid as it stands, the editor's pending text written into it.
    const DesignGrid& grid();
    bool hasChanges();
    // Makes (row, column) current, from 1, as a click does.
    void setCurrentCell(int row, int column);
    int currentRow() const;
    int currentColumn() const;

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildToolbar();
    void buildMenu();
    QAction* toolAction(const char* key, const QString& tip, const QIcon& icon, bool checkable);
    void applyWidths();
    // The current column's width by `steps` of the width keys.
    void changeColumnWidth(int steps);
    void commitEditor();
    void enterCell();
    void MoveObject();
    void syncToolbar();
    void setEditorAlignment(qint16 code);
    bool SaveConfig();
    // Whether the window may close: nothing unsaved, or the person chose.
    bool mayClose();

    void onSave();
    void onFont();
    void onStyle(QAction* action);
    void onAlign(QAction* action, qint16 code);
    void onInsertRow();
    void onDeleteRow();
    void onStaticRow();

    bool gridKey(QKeyEvent* key);
    bool editorKey(QKeyEvent* key);

    std::shared_ptr<FontChooser> m_fonts;
    std::function<UserRights()> m_rights;
    std::shared_ptr<db::Connection> m_connection;
    QString m_design;
    DesignGridModel* m_model = nullptr;
    DesignGrid m_saved;
    QToolBar* m_toolbar = nullptr;
    KeyLine* m_keys = nullptr;
    QTableView* m_grid = nullptr;
    QLineEdit* m_editor = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_bold = nullptr;
    QAction* m_italic = nullptr;
    QAction* m_underline = nullptr;
    QAction* m_left = nullptr;
    QAction* m_center = nullptr;
    QAction* m_right = nullptr;
    bool m_applyingWidths = false;
    bool m_closing = false;
    int m_editorRow = 0;  // the cell the editor's text belongs to
    int m_editorColumn = 0;
};

}  // namespace nv::statements
