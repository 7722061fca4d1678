#pragma once

#include "app/browsers/RecordListWindow.h"
#include "datalayer/documents/clsTransaccion.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace nv {

class DocumentEditor;
class InvoiceEditors;
class RecordListBase;
class clsAnno;
class clsEmpresa;
class clsNorvanta;
class clsTransacciones;
class frmMainSystem;

// The year's sales documents on the record list `ctlListRecord1`, laid out by
// "conf/xlfact.conf" and keyed by CONTROL. Its commands go to the sales
// editors, one per document (an open one comes to the front), which stay
// open when the list closes. While shown, the list follows the collection's
// events and the change of company or year.
class frmListFacturacion : public RecordListWindow {
    Q_OBJECT

public:
    static inline const QString LayoutFile = QStringLiteral("conf/xlfact.conf");

    explicit frmListFacturacion(QWidget* parent = nullptr);

    void Catalog(clsTransacciones* documents);
    void Tavex(clsNorvanta* application);
    // Configures the list on the current working year, fills it and shows the window in `main`.
    void ShowMe(frmMainSystem* main);

private:
    // Hands the list the year's open connection and file and fills it.
    void load(const clsAnno& year);
    void yearChanged(const std::shared_ptr<clsEmpresa>& empresa, const std::shared_ptr<clsAnno>& anno);
    using Operation = void (DocumentEditor::*)(const TransaccionPtr&);
    // Runs `operation` on the editor of the document of `pItem`; nothing without one.
    void onDocument(const QString& pItem, Operation operation);
    void Add();
    InvoiceEditors& editors() const;

    QPointer<clsTransacciones> m_documents;
    QPointer<clsNorvanta> m_tavex;
};

}  // namespace nv
