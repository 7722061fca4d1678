#pragma once

#include "datalayer/frame/LedgerAccounts.h"
#include "runtime/Currency.h"
#include "runtime/Value.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <array>
#include <memory>

namespace nv {

class XmlNode;
class clsArticuloBodegas;
class clsGrupo;
class clsLinea;
class clsMarca;

// One article of a working year (table Articulos), held in memory: the
// article collection reads a new one on every Item and stores it by add and
// Update. It reads and writes no table itself.
//
// Existencia is not the article's stock: it is 0 after every read (and so in
// the XML form of an article read from the table). The stock lives in
// ControlBodegas; ask clsArticulos::GetExistenciaTotal / GetExistenciaBodega,
// or look at Bodegas, a snapshot taken when the article was read.
class clsArticulo : public LedgerAccounts {
public:
    clsArticulo();
    // Its last purchase and sale dates default to `today`: for callers that make
    // many articles at once and read the clock once.
    explicit clsArticulo(const QDate& today);
    ~clsArticulo();
    clsArticulo(const clsArticulo&) = delete;
    clsArticulo& operator=(const clsArticulo&) = delete;

    // The row id of the article's row when it was read or last stored.
    const Value& Bookmark() const { return m_bookmark; }
    void setBookmark(const Value& value) { m_bookmark = value; }
    // What the row held in the columns Update writes when the article was
    // last read or written; empty for an article never read from a row.
    const QList<Value>& seenRow() const { return m_seenRow; }
    void setSeenRow(QList<Value> values) { m_seenRow = std::move(values); }
    // 14 characters, right-aligned with blanks by the article editor.
    const QString& CodigoArticulo() const { return m_codigoArticulo; }
    void setCodigoArticulo(const QString& value) { m_codigoArticulo = value; }
    const QString& Nombre() const { return m_nombre; }
    void setNombre(const QString& value) { m_nombre = value; }
    // An empty text is stored as 25 blanks.
    const QString& Modelo() const { return m_modelo; }
    void setModelo(const QString& value);
    // Moving-average unit cost; posting keeps it (clsArticulos::update_costo_promedio).
    double CostoPromedio() const { return m_costoPromedio; }
    void setCostoPromedio(double value) { m_costoPromedio = value; }
    Currency CostoEstimado() const { return m_costoEstimado; }
    void setCostoEstimado(Currency value) { m_costoEstimado = value; }
    // Sale prices of the five price levels.
    double Precio1() const { return m_precios[0]; }
    void setPrecio1(double value) { m_precios[0] = value; }
    double Precio2() const { return m_precios[1]; }
    void setPrecio2(double value) { m_precios[1] = value; }
    double Precio3() const { return m_precios[2]; }
    void setPrecio3(double value) { m_precios[2] = value; }
    double Precio4() const { return m_precios[3]; }
    void setPrecio4(double value) { m_precios[3] = value; }
    double Precio5() const { return m_precios[4]; }
    void setPrecio5(double value) { m_precios[4] = value; }
    Currency Existencia() const { return m_existencia; }
    // For the data layer: the article collection's reader sets 0.
    void SetExistencia(Currency value) { m_existencia = value; }
    Currency ExiMinima() const { return m_exiMinima; }
    void setExiMinima(Currency value) { m_exiMinima = value; }
    Currency ExiMaxima() const { return m_exiMaxima; }
    void setExiMaxima(Currency value) { m_exiMaxima = value; }
    // Date and unit cost of the last entry, date and unit value of the last sale (posting keeps them).
    const QDate& FechaUltCom() const { return m_fechaUltCom; }
    void setFechaUltCom(const QDate& value) { m_fechaUltCom = value; }
    const QDate& FechaUltVen() const { return m_fechaUltVen; }
    void setFechaUltVen(const QDate& value) { m_fechaUltVen = value; }
    double ValorUltCom() const { return m_valorUltCom; }
    void setValorUltCom(double value) { m_valorUltCom = value; }
    double ValorUltVen() const { return m_valorUltVen; }
    void setValorUltVen(double value) { m_valorUltVen = value; }
    // 1 finished product, 2 raw material, 3 service (moves no stock), 4 sales-entry
    // item. Set rounds to a whole number half to even; outside 16 bits raises 6.
    // The kind a new article takes: a finished product.
    static constexpr qint16 NewTipo = 1;
    Currency Tipo() const { return Currency::fromInt(m_tipo); }
    void setTipo(Currency value);
    qint16 tipo16() const { return m_tipo; }
    bool Exento() const { return m_exento; }
    void setExento(bool value) { m_exento = value; }
    // 1 PorComision is a percentage, 2 an amount.
    qint16 ForComision() const { return m_forComision; }
    void setForComision(qint16 value) { m_forComision = value; }
    Currency PorComision() const { return m_porComision; }
    void setPorComision(Currency value) { m_porComision = value; }
    // Line, brand and group: the items of the year's catalogs; none when the
    // stored code is not in the catalog.
    // A new article holds an empty one of each (and of Bodegas), made when first asked for.
    const std::shared_ptr<clsMarca>& Marca() const;
    void setMarca(std::shared_ptr<clsMarca> value);
    const std::shared_ptr<clsGrupo>& Grupo() const;
    void setGrupo(std::shared_ptr<clsGrupo> value);
    const std::shared_ptr<clsLinea>& Linea() const;
    void setLinea(std::shared_ptr<clsLinea> value);
    // An empty text is stored as 25 blanks.
    const QString& Ubicacion() const { return m_ubicacion; }
    void setUbicacion(const QString& value);
    const QString& User() const { return m_user; }
    void setUser(const QString& value) { m_user = value; }
    const QDate& DateEdit() const { return m_dateEdit; }
    void setDateEdit(const QDate& value) { m_dateEdit = value; }
    // The stock rows by warehouse, as read with the article.
    const std::shared_ptr<clsArticuloBodegas>& Bodegas() const;
    void setBodegas(std::shared_ptr<clsArticuloBodegas> value);
    const QString& CodigoBarra() const { return m_codigoBarra; }
    void setCodigoBarra(const QString& value) { m_codigoBarra = value; }
    // 0 no serials, 1 serials, 2 serials with data, 3 serial ranges.
    qint16 UseSerial() const { return m_useSerial; }
    void setUseSerial(qint16 value) { m_useSerial = value; }
    const QString& PLU() const { return m_plu; }
    void setPLU(const QString& value) { m_plu = value; }
    // Sales entry of a type-4 article: quantity -1 when not 0, and price = net times FuncRate.
    qint16 FuncNegative() const { return m_funcNegative; }
    void setFuncNegative(qint16 value) { m_funcNegative = value; }
    Currency FuncRate() const { return m_funcRate; }
    void setFuncRate(Currency value) { m_funcRate = value; }
    qint16 FreeTime() const { return m_freeTime; }
    void setFreeTime(qint16 value) { m_freeTime = value; }
    // Custom texts 1..6 and dates 1..3.
    const QString& TextCustom(int index) const { return m_textCustom.at(static_cast<size_t>(index - 1)); }
    void setTextCustom(int index, const QString& value) { m_textCustom.at(static_cast<size_t>(index - 1)) = value; }
    const QDate& DateCustom(int index) const { return m_dateCustom.at(static_cast<size_t>(index - 1)); }
    void setDateCustom(int index, const QDate& value) { m_dateCustom.at(static_cast<size_t>(index - 1)) = value; }
    // Held in memory only.
    Currency DAI() const { return m_dai; }
    void setDAI(Currency value) { m_dai = value; }

