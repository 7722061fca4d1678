/*
 * Keeps a document's article lines in memory and carries them to and from XML. The list hands out
 * shared lines by position or key; a line writes its own values first, then its article,
 * warehouse, serials and ranges, and reads them back in that order. Removal clears a line's
 * article and leaves the line in place, so a later save can still find the stored row to delete.
 */
#include "datalayer/documents/clsDetArticulos.h"

#include "datalayer/documents/DocumentXml.h"
#include "datalayer/frame/DataItem.h"
#include "datalayer/frame/PartOnUse.h"
#include "datalayer/stock/XmlForms.h"
#include "datalayer/stock/clsBodegas.h"

namespace nv {

clsDetArticulo::clsDetArticulo() : clsDetArticulo(std::make_shared<clsArticulo>(), std::make_shared<clsBodega>()) {}

// Both parts are shared with the caller, not copied. LoadXML reads into these same objects, so
// loading a line changes its article and warehouse for whoever else holds them.
clsDetArticulo::clsDetArticulo(ArticuloPtr articulo, std::shared_ptr<clsBodega> bodega)
    : m_bookmark(0),
      m_articulo(std::move(articulo)),
      m_bodega(std::move(bodega)),
      m_control(QStringLiteral("0"))
{
}

const std::shared_ptr<clsDetSeries>& clsDetArticulo::ArticuloSeries() const
{
    // The two lists share one mask of made flags, a bit each, so one can be made or set without
    // touching the other; with both bits on the mask reads 3. The members are mutable because this
    // const getter may have to make the list.
    return partOnUse(m_series, m_listsMade, SeriesList);
}

void clsDetArticulo::setArticuloSeries(std::shared_ptr<clsDetSeries> value)
{
    setPart(m_series, m_listsMade, SeriesList, std::move(value));
}

const std::shared_ptr<clsDetRangoSeries>& clsDetArticulo::ArticuloRangoSeries() const
{
    return partOnUse(m_rangos, m_listsMade, RangesList);
}

void clsDetArticulo::setArticuloRangoSeries(std::shared_ptr<clsDetRangoSeries> value)
{
    setPart(m_rangos, m_listsMade, RangesList, std::move(value));
}

qint16 clsDetArticulo::SaveXML(XmlNode* pXML) const
{
    return xmlform::reported(pXML, QStringLiteral("clsDetArticulo.SaveXML"), [this](XmlNode& xml) {
        xml.CreateNode(QStringLiteral("clsDetArticulo"));
        xml.EnterNode(QStringLiteral("clsDetArticulo"));
        xml.WriteValue(QStringLiteral("ID_DETARTICULO"), QString::number(m_id));
        xml.WriteValue(QStringLiteral("Control"), m_control);
        xml.WriteValue(QStringLiteral("Cantidad"), m_cantidad.toString());
        xml.WriteValue(QStringLiteral("PrecioCosto"), docxml::number(m_precioCosto));
        xml.WriteValue(QStringLiteral("PrecioVenta"), docxml::number(m_precioVenta));
        xml.WriteValue(QStringLiteral("Referencia"), m_referencia);
        xml.WriteValue(QStringLiteral("Naturaleza"), QString::number(m_naturaleza));
        xml.WriteValue(QStringLiteral("Descuento"), m_descuento.toString());
        for (int i = 1; i <= TextCustomCount; ++i)
            xml.WriteValue(QStringLiteral("TextCustom%1").arg(i), TextCustom(i));
        // The part nodes go inside this line's node, so they must be written before LeaveNode.
        // Asking for the lists through their getters lets a line that never had serials write an
        // empty list.
        docxml::required(m_articulo).SaveXML(&xml);
        docxml::required(m_bodega).SaveXML(&xml);
        docxml::required(ArticuloSeries()).SaveXML(&xml);
        docxml::required(ArticuloRangoSeries()).SaveXML(&xml);
        xml.LeaveNode();
    });
}

qint16 clsDetArticulo::LoadXML(XmlNode* pXML)
{
    return xmlform::reported(pXML, QStringLiteral("clsDetArticulo.LoadXML"), [this](XmlNode& xml) {
        xml.EnterNode(QStringLiteral("clsDetArticulo"));
        // A node of another name ends the read before any assignment, so the line keeps the values
        // it had.
        if (xml.NodeName() != QStringLiteral("clsDetArticulo"))
            return;
        // Only the id comes from the node. The bookmark is not part of the XML and keeps its value
        // across a load.
        assignField(m_id, Value(xml.ReadValue(QStringLiteral("ID_DETARTICULO"))));
        m_control = xml.ReadValue(QStringLiteral("Control"));
        assignField(m_cantidad, Value(xml.ReadValue(QStringLiteral("Cantidad"))));
        assignField(m_precioCosto, Value(xml.ReadValue(QStringLiteral("PrecioCosto"))));
        assignField(m_precioVenta, Value(xml.ReadValue(QStringLiteral("PrecioVenta"))));
        m_referencia = xml.ReadValue(QStringLiteral("Referencia"));
        assignField(m_naturaleza, Value(xml.ReadValue(QStringLiteral("Naturaleza"))));
        assignField(m_descuento, Value(xml.ReadValue(QStringLiteral("Descuento"))));
        for (int i = 1; i <= TextCustomCount; ++i)
            setTextCustom(i, xml.ReadValue(QStringLiteral("TextCustom%1").arg(i)));
        docxml::required(m_articulo).LoadXML(&xml);
        docxml::required(m_bodega).LoadXML(&xml);
        docxml::required(ArticuloSeries()).LoadXML(&xml);
        docxml::required(ArticuloRangoSeries()).LoadXML(&xml);
        // The serials and ranges read belong to this line.
        for (const auto& serial : *ArticuloSeries())
            serial->setID_DETARTICULO(this);
        for (const auto& range : *ArticuloRangoSeries())
            range->setID_DETARTICULO(this);
        xml.LeaveNode();
    });
}

DetArticuloPtr clsDetArticulos::add(const DetArticuloPtr& xItem)
{
    if (!xItem)
        return nullptr;
    // The key is taken from the id at this moment: id 42 gives "i42", id 0 an empty key. A line
    // that receives its id after being added is still reached by position only.
    const QString key = xItem->ID_DETARTICULO() != 0 ? keyOf(xItem->ID_DETARTICULO()) : QString();
    // A removed line keeps its key, so a second line with id 42 is refused even after the first
    // was removed.
    if (m_items.contains(key))
        return nullptr;
    m_items.add(xItem, key);
    return xItem;
}

DetArticuloPtr clsDetArticulos::Item(qint32 position) const
{
    // Positions start at 1 here and in the keyed list, so no shift is needed: with 3 lines, 1 to 3
    // answer a line, 0 and 4 none.
    return position >= 1 && position <= Count() ? m_items.at(position) : nullptr;
}

DetArticuloPtr clsDetArticulos::Item(const QString& key) const
{
    const DetArticuloPtr* line = m_items.tryFind(key);
    return line ? *line : nullptr;
}

void clsDetArticulos::Remove(qint32 position)
{
    // Clearing the article is what isRemoved() tests. With 3 lines, removing 2 leaves Count at 3
    // and the third line still at position 3.
    if (const auto line = Item(position))
        line->setCodigoArticulo(nullptr);
}

void clsDetArticulos::Remove(const QString& key)
{
    if (const auto line = Item(key))
        line->setCodigoArticulo(nullptr);
}

qint16 clsDetArticulos::SaveXML(XmlNode* pXML) const
{
    return xmlform::reported(pXML, QStringLiteral("clsDetArticulos.SaveXML"), [this](XmlNode& xml) {
        xmlform::saveList(xml, QStringLiteral("clsDetArticulos"), *this);
    });
}

qint16 clsDetArticulos::LoadXML(XmlNode* pXML)
{
    return xmlform::reported(pXML, QStringLiteral("clsDetArticulos.LoadXML"), [this](XmlNode& xml) {
        xmlform::loadList<clsDetArticulo>(xml, QStringLiteral("clsDetArticulos"), *this);
    });
}

}  // namespace nv
