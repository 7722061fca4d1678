#pragma once

#include "datalayer/stock/clsSeries.h"

#include <QDialog>

#include <functional>

class QLineEdit;

namespace nv {

class clsArticulos;

// "Consultar serie": finds the article a serial number belongs to and shows
// it; the serial found by the last lookup is the dialog's result, pSerie.
class frmDlgConsultaSerie : public QDialog {
    Q_OBJECT
public:
    // `articulos` gives the current year's articles at each lookup.
    explicit frmDlgConsultaSerie(std::function<clsArticulos&()> articulos, QWidget* parent = nullptr);

    // Opens with no result and shows the dialog modally.
    void showLookup();
    const SeriePtr& pSerie() const { return m_serie; }

private:
    void lookUp();
    void showArticle();
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::function<clsArticulos&()> m_articulos;
    SeriePtr m_serie;
    ArticuloPtr m_articulo;
    QLineEdit* m_text;
    bool m_moving = false;  // Enter has looked up already
    QList<QLineEdit*> m_shown;
};

}  // namespace nv