    // The codes of line, brand and group as stored in the row the article was
    // read from; they are written back when the catalog does not hold the code.
    QString storedCode(const QString& column) const { return m_storedCodes.value(column.toCaseFolded()); }
    void setStoredCode(const QString& column, const QString& code) { m_storedCodes[column.toCaseFolded()] = code; }

    // Writes the node "clsArticulo" with 31 values and the line, brand and
    // group nodes. Nothing when pXML is none; always 0. Raises 91 (after the
    // values) when line, brand or group is none.
    qint16 SaveXML(XmlNode* pXML) const;
    // Reads the 31 values back from the node "clsArticulo" straight into the
    // fields; line, brand, group and stock rows keep their objects. Always 0.
    qint16 LoadXML(XmlNode* pXML);

private:
    Value m_bookmark;
    QList<Value> m_seenRow;
    QString m_codigoArticulo;
    QString m_nombre;
    QString m_modelo;
    double m_costoPromedio = 0;
    Currency m_costoEstimado;
    std::array<double, 5> m_precios{};
    Currency m_existencia;
    Currency m_exiMinima;
    Currency m_exiMaxima;
    QDate m_fechaUltCom;
    QDate m_fechaUltVen;
    double m_valorUltCom = 0;
    double m_valorUltVen = 0;
    qint16 m_tipo = NewTipo;
    bool m_exento = false;
    qint16 m_forComision = 0;
    Currency m_porComision;
    // The parts a caller has not set nor asked for are not made yet: posting
    // makes an article for every line and asks for none of them.
    enum Part : quint8 { MarcaPart = 1, GrupoPart = 2, LineaPart = 4, BodegasPart = 8 };
    mutable quint8 m_partsMade = 0;
    mutable std::shared_ptr<clsMarca> m_marca;
    mutable std::shared_ptr<clsGrupo> m_grupo;
    mutable std::shared_ptr<clsLinea> m_linea;
    QString m_ubicacion;
    QString m_user;
    QDate m_dateEdit;
    mutable std::shared_ptr<clsArticuloBodegas> m_bodegas;
    QString m_codigoBarra;
    qint16 m_useSerial = 0;
    QString m_plu;
    qint16 m_funcNegative = 0;
    Currency m_funcRate;
    qint16 m_freeTime = 0;
    std::array<QString, 6> m_textCustom;
    std::array<QDate, 3> m_dateCustom;
    Currency m_dai;
    QHash<QString, QString> m_storedCodes;

    friend struct ArticleFields;
};

using ArticuloPtr = std::shared_ptr<clsArticulo>;

}  // namespace nv
