#pragma once

#include "datalayer/frame/ShownVersion.h"

#include <QDate>
#include <QList>
#include <QString>
#include <memory>

namespace nv {

// One line of a posting template: four formulas (account, concept, debit,
// credit). A blank account marks a removed line: the store deletes its row.
class clsEstiloItem {
public:
    QDate DateEdit() const { return m_dateEdit; }
    void setDateEdit(const QDate& value) { m_dateEdit = value; }
    const QString& User() const { return m_user; }
    void setUser(const QString& value) { m_user = value; }
    // The row key in EstiloItems; 0 while the line is not stored.
    qint32 ID() const { return m_id; }
    void setID(qint32 value) { m_id = value; }
    const QString& Estilo() const { return m_estilo; }
    void setEstilo(const QString& value) { m_estilo = value; }
    const QString& Cuenta() const { return m_cuenta; }
    void setCuenta(const QString& value) { m_cuenta = value; }
    const QString& Concepto() const { return m_concepto; }
    void setConcepto(const QString& value) { m_concepto = value; }
    const QString& Cargos() const { return m_cargos; }
    void setCargos(const QString& value) { m_cargos = value; }
    const QString& Abonos() const { return m_abonos; }
    void setAbonos(const QString& value) { m_abonos = value; }

    bool isRemoved() const { return m_cuenta.trimmed().isEmpty(); }

private:
    QDate m_dateEdit;
    QString m_user;
    qint32 m_id = 0;
    QString m_estilo;
    QString m_cuenta;
    QString m_concepto;
    QString m_cargos;
    QString m_abonos;
};

// The ordered lines of one template. Removing a line blanks its account and
// keeps it in place, so positions never shift.
class clsEstiloItems {
public:
    using ItemPtr = std::shared_ptr<clsEstiloItem>;

    ItemPtr add(const ItemPtr& xItem);
    // Lines held, removed ones included.
    qint32 Count() const { return static_cast<qint32>(m_items.size()); }
    // The line at a position from 1; none outside 1..Count.
    ItemPtr Item(qint32 position) const;
    // Blanks the account of the line at a position from 1 and answers 1; a
    // position outside 1..Count raises 9.
    qint16 Remove(qint32 position);

    QList<ItemPtr>::const_iterator begin() const { return m_items.cbegin(); }
    QList<ItemPtr>::const_iterator end() const { return m_items.cend(); }

private:
    QList<ItemPtr> m_items;
};

// A posting template: code, name, the entry's concept formula, whether the
// generated entry is open to editing, and its lines.
class clsEstilo : public ShownVersion {
public:
    clsEstilo();

    QDate DateEdit() const { return m_dateEdit; }
    void setDateEdit(const QDate& value) { m_dateEdit = value; }
    const QString& User() const { return m_user; }
    void setUser(const QString& value) { m_user = value; }
    const QString& Estilo() const { return m_estilo; }
    void setEstilo(const QString& value) { m_estilo = value; }
    const QString& Nombre() const { return m_nombre; }
    void setNombre(const QString& value) { m_nombre = value; }
    const QString& Congra() const { return m_congra; }
    void setCongra(const QString& value) { m_congra = value; }
    // "1": the generated entry is open to editing. Held as a small number: a
    // text that is no number raises 13.
    QString ShowMe() const { return QString::number(m_showMe); }
    void setShowMe(const QString& value);
    bool editableEntry() const { return m_showMe == 1; }
    const std::shared_ptr<clsEstiloItems>& EstiloItems() const { return m_items; }
    void setEstiloItems(std::shared_ptr<clsEstiloItems> value);

private:
    QDate m_dateEdit;
    QString m_user;
    QString m_estilo;
    QString m_nombre;
    QString m_congra;
    qint16 m_showMe = 0;
    std::shared_ptr<clsEstiloItems> m_items;
};

}  // namespace nv
