#pragma once

#include "datalayer/stock/clsArticulo.h"
#include "datalayer/stock/clsDetSeries.h"
#include "runtime/Currency.h"
#include "runtime/KeyedList.h"
#include "runtime/Value.h"

#include <QString>
#include <array>
#include <memory>

namespace nv {

class XmlNode;
class clsBodega;

// One article line of a document in memory: the article, its warehouse,
// quantity, unit cost and price, the serials and ranges it moves. A line
// whose article is none is removed: the next save deletes its rows.
class clsDetArticulo {
public:
    clsDetArticulo();
    // A line of `articulo` in `bodega`, with no serials yet: no blank article
    // or warehouse is made only to be replaced.
    clsDetArticulo(ArticuloPtr articulo, std::shared_ptr<clsBodega> bodega);

    // The row id of the line's stored row; 0 while it has none.
    const Value& Bookmark() const { return m_bookmark; }
    void setBookmark(const Value& value) { m_bookmark = value; }
    // The stored row's id; 0 until the line is stored.
    qint32 ID_DETARTICULO() const { return m_id; }
    void setID_DETARTICULO(qint32 value) { m_id = value; }
    // None marks the line as removed.
    const ArticuloPtr& CodigoArticulo() const { return m_articulo; }
    void setCodigoArticulo(ArticuloPtr value) { m_articulo = std::move(value); }
    const std::shared_ptr<clsBodega>& Bodega() const { return m_bodega; }
    void setBodega(std::shared_ptr<clsBodega> value) { m_bodega = std::move(value); }
    const Currency& Cantidad() const { return m_cantidad; }
    void setCantidad(const Currency& value) { m_cantidad = value; }
    // The control key of the document the line belongs to.
    const QString& CONTROL() const { return m_control; }
    void setCONTROL(const QString& value) { m_control = value; }
    double PrecioCosto() const { return m_precioCosto; }
    void setPrecioCosto(double value) { m_precioCosto = value; }
    double PrecioVenta() const { return m_precioVenta; }
    void setPrecioVenta(double value) { m_precioVenta = value; }
    // The sales editors keep a percentage of the unit price here.
    const Currency& Descuento() const { return m_descuento; }
    void setDescuento(const Currency& value) { m_descuento = value; }
    const QString& Referencia() const { return m_referencia; }
    void setReferencia(const QString& value) { m_referencia = value; }
    // 1 entry, 2 exit.
    qint16 Naturaleza() const { return m_naturaleza; }
    void setNaturaleza(qint16 value) { m_naturaleza = value; }
    // Empty lists until serials or ranges are added or set; a list set stays as set.
    const std::shared_ptr<clsDetSeries>& ArticuloSeries() const;
    void setArticuloSeries(std::shared_ptr<clsDetSeries> value);
    const std::shared_ptr<clsDetRangoSeries>& ArticuloRangoSeries() const;
    void setArticuloRangoSeries(std::shared_ptr<clsDetRangoSeries> value);
    // The free texts 1..10.
    const QString& TextCustom(int index) const { return m_textCustom.at(static_cast<size_t>(index - 1)); }
    void setTextCustom(int index, const QString& value) { m_textCustom.at(static_cast<size_t>(index - 1)) = value; }
    static constexpr int TextCustomCount = 10;

    bool isRemoved() const { return !m_articulo; }

    // The node "clsDetArticulo": the line's values, free texts included, then
    // the article, warehouse, serial and range nodes. Always 0.
    qint16 SaveXML(XmlNode* pXML) const;
    // Reads the node back into the line's own objects; the serials and ranges
    // read are appended to those held. Always 0.
    qint16 LoadXML(XmlNode* pXML);

private:
    Value m_bookmark;
    qint32 m_id = 0;
    ArticuloPtr m_articulo;
    std::shared_ptr<clsBodega> m_bodega;
    Currency m_cantidad;
    QString m_control;
    double m_precioCosto = 0;
    double m_precioVenta = 0;
    Currency m_descuento;
    QString m_referencia;
    qint16 m_naturaleza = 0;
    // Made on first use: an editor's lines take their row's lists instead.
    enum List : quint8 { SeriesList = 1, RangesList = 2 };
    mutable quint8 m_listsMade = 0;
    mutable std::shared_ptr<clsDetSeries> m_series;
    mutable std::shared_ptr<clsDetRangoSeries> m_rangos;
    std::array<QString, TextCustomCount> m_textCustom;
};

using DetArticuloPtr = std::shared_ptr<clsDetArticulo>;

// The article lines of one document, in the order added, by position from 1
// or by key ("i" and the row id, for lines added with an id). Remove only
// marks a line, so positions never move.
class clsDetArticulos {
public:
    // Appends the line, keyed when its id is not 0; none when that key is taken or for no line.
    DetArticuloPtr add(const DetArticuloPtr& xItem);
    DetArticuloPtr Paste(const DetArticuloPtr& xItem) { return add(xItem); }
    // Lines held, removed ones included.
    qint32 Count() const { return m_items.count(); }
    // None when there is no such line.
    DetArticuloPtr Item(qint32 position) const;
    DetArticuloPtr Item(const QString& key) const;
    // Marks the line removed (its article becomes none); nothing for a line that does not exist.
    void Remove(qint32 position);
    void Remove(const QString& key);

    // The key of a line stored under row id `id`.
    static QString keyOf(qint32 id) { return QStringLiteral("i") + QString::number(id); }

    qint16 SaveXML(XmlNode* pXML) const;
    // Appends the lines of the node "clsDetArticulos" to those held. Always 0.
    qint16 LoadXML(XmlNode* pXML);

    KeyedList<DetArticuloPtr>::const_iterator begin() const { return m_items.begin(); }
    KeyedList<DetArticuloPtr>::const_iterator end() const { return m_items.end(); }

private:
    KeyedList<DetArticuloPtr> m_items;
};

}  // namespace nv
