/*
 * Keeps one account in memory: texts are fitted to their width as they are assigned, while
 * amounts, codes, dates and pointers are taken as given. Two kinds of data sit side by side, the
 * properties that clsCuentaClientes writes to the table and the personal, guarantor and reference
 * data that lives no longer than the object. The collection fills an account through the field
 * bindings of schema() and reads it back through them when saving. The two balances go another
 * way: their setters are private, and the collection adjusts them after it has moved the stored
 * amounts. The branches travel with the account and are written in the same transaction.
 */
#pragma once

#include "datalayer/frame/DataItem.h"
#include "datalayer/parties/clsCuentaSucursales.h"
#include "datalayer/parties/clsTipoCuentaClientes.h"
#include "datalayer/parties/clsVendedores.h"
#include "datalayer/parties/clsZonas.h"
#include "runtime/Currency.h"
#include "runtime/Today.h"

#include <QDate>

#include <memory>

namespace nv {

// Named ahead for the friend declaration in the private part, which needs no more than the name,
// so the collection's own header does not have to be included here.
class clsCuentaClientes;

// One customer or supplier account of a working year (table Cuentas): one
// party that may be customer, supplier or both, with its receivable and
// payable balances. Its salesperson, account type and zone are the very items
// of the year's catalogs; its branches are its own.
//
// Setter rules: blank-fill N (the empty text becomes N blanks, any other text
// is kept whole) or cut N (the empty text becomes one blank, any other text
// keeps its first N characters). A new record holds empty texts.
class clsCuentaCliente : public DataItem {
public:
    clsCuentaCliente();

