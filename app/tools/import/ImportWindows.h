#pragma once

#include "app/tools/import/frmImportarDatos.h"
#include "exchange/import/clsQuimbel.h"

#include <functional>

namespace nv::dataimport {

// The import's questions answered by the program's windows.
class ImportWindows : public ImportDialogs {
public:
    std::optional<clsParameters> showWizard(const clsTargetTables& targets, const clsDataSources& sources,
                                            const QString& startPath) override;
    QString selectTable(const QStringList& tables) override;
    std::optional<clsLibFields> selectFields(const clsLibFields& destination, const QStringList& origin) override;
    QString selectLegacyCompany(const QList<LegacyCompany>& rows) override;

private:
    // The wizard opens again with what was chosen last.
    frmImportarDatos::Choice m_lastChoice;
};

// Runs an import. Its data refused (a legacy file missing or damaged, a value
// too long for its field, a key the year holds already), it wrote nothing: the
// refusal is told in one plain box with one button, saying that nothing was
// imported, and the answer is false. Any other failure reaches the caller.
bool runImport(const std::function<void()>& import);

// Runs an import as runImport does; after a refusal it runs again, so that
// its wizard opens with the choices made for the person to correct one,
// until it ends or the person closes the wizard.
void runImportUntilDone(const std::function<void()>& import);

// Installs the import's script host and registers the wizard
// "TavexImport.clsTavexImport" and the legacy importers, which hosts create by
// name; their targets are opened with the installation's database password.
void registerImportComponents();

}  // namespace nv::dataimport
