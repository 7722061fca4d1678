#include "app/catalogs/frmOpenTipoTransacciones.h"

#include "accounting/link/clsEstilos.h"
#include "app/catalogs/CatalogFields.h"
#include "app/catalogs/LedgerAccountFields.h"
#include "app/catalogs/PrintFormDesign.h"
#include "app/documents/common/FlowNotice.h"
#include "controls/widgets/UiErrors.h"
#include "controls/widgets/WindowHelpers.h"
#include "datalayer/cash/clsFlujos.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/ledger/clsPartidas.h"
#include "datalayer/ledger/clsTipoPartidas.h"
#include "platform/errors/DataErrors.h"
#include "platform/errors/ReportedStep.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace nv {

namespace {

// The editor kind of the built-in cash type "00".
constexpr qint16 CashDocuments = 2;

CatalogDialog::Look typeLook()
{
    CatalogDialog::Look look;
    look.formName = QStringLiteral("frmOpenTipoTransacciones");
    look.caption = QStringLiteral("Tipo de Transacciones");
    look.buttonsBeside = true;
    return look;
}

QGroupBox* framed(const QString& name, const QString& caption, const QList<QWidget*>& controls)
{
    auto* frame = new QGroupBox(caption);
    frame->setObjectName(name);
    auto* layout = new QVBoxLayout(frame);
    for (QWidget* control : controls)
        layout->addWidget(control);
    return frame;
}

QLabel* labelFor(const QString& caption, QWidget* control)
{
    auto* label = new QLabel(caption);
    label->setBuddy(control);
    return label;
}

QComboBox* dropDown(const QString& name)
{
    QComboBox* combo = makeCombo(name, false);
    combo->setMinimumWidth(combo->fontMetrics().horizontalAdvance(QString(25, u'n')));
    return combo;
}

}  // namespace

