/*
 * Each check puts a question to the working year and, on a bad answer, hands an error code to the
 * write path's refuse; month and year leave both steps to the path. Nothing is remembered between
 * calls, so the caller decides which checks run and in what order.
 */
#include "datalayer/documents/DocumentChecks.h"

#include "datalayer/frame/WritePath.h"
#include "datalayer/frame/WriteRights.h"

namespace nv {

QStringList documentRoleKeys(const DocumentFacts& facts)
{
    const QString bodega = QStringLiteral("Bodega=") + facts.bodega;
    const QString efectivo = QStringLiteral("Efectivo=") + facts.efectivo;
    switch (facts.gui) {
    case 0:
        return {bodega};
    case 1:
        return {bodega, efectivo};
    case 2:
        return {efectivo, QStringLiteral("Flujo=") + facts.flujo};
    default:
        return {};
    }
}

void DocumentChecks::closedDay(const QDate& date)
{
    if (m_year.dayClosed(date))
        m_path.refuse(dataerr::DateClosed);
}

void DocumentChecks::dailyClose(const QDate& date, bool ruleOn)
{
    // For a document dated the 10th the 8th must be closed; the 9th may still be open.
    if (ruleOn && !m_year.dayClosed(date.addDays(-2)))
        m_path.refuse(dataerr::DailyCloseMissing);
}

void DocumentChecks::month(const QDate& date)
{
    m_path.checkMonth(m_year, date);
}

void DocumentChecks::year(const QDate& date)
{
    m_path.checkYear(m_year, date);
}

void DocumentChecks::right(RoleAction needed, const DataErrorCode& refusal)
{
    loggedUserCode(m_year);  // without a logged-in user the write fails as a run-time error
    if (!hasRight(m_year.loggedRights(), needed))
        m_path.refuse(refusal);
}

void DocumentChecks::role(KeyedRoleAction action, const DocumentFacts& facts, const DataErrorCode& refusal)
{
    // The keys describe the facts passed in, so the old and new versions of a document need a call
    // each.
    if (m_year.keyedRoleRefused(action, QStringLiteral("Transacciones"), facts.codigo, documentRoleKeys(facts)))
        m_path.refuse(refusal);
}

}  // namespace nv