    const QString& Cuenta() const { return m_cuenta; }
    // The code is the key by which the collection finds, updates and deletes the row, always by
    // exact match. Update looks up the row with the present code, so after a change of code it no
    // longer finds the row it was read from. An account given the empty text holds ten blanks, so
    // isEmpty() does not tell that a code is lacking; Transaction trims before it tests.
    void setCuenta(const QString& value) { m_cuenta = blankFilled(value, 10); }
    const QString& Nombre() const { return m_nombre; }
    void setNombre(const QString& value) { m_nombre = blankFilled(value, 50); }
    const QString& NombreComercial() const { return m_nombreComercial; }
    void setNombreComercial(const QString& value) { m_nombreComercial = blankFilled(value, 50); }
    const QString& Nit() const { return m_nit; }
    // Separators count towards the width: a number of 14 digits typed with three dashes has 17
    // characters and loses its last three. Callers that accept dashes must strip them before the
    // value comes here.
    void setNit(const QString& value) { m_nit = cutText(value, 14); }
    const QString& Giro() const { return m_giro; }
    void setGiro(const QString& value) { m_giro = blankFilled(value, 25); }
    const QString& Direccion() const { return m_direccion; }
    void setDireccion(const QString& value) { m_direccion = blankFilled(value, 50); }
    const QString& Municipio() const { return m_municipio; }
    void setMunicipio(const QString& value) { m_municipio = blankFilled(value, 25); }
    const QString& Departamento() const { return m_departamento; }
    void setDepartamento(const QString& value) { m_departamento = blankFilled(value, 25); }
    const QString& Telefono1() const { return m_telefono1; }
    void setTelefono1(const QString& value) { m_telefono1 = cutText(value, 20); }
    const QString& Telefono2() const { return m_telefono2; }
    void setTelefono2(const QString& value) { m_telefono2 = cutText(value, 20); }
    const QString& CuentaCliente() const { return m_cuentaCliente; }
    void setCuentaCliente(const QString& value) { m_cuentaCliente = blankFilled(value, 12); }
    const QString& CuentaProveedor() const { return m_cuentaProveedor; }
    void setCuentaProveedor(const QString& value) { m_cuentaProveedor = blankFilled(value, 12); }
    // An empty second account reads as (and becomes) 12 blanks.
    const QString& CuentaCliente2() const { return blankedWhenEmpty(m_cuentaCliente2); }
    void setCuentaCliente2(const QString& value) { m_cuentaCliente2 = blankFilled(value, 12); }
    const QString& CuentaProveedor2() const { return blankedWhenEmpty(m_cuentaProveedor2); }
    // Once this has run, the getter finds either real text or 12 blanks and has nothing left to
    // fill. The filling at read time therefore matters for an account whose second code was never
    // assigned.
    void setCuentaProveedor2(const QString& value) { m_cuentaProveedor2 = blankFilled(value, 12); }
    const QString& Contacto() const { return m_contacto; }
    void setContacto(const QString& value) { m_contacto = blankFilled(value, 25); }
    const QString& NRC() const { return m_nrc; }
    // The cut is made on characters, not digits: "123456-7" has eight with its dash and would be
    // kept as "123456-".
    void setNRC(const QString& value) { m_nrc = cutText(value, 7); }
    bool TazaCero() const { return m_tazaCero; }
    void setTazaCero(bool value) { m_tazaCero = value; }
    bool Exento() const { return m_exento; }
    void setExento(bool value) { m_exento = value; }
    const Currency& LimiteCliente() const { return m_limiteCliente; }
    // Transaction does not look at either limit when it moves a balance, so a charge that goes
    // beyond the limit is still posted. A caller that has to respect the limit compares before it
    // posts.
    void setLimiteCliente(const Currency& value) { m_limiteCliente = value; }
    const Currency& LimiteProveedor() const { return m_limiteProveedor; }
    void setLimiteProveedor(const Currency& value) { m_limiteProveedor = value; }
    // The receivable and payable balances: only the account collection moves them.
    const Currency& SaldoCliente() const { return m_saldoCliente; }
    // The sign is the reverse of the customer side: a supplier credit raises this balance and a
    // supplier charge lowers it. From 0, a credit of 100 and then a charge of 40 leave 60, so a
    // positive figure is what is still owed to the supplier.
    const Currency& SaldoProveedor() const { return m_saldoProveedor; }
    const Currency& Descuento() const { return m_descuento; }
    void setDescuento(const Currency& value) { m_descuento = value; }
    // Price list 1 to 5.
    qint16 ListaPrecios() const { return m_listaPrecios; }
    // The number is stored without a range test, so keeping it within 1 to 5 is up to the caller.
    void setListaPrecios(qint16 value) { m_listaPrecios = value; }
    // 0 small, 1 perception subject, 2 large taxpayer, 3 perception agent.
    qint16 Clasificacion() const { return m_clasificacion; }
    // Stored as given, like the price list: a code outside 0 to 3 is not refused here.
    void setClasificacion(qint16 value) { m_clasificacion = value; }
    // Personal, guarantor and credit-reference data of the party: in memory
    // only (no column, no XML value). Texts blank-fill to their width, except
    // the payment terms ref_forpag1 to 3; the two dates start as the day of
    // creation, the marital status and home ownership codes as 1.
    const QString& Per_dircobro() const { return m_per_dircobro; }
    // Nothing from here to the payment terms reaches the Cuentas row. Reading the account again
    // through the collection's Item builds a new object, which does not carry the values set on
    // this one, so whoever needs them must hold on to the same object.
    void setPer_dircobro(const QString& value) { m_per_dircobro = blankFilled(value, 75); }
    const QDate& Per_fechanac() const { return m_per_fechanac; }
    // An invalid QDate is stored as it comes. Clearing the date thus leaves it invalid and does
    // not bring back the day of creation.
    void setPer_fechanac(const QDate& value) { m_per_fechanac = value; }
    qint16 Per_estadocivil() const { return m_per_estadocivil; }
    void setPer_estadocivil(qint16 value) { m_per_estadocivil = value; }
    const QString& Per_profesion() const { return m_per_profesion; }
    void setPer_profesion(const QString& value) { m_per_profesion = blankFilled(value, 20); }
    const QString& Per_lugnac() const { return m_per_lugnac; }
    void setPer_lugnac(const QString& value) { m_per_lugnac = blankFilled(value, 30); }
    const QString& Per_dui() const { return m_per_dui; }
    void setPer_dui(const QString& value) { m_per_dui = blankFilled(value, 12); }
    const QString& Per_lugext() const { return m_per_lugext; }
    void setPer_lugext(const QString& value) { m_per_lugext = blankFilled(value, 30); }
    qint16 Per_propcasa() const { return m_per_propcasa; }
    void setPer_propcasa(qint16 value) { m_per_propcasa = value; }
    const QDate& Per_fechacasa() const { return m_per_fechacasa; }
    void setPer_fechacasa(const QDate& value) { m_per_fechacasa = value; }
    const QString& Per_lugtrab() const { return m_per_lugtrab; }
    void setPer_lugtrab(const QString& value) { m_per_lugtrab = blankFilled(value, 30); }
    const QString& Per_cargo() const { return m_per_cargo; }
    void setPer_cargo(const QString& value) { m_per_cargo = blankFilled(value, 20); }
    const Currency& Per_sueldo() const { return m_per_sueldo; }
    void setPer_sueldo(const Currency& value) { m_per_sueldo = value; }
    const QString& Per_conyuge() const { return m_per_conyuge; }
    void setPer_conyuge(const QString& value) { m_per_conyuge = blankFilled(value, 30); }
    const QString& Per_con_lugtrab() const { return m_per_con_lugtrab; }
    void setPer_con_lugtrab(const QString& value) { m_per_con_lugtrab = blankFilled(value, 30); }
    const QString& Per_nomref1() const { return m_per_nomref1; }
    void setPer_nomref1(const QString& value) { m_per_nomref1 = blankFilled(value, 30); }
    const QString& Per_nomref2() const { return m_per_nomref2; }
    void setPer_nomref2(const QString& value) { m_per_nomref2 = blankFilled(value, 30); }
    const QString& Per_nomref3() const { return m_per_nomref3; }
    void setPer_nomref3(const QString& value) { m_per_nomref3 = blankFilled(value, 30); }
    const QString& Per_dirref1() const { return m_per_dirref1; }
    void setPer_dirref1(const QString& value) { m_per_dirref1 = blankFilled(value, 50); }
    const QString& Per_dirref2() const { return m_per_dirref2; }
    void setPer_dirref2(const QString& value) { m_per_dirref2 = blankFilled(value, 50); }
    const QString& Per_dirref3() const { return m_per_dirref3; }
    void setPer_dirref3(const QString& value) { m_per_dirref3 = blankFilled(value, 50); }
    const QString& Per_telref1() const { return m_per_telref1; }
    void setPer_telref1(const QString& value) { m_per_telref1 = blankFilled(value, 20); }
    const QString& Per_telref2() const { return m_per_telref2; }
    void setPer_telref2(const QString& value) { m_per_telref2 = blankFilled(value, 20); }
    const QString& Per_telref3() const { return m_per_telref3; }
    void setPer_telref3(const QString& value) { m_per_telref3 = blankFilled(value, 20); }
    const QString& Fia_nombre1() const { return m_fia_nombre1; }
    void setFia_nombre1(const QString& value) { m_fia_nombre1 = blankFilled(value, 30); }
    const QString& Fia_nombre2() const { return m_fia_nombre2; }
    void setFia_nombre2(const QString& value) { m_fia_nombre2 = blankFilled(value, 30); }
    const QString& Fia_nombre3() const { return m_fia_nombre3; }
    void setFia_nombre3(const QString& value) { m_fia_nombre3 = blankFilled(value, 30); }
    const QString& Fia_direcc1() const { return m_fia_direcc1; }
    void setFia_direcc1(const QString& value) { m_fia_direcc1 = blankFilled(value, 30); }
    const QString& Fia_direcc2() const { return m_fia_direcc2; }
    void setFia_direcc2(const QString& value) { m_fia_direcc2 = blankFilled(value, 30); }
    const QString& Fia_direcc3() const { return m_fia_direcc3; }
    void setFia_direcc3(const QString& value) { m_fia_direcc3 = blankFilled(value, 30); }
    const QString& Fia_telef1() const { return m_fia_telef1; }
    void setFia_telef1(const QString& value) { m_fia_telef1 = blankFilled(value, 20); }
    const QString& Fia_telef2() const { return m_fia_telef2; }
    void setFia_telef2(const QString& value) { m_fia_telef2 = blankFilled(value, 20); }
    const QString& Fia_telef3() const { return m_fia_telef3; }
    void setFia_telef3(const QString& value) { m_fia_telef3 = blankFilled(value, 20); }
    const QString& Fia_lugtrab1() const { return m_fia_lugtrab1; }
    void setFia_lugtrab1(const QString& value) { m_fia_lugtrab1 = blankFilled(value, 30); }
    const QString& Fia_lugtrab2() const { return m_fia_lugtrab2; }
    void setFia_lugtrab2(const QString& value) { m_fia_lugtrab2 = blankFilled(value, 30); }
    const QString& Fia_lugtrab3() const { return m_fia_lugtrab3; }
    void setFia_lugtrab3(const QString& value) { m_fia_lugtrab3 = blankFilled(value, 30); }
    const QString& Fia_cargo1() const { return m_fia_cargo1; }
    void setFia_cargo1(const QString& value) { m_fia_cargo1 = blankFilled(value, 20); }
    const QString& Fia_cargo2() const { return m_fia_cargo2; }
    void setFia_cargo2(const QString& value) { m_fia_cargo2 = blankFilled(value, 20); }
    const QString& Fia_cargo3() const { return m_fia_cargo3; }
    void setFia_cargo3(const QString& value) { m_fia_cargo3 = blankFilled(value, 20); }
    const Currency& Fia_sueldo1() const { return m_fia_sueldo1; }
    void setFia_sueldo1(const Currency& value) { m_fia_sueldo1 = value; }
    const Currency& Fia_sueldo2() const { return m_fia_sueldo2; }
    void setFia_sueldo2(const Currency& value) { m_fia_sueldo2 = value; }
    const Currency& Fia_sueldo3() const { return m_fia_sueldo3; }
    void setFia_sueldo3(const Currency& value) { m_fia_sueldo3 = value; }
    const QString& Fia_conyuge1() const { return m_fia_conyuge1; }
    void setFia_conyuge1(const QString& value) { m_fia_conyuge1 = blankFilled(value, 30); }
    const QString& Fia_conyuge2() const { return m_fia_conyuge2; }
    void setFia_conyuge2(const QString& value) { m_fia_conyuge2 = blankFilled(value, 30); }
    const QString& Fia_conyuge3() const { return m_fia_conyuge3; }
    void setFia_conyuge3(const QString& value) { m_fia_conyuge3 = blankFilled(value, 30); }
    const QString& Fia_con_lugtrab1() const { return m_fia_con_lugtrab1; }
    void setFia_con_lugtrab1(const QString& value) { m_fia_con_lugtrab1 = blankFilled(value, 30); }
    const QString& Fia_con_lugtrab2() const { return m_fia_con_lugtrab2; }
    void setFia_con_lugtrab2(const QString& value) { m_fia_con_lugtrab2 = blankFilled(value, 30); }
    const QString& Fia_con_lugtrab3() const { return m_fia_con_lugtrab3; }
    void setFia_con_lugtrab3(const QString& value) { m_fia_con_lugtrab3 = blankFilled(value, 30); }
    const QString& Fia_nomref1() const { return m_fia_nomref1; }
    void setFia_nomref1(const QString& value) { m_fia_nomref1 = blankFilled(value, 30); }
    const QString& Fia_nomref2() const { return m_fia_nomref2; }
    void setFia_nomref2(const QString& value) { m_fia_nomref2 = blankFilled(value, 30); }
    const QString& Fia_nomref3() const { return m_fia_nomref3; }
    void setFia_nomref3(const QString& value) { m_fia_nomref3 = blankFilled(value, 30); }
    const QString& Fia_dirref1() const { return m_fia_dirref1; }
    void setFia_dirref1(const QString& value) { m_fia_dirref1 = blankFilled(value, 50); }
    const QString& Fia_dirref2() const { return m_fia_dirref2; }
    void setFia_dirref2(const QString& value) { m_fia_dirref2 = blankFilled(value, 50); }
    const QString& Fia_dirref3() const { return m_fia_dirref3; }
    void setFia_dirref3(const QString& value) { m_fia_dirref3 = blankFilled(value, 50); }
    const QString& Fia_telref1() const { return m_fia_telref1; }
    void setFia_telref1(const QString& value) { m_fia_telref1 = blankFilled(value, 20); }
    const QString& Fia_telref2() const { return m_fia_telref2; }
    void setFia_telref2(const QString& value) { m_fia_telref2 = blankFilled(value, 20); }
    const QString& Fia_telref3() const { return m_fia_telref3; }
    void setFia_telref3(const QString& value) { m_fia_telref3 = blankFilled(value, 20); }
    const QString& Fia_dui1() const { return m_fia_dui1; }
    void setFia_dui1(const QString& value) { m_fia_dui1 = blankFilled(value, 12); }
    const QString& Fia_dui2() const { return m_fia_dui2; }
    void setFia_dui2(const QString& value) { m_fia_dui2 = blankFilled(value, 12); }
    const QString& Fia_dui3() const { return m_fia_dui3; }
    void setFia_dui3(const QString& value) { m_fia_dui3 = blankFilled(value, 12); }
    const QString& ref_casa1() const { return m_ref_casa1; }
    void setref_casa1(const QString& value) { m_ref_casa1 = blankFilled(value, 20); }
    const QString& ref_casa2() const { return m_ref_casa2; }
    void setref_casa2(const QString& value) { m_ref_casa2 = blankFilled(value, 20); }
    const QString& ref_casa3() const { return m_ref_casa3; }
    void setref_casa3(const QString& value) { m_ref_casa3 = blankFilled(value, 20); }
    const QString& ref_articulo1() const { return m_ref_articulo1; }
    void setref_articulo1(const QString& value) { m_ref_articulo1 = blankFilled(value, 20); }
    const QString& ref_articulo2() const { return m_ref_articulo2; }
    void setref_articulo2(const QString& value) { m_ref_articulo2 = blankFilled(value, 20); }
    const QString& ref_articulo3() const { return m_ref_articulo3; }
    void setref_articulo3(const QString& value) { m_ref_articulo3 = blankFilled(value, 20); }
    const Currency& ref_valor1() const { return m_ref_valor1; }
    // The valor, prima and saldo figures of a reference are independent: setting one does not
    // recompute another, so the caller has to keep them consistent.
    void setref_valor1(const Currency& value) { m_ref_valor1 = value; }
    const Currency& ref_valor2() const { return m_ref_valor2; }
    void setref_valor2(const Currency& value) { m_ref_valor2 = value; }
    const Currency& ref_valor3() const { return m_ref_valor3; }
    void setref_valor3(const Currency& value) { m_ref_valor3 = value; }
    const Currency& ref_prima1() const { return m_ref_prima1; }
    void setref_prima1(const Currency& value) { m_ref_prima1 = value; }
    const Currency& ref_prima2() const { return m_ref_prima2; }
    void setref_prima2(const Currency& value) { m_ref_prima2 = value; }
    const Currency& ref_prima3() const { return m_ref_prima3; }
    void setref_prima3(const Currency& value) { m_ref_prima3 = value; }
    const Currency& ref_saldo1() const { return m_ref_saldo1; }
    void setref_saldo1(const Currency& value) { m_ref_saldo1 = value; }
    const Currency& ref_saldo2() const { return m_ref_saldo2; }
    void setref_saldo2(const Currency& value) { m_ref_saldo2 = value; }
    const Currency& ref_saldo3() const { return m_ref_saldo3; }
    void setref_saldo3(const Currency& value) { m_ref_saldo3 = value; }
    const QString& ref_forpag1() const { return m_ref_forpag1; }
    // Because the empty text stays empty here, isEmpty() does tell whether terms were entered. The
    // same test fails on the blank-filled references above once their setter has been called with
    // an empty text.
    void setref_forpag1(const QString& value) { m_ref_forpag1 = value; }
    const QString& ref_forpag2() const { return m_ref_forpag2; }
    void setref_forpag2(const QString& value) { m_ref_forpag2 = value; }
    const QString& ref_forpag3() const { return m_ref_forpag3; }
    void setref_forpag3(const QString& value) { m_ref_forpag3 = value; }

