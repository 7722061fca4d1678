#pragma once

#include "datalayer/frame/DataItem.h"
#include "runtime/KeyedList.h"

#include <QString>
#include <memory>

namespace nv {

// One branch of a customer or supplier account (table Sucursales), numbered
// "001" upwards within the account. An empty SubCuenta marks the branch for
// deletion at the account's next write.
class clsSucursal : public DataItem {
public:
    // The empty text is stored as 10 blanks.
    const QString& Cuenta() const { return m_cuenta; }
    void setCuenta(const QString& value) { m_cuenta = blankFilled(value, 10); }
    const QString& SubCuenta() const { return m_subCuenta; }
    void setSubCuenta(const QString& value) { m_subCuenta = value; }
    // The empty text is stored as 25 blanks.
    const QString& Nombre() const { return m_nombre; }
    void setNombre(const QString& value) { m_nombre = blankFilled(value, 25); }
    const QString& Ubicacion() const { return m_ubicacion; }
    void setUbicacion(const QString& value) { m_ubicacion = blankFilled(value, 25); }

    const ItemSchema& schema() const override;

private:
    QString m_cuenta;
    QString m_subCuenta;
    QString m_nombre;
    QString m_ubicacion;
};

using SucursalPtr = std::shared_ptr<clsSucursal>;

// The branches of one account, in memory while the account is edited; the
// account collection reads and writes them with the account.
class clsCuentaSucursales {
public:
    // Lists the branch under its SubCuenta; a code already listed raises 457.
    SucursalPtr add(const SucursalPtr& xItem);
    // Entries, those marked for deletion included.
    int Count() const { return m_items.count(); }
    // The branch listed under that code, or none.
    SucursalPtr Item(const QString& xItem) const;
    // The branch at a position from 1; raises 9 out of range.
    SucursalPtr Item(int position) const { return m_items.at(position); }
    // Marks the branch for deletion (empty SubCuenta); 1 marked, 0 not listed.
    qint16 Remove(const QString& xItem);
    qint16 Remove(int position);
    // The code proposed for a new branch: above every code held and at least
    // the number of entries plus one; past "999" the first code not held; empty
    // when every code is held.
    QString getCorrelat() const;

    // One "clsCuentaSucursales" node holding a node per branch. Nothing when pXML is none. Always 0.
    qint16 SaveXML(XmlNode* pXML) const;
    // Lets every listed branch read itself from the "clsCuentaSucursales" node; creates none. Always 0.
    qint16 LoadXML(XmlNode* pXML);

    KeyedList<SucursalPtr>::const_iterator begin() const { return m_items.begin(); }
    KeyedList<SucursalPtr>::const_iterator end() const { return m_items.end(); }

private:
    KeyedList<SucursalPtr> m_items;
};

}  // namespace nv
