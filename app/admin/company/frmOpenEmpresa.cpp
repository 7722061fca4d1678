/*
 * Builds the tabbed company window and moves data between its controls and a CompanySetupModel.
 * open() loads a model and display() fills the controls; on saving, read() collects them into the
 * same Form, the model checks and stores it, and putInForce() copies the workstation values into
 * the shared MainSystem state. Controls are found by objectName, so those names are the keys that
 * tie widgets, Form and model together. A new company takes a detour through saveNewCompany(),
 * which first makes its file. A successful save hides the window, and hiding disposes of it.
 */
#include "app/admin/company/frmOpenEmpresa.h"

#include "app/admin/company/CompanySettingsRefresh.h"
#include "app/admin/periods/frmListLockDates.h"
#include "app/catalogs/CatalogFields.h"
#include "app/shell/MainSystem.h"
#include "app/shell/TargetRegistry.h"
#include "app/shell/Targets.h"
#include "app/shell/CompanyFiles.h"
#include "app/shell/basContabilidad.h"
#include "app/shell/clsNorvanta.h"
#include "app/shell/frmMainSystem.h"
#include "controls/widgets/AutoText.h"
#include "controls/widgets/UiErrors.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/company/clsMonedas.h"
#include "datalayer/ledger/clsCollCuenta.h"
#include "datalayer/ledger/clsPartidas.h"
#include "platform/errors/ReportedStep.h"
#include "platform/prompts/Prompter.h"
#include "runtime/NvError.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace nv {

namespace {

const QString WindowName = QStringLiteral("frmOpenEmpresa");

const QStringList MonthNames{u"Enero"_qs,  u"Febrero"_qs, u"Marzo"_qs,      u"Abril"_qs,   u"Mayo"_qs,      u"Junio"_qs,
                             u"Julio"_qs,  u"Agosto"_qs,  u"Septiembre"_qs, u"Octubre"_qs, u"Noviembre"_qs, u"Diciembre"_qs};

struct Tab {
    const char16_t* caption;
    const char16_t* key;
    const char16_t* tooltip;
};
// Runs parallel to the array of pages in build(): entry i gives the caption, key and tooltip of
// page i. A tab added, removed or moved here needs the same change there and in the loop's count.
// A null tooltip leaves the tab without one.
const Tab Tabs[] = {
    {u"Generales", u"tabGenerales", u"Valores generales de la empresa"},
    {u"Sistema", u"tabSistema", u"Configura las opciones generales del sistema"},
    {u"Contabilidad", u"tabContabilidad", u"Configura las opciones de la contabilidad"},
    {u"Inventarios", u"tabInventarios", u"Configura las opcions del inventario"},
    {u"Estados Financieros", u"tabEstados", u"Cambia los formatos de estados financieros"},
    {u"Formatos Partidas", u"tabFormatosPartidas", u"Formatos de partidas a usar en el enlace contable"},
    {u"Seguridad", u"tabSeguridad", u"Configura la seguridad del sistema"},
    {u"Bloqueos diarios", u"tabCierres", nullptr},
};

// Counted in characters. A field sized for up to this many keeps a fixed width, so the
// 14-character NIT stays narrow while the 25-character Municipio may grow with its row.
constexpr int ShortField = 14;

QWidget* page(const QString& name)
{
    auto* frame = new QFrame;
    frame->setObjectName(name);
    return frame;
}

QGroupBox* group(const QString& heading, QLayout* content)
{
    auto* box = new QGroupBox(heading);
    box->setLayout(content);
    return box;
}

QFormLayout* form()
{
    auto* layout = new QFormLayout;
    layout->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    return layout;
}

// A `characters` of 0 leaves the width alone. Otherwise it sets the minimum width, and for short
// fields the maximum as well: txtNRC with 10 is fixed, txtNombre with 40 can still stretch.
AutoText* autoText(const QString& name, int maxLength = 0, int characters = 0, const QString& mask = {})
{
    AutoText* box = makeAutoText(name, maxLength, mask);
    if (characters > 0)
        fitToCharacters(*box, characters);
    // Short codes keep their own width; long texts take the row.
    if (characters > 0 && characters <= ShortField)
        box->setMaximumWidth(box->minimumWidth());
    return box;
}

// Gives a field whose caller can attach a departure check, run when the user leaves it. A
// `maxLength` of 0 keeps the line edit's own limit; the width rule is the one autoText() uses.
CheckedLineEdit* plainText(const QString& name, int maxLength, int characters)
{
    auto* box = new CheckedLineEdit;
    box->setObjectName(name);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    fitToCharacters(*box, characters);
    if (characters <= ShortField)
        box->setMaximumWidth(box->minimumWidth());
    return box;
}

QPushButton* button(const QString& name, const QString& caption)
{
    auto* pushButton = new QPushButton(caption);
    pushButton->setObjectName(name);
    pushButton->setAutoDefault(false);
    return pushButton;
}

}  // namespace

