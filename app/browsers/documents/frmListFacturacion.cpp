#include "app/browsers/documents/frmListFacturacion.h"

#include "app/browsers/documents/DocumentRows.h"
#include "app/documents/common/DocumentEditor.h"
#include "app/shell/MainSystem.h"
#include "app/shell/clsNorvanta.h"
#include "app/shell/frmMainSystem.h"
#include "controls/lists/ctlListRecord.h"
#include "controls/widgets/UiErrors.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/ledger/clsPartidas.h"
#include "runtime/NvError.h"

#include <vector>

namespace nv {

namespace {

const QString Window = QStringLiteral("frmListFacturacion");

}  // namespace

// The sales editors opened from the list, one per document. They belong to
// the application object, not to the list, so closing the list leaves them
// open; a change of year hides them and binds them to the new year.
class InvoiceEditors : public QObject {
public:
    explicit InvoiceEditors(clsNorvanta* application)
        : QObject(application)
    {
        connect(application, &clsNorvanta::defaultChanged, this,
                [this](const std::shared_ptr<clsEmpresa>&, const std::shared_ptr<clsAnno>& anno) {
                    runGuarded(Window, [&] { yearChanged(anno); });
                });
    }

    static InvoiceEditors* of(clsNorvanta* application)
    {
        static QPointer<InvoiceEditors> editors;
        if (!application)
            return nullptr;
        if (!editors || editors->parent() != application)
            editors = new InvoiceEditors(application);
        return editors;
    }

    // The shown editor of `control` (`open` set), else a new one bound to
    // `documents`; none, after the placeholder, when the sales view has no editor.
    DocumentEditor* editorOf(const QString& control, clsTransacciones& documents, bool& open)
    {
        prune();
        open = false;
        if (!control.isEmpty()) {
            for (Entry& entry : m_entries) {
                if (entry.control == control || entry.editor->documentControl() == control) {
                    open = true;
                    return entry.editor.get();
                }
            }
        }
        std::unique_ptr<DocumentEditor> made = DocumentEditors::make(DocumentView::Sales);
        if (!made) {
            DocumentEditors::notAvailable();
            return nullptr;
        }
        made->setMainCatalog(&documents);
        m_entries.push_back({control, std::move(made)});
        return m_entries.back().editor.get();
    }

private:
    struct Entry {
        QString control;  // the document it was opened on; empty for a new one
        std::unique_ptr<DocumentEditor> editor;
    };

    // Editors no longer shown have done their work.
    void prune()
    {
        std::erase_if(m_entries, [](const Entry& entry) { return !entry.editor->isShown(); });
    }

    void yearChanged(const std::shared_ptr<clsAnno>& anno)
    {
        if (!anno)
            return;
        for (Entry& entry : m_entries)
            entry.editor->yearChanged(&clsTransacciones::of(*anno), &clsPartidas::of(*anno));
        prune();
    }

    std::vector<Entry> m_entries;
};

frmListFacturacion::frmListFacturacion(QWidget* parent)
    : RecordListWindow(Window, QStringLiteral("Facturación"), parent)
{
    connect(list(), &ctlListRecord::cmdAdd, this, [this](const QString&) { guarded([this] { Add(); }); });
    const auto forward = [this](void (ctlListRecord::*signal)(const QString&), Operation operation) {
        connect(list(), signal, this, [this, operation](const QString& pItem) { onDocument(pItem, operation); });
    };
    forward(&ctlListRecord::cmdOpen, &DocumentEditor::Edit);
    forward(&ctlListRecord::cmdDel, &DocumentEditor::Remove);
    forward(&ctlListRecord::cmdPrint, &DocumentEditor::PrintItem);
    forward(&ctlListRecord::cmdRecodificar, &DocumentEditor::ChangeHeader);
    forward(&ctlListRecord::cmdAnular, &DocumentEditor::Anular);
}

void frmListFacturacion::Catalog(clsTransacciones* documents)
{
    if (m_documents)
        disconnect(m_documents, nullptr, this, nullptr);
    m_documents = documents;
    if (!m_documents)
        return;
    // The list rereads the one row; a hidden list is filled afresh when shown.
    const auto follow = [this](void (clsTransacciones::*signal)(const TransaccionPtr&),
                               qint16 (RecordListBase::*report)(const QString&)) {
        connect(m_documents, signal, this, [this, report](const TransaccionPtr& item) {
            if (isShown() && item)
                guarded([&] { (list()->*report)(item->CONTROL()); });
        });
    };
    follow(&clsTransacciones::NewItem, &RecordListBase::lrAddListItem);
    follow(&clsTransacciones::ChangeItem, &RecordListBase::lrUpdateListItem);
    follow(&clsTransacciones::RemoveItem, &RecordListBase::lrDelListItem);
}

void frmListFacturacion::Tavex(clsNorvanta* application)
{
    if (m_tavex)
        disconnect(m_tavex, nullptr, this, nullptr);
    m_tavex = application;
    if (m_tavex)
        connect(m_tavex, &clsNorvanta::defaultChanged, this, &frmListFacturacion::yearChanged);
}

void frmListFacturacion::ShowMe(frmMainSystem* main)
{
    guarded([&] {
        const auto& anno = basMainSystem().gAnno;
        if (!anno)
            throw NvError::runtime(rt::ObjectNotSet, Window);
        load(*anno);
        showIn(main);
    });
}

void frmListFacturacion::load(const clsAnno& year)
{
    list()->setLrConnection(year.Connection());
    list()->setLrRecordSource(clsTransacciones::records());
    list()->setLrDataSource(year.FileName());
    list()->setLrConfigFileName(LayoutFile);
    list()->Showme();
}

void frmListFacturacion::yearChanged(const std::shared_ptr<clsEmpresa>&, const std::shared_ptr<clsAnno>& anno)
{
    if (!isShown() || !anno)
        return;
    // The event's year serves the collection and the list alike, whatever
    // order the other handlers of the event run in.
    guarded([&] {
        Catalog(&clsTransacciones::of(*anno));
        load(*anno);
    });
}

void frmListFacturacion::Add()
{
    if (!m_documents)
        throw NvError::runtime(rt::ObjectNotSet, Window);
    bool open = false;
    if (DocumentEditor* editor = editors().editorOf(QString(), *m_documents, open))
        editor->Add();
}

void frmListFacturacion::onDocument(const QString& pItem, Operation operation)
{
    guarded([&] {
        if (pItem.isEmpty() || !m_documents)
            return;
        const TransaccionPtr document = m_documents->Item(pItem);
        if (!document)
            return;
        bool open = false;
        DocumentEditor* editor = editors().editorOf(document->CONTROL(), *m_documents, open);
        if (!editor)
            return;
        if (open)
            editor->bringToFront();
        // An open document is not read again over what its editor holds.
        if (open && operation == &DocumentEditor::Edit)
            return;
        // Its delete or void compares the record with the row the list showed.
        document->setShownVersion(list()->rows().shownVersion(pItem));
        (editor->*operation)(document);
        list()->lrShowAnewWhenMoved(pItem);
    });
}

InvoiceEditors& frmListFacturacion::editors() const
{
    InvoiceEditors* found = InvoiceEditors::of(m_tavex);
    if (!found)
        throw NvError::runtime(rt::ObjectNotSet, Window);
    return *found;
}

}  // namespace nv
