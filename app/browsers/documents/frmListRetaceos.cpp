/*
 * Lists the cost sheets of an optional component and passes the list's commands on to that
 * component's editor and collection. The static open creates the component's two objects, binds
 * them to the current year and company, and only then fills and shows the window. A command
 * carries a row key, which onItem turns into a sheet ID before the sheet is looked up. Changes
 * come back as events of the collection, which refill the list or drop one row.
 */
#include "app/browsers/documents/frmListRetaceos.h"

#include "app/browsers/documents/CostSheets.h"
#include "app/shell/MainSystem.h"
#include "app/shell/TargetRegistry.h"
#include "app/shell/clsNorvanta.h"
#include "app/shell/frmMainSystem.h"
#include "controls/lists/ctlListRecord.h"
#include "controls/widgets/UiErrors.h"
#include "datalayer/company/clsAnno.h"
#include "platform/components/ComponentRegistry.h"
#include "platform/prompts/Prompter.h"
#include "runtime/NvError.h"

namespace nv {

namespace {

const QString Window = QStringLiteral("frmListRetaceos");

clsNorvanta& application()
{
    const auto& tavex = basMainSystem().gNorvanta;
    if (!tavex)
        throw NvError::runtime(rt::ObjectNotSet, Window);
    return *tavex;
}

}  // namespace

frmListRetaceos* frmListRetaceos::open(frmMainSystem* main)
{
    // Both objects are made before either is tested; if one is missing or of another type, the
    // unique_ptrs destroy whatever was made.
    std::unique_ptr<QObject> service = componentRegistry().create(clsRetaceoService::ComponentName);
    std::unique_ptr<QObject> editor = componentRegistry().create(clsRetaceoUI::ComponentName);
    if (!qobject_cast<clsRetaceoService*>(service.get()) || !qobject_cast<clsRetaceoUI*>(editor.get())) {
        prompter()->message(TargetRegistry::PlaceholderText, QString(), Prompter::Icon::Information);
        return nullptr;
    }
    // The same casts succeeded above, so neither released pointer is lost; from here the
    // constructor makes the window their parent.
    auto* window = new frmListRetaceos(qobject_cast<clsRetaceoService*>(service.release()),
                                       qobject_cast<clsRetaceoUI*>(editor.release()));
    window->m_editor->SetOwner(main);
    window->m_service->Connect(application().CurrentAnno(), application().CurrentEmpresa());
    window->m_retaceos = window->m_service->Retaceos();
    if (window->m_retaceos) {
        // A new or changed sheet may move anywhere in the list: fill it again.
        connect(window->m_retaceos, &clsRetaceos::NewItem, window, [window] { window->list()->lrListRefresh(); });
        connect(window->m_retaceos, &clsRetaceos::ChangeItem, window, [window] { window->list()->lrListRefresh(); });
        // The row key is the ID as decimal text, so sheet 42 is dropped as "42", the form onItem
        // reads back.
        connect(window->m_retaceos, &clsRetaceos::RemoveItem, window, [window](const RetaceoPtr& item) {
            if (item)
                window->list()->lrDelListItem(QString::number(item->ID()));
        });
    }
    window->ShowMe();
    window->showIn(main);
    return window;
}

frmListRetaceos::frmListRetaceos(clsRetaceoService* service, clsRetaceoUI* editor)
    : RecordListWindow(Window, QStringLiteral("Lista de retaceos"))
    , m_service(service)
    , m_editor(editor)
{
    // The component's objects go with the window.
    m_service->setParent(this);
    m_editor->setParent(this);
    connect(list(), &ctlListRecord::cmdAdd, this, [this](const QString&) { guarded([this] { m_editor->Add(); }); });
    connect(list(), &ctlListRecord::cmdOpen, this, [this](const QString& pItem) {
        onItem(pItem, [this](qint32 id) {
            if (const RetaceoPtr item = m_retaceos->Item(id))
                m_editor->Edit(item);
        });
    });
    connect(list(), &ctlListRecord::cmdDel, this, [this](const QString& pItem) {
        onItem(pItem, [this](qint32 id) {
            if (!prompter()->askNoFirst(QStringLiteral("Esta seguro de eliminar el registro"), QString()))
                return;
            // Looked up after the answer, so a sheet gone while the question was open is not
            // removed. The row itself is dropped by the RemoveItem handler set in open.
            if (const RetaceoPtr item = m_retaceos->Item(id))
                m_retaceos->Remove(item);
        });
    });
    connect(list(), &ctlListRecord::cmdPrint, this, [this](const QString& pItem) {
        onItem(pItem, [this](qint32 id) {
            if (const RetaceoPtr item = m_retaceos->Item(id))
                m_editor->PrintItem(item);
        });
    });
}

void frmListRetaceos::ShowMe()
{
    guarded([this] {
        const auto& anno = application().CurrentAnno();
        if (!anno)
            throw NvError::runtime(rt::ObjectNotSet, Window);
        list()->setLrConnection(anno->Connection());
        list()->setLrRecordSource({QStringLiteral("Retaceos"), QStringLiteral("ID")});
        list()->setLrDataSource(anno->FileName());
        list()->setLrConfigFileName(LayoutFile);
        list()->Showme();
    });
}

void frmListRetaceos::onItem(const QString& pItem, const std::function<void(qint32 id)>& action)
{
    guarded([&] {
        // This test lets the actions use m_retaceos without checking it again.
        if (pItem.isEmpty() || !m_retaceos)
            return;
        // "17" gives 17; text that is no number, or one beyond 32 bits, raises TypeMismatch
        // instead of acting on sheet 0.
        bool number = false;
        const qint32 id = pItem.toInt(&number);
        if (!number)
            throw NvError::runtime(rt::TypeMismatch, Window);
        action(id);
    });
}

}  // namespace nv
