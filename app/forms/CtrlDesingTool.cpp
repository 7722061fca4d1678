/*
 * Draws one page of a print form and turns mouse and key input into calls on the CanvasModel,
 * which holds the items, the page and the armed kind. The model works in twips and the widget in
 * pixels, so onPage, withinItem and itemRect convert between the two. A press is recorded either
 * as a captured item or as a press on empty paper, and the move and release handlers go by that
 * record. Changes end in refresh, which repaints and emits changed. Input handlers do their model
 * work inside runReported.
 */
#include "app/forms/CtrlDesingTool.h"

#include "app/forms/frmdlgPropertiesRC.h"
#include "platform/errors/ReportedStep.h"
#include "printing/forms/LayoutStore.h"
#include "security/SecurityTypes.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace nv::forms {

namespace {

const QString CanvasName = QStringLiteral("CtrlDesingTool");

// The placing pointer: a hand below a dotted frame.
QCursor placingCursor()
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(2, 1, 22, 8);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(12, 9, 3, 10);   // finger
    painter.drawRect(10, 17, 12, 10);  // palm
    // The hot spot is on the finger's top edge, where it meets the frame, so the hand points at
    // the spot clicked.
    return QCursor(picture, 13, 9);
}

// An item's move pointer: an arrow with a dotted frame.
QCursor moveCursor()
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    const QPoint arrow[] = {{16, 8}, {16, 22}, {19, 19}, {22, 25}, {24, 24}, {21, 18}, {25, 18}};
    painter.drawPolygon(arrow, 7);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(8, 14, 20, 14);
    // The hot spot is the arrow's tip, the first point of the polygon.
    return QCursor(picture, 16, 8);
}

QCursor itemCursor(CanvasModel::Pointer pointer)
{
    switch (pointer) {
    case CanvasModel::Pointer::Move: return moveCursor();
    case CanvasModel::Pointer::SizeWidth: return QCursor(Qt::SizeHorCursor);
    case CanvasModel::Pointer::SizeHeight: return QCursor(Qt::SizeVerCursor);
    default: return QCursor(Qt::ArrowCursor);
    }
}

// A light tint of the selection colour, so that every kind's text colour stays readable on it.
QColor selectedBackground(const QPalette& palette)
{
    const QColor highlight = palette.color(QPalette::Highlight);
    const QColor paper = palette.color(QPalette::Base);
    // Two parts tint to three parts paper: a channel of 0 on white 255 gives 765 / 5 = 153.
    const auto mix = [](int tint, int base) { return (tint * 2 + base * 3) / 5; };
    return QColor(mix(highlight.red(), paper.red()), mix(highlight.green(), paper.green()),
                  mix(highlight.blue(), paper.blue()));
}