frmOpenTipoTransacciones::frmOpenTipoTransacciones(QWidget* parent)
    : CatalogDialogOf(typeLook(),
                      {&clsTipoTransaccion::Codigo, &clsTipoTransaccion::setCodigo, &clsTipoTransaccion::Nombre,
                       &clsTipoTransaccion::setNombre},
                      parent)
{
    m_nature = makeOptions(this, {QStringLiteral("optEntrada"), QStringLiteral("optSalida")},
                           {QStringLiteral("Entrada"), QStringLiteral("Salida")});
    frameRows()->addRow(labelFor(QStringLiteral("Tipo:"), m_nature[0]), inRow(widgets(m_nature)));

    m_ventas = check(QStringLiteral("chkVentas"), QStringLiteral("Aplica a Ventas"));
    m_cxc = check(QStringLiteral("chkCXC"), QStringLiteral("Aplica a CXC"));
    m_cxp = check(QStringLiteral("chkCXP"), QStringLiteral("Aplica a CXP"));
    m_inventarios = check(QStringLiteral("chkInventarios"), QStringLiteral("Aplica a Inventarios"));
    m_impuestos = check(QStringLiteral("chkImpuestos"), QStringLiteral("Aplica a Impuestos"));
    m_contabilidad = check(QStringLiteral("chkContabilidad"), QStringLiteral("Aplica a Contabilidad"));
    m_compras = check(QStringLiteral("chkAppCompras"), QStringLiteral("Aplica a Compras"));
    m_retencion = check(QStringLiteral("chkIsRetencion"), QStringLiteral("Es un documento de retencion IVA "));
    m_percepcion = check(QStringLiteral("chkAppPercepcion"), QStringLiteral("Aplicar Percepcion/Retencion "));
    m_rango = check(QStringLiteral("chkUsaRangoCo"), QStringLiteral("Usar Rango Comprobantes"));
    m_traslado = check(QStringLiteral("chkIsTraslado"), QStringLiteral("Traslado de Bodega"));
    m_excluidos = check(QStringLiteral("chkImpCompraExcl"), QStringLiteral("Es una compra a sujetos excluidos"));
    m_concentracion = check(QStringLiteral("chkConcentracion"), QStringLiteral("Partida Concentrada Diaria"));
    m_book = makeOptions(this, {QStringLiteral("optCompras"), QStringLiteral("optContribuyente"), QStringLiteral("optConsumidor")},
                         {QStringLiteral("Libro Compras"), QStringLiteral("Libro Ventas Contribuyentes"),
                          QStringLiteral("Libro Ventas Consumidor")});
    m_editor = makeOptions(this, {QStringLiteral("optTransacciones"), QStringLiteral("optFacturacion")},
                           {QStringLiteral("Transacciones"), QStringLiteral("Facturación")});
    m_numbering = makeOptions(
        this, {QStringLiteral("optCorrelativo0"), QStringLiteral("optCorrelativo1"), QStringLiteral("optCorrelativo2")},
        {QStringLiteral("Por tipo de transacción"), QStringLiteral("Por cuenta de efectivo"), QStringLiteral("Por bodega")});
    m_lines = makeAutoText(QStringLiteral("txtDefMaxLin"), 6);
    m_lines->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("-999999")) + 12);
    m_flujo = dropDown(QStringLiteral("cmbFlujoEfectivo"));
    letChoiceBeEmptied(m_flujo);
    m_flujo->setToolTip(QStringLiteral("Supr: sin flujo de efectivo"));
    m_subAccount = makeSubAccountBox();
    m_tipos = dropDown(QStringLiteral("CmbTipos"));
    m_contado = dropDown(QStringLiteral("cmbEstilos"));
    m_credito = dropDown(QStringLiteral("cmbEstiloCredito"));

    auto* lower = new QFormLayout;
    lower->addRow(labelFor(QStringLiteral("# Lineas por doc.:"), m_lines), m_lines);
    lower->addRow(labelFor(QStringLiteral("Flujo Efectivo"), m_flujo), m_flujo);
    auto* left = new QVBoxLayout;
    left->addWidget(framed(QStringLiteral("FrameEnlaces"), QStringLiteral("Enlaces"),
                           {m_ventas, m_cxc, m_cxp, m_inventarios, m_impuestos, m_contabilidad, m_compras}));
    left->addWidget(framed(QStringLiteral("FrameEdicion"), QStringLiteral("Edición"), widgets(m_editor)));
    left->addLayout(lower);
    left->addStretch();

    m_accounting = new QGroupBox(QStringLiteral("Contabilidad"));
    m_accounting->setObjectName(QStringLiteral("FrameContabilidad"));
    auto* accounting = new QFormLayout(m_accounting);
    accounting->addRow(labelFor(QStringLiteral("Sub-Cuenta:"), m_subAccount), m_subAccount);
    accounting->addRow(m_concentracion);
    accounting->addRow(labelFor(QStringLiteral("Tipo Partida:"), m_tipos), m_tipos);
    accounting->addRow(labelFor(QStringLiteral("Contado:"), m_contado), m_contado);
    accounting->addRow(labelFor(QStringLiteral("Credito:"), m_credito), m_credito);
    auto* right = new QVBoxLayout;
    right->addWidget(framed(QStringLiteral("FrameLibro"), QStringLiteral("Libro Impuestos"), widgets(m_book)));
    right->addWidget(framed(QStringLiteral("FrameOpciones"), QString(),
                            {m_retencion, m_percepcion, m_rango, m_traslado, m_excluidos}));
    right->addWidget(framed(QStringLiteral("FrameCorrelativos"), QStringLiteral("Control de correlativos"),
                            widgets(m_numbering)));
    right->addWidget(m_accounting);
    right->addStretch();

    auto* columns = new QWidget;
    auto* columnsLayout = new QHBoxLayout(columns);
    columnsLayout->setContentsMargins(0, 0, 0, 0);
    columnsLayout->addLayout(left);
    columnsLayout->addLayout(right);
    addSection(columns);

    QPushButton* form = addButton(QStringLiteral("Command3"), QStringLiteral("&Formulario"));
    connect(form, &QPushButton::clicked, this,
            [this] { designPrintForm(this, collection().yearContext(), item().Codigo()); });

    // The state of a loaded dialog.
    m_nature[0]->setChecked(true);
    m_editor[0]->setChecked(true);
    m_numbering[0]->setChecked(true);
    enableAll({m_tipos, m_contado, m_credito}, false);
}

QCheckBox* frmOpenTipoTransacciones::check(const QString& name, const QString& caption)
{
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    // clicked is the user's alone: values set by the dialog run no rule.
    connect(box, &QCheckBox::clicked, this, [this, box] { runGuarded(objectName(), [&] { applyRule(box); }); });
    return box;
}

