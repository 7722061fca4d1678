#pragma once

#include "accounting/link/LinkDocument.h"

#include <functional>
#include <optional>

namespace nv {

class clsEstilo;
class clsPartida;

// What posting asks of the chart of accounts.
class AccountChart {
public:
    virtual ~AccountChart() = default;
    // The account's movement kind (1 title account, 2 takes journal lines); none when the chart lacks it.
    virtual std::optional<int> movementOf(const QString& code) = 0;
};

// The store's settings a posting uses.
struct PostingSettings {
    QString wildcardAccount;   // taken when a formula yields a blank account
    QString balancingAccount;  // takes the difference of an unbalanced entry
    qint16 emuleBadRound = 0;  // 1: sale amounts from the price rounded to four decimals
    // Shows a warning to the person; none: a message box at once.
    std::function<void(const QString& text)> tell;
};

// Fills `entry` (whose key, number and type the caller set) with the lines the
// template gives for the document, its concept and totals, and a balancing
// line when it does not balance and a balancing account is set. Tells the
// user of a blank account and of an unbalanced entry and goes on.
//
// Every failure stops the build and is raised (a missing or title account, a
// placeholder outside the vocabulary, a template without lines, an article
// placeholder on a line worked once per document): the entry must then not be
// stored. Lines already in the entry are left as they were and not counted.
void buildEntry(const LinkDocument& document, const clsEstilo& estilo, clsPartida& entry,
                const PostingSettings& settings, AccountChart& chart);

}  // namespace nv