// build() comes before trackChanges() so that the controls exist when tracking is set up. The
// window listens for a change of the current company or year only if the application object exists
// at this moment; one that appears later is not picked up.
frmOpenEmpresa::frmOpenEmpresa(QWidget* parent) : EditorFrame(parent)
{
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("OPCIONES"));
    build();
    trackChanges();
    // Every opening starts from the window's design.
    connect(this, &EditorFrame::hidden, this, &EditorFrame::disposeLater);
    if (const auto& norvanta = basMainSystem().gNorvanta)
        connect(norvanta.get(), &clsNorvanta::defaultChanged, this,
                [this](const std::shared_ptr<clsEmpresa>& empresa, const std::shared_ptr<clsAnno>& anno) {
                    currentChanged(empresa, anno);
                });
}

frmOpenEmpresa::~frmOpenEmpresa() = default;

// Raises until open() has installed a model. The reference points into that model, so it ends when
// open() or saveNewCompany() replaces it; copy the pointer to hold the company longer.
const std::shared_ptr<clsEmpresa>& frmOpenEmpresa::company() const
{
    if (!m_model)
        throw NvError::runtime(rt::ObjectNotSet, WindowName);
    return m_model->company();
}

void frmOpenEmpresa::build()
{
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("TabStrip1"));
    // The order here is the order of Tabs. It also decides what shows first, since open() returns
    // to index 0, the general page, where txtID takes the focus.
    QWidget* const pages[] = {buildGenerales(), buildSistema(),  buildContabilidad(), buildInventarios(),
                              buildEstados(),   buildFormatos(), buildSeguridad(),    buildCierres()};
    for (int i = 0; i < 8; ++i) {
        m_tabs->addTab(pages[i], QString::fromUtf16(Tabs[i].caption));
        m_tabs->tabBar()->setTabData(i, QString::fromUtf16(Tabs[i].key));
        if (Tabs[i].tooltip)
            m_tabs->setTabToolTip(i, QString::fromUtf16(Tabs[i].tooltip));
    }
    QPushButton* save = button(QStringLiteral("Command1"), QStringLiteral("Guardar"));
    QPushButton* close = button(QStringLiteral("Command2"), QStringLiteral("Cerrar"));
    // The button goes through saveThroughGate() rather than calling save() directly, and runs
    // guarded so that an exception does not escape into Qt's event loop.
    connect(save, &QPushButton::clicked, this, [this] { runGuarded(WindowName, [this] { saveThroughGate(); }); });
    setCloseButton(*close);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(save);
    buttons->addWidget(close);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttons);
}

// Each objectName given here is a key of Form::texts and is listed again in read(). A text field
// added to a page but not to that list would be shown and never stored.
QWidget* frmOpenEmpresa::buildGenerales()
{
    QWidget* frame = page(QStringLiteral("FrameGenerales"));
    QFormLayout* fields = form();
    fields->addRow(QStringLiteral("ID:"), plainText(QStringLiteral("txtID"), 2, 3));
    fields->addRow(QStringLiteral("Nombre:"), autoText(QStringLiteral("txtNombre"), 100, 40));
    fields->addRow(QStringLiteral("Dirección:"), autoText(QStringLiteral("txtDireccion"), 50, 40));
    fields->addRow(QStringLiteral("Municipio:"), autoText(QStringLiteral("txtMunicipio"), 25, 25));
    fields->addRow(QStringLiteral("NIT:"), autoText(QStringLiteral("txtNIT"), 14, 14));
    fields->addRow(QStringLiteral("NRC:"), autoText(QStringLiteral("txtNRC"), 10, 10));
    fields->addRow(QStringLiteral("Giro:"), autoText(QStringLiteral("txtGiro"), 30, 30));
    auto* layout = new QVBoxLayout(frame);
    layout->addLayout(fields);
    layout->addStretch();
    return frame;
}

QWidget* frmOpenEmpresa::buildSistema()
{
    QWidget* frame = page(QStringLiteral("FrameSistema"));
    m_moneda = makeCombo(QStringLiteral("cmbMoneda"), false);
    // Kept in its own member and not made with tickBox(), because it is a workstation value with
    // its own bool in the Form, not one of the numbered ticks.
    m_defaultButton = new QCheckBox(QStringLiteral("Utilizar Enter para Aceptar Pantalla"));
    m_defaultButton->setObjectName(QStringLiteral("chkButtonDefault"));
    const QList<QAbstractButton*> options =
        makeOptions(frame, {u"Option1"_qs, u"Option2"_qs, u"Option3"_qs, u"Option4"_qs},
                    {u"Sujeto Retencion"_qs, u"Sujeto Ret./Percep."_qs, u"Agente Retencion"_qs,
                     u"Agente Ret./Percep."_qs});
    // Only the group is kept: display() ticks one of its buttons from form.clasificacion and
    // read() takes back the checked id, which Qt gives as -1 when none is ticked.
    m_clasificacion = options.first()->group();
    QWidget* classes = inColumn(widgets(options));
    classes->setObjectName(QStringLiteral("Picture1"));
    QFormLayout* fields = form();
    fields->addRow(QStringLiteral("Moneda en curso:"), m_moneda);
    fields->addRow(QStringLiteral("Directorio de Datos:"), autoText(QStringLiteral("txtDirData"), 0, 30));
    fields->addRow(m_defaultButton);
    fields->addRow(QStringLiteral("Clasificación:"), classes);

    QFormLayout* margins = form();
    // The three margins are edited as plain texts of at most 6 characters. Turning them into the
    // workstation's whole numbers is left to the model.
    for (const auto& [name, caption] : {std::pair{u"txtMargenSuperior"_qs, u"Margen Superior:"_qs},
                                        std::pair{u"txtMargenInferior"_qs, u"Margen Inferior"_qs},
                                        std::pair{u"txtMargenIzquierdo"_qs, u"Margen Izquierdo"_qs}})
        margins->addRow(caption, inRow({autoText(name, 6, 6), new QLabel(QStringLiteral("(Milimetros)"))}));
    auto* layout = new QVBoxLayout(frame);
    layout->addLayout(fields);
    layout->addWidget(group(QStringLiteral("Margenes de Impresión"), margins));
    layout->addStretch();
    return frame;
}

