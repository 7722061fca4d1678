/*
 * Builds a four-tab article editor and carries one article between the collection and the fields.
 * Add and Edit both go through prepare, fill the lists, copy the article into the fields with
 * ShowItem and mark the editor clean before showing it. On the way back, save checks the name and
 * the code, and readNumbers gathers the typed numbers in m_numbers; only then does ReadItem write
 * to m_articulo, which is added or updated inside storeRecord. Option groups work by button
 * position, so several stored values are shifted by one on the way in and out.
 */
#include "app/catalogs/frmOpenArticulos.h"

#include "app/catalogs/CatalogFields.h"
#include "platform/errors/ReportedStep.h"
#include "controls/widgets/AutoText.h"
#include "controls/widgets/UiErrors.h"
#include "controls/widgets/WindowHelpers.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/stock/clsArticuloBodega.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "datalayer/stock/clsGrupos.h"
#include "datalayer/stock/clsLineas.h"
#include "datalayer/stock/clsMarcas.h"
#include "library/clsOpenBarcodes.h"
#include "platform/prompts/Prompter.h"
#include "runtime/NvError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace nv {

namespace {

const QString WindowName = QStringLiteral("frmOpenArticulos");
constexpr int CodeSize = 14;
// Prices and the commission show two decimals at least, four at most (8.50, 1,234.5678).
const QString AmountFormat = QStringLiteral("###,###,##0.00##");

// Fifteen significant digits hide the binary noise of a double: 0.1 + 0.2 gives "0.3", not
// 0.30000000000000004. The decimal sign is a point whatever the locale.
QString numberText(double value)
{
    return QString::number(value, 'g', 15);
}

// An invalid date, as in an article without a purchase or sale date, gives an empty field. The
// text is year first; the field's own mask decides how it is displayed.
QString dateText(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

}  // namespace

// The widgets are created here once, and the other methods use their pointers without a null
// check, so buildWindow has to create each of them.
frmOpenArticulos::frmOpenArticulos(QWidget* parent) : CatalogEditor(parent)
{
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Catalogo de Articulos"));
    buildWindow();
}

frmOpenArticulos::~frmOpenArticulos() = default;

// The order of the pages is relied on elsewhere: selectTab chooses the field to focus by index,
// and save goes to index 0 to show the name.
void frmOpenArticulos::buildWindow()
{
    placeTabs({{buildGeneralTab(), u"Datos Generales"_qs},
               {buildDetailsTab(), u"Detalles"_qs},
               {buildClassificationTab(), u"Clasificacion"_qs},
               {buildStockTab(), u"Existencias"_qs}},
              8000);
}

QWidget* frmOpenArticulos::buildGeneralTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("frameTAB1"));
    m_codigo = makeAutoText(QStringLiteral("txtCodigoArticulo"), CodeSize);
    // The lookup is a function so that the article collection is asked for when a code is checked,
    // not while the window is being built.
    setCodeField({m_codigo, CodeSize, u"Debe ingresar el codigo del articulo"_qs,
                  [this](const QString& code) { return articulos().Find(code); }});
    m_nombre = makeCombo(QStringLiteral("txtNombre"), true);
    m_nombre->lineEdit()->setMaxLength(50);
    enableTypeAhead(*m_nombre);
    // The widths follow the stored columns.
    m_modelo = makeAutoText(QStringLiteral("txtModelo"), 25);
    m_marcas = makeCombo(QStringLiteral("cmbMarcas"), true);
    m_ubicacion = makeAutoText(QStringLiteral("txtUbicacion"), 25);
    m_ubicacion->setSelectOnEntry(true);
    m_lineas = makeCombo(QStringLiteral("cmbLineas"), true);
    m_grupos = makeCombo(QStringLiteral("cmbGrupos"), true);
    // lineEdit() exists only on an editable combo box, so these three must be made editable before
    // their length is limited.
    for (QComboBox* combo : {m_marcas, m_lineas, m_grupos}) {
        combo->lineEdit()->setMaxLength(25);
        enableTypeAhead(*combo);
    }
    m_codigoBarra = new QLineEdit;
    m_codigoBarra->setObjectName(QStringLiteral("txtCodigoBarra"));
    m_codigoBarra->setMaxLength(25);
    // editingFinished comes when the user leaves the field or presses Enter, not on each key.
    // Setting the text from code does not raise it, which is why ShowItem calls showEan13 itself.
    connect(m_codigoBarra, &QLineEdit::editingFinished, this, &frmOpenArticulos::showEan13);
    m_plu = new QLineEdit;
    m_plu->setObjectName(QStringLiteral("txtPLU"));
    m_plu->setMaxLength(10);
    m_ean13 = new QLineEdit;
    m_ean13->setObjectName(QStringLiteral("txtEAN13"));
    m_ean13->setReadOnly(true);
    // The value is derived from the bar code, so the field is read-only and the Tab key passes
    // over it.
    m_ean13->setFocusPolicy(Qt::NoFocus);

    auto* identity = new QGroupBox;
    identity->setObjectName(QStringLiteral("FrameB2"));
    auto* form = new QFormLayout(identity);
    form->addRow(QStringLiteral("Código:"), codeAndName(m_codigo, CodeSize, m_nombre, 30));
    form->addRow(QStringLiteral("Modelo:"), m_modelo);
    form->addRow(QStringLiteral("Marca:"), m_marcas);
    form->addRow(QStringLiteral("Ubicación:"), m_ubicacion);
    form->addRow(QStringLiteral("Linea:"), m_lineas);
    form->addRow(QStringLiteral("Grupo:"), m_grupos);
    form->addRow(QStringLiteral("Codigo de barra:"), m_codigoBarra);
    form->addRow(QStringLiteral("PLU:"), m_plu);
    form->addRow(QStringLiteral("Codigo EAN13"), m_ean13);

    auto* prices = new QGroupBox;
    prices->setObjectName(QStringLiteral("Frame4"));
    auto* priceForm = new QFormLayout(prices);
    for (int i = 0; i < 5; ++i) {
        // The index runs from 0 and the names from 1: m_precios[0] is txtPrecio1. The mask given
        // here holds only until prepare sets AmountFormat on each opening.
        m_precios[size_t(i)] = makeAutoText(QStringLiteral("txtPrecio%1").arg(i + 1), 18, u"###,###,##0.0000"_qs);
        priceForm->addRow(QStringLiteral("Precio #%1:").arg(i + 1), m_precios[size_t(i)]);
    }
    m_exento = new QCheckBox(QStringLiteral("Exento de Impuesto"));
    m_exento->setObjectName(QStringLiteral("chkExento"));
    auto* serials = new QGroupBox;
    serials->setObjectName(QStringLiteral("frameUsarSeries"));
    // The position of a button is the stored value itself, 0 to 3, read and written without a
    // shift. Reordering the buttons would change the meaning of articles already stored.
    m_useSerial = makeOptions(serials, {u"optUseSerial0"_qs, u"optUseSerial1"_qs, u"optUseSerial2"_qs,
                                        u"optRangoSeries"_qs},
                              {u"No usa serie"_qs, u"Usar serie"_qs, u"usa serie con datos"_qs,
                               u"Usar rangos de series"_qs});
    auto* serialLayout = new QVBoxLayout(serials);
    for (QAbstractButton* button : m_useSerial)
        serialLayout->addWidget(button);

    auto* layout = new QGridLayout(page);
    layout->addWidget(identity, 0, 0, 3, 1);
    layout->addWidget(prices, 0, 1);
    layout->addWidget(m_exento, 1, 1);
    layout->addWidget(serials, 2, 1);
    return page;
}

