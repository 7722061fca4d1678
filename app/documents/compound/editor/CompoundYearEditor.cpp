#include "app/documents/compound/editor/CompoundYearEditor.h"

#include "app/catalogs/frmOpenCuentaCliente.h"
#include "app/documents/common/AccountFields.h"
#include "app/documents/common/EditorAccess.h"
#include "app/documents/common/EditorRoutines.h"
#include "app/documents/common/FlowNotice.h"
#include "app/documents/common/ReadOnce.h"
#include "app/documents/common/SalesNumberProposal.h"
#include "app/documents/common/SalesNumbering.h"
#include "app/documents/common/StockCheck.h"
#include "app/documents/compound/core/CompoundLifecycle.h"
#include "app/documents/compound/core/CompoundPrint.h"
#include "app/documents/compound/editor/ChargeBuilder.h"
#include "app/documents/compound/editor/ChargesGrid.h"
#include "app/documents/compound/editor/CompoundYearWrites.h"
#include "app/documents/sales/SalesLineRules.h"
#include "app/documents/sales/SalesSaveChecks.h"
#include "app/shell/CommandGate.h"
#include "app/shell/MainSystem.h"
#include "app/shell/WorkingPeriod.h"
#include "app/shell/frmMainSystem.h"
#include "controls/grid/Grid.h"
#include "controls/widgets/LookupLists.h"
#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFlujos.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsTMTransacciones.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/frame/YearContext.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/parties/clsVendedores.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "library/clsLibraryString.h"
#include "platform/prompts/Prompter.h"
#include "runtime/NvError.h"
#include "security/clsUser.h"
#include "security/clsUserRActions.h"

#include <QCoreApplication>

