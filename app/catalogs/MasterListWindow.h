#pragma once

#include "app/browsers/BrowserWindow.h"
#include "app/catalogs/ListWindowSupport.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/documents/clsTransacciones.h"

#include <QPointer>

namespace nv {

// What the article and account lists share: the buttons "Adicionar",
// "Abrir", "Eliminar" and "Cerrar", the one editor of the list (closed with
// it), the commands that act on the selected rows through the collection
// (open, remove, copy, paste), the collection's events and the change of year.
// `Catalog` is the year's collection of `Item`s, `Editor` its editor.
template <class Catalog, class Editor, class Item>
class MasterListWindow : public BrowserWindow {
public:
    using ItemPtr = std::shared_ptr<Item>;

    // `records`: where the year stores the listed records.
    MasterListWindow(const QString& name, qint16 clipboardType, db::RecordSource records)
        : m_editor(new Editor), m_name(name), m_clipboardType(clipboardType)
    {
        setObjectName(name);
        setRecordSource(std::move(records));
        setButtons({{QStringLiteral("Command1"), QStringLiteral("Adicionar"), [this] { Add(); }},
                    {QStringLiteral("Command2"), QStringLiteral("Abrir"), [this] { Edit(); }},
                    {QStringLiteral("Command3"), QStringLiteral("Eliminar"), [this] { Remove(); }},
                    {QStringLiteral("Command4"), QStringLiteral("Cerrar"), [this] { hideWindow(); }}});
    }
    ~MasterListWindow() override
    {
        // The list's editor goes with it.
        if (m_editor)
            m_editor->disposeLater();
    }

    Editor& editor() const { return *m_editor; }

    void Edit() override
    {
        if (const ItemPtr item = selectedItemAsShown())
            m_editor->Edit(item);
    }
    void Remove() override
    {
        if (const ItemPtr item = selectedItemAsShown())
            m_editor->Remove(item);
    }
    void Copy() override
    {
        copyToClipboard(m_clipboardType, selectedKeys(),
                        [this](const QString& key) -> std::shared_ptr<void> { return m_catalog->Item(recordKey(key)); });
    }
    void Paste() override
    {
        pasteFromClipboard(m_clipboardType, m_name, [this](const std::shared_ptr<void>& object) {
            m_catalog->Paste(std::static_pointer_cast<Item>(object));
        });
    }
    void PrintDocument() override {}

protected:
    // The year's collection the list shows.
    virtual Catalog& catalogOf(clsTransacciones& documents) const = 0;
    // The code in the row key of an item.
    virtual QString codeOf(const Item& item) const = 0;
    // The row the list shows for `item`.
    virtual ListRow rowOf(const Item& item) const = 0;
    // The collection's events: an item stored anew, and one changed.
    virtual void itemAdded(const ItemPtr& item) = 0;
    virtual void itemChanged(const ItemPtr& item) = 0;
    // Empties the list and fills it with the items that meet the tabs' and `filter`'s conditions.
    virtual void FillList(const ListFilter& filter = {}) = 0;
    void refill() override { FillList(); }

    // Follows the year's collection and hands the editor its documents.
    void bind(clsTransacciones& documents)
    {
        if (m_catalog)
            QObject::disconnect(m_catalog, nullptr, this, nullptr);
        m_catalog = &catalogOf(documents);
        m_editor->setMainCatalog(documents);
        QObject::connect(m_catalog, &Catalog::NewItem, this,
                         [this](const ItemPtr& item) { guarded([&] { if (item) itemAdded(item); }); });
        QObject::connect(m_catalog, &Catalog::ChangeItem, this,
                         [this](const ItemPtr& item) { guarded([&] { if (item) itemChanged(item); }); });
        QObject::connect(m_catalog, &Catalog::RemoveItem, this, [this](const ItemPtr& item) {
            if (item)
                rows().removeRowOf(rowKey(codeOf(*item)));
        });
    }

    void yearChanged(const std::shared_ptr<clsEmpresa>&, const std::shared_ptr<clsAnno>& anno) override
    {
        if (!anno)
            return;
        clsTransacciones& documents = clsTransacciones::of(*anno);
        // The editor's work belongs to the year it was opened in: offered for saving, then put away.
        if (m_editor->isShown()) {
            m_editor->settleUnsaved();
            m_editor->hideWindow();
        }
        bind(documents);
        FillList();
    }
    bool mayClose() override { return m_editor->settleUnsaved(); }

    // The item of the selected row read afresh; none without a selected row or
    // an item, or, after the person was told, when the row no longer shows
    // what its record holds (see stillAsShown).
    ItemPtr selectedItemAsShown()
    {
        const QString key = commandKey();
        if (key.isEmpty() || !m_catalog)
            return nullptr;
        const ItemPtr item = m_catalog->Item(recordKey(key));
        return stillAsShown(key, item ? std::optional<ListRow>(rowOf(*item)) : std::nullopt) ? item : nullptr;
    }

    Catalog* m_catalog = nullptr;
    QPointer<Editor> m_editor;

private:
    QString m_name;
    qint16 m_clipboardType;
};

}  // namespace nv
