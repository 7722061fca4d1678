#pragma once

#include "app/documents/common/DocumentEditor.h"

#include <QPointer>
#include <memory>

namespace nv {

class clsBodega;
class clsEfectivo;
class clsTipoTransaccion;
class frmChangeVentas;
class frmFacturacion;
class frmModuloVentas;

// The sales editor as the document browser and the invoice list drive it:
// rights, the opening and recode dialogs, removal, void and recode through
// the document collection, around its window `frmFacturacion`.
class SalesEditor : public DocumentEditor {
public:
    SalesEditor();
    ~SalesEditor() override;

    void setMainCatalog(clsTransacciones* documents) override;
    void Add() override;
    void Edit(const TransaccionPtr& document) override;
    // A new document built elsewhere, its type, cash box and warehouse chosen:
    // shown unsaved for the user to complete, save and print.
    void AddThisItem(const TransaccionPtr& document);
    void Remove(const TransaccionPtr& document) override;
    void Anular(const TransaccionPtr& document) override;
    void ChangeHeader(const TransaccionPtr& document) override;
    void PrintItem(const TransaccionPtr& document) override;
    bool hasSerialAnnex() const override { return true; }
    void PRINT_DETALLE_SERIES_RANGOS(const TransaccionPtr& document) override;

    bool isShown() const override;
    void hideEditor() override;
    void bringToFront() override;
    QString documentControl() const override;
    bool settleUnsaved() override;
    void yearChanged(clsTransacciones* documents, clsPartidas* journal) override;

    frmFacturacion* window() const;

private:
    bool mayOpen(const QString& right);
    bool hasCashFlows();
    bool chooseNew();

    QPointer<frmFacturacion> m_window;
    clsTransacciones* m_documents = nullptr;
    // Owned by the window, so that they end with it.
    QPointer<frmModuloVentas> m_chooser;
    QPointer<frmChangeVentas> m_recoder;
    std::shared_ptr<clsTipoTransaccion> m_type;
    std::shared_ptr<clsEfectivo> m_cash;
    std::shared_ptr<clsBodega> m_warehouse;
};

// Registers the sales editor of the browser's sales view and the maker of the invoice list's own editors.
void registerSalesEditor();

}  // namespace nv
