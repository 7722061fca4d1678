#pragma once

#include "exchange/import/ImportDescriptors.h"

namespace nv::dataimport {

// One row of a pairing list: its text, its check mark, and for a receiving
// field whether it must be filled (tag "R").
struct PairingRow {
    QString text;
    bool checked = false;
    bool required = false;
};

struct PairingResult {
    std::optional<clsLibFields> pairs;  // none when refused
    QString warning;                    // why it was refused
};

// Pairs by position: each checked receiving row takes the origin row facing
// it, which must be there and checked; a required row must be checked.
PairingResult pairFields(const std::vector<PairingRow>& destination, const std::vector<PairingRow>& origin);

}  // namespace nv::dataimport