QWidget* frmOpenEmpresa::buildContabilidad()
{
    QWidget* frame = page(QStringLiteral("FrameContabilidad"));
    QFormLayout* book = form();
    book->addRow(QStringLiteral("Formato Cuenta:"), autoText(QStringLiteral("txtFormatoCuenta"), 10, 10));
    book->addRow(QStringLiteral("Titulo Libro Legal:"), autoText(QStringLiteral("txtLibroLegal"), 50, 40));
    book->addRow(QStringLiteral("Concepto Libro Legal:"), autoText(QStringLiteral("txtConceptoLegal"), 50, 40));
    auto* checks = new QVBoxLayout;
    for (const auto& [name, caption] :
         {std::pair{u"chkCuentaTitulo"_qs, u"Cuentas de Titulo en Mayusculas"_qs},
          std::pair{u"chkConcepGen"_qs, u"Conceptos Genericos"_qs},
          std::pair{u"chkCtaSinMov"_qs, u"Incluir Ctas. sin movimiento y saldo >0 Lib. Auxiliar"_qs},
          std::pair{u"chkSupLin"_qs, u"Suprimir Lineas a 0 en Estados financieros"_qs},
          std::pair{u"chkPrintDateContab"_qs, u"Imprimir fecha emision en libros"_qs}})
        checks->addWidget(tickBox(name, caption));
    QFormLayout* link = form();
    link->setRowWrapPolicy(QFormLayout::WrapAllRows);
    // The third value says whether an empty field is filled with blanks when the user leaves it:
    // the account for entries that do not balance is, the account for undefined ones stays empty.
    // accountLeft() shows the effect.
    for (const auto& [name, caption, padBlank] :
         {std::tuple{u"txtECUseCuentaIfNotDefine"_qs, u"Si cuenta no esta definida utilizar:"_qs, false},
          std::tuple{u"txtECUseCuentaPartidaNoCuadra"_qs, u"Si partida no cuadra aplicar a esta cuenta:"_qs, true}}) {
        CheckedLineEdit* box = plainText(name, 0, 14);
        // The name and the flag are copied into the check, since it runs long after the loop
        // variables have gone.
        box->setDepartureCheck([this, name = name, pad = padBlank] { return accountLeft(name, pad); });
        link->addRow(caption, box);
    }
    auto* layout = new QVBoxLayout(frame);
    layout->addLayout(book);
    layout->addLayout(checks);
    layout->addWidget(group(QStringLiteral("Opciones del enlace contable"), link));
    layout->addStretch();
    return frame;
}

