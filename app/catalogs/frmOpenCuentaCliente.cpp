#include "app/catalogs/frmOpenCuentaCliente.h"

#include "app/shell/MainSystem.h"
#include "app/shell/frmMainSystem.h"

#include "app/catalogs/CatalogFields.h"
#include "app/catalogs/frmOpenSucursales.h"
#include "platform/errors/ReportedStep.h"
#include "controls/widgets/AutoText.h"
#include "controls/widgets/Twips.h"
#include "controls/widgets/UiErrors.h"
#include "controls/widgets/WindowHelpers.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "platform/prompts/Prompter.h"
#include "runtime/NvError.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace nv {

namespace {

const QString WindowName = QStringLiteral("frmOpenCuentaCliente");
constexpr int CodeSize = 10;

}  // namespace

frmOpenCuentaCliente::frmOpenCuentaCliente(QWidget* parent) : CatalogEditor(parent)
{
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Catalogo de Cuentas"));
    buildWindow();
}

frmOpenCuentaCliente::~frmOpenCuentaCliente() = default;

void frmOpenCuentaCliente::buildWindow()
{
    placeTabs({{buildGeneralTab(), u"Datos Generales"_qs},
               {buildConditionsTab(), u"Condiciones"_qs},
               {buildBranchesTab(), u"Sucursales"_qs}},
              7176);
}

QWidget* frmOpenCuentaCliente::buildGeneralTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("frameTAB1"));
    // The widths follow the stored columns.
    m_cuenta = makeAutoText(QStringLiteral("txtCuenta"), CodeSize);
    m_nombre = makeAutoText(QStringLiteral("txtNombre"), 50);
    m_nombreComercial = makeAutoText(QStringLiteral("txtNombreComercial"), 50);
    m_contacto = makeAutoText(QStringLiteral("txtContacto"), 25);
    m_giro = makeAutoText(QStringLiteral("txtGiro"), 25);
    // The mask shows 14 digits with their dashes; the column keeps the 14 digits.
    m_nit = makeAutoText(QStringLiteral("txtNIT"), 14, QStringLiteral("####-######-###-#"));
    m_nrc = makeAutoText(QStringLiteral("txtNRC"), 8, QStringLiteral("######-#"));
    m_direccion = makeAutoText(QStringLiteral("txtDireccion"), 50);
    m_municipio = makeAutoText(QStringLiteral("txtMunicipio"), 25);
    m_departamento = makeAutoText(QStringLiteral("txtDepartamento"), 25);
    m_telefono1 = makeAutoText(QStringLiteral("txtTelefono1"), 20);
    m_telefono2 = makeAutoText(QStringLiteral("txtTelefono2"), 20);
    m_zonas = makeCombo(QStringLiteral("cmbZonas"), true);
    m_zonas->lineEdit()->setMaxLength(25);
    enableTypeAhead(*m_zonas);
    setCodeField({m_cuenta, CodeSize, u"Debe ingresar el codigo de la cuenta"_qs,
                  [this](const QString& code) { return cuentas().Find(code); }});

    auto* form = new QFormLayout(page);
    form->addRow(QStringLiteral("Cuenta:"), codeAndName(m_cuenta, CodeSize, m_nombre, 30));
    form->addRow(QStringLiteral("Nombre Comercial:"), m_nombreComercial);
    form->addRow(QStringLiteral("Contacto:"), m_contacto);
    form->addRow(QStringLiteral("Giro:"), m_giro);
    form->addRow(QStringLiteral("NIT:"), m_nit);
    form->addRow(QStringLiteral("NRC:"), m_nrc);
    form->addRow(QStringLiteral("Dirección:"), m_direccion);
    form->addRow(QStringLiteral("Municipio:"), m_municipio);
    form->addRow(QStringLiteral("Departamento:"), m_departamento);
    form->addRow(QStringLiteral("Telefono:"), m_telefono1);
    form->addRow(QStringLiteral("Fax"), m_telefono2);
    form->addRow(QStringLiteral("Zona:"), m_zonas);
    return page;
}

