/*
 * Holds a form layout while it is edited: a page and numbered boxes on it, changed by mouse drags,
 * keyboard steps or a properties panel, and converted from and to stored rows. An item's number is
 * its index in m_items; index 0 is the template new items are copied from, and m_growFlags runs
 * one behind, with item n at n - 1. Hover, press and release work as a sequence through
 * m_hoverPoint, m_pressPoint and m_drag. The placing methods look for a free spot and then hand
 * over to addObjectAt(), which makes the new item current.
 */
#include "printing/forms/CanvasModel.h"

#include "library/clsParameters.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nv::forms {

namespace {

// The strips along an item's edges that size it instead of moving it.
constexpr double EdgeStrip = 25.0;

// A position rounded to whole twips; none when it does not fit `limit`.
std::optional<QPoint> rounded(QPointF position, double limit)
{
    const double x = roundHalfEven(position.x());
    const double y = roundHalfEven(position.y());
    // The limit is symmetric and tested before the casts: with Short, 32767 passes and -32768 does
    // not.
    if (std::abs(x) > limit || std::abs(y) > limit)
        return std::nullopt;
    return QPoint(static_cast<int>(x), static_cast<int>(y));
}

// A character of a name at one point of font size, a little over an average letter's
// width, so that a value in capitals fits too.
constexpr double TwipsPerCharacterPoint = 12.0;
// Stands in when an item's font size is zero or less.
constexpr double DefaultFontSize = 10.0;

// Kept as doubles, so that a coordinate can be compared before it is narrowed to an integer.
constexpr double Short = std::numeric_limits<qint16>::max();
constexpr double Long = std::numeric_limits<qint32>::max();

}  // namespace

// Zero is a real colour here, that of KindText, so an unknown kind gives no value instead of 0.
std::optional<unsigned> kindColour(qint32 kind)
{
    switch (kind) {
    case KindText: return 0x000000u;
    case KindDetail: return 0x0000FFu;
    case KindHeader: return 0xFF0000u;
    case KindBrought: return 0x00FF00u;
    case KindCarried: return 0xFFFF00u;
    case KindAnnex: return 0xFF80FFu;
    default: return std::nullopt;
    }
}

QString kindName(qint32 kind)
{
    switch (kind) {
    case KindText: return QStringLiteral("Texto");
    case KindDetail: return QStringLiteral("Valor del detalle");
    case KindHeader: return QStringLiteral("Encabezado/pie");
    case KindBrought: return QStringLiteral("Vienen");
    case KindCarried: return QStringLiteral("Pasan");
    case KindAnnex: return QStringLiteral("Anexo");
    default: return {};
    }
}

CanvasModel::CanvasModel()
{
    // The template is never drawn from a row: load() and rows() work on numbers from 1. Its width
    // also serves as the starting width for items with a new value.
    Item templateItem;
    templateItem.kind = QStringLiteral("1");
    templateItem.left = 1215;
    templateItem.top = 1095;
    templateItem.width = 1440;
    templateItem.height = 285;
    m_items.push_back(templateItem);
}

void CanvasModel::setPageSize(qint32 size)
{
    const LayoutPage before = m_page;
    m_page.size = size;
    ApplyPageSize(m_page);
    // The whole page is compared after ApplyPageSize(), so choosing the size already in use does
    // not mark the layout as modified.
    m_modified = m_modified || !(m_page == before);
}

void CanvasModel::setPageOrientation(qint32 orientation)
{
    const LayoutPage before = m_page;
    m_page.orientation = orientation;
    ApplyPageSize(m_page);
    m_modified = m_modified || !(m_page == before);
}

bool CanvasModel::setPageWidth(qint32 width)
{
    // Sides can be set by hand only from PageCustom upwards; a refused width leaves the page and
    // the modified flag as they were.
    if (width < MinimumCustomSide || m_page.size < PageCustom)
        return false;
    m_modified = m_modified || width != m_page.width;
    m_page.width = width;
    return true;
}

bool CanvasModel::setPageHeight(qint32 height)
{
    if (height < MinimumCustomSide || m_page.size < PageCustom)
        return false;
    m_modified = m_modified || height != m_page.height;
    m_page.height = height;
    return true;
}

bool CanvasModel::growFlag(int number) const
{
    // The template and numbers past the end answer false, so callers need no range check of their
    // own.
    return number >= 1 && static_cast<size_t>(number) <= m_growFlags.size() &&
           m_growFlags[static_cast<size_t>(number - 1)];
}

