#pragma once

#include "reports/engine/ReportServices.h"
#include "runtime/Currency.h"

#include <array>
#include <functional>

namespace nv::report {

// What data preparations read of the company: the level ends of its account
// format and the options that choose among stored queries.
struct PrepContext {
    PrepContext() = default;
    explicit(false) PrepContext(const std::array<qint16, 10>& ends, Currency rate = {}, QString registration = {})
        : levelEnd(ends), taxRate(rate), nrc(std::move(registration))
    {
    }

    std::array<qint16, 10> levelEnd{};
    Currency taxRate;  // the company's tax rate, percent
    QString nrc;       // the company's registration number
    // Company option 3: the auxiliary ledger also lists idle accounts that carry a balance.
    bool ledgerWithIdleAccounts = false;
};

using PrepContextSource = std::function<PrepContext()>;

// Fills the scratch tables of the data preparation of that key (compared
// exactly: case and blanks count). An unknown key raises NvError before any
// work is done.
PreparedData PrepareReportData(const QString& key, ReportCommand& command, clsParameters& parameters,
                               ScratchStore& scratch, const PrepContext& context);

// The keys PrepareReportData serves, in dispatch order.
QStringList preparationKeys();

// Registers every key of PrepareReportData in the registry; the context is
// read at each run, so a change of company is seen.
void registerReportPreparations(ReportRegistry& registry, PrepContextSource context);

}  // namespace nv::report
