#pragma once

#include "app/catalogs/MasterListWindow.h"
#include "app/catalogs/frmOpenArticulos.h"
#include "datalayer/stock/clsArticulos.h"

class QTabBar;

namespace nv {

// "Catalogo de Articulos": the articles of the working year of one article
// type (the strip down the left) and one line or stock sign (the strip
// below), with their total stock, red when negative and blue at or below the
// minimum; opened, added and removed in the article editor, copied, pasted,
// filtered and totalled. Its rows follow the article collection.
class frmListArticulos : public MasterListWindow<clsArticulos, frmOpenArticulos, clsArticulo> {
    Q_OBJECT
public:
    // The clipboard code of articles.
    static constexpr qint16 ClipboardType = 10;

    frmListArticulos();

    // Binds the list to the year's articles, builds its strips and columns,
    // fills it from the first tabs and shows it.
    void ListCatalog(clsTransacciones& documents);

    void Add() override;
    void Filter() override;
    void Totalizar() override;

    QTabBar* typeStrip() const { return m_typeStrip; }
    QTabBar* subStrip() const { return m_subStrip; }

protected:
    clsArticulos& catalogOf(clsTransacciones& documents) const override { return documents.Articulos(); }
    QString codeOf(const clsArticulo& articulo) const override { return articulo.CodigoArticulo(); }
    ListRow rowOf(const clsArticulo& articulo) const override;
    void itemAdded(const ArticuloPtr& articulo) override;
    void itemChanged(const ArticuloPtr& articulo) override;
    void FillList(const ListFilter& userFilter = {}) override;
    // Reads the lines again and rebuilds their tabs, the chosen tab kept, then fills.
    void refill() override;

private:
    // How the strip below the list narrows it (the company option Attrib13).
    enum class SubMode { Lines = 0, Stock = 1, Designed };
    static SubMode subMode();

    void buildSubStrip();
    // The conditions of the selected tabs.
    ListFilter tabFilter() const;
    ListRow articleRow(const QString& codigo, const QString& nombre, Currency existencia, Currency minima) const;
    bool fitsTabs(const clsArticulo& articulo) const;
    QString subKey() const;

    QTabBar* m_typeStrip;
    QTabBar* m_subStrip;
};

}  // namespace nv