QWidget* frmOpenEmpresa::buildInventarios()
{
    QWidget* frame = page(QStringLiteral("FrameInventarios"));
    // Boxes on this page are made through tickBox(), which also registers them. One created
    // directly would be missing from both display() and read().
    const auto check = [this](const QString& name, const QString& caption) { return tickBox(name, caption); };

    // The tax rate with its arrows: one up or down, as far as the user goes.
    AutoText* rate = autoText(QStringLiteral("txtTazaImpuesto"), 6, 7, QStringLiteral("##0.00"));
    auto* up = new QToolButton;
    up->setObjectName(QStringLiteral("UpDown1_Up"));
    up->setArrowType(Qt::UpArrow);
    auto* down = new QToolButton;
    down->setObjectName(QStringLiteral("UpDown1_Down"));
    down->setArrowType(Qt::DownArrow);
    connect(up, &QToolButton::clicked, this, [this] { runGuarded(WindowName, [this] { stepRate(1); }); });
    connect(down, &QToolButton::clicked, this, [this] { runGuarded(WindowName, [this] { stepRate(-1); }); });
    QWidget* spinner = inColumn({up, down});
    spinner->setObjectName(QStringLiteral("UpDown1"));
    QFormLayout* tax = form();
    tax->addRow(QStringLiteral("Taza Impuesto:"), inRow({rate, spinner}));

    auto* cash = new QVBoxLayout;
    cash->addWidget(check(u"chkFormularioUnicoEfectivos"_qs, u"Formulario unico para efectivos"_qs));

    auto* invoicing = new QVBoxLayout;
    invoicing->addWidget(check(u"chkVerPrecio"_qs, u"Verificar Precio de venta > 0"_qs));
    invoicing->addWidget(check(u"chkVerExistencia"_qs, u"Verificar Existencia"_qs));
    invoicing->addWidget(check(u"chkVendedorCliente"_qs, u"Utilizar Vendedor asignado al cliente"_qs));
    invoicing->addWidget(check(u"chkSinImpuesto"_qs, u"Extraer Valor Sin Impuesto Automaticamente"_qs));
    QCheckBox* autoPrice = check(u"chkAutoPrecPorc"_qs, u"Utilizar precio de venta automatico con porcentaje utilidad"_qs);
    // Connected to clicked, which a change made from code does not emit; display() therefore calls
    // EnableAutoPrecPorc() itself after it has set the ticks.
    connect(autoPrice, &QCheckBox::clicked, this, [this] { EnableAutoPrecPorc(); });
    invoicing->addWidget(autoPrice);
    auto* base = new QWidget;
    base->setObjectName(QStringLiteral("pictFrameAutoPrec"));
    const QList<QAbstractButton*> bases = makeOptions(
        base, {u"optAutoPrecPorc1"_qs, u"optAutoPrecPorc2"_qs}, {u"% utilidad ultima compra"_qs, u"% Utilidad Costo promedio"_qs});
    m_autoPrecOption = bases.first()->group();
    // The choice that stands when the loaded form has autoPrecOption 0, because display() then
    // leaves both buttons as they are.
    bases.first()->setChecked(true);
    CheckedLineEdit* percentage = plainText(QStringLiteral("txtAutoPrecPorcVal"), 0, 10);
    percentage->setText(QStringLiteral("0.00"));
    // Reformats the percentage when the user leaves the field and lets them go whatever was typed.
    // A text that is no number stays as it is, and check() judges it on saving.
    percentage->setDepartureCheck([this] {
        setTextOf(u"txtAutoPrecPorcVal"_qs, companyfields::percentageShown(textOf(u"txtAutoPrecPorcVal"_qs)));
        return true;
    });
    auto* baseLayout = new QFormLayout(base);
    baseLayout->setContentsMargins(20, 0, 0, 0);
    baseLayout->addRow(inRow(widgets(bases)));
    baseLayout->addRow(QStringLiteral("Porcentaje de utilidad:"), percentage);
    invoicing->addWidget(base);
    invoicing->addWidget(check(u"chkActiveResLimiteCreditoClientes"_qs,
                               u"Activar no facturar arriba del limite de credito a clientes"_qs));

    auto* stock = new QVBoxLayout;
    stock->addWidget(check(u"chkCicloInventarios"_qs, u"Ciclo de Adición en movimientos"_qs));
    stock->addWidget(check(u"chkAttrib12"_qs, u"Trasladar solo Articulos con existencia al nuevo año"_qs));
    stock->addWidget(check(u"chkAttrib13"_qs, u"Sub clasificar lista de maestro articulos por existencia"_qs));
    auto* line = new QFrame;
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    stock->addWidget(line);
    stock->addWidget(
        check(u"chkAttrib15"_qs, u"Sugerir precio ultima compra en costos de entradas (default=Costo promedio)"_qs));
    stock->addWidget(check(u"chkSeriesUnloadByPhone"_qs, u"Descargar series por numero de telefono"_qs));
    stock->addWidget(
        check(u"chkAutosenseNombreArticulo"_qs, u"Activar autorellenado de nombre en maestro de articulos"_qs));
    const QString dayLock = QStringLiteral("El cierre diario es requisito, solo permite un dia adicional sin cierre");
    stock->addWidget(check(u"chkBindDayLock"_qs, dayLock));
    // Slot 16 travels through the window unseen.
    QCheckBox* slot16 = check(u"chkAttrib16"_qs, dayLock);
    slot16->setParent(frame);
    slot16->hide();
    stock->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(group(QStringLiteral("Configuración de Impuestos"), tax));
    left->addWidget(group(QStringLiteral("Configuración de efectivos"), cash));
    left->addWidget(group(QStringLiteral("Configuración de Facturación"), invoicing));
    left->addStretch();
    auto* layout = new QHBoxLayout(frame);
    layout->addLayout(left);
    layout->addLayout(stock);
    return frame;
}

// Registers the box under its name in m_ticks, the map that read() walks to collect the ticks and
// display() searches to set them. display() counts on finding a box for each tick in the Form, so
// the names must match the model's.
QCheckBox* frmOpenEmpresa::tickBox(const QString& name, const QString& caption)
{
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    m_ticks.insert(name, box);
    return box;
}

QWidget* frmOpenEmpresa::buildEstados()
{
    QWidget* frame = page(QStringLiteral("FrameEstados"));
    auto* layout = new QVBoxLayout(frame);
    // The third value travels as call.name to the designer target, which takes it as the name of
    // the design to open; the two buttons differ in nothing else but name and caption.
    for (const auto& [name, caption, design] :
         {std::tuple{u"Command3"_qs, u"Balance General"_qs, u"Balance"_qs},
          std::tuple{u"Command4"_qs, u"Estado de Resultado"_qs, u"Resultado"_qs}}) {
        QPushButton* designButton = button(name, caption);
        connect(designButton, &QPushButton::clicked, this, [this, design = design] {
            runGuarded(WindowName, [&] {
                TargetCall call;
                call.name = design;
                call.mainWindow = basMainSystem().gMainWindow;
                targetRegistry().run(target::OpenDesignEF, call);
            });
        });
        layout->addWidget(designButton, 0, Qt::AlignLeft);
    }
    layout->addStretch();
    return frame;
}

