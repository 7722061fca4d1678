#pragma once

namespace nv {

// Makes every working year hold its documents (with the year's masters and
// counters) and its multi-document bundles, which connect in that order.
// Call once at start, before the first year is made.
void installDocumentCollections();

}  // namespace nv