int shiftMask(Qt::KeyboardModifiers modifiers)
{
    // One bit for each modifier, so they add up: Shift with Alt gives 1 + 4 = 5.
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

int buttonMask(Qt::MouseButtons buttons)
{
    // Bits again, but in the order left, right, middle: left and middle held together give 5.
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

}  // namespace

CtrlDesingTool::CtrlDesingTool(QWidget* parent) : QWidget(parent)
{
    setObjectName(CanvasName);
    setMouseTracking(true);  // a press reads the last hover point
    setFocusPolicy(Qt::StrongFocus);
}

CtrlDesingTool::~CtrlDesingTool() = default;

void CtrlDesingTool::setStatus(qint16 status)
{
    m_model.setStatus(status);
    // Arming or disarming a kind changes the pointer at once, without waiting for the next mouse
    // move.
    showPointer(CanvasModel::NoItem);
}

void CtrlDesingTool::setPageSize(qint32 size)
{
    m_model.setPageSize(size);
    fitToPage();
}

void CtrlDesingTool::setPageOrientation(qint32 orientation)
{
    m_model.setPageOrientation(orientation);
    fitToPage();
}

void CtrlDesingTool::setPageWidth(qint32 width)
{
    // The widget is resized only when the model reports that it took the width.
    if (m_model.setPageWidth(width))
        fitToPage();
}

void CtrlDesingTool::setPageHeight(qint32 height)
{
    if (m_model.setPageHeight(height))
        fitToPage();
}

void CtrlDesingTool::fitToPage()
{
    // The widget is exactly the page in pixels: a page 12240 twips wide becomes 816 pixels.
    // Scrolling is left to the window that holds the canvas.
    resize(qRound(m_model.page().width / TwipsPerPixel), qRound(m_model.page().height / TwipsPerPixel));
    refresh();
}

void CtrlDesingTool::refresh()
{
    update();
    emit changed();
}

void CtrlDesingTool::OpenReport(std::shared_ptr<db::Connection> database, const QString& name)
{
    // Returning here leaves the canvas with the database, name and items it already had.
    if (!database || name.trimmed().isEmpty())
        return;
    m_database = std::move(database);
    m_layoutName = name;
    runReported(CanvasName, [&] {
        for (const LayoutRow& row : LayoutStore(m_database).load(m_layoutName))
            m_model.load(row);
    });
    m_model.markStored();
    refresh();
}

bool CtrlDesingTool::canSave() const
{
    // Before a layout is opened the name is not blank, so it is the missing database that makes
    // this false.
    return m_database && !m_layoutName.trimmed().isEmpty();
}

bool CtrlDesingTool::Save()
{
    if (!canSave())
        return false;
    // The rights are read at each save and not kept from the opening, so a change in them counts
    // from the next save on. With no source set, a default UserRights is passed.
    const UserRights rights = m_rights ? m_rights() : UserRights{};
    const StepOutcome outcome =
        runReported(CanvasName, [&] { LayoutStore(m_database).replace(m_layoutName, m_model.rows(), rights); });
    // The model is not marked as stored after a failure, so its changes still count as unsaved.
    if (outcome.failed())
        return false;
    m_model.markStored();
    return true;
}

void CtrlDesingTool::AddObject(qint16 kind)
{
    if (m_model.addObject(kind))
        refresh();
}

QRect CtrlDesingTool::itemRect(int number) const
{
    const auto& item = m_model.item(number);
    // The division keeps fractions and toRect rounds them: a left of 100 twips is 6.67 and lands
    // on pixel 7.
    return QRectF(item.left / TwipsPerPixel, item.top / TwipsPerPixel, item.width / TwipsPerPixel,
                  item.height / TwipsPerPixel)
        .toRect();
}

int CtrlDesingTool::itemAt(QPoint position) const
{
    // Searches downwards because paintEvent draws upwards: where items overlap, the highest number
    // lies on top and must win. Hidden items keep their number but take no clicks.
    for (int number = m_model.highestItem(); number >= 1; --number) {
        if (m_model.item(number).visible && itemRect(number).contains(position))
            return number;
    }
    return CanvasModel::NoItem;
}

QPointF CtrlDesingTool::onPage(QPointF pixels) const
{
    // Pixel (10, 4) is (150, 60) in twips.
    return pixels * TwipsPerPixel;
}

QPointF CtrlDesingTool::withinItem(int number, QPointF pixels) const
{
    const auto& item = m_model.item(number);
    // The result is relative to the item's top left corner. It can be negative or exceed the
    // item's size while a captured item is dragged and the pointer is outside its box.
    return onPage(pixels) - QPointF(item.left, item.top);
}

void CtrlDesingTool::showPointer(int hovered)
{
    // An item under the pointer wins over an armed kind; the placing hand shows only on empty
    // paper.
    if (hovered != CanvasModel::NoItem)
        setCursor(itemCursor(m_model.item(hovered).pointer));
    else if (m_model.placing())
        setCursor(placingCursor());
    else
        unsetCursor();
}

void CtrlDesingTool::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);  // the paper
    painter.setPen(palette().color(QPalette::Dark));
    // With a one-pixel pen drawRect reaches one pixel past the width and height, so the box is
    // shrunk to keep the right and bottom edges in view.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const int current = m_model.currentItem();
    for (int number = 1; number <= m_model.highestItem(); ++number) {
        const auto& item = m_model.item(number);
        if (!item.visible)
            continue;
        const QRect box = itemRect(number);
        // One item is current: an item selected before keeps no look of it.
        const auto background = item.background == CanvasModel::Background::Selected && number != current
                                     ? CanvasModel::Background::Window
                                     : item.background;
        switch (background) {
        case CanvasModel::Background::Template: painter.fillRect(box, palette().color(QPalette::Button)); break;
        case CanvasModel::Background::Window: painter.fillRect(box, palette().color(QPalette::Base)); break;
        case CanvasModel::Background::Selected: painter.fillRect(box, selectedBackground(palette())); break;
        }
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        // A kind that is not a number becomes 0 here. When kindColour has no colour for a kind,
        // the palette's button text colour is used.
        const auto colour = kindColour(item.kind.toInt());
        painter.setPen(colour ? QColor::fromRgb(*colour) : palette().color(QPalette::ButtonText));
        QFont font(item.font.name);
        // A point is 20 twips: a 9 point font is 180 / 15 = 12 pixels. The minimum of 1 is there
        // because setPixelSize does not accept zero or less.
        font.setPixelSize(qMax(1, qRound(item.font.size * 20.0 / TwipsPerPixel)));
        font.setBold(item.font.bold);
        font.setItalic(item.font.italic);
        painter.setFont(font);
        painter.drawText(box.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, item.value);
    }
    // The item the keys act on wears a frame, whatever its colours.
    if (current >= 1 && m_model.item(current).visible) {
        // Drawn after the loop, so that an item with a higher number cannot cover the frame.
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(itemRect(current).adjusted(-2, -2, 1, 1));
    }
    if (hasFocus()) {  // the keys act here
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void CtrlDesingTool::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    const int number = itemAt(event->position().toPoint());
    runReported(CanvasName, [&] {
        if (number == CanvasModel::NoItem) {
            // Remembered for the release, which otherwise could not tell a click on the paper from
            // the release after a double-click.
            m_pressedEmpty = true;
            m_model.pressEmpty(onPage(event->position()));
            return;
        }
        // From here to the release, moves go to this item even when the pointer leaves its box.
        m_captured = number;
        m_model.pressItem(number, withinItem(number, event->position()));
        showPointer(number);
        refresh();
    });
}

