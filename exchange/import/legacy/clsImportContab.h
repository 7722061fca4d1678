#pragma once

#include "exchange/import/legacy/LegacyImportPlugin.h"

namespace nv::dataimport::legacy {

// The legacy accounting import: account types, the year's chart, banks and
// cash-flow types, the journal of every month whose file exists, and twelve
// zero balance rows per account, all in one transaction.
class clsImportContab : public LegacyImportPlugin {
    Q_OBJECT
public:
    static const QString ComponentName;  // "PLOVJET4.clsImportContab"

    using LegacyImportPlugin::LegacyImportPlugin;

    void Import(qint16 mode) override;

private:
    void importMonth(db::Connection& target, const QString& folder, int month) const;
};

}  // namespace nv::dataimport::legacy
