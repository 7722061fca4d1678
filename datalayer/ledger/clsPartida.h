#pragma once

#include "datalayer/frame/CopiedText.h"
#include "datalayer/frame/ShownVersion.h"
#include "runtime/Currency.h"

#include <QDate>
#include <QString>
#include <memory>

namespace nv {

class clsDetPartidas;
class clsPartidas;

// One journal entry held in memory: the values of its Partidas row and its
// lines. A plain value object; the journal (clsPartidas) reads and stores it.
class clsPartida : public ShownVersion {
public:
    // A new entry: type "1", today's date, totals 0, style "Nueva Partida",
    // empty number, concept, cheque fields and key, and no lines.
    clsPartida();
    ~clsPartida();
    clsPartida(const clsPartida&) = delete;
    clsPartida& operator=(const clsPartida&) = delete;

    // The date of the last update and the code of the user who stored the entry, as read back.
    QDate DateEdit() const { return m_dateEdit; }
    void setDateEdit(const QDate& value) { m_dateEdit = value; }
    const QString& User() const { return m_user; }
    void setUser(const QString& value) { m_user = value; }
    // The entry's number within its type. A non-empty number is stored trimmed
    // and right-aligned to 8 characters (longer raises 5); the empty text leaves it as it was.
    const QString& Partida() const { return m_partida; }
    void setPartida(const QString& value);
    // The code of the entry's journal type. A number above 0 is kept as given
    // ("03" stays "03"), 0 or less becomes "1"; a text that is no number raises 13.
    const QString& Tipo() const { return m_tipo; }
    void setTipo(const QString& value);
    QDate Fecha() const { return m_fecha; }
    void setFecha(const QDate& value) { m_fecha = value; }
    Currency Cargos() const { return m_cargos; }
    void setCargos(Currency value) { m_cargos = value; }
    Currency Abonos() const { return m_abonos; }
    void setAbonos(Currency value) { m_abonos = value; }
    // The entry's concept; the empty text becomes ".".
    const QString& Congra() const { return m_congra; }
    void setCongra(const QString& value);
    // Cheque number (the empty text becomes "0") and its bank account (kept
    // empty when there is none). Their columns, for texts copied into them from elsewhere.
    static constexpr TextColumn ChequeColumn{u"el cheque de la partida", 20};
    static constexpr TextColumn CuentaChequeColumn{u"la cuenta de cheque de la partida", 12};
    const QString& Cheque() const { return m_cheque; }
    void setCheque(const QString& value);
    const QString& CuentaCheque() const { return m_cuentaCheque; }
    void setCuentaCheque(const QString& value);
    // A label of the entry; the empty text becomes "Nueva Partida".
    const QString& Style() const { return m_style; }
    void setStyle(const QString& value);
    // The entry's unique key (for a share of a concentrated entry: the source document's key).
    const QString& CONTROL() const { return m_control; }
    void setCONTROL(const QString& value) { m_control = value; }
    // The row id of the entry's Partidas row; 0 while not stored.
    qint64 Bookmark() const { return m_bookmark; }
    void setBookmark(qint64 value) { m_bookmark = value; }
    // The entry's lines; assigning shares the given collection.
    const std::shared_ptr<clsDetPartidas>& Detalle() const { return m_detalle; }
    void setDetalle(std::shared_ptr<clsDetPartidas> value);

private:
    // The journal puts back the number a failed write had changed, also an empty one.
    friend class clsPartidas;

    QDate m_dateEdit;
    QString m_user;
    QString m_partida;
    QString m_tipo = QStringLiteral("1");
    QDate m_fecha;
    Currency m_cargos;
    Currency m_abonos;
    QString m_congra;
    QString m_cheque;
    QString m_cuentaCheque;
    QString m_style;
    QString m_control;
    qint64 m_bookmark = 0;
    std::shared_ptr<clsDetPartidas> m_detalle;
};

}  // namespace nv