QWidget* frmOpenEmpresa::buildFormatos()
{
    QWidget* frame = page(QStringLiteral("FrameFormatos"));
    auto* layout = new QVBoxLayout(frame);
    QPushButton* templates = button(QStringLiteral("cmdNew"), QStringLiteral("Formatos por tipo de transaccion"));
    connect(templates, &QPushButton::clicked, this, [this] {
        runGuarded(WindowName, [] {
            TargetCall call;
            // Looked up at the click and not when the page is built, so the call carries the main
            // window of that moment.
            call.mainWindow = basMainSystem().gMainWindow;
            targetRegistry().run(target::ListEstilos, call);
        });
    });
    layout->addWidget(templates, 0, Qt::AlignLeft);
    layout->addStretch();
    return frame;
}

QWidget* frmOpenEmpresa::buildSeguridad()
{
    QWidget* frame = page(QStringLiteral("frameSeguridad"));
    m_tree = new QTreeWidget;
    m_tree->setObjectName(QStringLiteral("TreeView1"));
    m_tree->setHeaderHidden(true);
    // itemChanged also fires when code changes an item, not just on a user's click. fillTree() and
    // treeTicked() therefore block the tree's signals while they set check marks.
    connect(m_tree, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { treeTicked(item); });
    auto* heading = new QLabel(QStringLiteral("Restringir los cambios en los meses seleccionados"));
    heading->setObjectName(QStringLiteral("Label21"));
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(heading);
    layout->addWidget(m_tree, 1);
    return frame;
}

QWidget* frmOpenEmpresa::buildCierres()
{
    // The closed days of the working year current when the window opens, rebound when the year changes.
    QWidget* host = page(QStringLiteral("frameMain_1"));
    auto* layout = new QVBoxLayout(host);
    m_lockDates = new frmListLockDates(host);
    m_lockDates->bind(basMainSystem().gAnno);
    layout->addWidget(m_lockDates);
    layout->addStretch();
    return host;
}

// Refills the list under a Loading guard, so the changes do not count as the user's edits.
// Currencies are numbered from 1 and combo rows from 0: currency 1 sits at index 0. Without the
// application object or its currencies the list stays empty and open() passes the model a count of
// 0.
void frmOpenEmpresa::LoadMonedas()
{
    const Loading loading(*this);
    m_moneda->clear();
    const auto& norvanta = basMainSystem().gNorvanta;
    if (!norvanta || !norvanta->Monedas())
        return;
    const clsMonedas& currencies = *norvanta->Monedas();
    for (int position = 1; position <= currencies.Count(); ++position)
        m_moneda->addItem(currencies.Item(position)->Name());
}

void frmOpenEmpresa::EnableAutoPrecPorc()
{
    // Only a full tick enables the two bases and the percentage. A partly ticked box, which stands
    // for a stored number other than 0 or 1, leaves them disabled.
    const bool on = m_ticks.value(QStringLiteral("chkAutoPrecPorc"))->checkState() == Qt::Checked;
    for (QAbstractButton* option : m_autoPrecOption->buttons())
        option->setEnabled(on);
    findChild<QWidget*>(QStringLiteral("txtAutoPrecPorcVal"))->setEnabled(on);
}

void frmOpenEmpresa::Edit(const std::shared_ptr<clsEmpresa>& company)
{
    open(ExistingCompany, company);
}

// Prepares a company in memory with its starting values: a tax rate of 13, the legal book's title
// and concept, the account format and currency 1. No file is made here; the user is asked for its
// path when saving, in saveNewCompany().
void frmOpenEmpresa::Add()
{
    auto company = clsEmpresa::create();
    company->setConnectionString(QStringLiteral("Provider=Microsoft.jet.oledb.4.0;Data Source="));
    company->setTazaImpuesto(Currency::fromInt(13));
    company->setConceptoLegal(QStringLiteral("Concentración de operaciones"));
    company->setLibroLegal(QStringLiteral("L I B R O  C A J A - D I A R I O - M A Y O R"));
    company->setFormatoCuenta(QStringLiteral("3222222222"));
    company->setMoneda(1);
    open(NewCompany, std::move(company));
}

// Shows a company in this window, replacing the one it held. If the user does not settle unsaved
// work, nothing changes. The currency list is filled first because the model needs its count, and
// the model is loaded before it replaces the old one, so a load that raises leaves m_mode and
// m_model as they were.
void frmOpenEmpresa::open(Mode mode, std::shared_ptr<clsEmpresa> company)
{
    if (!settleUnsaved())
        return;
    LoadMonedas();
    // The last argument is false for a new company, whose settings and years are then read as
    // defaults because it has no file yet.
    auto model = std::make_unique<CompanySetupModel>(std::move(company), m_moneda->count(), mode == ExistingCompany);
    const MainSystem& state = basMainSystem();
    const CompanySetupModel::Form loaded = model->load({state.gIniPath, state.gDefaultButton, state.gReportTopMargin,
                                                        state.gReportBottomMargin, state.gReportLeftMargin});
    m_mode = mode;
    m_model = std::move(model);
    display(loaded);
    // What needs the company's file waits for it.
    for (const QString& name : {u"Command3"_qs, u"Command4"_qs, u"cmdNew"_qs})
        findChild<QWidget*>(name)->setEnabled(mode == ExistingCompany);
    m_tree->setEnabled(mode == ExistingCompany);
    // Comes after display(), so the window starts without unsaved changes whatever filling the
    // controls has set off.
    markClean();
    if (frmMainSystem* main = basMainSystem().gMainWindow)
        attachTo(main->mdiArea());
    m_tabs->setCurrentIndex(0);
    showCentred();
    findChild<QWidget*>(QStringLiteral("txtID"))->setFocus();
}

