/*
 * Keeps two registries keyed by view, one of callables that answer a view's single editor and one
 * of makers of further editors, and gives the editor interface its default behaviour. Subsystems
 * register first; callers then look a view up and must handle a null answer, for which
 * `notAvailable` shows the placeholder message.
 */
#include "app/documents/common/DocumentEditor.h"

#include "app/shell/TargetRegistry.h"
#include "platform/prompts/Prompter.h"
#include "runtime/NvError.h"

#include <QHash>

namespace nv {

namespace {

// The run time's "object does not support this property or method".
constexpr qint32 NotSupported = 438;

QHash<int, DocumentEditors::Instance>& instances()
{
    // Built on the first call, so a registration made during static initialisation finds the table
    // ready.
    static QHash<int, DocumentEditors::Instance> registered;
    return registered;
}

QHash<int, DocumentEditors::Maker>& makers()
{
    static QHash<int, DocumentEditors::Maker> registered;
    return registered;
}

}  // namespace

void DocumentEditor::setContabCatalog(clsPartidas*) {}

void DocumentEditor::CambiarNumero(const TransaccionPtr&)
{
    throw unsupported(QStringLiteral("CambiarNumero"));
}

void DocumentEditor::PRINT_DETALLE_SERIES_RANGOS(const TransaccionPtr&)
{
    throw unsupported(QStringLiteral("PRINT_DETALLE_SERIES_RANGOS"));
}

// The window is hidden before the collections are replaced, so a shown editor is not rebound under
// its open document. Nothing here clears the document itself; an editor that keeps one must see to
// it in the operations called here or in an override.
void DocumentEditor::yearChanged(clsTransacciones* documents, clsPartidas* journal)
{
    if (isShown())
        hideEditor();
    setMainCatalog(documents);
    setContabCatalog(journal);
}

NvError DocumentEditor::unsupported(const QString& operation)
{
    return NvError(NotSupported, QStringLiteral("El objeto no admite esta propiedad o método"), operation);
}

void DocumentEditors::add(DocumentView view, Instance instance)
{
    // An empty callable is never stored: `of` calls what it finds without a check, and calling an
    // empty `std::function` throws.
    if (instance)
        instances().insert(int(view), std::move(instance));
    else
        instances().remove(int(view));
}

bool DocumentEditors::contains(DocumentView view)
{
    return instances().contains(int(view));
}

DocumentEditor* DocumentEditors::of(DocumentView view)
{
    const auto found = instances().constFind(int(view));
    // The callable runs in place inside the table, so it must not add or remove editors while it
    // runs.
    return found == instances().constEnd() ? nullptr : (*found)();
}

void DocumentEditors::addMaker(DocumentView view, Maker maker)
{
    if (maker)
        makers().insert(int(view), std::move(maker));
    else
        makers().remove(int(view));
}

// Each call runs the maker again and hands the result to the caller, while `of` hands out a
// pointer the caller does not own.
std::unique_ptr<DocumentEditor> DocumentEditors::make(DocumentView view)
{
    const auto found = makers().constFind(int(view));
    return found == makers().constEnd() ? nullptr : (*found)();
}

void DocumentEditors::notAvailable()
{
    prompter()->message(TargetRegistry::PlaceholderText, QString(), Prompter::Icon::Information, Prompter::Buttons::Ok);
}

}  // namespace nv
