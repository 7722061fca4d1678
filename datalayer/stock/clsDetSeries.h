#pragma once

#include "datalayer/stock/clsSeries.h"

#include <QList>
#include <memory>

namespace nv {

class clsDetArticulo;

// One serial listed on a document's article line (a DetSeries row). Marked
// with TAG_FOR_DELETE, its stored row goes at the next save of the document
// and it no longer moves stock.
class clsDetSerie {
public:
    clsDetSerie();

    const Value& Bookmark() const { return m_bookmark; }
    void setBookmark(const Value& value) { m_bookmark = value; }
    bool TAG_FOR_DELETE() const { return m_tagForDelete; }
    void setTAG_FOR_DELETE(bool value) { m_tagForDelete = value; }
    // 0 until the row is stored.
    qint32 ID_DETSERIE() const { return m_id; }
    void setID_DETSERIE(qint32 value) { m_id = value; }
    // The line that lists the serial; the line owns its lists, so this does not own the line.
    clsDetArticulo* ID_DETARTICULO() const { return m_line; }
    void setID_DETARTICULO(clsDetArticulo* value) { m_line = value; }
    // A new item holds an empty serial (identifier 0).
    const SeriePtr& ID_SERIE() const { return m_serie; }
    void setID_SERIE(SeriePtr value) { m_serie = std::move(value); }

    // The node "clsDetSerie": identifier, mark and the serial's node. Always 0.
    qint16 SaveXML(XmlNode* pXML) const;
    qint16 LoadXML(XmlNode* pXML);

private:
    Value m_bookmark;
    bool m_tagForDelete = false;
    qint32 m_id = 0;
    clsDetArticulo* m_line = nullptr;
    SeriePtr m_serie;
};

// One serial range listed on a document's article line (a DetRangoSeries row).
class clsDetRangoSerie {
public:
    const Value& Bookmark() const { return m_bookmark; }
    void setBookmark(const Value& value) { m_bookmark = value; }
    bool TAG_FOR_DELETE() const { return m_tagForDelete; }
    void setTAG_FOR_DELETE(bool value) { m_tagForDelete = value; }
    qint32 ID_DETRANGO_SERIE() const { return m_id; }
    void setID_DETRANGO_SERIE(qint32 value) { m_id = value; }
    clsDetArticulo* ID_DETARTICULO() const { return m_line; }
    void setID_DETARTICULO(clsDetArticulo* value) { m_line = value; }
    // The first and last serial: whole numbers held as text.
    const QString& SerieInicial() const { return m_inicial; }
    void setSerieInicial(const QString& value) { m_inicial = value; }
    const QString& SerieFinal() const { return m_final; }
    void setSerieFinal(const QString& value) { m_final = value; }

    // The node "clsDetRangoSerie": identifier, mark and both bounds. Always 0.
    qint16 SaveXML(XmlNode* pXML) const;
    qint16 LoadXML(XmlNode* pXML);

private:
    Value m_bookmark;
    bool m_tagForDelete = false;
    qint32 m_id = 0;
    clsDetArticulo* m_line = nullptr;
    QString m_inicial;
    QString m_final;
};

// The items of one list of a document line, in order, by position from 1.
// Removing an item takes it out of the list only; a stored row is deleted by
// marking its item instead.
template <class T>
class DetailList {
public:
    using ItemPtr = std::shared_ptr<T>;

    // Appends the item (the same item may be listed twice) and answers it; none for no item.
    ItemPtr add(const ItemPtr& xItem)
    {
        if (xItem)
            m_items.append(xItem);
        return xItem;
    }
    ItemPtr Paste(const ItemPtr& xItem) { return add(xItem); }
    // Marked items count.
    qint32 Count() const { return static_cast<qint32>(m_items.size()); }
    // None for a position that does not exist.
    ItemPtr Item(qint32 position) const
    {
        return position >= 1 && position <= Count() ? m_items.at(position - 1) : nullptr;
    }
    // Nothing happens for a position that does not exist.
    void Remove(qint32 position)
    {
        if (position >= 1 && position <= Count())
            m_items.removeAt(position - 1);
    }
    typename QList<ItemPtr>::const_iterator begin() const { return m_items.cbegin(); }
    typename QList<ItemPtr>::const_iterator end() const { return m_items.cend(); }

private:
    QList<ItemPtr> m_items;
};

// The serials a line moves one by one (articles of serial mode 1 and 2).
class clsDetSeries : public DetailList<clsDetSerie> {
public:
    // The node "clsDetseries" with one node per item. Always 0.
    qint16 SaveXML(XmlNode* pXML) const;
    // Appends one item per child of the node "clsDetseries" to those held. Always 0.
    qint16 LoadXML(XmlNode* pXML);
};

// The serial ranges a line moves (articles of serial mode 3).
class clsDetRangoSeries : public DetailList<clsDetRangoSerie> {
public:
    // The node "clsDetRangoSeries" with one node per range. Always 0.
    qint16 SaveXML(XmlNode* pXML) const;
    // Appends one range per child of the node "clsDetRangoSeries". Always 0.
    qint16 LoadXML(XmlNode* pXML);
};

}  // namespace nv
