#pragma once

#include "accounting/link/LinkDocument.h"

#include <QString>

#include <functional>

namespace nv {

// The account-formula keywords "#CLIENTE", "#CLIENTE2", "#PROVEEDOR" and
// "#PROVEEDOR2" (trimmed): the matching account of the party, else none.
std::optional<QString> partyAccount(const QString& keyword, const LinkParty& party);

// Replaces the runs of two or more of one segment letter (B warehouse,
// V salesperson, F cash-flow concept, T document type; upper case only) by
// that master's sub-account identifier, left-padded with "0" to the run's
// length or cut to it. A single letter stays.
QString replaceSegments(const QString& account, const LinkDocument& document);

// The account of a template line's account formula: a "#" placeholder's
// master account or the literal code, then its segment letters replaced.
// `articleLine` is the current article line, or none outside an article loop.
// An article placeholder without an article line raises 91; an unknown "#"
// placeholder raises the unknown-placeholder error.
QString resolveAccount(const QString& formula, const LinkDocument& document, const LinkArticleLine* articleLine,
                       const QString& source);

// Whether a template line's account formula gives an account a posting can
// use: a "#" placeholder the editor lists, a code with a run of segment
// letters (each document fills it in), or a code `inChart` finds. A blank
// formula is no line, so it passes.
bool accountFormulaKnown(const QString& formula, const std::function<bool(const QString& code)>& inChart);

}  // namespace nv
