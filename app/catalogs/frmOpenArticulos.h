#pragma once

#include "app/catalogs/CatalogEditor.h"
#include "datalayer/stock/clsArticulo.h"

#include <array>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace nv {

class AutoText;
class clsArticulos;
class clsTransacciones;

// "Catalogo de Articulos": the editor of one article of the working year,
// with its prices, costs, ledger accounts, classification and stock by warehouse.
class frmOpenArticulos : public CatalogEditor {
    Q_OBJECT
public:
    explicit frmOpenArticulos(QWidget* parent = nullptr);
    ~frmOpenArticulos() override;

    void Add();
    // Edits the caller's article itself.
    void Edit(const ArticuloPtr& articulo);
    void Remove(const ArticuloPtr& articulo);
    // Switches on the article-type option of `tipo` (1 finished product, 2 raw material, 3 service).
    void selectType(int tipo);

    const ArticuloPtr& article() const { return m_articulo; }

protected:
    bool save() override;

private:
    void buildWindow();
    QWidget* buildGeneralTab();
    QWidget* buildDetailsTab();
    QWidget* buildClassificationTab();
    QWidget* buildStockTab();
    void selectTab(int index) override;
    bool prepare(const QString& right);
    void FillCombos();
    void SetNewDefaults(clsArticulo& articulo);
    void FillNameList();
    void ShowItem(const clsArticulo& articulo);
    void ShowStockByWarehouse(const clsArticulo& articulo);
    void showEan13();
    bool readNumbers();
    // The line, brand and group the lists stand for, typed names stored as new items.
    struct Chosen {
        std::shared_ptr<clsLinea> linea;
        std::shared_ptr<clsMarca> marca;
        std::shared_ptr<clsGrupo> grupo;
    };
    // `extended` gets the lists given a new entry.
    Chosen ResolveComboTexts(QList<QComboBox*>& extended);
    void ReadItem(clsArticulo& articulo, const Chosen& chosen);
    clsArticulos& articulos() const;

    ArticuloPtr m_articulo;
    // The numbers typed, read before the article is written.
    struct Numbers {
        Currency costoEstimado;
        std::array<double, 5> precios{};
        Currency exiMinima;
        Currency exiMaxima;
        Currency porComision;
    } m_numbers;

    AutoText* m_codigo = nullptr;
    QComboBox* m_nombre = nullptr;
    AutoText* m_modelo = nullptr;
    QComboBox* m_marcas = nullptr;
    AutoText* m_ubicacion = nullptr;
    QComboBox* m_lineas = nullptr;
    QComboBox* m_grupos = nullptr;
    QLineEdit* m_codigoBarra = nullptr;
    QLineEdit* m_plu = nullptr;
    QLineEdit* m_ean13 = nullptr;
    std::array<AutoText*, 5> m_precios{};
    QCheckBox* m_exento = nullptr;
    QList<QAbstractButton*> m_useSerial;
    AutoText* m_costoPromedio = nullptr;
    AutoText* m_costoEstimado = nullptr;
    AutoText* m_fechaUltCom = nullptr;
    AutoText* m_fechaUltVen = nullptr;
    AutoText* m_valorUltCom = nullptr;
    AutoText* m_valorUltVen = nullptr;
    QList<QAbstractButton*> m_forComision;
    AutoText* m_porComision = nullptr;
    std::array<AutoText*, 3> m_cuentas{};
    std::array<QLineEdit*, 3> m_nombresCuenta{};
    QList<QAbstractButton*> m_tipo;
    AutoText* m_existencia = nullptr;
    AutoText* m_exiMinima = nullptr;
    AutoText* m_exiMaxima = nullptr;
    QTreeWidget* m_stock = nullptr;
};

}  // namespace nv
