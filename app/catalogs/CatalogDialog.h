#pragma once

#include "controls/widgets/AutoText.h"
#include "controls/widgets/EditorFrame.h"
#include "datalayer/frame/DataCollection.h"
#include "platform/prompts/Prompter.h"
#include "runtime/NvError.h"

#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class QFormLayout;
class QBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace nv {

// The frame of the small catalog dialogs: a modal window over one entry of a
// year's keyed catalog, with "Codigo:" and "Descripción:" in Frame1 and
// "Guardar" (Command1) and "Cerrar" (Command2) below.
// - Add proposes the next free code, Edit shows the collection's own item,
//   Remove asks first; each returns once the window is hidden again.
// - Edit keeps a copy of the item: a refused or failed save, and a discard,
//   put it back, so the collection's cache always equals its row.
// - Enter moves on, never saves (on a button it presses the button); Ctrl+G
//   saves. Esc, "Cerrar" and the close box ask about changes first; the close
//   box also ends the window, so the next call gets a fresh one.
// - The rights checked are those of the user logged in to the company that
//   owns the collection.
class CatalogDialog : public EditorFrame {
    Q_OBJECT
public:
    enum Mode { Loaded = 0, Adding = 1, Editing = 2 };
    // Which calls ask the user's right before the window opens; the
    // collection checks every write again.
    enum class Rights { EveryCall, RemoveOnly };

    struct Look {
        QString formName;
        QString caption;
        Rights rights = Rights::EveryCall;
        Prompter::Icon removeIcon = Prompter::Icon::Warning;
        quint32 codeBackColor = 12632256;
        int nameLength = 25;
        // The buttons stand at the top right, one above the other.
        bool buttonsBeside = false;
    };

    Mode mode() const { return m_mode; }
    // The calls of the option tables window, by the code of the selected row.
    void addEntry();
    // "Editar" and "Eliminar" on the row the list shows as `shown` (code, name): refused when
    // the entry no longer holds what the row shows or `moved` (asked once the
    // entry is read) says its record moved since (SelectedRow::stillAsShown).
    void editShownEntry(const QString& code, const QStringList& shown, const std::function<bool()>& moved);
    void removeShownEntry(const QString& code, const QStringList& shown, const std::function<bool()>& moved);
    // The collection the list shows; raises 91 while none is set.
    const DataCollection& listedCollection() const { return collection(); }

protected:
    explicit CatalogDialog(const Look& look, QWidget* parent);

    // The collection variable; raises 91 while none is set.
    virtual DataCollection& collection() const = 0;
    virtual DataItemPtr itemOf(const QString& code) = 0;
    virtual DataItemPtr newItem() const = 0;
    virtual DataItemPtr copyOf(const DataItem& item) const = 0;
    virtual void assign(DataItem& target, const DataItem& source) const = 0;
    virtual void addToCollection(const DataItemPtr& item) = 0;

    // The dialog's steps; the frame's own handle the code and the name.
    virtual void newCode() = 0;
    virtual void showItem() = 0;
    virtual void readItem() = 0;
    // Before Add or Edit shows the entry (the chart of accounts is taken here).
    virtual void prepare() {}
    // After the entry is shown, right before the window opens.
    virtual void beforeShowing() {}
    // Remove may go on to its question; false after the refusal was told.
    virtual bool mayRemove(const DataItem&) { return true; }
    // Checks of the typed values before anything is written; false after the
    // failure was told, with the focus on the field.
    virtual bool typedValuesAccepted() { return true; }
    // Once the entry is stored, before the window hides: what the person
    // should know about what was stored.
    virtual void afterSaved() {}
    // A whole number typed in `field` (a fraction rounds half to even): else
    // the failure (13 no number, 6 out of range) is reported and the focus
    // goes back to the field.
    bool typedWholeNumber(QWidget& field, const QString& text, qint16& value);

    void Add();
    void Edit(const DataItemPtr& item);
    void Remove(const DataItemPtr& item);

