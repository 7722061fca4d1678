#pragma once

#include "runtime/Currency.h"

#include <QList>
#include <QString>
#include <memory>

namespace nv {

namespace db {
class Recordset;
}

// One line of a journal entry. Plain values: nothing is checked or converted.
// An empty account code marks a removed line; a Bookmark above 0 is the row id
// of the line's stored row in Detalles.
class clsDetPartida {
public:
    qint64 Bookmark() const { return m_bookmark; }
    void setBookmark(qint64 value) { m_bookmark = value; }
    const QString& CONTROL() const { return m_control; }
    void setCONTROL(const QString& value) { m_control = value; }
    // The key of the source document whose posting produced the line.
    const QString& Enlace() const { return m_enlace; }
    void setEnlace(const QString& value) { m_enlace = value; }
    const QString& Partida() const { return m_partida; }
    void setPartida(const QString& value) { m_partida = value; }
    const QString& Tipo() const { return m_tipo; }
    void setTipo(const QString& value) { m_tipo = value; }
    const QString& CodigoCuenta() const { return m_codigoCuenta; }
    void setCodigoCuenta(const QString& value) { m_codigoCuenta = value; }
    Currency Cargos() const { return m_cargos; }
    void setCargos(Currency value) { m_cargos = value; }
    Currency Abonos() const { return m_abonos; }
    void setAbonos(Currency value) { m_abonos = value; }
    const QString& Concepto() const { return m_concepto; }
    void setConcepto(const QString& value) { m_concepto = value; }

    bool isRemoved() const { return m_codigoCuenta.isEmpty(); }
    bool isStored() const { return m_bookmark > 0; }

private:
    qint64 m_bookmark = 0;
    QString m_control = QStringLiteral("0");
    QString m_enlace;
    QString m_partida;
    QString m_tipo = QStringLiteral("1");
    QString m_codigoCuenta;
    Currency m_cargos;
    Currency m_abonos;
    QString m_concepto;
};

// The lines of one journal entry, in the order they were appended (the same
// line may appear twice), with the recordset of the entry's stored rows that
// the journal opens when it reads or stores the entry. A line is removed by
// blanking its account code: it keeps its place and its bookmark, so that the
// journal can delete its stored row. No member raises.
class clsDetPartidas {
public:
    using LinePtr = std::shared_ptr<clsDetPartida>;

    clsDetPartidas();
    ~clsDetPartidas();
    clsDetPartidas(const clsDetPartidas&) = delete;
    clsDetPartidas& operator=(const clsDetPartidas&) = delete;

    // The stored rows of the entry (Detalles), keyset; unopened until the journal reads or stores the entry.
    db::Recordset& DRecordset() const { return *m_rows; }
    // Puts `value` (a new unopened one when none) in its place and answers the one it replaces.
    std::unique_ptr<db::Recordset> setDRecordset(std::unique_ptr<db::Recordset> value);

    // Appends the line and answers it; none for no line.
    LinePtr add(const LinePtr& xItem);
    LinePtr Paste(const LinePtr& xItem) { return add(xItem); }
    // Lines held, removed ones included.
    qint32 Count() const { return static_cast<qint32>(m_lines.size()); }
    // The line at a position from 1; none outside 1..Count.
    LinePtr Item(qint32 position) const;
    // Blanks the account code of the line at a position from 1; nothing outside 1..Count.
    void Remove(qint32 position);

    QList<LinePtr>::const_iterator begin() const { return m_lines.cbegin(); }
    QList<LinePtr>::const_iterator end() const { return m_lines.cend(); }

private:
    QList<LinePtr> m_lines;
    std::unique_ptr<db::Recordset> m_rows;
};

}  // namespace nv
