#pragma once

#include "runtime/Currency.h"
#include "runtime/Value.h"

#include <QDate>
#include <QList>
#include <QString>
#include <memory>

namespace nv {

class XmlNode;
class clsTransaccion;

// One application of a cash document: the open document it settles, by how
// much, that document's balance before and the date. An application whose
// document is none is removed: the next save deletes its row.
class clsDetDocumento {
public:
    clsDetDocumento();

    // The row id of the application's stored row; 0 while it has none.
    const Value& Bookmark() const { return m_bookmark; }
    void setBookmark(const Value& value) { m_bookmark = value; }
    // The document settled; none marks the application as removed.
    const std::shared_ptr<clsTransaccion>& Numero() const { return m_numero; }
    void setNumero(std::shared_ptr<clsTransaccion> value) { m_numero = std::move(value); }
    const Currency& Valor() const { return m_valor; }
    void setValor(const Currency& value) { m_valor = value; }
    // The control key of the paying document.
    const QString& CONTROL() const { return m_control; }
    void setCONTROL(const QString& value) { m_control = value; }
    // The settled document's balance before this payment.
    const Currency& Saldo() const { return m_saldo; }
    void setSaldo(const Currency& value) { m_saldo = value; }
    const QDate& Fecha() const { return m_fecha; }
    void setFecha(const QDate& value) { m_fecha = value; }

    bool isRemoved() const { return !m_numero; }

    // The node "clsDetDocumento" with the settled document's node inside. Always 0.
    qint16 SaveXML(XmlNode* pXML) const;
    qint16 LoadXML(XmlNode* pXML);

private:
    Value m_bookmark;
    std::shared_ptr<clsTransaccion> m_numero;
    Currency m_valor;
    QString m_control;
    Currency m_saldo;
    QDate m_fecha;
};

using DetDocumentoPtr = std::shared_ptr<clsDetDocumento>;

// The applications of one cash document, by position from 1 in the order
// added (they have no keys). Remove only marks an application.
class clsDetDocumentos {
public:
    // Appends the application and answers it; none for no application.
    DetDocumentoPtr add(const DetDocumentoPtr& xItem);
    DetDocumentoPtr Paste(const DetDocumentoPtr& xItem) { return add(xItem); }
    // Applications held, removed ones included.
    qint32 Count() const { return static_cast<qint32>(m_items.size()); }
    // None when there is no such position.
    DetDocumentoPtr Item(qint32 position) const;
    // Marks the application removed (its document becomes none); nothing when there is none.
    void Remove(qint32 position);

    qint16 SaveXML(XmlNode* pXML) const;
    // Appends the applications of the node "clsDetDocumentos" to those held. Always 0.
    qint16 LoadXML(XmlNode* pXML);

    QList<DetDocumentoPtr>::const_iterator begin() const { return m_items.cbegin(); }
    QList<DetDocumentoPtr>::const_iterator end() const { return m_items.cend(); }

private:
    QList<DetDocumentoPtr> m_items;
};

}  // namespace nv