    // The reference its printed lines show: 0 the line's, 1 bar code, 2 PLU.
    qint16 PrefArtref() const { return m_prefArtref; }
    // Unlike the personal data above, this choice is a stored column: PrefArtref is among those
    // the collection writes, so it survives a new read of the account.
    void setPrefArtref(qint16 value) { m_prefArtref = value; }

    // Null when the account has no salesperson or its stored code is not in the catalog, so test
    // it before use. The item is shared with the catalog: a change made through this pointer shows
    // in each account that holds the same item. The type and the zone follow the same rule.
    const std::shared_ptr<clsVendedor>& Vendedor() const { return m_vendedor; }
    void setVendedor(const std::shared_ptr<clsVendedor>& value) { m_vendedor = value; }
    const std::shared_ptr<clsTipoCuentaCliente>& TipoCuenta() const { return m_tipoCuenta; }
    void setTipoCuenta(const std::shared_ptr<clsTipoCuentaCliente>& value) { m_tipoCuenta = value; }
    const std::shared_ptr<clsZona>& Zona() const { return m_zona; }
    void setZona(const std::shared_ptr<clsZona>& value) { m_zona = value; }
    // The collection walks these branches on each save and throws when the pointer is null. An
    // account without branches therefore needs an empty collection, not a null pointer, before it
    // is added or updated.
    const std::shared_ptr<clsCuentaSucursales>& Sucursales() const { return m_sucursales; }
    // Give a collection to one account only. Saving stamps the code of the account being saved on
    // each branch that stays, so a collection shared by two accounts would have its branches moved
    // to whichever was saved last.
    void setSucursales(const std::shared_ptr<clsCuentaSucursales>& value) { m_sucursales = value; }

