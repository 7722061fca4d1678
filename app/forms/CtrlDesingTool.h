#pragma once

#include "printing/forms/CanvasModel.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

namespace nv {
class clsParameters;
struct UserRights;
namespace db {
class Connection;
}
}  // namespace nv

namespace nv::forms {

class frmdlgPropertiesRC;

// The designer canvas: one page of a print form drawn at 15 twips a pixel.
// It paints its model's items and forwards the mouse and the keys to it. The
// keys: Insert places an item of the armed kind beside the current one (on its
// line), Enter places one below it (on the next line), Ctrl+Tab and
// Ctrl+Shift+Tab select the next and previous item (Tab keeps leaving the
// canvas), arrows move the current item a grid step, Shift+arrows size it,
// F2 (Enter when no kind is armed) edits its properties, Delete hides it.
class CtrlDesingTool : public QWidget {
    Q_OBJECT
public:
    // Twips per pixel on the canvas.
    static constexpr double TwipsPerPixel = 15.0;

    explicit CtrlDesingTool(QWidget* parent = nullptr);
    ~CtrlDesingTool() override;

    CanvasModel& model() { return m_model; }
    const CanvasModel& model() const { return m_model; }

    void setAValues(std::shared_ptr<const clsParameters> values) { m_model.setValues(std::move(values)); }
    qint16 Status() const { return m_model.status(); }
    void setStatus(qint16 status);
    qint32 PageSize() const { return m_model.page().size; }
    void setPageSize(qint32 size);
    qint32 PageOrientation() const { return m_model.page().orientation; }
    void setPageOrientation(qint32 orientation);
    qint32 PageWidth() const { return m_model.page().width; }
    void setPageWidth(qint32 width);
    qint32 PageHeight() const { return m_model.page().height; }
    void setPageHeight(qint32 height);

    // Loads the layout's rows (a blank name loads nothing).
    void OpenReport(std::shared_ptr<db::Connection> database, const QString& name);
    const QString& layoutName() const { return m_layoutName; }
    // Where the rights of the logged-in user are read when storing.
    void setRights(std::function<UserRights()> rights) { m_rights = std::move(rights); }
    // Whether a layout is open that Save can store.
    bool canSave() const;
    // Replaces the stored rows; false when nothing was stored (no layout open, or a refusal).
    bool Save();
    // Places an item of `kind` at the last click point.
    void AddObject(qint16 kind);

    // The item under a canvas position in pixels (the topmost), or none.
    int itemAt(QPoint position) const;
    // An item's box in pixels.
    QRect itemRect(int number) const;
    // The properties dialog, made on first use.
    frmdlgPropertiesRC& propertiesDialog();

signals:
    // The pointer's position on the page in twips.
    void MouseMove(int button, int shift, double x, double y);
    void changed();
    // An item the keys selected, placed, moved or sized, in canvas pixels.
    void itemShown(QRect pixels);
    // Where the keys placed an item, in the person's words.
    void placed(const QString& note);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    static bool isItemKey(const QKeyEvent& event);
    void keyChanged(bool changed);
    // Places an item by Insert (beside) or Enter (below) and says where it went.
    void placeByKey(bool beside);
    QPointF onPage(QPointF pixels) const;
    QPointF withinItem(int number, QPointF pixels) const;
    void editProperties(int number);
    void fitToPage();
    void showPointer(int hovered);
    void refresh();

    CanvasModel m_model;
    std::shared_ptr<db::Connection> m_database;
    QString m_layoutName = QStringLiteral("SinNombre");
    std::function<UserRights()> m_rights;
    int m_captured = CanvasModel::NoItem;  // the item that took the press
    bool m_pressedEmpty = false;
    QPointer<frmdlgPropertiesRC> m_properties;
};

}  // namespace nv::forms