QWidget* frmOpenArticulos::buildDetailsTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("FrameTAB2"));
    m_costoPromedio = makeAutoText(QStringLiteral("txtCostoPromedio"), 0, u"###,###,##0.00000000"_qs);
    m_costoEstimado = makeAutoText(QStringLiteral("txtCostoEstimado"), 0, u"###,###,##0.0000"_qs);
    m_fechaUltCom = makeAutoText(QStringLiteral("txtFechaUltCom"), 0, u"dd/mm/yyyy"_qs);
    m_fechaUltVen = makeAutoText(QStringLiteral("txtFechaUltVen"), 0, u"dd/mm/yyyy"_qs);
    m_valorUltCom = makeAutoText(QStringLiteral("txtValorUltCom"), 0, u"###,###,##0.0000"_qs);
    m_valorUltVen = makeAutoText(QStringLiteral("txtValorUltVen"), 0, u"###,###,##0.0000"_qs);
    // Posting keeps these: shown, never written from here.
    for (AutoText* kept : {m_costoPromedio, m_fechaUltCom, m_fechaUltVen, m_valorUltCom, m_valorUltVen})
        kept->setEnabled(false);
    auto* costs = new QGroupBox;
    costs->setObjectName(QStringLiteral("Frame5"));
    auto* costForm = new QFormLayout(costs);
    costForm->addRow(QStringLiteral("Costo Promedio:"), m_costoPromedio);
    costForm->addRow(QStringLiteral("Costo Estimado:"), m_costoEstimado);
    costForm->addRow(QStringLiteral("Fecha Ultima Entrada"), m_fechaUltCom);
    costForm->addRow(QStringLiteral("Fecha Ultima Venta:"), m_fechaUltVen);
    costForm->addRow(QStringLiteral("Valor Ultima Entrada"), m_valorUltCom);
    costForm->addRow(QStringLiteral("Valor Ultima Venta:"), m_valorUltVen);

    auto* commission = new QGroupBox(QStringLiteral("Comisión"));
    commission->setObjectName(QStringLiteral("Frame3"));
    // Position 0 is the percentage and position 1 the amount; the article stores them as 1 and 2.
    // ShowItem and ReadItem make the shift, and the spinner limit below also depends on this
    // order.
    m_forComision = makeOptions(commission, {u"Option1"_qs, u"Option2"_qs}, {u"Porcentaje"_qs, u"Valor"_qs});
    m_porComision = makeAutoText(QStringLiteral("txtPorComision"), 0, AmountFormat);
    auto* commissionForm = new QFormLayout(commission);
    commissionForm->addRow(QStringLiteral("Forma de Cálculo Comisión:"), inRow({m_forComision[0], m_forComision[1]}));
    // A percentage stays between 0 and 100; an amount only above 0.
    commissionForm->addRow(QStringLiteral("Porcentaje Comisión:"), withSpinner(*m_porComision, [this] {
                               // The option is read when the limit is asked for, so it follows a
                               // later change of the buttons: 100 for a percentage, no upper limit
                               // for an amount.
                               return m_forComision[1]->isChecked() ? std::nullopt : std::optional<int>(100);
                           }));

    auto* accounts = new QGroupBox(QStringLiteral("Contabilidad"));
    accounts->setObjectName(QStringLiteral("Frame1"));
    auto* accountForm = new QFormLayout(accounts);
    for (int i = 0; i < 3; ++i) {
        AutoText* field = makeAutoText(QStringLiteral("txtCuenta%1").arg(i + 1), 12);
        QLineEdit* name = makeNameBox(QStringLiteral("txtNombreCuenta%1").arg(i + 1));
        m_cuentas[size_t(i)] = field;
        m_nombresCuenta[size_t(i)] = name;
        // Each account code is paired with the name box beside it. The chart of accounts is
        // fetched through a function when needed, because it depends on the documents the editor
        // is working with at that moment.
        checkLedgerAccountOnLeave(*field, *name, [this]() -> clsCollCuenta& { return chartOf(documents()); });
        accountForm->addRow(QStringLiteral("Cuenta #%1:").arg(i + 1), inRow({field, name}));
    }
    focusSaveAfter(*m_cuentas[2]);

    auto* layout = new QGridLayout(page);
    layout->addWidget(costs, 0, 0);
    layout->addWidget(commission, 0, 1);
    layout->addWidget(accounts, 1, 0, 1, 2);
    return page;
}