    // The list of field bindings through which rows are read and written: reading calls a
    // binding's set with the column's value, writing looks up the binding by column name and calls
    // its get. A column that the collection writes must have a binding here, or the save ends with
    // an error that names the column.
    const ItemSchema& schema() const override;

protected:
    // The salesperson, type and zone nodes, then one node per branch.
    void saveChildren(XmlNode& xml) const override;
    // The salesperson, type and zone read themselves; the branches stay as they are.
    void loadChildren(XmlNode& xml) override;

private:
    // Opens the two balance setters below to the collection. Other classes can read a balance but
    // not assign it, which keeps the held figure in step with the postings made through the
    // collection.
    friend class clsCuentaClientes;
    // Takes the new balance, not the change. Transaction passes the held balance plus the change,
    // and the table is not written from here.
    void setSaldoCliente(const Currency& value) { m_saldoCliente = value; }
    void setSaldoProveedor(const Currency& value) { m_saldoProveedor = value; }
    // Gets the member itself by non-const reference so that it can be filled in place. The getters
    // return a reference, and a text built inside the call would be gone by the time the caller
    // used it.
    static const QString& blankedWhenEmpty(QString& held);

    // The width rules run in the setters and not at construction. A text that was never assigned
    // is therefore empty, while one assigned the empty text holds blanks, and the two do not
    // compare equal.
    QString m_cuenta;
    QString m_nombre;
    QString m_nombreComercial;
    QString m_nit;
    QString m_giro;
    QString m_direccion;
    QString m_municipio;
    QString m_departamento;
    QString m_telefono1;
    QString m_telefono2;
    QString m_cuentaCliente;
    QString m_cuentaProveedor;
    // Mutable because the const getters fill these two with blanks when they are empty. Reading is
    // thus a write the first time, so two threads must not read the same account at once without a
    // lock.
    mutable QString m_cuentaCliente2;
    mutable QString m_cuentaProveedor2;
    QString m_contacto;
    QString m_nrc;
    // Both flags start false and stay so when the stored column is Null, since the reader skips
    // Null values.
    bool m_tazaCero = false;
    bool m_exento = false;
    Currency m_limiteCliente;
    Currency m_limiteProveedor;
    // Held copies of the stored balances. The row writer leaves both columns out, so saving an
    // account that was read an hour ago cannot put its old balance over postings made since. They
    // are brought up to date by adding the same change that was added to the row.
    Currency m_saldoCliente;
    Currency m_saldoProveedor;
    Currency m_descuento;
    // Starts at 1, the lowest valid list, because 0 is not one. A row whose column is Null also
    // ends up with this value.
    qint16 m_listaPrecios = 1;
    // The start value 0 is itself a valid class, small, so an account that was never classified
    // looks the same as one classified as small.
    qint16 m_clasificacion = 0;
    qint16 m_prefArtref = 0;
    QString m_per_dircobro;
    // Evaluated for each object as it is built, not once for the program. A date equal to the day
    // of creation may therefore mean that none was entered.
    QDate m_per_fechanac = today();
    qint16 m_per_estadocivil = 1;
    QString m_per_profesion;
    QString m_per_lugnac;
    QString m_per_dui;
    QString m_per_lugext;
    qint16 m_per_propcasa = 1;
    QDate m_per_fechacasa = today();
    QString m_per_lugtrab;
    QString m_per_cargo;
    Currency m_per_sueldo;
    QString m_per_conyuge;
    QString m_per_con_lugtrab;
    QString m_per_nomref1;
    QString m_per_nomref2;
    QString m_per_nomref3;
    QString m_per_dirref1;
    QString m_per_dirref2;
    QString m_per_dirref3;
    QString m_per_telref1;
    QString m_per_telref2;
    QString m_per_telref3;
    QString m_fia_nombre1;
    QString m_fia_nombre2;
    QString m_fia_nombre3;
    QString m_fia_direcc1;
    QString m_fia_direcc2;
    QString m_fia_direcc3;
    QString m_fia_telef1;
    QString m_fia_telef2;
    QString m_fia_telef3;
    QString m_fia_lugtrab1;
    QString m_fia_lugtrab2;
    QString m_fia_lugtrab3;
    QString m_fia_cargo1;
    QString m_fia_cargo2;
    QString m_fia_cargo3;
    Currency m_fia_sueldo1;
    Currency m_fia_sueldo2;
    Currency m_fia_sueldo3;
    QString m_fia_conyuge1;
    QString m_fia_conyuge2;
    QString m_fia_conyuge3;
    QString m_fia_con_lugtrab1;
    QString m_fia_con_lugtrab2;
    QString m_fia_con_lugtrab3;
    QString m_fia_nomref1;
    QString m_fia_nomref2;
    QString m_fia_nomref3;
    QString m_fia_dirref1;
    QString m_fia_dirref2;
    QString m_fia_dirref3;
    QString m_fia_telref1;
    QString m_fia_telref2;
    QString m_fia_telref3;
    QString m_fia_dui1;
    QString m_fia_dui2;
    QString m_fia_dui3;
    QString m_ref_casa1;
    QString m_ref_casa2;
    QString m_ref_casa3;
    QString m_ref_articulo1;
    QString m_ref_articulo2;
    QString m_ref_articulo3;
    Currency m_ref_valor1;
    Currency m_ref_valor2;
    Currency m_ref_valor3;
    Currency m_ref_prima1;
    Currency m_ref_prima2;
    Currency m_ref_prima3;
    Currency m_ref_saldo1;
    Currency m_ref_saldo2;
    Currency m_ref_saldo3;
    // These three have no width, so any length is kept and no blanks are added.
    QString m_ref_forpag1;
    QString m_ref_forpag2;
    QString m_ref_forpag3;
    // Shared with the catalogs and not owned by the account alone: releasing the account does not
    // remove the item from its catalog.
    std::shared_ptr<clsVendedor> m_vendedor;
    std::shared_ptr<clsTipoCuentaCliente> m_tipoCuenta;
    std::shared_ptr<clsZona> m_zona;
    // Reading an account puts a new collection here, also when it has no branch rows, so accounts
    // returned by Item can be saved without further preparation.
    std::shared_ptr<clsCuentaSucursales> m_sucursales;
};

using CuentaClientePtr = std::shared_ptr<clsCuentaCliente>;

}  // namespace nv