// Numbers are not reused, because a deleted item is only hidden: with items 1 and 2 and the first
// one deleted, the next is still 3. Hidden items therefore count towards MaxItem. The push_back
// may move the vector, so a reference to an item taken before this call must not be used after it.
int CanvasModel::createItem()
{
    const int number = highestItem() + 1;
    if (number > MaxItem)
        return NoItem;
    Item created = m_items.front();  // the template's look
    created.visible = true;
    m_items.push_back(created);
    // Keeps one flag per item above the template; the new one starts as false.
    m_growFlags.resize(static_cast<size_t>(number), false);
    return number;
}

// Blank or non-numeric text counts as kind 0, and spaces around a number are ignored.
qint32 CanvasModel::kindNumber(const QString& kind)
{
    bool ok = false;
    const qint32 number = kind.trimmed().toInt(&ok);
    return ok ? number : 0;
}

// Names come in the order of the list, which matters because nextItem() takes the first one as the
// default value.
QStringList CanvasModel::namesFor(qint32 kind) const
{
    QStringList names;
    if (!m_values)
        return names;
    for (const ParameterRef& entry : *m_values) {
        if (entry && entry->ParType() == kind)
            names << entry->ParName();
    }
    return names;
}

// The entry's numeric value is taken as a count of characters: 20 at font size 10 gives 20 * 10 *
// 12 = 2400 twips. The template's width is the lower bound, but the room up to the page's right
// edge has the last word, so an item 1000 twips from the edge gets 1000 even though the template
// is 1440 wide. No result means the width is unknown and the caller keeps what it has.
std::optional<double> CanvasModel::widthForValue(const Item& shown) const
{
    const ParameterRef entry = m_values && !shown.value.isEmpty() ? m_values->Item(shown.value) : nullptr;
    if (!entry || !entry->Value().isNumeric())
        return std::nullopt;
    const double points = shown.font.size > 0 ? shown.font.size : DefaultFontSize;
    const double room = m_page.width - shown.left;
    return std::min(std::max(entry->Value().toDouble() * points * TwipsPerCharacterPoint, item(0).width), room);
}

void CanvasModel::widenForValue(Item& shown) const
{
    if (const std::optional<double> wanted = widthForValue(shown); wanted && *wanted > shown.width)
        shown.width = *wanted;
}

// Adds one item per row, so a layout is loaded by calling this for each of its rows. The modified
// flag is not touched.
void CanvasModel::load(const LayoutRow& row)
{
    const int number = createItem();
    if (number == NoItem)
        return;
    Item& loaded = m_items[static_cast<size_t>(number)];
    loaded.top = row.top;
    loaded.left = row.left;
    loaded.width = row.width;
    loaded.height = row.height;
    loaded.font = row.font;
    loaded.kind = QString::number(row.linetype);
    loaded.value = row.valueobj;
    m_growFlags[static_cast<size_t>(number - 1)] = row.cangrow;
    // Each row carries the page as well, so the last row loaded decides it.
    m_page = row.page;
}

std::vector<LayoutRow> CanvasModel::rows() const
{
    std::vector<LayoutRow> stored;
    for (int number = 1; number <= highestItem(); ++number) {
        const Item& shown = item(number);
        // Deleted items drop out here. Numbers are not stored, so visible items 1 and 3 come back
        // from load() as 1 and 2.
        if (!shown.visible)
            continue;
        LayoutRow row;
        row.linetype = kindNumber(shown.kind);
        row.valueobj = shown.value;
        row.top = shown.top;
        row.left = shown.left;
        row.width = shown.width;
        row.height = shown.height;
        row.font = shown.font;
        row.cangrow = growFlag(number);
        row.page = m_page;
        stored.push_back(std::move(row));
    }
    return stored;
}

// Describes the item that would follow the current one, without adding it, so placeBelowCurrent()
// can learn its width before it looks for a spot.
CanvasModel::Item CanvasModel::nextItem(qint16 kind, double left) const
{
    const Item& model = item(m_current);
    Item next = model;
    next.kind = QString::number(kind);
    // Has to be set before widenForValue(), which measures the room to the page's edge from it.
    next.left = left;
    // The model's value carries over only within the same kind; otherwise the first name of the
    // new kind is taken, or none if the list has no such name.
    if (next.value.isEmpty() || kindNumber(model.kind) != kind) {
        const QStringList names = namesFor(kind);
        next.value = names.isEmpty() ? QString() : names.front();
    }
    // The model's width is the person's for the model's value; another value
    // starts at the template's width, widened to hold it.
    if (next.value != model.value) {
        next.width = item(0).width;
        widenForValue(next);
    }
    return next;
}

