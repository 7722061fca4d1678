#pragma once

#include "printing/forms/LayoutRow.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace nv {
class clsParameters;
}

namespace nv::forms {

// The designer canvas without a screen: the items of one page of a print form
// and the rules of placing, selecting, moving, sizing, deleting and editing
// them. Positions are twips from the page's top-left corner; a position
// "within" an item is relative to the item's top-left corner.
class CanvasModel {
public:
    // Backgrounds an item shows: the template's, unselected, selected.
    enum class Background { Template, Window, Selected };
    enum class Pointer { Default, Arrow, Move, SizeWidth, SizeHeight };
    enum class Drag { None, Move, Width, Height };

    struct Item {
        QString value;            // the value name (a fixed text's own text)
        QString kind;             // the kind as decimal text
        ItemFont font;
        double left = 0, top = 0, width = 0, height = 0;
        bool visible = false;
        Background background = Background::Template;
        Pointer pointer = Pointer::Default;
    };

    // What the properties dialog shows for an item.
    struct Properties {
        QString kind;       // the kind's name
        QStringList names;  // the value names offered for its kind
        QString value;
        ItemFont font;
        bool showsGrow = false;
        bool grow = false;
    };

    static constexpr int NoItem = -1;
    static constexpr int MaxItem = 32767;

    CanvasModel();

    void setValues(std::shared_ptr<const clsParameters> values) { m_values = std::move(values); }
    const std::shared_ptr<const clsParameters>& values() const { return m_values; }

    qint16 status() const { return m_status; }
    void setStatus(qint16 status) { m_status = status; }
    // Placing is armed for kinds 1 to 6.
    bool placing() const { return m_status >= 1 && m_status <= 6; }

    const LayoutPage& page() const { return m_page; }
    void setPageSize(qint32 size);
    void setPageOrientation(qint32 orientation);
    // Accepted only on a custom page and from the minimum side up.
    bool setPageWidth(qint32 width);
    bool setPageHeight(qint32 height);

    // Items by number; item 0 is the template.
    const std::vector<Item>& items() const { return m_items; }
    const Item& item(int number) const { return m_items.at(static_cast<size_t>(number)); }
    int highestItem() const { return static_cast<int>(m_items.size()) - 1; }
    int currentItem() const { return m_current; }
    bool growFlag(int number) const;
    Drag drag() const { return m_drag; }
    // Whether anything changed since the canvas was loaded or stored.
    bool modified() const { return m_modified; }
    void markStored() { m_modified = false; }

    // A stored row becomes a new item; the page takes the row's settings.
    void load(const LayoutRow& row);
    // The visible items 1 and up, in item order, with the page settings.
    std::vector<LayoutRow> rows() const;

    // Places an item of `kind` at the last click point. False when none is placed.
    bool addObject(qint16 kind) { return addObjectAt(kind, m_clickPoint); }

    // The page's empty area. A click places an item of the armed kind.
    void pressEmpty(QPointF position);
    void releaseEmpty(QPointF position);
    bool clickEmpty();

    // A visible item (1 and up) under the pointer. Each answers the page position
    // the pointer stood at, for the designer's position box.
    QPointF hoverItem(int number, QPointF within);
    void pressItem(int number, QPointF within);
    void releaseItem(int number, QPointF within);

    // The Delete key: hides the current item. False when nothing was hidden.
    bool deleteCurrent();

    // The keyboard's equivalents of the mouse. Placing puts an item of `kind` at
    // the first free grid spot below the current item (the template's spot for
    // the first) and, as a click does, changes no background.
    bool placeBelowCurrent(qint16 kind);
    // As placeBelowCurrent, at the first free grid spot right of the current item
    // on its line where a box of the template's width fits (the detail values
    // that share a line print one document line), narrower where the next item
    // or the page's edge comes sooner; below it when no such spot is left.
    bool placeBesideCurrent(qint16 kind);
    // The next (or previous) visible item becomes current, selected as by a press.
    bool selectNext(bool backwards);
    // The current item moves by whole grid steps and lands on the grid, as a drop
    // does; a step that would leave the page's top or left edge is refused.
    bool moveCurrent(int columns, int rows);
    // The current item's width or height changes by grid steps; never to nought or below.
    bool resizeCurrent(int widthSteps, int heightSteps);
    // Selects the current visible item as a press does; false when there is none.
    bool selectCurrent();

    Properties properties(int number) const;
    void setFont(int number, const ItemFont& font);
    void applyProperties(int number, const QString& value, bool grow);
    // After a double-click: the item becomes current, backgrounds unchanged.
    void makeCurrent(int number) { m_current = number; }

private:
    bool addObjectAt(qint16 kind, QPoint spot);
    // The item the current one gives a new item of `kind` at `left`: its value
    // when of that kind (else the kind's first name), its look and, for that
    // same value, its width; another value starts at the template's width.
    // Widened to hold its value.
    Item nextItem(qint16 kind, double left) const;
    // The width a box needs for a value whose longest text the values list
    // knows: never below the template's width, never past the page's edge.
    std::optional<double> widthForValue(const Item& shown) const;
    // A box widens to what its value needs; it never narrows.
    void widenForValue(Item& shown) const;
    // The bounding box of the visible items `box` overlaps; null when none.
    QRectF overlapping(const QRectF& box) const;
    int createItem();
    void select(int number);
    QStringList namesFor(qint32 kind) const;
    static qint32 kindNumber(const QString& kind);

    std::vector<Item> m_items;
    std::vector<bool> m_growFlags;  // item k at position k - 1
    std::shared_ptr<const clsParameters> m_values;
    qint16 m_status = 0;
    int m_current = 0;
    Drag m_drag = Drag::None;
    QPointF m_pressPoint;
    QPoint m_hoverPoint;
    QPoint m_clickPoint;
    LayoutPage m_page;
    bool m_modified = false;
};

// The text colour of a kind as RGB; none for kinds that keep the template's colour.
std::optional<unsigned> kindColour(qint32 kind);
// What a kind prints, as the properties dialog names it; empty outside 1 to 6.
QString kindName(qint32 kind);

}  // namespace nv::forms
