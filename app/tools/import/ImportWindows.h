#pragma once

#include "exchange/import/clsQuimbel.h"

namespace nv::dataimport {

// The import's questions answered by the program's windows.
class ImportWindows : public ImportDialogs {
public:
    std::optional<clsParameters> showWizard(const clsTargetTables& targets, const clsDataSources& sources,
                                            const QString& startPath) override;
    QString selectTable(const QStringList& tables) override;
    std::optional<clsLibFields> selectFields(const clsLibFields& destination, const QStringList& origin) override;
};

// Installs the import's script host and registers the wizard
// "TavexImport.clsTavexImport", which hosts create by name; its targets are
// opened with the installation's database password.
void registerImportComponents();

}  // namespace nv::dataimport