bool CanvasModel::addObjectAt(qint16 kind, QPoint spot)
{
    if (m_current == NoItem)
        return false;
    // A copy, not a reference, since createItem() below may move the items.
    Item next = nextItem(kind, SnapToGrid(spot.x()));
    next.top = SnapToGrid(spot.y());
    const int number = createItem();
    if (number == NoItem)
        return false;
    // Placed as created: visible, with the template's background and pointer.
    Item& placed = m_items[static_cast<size_t>(number)];
    next.visible = placed.visible;
    next.background = placed.background;
    next.pointer = placed.pointer;
    placed = next;
    m_current = number;
    m_modified = true;
    return true;
}

void CanvasModel::pressEmpty(QPointF position)
{
    // A position that does not fit 16 bits is ignored and the earlier point stays.
    if (const auto point = rounded(position, Short))
        m_clickPoint = *point;
}

void CanvasModel::releaseEmpty(QPointF position)
{
    // The point of release replaces the point of the press.
    pressEmpty(position);
}

bool CanvasModel::clickEmpty()
{
    return placing() && addObject(m_status);
}

void CanvasModel::select(int number)
{
    // The old item loses its highlight first, so selecting the current item again still ends with
    // it highlighted.
    if (m_current != NoItem)
        m_items[static_cast<size_t>(m_current)].background = Background::Window;
    m_current = number;
    m_items[static_cast<size_t>(number)].background = Background::Selected;
}

// `within` is measured from the item's own corner, as are the stored hover and press points.
// During a drag each call changes the item at once, without snapping to the grid.
QPointF CanvasModel::hoverItem(int number, QPointF within)
{
    Item& hovered = m_items.at(static_cast<size_t>(number));
    // Taken before the drag moves the item; afterwards the same sum would count the shift twice.
    const QPointF onPage(hovered.left + within.x(), hovered.top + within.y());
    if (const auto point = rounded(within, Short))
        m_hoverPoint = *point;
    switch (m_drag) {
    case Drag::Move:
        hovered.pointer = Pointer::Move;
        // Keeps the pressed spot under the pointer: pressed at 100 and now at 160, the item goes
        // 60 to the right, which brings the pointer back to 100 within it.
        hovered.left += within.x() - m_pressPoint.x();
        hovered.top += within.y() - m_pressPoint.y();
        m_modified = true;
        break;
    case Drag::Width:
        if (within.x() >= 0) {  // a negative width is refused
            // The pointer's distance from the left edge is the new width, so the right edge
            // follows the pointer.
            hovered.width = within.x();
            m_modified = true;
        }
        break;
    case Drag::Height:
        if (within.y() >= 0) {
            hovered.height = within.y();
            m_modified = true;
        }
        break;
    case Drag::None: break;
    }
    return onPage;
}

// Starts a drag whose sort depends on the zone of the last hover point, not on `within`, so
// hoverItem() has to come first. `within` only sets the point that a move is measured from.
void CanvasModel::pressItem(int number, QPointF within)
{
    if (const auto point = rounded(within, Long))
        m_pressPoint = *point;
    select(number);
    Item& pressed = m_items[static_cast<size_t>(number)];
    const double px = m_hoverPoint.x();
    const double py = m_hoverPoint.y();
    const auto w = static_cast<float>(pressed.width);
    const auto h = static_cast<float>(pressed.height);
    // Later tests override earlier ones. On a box of 1440 by 285, (700, 100) moves it and (1420,
    // 100) sizes the width; (700, 265) passes this test too but ends as a height drag, and so does
    // the corner at (1420, 270). The top strip, as at (700, 10), starts no drag.
    if (px > 1 && py > EdgeStrip && px < w - EdgeStrip && py < h - 1) {
        m_drag = Drag::Move;
        pressed.pointer = Pointer::Move;
    } else {
        m_drag = Drag::None;
        pressed.pointer = Pointer::Arrow;
    }
    if (px >= w - EdgeStrip) {
        m_drag = Drag::Width;
        pressed.pointer = Pointer::SizeWidth;
    }
    if (py >= h - EdgeStrip) {
        m_drag = Drag::Height;
        pressed.pointer = Pointer::SizeHeight;
    }
}

