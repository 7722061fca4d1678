/*
 * Opens the journal rows of a year once and reads them again on request. connect takes the year,
 * then its connection, then the rows, and yearContext throws for as long as no year is held.
 */
#include "datalayer/clsPartidas.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/ErrorReporter.h"

namespace nv {

clsPartidas::clsPartidas(QObject* parent) : QObject(parent), m_rows(std::make_unique<db::Recordset>()) {}

clsPartidas::~clsPartidas() = default;

YearContext& clsPartidas::yearContext()
{
    if (!m_year)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsPartidas"));
    return *m_year;
}

bool clsPartidas::connect(YearContext& year)
{
    if (m_connected)
        return true;
    try {
        m_year = &year;
        m_connection = year.yearConnection();
        if (!m_connection)
            throw NvError::runtime(rt::ObjectNotSet);
        m_rows->openKeyset(db::Command(*m_connection, QStringLiteral("SELECT * FROM Partidas")));
        // Set only after the rows are open, so a connect that failed can be tried again.
        m_connected = true;
        return true;
    } catch (const NvError& e) {
        // Goes back to the state before the call, so that yearContext does not hand out a year
        // whose rows never opened.
        m_connection.reset();
        m_year = nullptr;
        m_status = StatusObjectEnum::SOProcessCancel;
        errorReporter()->report(e, QStringLiteral("clsPartidas.connect"), true);
        return false;
    }
}

void clsPartidas::Refresh()
{
    m_rows->requery();
}

}  // namespace nv