QWidget* frmOpenCuentaCliente::buildConditionsTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("FrameTAB2"));
    m_tipos = makeCombo(QStringLiteral("cmbTipoCuentaCliente"), true);
    m_tipos->lineEdit()->setMaxLength(25);
    enableTypeAhead(*m_tipos);
    m_listaPrecios = makeCombo(QStringLiteral("cmbListaPrecios"), false);
    for (int i = 1; i <= 5; ++i)
        m_listaPrecios->addItem(QStringLiteral("Lista #%1").arg(i));
    m_descuentoBox = makeAutoText(QStringLiteral("txtDescuento"), 0);
    m_vendedores = makeCombo(QStringLiteral("cmbVendedores"), false);
    m_tazaCero = new QCheckBox(QStringLiteral("Taza cero"));
    m_tazaCero->setObjectName(QStringLiteral("chkTazaCero"));
    m_exento = new QCheckBox(QStringLiteral("Exento de Impuesto"));
    m_exento->setObjectName(QStringLiteral("chkExento"));

    auto* classification = new QGroupBox(QStringLiteral("Clasificación:"));
    m_clasificacion = makeOptions(classification, {u"Option1"_qs, u"Option2"_qs, u"Option3"_qs, u"Option4"_qs},
                                  {u"Pequeño Contribuyente"_qs, u"Sujeto Percepcion"_qs, u"Gran Contribuyente"_qs,
                                   u"Agente Percepcion"_qs});
    auto* classes = new QGridLayout(classification);
    for (int i = 0; i < m_clasificacion.size(); ++i)
        classes->addWidget(m_clasificacion[i], i / 2, i % 2);
    auto* reference = new QGroupBox;
    m_prefArtRef = makeOptions(reference, {u"optPrefArtRef0"_qs, u"optPrefArtRef1"_qs, u"optPrefArtRef2"_qs},
                               {u"Referencia"_qs, u"Codigo de barra"_qs, u"PLU"_qs});
    auto* references = new QHBoxLayout(reference);
    for (QAbstractButton* button : m_prefArtRef)
        references->addWidget(button);

    m_limiteClienteBox = makeAutoText(QStringLiteral("txtLimiteCliente"), 0, QStringLiteral("#,##0.00"));
    m_saldoCliente = makeAutoText(QStringLiteral("txtSaldoCliente"), 0, QStringLiteral("#,##0.00"));
    m_limiteProveedorBox = makeAutoText(QStringLiteral("txtLimiteProveedor"), 0, QStringLiteral("#,##0.00"));
    m_saldoProveedor = makeAutoText(QStringLiteral("txtSaldoProveedor"), 0, QStringLiteral("#,##0.00"));
    m_saldoCliente->setEnabled(false);
    m_saldoProveedor->setEnabled(false);
    auto* customer = new QGroupBox(QStringLiteral("Datos del cliente"));
    auto* customerForm = new QFormLayout(customer);
    customerForm->addRow(QStringLiteral("Limite Crédito:"), m_limiteClienteBox);
    customerForm->addRow(QStringLiteral("Saldo:"), m_saldoCliente);
    auto* supplier = new QGroupBox(QStringLiteral("Datos del proveedor"));
    auto* supplierForm = new QFormLayout(supplier);
    supplierForm->addRow(QStringLiteral("Limite Crédito:"), m_limiteProveedorBox);
    supplierForm->addRow(QStringLiteral("Saldo:"), m_saldoProveedor);

    auto* ledger = new QGroupBox(QStringLiteral("Contabilidad"));
    auto* ledgerForm = new QFormLayout(ledger);
    const QList<std::pair<QString, QString>> fields{{u"txtCuentaCliente"_qs, u"Text19"_qs},
                                                    {u"txtCuentaCliente2"_qs, u"txtNombreCliente2"_qs},
                                                    {u"txtCuentaProveedor"_qs, u"Text20"_qs},
                                                    {u"txtCuentaProveedor2"_qs, u"txtNombreProveedor2"_qs}};
    const QStringList captions{u"Cuenta Cliente #1:"_qs, u"Cuenta Cliente #2:"_qs, u"Cta. Proveedor #1:"_qs,
                               u"Cta. Proveedor #2:"_qs};
    for (int i = 0; i < fields.size(); ++i) {
        AutoText* field = makeAutoText(fields[i].first, 12);
        QLineEdit* name = makeNameBox(fields[i].second);
        m_ledger.append(field);
        m_ledgerNames.append(name);
        checkLedgerAccountOnLeave(*field, *name, [this]() -> clsCollCuenta& { return chartOf(documents()); });
        ledgerForm->addRow(captions[i], inRow({field, name}));
    }
    // Leaving "Cta. Proveedor #1:" goes on to "Guardar".
    focusSaveAfter(*m_ledger[2]);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Tipo de Cuenta:"), m_tipos);
    form->addRow(QStringLiteral("Lista de Precios:"), m_listaPrecios);
    form->addRow(QStringLiteral("Descuento: (%)"), withSpinner(*m_descuentoBox, [] { return std::optional<int>(100); }));
    form->addRow(QStringLiteral("Vendedor:"), m_vendedores);
    form->addRow(inRow({m_tazaCero, m_exento}));
    auto* layout = new QGridLayout(page);
    layout->addLayout(form, 0, 0);
    layout->addWidget(classification, 1, 0);
    layout->addWidget(reference, 2, 0);
    layout->addWidget(customer, 0, 1);
    layout->addWidget(supplier, 1, 1);
    layout->addWidget(ledger, 3, 0, 1, 2);
    return page;
}

