/*
 * Lists a year's articles under two tab strips, one for the type and one whose tabs follow a
 * company setting: by line, by sign of the stock, or a single tab. ListCatalog binds the
 * collection, builds the tabs, fills the list and shows the window. FillList joins the tabs'
 * conditions with an optional user filter, queries the collection and replaces the rows. The
 * collection's events put single rows through rowOf, which shares articleRow with the full fill so
 * that both look alike. A user filter is not kept: the next tab click or refill fills without it.
 */
#include "app/catalogs/frmListArticulos.h"

#include "app/shell/MainSystem.h"
#include "app/shell/frmMainSystem.h"
#include "controls/widgets/PatternFormat.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/stock/clsLineas.h"

#include <QSignalBlocker>
#include <QTabBar>

namespace nv {

namespace {

const QString WindowName = QStringLiteral("frmListArticulos");
// Both keys mean no sub-condition: AllKey is the last tab of a built strip, DesignedKey the lone
// tab made in the constructor.
const QString AllKey = QStringLiteral("All");
const QString DesignedKey = QStringLiteral("tabTodo");

const QList<FilterField>& articleFields()
{
    using K = browsers::frmdlgFilter::FieldKind;
    static const QList<FilterField> fields{
        {u"Codigo Articulo"_qs, u"CodigoArticulo"_qs, K::Text, {}, false},
        {u"Descripcion"_qs, u"Nombre"_qs, K::Text, {}, false},
        {u"Modelo"_qs, u"Modelo"_qs, K::Text, {}, false},
        {u"Linea"_qs, u"Linea"_qs, K::Text, {}, false},
        {u"Marca"_qs, u"Marca"_qs, K::Text, {}, false},
        {u"Grupo"_qs, u"Grupo"_qs, K::Text, {}, false},
        {u"Ubicacion"_qs, u"Ubicacion"_qs, K::Text, {}, false},
        {u"Proveedor"_qs, u"Proveedor"_qs, K::Text, {}, false},
        {u"Costo Promedio"_qs, u"CostoPromedio"_qs, K::Number, {}, false},
        {u"Costo Estimado"_qs, u"CostoEstimado"_qs, K::Number, {}, true},
        {u"Precio 1"_qs, u"Precio1"_qs, K::Number, {}, false},
        {u"Precio 2"_qs, u"Precio2"_qs, K::Number, {}, false},
        {u"Precio 3"_qs, u"Precio3"_qs, K::Number, {}, false},
        {u"Precio 4"_qs, u"Precio4"_qs, K::Number, {}, false},
        {u"Precio 5"_qs, u"Precio5"_qs, K::Number, {}, false},
        // The stock over all warehouses, the figure the list shows.
        {u"Existencia"_qs, clsArticulos::StockTotal, K::Number, {}, true},
        {u"Fecha Ultima Compra"_qs, u"FechaUltCompra"_qs, K::Date, {}, false},
        {u"Fecha Ultima Venta"_qs, u"FechaUltVenta"_qs, K::Date, {}, false},
        {u"Usuario"_qs, u"User"_qs, K::Text, {}, false},
        {u"Fecha Edicion"_qs, u"DateEdit"_qs, K::Date, {}, false},
    };
    return fields;
}

// An index of -1, as an empty strip has, gives an empty key.
QString tabKey(const QTabBar* strip, int index)
{
    return index < 0 ? QString() : strip->tabData(index).toString();
}

void addTab(QTabBar* strip, const QString& key, const QString& caption)
{
    strip->setTabData(strip->addTab(caption), key);
}

}  // namespace

frmListArticulos::frmListArticulos()
    : MasterListWindow(WindowName, ClipboardType,
                       {QStringLiteral("Articulos"), QStringLiteral("CodigoArticulo"), {},
                        {QStringLiteral("CostoPromedio"), QStringLiteral("Existencia"), QStringLiteral("FechaUltCompra"),
                         QStringLiteral("FechaUltVenta"), QStringLiteral("ValorUltCompra"),
                         QStringLiteral("ValorUltVenta")}}), m_typeStrip(new QTabBar), m_subStrip(new QTabBar)
{
    m_typeStrip->setObjectName(QStringLiteral("TabStrip1"));
    m_typeStrip->setShape(QTabBar::RoundedWest);
    // Every type tab stays whole: the window grows rather than scroll them.
    m_typeStrip->setUsesScrollButtons(false);
    // The order is part of the data: a tab's position plus 1 is the article's type, so tabPT is 1
    // and tabServicios is 3.
    addTab(m_typeStrip, u"tabPT"_qs, u"Producto Terminado"_qs);
    addTab(m_typeStrip, u"tabMP"_qs, u"Materia Prima"_qs);
    addTab(m_typeStrip, u"tabServicios"_qs, u"Servicios"_qs);
    m_subStrip->setObjectName(QStringLiteral("TabStrip2"));
    m_subStrip->setShape(QTabBar::RoundedSouth);
    addTab(m_subStrip, DesignedKey, u"Todo"_qs);
    // Connected after the tabs exist; a tab click refills under the new conditions.
    connect(m_typeStrip, &QTabBar::currentChanged, this, [this] { guarded([this] { FillList(); }); });
    // Ignored while the window is hidden, since ListCatalog fills the list itself before showing
    // it.
    connect(m_subStrip, &QTabBar::currentChanged, this, [this] {
        if (isShown())
            guarded([this] { FillList(); });
    });
    setStrips(nullptr, m_subStrip, m_typeStrip);
    setMinimumTwips(7575, 5000);
}

frmListArticulos::SubMode frmListArticulos::subMode()
{
    const auto& company = basMainSystem().gEmpresa;
    // Without an open company the option is -1, which falls to Designed like every value other
    // than 0 and 1.
    const qint16 option = company ? company->Attrib(13) : -1;
    return option == 0 ? SubMode::Lines : option == 1 ? SubMode::Stock : SubMode::Designed;
}

void frmListArticulos::buildSubStrip()
{
    const SubMode mode = subMode();
    if (mode == SubMode::Designed)
        return;
    // Removing and adding tabs moves the current index; unblocked, such a move would refill a
    // visible list from a half-built strip.
    const QSignalBlocker quiet(m_subStrip);
    while (m_subStrip->count() > 0)
        m_subStrip->removeTab(0);
    if (mode == SubMode::Lines) {
        // The "i" keeps a line's key apart from AllKey and DesignedKey. The code "05" becomes
        // "i05", and tabFilter takes "05" back out.
        for (const auto& linea : m_catalog->Lineas())
            addTab(m_subStrip, QStringLiteral("i") + linea->Linea(), linea->Nombre());
    } else {
        addTab(m_subStrip, u"positiva"_qs, u"Existencia positiva"_qs);
        addTab(m_subStrip, u"cero"_qs, u"Existencia cero"_qs);
        addTab(m_subStrip, u"negativa"_qs, u"Existencia negativa"_qs);
    }
    addTab(m_subStrip, AllKey, u"Todas"_qs);
    m_subStrip->setCurrentIndex(0);
}

void frmListArticulos::refill()
{
    if (!m_catalog)
        return;
    // Lines another workstation or an import stored since show as tabs of their own.
    if (subMode() == SubMode::Lines) {
        // Remembered before the rebuild, which goes back to the first tab. If the chosen line is
        // gone, no key matches and the first tab stays.
        const QString chosen = subKey();
        m_catalog->Lineas().Refresh();
        buildSubStrip();
        // Restoring the tab must not fill the list, as FillList follows once below.
        const QSignalBlocker quiet(m_subStrip);
        for (int tab = 0; tab < m_subStrip->count(); ++tab)
            if (tabKey(m_subStrip, tab) == chosen)
                m_subStrip->setCurrentIndex(tab);
    }
    FillList();
}

void frmListArticulos::ListCatalog(clsTransacciones& documents)
{
    // Bound first, because building the tabs and filling the list both read m_catalog.
    bind(documents);
    setWindowTitle(QStringLiteral("Catalogo de Articulos"));
    resizeTwips(7575, 5000);
    buildSubStrip();
    setColumns({{u"CodigoArticulo"_qs, u"Codigo"_qs, 20, 0},
                {u"Nombre"_qs, u"Descripcion"_qs, 63, 0},
                {u"Existencia"_qs, u"Existencia"_qs, 12, 1}});
    {
        // One fill, from the first type tab.
        const QSignalBlocker quiet(m_typeStrip);
        m_typeStrip->setCurrentIndex(0);
    }
    FillList();
    showIn(basMainSystem().gMainWindow);
}

QString frmListArticulos::subKey() const
{
    return tabKey(m_subStrip, m_subStrip->currentIndex());
}

ListFilter frmListArticulos::tabFilter() const
{
    ListFilter filter;
    filter.where(u"Tipo"_qs, ListFilter::Equal, Value(qint64(m_typeStrip->currentIndex() + 1)));
    const QString key = subKey();
    if (key == AllKey || key == DesignedKey || key.isEmpty())
        return filter;
    switch (subMode()) {
    case SubMode::Lines: filter.where(u"Linea"_qs, ListFilter::Equal, Value(key.mid(1, 2))); break;
    case SubMode::Stock: {
        // A key other than the two signs means equal to zero, which is "cero" here.
        const ListFilter::Operator sign = key == u"positiva" ? ListFilter::Greater
                                          : key == u"negativa" ? ListFilter::Less
                                                               : ListFilter::Equal;
        filter.where(clsArticulos::StockTotal, sign, Value(Currency()));
        break;
    }
    case SubMode::Designed: break;
    }
    return filter;
}

ListRow frmListArticulos::articleRow(const QString& codigo, const QString& nombre, Currency existencia,
                                        Currency minima) const
{
    // The mark follows the stock as shown, to two decimals.
    const Currency shown = existencia.rounded(2, Rounding::HalfAwayFromZero);
    // Red marks stock below zero after rounding: -0.004 shows as 0.00 and is not red, while -0.005
    // rounds away from zero to -0.01 and is.
    ListRow row{rowKey(codigo), {codigo, nombre.trimmed(), groupedAmountText(shown)}, false, shown < Currency()};
    // Blue is stock at or below the minimum but not negative; stock 0.00 with a minimum of 0 is
    // blue as well.
    row.blue = !row.red && shown <= minima;
    return row;
}

void frmListArticulos::FillList(const ListFilter& userFilter)
{
    if (!m_catalog)
        return;
    // Emptied before the query, so if that fails the old rows do not stay under the new
    // conditions.
    rows().setRows({});
    ListFilter filter = tabFilter();
    // The user's conditions come on top of the tabs', so a filter does not bring in articles of
    // another type.
    filter.andAlso(userFilter);
    const std::vector<ArticleListRow> articles = m_catalog->ListRows(filter);
    FillProgress progress(int(articles.size()));
    std::vector<ListRow> listed;
    listed.reserve(articles.size());
    for (const ArticleListRow& article : articles) {
        listed.push_back(articleRow(article.codigo, article.nombre, article.existencia, article.exiMinima));
        progress.step();
    }
    rows().setRows(std::move(listed));
}

bool frmListArticulos::fitsTabs(const clsArticulo& articulo) const
{
    const QString key = subKey();
    // An article without a line gets an empty code, which matches no tab of a coded line; under
    // AllKey the line is not compared.
    const QString linea = articulo.Linea() ? articulo.Linea()->Linea() : QString();
    return articulo.tipo16() == m_typeStrip->currentIndex() + 1
           && (key == AllKey || key.mid(1, 2) == linea);
}

void frmListArticulos::itemAdded(const ArticuloPtr& articulo)
{
    switch (subMode()) {
    case SubMode::Lines:
        if (!fitsTabs(*articulo))
            return;
        break;
    case SubMode::Stock:
        if (subKey() != u"cero")
            return;
        break;
    case SubMode::Designed: break;
    }
    rows().putRow(rowOf(*articulo));
}

void frmListArticulos::itemChanged(const ArticuloPtr& articulo)
{
    const QString codigo = articulo->CodigoArticulo();
    if (subMode() == SubMode::Lines && subKey() != AllKey && !fitsTabs(*articulo))
        return;
    // An article the list does not show stays out of it.
    if (rows().rowOf(rowKey(codigo)) < 0)
        return;
    rows().putRow(rowOf(*articulo));
}

ListRow frmListArticulos::rowOf(const clsArticulo& articulo) const
{
    const QString codigo = articulo.CodigoArticulo();
    // The stock is asked for by code here, while FillList gets it with the rows of its query.
    return articleRow(codigo, articulo.Nombre(), m_catalog->GetExistenciaTotal(codigo), articulo.ExiMinima());
}

void frmListArticulos::Add()
{
    m_editor->Add();
    // Add may return without the editor showing. The type is preset only when it is open, again as
    // tab position plus 1.
    if (m_editor->isShown())
        m_editor->selectType(m_typeStrip->currentIndex() + 1);
}

void frmListArticulos::Filter()
{
    // No filter, after a cancel or a choice to leave, keeps the present rows.
    if (const std::optional<ListFilter> filter = askListFilterByField(this, articleFields(), WindowName))
        FillList(*filter);
}

void frmListArticulos::Totalizar()
{
    Currency count;
    Currency stock;
    for (const QString& key : selectedKeys()) {
        // A row whose key gives no record code is counted but adds no stock.
        if (!recordKey(key).isEmpty())
            stock += m_catalog->GetExistenciaTotal(recordKey(key));
        count += Currency::fromInt(1);
    }
    // Only rows 2 and 4 of the box are given. Three articles with stocks of 1000, 2.5 and -1 show
    // 3 and 1,001.50.
    showTotals({{2, u"Registros Totalizados: "_qs, formatByPattern(count.toString(), u"#,##0"_qs)},
                {4, u"Existencia Total.....: "_qs, formatByPattern(stock.toString(), u"#,##0.00"_qs)}});
}

}  // namespace nv