void CanvasModel::releaseItem(int number, QPointF within)
{
    select(number);
    Item& released = m_items[static_cast<size_t>(number)];
    // Only a move is finished here; a width or height drag keeps the size from the last hover.
    if (m_drag == Drag::Move) {
        const double left = roundHalfEven(released.left + within.x() - m_pressPoint.x());
        const double top = roundHalfEven(released.top + within.y() - m_pressPoint.y());
        // Checked before the casts, since converting a double outside the integer's range is
        // undefined; past it the item stays where the last hover put it.
        if (std::abs(left) <= Long && std::abs(top) <= Long) {
            released.left = SnapToGrid(static_cast<qint32>(left));
            released.top = SnapToGrid(static_cast<qint32>(top));
        }
        m_modified = true;
    }
    released.pointer = Pointer::Arrow;
    // Without this the next hover would go on dragging.
    m_drag = Drag::None;
}

bool CanvasModel::deleteCurrent()
{
    // The template cannot be deleted, as createItem() copies it.
    if (m_current == NoItem || m_current <= 0)
        return false;
    // Hidden, not erased: erasing would shift the later items' numbers away from their grow flags.
    m_items[static_cast<size_t>(m_current)].visible = false;
    m_current = NoItem;
    m_modified = true;
    return true;
}

namespace {

// The first grid line at or below a coordinate.
double gridAtOrAfter(double coordinate)
{
    // A coordinate already on a grid line stays there, so a new item may touch its neighbour.
    return std::ceil(coordinate / GridStep) * GridStep;
}

}  // namespace

// Gives the rectangle around all visible items that `box` overlaps, or a null one when the spot is
// free. Boxes that merely share an edge do not intersect, which lets items stand directly against
// each other. The template is not counted.
QRectF CanvasModel::overlapping(const QRectF& box) const
{
    QRectF covered;
    for (int number = 1; number <= highestItem(); ++number) {
        const Item& other = item(number);
        const QRectF otherBox(other.left, other.top, other.width, other.height);
        if (other.visible && box.intersects(otherBox))
            covered = covered.isNull() ? otherBox : covered.united(otherBox);
    }
    return covered;
}

bool CanvasModel::placeBelowCurrent(qint16 kind)
{
    if (m_current == NoItem)
        return false;
    const Item& model = item(m_current);
    const double left = SnapToGrid(static_cast<qint32>(roundHalfEven(model.left)));
    // The search uses the width the new item will really get, so the spot found is free for its
    // full width.
    QRectF box(left, 0, nextItem(kind, left).width, model.height);
    // From the template the item takes the template's own spot; from any other item it starts
    // under its lower edge, so a top of 1095 and a height of 285 give the first grid line from
    // 1380 on.
    box.moveTop(m_current == 0 ? SnapToGrid(static_cast<qint32>(roundHalfEven(model.top)))
                               : gridAtOrAfter(model.top + model.height));
    // Down past the items in the way, to the first grid line below them.
    for (QRectF inWay = overlapping(box); !inWay.isNull() && box.top() <= Short; inWay = overlapping(box))
        box.moveTop(gridAtOrAfter(inWay.bottom()));
    if (box.left() > Short || box.top() > Short)
        return false;
    return addObjectAt(kind, box.topLeft().toPoint());
}

bool CanvasModel::placeBesideCurrent(qint16 kind)
{
    if (m_current == NoItem || m_current == 0)
        return placeBelowCurrent(kind);  // the first item takes the template's spot
    const Item& model = item(m_current);
    // The first free spot a box of the template's width fits in, right past the
    // items in the way; with less room left the next line starts below.
    QRectF box(gridAtOrAfter(model.left + model.width), SnapToGrid(static_cast<qint32>(roundHalfEven(model.top))),
               item(0).width, model.height);
    // The same search as in placeBelowCurrent(), but to the right along the current item's line.
    for (QRectF inWay = overlapping(box); !inWay.isNull() && box.left() <= Short; inWay = overlapping(box))
        box.moveLeft(gridAtOrAfter(inWay.right()));
    if (box.right() > m_page.width || box.left() > Short)
        return placeBelowCurrent(kind);
    // There the box takes its own width, narrower where the next item or the page's edge comes sooner.
    double room = m_page.width - box.left();
    for (int number = 1; number <= highestItem(); ++number) {
        const Item& other = item(number);
        if (other.visible && other.left >= box.right() && other.top < box.bottom() && other.top + other.height > box.top())
            room = std::min(room, other.left - box.left());
    }
    box.setWidth(room);
    if (!addObjectAt(kind, box.topLeft().toPoint()))
        return false;
    // addObjectAt() has made the new item current and given it the width its value asks for; a
    // width of 2400 would be cut to 2000 in that case.
    Item& placed = m_items[static_cast<size_t>(m_current)];
    placed.width = std::min(placed.width, box.width());
    return true;
}