void frmOpenTipoTransacciones::enableAll(const QList<QWidget*>& controls, bool enabled)
{
    for (QWidget* control : controls)
        control->setEnabled(enabled);
}

void frmOpenTipoTransacciones::setByRule(QCheckBox* box, bool checked)
{
    if (box->isChecked() == checked)
        return;
    box->setChecked(checked);
    applyRule(box);
}

void frmOpenTipoTransacciones::applyRule(QCheckBox* box)
{
    const bool on = box->isChecked();
    if (box == m_ventas) {
        if (on) {
            setByRule(m_cxp, false);
            m_cxp->setEnabled(false);
            m_cxc->setEnabled(true);
            m_flujo->setEnabled(true);
            m_compras->setEnabled(false);
            setByRule(m_compras, false);
        } else {
            enableAll({m_cxp, m_cxc, m_compras}, true);
            m_flujo->setEnabled(false);
        }
    } else if (box == m_compras) {
        if (on) {
            setByRule(m_cxc, false);
            m_cxc->setEnabled(false);
            m_cxp->setEnabled(true);
            m_ventas->setEnabled(false);
            setByRule(m_ventas, false);
        } else {
            enableAll({m_cxp, m_cxc, m_ventas}, true);
        }
    } else if (box == m_cxc) {
        if (on)
            setByRule(m_cxp, false);
        m_cxp->setEnabled(!on);
    } else if (box == m_cxp) {
        if (on)
            setByRule(m_cxc, false);
        m_cxc->setEnabled(!on);
    } else if (box == m_impuestos) {
        enableAll(widgets(m_book) + QList<QWidget*>{m_retencion, m_percepcion, m_rango, m_excluidos}, on);
    } else if (box == m_contabilidad) {
        enableAll({m_accounting, m_contado, m_credito, m_tipos, m_concentracion, m_subAccount}, on);
    }
}

void frmOpenTipoTransacciones::prepare()
{
    m_concepts = &clsTransacciones::of(collection().yearContext()).Flujos();
    fillLists();
}

void frmOpenTipoTransacciones::fillLists()
{
    QStringList concepts;
    for (const auto& flow : *m_concepts)
        concepts.append(flow->Nombre());
    fillList(m_flujo, concepts);
    for (QComboBox* list : {m_contado, m_credito}) {
        list->clear();
        if (m_estilos)
            for (const EstiloListRow& row : m_estilos->GETRecordSet())
                list->addItem(row.nombre, int(numericValue(row.estilo)));
        list->setCurrentIndex(-1);
    }
    QList<std::pair<int, QString>> types;
    for (const auto& type : clsPartidas::of(collection().yearContext()).TipoPartidas())
        types.append({int(numericValue(type->TipoPartida())), type->Nombre()});
    std::sort(types.begin(), types.end());
    QStringList names;
    for (const auto& type : types)
        names.append(type.second);
    fillList(m_tipos, names);
}

void frmOpenTipoTransacciones::enableControls()
{
    enableAll({nameBox(), m_ventas, m_cxc, m_cxp, m_inventarios, m_impuestos, m_retencion, m_compras, m_flujo,
               m_concentracion, m_tipos, m_lines},
              true);
    enableAll(widgets(m_nature) + widgets(m_book) + widgets(m_numbering) + widgets(m_editor), true);
    if (item().AppInventario())
        m_traslado->setEnabled(true);
    enableAll({m_subAccount, m_rango, m_percepcion, m_excluidos}, item().AppImpuesto());
}

void frmOpenTipoTransacciones::lockControls()
{
    enableAll({nameBox(), m_ventas, m_cxc, m_cxp, m_inventarios, m_impuestos, m_compras, m_retencion, m_flujo,
               m_contado, m_credito, m_concentracion, m_tipos, m_traslado, m_percepcion, m_lines, m_rango, m_excluidos},
              false);
    enableAll(widgets(m_nature) + widgets(m_book) + widgets(m_numbering) + widgets(m_editor), false);
}

