#pragma once

#include "exchange/import/legacy/LegacyImportPlugin.h"

namespace nv::dataimport::legacy {

// The legacy inventory, sales, cash and receivables import: masters,
// documents, their lines, cheques and applied payments of one legacy company
// copied into a working year, all in one transaction.
class clsImportInvent : public LegacyImportPlugin {
    Q_OBJECT
public:
    static const QString ComponentName;  // "PLOVJET4.clsImportInvent"

    using LegacyImportPlugin::LegacyImportPlugin;

    void Import(qint16 mode) override;
};

}  // namespace nv::dataimport::legacy
