#pragma once

#include "datalayer/frame/DataCollection.h"

namespace nv {

// Built-in document types cannot be removed.
inline constexpr DataErrorCode BuiltInType{dataerr::component(0x226), u"Este registro no puede eliminarse"};

class clsFlujo;
class clsFlujos;

// One document type of a working year (table TipoTransaccion).
class clsTipoTransaccion : public DataItem {
public:
    clsTipoTransaccion();

    // The empty text is stored as it is.
    const QString& Codigo() const { return m_codigo; }
    void setCodigo(const QString& value) { m_codigo = value; }
    const QString& Nombre() const { return m_nombre; }
    void setNombre(const QString& value) { m_nombre = value; }
    // 1 entry, 2 exit.
    qint16 Naturaleza() const { return m_naturaleza; }
    void setNaturaleza(qint16 value) { m_naturaleza = value; }
    bool AppVentas() const { return m_appVentas; }
    void setAppVentas(bool value) { m_appVentas = value; }
    bool Appcxc() const { return m_appcxc; }
    void setAppcxc(bool value) { m_appcxc = value; }
    bool Appcxp() const { return m_appcxp; }
    void setAppcxp(bool value) { m_appcxp = value; }
    bool AppCompras() const { return m_appCompras; }
    void setAppCompras(bool value) { m_appCompras = value; }
    bool AppInventario() const { return m_appInventario; }
    void setAppInventario(bool value) { m_appInventario = value; }
    bool AppImpuesto() const { return m_appImpuesto; }
    void setAppImpuesto(bool value) { m_appImpuesto = value; }
    // 1 "Libro Compras", 2 "Libro Ventas Contribuyentes", 3 "Libro Ventas Consumidor".
    qint16 LibroImpuesto() const { return m_libroImpuesto; }
    void setLibroImpuesto(qint16 value) { m_libroImpuesto = value; }
    bool AppContabilidad() const { return m_appContabilidad; }
    void setAppContabilidad(bool value) { m_appContabilidad = value; }
    // The default cash account; the empty text is stored as two blanks.
    const QString& DefCuentaEfectivo() const { return m_defCuentaEfectivo; }
    void setDefCuentaEfectivo(const QString& value) { m_defCuentaEfectivo = blankFilled(value, 2); }
    // A built-in type.
    bool ReadOnly() const { return m_readOnly; }
    void setReadOnly(bool value) { m_readOnly = value; }
    // The posting templates of cash and credit documents; the empty text is stored as twelve blanks.
    const QString& Contab1() const { return m_contab1; }
    void setContab1(const QString& value) { m_contab1 = blankFilled(value, 12); }
    const QString& Contab2() const { return m_contab2; }
    void setContab2(const QString& value) { m_contab2 = blankFilled(value, 12); }
    // The editor kind: 0 inventory and purchases, 1 sales, 2 cash, 3 settlement, 4 charges for others.
    qint16 Gui() const { return m_gui; }
    void setGui(qint16 value) { m_gui = value; }
    // Numbering: 0 per type, 1 per cash account, 2 per warehouse.
    qint16 CRLO() const { return m_crlo; }
    void setCRLO(qint16 value) { m_crlo = value; }
    // 1 one concentrated journal entry a day, 0 one per document.
    qint16 CTBTipoContab() const { return m_ctbTipoContab; }
    void setCTBTipoContab(qint16 value) { m_ctbTipoContab = value; }
    // 1 "Ingreso", 2 "Egreso", 3 "Diario".
    qint16 CTBTipoPartida() const { return m_ctbTipoPartida; }
    void setCTBTipoPartida(qint16 value) { m_ctbTipoPartida = value; }
    // The last number given to a document of the type (numbering per type).
    const QString& Correlativo() const { return m_correlativo; }
    void setCorrelativo(const QString& value) { m_correlativo = value; }
    bool IsRetencion() const { return m_isRetencion; }
    void setIsRetencion(bool value) { m_isRetencion = value; }
    bool IsTraslado() const { return m_isTraslado; }
    void setIsTraslado(bool value) { m_isTraslado = value; }
    const QString& IDContab() const { return m_idContab; }
    void setIDContab(const QString& value) { m_idContab = value; }
    // 1: a document may stand for a range of vouchers (Numero to NumeroFin).
    qint16 UsaRangoCo() const { return m_usaRangoCo; }
    void setUsaRangoCo(qint16 value) { m_usaRangoCo = value; }
    qint16 DefMaxLin() const { return m_defMaxLin; }
    void setDefMaxLin(qint16 value) { m_defMaxLin = value; }
    bool AppPercepcion() const { return m_appPercepcion; }
    void setAppPercepcion(bool value) { m_appPercepcion = value; }
    // Kept with the type; nothing interprets it.
    qint16 ImpLocalExt() const { return m_impLocalExt; }
    void setImpLocalExt(qint16 value) { m_impLocalExt = value; }
    bool ImpComprasExcl() const { return m_impComprasExcl; }
    void setImpComprasExcl(bool value) { m_impComprasExcl = value; }
    // The default cash-flow concept (shared with the year's concepts), or none.
    const std::shared_ptr<clsFlujo>& DefFlujoEfectivo() const { return m_defFlujoEfectivo; }
    void setDefFlujoEfectivo(std::shared_ptr<clsFlujo> value) { m_defFlujoEfectivo = std::move(value); }

