#pragma once

#include "platform/errors/ReportedStep.h"

#include <QString>

class QDate;

namespace nv {

class NvError;
class clsTransacciones;

// What a person must learn about a save that did not go as the window showed it.

// Once the document is stored: when it took another number than the one shown
// (another workstation took that one meanwhile), says the number it has.
void tellStoredNumber(const QString& shown, const QString& stored);

// A refused update of a stored document that another workstation deleted
// meanwhile: says so with one button and answers true; false for any other
// refusal, which the caller reports as usual. Nothing was written either way.
bool tellDeletedElsewhere(const NvError& error, clsTransacciones& documents, const QString& control);

// What a refused write leaves: a save keeps the window's typed values; a change
// (removal, void, recoding) leaves the stored document as it was.
enum class RefusedWrite { Save, Change };

// A write the data layer refused for the date it carries (a read-only month,
// a closed day, a daily close not made): says so in one plain message with one
// button, naming the month or the day and where it is opened again, and
// answers true; false for any other refusal. Nothing was written. A delete or
// void refused because its record moved since the list showed it is told in
// the list's words, and answers true too.
bool tellClosedDate(const NvError& error, const QDate& date, RefusedWrite write = RefusedWrite::Save);

// Runs a write on a document or entry dated `date` as runReported does, except
// that a refusal for that date, or for a record moved since the list showed
// it, is told by tellClosedDate (and ends as Leave): asking to retry it could
// only repeat the refusal.
StepOutcome runDatedWrite(const QString& procedure, const QDate& date, const std::function<void()>& write);

}  // namespace nv