// AutoText is tried first, then any line edit of that name. The name must belong to one of the
// two: there is no fallback for an unknown one. setTextOf() follows the same order.
QString frmOpenEmpresa::textOf(const QString& control) const
{
    if (const auto* box = findChild<AutoText*>(control))
        return box->text();
    return findChild<QLineEdit*>(control)->text();
}

void frmOpenEmpresa::setTextOf(const QString& control, const QString& text)
{
    if (auto* box = findChild<AutoText*>(control))
        box->setText(text);
    else
        findChild<QLineEdit*>(control)->setText(text);
}

// Fills the controls from the Form under a Loading guard, so that none of it counts as an edit.
// read() is its counterpart, and a value added to one needs its place in the other. The map of
// unusual ticks is emptied first, as it may still hold those of the company shown before.
void frmOpenEmpresa::display(const CompanySetupModel::Form& form)
{
    const Loading loading(*this);
    for (auto text = form.texts.cbegin(); text != form.texts.cend(); ++text)
        setTextOf(text.key(), text.value());
    m_moneda->setCurrentIndex(form.moneda);
    m_defaultButton->setChecked(form.defaultButton);
    checkOption(m_clasificacion->buttons(), form.clasificacion);
    if (form.autoPrecOption == 1 || form.autoPrecOption == 2)
        m_autoPrecOption->buttons().at(form.autoPrecOption - 1)->setChecked(true);
    m_otherTicks.clear();
    for (auto tick = form.ticks.cbegin(); tick != form.ticks.cend(); ++tick) {
        QCheckBox* box = m_ticks.value(tick.key());
        // A stored number such as 2 has no plain check state, so the box is shown partly ticked
        // and the number kept in m_otherTicks. Untouched, read() gives 2 back. The first click
        // moves the box to ticked and drops the number, and read() then gives 1.
        const bool other = tick.value() != 0 && tick.value() != 1;
        box->setTristate(other);
        box->setCheckState(other ? Qt::PartiallyChecked : tick.value() == 1 ? Qt::Checked : Qt::Unchecked);
        if (other) {
            m_otherTicks.insert(tick.key(), tick.value());
            // The user's click decides from then on.
            connect(box, &QCheckBox::clicked, this, [this, box, name = tick.key()] {
                box->setTristate(false);
                m_otherTicks.remove(name);
            }, Qt::SingleShotConnection);
        }
    }
    fillTree(form.years);
    // Last, because it depends on the state chkAutoPrecPorc has just been given.
    EnableAutoPrecPorc();
}

// Collects the controls into a Form without judging them; check() does that. Texts are returned as
// typed, even when they are no valid number, so the model can name the control at fault.
CompanySetupModel::Form frmOpenEmpresa::read() const
{
    CompanySetupModel::Form form;
    for (const QString& name : {u"txtID"_qs, u"txtNombre"_qs, u"txtDireccion"_qs, u"txtMunicipio"_qs, u"txtNIT"_qs,
                                u"txtNRC"_qs, u"txtGiro"_qs, u"txtDirData"_qs, u"txtMargenSuperior"_qs,
                                u"txtMargenInferior"_qs, u"txtMargenIzquierdo"_qs, u"txtFormatoCuenta"_qs,
                                u"txtLibroLegal"_qs, u"txtConceptoLegal"_qs, u"txtECUseCuentaIfNotDefine"_qs,
                                u"txtECUseCuentaPartidaNoCuadra"_qs, u"txtTazaImpuesto"_qs, u"txtAutoPrecPorcVal"_qs})
        form.texts.insert(name, textOf(name));
    // A number still held in m_otherTicks wins over the visible state. Otherwise the box gives 1
    // when ticked and 0 when not.
    for (auto tick = m_ticks.cbegin(); tick != m_ticks.cend(); ++tick)
        form.ticks.insert(tick.key(), m_otherTicks.contains(tick.key()) ? m_otherTicks.value(tick.key())
                                                                       : tick.value()->isChecked() ? 1 : 0);
    form.moneda = m_moneda->currentIndex();
    form.defaultButton = m_defaultButton->isChecked();
    form.clasificacion = m_clasificacion->checkedId();
    // Qt gives -1 when no button is checked, which becomes 0, the Form's value for no choice; ids
    // 0 and 1 become bases 1 and 2.
    form.autoPrecOption = m_autoPrecOption->checkedId() + 1;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* yearNode = m_tree->topLevelItem(i);
        CompanySetupModel::YearMonths year;
        // The year is read back from the node's key, not from its caption: "i2024" without its
        // first character gives 2024.
        year.year = static_cast<qint16>(yearNode->data(0, Qt::UserRole).toString().mid(1).toInt());
        for (int month = 0; month < yearNode->childCount() && month < 12; ++month)
            year.readOnly[month] = yearNode->child(month)->checkState(0) == Qt::Checked;
        form.years.append(year);
    }
    return form;
}

