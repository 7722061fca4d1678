#include "app/browsers/documents/frmListFacturacion.h"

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

#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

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
    : QWidget(parent)
    , m_list(new ctlListRecord(this))
{
    setObjectName(Window);
    setWindowTitle(QStringLiteral("Facturación"));
    m_list->setObjectName(QStringLiteral("ctlListRecord1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_list);
    connect(m_list, &ctlListRecord::cmdAdd, this, [this](const QString&) { guarded([this] { Add(); }); });
    const auto forward = [this](void (ctlListRecord::*signal)(const QString&), Operation operation) {
        connect(m_list, signal, this, [this, operation](const QString& pItem) { onDocument(pItem, operation); });
    };
    forward(&ctlListRecord::cmdOpen, &DocumentEditor::Edit);
    forward(&ctlListRecord::cmdDel, &DocumentEditor::Remove);
    forward(&ctlListRecord::cmdPrint, &DocumentEditor::PrintItem);
    forward(&ctlListRecord::cmdRecodificar, &DocumentEditor::ChangeHeader);
    forward(&ctlListRecord::cmdAnular, &DocumentEditor::Anular);
    connect(m_list, &ctlListRecord::cmdClose, this, &frmListFacturacion::closeWindow);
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
                guarded([&] { (m_list->*report)(item->CONTROL()); });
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
        if (!m_sub && main)
            m_sub = main->addChildWindow(this);
        QWidget* frame = m_sub ? static_cast<QWidget*>(m_sub.data()) : this;
        frame->show();
        show();
        frame->raise();
        if (m_sub && m_sub->mdiArea())
            m_sub->mdiArea()->setActiveSubWindow(m_sub);
        m_list->listView()->setFocus();
    });
}

bool frmListFacturacion::isShown() const
{
    return m_sub ? m_sub->isVisible() && isVisible() : isVisible();
}

void frmListFacturacion::load(const clsAnno& year)
{
    m_list->setLrConnection(year.Connection());
    m_list->setLrDataSource(year.FileName());
    m_list->setLrConfigFileName(LayoutFile);
    m_list->Showme();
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
        if (!(open && operation == &DocumentEditor::Edit))
            (editor->*operation)(document);
    });
}

InvoiceEditors& frmListFacturacion::editors() const
{
    InvoiceEditors* found = InvoiceEditors::of(m_tavex);
    if (!found)
        throw NvError::runtime(rt::ObjectNotSet, Window);
    return *found;
}

void frmListFacturacion::closeWindow()
{
    (m_sub ? static_cast<QWidget*>(m_sub.data()) : static_cast<QWidget*>(this))->close();
}

void frmListFacturacion::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        closeWindow();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmListFacturacion::guarded(const std::function<void()>& action) const
{
    runGuarded(Window, action);
}

}  // namespace nv
