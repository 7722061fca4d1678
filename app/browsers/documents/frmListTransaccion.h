#pragma once

#include "app/browsers/MonthListWindow.h"
#include "app/browsers/documents/DocumentRows.h"
#include "app/documents/common/DocumentEditor.h"

#include <optional>

namespace nv {

class clsPartidas;
class clsTransacciones;

// The document browser: the documents of the working year by month and by
// document type or cash account, in one of three views (sales, cash,
// inventory). Every document command goes to the editor registered for the
// open view; the rows follow the document collection's events after each
// commit, also while the window is hidden.
class frmListTransaccion : public MonthListWindow {
    Q_OBJECT
public:
    explicit frmListTransaccion(QWidget* parent = nullptr);
    ~frmListTransaccion() override;

    // Binds the year's documents (and journal, for the cash editor); the list stays as it is.
    void MainCatalog(clsTransacciones* documents);
    void ContabCatalog(clsPartidas* journal) { m_journal = journal; }
    // Open a view: editor, caption, columns, tabs, saved tab and working month, one fill, shown in front.
    void ListVentas();
    void ListEfectivos();
    void ListTransacciones();

    void Add() override;
    void Edit() override;
    void Remove() override;
    void ChangeHeader();
    void Anular();
    // Only the inventory view's editor renumbers: the sales and cash views offer no renumbering.
    bool hasCambiarNumero() const override;
    void CambiarNumero() override;
    void Copy() override;
    void Paste() override;
    void Filter() override;
    void Totalizar() override;
    void PrintDocument() override;
    bool hasPreviewDocument() const override { return true; }
    void PreviewDocument() override;

    DocumentView view() const { return m_view; }
    // Fills the list of the open view from the window's state.
    void FillList() override;

protected:
    void yearChanged(const std::shared_ptr<clsEmpresa>& empresa, const std::shared_ptr<clsAnno>& anno) override;
    bool mayClose() override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void codeChosen() override;
    int latestMonth() const override;
    // The documents of the open view under the chosen code tab, whatever their month.
    ListFilter viewCondition() const;
    void open(DocumentView view);
    // The type or cash-account tabs of the open view.
    QList<std::pair<QString, QString>> codeTabs() const override;
    void storeTypeTab() const;
    void publishSelection() const;
    // The editor of the open view; none (after the placeholder message) when none is registered.
    DocumentEditor* editor() const;
    // The document of the selected row; none without one.
    TransaccionPtr selectedDocument() const;
    // Runs `operation` (an open, delete, void, recode or renumbering) on the selected
    // row's document; nothing without one, and nothing, after the person was told,
    // when the row no longer shows what the document holds (see stillAsShown).
    void onSelectedAsShown(const std::function<void(DocumentEditor&, const TransaccionPtr&)>& operation);
    bool shows(const clsTransaccion& document) const;
    void documentAdded(const TransaccionPtr& document);
    void documentChanged(const TransaccionPtr& document);
    void documentRemoved(const TransaccionPtr& document);
    // Gives every registered editor the new year: it hides and rebinds.
    void rebindEditors(const std::shared_ptr<clsAnno>& anno);
    // One clipboard document pasted; false ends the paste.
    bool pasteOne(const TransaccionPtr& document);

    clsTransacciones* m_documents = nullptr;
    clsPartidas* m_journal = nullptr;
    DocumentView m_view = DocumentView::None;
    std::optional<DocumentRows> m_rows;
    ListFilter m_pendingFilter;
    TransaccionPtr m_current;
};

}  // namespace nv
