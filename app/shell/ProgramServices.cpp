/*
 * Fills the process-wide slots and registries that the rest of the program reads, then checks that
 * the installation's secrets can be loaded. It has to run before any code that prompts, reports an
 * error or creates a component by name.
 */
#include "app/shell/ProgramServices.h"

#include "accounting/link/PostingLink.h"
#include "controls/widgets/AutoText.h"
#include "datalayer/documents/DocumentCollections.h"
#include "datalayer/ledger/LedgerCollections.h"
#include "runtime/NvError.h"
#include "platform/components/ComponentRegistry.h"
#include "platform/errors/ProgramErrorReporter.h"
#include "platform/install/InstallPaths.h"
#include "platform/install/InstallationSecrets.h"
#include "platform/prompts/QtPrompter.h"
#include "printing/statements/designer/StatementComponents.h"

namespace nv {

bool installProgramServices()
{
    // The prompter is installed first because the failure branch below shows its message through
    // it.
    setPrompter(std::make_shared<QtPrompter>());
    setErrorReporter(std::make_shared<ProgramErrorReporter>(installPaths()));
    // The check keeps a second call from registering the name twice.
    if (!componentRegistry().contains(QStringLiteral("NV1.AutoText")))
        componentRegistry().add(QStringLiteral("NV1.AutoText"), [] { return std::make_unique<AutoText>(); });
    statements::installStatementComponents();
    installLedgerCollections();
    installDocumentCollections();
    installPostingLink();

    try {
        // Made on the first start, so that the first company can be created.
        (void)InstallationSecrets::loadOrCreate(installPaths());
    } catch (const NvError& error) {
        // Only an NvError is turned into a message and false; other exceptions leave the function.
        prompter()->message(NvError::shownText(error.description()), QStringLiteral("Norvanta"), Prompter::Icon::Critical);
        return false;
    }
    return true;
}

}  // namespace nv
