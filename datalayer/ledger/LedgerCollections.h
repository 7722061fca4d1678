#pragma once

namespace nv {

// Makes every working year hold its journal (with the chart of accounts and
// the journal types). Call once at start, before the first year is made.
void installLedgerCollections();

}  // namespace nv
