#pragma once

// What the source files of the journal (clsPartidas) share.

#include "datalayer/ledger/clsPartidas.h"

#include "datalayer/frame/WritePath.h"
#include "datalayer/ledger/clsDetPartidas.h"
#include "datalayer/ledger/clsPartida.h"
#include "platform/db/Command.h"
#include "platform/db/Recordset.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace nv {

// A write given no entry object fails as a call on a missing object.
inline void requireEntry(const std::shared_ptr<clsPartida>& entry)
{
    if (!entry)
        throw NvError::runtime(rt::ObjectNotSet);
}

struct clsPartidas::StoredHeader {
    qint64 rowid = 0;
    QDate fecha;
};

struct clsPartidas::LineTotals {
    Currency cargos;
    Currency abonos;

    void add(const clsDetPartida& line)
    {
        cargos += line.Cargos();
        abonos += line.Abonos();
    }
};

// What a write changes in an entry object, kept so that a failed write leaves
// the object as it was: its key, number and bookmark, each line's bookmark,
// key, number and link, and the line recordset it replaced.
class clsPartidas::EntrySnapshot {
public:
    explicit EntrySnapshot(clsPartida& entry);

    // Keeps the line recordset a write replaced, to put it back on failure.
    void keepRecordset(std::unique_ptr<db::Recordset> previous) { m_recordset = std::move(previous); }
    void restore();

private:
    struct Line {
        std::shared_ptr<clsDetPartida> line;
        qint64 bookmark;
        QString control;
        QString partida;
        QString enlace;
    };

    clsPartida& m_entry;
    QString m_control;
    QString m_partida;
    qint64 m_bookmark;
    QList<Line> m_lines;
    std::unique_ptr<db::Recordset> m_recordset;
};

namespace journal {

// The role name of the journal's role requests.
inline const QString Role = QStringLiteral("Partidas");
// Year-end entries are written under journal type 3 ("Diario").
inline const QString YearEndType = QStringLiteral("3");

// The details of 0x8004021C: after the header check, after the lines of an
// entry or of a posted document, and after a saved share of a concentrated entry.
QString headerText(const clsPartida& entry);
QString lineText(const clsPartida& entry);
QString savingText(const clsPartida& entry);

// The key of the concentrated entry of a type and day ("3lnk05032024") and its number ("  C03-05").
QString concentrationKey(const clsPartida& entry);
QString concentrationNumber(const QDate& date);

// The numeric value of a journal type code.
qint16 typeNumber(const QString& tipo);

}  // namespace journal

}  // namespace nv
