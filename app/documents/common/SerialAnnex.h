#pragma once

#include <QStringList>

namespace nv {

class clsTransaccion;
class clsVirtualPrinter;

// The texts of a line's serials with consecutive numbers collapsed into runs
// ("100-102"), in list order; serials are compared by value, never as text.
QStringList serialRuns(const QStringList& serials);

// Whether an article of the document's lines uses serials, so that its serial annex has anything to show.
bool usesSerials(const clsTransaccion& document);

// Lays out the serial annex of the document on the page model: the heading
// block, then each article line in bold with its serial runs (three to a row)
// and its ranges below. Serials marked for deletion, or without a serial, are
// left out: the save removes them.
void layOutSerialAnnex(clsVirtualPrinter& pages, const clsTransaccion& document, const QString& companyName);

}  // namespace nv