// The guard for the keyboard commands: no selection, the template and a hidden item all give
// false. It also sets the highlight again.
bool CanvasModel::selectCurrent()
{
    if (m_current < 1 || !item(m_current).visible)
        return false;
    select(m_current);
    return true;
}

// Walks the numbers in a circle, skipping hidden items. With three items, forwards from 3 gives 1
// and backwards from 1 gives 3; without a selection it starts at the first or the last. The final
// step is the starting item itself, so a lone visible item is selected again.
bool CanvasModel::selectNext(bool backwards)
{
    const int count = highestItem();
    const int from = m_current < 1 ? (backwards ? count + 1 : 0) : m_current;
    for (int step = 1; step <= count; ++step) {
        // Adding 2 * count keeps the left side of the remainder from going negative; with no items
        // the loop does not run, so there is no division by zero.
        const int number = backwards ? (from - step + 2 * count - 1) % count + 1 : (from + step - 1) % count + 1;
        if (item(number).visible) {
            select(number);
            return true;
        }
    }
    return false;
}

bool CanvasModel::moveCurrent(int columns, int rows)
{
    if (!selectCurrent())
        return false;
    Item& moved = m_items[static_cast<size_t>(m_current)];
    const auto stepped = [](double coordinate, int steps) {
        // The target is snapped as a whole, so an item off the grid lands on it with the first
        // step.
        return SnapToGrid(static_cast<qint32>(roundHalfEven(coordinate + steps * GridStep)));
    };
    const qint32 left = stepped(moved.left, columns);
    const qint32 top = stepped(moved.top, rows);
    // All or nothing: if one coordinate leaves the range, neither changes.
    if (left < 0 || top < 0 || left > Short || top > Short)
        return false;
    m_modified = m_modified || left != moved.left || top != moved.top;
    moved.left = left;
    moved.top = top;
    return true;
}

bool CanvasModel::resizeCurrent(int widthSteps, int heightSteps)
{
    if (!selectCurrent())
        return false;
    Item& sized = m_items[static_cast<size_t>(m_current)];
    // Unlike a position, a size is not snapped: the steps are added to whatever it is. Zero is
    // refused here, while a drag accepts it.
    const double width = sized.width + widthSteps * GridStep;
    const double height = sized.height + heightSteps * GridStep;
    if (width <= 0 || height <= 0 || width > Short || height > Short)
        return false;
    m_modified = m_modified || width != sized.width || height != sized.height;
    sized.width = width;
    sized.height = height;
    return true;
}

CanvasModel::Properties CanvasModel::properties(int number) const
{
    const Item& shown = item(number);
    Properties properties;
    properties.kind = kindName(kindNumber(shown.kind));
    properties.names = namesFor(kindNumber(shown.kind));
    properties.value = shown.value;
    properties.font = shown.font;
    properties.showsGrow = shown.kind == QStringLiteral("2");
    properties.grow = growFlag(number);
    return properties;
}

void CanvasModel::setFont(int number, const ItemFont& font)
{
    // Number 0 is allowed and changes the template, whose font later items start from. The box
    // keeps its width whatever the font.
    Item& changed = m_items.at(static_cast<size_t>(number));
    m_modified = m_modified || !(changed.font == font);
    changed.font = font;
}

void CanvasModel::applyProperties(int number, const QString& value, bool grow)
{
    Item& changed = m_items.at(static_cast<size_t>(number));
    // Compared before anything is assigned, as afterwards no difference would be left to see.
    m_modified = m_modified || changed.value != value || growFlag(number) != grow;
    // Applying the same value again leaves the width alone, so a width set by hand survives it.
    if (changed.value != value) {
        changed.value = value;
        // Another value whose length the list knows takes the box it needs, narrower too.
        if (const std::optional<double> wanted = widthForValue(changed))
            changed.width = *wanted;
    }
    // The template has no grow flag, and for 0 the index would wrap round to a huge number.
    if (number >= 1)
        m_growFlags[static_cast<size_t>(number - 1)] = grow;
}

}  // namespace nv::forms
