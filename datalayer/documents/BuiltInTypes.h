#pragma once

namespace nv {

class YearContext;

// Makes sure an opened year holds the document types with fixed codes the
// system relies on ("70" to "72", "87" to "89", all read-only; "70" posts to
// receivables, "87" never does) and the multi-document types "01" to "03" of the
// document types it has. The caller makes the writes the system's own
// (SystemWrites); what exists is left as it is.
void ensureBuiltInTypes(const YearContext& year);

}  // namespace nv