void CtrlDesingTool::mouseMoveEvent(QMouseEvent* event)
{
    // During a drag the captured item counts, not the one under the pointer; a quick move may
    // outrun the item or cross another.
    const int number = m_captured != CanvasModel::NoItem ? m_captured : itemAt(event->position().toPoint());
    runReported(CanvasName, [&] {
        // A drag begun on empty paper stays with the paper: passing over an item neither hovers
        // nor moves it.
        if (number == CanvasModel::NoItem || m_pressedEmpty) {
            const QPointF position = onPage(event->position());
            showPointer(CanvasModel::NoItem);
            emit MouseMove(buttonMask(event->buttons()), shiftMask(event->modifiers()), position.x(), position.y());
            return;
        }
        // The point goes in relative to the item, and hoverItem hands back the position to
        // announce.
        const QPointF position = m_model.hoverItem(number, withinItem(number, event->position()));
        emit MouseMove(buttonMask(event->buttons()), shiftMask(event->modifiers()), position.x(), position.y());
        showPointer(number);
        // A plain hover changes nothing on the page, so it neither repaints nor emits changed.
        if (m_model.drag() != CanvasModel::Drag::None)
            refresh();
    });
}

void CtrlDesingTool::mouseReleaseEvent(QMouseEvent* event)
{
    runReported(CanvasName, [&] {
        if (m_captured != CanvasModel::NoItem) {
            // The number is copied and the capture cleared before the model is called, so a
            // failure in releaseItem cannot leave the item stuck to the pointer.
            const int number = m_captured;
            m_captured = CanvasModel::NoItem;
            m_model.releaseItem(number, withinItem(number, event->position()));
            showPointer(number);
            refresh();
            return;
        }
        if (!m_pressedEmpty)
            return;  // the release that ends a double-click
        m_pressedEmpty = false;
        m_model.releaseEmpty(onPage(event->position()));
        // Only a release inside the canvas counts as a click. Dragging off the canvas and letting
        // go still ends the press in the model but does not click.
        if (rect().contains(event->position().toPoint()) && m_model.clickEmpty())
            refresh();
    });
}

void CtrlDesingTool::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends press, release, double-click, release. The second press arrives here and not in
    // mousePressEvent, so it captures nothing and its release finds nothing to do.
    const int number = itemAt(event->position().toPoint());
    if (number != CanvasModel::NoItem)
        editProperties(number);
}

