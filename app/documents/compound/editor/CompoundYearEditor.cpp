#include "app/documents/compound/editor/CompoundYearEditor.h"

#include "app/documents/common/EditorRoutines.h"
#include "app/documents/compound/core/CompoundLifecycle.h"
#include "app/documents/compound/core/CompoundOpening.h"
#include "app/documents/compound/editor/frmFacturacionCargo.h"
#include "app/shell/CommandGate.h"
#include "app/shell/MainSystem.h"
#include "app/shell/TargetRegistry.h"
#include "app/shell/frmMainSystem.h"
#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFlujos.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/documents/clsTMTransacciones.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/frame/YearContext.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/parties/clsVendedores.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "platform/prompts/Prompter.h"
#include "runtime/NvError.h"

#include <QCoreApplication>

namespace nv {

namespace {

void tellCritical(const QString& text)
{
    prompter()->message(text, QString(), Prompter::Icon::Critical, Prompter::Buttons::Ok);
}

QString missing(const char* what, const QString& code)
{
    return QString::fromLatin1(what) + code + QStringLiteral("] no existe\ndebe adicionarla para poder continuar ");
}

}  // namespace

CompoundYearEditor::CompoundYearEditor() : m_window(new frmFacturacionCargo)
{
    if (const frmMainSystem* main = basMainSystem().gMainWindow)
        m_window->attachTo(main->mdiArea());
}

CompoundYearEditor::~CompoundYearEditor()
{
    // At program end the window may outlive the application object; Qt then owns nothing to free.
    if (QCoreApplication::instance())
        delete m_window.data();
}

void CompoundYearEditor::setMainCatalog(YearContext& year)
{
    // A bundle of another year is no longer the one to show.
    if (m_year && m_year != &year)
        hideEditor();
    m_year = &year;
    m_bundles = &clsTMTransacciones::of(year);
    m_documents = &clsTransacciones::of(year);
}

bool CompoundYearEditor::bound() const
{
    if (!m_bundles || !m_window)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("frmFacturacionCargo"));
    return true;
}

CompoundLookups CompoundYearEditor::lookups() const
{
    clsTransacciones* documents = m_documents;
    CompoundLookups found;
    found.account = [documents](const QString& code) { return documents->Cuentas().Item(code); };
    found.paymentTerm = [documents](int position) { return documents->FormaPagos().Item(position); };
    found.salesperson = [documents](int position) { return documents->Vendedores().Item(position); };
    found.article = [documents](const QString& code) { return documents->Articulos().Item(code); };
    found.salespersonNames = namesOf(m_documents->Vendedores());
    found.paymentTermNames = namesOf(m_documents->FormaPagos());
    return found;
}

void CompoundYearEditor::open(const TMTransaccionPtr& bundle, bool readOnly)
{
    m_bundle = bundle;
    m_rows.clear();
    const CompoundLookups found = lookups();
    const TransaccionPtr invoice = bundle->DetTransacciones()->Item(1)->CONTROL();
    const CompoundHeaderForm header = showCompoundHeader(*invoice, CompoundHeaderForm(), found);
    m_window->showBundle(header, found, showCompoundLines(*invoice, m_rows), *bundle);
    m_window->setReadOnly(readOnly);
    m_window->showCentred();
}

void CompoundYearEditor::Add(const QString& typeTabKey)
{
    if (!bound())
        return;
    if (!CheckRight(QStringLiteral("Add"), m_year->loggedUser())) {
        m_window->hideWindow();
        return;
    }
    if (m_documents->Flujos().Count() < 1) {
        tellCritical(QStringLiteral("No hay definidos movimientos de flujo"));
        return;
    }
    const CompoundDefaults defaults = compoundDefaults(basMainSystem().gAppPath + QStringLiteral("/Custom.ini"));
    CompoundNewBundle start;
    start.bodega = m_documents->Bodegas().Item(defaults.bodega);
    if (!start.bodega) {
        tellCritical(missing("El codigo de la bodega [", defaults.bodega));
        return;
    }
    start.efectivo = m_documents->Efectivos().Item(defaults.efectivo);
    if (!start.efectivo) {
        tellCritical(missing("La cuenta de efectivo [", defaults.efectivo));
        return;
    }
    start.flujo = m_documents->Flujos().Item(defaults.flujo);
    if (!start.flujo) {
        tellCritical(missing("El codigo de flujo [", defaults.flujo));
        return;
    }
    start.type = m_bundles->TipoTms().Item(compoundTypeOfTab(typeTabKey));
    // A type gone from the year is reported, never opened half-made.
    if (!start.type || !start.type->Codigo1())
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("Codigotm"));
    if (!start.type->Codigo1()->DefFlujoEfectivo()) {
        prompter()->message(QStringLiteral("No ha definido Un Tipo de flujo para este codigo"), QString(),
                            Prompter::Icon::None, Prompter::Buttons::Ok);
        return;
    }
    start.fecha = QDate::currentDate();
    start.vendedor = m_documents->Vendedores().Count() > 0 ? m_documents->Vendedores().Item(1) : nullptr;
    start.formaPago = m_documents->FormaPagos().Count() > 0 ? m_documents->FormaPagos().Item(1) : nullptr;
    open(newCompoundBundle(start), false);
}

void CompoundYearEditor::Edit(const TMTransaccionPtr& bundle)
{
    if (!bound() || !bundle)
        return;
    if (!CheckRight(QStringLiteral("Edit"), m_year->loggedUser())) {
        m_window->hideWindow();
        return;
    }
    const TransaccionPtr invoice = bundle->DetTransacciones()->Item(1)->CONTROL();
    const QString account = invoice->Cuenta() ? invoice->Cuenta()->Cuenta() : QString();
    open(bundle, compoundReadOnly(m_documents->GetValorAbono(invoice->CONTROL()), account));
}

bool CompoundYearEditor::Remove(const TMTransaccionPtr& bundle)
{
    if (!bound())
        return false;
    CompoundLifecycle lifecycle(*m_bundles, [this](const QString& action) { return CheckRight(action, m_year->loggedUser()); });
    return lifecycle.remove(bundle) == CompoundLifecycle::Outcome::Done;
}

void CompoundYearEditor::Anular(const TMTransaccionPtr& bundle)
{
    if (!bound())
        return;
    CompoundLifecycle lifecycle(*m_bundles, [this](const QString& action) { return CheckRight(action, m_year->loggedUser()); });
    lifecycle.anular(bundle);
}

void CompoundYearEditor::PrintItem(const TMTransaccionPtr&)
{
    prompter()->message(TargetRegistry::PlaceholderText, QString(), Prompter::Icon::Information);
}

bool CompoundYearEditor::isShown() const
{
    return m_window && m_window->isShown();
}

void CompoundYearEditor::hideEditor()
{
    if (m_window)
        m_window->hideWindow();
}

void registerCompoundEditor()
{
    CompoundEditors::set([] {
        static std::unique_ptr<CompoundYearEditor> editor;
        // The window goes with the main window it lives in; a new main window gets a new editor.
        if (!editor || !editor->window())
            editor = std::make_unique<CompoundYearEditor>();
        return editor.get();
    });
}

}  // namespace nv
