#pragma once

#include "datalayer/frame/ShownVersion.h"
#include "runtime/Currency.h"
#include "runtime/Value.h"

#include <QDate>
#include <QString>
#include <memory>

namespace nv {

class XmlNode;
class clsBodega;
class clsCuentaCliente;
class clsDetArticulos;
class clsDetDocumentos;
class clsEfectivo;
class clsFlujo;
class clsFormaPago;
class clsSucursal;
class clsTipoTransaccion;
class clsVendedor;
class clsTransaccion;

// Sets a document's open balance: posting, reading a stored header and the
// data layer's copies only.
void setDocumentSaldo(clsTransaccion& document, const Currency& saldo);
// Sets the row version a document was read or last written with: the document collection only.
void setDocumentRowVersion(clsTransaccion& document, qint64 version);

// One document of a working year in memory: type, number, dates, parties,
// amounts and open balance, the master objects it names (shared with whoever
// else holds them) and its own article lines and applications. It never
// touches the database: the document collection reads and writes it.
//
// A new header holds a new object in every reference (two distinct
// warehouses), empty lists and zero amounts.
class clsTransaccion : public ShownVersion {
public:
    clsTransaccion();
    ~clsTransaccion();
    clsTransaccion(const clsTransaccion&) = delete;
    clsTransaccion& operator=(const clsTransaccion&) = delete;

    // The date and user of the last write of the header row.
    const QDate& DateEdit() const { return m_dateEdit; }
    void setDateEdit(const QDate& value) { m_dateEdit = value; }
    const QString& User() const { return m_user; }
    void setUser(const QString& value) { m_user = value; }
    // The row id of the stored header row; empty while there is none.
    const Value& Bookmark() const { return m_bookmark; }
    void setBookmark(const Value& value) { m_bookmark = value; }

    // The document type.
    const std::shared_ptr<clsTipoTransaccion>& Codigo() const { return m_codigo; }
    void setCodigo(std::shared_ptr<clsTipoTransaccion> value) { m_codigo = std::move(value); }
    // The 20-character control key linking header, lines, applications and journal entry.
    const QString& CONTROL() const { return m_control; }
    void setCONTROL(const QString& value) { m_control = value; }
    const QString& Numero() const { return m_numero; }
    void setNumero(const QString& value) { m_numero = value; }
    // The last number of a range of vouchers entered as one document.
    const QString& NumeroFin() const { return m_numeroFin; }
    void setNumeroFin(const QString& value) { m_numeroFin = value; }
    const QDate& Fecha() const { return m_fecha; }
    void setFecha(const QDate& value) { m_fecha = value; }
    // The tax-book date.
    const QDate& FechaLibro() const { return m_fechaLibro; }
    void setFechaLibro(const QDate& value) { m_fechaLibro = value; }

    const std::shared_ptr<clsCuentaCliente>& Cuenta() const { return m_cuenta; }
    void setCuenta(std::shared_ptr<clsCuentaCliente> value) { m_cuenta = std::move(value); }
    const std::shared_ptr<clsSucursal>& SubCuenta() const { return m_subCuenta; }
    void setSubCuenta(std::shared_ptr<clsSucursal> value) { m_subCuenta = std::move(value); }
    // A credit document has a payment term whose Dias is above 0.
    const std::shared_ptr<clsFormaPago>& FormaPago() const { return m_formaPago; }
    void setFormaPago(std::shared_ptr<clsFormaPago> value) { m_formaPago = std::move(value); }
    const std::shared_ptr<clsFlujo>& CodigoFlujo() const { return m_codigoFlujo; }
    void setCodigoFlujo(std::shared_ptr<clsFlujo> value) { m_codigoFlujo = std::move(value); }
    const std::shared_ptr<clsDetDocumentos>& TransaccionDocumentos() const { return m_documentos; }
    void setTransaccionDocumentos(std::shared_ptr<clsDetDocumentos> value) { m_documentos = std::move(value); }
    const std::shared_ptr<clsDetArticulos>& TransaccionArticulos() const { return m_articulos; }
    void setTransaccionArticulos(std::shared_ptr<clsDetArticulos> value) { m_articulos = std::move(value); }
    // The cash or bank account.
    const std::shared_ptr<clsEfectivo>& CuentaEfectivo() const { return m_cuentaEfectivo; }
    void setCuentaEfectivo(std::shared_ptr<clsEfectivo> value) { m_cuentaEfectivo = std::move(value); }
    const std::shared_ptr<clsVendedor>& Vendedor() const { return m_vendedor; }
    void setVendedor(std::shared_ptr<clsVendedor> value) { m_vendedor = std::move(value); }