QWidget* frmOpenArticulos::buildClassificationTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("FrameTAB4"));
    auto* types = new QGroupBox(QStringLiteral("Tipo de Articulo"));
    types->setObjectName(QStringLiteral("Frame8"));
    // The stored type is the position plus one: 1 for "Producto Terminado", 2 for "Materia Prima",
    // 3 for "Servicios". selectType, ShowItem and ReadItem all count on this order.
    m_tipo = makeOptions(types, {u"Option3"_qs, u"Option4"_qs, u"Option5"_qs},
                         {u"Producto Terminado"_qs, u"Materia Prima"_qs, u"Servicios"_qs});
    auto* typeLayout = new QVBoxLayout(types);
    for (QAbstractButton* button : m_tipo)
        typeLayout->addWidget(button);
    auto* production = new QGroupBox(QStringLiteral("Producción"));
    production->setObjectName(QStringLiteral("Frame9"));
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(types);
    layout->addWidget(production);
    return page;
}

QWidget* frmOpenArticulos::buildStockTab()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("FrameTAB3"));
    m_existencia = makeAutoText(QStringLiteral("txtExistencia"), 0, u"###,###,##0.00"_qs);
    // The total stock is only displayed; ReadItem never writes it back to the article.
    m_existencia->setEnabled(false);
    m_exiMinima = makeAutoText(QStringLiteral("txtExiMinima"), 0, u"###,###,##0.00"_qs);
    m_exiMaxima = makeAutoText(QStringLiteral("txtExiMaxima"), 0, u"###,###,##0.00"_qs);
    focusSaveAfter(*m_exiMaxima);
    m_stock = new QTreeWidget;
    m_stock->setObjectName(QStringLiteral("ListView1"));
    m_stock->setRootIsDecorated(false);
    // The cells built in ShowStockByWarehouse follow this order, and its right alignment is set on
    // column 2, the stock.
    m_stock->setHeaderLabels({QStringLiteral("Bodega"), QStringLiteral("Descripcion"), QStringLiteral("Existencia")});
    auto* group = new QGroupBox;
    group->setObjectName(QStringLiteral("Frame2"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Existencia:"), m_existencia);
    form->addRow(QStringLiteral("Existencia Mínima:"), m_exiMinima);
    form->addRow(QStringLiteral("Existencia Máxima:"), m_exiMaxima);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addLayout(form);
    groupLayout->addWidget(m_stock);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(group);
    return page;
}

// Call this after showEditor: the field takes the focus only if it is visible, and nothing on a
// window still hidden is. An index outside 0 to 3 moves no focus.
void frmOpenArticulos::selectTab(int index)
{
    tabs()->setCurrentIndex(index);
    QWidget* focus = nullptr;
    switch (index) {
    case 0: focus = m_codigo; break;
    case 1: focus = m_costoPromedio; break;
    case 2: focus = m_tipo[0]; break;
    case 3: focus = m_exiMinima; break;
    default: return;
    }
    // When an article is edited the code field is disabled, so tab 0 gives it no focus; Edit then
    // puts the focus on the name itself.
    if (focus->isEnabled() && focus->isVisible())
        focus->setFocus();
}

// Asked of the current documents on each call, and no reference is kept in the editor, so a change
// of documents is followed at once.
clsArticulos& frmOpenArticulos::articulos() const
{
    return documents().Articulos();
}

// Common gate of Add and Edit. When the right is refused it returns false before anything in the
// editor has changed, and the caller must stop there.
bool frmOpenArticulos::prepare(const QString& right)
{
    if (!mayOpen(right))
        return false;
    // Set before ShowItem writes the prices, so that they are shown with two to four decimals from
    // the start.
    for (AutoText* price : m_precios)
        price->setMask(AmountFormat);
    return true;
}

// The new article belongs to no collection until save adds it, so closing the editor without
// saving leaves the catalog as it was.
void frmOpenArticulos::Add()
{
    if (!prepare(QStringLiteral("Add")))
        return;
    setMode(Adding);
    // An earlier Edit leaves the code field disabled, and the same window serves both.
    m_codigo->setEnabled(true);
    m_articulo = std::make_shared<clsArticulo>();
    // The lists are filled before ShowItem, which selects the line, brand and group by name among
    // their entries. The defaults also go into the article first, so that ShowItem shows them like
    // stored values.
    FillCombos();
    SetNewDefaults(*m_articulo);
    ShowItem(*m_articulo);
    if (documents().yearContext().companySetting(u"MaestroArticulos"_qs, u"AutoSenseNombre"_qs, u"0"_qs).toInt() != 0)
        FillNameList();
    // Filling the fields must not count as a change by the user, so the editor is marked clean
    // after the last of them is set.
    markClean();
    showEditor();
    selectTab(0);
}

void frmOpenArticulos::Edit(const ArticuloPtr& articulo)
{
    // The null test stands first, so a missing article ends the call before the right is even
    // checked.
    if (!articulo || !prepare(QStringLiteral("Edit")))
        return;
    // The editor holds the caller's own shared article, not a copy; what ReadItem writes on saving
    // is seen by every holder of it.
    m_articulo = articulo;
    FillCombos();
    setMode(Editing);
    // The code identifies the article and stays fixed while it is edited.
    m_codigo->setEnabled(false);
    // This has to come before ShowItem, because FillNameList empties the name field and would wipe
    // the article's name.
    if (documents().yearContext().companySetting(u"MaestroArticulos"_qs, u"AutoSenseNombre"_qs, u"0"_qs).toInt() != 0)
        FillNameList();
    ShowItem(*m_articulo);
    markClean();
    showEditor();
    selectTab(0);
    m_nombre->setFocus();
}

// A null article is ignored. The removal is passed along as a step for removeAfterQuestion to run,
// so nothing is deleted here directly.
void frmOpenArticulos::Remove(const ArticuloPtr& articulo)
{
    if (!articulo)
        return;
    removeAfterQuestion(questionAbout(u"Desea eliminar este articulo"_qs,
                                      recordSubject(articulo->CodigoArticulo(), articulo->Nombre())),
                        u"Eliminar Articulo"_qs,
                        [&] { articulos().Remove(articulo); });
}

// Turns a stored type into a button position: type 1 checks the first button, type 3 the third.
void frmOpenArticulos::selectType(int tipo)
{
    checkOption(m_tipo, tipo - 1);
}

// Runs on each opening, so lines, brands and groups added to the collections since the last one
// can be chosen.
void frmOpenArticulos::FillCombos()
{
    fillListOf(m_lineas, articulos().Lineas());
    fillListOf(m_marcas, articulos().Marcas());
    fillListOf(m_grupos, articulos().Grupos());
}

// Proposes the first line, brand and group; the collections count from 1. An empty collection has
// no first entry, so the article goes without one and ShowItem looks for an empty name.
void frmOpenArticulos::SetNewDefaults(clsArticulo& articulo)
{
    articulo.setTipo(Currency::fromInt(clsArticulo::NewTipo));
    if (articulos().Lineas().Count() > 0)
        articulo.setLinea(articulos().Lineas().Item(1));
    if (articulos().Marcas().Count() > 0)
        articulo.setMarca(articulos().Marcas().Item(1));
    if (articulos().Grupos().Count() > 0)
        articulo.setGrupo(articulos().Grupos().Item(1));
}

void frmOpenArticulos::FillNameList()
{
    QStringList names;
    // Takes the names from the light list rows, so the whole catalog need not be loaded as
    // articles.
    for (const ArticleListRow& row : articulos().ListRows())
        names.append(row.nombre);
    names.sort(Qt::CaseInsensitive);
    m_nombre->clear();
    m_nombre->addItems(names);
    // Qt selects the first entry when items are added to an empty combo box, which would put an
    // unrelated name in the field. Both the selection and the text are cleared to avoid that.
    m_nombre->setCurrentIndex(-1);
    m_nombre->setEditText(QString());
}

// Copies the whole article into the fields, overwriting whatever they held. The lists must be
// filled already, and the caller marks the editor clean afterwards.
void frmOpenArticulos::ShowItem(const clsArticulo& articulo)
{
    m_codigo->setText(articulo.CodigoArticulo());
    // Dropping the selection also clears the text of the combo box, so it has to happen before the
    // name is written.
    m_nombre->setCurrentIndex(-1);
    m_nombre->setEditText(articulo.Nombre().trimmed());
    m_modelo->setText(articulo.Modelo().trimmed());
    m_costoPromedio->setText(numberText(articulo.CostoPromedio()));
    m_costoEstimado->setText(articulo.CostoEstimado().toString());
    const std::array<double, 5> precios{articulo.Precio1(), articulo.Precio2(), articulo.Precio3(),
                                        articulo.Precio4(), articulo.Precio5()};
    for (size_t i = 0; i < precios.size(); ++i)
        m_precios[i]->setText(numberText(precios[i]));
    // The total is asked of the collection by article code, apart from the rows per warehouse that
    // ShowStockByWarehouse lists.
    m_existencia->setText(articulos().GetExistenciaTotal(articulo.CodigoArticulo()).toString());
    m_exiMinima->setText(articulo.ExiMinima().toString());
    m_exiMaxima->setText(articulo.ExiMaxima().toString());
    m_fechaUltCom->setText(dateText(articulo.FechaUltCom()));
    m_fechaUltVen->setText(dateText(articulo.FechaUltVen()));
    m_valorUltCom->setText(numberText(articulo.ValorUltCom()));
    m_valorUltVen->setText(numberText(articulo.ValorUltVen()));
    clsCollCuenta& chart = chartOf(documents());
    const std::array<QString, 3> cuentas{articulo.Cuenta1(), articulo.Cuenta2(), articulo.Cuenta3()};
    for (size_t i = 0; i < cuentas.size(); ++i) {
        m_cuentas[i]->setText(cuentas[i]);
        // The name is looked up here because the check tied to the account field acts when the
        // user leaves it, not when its text is set from code.
        m_nombresCuenta[i]->setText(ledgerAccountName(chart, cuentas[i]));
    }
    checkOption(m_useSerial, articulo.UseSerial());
    m_exento->setChecked(articulo.Exento());
    m_porComision->setText(articulo.PorComision().toString());
    m_ubicacion->setText(articulo.Ubicacion().trimmed());
    // Only a stored 2 selects the amount; every other value, 0 included, falls back to the
    // percentage.
    checkOption(m_forComision, articulo.ForComision() == 2 ? 1 : 0);
    // An article without a line, brand or group passes an empty name instead of following a null
    // pointer.
    selectNamed(m_lineas, articulo.Linea() ? articulo.Linea()->Nombre() : QString());
    selectNamed(m_marcas, articulo.Marca() ? articulo.Marca()->Nombre() : QString());
    selectNamed(m_grupos, articulo.Grupo() ? articulo.Grupo()->Nombre() : QString());
    checkOption(m_tipo, articulo.tipo16() - 1);
    m_codigoBarra->setText(articulo.CodigoBarra());
    m_plu->setText(articulo.PLU());
    showEan13();
    ShowStockByWarehouse(articulo);
}

// The old rows are cleared before the test, so an article without warehouse rows shows an empty
// list and not the stock of the previous article.
void frmOpenArticulos::ShowStockByWarehouse(const clsArticulo& articulo)
{
    m_stock->clear();
    if (!articulo.Bodegas())
        return;
    for (const ArticuloBodegaPtr& row : *articulo.Bodegas()) {
        // A stock row without its warehouse is still listed with its quantity, under an empty code
        // and name, so the quantity is not hidden.
        const QString code = row->Bodega() ? row->Bodega()->Bodega() : QString();
        const QString name = row->Bodega() ? row->Bodega()->Nombre().trimmed() : QString();
        auto* item = new QTreeWidgetItem(m_stock, {code, name, amountText(row->Existencia())});
        // The row carries its warehouse code behind a letter: code 01 is kept as "B01".
        item->setData(0, Qt::UserRole, QStringLiteral("B") + code);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void frmOpenArticulos::showEan13()
{
    // The twelve digits with their check digit; empty for anything else.
    QString digits = m_codigoBarra->text().left(12);
    // Only the first twelve characters count, so a typed thirteenth digit is dropped and worked
    // out again: 123456789012 shows as 1234567890128. The length is tested first, so a shorter
    // text never reaches the encoder.
    const bool drawable = digits.size() == 12 && !clsOpenBarcodes::EAN13(digits).isEmpty();
    m_ean13->setText(drawable ? digits : QString());
}

// Reads the typed numbers into m_numbers and leaves the article alone, so a save given up halfway
// has not altered it. Returns false as soon as the user chooses to leave.
bool frmOpenArticulos::readNumbers()
{
    Numbers& n = m_numbers;
    // Starting from the article's own values is what makes skipping a bad number work: a read that
    // fails leaves its entry unchanged. A bad price 2 keeps the old price 2 while the other fields
    // take what was typed.
    n = {m_articulo->CostoEstimado(),
         {m_articulo->Precio1(), m_articulo->Precio2(), m_articulo->Precio3(), m_articulo->Precio4(),
          m_articulo->Precio5()},
         m_articulo->ExiMinima(),
         m_articulo->ExiMaxima(),
         m_articulo->PorComision()};
    // Each number is a step of its own, so each is reported on its own and one failure does not
    // stop the rest.
    QList<std::function<void()>> reads{[&] { n.costoEstimado = typedAmount(*m_costoEstimado); },
                                       [&] { n.exiMinima = typedAmount(*m_exiMinima); },
                                       [&] { n.exiMaxima = typedAmount(*m_exiMaxima); },
                                       [&] { n.porComision = typedAmount(*m_porComision); }};
    // The index is captured by value because the steps run after this loop has ended.
    for (size_t i = 0; i < n.precios.size(); ++i)
        reads.append([&n, this, i] { n.precios[i] = typedNumber(*m_precios[i]); });
    // A number that does not read is reported; "next" keeps the article's value.
    for (const auto& read : reads)
        if (runReported(WindowName, read).end == StepOutcome::Leave)
            return false;
    return true;
}

// Turns the texts of the three combo boxes into a line, a brand and a group. A result may be null,
// which ReadItem tests for. The three share the list received from storeRecord, so it learns about
// all of them together.
frmOpenArticulos::Chosen frmOpenArticulos::ResolveComboTexts(QList<QComboBox*>& extended)
{
    Chosen chosen;
    chosen.linea = resolveListOf(m_lineas, articulos().Lineas(), extended);
    chosen.marca = resolveListOf(m_marcas, articulos().Marcas(), extended);
    chosen.grupo = resolveListOf(m_grupos, articulos().Grupos(), extended);
    return chosen;
}

// Writes the fields to the article. The numbers come from m_numbers, so readNumbers must have
// succeeded just before. Average cost, total stock and the data of the last purchase and sale are
// left out.
void frmOpenArticulos::ReadItem(clsArticulo& articulo, const Chosen& chosen)
{
    const Numbers& n = m_numbers;
    articulo.setCodigoArticulo(m_codigo->text());
    articulo.setNombre(m_nombre->currentText());
    articulo.setModelo(m_modelo->text());
    articulo.setCostoEstimado(n.costoEstimado);
    articulo.setPrecio1(n.precios[0]);
    articulo.setPrecio2(n.precios[1]);
    articulo.setPrecio3(n.precios[2]);
    articulo.setPrecio4(n.precios[3]);
    articulo.setPrecio5(n.precios[4]);
    articulo.setExiMinima(n.exiMinima);
    articulo.setExiMaxima(n.exiMaxima);
    articulo.setCuenta1(m_cuentas[0]->text());
    articulo.setCuenta2(m_cuentas[1]->text());
    articulo.setCuenta3(m_cuentas[2]->text());
    // With no button checked the article keeps its value; the commission form and the type below
    // follow the same rule.
    if (const auto option = checkedOption(m_useSerial))
        articulo.setUseSerial(qint16(*option));
    articulo.setExento(m_exento->isChecked());
    articulo.setPorComision(n.porComision);
    articulo.setUbicacion(m_ubicacion->text());
    // Undoes the shift made in ShowItem: the second button, position 1, is stored as 2.
    if (const auto option = checkedOption(m_forComision))
        articulo.setForComision(qint16(*option + 1));
    // A list without an entry keeps the article's line, brand or group.
    if (chosen.linea)
        articulo.setLinea(chosen.linea);
    if (chosen.marca)
        articulo.setMarca(chosen.marca);
    if (chosen.grupo)
        articulo.setGrupo(chosen.grupo);
    // Position 0 to 2 becomes type 1 to 3.
    if (const auto option = checkedOption(m_tipo))
        articulo.setTipo(Currency::fromInt(*option + 1));
    articulo.setCodigoBarra(m_codigoBarra->text());
    articulo.setPLU(m_plu->text());
}

// Returns false when nothing was stored. The checks run from the cheapest to the one that asks
// about each number, and the article is written only after all of them pass.
bool frmOpenArticulos::save()
{
    if (mode() != Adding && mode() != Editing)
        return false;
    // A name made only of blanks counts as missing.
    if (m_nombre->currentText().trimmed().isEmpty()) {
        prompter()->message(QStringLiteral("Debe ingresar la descripción del artículo"), QString(),
                            Prompter::Icon::Warning);
        // The name is on the first tab, and a field on a hidden page cannot show the focus, so the
        // tab is changed first.
        tabs()->setCurrentIndex(0);
        m_nombre->setFocus();
        return false;
    }
    // The numbers are not read until the code is accepted, so a refused code does not bring up
    // messages about numbers as well.
    if (!codeAccepted() || !readNumbers())
        return false;
    // New lines, brands and groups are stored with it, or not at all.
    return storeRecord([&](QList<QComboBox*>& extended) {
        // The combo texts are resolved before any field is written, and the article is complete
        // before the collection receives it. Both happen inside the step so that they share the
        // outcome of the store.
        ReadItem(*m_articulo, ResolveComboTexts(extended));
        if (mode() == Adding)
            articulos().add(m_articulo);
        else
            articulos().Update(m_articulo);
    });
}

}  // namespace nv