// Rebuilds the tree with one node per year and twelve month nodes below it. Signals are blocked
// throughout, so treeTicked() neither marks the window as changed nor passes a year's mark on to
// its months.
void frmOpenEmpresa::fillTree(const QList<CompanySetupModel::YearMonths>& years)
{
    const QSignalBlocker blocker(m_tree);
    m_tree->clear();
    for (const CompanySetupModel::YearMonths& year : years) {
        // Year 2024 gets the key "i2024" and its March "i20243". Because a month's key begins with
        // its year's, treeTicked() can tell that the month belongs to it, and read() can recover
        // the year.
        const QString key = QStringLiteral("i") + QString::number(year.year);
        auto* yearNode = new QTreeWidgetItem(m_tree, {QStringLiteral("Año ") + QString::number(year.year)});
        yearNode->setData(0, Qt::UserRole, key);
        yearNode->setFlags(yearNode->flags() | Qt::ItemIsUserCheckable);
        // The year is ticked only when all twelve months are read-only; with eleven it is
        // unticked. This mark is for display and for ticking in bulk, as read() takes only the
        // months' marks.
        const bool all = std::all_of(year.readOnly.begin(), year.readOnly.end(), [](bool flag) { return flag; });
        yearNode->setCheckState(0, all ? Qt::Checked : Qt::Unchecked);
        for (int month = 1; month <= 12; ++month) {
            auto* monthNode = new QTreeWidgetItem(yearNode, {MonthNames[month - 1]});
            monthNode->setData(0, Qt::UserRole, key + QString::number(month));
            monthNode->setFlags(monthNode->flags() | Qt::ItemIsUserCheckable);
            monthNode->setCheckState(0, year.readOnly[month - 1] ? Qt::Checked : Qt::Unchecked);
        }
        yearNode->setExpanded(true);
    }
}

// Runs when the user changes a tick in the tree. Ticking or unticking a year sets its twelve
// months alike. Changing one month leaves the year's own mark as it was, even if it no longer
// matches, since the stored flags come from the months.
void frmOpenEmpresa::treeTicked(QTreeWidgetItem* item)
{
    if (!isLoading())
        markDirty();
    // A year's tick goes to its months; a month's tick changes nothing else.
    const QString key = item->data(0, Qt::UserRole).toString();
    // Without this, each month set below would raise itemChanged again and re-enter this method.
    const QSignalBlocker blocker(m_tree);
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        if (!child->data(0, Qt::UserRole).toString().startsWith(key))
            break;
        child->setCheckState(0, item->checkState(0));
    }
}

// Moves the rate by one whole unit from the leading number in the text, and marks the window as
// changed itself because the new text comes from code and not from typing.
void frmOpenEmpresa::stepRate(int step)
{
    setTextOf(u"txtTazaImpuesto"_qs, companyfields::stepRate(textOf(u"txtTazaImpuesto"_qs), step));
    markDirty();
}

// Checks an account field as the user leaves it. The code is brought to 12 characters, so "1101"
// becomes "1101" and eight blanks, and is looked up in the current year's chart. An unknown
// account is reported and the field emptied. The result is true on each path that returns, so the
// user is never held in the field; without a current year it raises.
bool frmOpenEmpresa::accountLeft(const QString& control, bool padBlank)
{
    QString text = textOf(control);
    // With `padBlank` an empty field becomes twelve blanks and keeps them, because the test below
    // trims the text and returns before the lookup.
    if (padBlank) {
        text = companyfields::accountCode(text);
        setTextOf(control, text);
    }
    if (text.trimmed().isEmpty())
        return true;
    const QString code = companyfields::accountCode(text);
    setTextOf(control, code);
    const auto& year = basMainSystem().gAnno;
    if (!year)
        throw NvError::runtime(rt::ObjectNotSet, WindowName);
    if (!clsPartidas::of(*year).catalogo().Item(code)) {
        prompter()->message(companytexts::AccountMissing, QString(), Prompter::Icon::Critical);
        setTextOf(control, QString());
    }
    return true;
}

// Brings forward the tab page that contains the control before giving it the focus, so the user
// sees the field the message is about even when it lies on another page.
void frmOpenEmpresa::showProblem(const CompanySetupModel::Problem& problem)
{
    prompter()->message(problem.message, QString(), Prompter::Icon::Warning);
    QWidget* control = findChild<QWidget*>(problem.control);
    for (int i = 0; i < m_tabs->count(); ++i)
        if (m_tabs->widget(i)->isAncestorOf(control))
            m_tabs->setCurrentIndex(i);
    control->setFocus();
}

