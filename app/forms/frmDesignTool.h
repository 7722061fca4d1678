#pragma once

#include <QDialog>
#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QToolBar;

namespace nv {
class KeyLine;
struct UserRights;
namespace db {
class Connection;
}
}  // namespace nv

namespace nv::forms {

class CtrlDesingTool;

// "Editor de formularios": one print-form layout on the designer canvas, with
// the kind toolbar, the page settings and "Guardar" / "Cerrar".
class frmDesignTool : public QDialog {
    Q_OBJECT
public:
    explicit frmDesignTool(QWidget* parent = nullptr);
    ~frmDesignTool() override;

    CtrlDesingTool& canvas() const { return *m_canvas; }
    // Opens the layout on the canvas and shows the window modally until it is closed.
    void OpenDesingTool(std::shared_ptr<db::Connection> database, const QString& name);
    // Opens the layout without showing the window (OpenDesingTool shows it).
    void openLayout(std::shared_ptr<db::Connection> database, const QString& name);

    int scrollStepX() const { return m_scrollStepX; }
    int scrollStepY() const { return m_scrollStepY; }

public slots:
    // Asks about changes not stored; the window stays open on "Cancelar" or a failed store.
    void reject() override;

private:
    void buildToolbar();
    void applyPageSettings(int size, int orientation);
    void applySelectedSettings();
    void showPageSize();
    void takeTypedSide(QLineEdit* box, bool width);
    void kindToggled(QAction* action);
    void scrollTo();
    // Scrolls the page until an item the keys reached shows.
    void scrollToShow(QRect item);
    bool save();
    bool eventFilter(QObject* watched, QEvent* event) override;

    CtrlDesingTool* m_canvas;
    QLineEdit* m_position;
    QToolBar* m_toolbar;
    QActionGroup* m_kinds;
    QComboBox* m_orientation;
    QComboBox* m_pageSize;
    QLabel* m_widthLabel;
    QLineEdit* m_width;
    QLabel* m_heightLabel;
    QLineEdit* m_height;
    QPushButton* m_save;
    QPushButton* m_close;
    QFrame* m_viewport;
    QWidget* m_clip;
    QScrollBar* m_vertical;
    QScrollBar* m_horizontal;
    KeyLine* m_keys;
    int m_scrollStepX = 115;
    int m_scrollStepY = 144;
};

}  // namespace nv::forms