QWidget* frmOpenCuentaCliente::buildBranchesTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("FrameTAB3"));
    m_branches = new QTreeWidget;
    m_branches->setObjectName(QStringLiteral("ListView1"));
    m_branches->setRootIsDecorated(false);
    m_branches->setHeaderLabels({QStringLiteral("Nombre Sucursal"), QStringLiteral("Ubicación")});
    m_branches->setColumnWidth(0, twips(3000));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_branches);
    auto* buttons = new QHBoxLayout;
    const QStringList captions{u"Adicionar"_qs, u"Modificar"_qs, u"Eliminar"_qs};
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QPushButton(captions[i]);
        button->setObjectName(QStringLiteral("Command%1").arg(i + 3));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this,
                [this, i] { runGuarded(WindowName, [this, i] { branchCommand(i); }); });
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    return page;
}

void frmOpenCuentaCliente::selectTab(int index)
{
    tabs()->setCurrentIndex(index);
    QWidget* focus = index == 0 ? static_cast<QWidget*>(m_cuenta)
                     : index == 1 ? static_cast<QWidget*>(m_tipos)
                                  : findChild<QPushButton*>(QStringLiteral("Command3"));
    if (focus && focus->isEnabled() && focus->isVisible())
        focus->setFocus();
}

clsCuentaClientes& frmOpenCuentaCliente::cuentas() const
{
    return documents().Cuentas();
}

void frmOpenCuentaCliente::prepare(Mode opening)
{
    setMode(opening);
    FillCombos();
    if (opening == Adding)
        DefaultItem();
    ShowItem(*m_account);
    markClean();
    showEditor();
    selectTab(0);
    m_cuenta->setEnabled(opening == Adding);
    (opening == Adding ? static_cast<QWidget*>(m_cuenta) : static_cast<QWidget*>(m_nombre))->setFocus();
}

void frmOpenCuentaCliente::addForDocument(QPointer<frmOpenCuentaCliente>& editor, clsTransacciones& documents,
                                          const QString& code)
{
    if (!editor) {
        editor = new frmOpenCuentaCliente;
        if (const frmMainSystem* main = basMainSystem().gMainWindow)
            editor->attachTo(main->mdiArea());
    }
    editor->setMainCatalog(documents);
    editor->Add();
    if (!editor->isShown())
        return;
    // The document gave the code: the person goes on with the name.
    editor->txtCuenta()->setText(code);
    if (editor->codeAccepted())
        editor->m_nombre->setFocus(Qt::OtherFocusReason);
}

void frmOpenCuentaCliente::Add()
{
    if (mayOpen(QStringLiteral("Add")))
        prepare(Adding);
}

void frmOpenCuentaCliente::Edit(const CuentaClientePtr& account)
{
    if (!account)
        return;
    if (!mayOpen(QStringLiteral("Edit")))
        return;
    m_account = account;
    prepare(Editing);
}

void frmOpenCuentaCliente::Remove(const CuentaClientePtr& account)
{
    if (!account)
        return;
    removeAfterQuestion(questionAbout(u"Desea eliminar esta cuenta"_qs, recordSubject(account->Cuenta(), account->Nombre())),
                        u"Eliminar cuenta"_qs,
                        [&] { cuentas().Remove(account); });
}

