#include "app/documents/sales/SalesArticleLine.h"

#include "app/documents/sales/SalesLineRules.h"
#include "controls/widgets/PatternFormat.h"
#include "controls/widgets/ShownText.h"

#include <QColor>
#include <QLineEdit>

namespace nv {

namespace {

QColor colourOf(StockColour colour)
{
    switch (colour) {
    case StockColour::Red: return QColor(255, 0, 0);
    case StockColour::Yellow: return QColor(255, 255, 0);
    case StockColour::Blue: break;
    }
    return QColor(0, 0, 255);
}

}  // namespace

SalesArticleLine::SalesArticleLine(QWidget* window)
    : m_name(programBox(window, "txtNombreArticulo", false)),
      m_stock(programBox(window, "txtExistencia", true)),
      m_status(programBox(window, "txtStatusStock", false))
{
}

void SalesArticleLine::show(const QString& code, const QString& articleName, Currency stock, Currency minimum,
                            Currency maximum, const QString& pattern)
{
    m_stock->setText(formatByPattern(stock.toString(), pattern));
    setTextColour(*m_stock, stock < Currency() ? QColor(255, 0, 0) : QColor(0, 0, 255));
    // A code is padded to its width; the box reads from its first letter.
    m_name->setText(code.trimmed() + QStringLiteral("-") + articleName.trimmed());
    const StockStatus status = salesStockStatus(stock, minimum, maximum);
    m_status->setText(status.text);
    setTextColour(*m_status, colourOf(status.colour));
}

void SalesArticleLine::clear()
{
    // The line showed the stock of the document before, as it stood then.
    for (QLineEdit* box : {m_name, m_stock, m_status})
        box->clear();
}

}  // namespace nv