bool CtrlDesingTool::event(QEvent* event)
{
    // The item keys are the canvas's own, whatever shortcut the program gives them elsewhere.
    if (event->type() == QEvent::ShortcutOverride && isItemKey(*static_cast<QKeyEvent*>(event))) {
        // Accepting the override makes Qt deliver the key as a normal key press, which reaches
        // keyPressEvent, rather than firing a shortcut.
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

bool CtrlDesingTool::isItemKey(const QKeyEvent& event)
{
    // Keys of the numeric pad carry an extra modifier; without it the pad's arrows and Enter match
    // the plain ones below.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    switch (event.key()) {
    case Qt::Key_Tab:
    // Without Ctrl this is false, and the base class gets the key and moves the focus as usual.
    case Qt::Key_Backtab: return modifiers & Qt::ControlModifier;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: return modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Insert:
    case Qt::Key_F2: return modifiers == Qt::NoModifier;
    case Qt::Key_Delete: return true;  // as ever, whatever the modifiers
    default: return false;
    }
}

void CtrlDesingTool::keyPressEvent(QKeyEvent* event)
{
    if (!isItemKey(*event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // Read before the switch, so the edit below works on the item that was current when the key
    // came.
    const int current = m_model.currentItem();
    runReported(CanvasName, [&] {
        switch (event->key()) {
        case Qt::Key_Delete:
            if (m_model.deleteCurrent())
                refresh();
            return;
        case Qt::Key_Tab:
        // Going back can arrive as Backtab or as Tab with Shift, so either one selects the
        // previous item.
        case Qt::Key_Backtab: keyChanged(m_model.selectNext(event->key() == Qt::Key_Backtab || shift)); return;
        // The arguments are steps across and down, so -1, 0 is one step left, or one step narrower
        // with Shift.
        case Qt::Key_Left: keyChanged(shift ? m_model.resizeCurrent(-1, 0) : m_model.moveCurrent(-1, 0)); return;
        case Qt::Key_Right: keyChanged(shift ? m_model.resizeCurrent(1, 0) : m_model.moveCurrent(1, 0)); return;
        case Qt::Key_Up: keyChanged(shift ? m_model.resizeCurrent(0, -1) : m_model.moveCurrent(0, -1)); return;
        case Qt::Key_Down: keyChanged(shift ? m_model.resizeCurrent(0, 1) : m_model.moveCurrent(0, 1)); return;
        case Qt::Key_Insert:
            if (m_model.placing())
                placeByKey(true);
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter has two meanings: it places an item while a kind is armed, and otherwise falls
            // through to edit the current one.
            if (m_model.placing()) {
                placeByKey(false);
                return;
            }
            [[fallthrough]];
        case Qt::Key_F2:
            // As a press and a double-click on the item.
            if (current >= 1 && m_model.selectCurrent()) {
                // Shows the selection before the dialog opens.
                refresh();
                editProperties(current);
                // The edit may have changed the item's box, so it is announced again for the
                // window to scroll to.
                keyChanged(true);
            }
            return;
        default: return;
        }
    });
}

void CtrlDesingTool::keyChanged(bool changed)
{
    if (!changed)
        return;
    // The changed signal goes out before itemShown, so listeners see the new state first.
    refresh();
    const int current = m_model.currentItem();
    if (current >= 1)
        emit itemShown(itemRect(current));
}

void CtrlDesingTool::placeByKey(bool beside)
{
    // Must be read before placing, because the new item then becomes the current one.
    const int from = m_model.currentItem();
    // The foot of the line the current item stands on: an item placed at or below it starts another line.
    const double lineFoot = from >= 1 ? m_model.item(from).top + m_model.item(from).height : 0;
    const bool done = beside ? m_model.placeBesideCurrent(m_model.status()) : m_model.placeBelowCurrent(m_model.status());
    // Comes before the placed signal: this emits changed, on which the window clears its note, and
    // the new note has to outlast that.
    keyChanged(done);
    if (!done) {
        emit placed(QStringLiteral("No hay lugar en la página para otro elemento."));
        return;
    }
    // Insert keeps the line unless the line has no room left: then the item starts the next one, and a
    // detail value there prints as a row of its own.
    const auto& item = m_model.item(m_model.currentItem());
    // The cases run from the most special down. With a current item at top 300 and height 240 the
    // foot is 540: an item Insert puts at top 300 is beside it, one at 540 has moved to the next
    // line.
    if (from < 1)
        emit placed(QStringLiteral("Colocado en el lugar del primer elemento."));
    else if (!beside)
        emit placed(QStringLiteral("Colocado debajo, en una línea nueva."));
    else if (item.top >= lineFoot)
        emit placed(QStringLiteral("La línea no tiene más lugar: Insert lo colocó en la línea siguiente (un valor "
                                   "del detalle en otra línea se imprime como otra fila)."));
    else
        emit placed(QStringLiteral("Colocado al lado, en la misma línea."));
}

frmdlgPropertiesRC& CtrlDesingTool::propertiesDialog()
{
    // The canvas is the dialog's parent and deletes it. The QPointer turns null if the dialog goes
    // earlier, and the next call then makes a new one.
    if (!m_properties)
        m_properties = new frmdlgPropertiesRC(this);
    return *m_properties;
}

void CtrlDesingTool::editProperties(int number)
{
    runReported(CanvasName, [&] {
        const CanvasModel::Properties shown = m_model.properties(number);
        frmdlgPropertiesRC& dialog = propertiesDialog();
        // A font chosen there shows on the item at once, however the dialog is closed.
        const auto connection = connect(&dialog, &frmdlgPropertiesRC::fontChosen, this, [this, number](const ItemFont& font) {
            m_model.setFont(number, font);
            refresh();
        });
        const bool accepted = dialog.edit(shown);
        // The dialog is reused. A connection left in place would go on setting fonts on this item
        // while another one is edited.
        disconnect(connection);
        if (accepted)
            m_model.applyProperties(number, dialog.value(), dialog.grow());
        // Done after a cancel too, so the keys act on the item just looked at.
        m_model.makeCurrent(number);
        refresh();
    });
}

}  // namespace nv::forms