    // The gross taxable amount; a cash document's total.
    const Currency& ValorBruto() const { return m_valorBruto; }
    void setValorBruto(const Currency& value) { m_valorBruto = value; }
    const Currency& ValorDescuento() const { return m_valorDescuento; }
    void setValorDescuento(const Currency& value) { m_valorDescuento = value; }
    const Currency& ValorExento() const { return m_valorExento; }
    void setValorExento(const Currency& value) { m_valorExento = value; }
    const Currency& ValorImpuesto() const { return m_valorImpuesto; }
    void setValorImpuesto(const Currency& value) { m_valorImpuesto = value; }
    // Perception or withholding.
    const Currency& ValorPercepcion() const { return m_valorPercepcion; }
    void setValorPercepcion(const Currency& value) { m_valorPercepcion = value; }
    // Charges billed on behalf of other accounts.
    const Currency& ValorAjeno() const { return m_valorAjeno; }
    void setValorAjeno(const Currency& value) { m_valorAjeno = value; }
    // The open balance; only the data layer sets it (setDocumentSaldo).
    const Currency& Saldo() const { return m_saldo; }
    // The version of the stored header this object was read or last written
    // with; an update of an older version is refused.
    qint64 RowVersion() const { return m_rowVersion; }

    const std::shared_ptr<clsBodega>& Bodega() const { return m_bodega; }
    void setBodega(std::shared_ptr<clsBodega> value) { m_bodega = std::move(value); }
    // The destination warehouse of a transfer.
    const std::shared_ptr<clsBodega>& EnlaceBodega() const { return m_enlaceBodega; }
    void setEnlaceBodega(std::shared_ptr<clsBodega> value) { m_enlaceBodega = std::move(value); }

    // An empty concept or reference reads as one blank and is stored as one blank.
    QString Concepto() const { return orBlank(m_concepto); }
    void setConcepto(const QString& value) { m_concepto = orBlank(value); }
    const QString& Nombre() const { return m_nombre; }
    void setNombre(const QString& value) { m_nombre = value; }
    QString Referencia() const { return orBlank(m_referencia); }
    void setReferencia(const QString& value) { m_referencia = orBlank(value); }
    // The status number as decimal text. A text that is no whole number
    // raises 13, one beyond 16 bits raises 6; the number then stays as it was.
    QString Estatus() const { return QString::number(m_estatus); }
    void setEstatus(const QString& value);
    // Cash document kind: 1 "Efectivo", 2 "Remesa", 3 "Cheque", 4 "Nota Abono", 5 "Nota Cargo"; 0 none.
    qint16 Tipo() const { return m_tipo; }
    void setTipo(qint16 value) { m_tipo = value; }

    // The node "clsTransaccion": every value (ISO dates, "." decimals), then
    // the nodes of the masters (the destination warehouse inside a node
    // "EnlaceBodega") and of both line lists. Always 0. Raises 91 when a
    // reference holds no object.
    qint16 SaveXML(XmlNode* pXML) const;
    // Reads the node back into the header and the objects it holds; nothing
    // when the current node holds no "clsTransaccion". Always 0.
    qint16 LoadXML(XmlNode* pXML);

private:
    static QString orBlank(const QString& value) { return value.isEmpty() ? QStringLiteral(" ") : value; }

    friend void setDocumentSaldo(clsTransaccion& document, const Currency& saldo);
    friend void setDocumentRowVersion(clsTransaccion& document, qint64 version);
// Sets the row version a document was read or last written with: the document collection only.
void setDocumentRowVersion(clsTransaccion& document, qint64 version);

    QDate m_dateEdit;
    QString m_user;
    Value m_bookmark;
    std::shared_ptr<clsTipoTransaccion> m_codigo;
    QString m_control;
    QString m_numero;
    QString m_numeroFin;
    QDate m_fecha;
    QDate m_fechaLibro;
    std::shared_ptr<clsCuentaCliente> m_cuenta;
    std::shared_ptr<clsSucursal> m_subCuenta;
    std::shared_ptr<clsFormaPago> m_formaPago;
    std::shared_ptr<clsFlujo> m_codigoFlujo;
    std::shared_ptr<clsDetDocumentos> m_documentos;
    std::shared_ptr<clsDetArticulos> m_articulos;
    std::shared_ptr<clsEfectivo> m_cuentaEfectivo;
    std::shared_ptr<clsVendedor> m_vendedor;
    Currency m_valorBruto;
    Currency m_valorDescuento;
    Currency m_valorExento;
    Currency m_valorImpuesto;
    Currency m_valorPercepcion;
    Currency m_valorAjeno;
    Currency m_saldo;
    qint64 m_rowVersion = 0;
    std::shared_ptr<clsBodega> m_bodega;
    std::shared_ptr<clsBodega> m_enlaceBodega;
    QString m_concepto;
    QString m_nombre;
    QString m_referencia;
    qint16 m_estatus = 0;
    qint16 m_tipo = 0;
};

using TransaccionPtr = std::shared_ptr<clsTransaccion>;

}  // namespace nv
