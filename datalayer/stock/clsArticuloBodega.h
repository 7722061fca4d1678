#pragma once

#include "runtime/Currency.h"
#include "runtime/KeyedList.h"
#include "runtime/Value.h"

#include <QString>
#include <memory>

namespace nv {

class XmlNode;
class clsBodega;

// The stock of one article in one warehouse as read with the article: a
// snapshot of its ControlBodegas row that stock movements do not follow.
class clsArticuloBodega {
public:
    const Value& Bookmark() const { return m_bookmark; }
    void setBookmark(const Value& value) { m_bookmark = value; }
    const QString& CodigoArticulo() const { return m_codigoArticulo; }
    void setCodigoArticulo(const QString& value) { m_codigoArticulo = value; }
    const std::shared_ptr<clsBodega>& Bodega() const { return m_bodega; }
    void setBodega(std::shared_ptr<clsBodega> value) { m_bodega = std::move(value); }
    Currency Existencia() const { return m_existencia; }
    void setExistencia(Currency value) { m_existencia = value; }

    // Writes the node "clsArticuloBodega" (code, stock, bookmark) with the
    // warehouse's node inside. Nothing when pXML is none; always 0. Raises 91
    // (after the three values) without a warehouse.
    qint16 SaveXML(XmlNode* pXML) const;
    // Reads the node back, the warehouse as a new clsBodega of its node. Always 0.
    qint16 LoadXML(XmlNode* pXML);

private:
    Value m_bookmark;
    QString m_codigoArticulo;
    std::shared_ptr<clsBodega> m_bodega;
    Currency m_existencia;
};

using ArticuloBodegaPtr = std::shared_ptr<clsArticuloBodega>;

// The stock rows of one article, in the order they were added, keyed by the
// warehouse's code followed by the article's code.
class clsArticuloBodegas {
public:
    // Adds the row under its key and answers it. Raises 91 without a warehouse
    // and 457 for a key already held; the list is then unchanged.
    ArticuloBodegaPtr add(const ArticuloBodegaPtr& xItem);
    int Count() const { return m_rows.count(); }
    // The row of that key; none (reported) when the key is not held.
    ArticuloBodegaPtr Item(const QString& key) const;
    // The row at a position from 1; raises 9 (reported) outside 1..Count.
    ArticuloBodegaPtr Item(int position) const;
    void Remove(const QString& key) { m_rows.remove(key); }
    void Remove(int position) { m_rows.removeAt(position); }
    KeyedList<ArticuloBodegaPtr>::const_iterator begin() const { return m_rows.begin(); }
    KeyedList<ArticuloBodegaPtr>::const_iterator end() const { return m_rows.end(); }

    // Adds one row per child node of the node "clsArticuloBodegas". Always 0;
    // a row that cannot be added fails the load and the rows before it stay.
    qint16 LoadXML(XmlNode* pXML);

private:
    KeyedList<ArticuloBodegaPtr> m_rows;
};

}  // namespace nv