void frmOpenCuentaCliente::FillCombos()
{
    fillListOf(m_tipos, cuentas().TipoCuentaClientes());
    fillListOf(m_vendedores, documents().Vendedores());
    fillListOf(m_zonas, cuentas().Zonas());
}

void frmOpenCuentaCliente::DefaultItem()
{
    m_account = std::make_shared<clsCuentaCliente>();
    clsVendedores& vendedores = documents().Vendedores();
    if (vendedores.Count() > 0)
        m_account->setVendedor(vendedores.Item(1));
    if (cuentas().TipoCuentaClientes().Count() > 0)
        m_account->setTipoCuenta(cuentas().TipoCuentaClientes().Item(1));
    if (cuentas().Zonas().Count() > 0)
        m_account->setZona(cuentas().Zonas().Item(1));
    m_account->setListaPrecios(1);
}

void frmOpenCuentaCliente::ShowItem(const clsCuentaCliente& account)
{
    showCode(account.Cuenta());
    m_nombre->setText(account.Nombre().trimmed());
    m_nombreComercial->setText(account.NombreComercial().trimmed());
    m_nit->setText(account.Nit());
    m_giro->setText(account.Giro().trimmed());
    m_direccion->setText(account.Direccion().trimmed());
    m_telefono1->setText(account.Telefono1());
    m_telefono2->setText(account.Telefono2());
    m_municipio->setText(account.Municipio().trimmed());
    m_departamento->setText(account.Departamento().trimmed());
    m_tazaCero->setChecked(account.TazaCero());
    m_exento->setChecked(account.Exento());
    clsCollCuenta& chart = chartOf(documents());
    const QStringList codes{account.CuentaCliente(), account.CuentaCliente2(), account.CuentaProveedor(),
                            account.CuentaProveedor2()};
    for (int i = 0; i < codes.size(); ++i) {
        // A code not given is stored as blanks, which the box would show selected as a block.
        m_ledger[i]->setText(codes[i].trimmed());
        m_ledgerNames[i]->setText(ledgerAccountName(chart, codes[i]));
    }
    checkOption(m_clasificacion, account.Clasificacion());
    m_limiteClienteBox->setText(account.LimiteCliente().toString());
    m_limiteProveedorBox->setText(account.LimiteProveedor().toString());
    m_saldoCliente->setText(account.SaldoCliente().toString());
    m_saldoProveedor->setText(account.SaldoProveedor().toString());
    m_contacto->setText(account.Contacto().trimmed());
    m_descuentoBox->setText(account.Descuento().toString());
    m_listaPrecios->setCurrentIndex(account.ListaPrecios() >= 1 && account.ListaPrecios() <= 5
                                        ? account.ListaPrecios() - 1
                                        : -1);
    m_nrc->setText(account.NRC());
    selectNamed(m_vendedores, account.Vendedor() ? account.Vendedor()->Nombre() : QString());
    selectNamed(m_tipos, account.TipoCuenta() ? account.TipoCuenta()->Nombre() : QString());
    selectNamed(m_zonas, account.Zona() ? account.Zona()->Nombre() : QString());
    checkOption(m_prefArtRef, account.PrefArtref());
    ShowBranches();
}

void frmOpenCuentaCliente::ShowBranches()
{
    m_branches->clear();
    if (!m_account || !m_account->Sucursales())
        return;
    for (const SucursalPtr& branch : *m_account->Sucursales()) {
        if (branch->SubCuenta().trimmed().isEmpty())
            continue;
        auto* item = new QTreeWidgetItem(m_branches, {branch->Nombre().trimmed(), branch->Ubicacion().trimmed()});
        item->setData(0, Qt::UserRole, branch->Cuenta() + QLatin1Char('-') + branch->SubCuenta());
    }
}

