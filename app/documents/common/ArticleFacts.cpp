/*
 * Supplies the captions and the texts for the boxes that describe one article. The two lists are
 * matched by position only, so a box added, removed or moved in one needs the same change in the
 * other.
 */
#include "app/documents/common/ArticleFacts.h"

#include "controls/widgets/PatternFormat.h"
#include "datalayer/stock/clsArticulo.h"
#include "datalayer/stock/clsMarcas.h"

namespace nv {

namespace {

// Costs and prices keep up to four decimals, as the article master shows them.
QString priceText(double value)
{
    // Fixed notation keeps large values out of exponent form before the pattern is applied; 150
    // becomes "150.00000000" and then "150.00".
    return formatByPattern(QString::number(value, 'f', 8), QStringLiteral("#,##0.00##"));
}

}  // namespace

// The list is built once, on the first call, and the reference stays valid afterwards.
const QList<ArticleFactBox>& articleFactBoxes()
{
    static const QList<ArticleFactBox> boxes{
        {QStringLiteral("txtCodigo"), QStringLiteral("Codigo:")},
        {QStringLiteral("Text9"), QStringLiteral("Descripcion:")},
        {QStringLiteral("Text8"), QStringLiteral("Existencia:")},
        {QStringLiteral("Text7"), QStringLiteral("Precio de costo:")},
        {QStringLiteral("Text2"), QStringLiteral("Pre. ultima compra:")},
        {QStringLiteral("Text6"), QStringLiteral("Precio Venta:")},
        {QStringLiteral("Text5"), QStringLiteral("Ubicación:")},
        {QStringLiteral("txtMarca"), QStringLiteral("Marca:")},
        {QStringLiteral("txtModelo"), QStringLiteral("Modelo:")}};
    return boxes;
}

QStringList articleFacts(const clsArticulo& article, Currency stock)
{
    // An article without a brand still yields an empty text, so that the model stays in the ninth
    // place.
    return {article.CodigoArticulo().trimmed(),
            article.Nombre().trimmed(),
            groupedAmountText(stock),
            priceText(article.CostoPromedio()),
            priceText(article.ValorUltCom()),
            priceText(article.Precio1()),
            article.Ubicacion().trimmed(),
            article.Marca() ? article.Marca()->Nombre().trimmed() : QString(),
            article.Modelo().trimmed()};
}

}  // namespace nv