void frmOpenTipoTransacciones::beforeShowing()
{
    if (mode() == Adding) {
        enableControls();
        enableAll({m_cxc, m_cxp, m_ventas}, true);
        enableAll(widgets(m_book) + QList<QWidget*>{m_contado, m_credito, m_retencion, m_traslado, m_percepcion,
                                                   m_subAccount, m_rango, m_excluidos},
                  false);
    } else if (item().ReadOnly()) {
        lockControls();
        // Cash documents numbered per cash account keep a branch's receipts
        // apart from the office's: each site has a cash box of its own.
        if (item().Gui() == CashDocuments)
            enableAll(widgets(m_numbering), true);
    } else {
        enableControls();
    }
}

void frmOpenTipoTransacciones::showTemplate(QComboBox* list, const QString& code)
{
    if (code.trimmed().isEmpty() || !m_estilos)
        return;
    const auto found = m_estilos->Item(code.trimmed());
    if (!found)
        return;
    const int entry = list->findData(int(numericValue(found->Estilo())));
    if (entry >= 0)
        list->setCurrentIndex(entry);
}

void frmOpenTipoTransacciones::showItem()
{
    const clsTipoTransaccion& type = item();
    checkOption(m_book, -1);
    for (QCheckBox* box : {m_ventas, m_cxc, m_cxp, m_inventarios, m_impuestos, m_contabilidad, m_concentracion})
        box->setChecked(false);
    m_retencion->setChecked(type.IsRetencion());
    m_traslado->setChecked(type.IsTraslado());
    m_percepcion->setChecked(type.AppPercepcion());
    m_compras->setChecked(type.AppCompras());
    CatalogDialogOf::showItem();
    m_lines->setText(QString::number(type.DefMaxLin()));
    if (type.Naturaleza() == 1 || type.Naturaleza() == 2)
        checkOption(m_nature, type.Naturaleza() - 1);
    else if (mode() == Adding)
        checkOption(m_nature, 0);  // a new type starts as an entry, not as the type shown before
    if (type.LibroImpuesto() >= 1 && type.LibroImpuesto() <= 3)
        checkOption(m_book, type.LibroImpuesto() - 1);
    m_ventas->setChecked(type.AppVentas());
    m_cxc->setChecked(type.Appcxc());
    m_cxp->setChecked(type.Appcxp());
    m_inventarios->setChecked(type.AppInventario());
    m_impuestos->setChecked(type.AppImpuesto());
    m_contabilidad->setChecked(type.AppContabilidad());
    m_concentracion->setChecked(type.CTBTipoContab() == 1);
    showTemplate(m_contado, type.Contab1());
    showTemplate(m_credito, type.Contab2());
    const int journalType = type.CTBTipoPartida() - 1;
    m_tipos->setCurrentIndex(journalType >= 0 && journalType < m_tipos->count() ? journalType : -1);
    if (m_contabilidad->isChecked())
        enableAll({m_contado, m_credito}, true);
    // Kinds 2 to 4 (cash, settlement, charges for others) show neither choice and keep their kind.
    checkOption(m_editor, type.Gui() == 0 || type.Gui() == 1 ? type.Gui() : -1);
    if (type.DefFlujoEfectivo())
        m_flujo->setCurrentIndex(comboIndexOfItem(*m_flujo, type.DefFlujoEfectivo()->Nombre()));
    if (type.CRLO() >= 0 && type.CRLO() <= 2)
        checkOption(m_numbering, type.CRLO());
    m_subAccount->setText(type.IDContab());
    m_rango->setChecked(type.UsaRangoCo() != 0);
    m_excluidos->setChecked(type.ImpComprasExcl());
}

std::optional<QString> frmOpenTipoTransacciones::chosenTemplate(const QComboBox* list) const
{
    if (list->currentIndex() < 0)
        return std::nullopt;
    return QStringLiteral("%1").arg(list->currentData().toInt(), 2, 10, QLatin1Char('0'));
}

bool frmOpenTipoTransacciones::typedValuesAccepted()
{
    if (!typedWholeNumber(*m_lines, m_lines->text(), m_typedLines))
        return false;
    // The sales editor refuses a type without a cash-flow concept: the need is met here, not at the first sale.
    if (m_ventas->isChecked() && m_flujo->isEnabled() && m_flujo->currentIndex() < 0) {
        tellMissingFlow(FlowBox::InThisWindow);
        m_flujo->setFocus();
        return false;
    }
    if (!m_contabilidad->isChecked())
        return true;
    // A template deleted since the lists were filled is refused before anything is written.
    for (QComboBox* list : {m_contado, m_credito}) {
        const std::optional<QString> code = chosenTemplate(list);
        if (!code || (m_estilos && m_estilos->Item(*code)))
            continue;
        runReported(objectName(), [this] { throw dataError(dataerr::RecordNotFound, objectName()); });
        list->setFocus();
        return false;
    }
    return true;
}