// Returns true only once the data are stored, the workstation values are in force and the window
// is hidden. After a false the window stays open with what the user typed: a text failed the
// check, the file dialog was cancelled, or a step failed and was reported.
bool frmOpenEmpresa::save()
{
    const CompanySetupModel::Form form = read();
    if (const auto problem = m_model->check(form)) {
        showProblem(*problem);
        return false;
    }
    if (m_mode == NewCompany)
        return saveNewCompany(form);
    WorkstationValues values;
    // The values are assigned inside the step, so they are put in force only after a save that did
    // not fail; until then the shared state keeps the old ones.
    if (runReported(WindowName, [&] { values = m_model->save(form); }).failed())
        return false;
    putInForce(values);
    finish();
    return true;
}

// Saves a company that has no file yet: asks for the path, has the shell create and open the file,
// then stores the edited form in the company read from that file. The company object made by Add()
// served to fill the window and is not the one written to.
bool frmOpenEmpresa::saveNewCompany(const CompanySetupModel::Form& form)
{
    Prompter::FileDialog dialog;
    dialog.title = QStringLiteral("Crear empresa");
    dialog.folder = basMainSystem().gIniPath;
    dialog.filter = QStringLiteral("Norvanta (*.nv1)|*.nv1");
    std::optional<QString> chosen = prompter()->saveFile(dialog);
    if (!chosen || chosen->isEmpty())
        return false;
    frmMainSystem* main = basMainSystem().gMainWindow;
    const auto& norvanta = basMainSystem().gNorvanta;
    if (!main || !norvanta)
        throw NvError::runtime(rt::ObjectNotSet, WindowName);
    QString path = *chosen;
    // "acme" becomes "acme.nv1" and "acme.txt" becomes "acme.txt.nv1", while "ACME.NV1" is left
    // alone because case is ignored.
    if (!path.endsWith(QStringLiteral(".nv1"), Qt::CaseInsensitive))
        path += QStringLiteral(".nv1");
    // The file is made and opened as the shell makes every company; the
    // window's data then go into it. Opening it asks no question of this window.
    const bool dirty = isDirty();
    markClean();
    bool made = false;
    // The file is opened only if its creation ran without failing and returned a company.
    if (runReported(WindowName, [&] { made = norvanta->CreateBussines(path) != nullptr; }).ran() && made)
        main->companyFiles().OpenCompanyFile(path);
    // Found by path, as opening the file is what should have registered it. Null here covers both
    // a file that was not made and one that did not open.
    const auto entry = made ? norvanta->openEntry(path) : nullptr;
    if (!entry) {
        if (dirty)
            markDirty();
        return false;
    }
    // Set only after the file is open. While the mode is still NewCompany, currentChanged() does
    // not close the window, even if opening the file makes another company current. From here on a
    // further save goes straight to the new file and asks for no path.
    m_mode = ExistingCompany;
    const auto created = entry->EMPRESA();
    auto model = std::make_unique<CompanySetupModel>(created, m_moneda->count());
    const MainSystem& state = basMainSystem();
    CompanySetupModel::Form edited = form;
    // The months come from the new file and not from the form, whose tree was filled before the
    // file existed. As they equal what the model has just loaded, the save finds no changed
    // months. The remaining fields are the user's.
    edited.years = model->load({state.gIniPath, state.gDefaultButton, state.gReportTopMargin,
                                state.gReportBottomMargin, state.gReportLeftMargin})
                       .years;
    m_model = std::move(model);
    WorkstationValues values;
    if (runReported(WindowName, [&] { values = m_model->save(edited); }).failed())
        return false;
    putInForce(values);
    finish();
    return true;
}

// Copies the stored workstation values into the shared state, where the rest of the program reads
// them. Called only after a successful save, with m_model already set to the saved company, since
// company() would raise without one.
void frmOpenEmpresa::putInForce(const WorkstationValues& values)
{
    MainSystem& state = basMainSystem();
    state.gIniPath = values.iniPath;
    state.gDefaultButton = values.defaultButton;
    state.gReportTopMargin = values.topMargin;
    state.gReportBottomMargin = values.bottomMargin;
    state.gReportLeftMargin = values.leftMargin;
    const auto& saved = company();
    // The tax rate and the account level ends describe the current company, so they change only if
    // that is the one saved. The settings refresh below runs for whichever company was saved.
    if (saved == state.gEmpresa) {
        state.gTazaImpuesto = saved->TazaImpuesto();
        basContabilidad::AccountLevels digits{};
        basContabilidad::SplitAccountFormat(saved->FormatoCuenta(), state.gAccountLevelEnd, digits);
    }
    refreshCompanySettings(saved);
}


// The window is marked clean first, so it no longer counts as holding unsaved work when it hides.
// Hiding it also disposes of it, so callers should do nothing more with the window afterwards.
void frmOpenEmpresa::finish()
{
    markClean();
    hideWindow();
}

// Called when the application's current company or year changes. The list of closed days follows
// the new year in each case, while the window closes only if it is shown for an existing company
// other than the new current one. A change of year alone leaves it open, and so does a new company
// not yet saved.
void frmOpenEmpresa::currentChanged(const std::shared_ptr<clsEmpresa>& empresa, const std::shared_ptr<clsAnno>& anno)
{
    m_lockDates->bind(anno);
    // Another company: the window closes (the main window has asked about unsaved work).
    if (m_model && m_mode == ExistingCompany && empresa != m_model->company() && isShown())
        finish();
}

}  // namespace nv