    const ItemSchema& schema() const override;

protected:
    void saveChildren(XmlNode& xml) const override;
    void loadChildren(XmlNode& xml) override;

private:
    QString m_codigo;
    QString m_nombre;
    qint16 m_naturaleza = 0;
    bool m_appVentas = false;
    bool m_appcxc = false;
    bool m_appcxp = false;
    bool m_appCompras = false;
    bool m_appInventario = false;
    bool m_appImpuesto = false;
    qint16 m_libroImpuesto = 0;
    bool m_appContabilidad = false;
    QString m_defCuentaEfectivo;
    bool m_readOnly = false;
    QString m_contab1;
    QString m_contab2;
    qint16 m_gui = 0;
    qint16 m_crlo = 0;
    qint16 m_ctbTipoContab = 0;
    qint16 m_ctbTipoPartida = 0;
    QString m_correlativo;
    bool m_isRetencion = false;
    bool m_isTraslado = false;
    QString m_idContab;
    qint16 m_usaRangoCo = 0;
    qint16 m_defMaxLin = 0;
    bool m_appPercepcion = false;
    qint16 m_impLocalExt = 0;
    bool m_impComprasExcl = false;
    std::shared_ptr<clsFlujo> m_defFlujoEfectivo;
};

// The document types of a working year. Connected by the year's document
// collection after its cash-flow concepts, which give the types their default
// concept. Every write runs in one transaction; a type's code cannot change
// (documents name it), and a type that documents use cannot be removed.
class clsTipoTransacciones : public KeyedCollection<clsTipoTransaccion> {
    Q_OBJECT
public:
    // `flujos`: the year's cash-flow concepts (not owned; connected before this collection).
    explicit clsTipoTransacciones(clsFlujos& flujos, QObject* parent = nullptr);

    // The number proposed for the next document of the type: the highest
    // number its documents of this year hold, advanced in its last run of
    // digits and right-aligned with blanks to 8 characters (a number of
    // digits only drops the zeros that filled it); "1" so aligned when there
    // is none; past any number a document of the type already holds. A
    // number that would outgrow 8 characters raises 0x80040225 instead of a
    // colliding one.
    QString Correlativo(const QString& xItem);
    // Records `numero` as the type's last number, inside the caller's document
    // transaction; the type object takes it once that commits. True.
    bool Update_correlativo(const std::shared_ptr<clsTipoTransaccion>& type, const QString& numero);

protected:
    void afterRead(DataItem& item, const db::Recordset& row) override;
    // A built-in (ReadOnly) type stays: 0x80040226.
    void checkRemoval(const DataItem& item, const QString& src) const override;

private:
    bool numberHeld(const QString& type, const QString& number) const;

    clsFlujos& m_flujos;
};

}  // namespace nv
