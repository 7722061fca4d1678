#pragma once

#include "runtime/Currency.h"

#include <QString>

class QLineEdit;
class QWidget;

namespace nv {

// The line above the sales grid: the article of the current row, its stock in
// the document's warehouse and the stock's state against its minimum and maximum.
class SalesArticleLine {
public:
    explicit SalesArticleLine(QWidget* window);

    QLineEdit* name() const { return m_name; }
    QLineEdit* stock() const { return m_stock; }
    QLineEdit* status() const { return m_status; }

    // `pattern`: how the window shows amounts.
    void show(const QString& code, const QString& articleName, Currency stock, Currency minimum, Currency maximum,
              const QString& pattern);
    // A document just shown has no current article yet.
    void clear();

private:
    QLineEdit* m_name;
    QLineEdit* m_stock;
    QLineEdit* m_status;
};

}  // namespace nv
