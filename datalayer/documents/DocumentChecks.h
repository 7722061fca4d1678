#pragma once

#include "datalayer/frame/YearContext.h"
#include "platform/errors/DataErrors.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace nv {

class WritePath;

// What the write checks of one version of a document read: its date, its
// type and the codes its role-request keys name.
struct DocumentFacts {
    QDate fecha;
    QString codigo;  // the document type
    qint16 gui = 0;  // the type's editor kind
    QString bodega;
    QString efectivo;
    QString flujo;
};

// The record keys of a document's role request, by the editor kind of its
// type: warehouse (0), warehouse and cash account (1), cash account and
// concept (2), none for any other kind.
QStringList documentRoleKeys(const DocumentFacts& facts);

// The checks a document write runs before its transaction, each refusing
// through the write path (status SONotRight, no report).
class DocumentChecks {
public:
    DocumentChecks(const YearContext& year, WritePath& path) : m_year(year), m_path(path) {}

    // The date is a closed day: 0x80040224.
    void closedDay(const QDate& date);
    // With the daily-close rule on, the day two days before `date` must be closed.
    void dailyClose(const QDate& date, bool ruleOn);
    // The month of the date is read-only: 0x80040210.
    void month(const QDate& date);
    // The date lies outside the working year, as a posted entry's would: 0x80040210.
    void year(const QDate& date);
    // The logged-in user lacks the right `needed`: `refusal`.
    void right(RoleAction needed, const DataErrorCode& refusal);
    // The company's role request for "Transacciones", keyed by the document's type and codes.
    void role(KeyedRoleAction action, const DocumentFacts& facts, const DataErrorCode& refusal);

private:
    const YearContext& m_year;
    WritePath& m_path;
};

}  // namespace nv
