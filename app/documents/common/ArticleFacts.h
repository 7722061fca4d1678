#pragma once

#include "runtime/Currency.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace nv {

class clsArticulo;

// The facts of one article that the article and serial lookups show, one
// box each, top to bottom: the box's name and its caption.
struct ArticleFactBox {
    QString name;
    QString caption;
};
const QList<ArticleFactBox>& articleFactBoxes();

// The texts of those boxes for `article` with its total stock over every
// warehouse: the code from its first letter, the stock with two decimals and
// the costs and price as the article master shows them ("150.00").
QStringList articleFacts(const clsArticulo& article, Currency stock);

}  // namespace nv