void frmOpenTipoTransacciones::afterSaved()
{
    // Its documents post through the template of their payment: without one they post nothing, in silence.
    const clsTipoTransaccion& type = item();
    if (!type.AppContabilidad() || type.Codigo() == QStringLiteral("00"))
        return;
    const bool cash = type.Contab1().trimmed().isEmpty();
    const bool credit = type.Contab2().trimmed().isEmpty();
    if (!cash && !credit)
        return;
    const QString missing = cash && credit ? QStringLiteral("en \"Contado\" ni en \"Credito\": sus documentos")
                            : cash         ? QStringLiteral("en \"Contado\": sus documentos de contado")
                                           : QStringLiteral("en \"Credito\": sus documentos al credito");
    prompter()->message(QStringLiteral("El tipo se guardo. Aplica a Contabilidad, pero no tiene plantilla de partida "
                                       "%1 no generaran partida contable hasta que %2")
                            .arg(missing, cash && credit ? QStringLiteral("las elija") : QStringLiteral("la elija")),
                        QString(), Prompter::Icon::Warning, Prompter::Buttons::Ok);
}

void frmOpenTipoTransacciones::readItem()
{
    CatalogDialogOf::readItem();
    clsTipoTransaccion& type = item();
    if (const std::optional<int> nature = checkedOption(m_nature))
        type.setNaturaleza(qint16(*nature + 1));
    if (const std::optional<int> book = checkedOption(m_book))
        type.setLibroImpuesto(qint16(*book + 1));
    type.setAppVentas(m_ventas->isChecked());
    type.setAppcxc(m_cxc->isChecked());
    type.setAppcxp(m_cxp->isChecked());
    type.setAppInventario(m_inventarios->isChecked());
    type.setAppImpuesto(m_impuestos->isChecked());
    type.setAppContabilidad(m_contabilidad->isChecked());
    type.setIsRetencion(m_retencion->isChecked());
    type.setIsTraslado(m_traslado->isChecked());
    type.setAppPercepcion(m_percepcion->isChecked());
    type.setAppCompras(m_compras->isChecked());
    type.setDefMaxLin(m_typedLines);
    if (type.AppContabilidad()) {
        if (const std::optional<QString> code = chosenTemplate(m_contado))
            type.setContab1(m_estilos->Item(*code)->Estilo());
        if (const std::optional<QString> code = chosenTemplate(m_credito))
            type.setContab2(m_estilos->Item(*code)->Estilo());
    }
    type.setCTBTipoContab(m_concentracion->isChecked() ? 1 : 0);
    if (const std::optional<int> editor = checkedOption(m_editor))
        type.setGui(qint16(*editor));
    // An emptied list takes the concept away; a closed one leaves it as it is.
    if (m_flujo->currentIndex() >= 0)
        type.setDefFlujoEfectivo(m_concepts->Item(m_flujo->currentIndex() + 1));
    else if (m_flujo->isEnabled())
        type.setDefFlujoEfectivo(nullptr);
    type.setCTBTipoPartida(qint16(m_tipos->currentIndex() + 1));
    type.setIDContab(m_subAccount->text());
    type.setUsaRangoCo(m_rango->isChecked() ? 1 : 0);
    type.setImpComprasExcl(m_excluidos->isChecked());
    if (const std::optional<int> numbering = checkedOption(m_numbering))
        type.setCRLO(qint16(*numbering));
}

bool frmOpenTipoTransacciones::mayRemove(const DataItem& entry)
{
    const auto& type = static_cast<const clsTipoTransaccion&>(entry);
    if (!type.ReadOnly())
        return true;
    // Which type, and why it stays.
    prompter()->message(questionAbout(QString::fromUtf16(BuiltInType.text),
                                      recordSubject(type.Codigo(), type.Nombre())
                                          + QStringLiteral(": el programa usa este tipo de documento para sus "
                                                           "propios documentos")),
                        QString(), Prompter::Icon::Information, Prompter::Buttons::Ok);
    return false;
}

}  // namespace nv