void frmOpenCuentaCliente::branchCommand(int command)
{
    if (!m_account)
        return;
    if (!m_branchEditor)
        m_branchEditor = std::make_shared<frmOpenSucursales>(
            [this](const QString& action) { return checkRight(action, documents()); }, this);
    m_branchEditor->setBranches(m_account->Sucursales());
    if (command == 0) {
        // A branch belongs to the account's code, which must be there first.
        if (mode() == Adding && !codeAccepted())
            return;
        if (m_branchEditor->Add(storedCode())) {
            markDirty();
            ShowBranches();
        }
        return;
    }
    QTreeWidgetItem* selected = m_branches->currentItem();
    if (!selected || selected->text(0).trimmed().isEmpty())
        return;
    const SucursalPtr branch = m_account->Sucursales()->Item(selected->data(0, Qt::UserRole).toString().right(3));
    if (!branch)
        return;
    if (command == 1) {
        if (const SucursalPtr changed = m_branchEditor->Edit(branch)) {
            branch->setNombre(changed->Nombre());
            branch->setUbicacion(changed->Ubicacion());
            markDirty();
            ShowBranches();
        }
    } else if (m_branchEditor->Remove(branch)) {
        markDirty();
        ShowBranches();
    }
}

frmOpenCuentaCliente::Chosen frmOpenCuentaCliente::ResolveComboTexts(QList<QComboBox*>& extended)
{
    Chosen chosen;
    chosen.zona = resolveListOf(m_zonas, cuentas().Zonas(), extended);
    chosen.tipo = resolveListOf(m_tipos, cuentas().TipoCuentaClientes(), extended);
    return chosen;
}

bool frmOpenCuentaCliente::readAmounts()
{
    const QList<std::pair<AutoText*, Currency*>> amounts{{m_limiteClienteBox, &m_limiteCliente},
                                                         {m_limiteProveedorBox, &m_limiteProveedor},
                                                         {m_descuentoBox, &m_descuento}};
    for (const auto& [box, amount] : amounts)
        if (runReported(WindowName, [&] { *amount = typedAmount(*box); }).end == StepOutcome::Leave)
            return false;
    return true;
}

void frmOpenCuentaCliente::ReadItem(clsCuentaCliente& account, const Chosen& chosen)
{
    account.setCuenta(storedCode());
    account.setNombre(m_nombre->text());
    account.setNombreComercial(m_nombreComercial->text());
    account.setNit(m_nit->text());
    account.setGiro(m_giro->text());
    account.setDireccion(m_direccion->text());
    account.setMunicipio(m_municipio->text());
    account.setDepartamento(m_departamento->text());
    account.setTelefono1(m_telefono1->text());
    account.setTelefono2(m_telefono2->text());
    account.setTazaCero(m_tazaCero->isChecked());
    account.setExento(m_exento->isChecked());
    account.setCuentaCliente(m_ledger[0]->text());
    account.setCuentaProveedor(m_ledger[2]->text());
    account.setCuentaCliente2(m_ledger[1]->text());
    account.setCuentaProveedor2(m_ledger[3]->text());
    account.setLimiteCliente(m_limiteCliente);
    account.setLimiteProveedor(m_limiteProveedor);
    account.setContacto(m_contacto->text());
    account.setDescuento(m_descuento);
    account.setNRC(m_nrc->text());
    if (const auto option = checkedOption(m_clasificacion))
        account.setClasificacion(qint16(*option));
    if (m_listaPrecios->currentIndex() >= 0)
        account.setListaPrecios(qint16(m_listaPrecios->currentIndex() + 1));
    // A list without a chosen entry keeps the account's salesperson, type or zone.
    if (m_vendedores->currentIndex() >= 0)
        account.setVendedor(documents().Vendedores().Item(m_vendedores->currentIndex() + 1));
    if (chosen.tipo)
        account.setTipoCuenta(chosen.tipo);
    if (chosen.zona)
        account.setZona(chosen.zona);
    if (const auto option = checkedOption(m_prefArtRef))
        account.setPrefArtref(qint16(*option));
}

bool frmOpenCuentaCliente::save()
{
    if (mode() != Adding && mode() != Editing)
        return false;
    if (m_nombre->text().trimmed().isEmpty()) {
        prompter()->message(QStringLiteral("Debe ingresar el nombre de la cuenta"), QString(),
                            Prompter::Icon::Warning);
        return false;
    }
    if (!codeAccepted() || !readAmounts())
        return false;
    // New zones and account types are stored with it, or not at all.
    return storeRecord([&](QList<QComboBox*>& extended) {
        ReadItem(*m_account, ResolveComboTexts(extended));
        if (mode() == Adding)
            cuentas().add(m_account);
        else
            cuentas().Update(m_account);
    });
}

}  // namespace nv
