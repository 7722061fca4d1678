#pragma once

#include "datalayer/frame/DataCollection.h"

namespace nv {

class clsFlujo;
class clsFlujos;

// One document type of a working year (table TipoTransaccion).
class clsTipoTransaccion : public DataItem {
public:
    clsTipoTransaccion();

    const QString& Codigo() const { return m_codigo; }
    void setCodigo(const QString& value) { m_codigo = value; }
    const QString& Nombre() const { return m_nombre; }
    void setNombre(const QString& value) { m_nombre = value; }
    // 1 entry, 2 exit.
    qint16 Naturaleza() const { return m_naturaleza; }
    void setNaturaleza(qint16 value) { m_naturaleza = value; }
    // The editor kind.
    qint16 Gui() const { return m_gui; }
    void setGui(qint16 value) { m_gui = value; }
    bool AppInventario() const { return m_appInventario; }
    void setAppInventario(bool value) { m_appInventario = value; }
    bool IsTraslado() const { return m_isTraslado; }
    void setIsTraslado(bool value) { m_isTraslado = value; }
    bool Appcxp() const { return m_appcxp; }
    void setAppcxp(bool value) { m_appcxp = value; }
    bool Appcxc() const { return m_appcxc; }
    void setAppcxc(bool value) { m_appcxc = value; }
    // A built-in type.
    bool ReadOnly() const { return m_readOnly; }
    void setReadOnly(bool value) { m_readOnly = value; }
    // Posting: whether documents of the type get journal entries, the
    // template codes without and with days of credit, 1 for one concentrated
    // entry per day, the entry type (0 means 3) and the sub-account identifier.
    bool AppContabilidad() const { return m_appContabilidad; }
    void setAppContabilidad(bool value) { m_appContabilidad = value; }
    const QString& Contab1() const { return m_contab1; }
    void setContab1(const QString& value) { m_contab1 = value; }
    const QString& Contab2() const { return m_contab2; }
    void setContab2(const QString& value) { m_contab2 = value; }
    qint16 CTBTipoContab() const { return m_ctbTipoContab; }
    void setCTBTipoContab(qint16 value) { m_ctbTipoContab = value; }
    qint16 CTBTipoPartida() const { return m_ctbTipoPartida; }
    void setCTBTipoPartida(qint16 value) { m_ctbTipoPartida = value; }
    const QString& IDContab() const { return m_idContab; }
    void setIDContab(const QString& value) { m_idContab = value; }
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
    qint16 m_gui = 0;
    bool m_appInventario = false;
    bool m_isTraslado = false;
    bool m_appcxp = false;
    bool m_appcxc = false;
    bool m_readOnly = false;
    bool m_appContabilidad = false;
    QString m_contab1;
    QString m_contab2;
    qint16 m_ctbTipoContab = 0;
    qint16 m_ctbTipoPartida = 0;
    QString m_idContab;
    std::shared_ptr<clsFlujo> m_defFlujoEfectivo;
};

// The document types of a working year. Connected by the year's document
// collection after its cash-flow concepts, which give the types their default concept.
class clsTipoTransacciones : public KeyedCollection<clsTipoTransaccion> {
    Q_OBJECT
public:
    // `flujos`: the year's cash-flow concepts (not owned; connected before this collection).
    explicit clsTipoTransacciones(clsFlujos& flujos, QObject* parent = nullptr);

protected:
    void afterRead(DataItem& item, const db::Recordset& row) override;

private:
    clsFlujos& m_flujos;
};

}  // namespace nv
