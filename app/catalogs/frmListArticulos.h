#pragma once

#include "app/browsers/BrowserWindow.h"
#include "datalayer/stock/clsArticulos.h"

#include <QPointer>

class QTabBar;

namespace nv {

class clsTransacciones;
class frmOpenArticulos;

// "Catalogo de Articulos": the articles of the working year of one article
// type (the strip down the left) and one line or stock sign (the strip
// below), with their total stock, red when negative and blue at or below the
// minimum; opened, added and removed in the article editor, copied, pasted,
// filtered and totalled. Its rows follow the article collection.
class frmListArticulos : public BrowserWindow {
    Q_OBJECT
public:
    // The clipboard code of articles.
    static constexpr qint16 ClipboardType = 10;

    explicit frmListArticulos(QWidget* parent = nullptr);
    ~frmListArticulos() override;

    // Binds the list to the year's articles, builds its strips and columns,
    // fills it from the first tabs and shows it.
    void ListCatalog(clsTransacciones& documents);

    void Add() override;
    void Edit() override;
    void Remove() override;
    void Copy() override;
    void Paste() override;
    void Filter() override;
    void Totalizar() override;
    void PrintDocument() override {}

    frmOpenArticulos& editor() const;
    QTabBar* typeStrip() const { return m_typeStrip; }
    QTabBar* subStrip() const { return m_subStrip; }

protected:
    void yearChanged(const std::shared_ptr<clsEmpresa>& empresa, const std::shared_ptr<clsAnno>& anno) override;
    bool mayClose() override;

private:
    // How the strip below the list narrows it (the company option Attrib13).
    enum class SubMode { Lines = 0, Stock = 1, Designed };
    static SubMode subMode();

    void bind(clsTransacciones& documents);
    void buildSubStrip();
    // The conditions of the selected tabs.
    ListFilter tabFilter() const;
    void FillList(const ListFilter& userFilter = {});
    BrowserRow articleRow(const QString& codigo, const QString& nombre, Currency existencia, Currency minima) const;
    bool fitsTabs(const clsArticulo& articulo) const;
    void articleAdded(const ArticuloPtr& articulo);
    void articleChanged(const ArticuloPtr& articulo);
    ArticuloPtr selectedArticle() const;
    QString subKey() const;

    clsArticulos* m_catalog = nullptr;
    QPointer<frmOpenArticulos> m_editor;
    QTabBar* m_typeStrip;
    QTabBar* m_subStrip;
};

}  // namespace nv