namespace nv {

namespace {

// The user restriction on changing prices.
constexpr qint16 PriceRestriction = 9001;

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
    m_window->setBinding(this);
    if (const frmMainSystem* main = basMainSystem().gMainWindow)
        m_window->attachTo(main->mdiArea());
}

CompoundYearEditor::~CompoundYearEditor()
{
    // At program end the window may outlive the application object; Qt then owns nothing to free.
    if (QCoreApplication::instance()) {
        if (m_window)
            m_window->setBinding(nullptr);
        delete m_window.data();
    }
}

void CompoundYearEditor::setMainCatalog(YearContext& year)
{
    // A bundle of another year is no longer the one to show: the main window
    // has let the user settle its unsaved work before the change.
    if (m_year && m_year != &year) {
        hideEditor();
        m_bundle.reset();
    }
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

clsEmpresa& CompoundYearEditor::company() const
{
    // The company that owns the bound year, never the company opened last.
    auto* anno = dynamic_cast<clsAnno*>(m_year);
    if (!anno || !anno->Annos() || !anno->Annos()->Empresa())
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("frmFacturacionCargo"));
    return *anno->Annos()->Empresa();
}

CompoundLookups CompoundYearEditor::lookups() const
{
    clsTransacciones* documents = m_documents;
    CompoundLookups found;
    found.account = [this](const QString& code) { return account(clsLibraryString::padl(code, AccountFields::AccountWidth)); };
    found.paymentTerm = [documents](int position) { return documents->FormaPagos().Item(position); };
    found.salesperson = [documents](int position) { return documents->Vendedores().Item(position); };
    found.article = [this](const QString& code) { return article(code); };
    found.salespersonNames = namesOf(m_documents->Vendedores());
    found.paymentTermNames = namesOf(m_documents->FormaPagos());
    return found;
}

ArticuloPtr CompoundYearEditor::article(const QString& code) const
{
    // Each check and each totals run names the rows' articles again.
    return readOnce(m_articles, code, [this](const QString& key) { return m_documents->Articulos().Item(key); });
}

CuentaClientePtr CompoundYearEditor::account(const QString& code) const
{
    // The header, the charges grid and the save name the same accounts; the
    // print reads the balance afresh.
    return readOnce(m_accounts, code, [this](const QString& key) { return m_documents->Cuentas().Item(key); });
}

TransaccionPtr CompoundYearEditor::invoice() const
{
    if (!m_bundle || !m_bundle->DetTransacciones() || !m_bundle->DetTransacciones()->Item(1))
        return nullptr;
    return m_bundle->DetTransacciones()->Item(1)->CONTROL();
}

void CompoundYearEditor::open(const TMTransaccionPtr& bundle, bool readOnly, bool closedDay, CompoundSaveRoad::Mode mode)
{
    m_bundle = bundle;
    m_rows.clear();
    m_articles.clear();
    m_accounts.clear();
    const clsEmpresa& owner = company();
    m_window->setCompanyRules(owner.TazaImpuesto(), owner.Attrib(14));
    m_window->road().setMode(mode);
    const CompoundLookups found = lookups();
    const TransaccionPtr document = invoice();
    const CompoundHeaderForm header = showCompoundHeader(*document, CompoundHeaderForm(), found);
    m_window->showBundle(header, found, showCompoundLines(*document, m_rows), *bundle);
    m_window->showNumberRange(document->Codigo() && usesVoucherRange(*document->Codigo()));
    m_window->setReadOnly(readOnly, closedDay);
    m_window->showCentred();
    if (QWidget* first = m_window->findChild<QWidget*>(QStringLiteral("cmbVendedor")))
        first->setFocus(Qt::OtherFocusReason);
}

QString CompoundYearEditor::proposedNumber() const
{
    if (!m_start.type || !m_start.type->Codigo1())
        return {};
    return SalesNumberProposal(*m_documents).propose({m_start.type->Codigo1(), 0, m_start.efectivo, m_start.bodega});
}

void CompoundYearEditor::Add(const QString& typeTabKey)
{
    if (!bound() || !m_window->settleUnsaved())
        return;
    if (!CheckRight(QStringLiteral("Add"), m_year->loggedUser())) {
        m_window->hideWindow();
        return;
    }
    if (m_documents->Flujos().Count() < 1) {
        tellCritical(missingMaster(QStringLiteral("No hay definidos movimientos de flujo"), QStringLiteral("Flujos")));
        return;
    }
    const CompoundDefaults defaults = compoundDefaults(basMainSystem().gAppPath + QStringLiteral("/Custom.ini"));
    CompoundNewBundle start;
    start.bodega = m_documents->Bodegas().Item(defaults.bodega);
    if (!start.bodega) {
        tellCritical(missingMaster(missing("El codigo de la bodega [", defaults.bodega), QStringLiteral("Bodegas")));
        return;
    }
    start.efectivo = m_documents->Efectivos().Item(defaults.efectivo);
    if (!start.efectivo) {
        tellCritical(missingMaster(missing("La cuenta de efectivo [", defaults.efectivo), QStringLiteral("Efectivos")));
        return;
    }
    start.flujo = m_documents->Flujos().Item(defaults.flujo);
    if (!start.flujo) {
        tellCritical(missingMaster(missing("El codigo de flujo [", defaults.flujo), QStringLiteral("Flujos")));
        return;
    }
    // Each type read afresh, with the document types it names as they are now.
    QList<std::shared_ptr<clsTipoTM>> types;
    QStringList codes;
    for (const auto& type : m_bundles->TipoTms())
        codes.append(type->Codigotm());
    for (const QString& code : codes)
        if (auto type = m_bundles->TipoTms().Item(code))
            types.append(type);
    const CompoundTypeChoice chosen = chooseCompoundType(types, typeTabKey);
    if (!chosen.type) {
        tellCritical(chosen.refusal);
        return;
    }
    start.type = chosen.type;
    if (!start.type->Codigo1()->DefFlujoEfectivo()) {
        tellMissingFlow(FlowBox::InTheType);
        return;
    }
    // The add cycle carries the date of the bundle shown last.
    const TransaccionPtr last = invoice();
    start.fecha = m_window->road().inAddCycle() && last ? last->Fecha() : workingPeriod().workingDate();
    start.vendedor = m_documents->Vendedores().Count() > 0 ? m_documents->Vendedores().Item(1) : nullptr;
    start.formaPago = m_documents->FormaPagos().Count() > 0 ? m_documents->FormaPagos().Item(1) : nullptr;
    m_typeTab = typeTabKey;
    m_start = start;
    m_start.numero = proposedNumber();
    open(newCompoundBundle(m_start), false, false, CompoundSaveRoad::Adding);
}

void CompoundYearEditor::Edit(const TMTransaccionPtr& bundle)
{
    if (!bound() || !bundle || !m_window->settleUnsaved())
        return;
    if (!CheckRight(QStringLiteral("Edit"), m_year->loggedUser())) {
        m_window->hideWindow();
        return;
    }
    const auto entry = bundle->DetTransacciones() ? bundle->DetTransacciones()->Item(1) : nullptr;
    const TransaccionPtr document = entry ? entry->CONTROL() : nullptr;
    if (!document)
        return;
    const QString account = document->Cuenta() ? document->Cuenta()->Cuenta() : QString();
    const bool closedDay = onClosedDay(*m_documents, *document);
    open(bundle, closedDay || compoundReadOnly(m_documents->GetValorAbono(document->CONTROL()), account), closedDay,
         CompoundSaveRoad::Editing);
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

void CompoundYearEditor::PrintItem(const TMTransaccionPtr& bundle)
{
    if (bound() && bundle)
        printCompoundBundle(*bundle, *m_documents);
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

// ---- the window's binding --------------------------------------------------

bool CompoundYearEditor::numberInUse(const QString& number)
{
    const TransaccionPtr document = invoice();
    // The counter's scope: the invoice's type, cash account or warehouse.
    return document && document->Codigo()
           && SalesNumberProposal(*m_documents)
                  .taken({document->Codigo(), 0, document->CuentaEfectivo(), document->Bodega()}, salesNumberText(number));
}

QString CompoundYearEditor::nextNumber()
{
    return proposedNumber();
}

bool CompoundYearEditor::lacksLedgerAccount()
{
    const TransaccionPtr document = invoice();
    const CompoundHeaderForm form = m_window->headerForm();
    const auto account = lookups().account(form.cuenta);
    const auto term = form.formaPagoIndex >= 0 ? m_documents->FormaPagos().Item(form.formaPagoIndex + 1) : nullptr;
    return document && document->Codigo() && account
           && salesLacksLedgerAccount(document->Codigo()->AppContabilidad(), account->CuentaCliente(),
                                      term ? term->Dias() : 0);
}

bool CompoundYearEditor::fillBundle()
{
    const TransaccionPtr document = invoice();
    if (!document)
        return false;
    CompoundHeaderForm form = m_window->headerForm();
    form.documento = salesNumberText(form.documento);
    const CompoundLookups found = lookups();
    if (readCompoundHeader(form, *document, found) == CompoundReadResult::Incomplete) {
        prompter()->message(QStringLiteral("El documento no esta completo revise"), QString());
        return false;
    }
    saveCompoundLines(m_window->lineRows(), m_rows, *document, found);
    const auto& type = m_bundle->Codigotm();
    ChargeBuilder::Header header{document->Numero(),
                                 document->Fecha(),
                                 document->Bodega(),
                                 type ? type->Codigo2() : nullptr,
                                 m_documents->FormaPagos().Item(QStringLiteral("02")),
                                 customerReference()};
    const ChargeBuilder builder(header, [this](const QString& code) { return account(code); });
    QList<ChargeRow> rows = m_window->charges().rows();
    if (builder.build(*m_bundle, rows) == ChargeBuilder::Result::MissingTerm) {
        tellCritical(ChargeBuilder::MissingTermText);
        return false;
    }
    m_window->charges().setIndexes(rows);
    return true;
}

CompoundSaveRoad::Written CompoundYearEditor::writeBundle(CompoundSaveRoad::Mode mode)
{
    const CompoundSaveRoad::Written written = writeCompoundBundle(*m_bundles, m_bundle, mode);
    if (written == CompoundSaveRoad::Written::Stored)
        m_window->markClean();
    return written;
}

void CompoundYearEditor::print()
{
    // Freight and weights count for the bundle under edit only.
    const SalesPrintExtras& typed = m_window->extras();
    printCompoundBundle(*m_bundle, *m_documents, {typed.freight, typed.netWeight, typed.grossWeight});
}

bool CompoundYearEditor::addCycleOption() const
{
    return company().Attrib(8) == 1;
}

void CompoundYearEditor::startNext()
{
    Add(m_typeTab);
}

CompoundLineCheck CompoundYearEditor::lineCheck(int row)
{
    const CuentaClientePtr account = customer();
    const clsEmpresa& owner = company();
    const CompoundLineCheck::Customer who{account ? account->Descuento() : Currency(),
                                          account ? int(account->ListaPrecios()) : 1, account && account->Exento()};
    const CompoundLineCheck::Options options{owner.Attrib(5) == 1, owner.Attrib(6) == 1, owner.Attrib(9) == 1,
                                             owner.TazaImpuesto(), row};
    const TransaccionPtr document = invoice();
    const QString warehouse = document && document->Bodega() ? document->Bodega()->Bodega() : QString();
    clsArticulos& articles = m_documents->Articulos();
    CompoundLineCheck::Hooks hooks;
    hooks.article = [this](const QString& code) -> std::optional<CompoundLineCheck::Article> {
        const ArticuloPtr found = article(code);
        if (!found)
            return std::nullopt;
        return CompoundLineCheck::Article{found->CodigoArticulo(),
                                          found->Nombre(),
                                          found->Exento(),
                                          int(found->Tipo().toDouble()),
                                          found->CostoPromedio(),
                                          {found->Precio1(), found->Precio2(), found->Precio3(),
                                           found->Precio4(), found->Precio5()}};
    };
    hooks.stock = [&articles, warehouse](const QString& code) { return articles.GetExistenciaBodega(code, warehouse); };
    // The stored invoice's own quantity returns to the stock it may take.
    const bool stored = m_window->road().mode() == CompoundSaveRoad::Editing;
    hooks.available = [this, &articles, warehouse, document, stored, row](const QString& code) {
        return salesAvailable(articles.GetExistenciaBodega(code, warehouse),
                              stored && document ? storedQuantity(document->TransaccionArticulos().get(), code)
                                                 : Currency(),
                              quantityOnOtherRows(m_window->lines(), static_cast<qint16>(row)));
    };
    hooks.pick = [this] { return lookupLists().showLookupList(QStringLiteral("Articulos"), {}, m_window); };
    return CompoundLineCheck(who, options, std::move(hooks));
}

bool CompoundYearEditor::mayChangePrices()
{
    return !restricted(company(), PriceRestriction);
}

std::optional<std::array<double, 5>> CompoundYearEditor::articlePrices(const QString& code)
{
    const ArticuloPtr found = article(code);
    if (!found)
        return std::nullopt;
    return listPrices(*found);
}

void CompoundYearEditor::computeTotals()
{
    const TransaccionPtr document = invoice();
    if (!document)
        return;
    const CuentaClientePtr account = customer();
    const bool partyExempt = account && account->Exento();
    const QList<CompoundGridRow> rows = m_window->totalsRows();
    std::vector<RowwiseLine> lines;
    // Every run decides each row's tax again: the customer may have changed.
    for (int r = 0; r < rows.size(); ++r) {
        const CompoundGridRow& row = rows.at(r);
        if (row.isBlank())
            continue;
        const ArticuloPtr found = article(row.code);
        const QString marker = partyExempt || (found && found->Exento()) ? QStringLiteral("0") : QStringLiteral("1");
        if (marker != row.marker)
            m_window->setLineMarker(r + 1, marker);
        lines.push_back(rowwiseLine(row.total, row.discount, marker));
    }
    const auto& type = document->Codigo();
    const clsEmpresa& owner = company();
    RowwiseRules rules;
    rules.taxRate = owner.TazaImpuesto();
    rules.partyTaxFree = partyExempt;
    rules.perceptionSubject =
        type && rowwisePerceptionSubject(type->LibroImpuesto(), type->AppPercepcion(), type->IsRetencion());
    rules.companyClass = owner.Attrib(14);
    rules.customerClass = account ? account->Clasificacion() : 0;
    // The company's class may have changed in its options since the window opened.
    m_window->setCompanyRules(owner.TazaImpuesto(), rules.companyClass);
    m_window->showInvoiceTotals(computeRowwiseTotals(lines, rules));
}

CuentaClientePtr CompoundYearEditor::chargeAccount(const QString& code)
{
    return account(code);
}

void CompoundYearEditor::addAccount(const QString& code)
{
    frmOpenCuentaCliente::addForDocument(m_accountEditor, *m_documents, code);
}

bool CompoundYearEditor::chargeStored(const QString& code)
{
    return m_bundle
           && chargeBilledElsewhere(*m_documents, *m_bundle, salesNumberText(m_window->headerForm().documento), code);
}

QString CompoundYearEditor::customerReference()
{
    const CuentaClientePtr account = customer();
    return account ? account->CuentaCliente() : QString();
}

void CompoundYearEditor::showAccounts()
{
    lookupLists().showLookupList(QStringLiteral("Cuentas"), {}, m_window);
}

void CompoundYearEditor::showArticles()
{
    lookupLists().showLookupList(QStringLiteral("Articulos"), {}, m_window);
}

void CompoundYearEditor::customerChosen(const CuentaClientePtr& account)
{
    if (const TransaccionPtr document = invoice())
        document->setCuenta(account);
    if (lacksLedgerAccount())
        prompter()->message(QStringLiteral("la cuenta contable de este cliente esta vacia"), QString(),
                            Prompter::Icon::Information);
}

CuentaClientePtr CompoundYearEditor::customer()
{
    const TransaccionPtr document = invoice();
    return document ? document->Cuenta() : nullptr;
}

void CompoundYearEditor::branchChosen(const SucursalPtr& branch)
{
    if (const TransaccionPtr document = invoice())
        document->setSubCuenta(branch);
}

QString CompoundYearEditor::customerSalesperson(const CuentaClientePtr& account)
{
    if (company().Attrib(7) != 1 || m_window->road().mode() != CompoundSaveRoad::Adding || !account->Vendedor())
        return {};
    const auto salesperson = m_documents->Vendedores().Item(account->Vendedor()->Vendedor());
    return salesperson ? salesperson->Nombre() : QString();
}

QString CompoundYearEditor::invoiceNumber()
{
    const TransaccionPtr document = invoice();
    return document ? document->Numero() : QString();
}

TMTransaccionPtr CompoundYearEditor::holdingBundle(const QString& number)
{
    const TransaccionPtr document = invoice();
    if (!document || !document->Codigo())
        return nullptr;
    return m_bundles->ItemByControl(m_documents->FindVenta(document->Codigo()->Codigo(), number));
}

void CompoundYearEditor::editBundle(const TMTransaccionPtr& bundle)
{
    // The user chose to see the stored bundle: the new one is dropped unsaved.
    m_window->markClean();
    Edit(bundle);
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
