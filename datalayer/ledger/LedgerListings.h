#pragma once

#include "platform/db/ListFilter.h"
#include "runtime/Currency.h"

#include <QDate>
#include <QList>
#include <QString>

namespace nv {

class clsCollCuenta;
class clsPartidas;
class clsTipoPartidas;

// The rows the ledger windows list, read in one pass and handed over as plain
// values: windows never hold a recordset.

// An account of the chart, as the chart's GetRecordSet gives it.
struct ChartAccountRow {
    QString code;      // as stored, filled to 12 characters
    QString name;
    QString typeCode;  // the account type's code
    qint16 kind = 0;   // 1 title account, 2 posting account
};
// The accounts under the chart's current filter, by code.
QList<ChartAccountRow> accountListRows(const clsCollCuenta& chart);

// A journal entry header with its type's name.
struct EntryListRow {
    QString control;
    QString typeName;
    QString tipo;
    QString number;
    QDate fecha;
    QString congra;
    Currency cargos;
    Currency abonos;
};
// The entries meeting `filter`, by key.
QList<EntryListRow> entryListRows(const clsPartidas& journal, const ListFilter& filter);
// The keys of the entries meeting `filter` in the list's order (date, type,
// number, key: the same on every workstation), each after `prefix`: what a
// list of a large month keeps (as its rows' keys), reading the rows it shows by key.
QStringList entryListKeys(const clsPartidas& journal, const ListFilter& filter, const QString& prefix = {});
// The entries of those keys (controls) that exist, in any order.
QList<EntryListRow> entryListRowsOf(const clsPartidas& journal, const QStringList& controls);
// How many entries meeting `filter` stand before the entry `control` in the list's order.
int entryListPlace(const clsPartidas& journal, const ListFilter& filter, const QString& control);
// The entries dated in `month` (1 to 12) of any year: a range of dates, which
// the date index serves, when every entry of the journal lies in one year.
ListFilter entryMonth(const clsPartidas& journal, int month);
// The month (1 to 12) of the journal's latest entry date; 0 without a dated entry.
int latestEntryMonth(const clsPartidas& journal);

// True when some account's code is longer than `code` (trailing blanks
// aside) and begins with it: the account has sub-accounts.
bool hasSubAccounts(const clsCollCuenta& chart, const QString& code);

// An entry type: its code and name.
struct EntryTypeRow {
    QString code;
    QString name;
};
// The year's entry types in the order of their codes (compared as text).
QList<EntryTypeRow> entryTypeRows(const clsTipoPartidas& types);

}  // namespace nv