    const Look& look() const { return m_look; }
    const DataItemPtr& currentItem() const { return m_item; }
    // The logged-in user of the collection's company holds `action`; else told.
    bool userMay(const QString& action) const;

    AutoText* codeBox() const { return m_code; }
    AutoText* nameBox() const { return m_name; }
    // The rows of Frame1 below the code and the name.
    QFormLayout* frameRows() const { return m_rows; }
    // A section below Frame1.
    void addSection(QWidget* section);
    // A widget at the left of the buttons' row.
    void setBottomLeft(QWidget* widget);
    // A button left of "Guardar".
    QPushButton* addButton(const QString& name, const QString& caption);

    bool save() override;
    void discard() override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The entry of `code` read afresh; none, after the person was told, when
    // the row no longer shows it.
    DataItemPtr shownEntry(const QString& code, const QStringList& shown, const std::function<bool()>& moved);
    // Shows the entry in the controls, then the window, until it is hidden.
    void showEntry();
    void showModally();
    void placeButtonsLast();
    // The first control of the Tab chain still open to the user, push buttons aside; none when all are locked.
    QWidget* firstOpenBox() const;
    void restoreItem();
    void reportMissingItem();

    Look m_look;
    Mode m_mode = Loaded;
    DataItemPtr m_item;
    DataItemPtr m_snapshot;
    bool m_unloaded = false;
    bool m_buttonsPlaced = false;
    AutoText* m_code;
    AutoText* m_name;
    QFormLayout* m_rows;
    QVBoxLayout* m_sections;
    QBoxLayout* m_buttons;
};

// A dialog of one collection class and its item class: the collection
// variable and the code and name properties.
template <class Coll, class Item>
class CatalogDialogOf : public CatalogDialog {
public:
    using ItemPtr = std::shared_ptr<Item>;
    // The item's code and name properties (member functions fit).
    struct Fields {
        std::function<QString(const Item&)> code;
        std::function<void(Item&, const QString&)> setCode;
        std::function<QString(const Item&)> name;
        std::function<void(Item&, const QString&)> setName;
    };

    // The collection variable: the year's collection of the table.
    void setCollection(Coll& collection) { m_collection = &collection; }
    Coll* collectionSet() const { return m_collection; }

    void Add() { CatalogDialog::Add(); }
    void Edit(const ItemPtr& item) { CatalogDialog::Edit(item); }
    void Remove(const ItemPtr& item) { CatalogDialog::Remove(item); }

protected:
    CatalogDialogOf(const Look& look, const Fields& fields, QWidget* parent)
        : CatalogDialog(look, parent), m_fields(fields)
    {
    }

    Item& item() const { return static_cast<Item&>(*currentItem()); }
    Coll& coll() const
    {
        if (!m_collection)
            throw NvError::runtime(rt::ObjectNotSet, look().formName);
        return *m_collection;
    }

    DataCollection& collection() const override { return coll(); }
    DataItemPtr itemOf(const QString& code) override { return coll().Item(code); }
    DataItemPtr newItem() const override { return std::make_shared<Item>(); }
    DataItemPtr copyOf(const DataItem& source) const override
    {
        return std::make_shared<Item>(static_cast<const Item&>(source));
    }
    void assign(DataItem& target, const DataItem& source) const override
    {
        static_cast<Item&>(target) = static_cast<const Item&>(source);
    }
    void addToCollection(const DataItemPtr& entry) override { coll().add(std::static_pointer_cast<Item>(entry)); }

    void newCode() override { m_fields.setCode(item(), coll().getCorrelat()); }
    void showItem() override;
    void readItem() override;

private:
    QPointer<Coll> m_collection;
    Fields m_fields;
};

template <class Coll, class Item>
void CatalogDialogOf<Coll, Item>::showItem()
{
    codeBox()->setText(m_fields.code(item()));
    nameBox()->setText(m_fields.name(item()));
}

template <class Coll, class Item>
void CatalogDialogOf<Coll, Item>::readItem()
{
    m_fields.setCode(item(), codeBox()->text());
    m_fields.setName(item(), nameBox()->text());
}

}  // namespace nv
