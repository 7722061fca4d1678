#include "app/documents/sales/SalesEditor.h"

#include "app/documents/common/BranchMasters.h"
#include "app/documents/common/DocumentPrint.h"
#include "app/documents/common/EditorAccess.h"
#include "app/documents/common/FlowNotice.h"
#include "app/documents/common/SaveNotices.h"
#include "app/documents/sales/frmChangeVentas.h"
#include "app/documents/sales/frmFacturacion.h"
#include "app/documents/sales/frmModuloVentas.h"
#include "app/shell/CommandGate.h"
#include "app/shell/MainSystem.h"
#include "controls/grid/Grid.h"
#include "controls/widgets/UiErrors.h"
#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFlujos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/frame/YearContext.h"
#include "datalayer/stock/clsBodegas.h"
#include "library/clsLibraryAPI.h"
#include "library/clsLibraryString.h"
#include "platform/errors/ReportedStep.h"
#include "platform/prompts/Prompter.h"
#include "controls/widgets/WindowHelpers.h"
#include "app/documents/common/DocumentSubject.h"

#include <QMdiSubWindow>

namespace nv {

namespace {

const QString Procedure = QStringLiteral("frmFacturacion");

QString customIni()
{
    return basMainSystem().gAppPath + QStringLiteral("/Custom.ini");
}

void tell(const QString& text, Prompter::Icon icon)
{
    prompter()->message(text, QString(), icon, Prompter::Buttons::Ok);
}

bool confirmed(const QString& text, const QString& title)
{
    return prompter()->message(text, title, Prompter::Icon::Question, Prompter::Buttons::CancelOk)
           == Prompter::Answer::Ok;
}

// The grid's column widths from the workstation's Custom.ini, read on every opening.
void applyColumnWidths(Grid& grid)
{
    for (qint16 col = 1; col < grid.bgColumnCount(); ++col) {
        const QString value = clsLibraryAPI::INIReadString(customIni(), QStringLiteral("facturacion.grid"),
                                                           QStringLiteral("col%1").arg(col), QStringLiteral("*"));
        if (value == QStringLiteral("*"))
            continue;
        bool ok = false;
        const double width = value.section(u',', 0, 0).trimmed().toDouble(&ok);
        if (ok && width > 0)
            grid.setColWidth(col, qint32(width));
    }
}

}  // namespace

SalesEditor::SalesEditor() : m_window(new frmFacturacion)
{
    QObject::connect(m_window, &frmFacturacion::nextInAddCycle, m_window, [this] {
        runGuarded(Procedure, [this] { Add(); });
    });
}

SalesEditor::~SalesEditor()
{
    if (m_window)
        m_window->disposeLater();
}

frmFacturacion* SalesEditor::window() const
{
    return m_window;
}

void SalesEditor::setMainCatalog(clsTransacciones* documents)
{
    m_documents = documents;
    m_window->setMainCatalog(documents);
}

bool SalesEditor::mayOpen(const QString& right)
{
    if (CheckRight(right, m_documents->yearContext().loggedUser()))
        return true;
    m_window->hideWindow();
    return false;
}

bool SalesEditor::hasCashFlows()
{
    if (m_documents->Flujos().Count() >= 1)
        return true;
    tell(missingMaster(QStringLiteral("No hay definidos movimientos de flujo"), QStringLiteral("Flujos")),
         Prompter::Icon::Critical);
    return false;
}

bool SalesEditor::chooseNew()
{
    if (!m_chooser)
        m_chooser = new frmModuloVentas(m_window);
    m_window->ReadSettings();
    OptionResults& chosen = m_chooser->results;
    chosen.iBodega.reset();
    const QString preset = clsLibraryAPI::INIReadString(customIni(), QStringLiteral("facturacion.default"),
                                                        QStringLiteral("bodega"), QStringLiteral("*"));
    if (preset != QStringLiteral("*")) {
        const auto warehouse = m_documents->Bodegas().Item(preset);
        chosen.iBodega = warehouse;
        m_chooser->setWarehouseFixed(warehouse != nullptr);
    }
    m_chooser->setBranchMasters(branchCashAccounts(*m_documents), branchTypes(*m_documents));
    m_chooser->ShowOptions(m_documents->Efectivos(), m_documents->Bodegas(), m_documents->TipoTransacciones());
    if (!chosen.iBodega || !chosen.iEfectivo || !chosen.iTipoT || chosen.choice == OptionResults::Salir)
        return false;
    m_type = chosen.iTipoT;
    m_warehouse = chosen.iBodega;
    m_cash = chosen.iEfectivo;
    return true;
}

void SalesEditor::Add()
{
    if (!m_window->settleUnsaved() || !mayOpen(QStringLiteral("Add")) || !hasCashFlows())
        return;
    if (!m_window->addCycle() && !chooseNew())
        return;
    if (!m_type || !m_cash || !m_warehouse)
        return;
    if (!m_type->DefFlujoEfectivo()) {
        tellMissingFlow(FlowBox::InTheType);
        return;
    }
    applyColumnWidths(*m_window->grid());
    m_window->openNew(m_type, m_cash, m_warehouse);
}

void SalesEditor::AddThisItem(const TransaccionPtr& document)
{
    if (!document || !m_window->settleUnsaved() || !mayOpen(QStringLiteral("Add")) || !hasCashFlows())
        return;
    applyColumnWidths(*m_window->grid());
    // A document that cannot be shown fails as any step does: reported, the program goes on.
    runReported(Procedure, [&] { m_window->openPrepared(document); });
}

void SalesEditor::Edit(const TransaccionPtr& document)
{
    if (!m_window->settleUnsaved())
        return;
    m_window->hideWindow();
    // A user without the edit right still sees the document, read-only.
    const bool mayEdit = CheckRight(QStringLiteral("Edit"), m_documents->yearContext().loggedUser());
    applyColumnWidths(*m_window->grid());
    m_window->openStored(document, opensReadOnly(*m_documents, *document, mayEdit));
}

void SalesEditor::Remove(const TransaccionPtr& document)
{
    if (!mayOpen(QStringLiteral("Del")))
        return;
    if (!confirmed(questionAbout(QStringLiteral("Desea Eliminar Documento"), documentSubject(*document)),
                   QStringLiteral("Eliminar Documento")))
        return;
    // The collection takes the journal entry with the document, in one transaction;
    // its refusals are reported here, as every command of the editor reports its own.
    runDatedWrite(Procedure, document->Fecha(), [&] { m_documents->Remove(document); });
}

void SalesEditor::Anular(const TransaccionPtr& document)
{
    // The right is checked, never raised: the collection rebuilds the entry.
    if (!mayOpen(voidRight(m_documents->yearContext())))
        return;
    if (!voidConfirmed(*document))
        return;
    runDatedWrite(Procedure, document->Fecha(), [&] { m_documents->Anular(document); });
}

void SalesEditor::ChangeHeader(const TransaccionPtr& document)
{
    if (!mayOpen(QStringLiteral("Edit")) || !hasCashFlows())
        return;
    if (m_documents->GetValorAbono(document->CONTROL()) > Currency()) {
        tell(QStringLiteral("El registro tiene abonos no puede recodificarse"), Prompter::Icon::Information);
        return;
    }
    if (!m_recoder)
        m_recoder = new frmChangeVentas(m_window);
    m_recoder->showOrigin(document->CuentaEfectivo() ? document->CuentaEfectivo()->Nombre() : QString(),
                          document->Bodega() ? document->Bodega()->Nombre() : QString(),
                          document->Codigo() ? document->Codigo()->Nombre() : QString());
    m_recoder->ShowOptions(m_documents->Efectivos(), m_documents->Bodegas(), m_documents->TipoTransacciones(),
                           document->CuentaEfectivo() ? document->CuentaEfectivo()->Efectivo() : QString(),
                           document->Bodega() ? document->Bodega()->Bodega() : QString());
    const OptionResults& chosen = m_recoder->results;
    if (!chosen.iBodega || !chosen.iEfectivo || chosen.choice == OptionResults::Salir || !chosen.iTipoT)
        return;
    const auto& from = document->Codigo();
    const auto& to = chosen.iTipoT;
    if (from->AppContabilidad() != to->AppContabilidad() || from->Appcxc() != to->Appcxc()
        || from->Appcxp() != to->Appcxp() || from->AppInventario() != to->AppInventario()) {
        tell(QStringLiteral("El tipo de documento no es compatible"), Prompter::Icon::Information);
        return;
    }
    if (!prompter()->askNoFirst(QStringLiteral("Esta seguro de recodificar este documento?"), QString()))
        return;
    // The update rebuilds the journal entry in the same transaction, over the
    // document as the list showed it: a change made meanwhile refuses it.
    const TransaccionPtr full = m_documents->Item(document->CONTROL());
    if (!full)
        return;
    full->setCodigo(to);
    full->setBodega(chosen.iBodega);
    full->setCuentaEfectivo(chosen.iEfectivo);
    runDatedWrite(Procedure, full->Fecha(), [&] { m_documents->Update(full, document->shownVersion()); });
}

void SalesEditor::PrintItem(const TransaccionPtr& document)
{
    m_window->PrintItem(document);
}

void SalesEditor::PRINT_DETALLE_SERIES_RANGOS(const TransaccionPtr& document)
{
    if (document)
        printSerialAnnex(*document);
}

bool SalesEditor::isShown() const
{
    return m_window && m_window->isShown();
}

void SalesEditor::hideEditor()
{
    if (m_window)
        m_window->hideWindow();
}

void SalesEditor::bringToFront()
{
    m_window->showCentred();
}

QString SalesEditor::documentControl() const
{
    const auto& document = m_window->document();
    return document && m_window->editMode() == 2 ? document->CONTROL() : QString();
}

bool SalesEditor::settleUnsaved()
{
    return m_window->settleUnsaved();
}

void SalesEditor::yearChanged(clsTransacciones* documents, clsPartidas* journal)
{
    m_window->hideWindow();
    m_window->release();
    m_type.reset();
    m_cash.reset();
    m_warehouse.reset();
    DocumentEditor::yearChanged(documents, journal);
}

void registerSalesEditor()
{
    DocumentEditors::add(DocumentView::Sales, [] {
        static std::unique_ptr<SalesEditor> editor;
        // The window ends with the main window that holds it; a new main window gets a new editor.
        if (!editor || !editor->window())
            editor = std::make_unique<SalesEditor>();
        return editor.get();
    });
    DocumentEditors::addMaker(DocumentView::Sales, [] { return std::make_unique<SalesEditor>(); });
}

}  // namespace nv
