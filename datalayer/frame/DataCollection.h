#pragma once

#include "datalayer/frame/DataItem.h"
#include "platform/db/ListFilter.h"
#include "datalayer/frame/YearContext.h"
#include "runtime/KeyedList.h"
#include "platform/errors/DataEnums.h"
#include "platform/errors/DataErrors.h"
#include "platform/db/RowDigest.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace nv {

namespace db {
class Connection;
class Recordset;
}  // namespace db
class clsUser;

// No code is left for getCorrelat to propose; the table's name follows (" <Marcas>").
inline constexpr DataErrorCode NoFreeCode{dataerr::component(0x225), u"No hay códigos libres", DetailJoin::Direct};

// One check a write passes before it touches the table, in the order a
// collection lists them.
enum class WriteCheck {
    ClosedDay,     // the item's date is a closed day: 0x80040224
    ReadOnlyMonth, // the month of the item's date is read-only: 0x80040210
    Right,         // the user's RightAppend / RightEdit / RightDelete: Status SONotRight, 0x80040208 / 9 / A
    Role,          // the company's role request for the collection's role name: same as Right
};

// A table whose rows refer to the collection's codes; a code is removable only
// while no row of any dependant holds it.
struct Dependant {
    QString table;
    QString column;
    QString condition = {};  // an extra SQL condition on the dependant's rows, written by code; empty: every row
};

// A catalog's own order of codes, for codes that are not plain numbers.
class CodeSequence {
public:
    virtual ~CodeSequence() = default;
    // The code proposed after `greatest`, the greatest code in use in text
    // order (empty when none is); empty when the sequence has nothing to
    // propose after it.
    virtual QString after(const QString& greatest) const = 0;
    // Every code of the sequence, in order: the free ones are searched when the proposal is taken.
    virtual QStringList all() const = 0;
};

// How getCorrelat proposes a code: numeric codes of `width` digits from 1,
// counted below `limit` and proposed up to it when it is not 0 (the higher
// codes of document and bundle types belong to built-ins); or the catalog's
// own `sequence` when it has one.
struct CodeRule {
    int width = 2;
    int limit = 0;
    const CodeSequence* sequence = nullptr;
};

// What makes one keyed collection: its table and key, the role name of its
// role requests, its checks, whether Remove runs in a transaction, the dependants
// of RecordIsEmpty and whether it raises events. One static instance per class.
struct CollectionTraits {
    QString className;  // the start of its error sources and report names: "clsMarcas"
    // Sources and report names that are not "<className>.<method>", by method:
    // "connect", "add", "add.right" (add's rights refusal; else add's),
    // "Update", "remove", "item", "getcorrelat".
    QHash<QString, QString> sources;
    QString table;      // "Marcas"
    QString keyColumn;  // "Marca"
    QString role;       // "Marcas"; empty: no role request
    QList<WriteCheck> addChecks{WriteCheck::Right, WriteCheck::Role};
    QList<WriteCheck> changeChecks{WriteCheck::Right, WriteCheck::Role};  // Update and Remove
    bool removeInTransaction = false;
    QList<Dependant> dependants;
    CodeRule codes;
    bool raisesEvents = true;
    // Update may give a row a new code. Where rows of other tables name the
    // code, a new one would leave them pointing nowhere: Update refuses it.
    bool keyChangeable = true;
    // Columns that postings and counters move (a balance, the next number):
    // no part of the version a list keeps of a row.
    QStringList movedColumns = {};
};

// The frame of every keyed collection of a working year: the only writer of
// its table, caching its rows as a keyed list of items (key = the item's
// code, compared without regard to letter case).
//
// Every write sets Status to SONormal, passes the collection's checks in
// order, then writes. `add` and Update write in one transaction; a failed add leaves
// table, list and events untouched. Every write changes the list and raises
// its event only once its rows are committed: at once, or, inside a caller's
// transaction (where the write is a savepoint or part of the caller's level),
// when the caller's outermost level commits. When the caller rolls back
// instead, nothing is raised and the list stays as it was (an updated item is
// read again from its row, an added one loses its bookmark). Stored rows
// carry the writer's code and today's date where the table has them. Refusals
// raise the data layer's codes directly; other failures are reported to the
// error service, undone, leave Status SOProcessCancel and are raised again.
//
// Values reach the database as bound parameters only; Filter takes a
// condition of known columns and bound values (ListFilter).
class DataCollection : public QObject, public DataParent {
    Q_OBJECT
public:
    ~DataCollection() override;
    DataCollection(const DataCollection&) = delete;
    DataCollection& operator=(const DataCollection&) = delete;

    StatusObjectEnum Status() const { return m_status; }
    // The working year's connection; none before connect.
    const std::shared_ptr<db::Connection>& Connection() const { return m_connection; }
    // The year this collection belongs to (through its parent). Raises run-time error 91 before connect.
    YearContext& yearContext() override;

    // Connects once (later calls answer true at once): keeps the parent, takes
    // the year's connection, connects the child collections, opens and loads
    // the table. A failure is reported, leaves Status SOProcessCancel and answers false.
    bool connect(DataParent& parent);
    bool isConnected() const { return m_connected; }

    int Count() const { return m_items.count(); }
    // Where its rows are stored, for the versions a list keeps of them.
    db::RecordSource records() const { return {m_traits.table, m_traits.keyColumn, {}, m_traits.movedColumns}; }
    // Rewrites the row of the cached item with that code from the item;
    // refuses (ChangedElsewhere) a row another workstation wrote after the item was read.
    bool Update(const QString& xItem);
    // Deletes the row of that code when no dependant refers to it; 1 on success.
    // Refuses (ChangedElsewhere) a row another workstation wrote after the item was read.
    qint16 Remove(const QString& xItem);
    // True when a row of the table has that key.
    bool Find(const QString& xString);
    // True when no row of any dependant refers to the code.
    bool RecordIsEmpty(const QString& xItem);
    // Keeps the condition and reloads the list with the rows that meet it (all rows when empty).
    void Filter(const ListFilter& xfilter);
    // Reads the table again (under the current filter) and reloads the list.
    void Refresh();
    // The next free code: the highest numeric code plus one, or, when that is
    // taken or out of range, the first free one. Raises 0x80040225 when no code is free.
    QString getCorrelat();

Q_SIGNALS:
    void NewItem(const std::shared_ptr<nv::DataItem>& item);
    void ChangeItem(const std::shared_ptr<nv::DataItem>& item);
    void RemoveItem(const nv::Value& code);

protected:
    explicit DataCollection(const CollectionTraits& traits, QObject* parent = nullptr);

    // A new empty item of the collection's class.
    virtual DataItemPtr createItem() const = 0;
    // Connects the child collections, in the class's order; false stops the connect.
    virtual bool connectChildren() { return true; }
    // Reads what the frame does not read itself (assigned objects) from the current row.
    virtual void afterRead(DataItem& item, const db::Recordset& row);
    // Refuses an item whose values the table must not hold, before add or
    // Update writes anything (0x8004020F with the reason); Status stays SONormal.
    virtual void checkValues(const DataItem& item, const QString& src) const;
    // Rows of other tables that belong with a new row, written in add's transaction.
    virtual void addRelatedRows(const DataItem& item);
    // Refuses, before Remove deletes anything, an item that must stay (raises the refusal).
    virtual void checkRemoval(const DataItem& item, const QString& src) const;
    // Rows of other tables that go with a removed row, deleted in Remove's transaction.
    virtual void removeRelatedRows(const QString& code);

    DataItemPtr addItem(const DataItemPtr& xItem);
    // A new item, already named, stored by add under the proposed code.
    DataItemPtr appendItem(const DataItemPtr& named);
    // The cached item re-read from its row; none when the code is not in the list.
    DataItemPtr itemByCode(const QString& xItem);
    // The cached item at a position from 1, re-read; raises 9 out of range.
    DataItemPtr itemAt(int position);
    const KeyedList<DataItemPtr>& items() const { return m_items; }

    // The logged-in user; raises run-time error 91 when there is none.
    std::shared_ptr<clsUser> loggedUser();
    // Runs `apply` (the list's change and event of a write) once the write is
    // committed, and `undo` if the caller's transaction rolls it back instead.
    // Failures are reported under `src`: the write itself stands.
    void whenCommitted(const QString& src, std::function<void()> apply, std::function<void()> undo = {});

private:
    db::Connection& connection() const;
    DataItemPtr store(const DataItemPtr& item, bool proposeCode);
    void check(RoleAction action, const QList<WriteCheck>& checks, const DataItem* item, const QString& src);
    void forgetRolledBackRows();
    [[noreturn]] void raiseChangeFailure(const NvError& error, const QString& src);
    void rekey(const QString& oldKey, const QString& newKey, const DataItemPtr& item);
    void openMain();
    void loadList();
    void readRecord(DataItem& item);
    void writeRecord(const DataItem& item, bool adding);
    DataItemPtr reread(const DataItemPtr& item);
    QString source(const char16_t* method) const;
    QString source(const char16_t* method, const char16_t* fallback) const;

    const CollectionTraits& m_traits;
    DataParent* m_parent = nullptr;
    std::shared_ptr<db::Connection> m_connection;
    std::unique_ptr<db::Recordset> m_main;
    ListFilter m_filter;
    KeyedList<DataItemPtr> m_items;
    bool m_connected = false;
    StatusObjectEnum m_status = StatusObjectEnum::SONormal;
};

// The typed face of a keyed collection of items of class T.
template <class T>
class KeyedCollection : public DataCollection {
public:
    using ItemPtr = std::shared_ptr<T>;

    // Stores a new row from the item; answers the item, now with its bookmark.
    ItemPtr add(const ItemPtr& xItem) { return std::static_pointer_cast<T>(addItem(xItem)); }
    ItemPtr Paste(const ItemPtr& xItem) { return add(xItem); }
    // The cached item of that code, re-read from its row; none when there is no such code.
    ItemPtr Item(const QString& xItem) { return std::static_pointer_cast<T>(itemByCode(xItem)); }
    // The cached item at a position from 1, re-read from its row.
    ItemPtr Item(int position) { return std::static_pointer_cast<T>(itemAt(position)); }

    // The cached items in load order, as they were last read.
    class const_iterator {
    public:
        explicit const_iterator(KeyedList<DataItemPtr>::const_iterator it) : m_it(it) {}
        ItemPtr operator*() const { return std::static_pointer_cast<T>(*m_it); }
        const_iterator& operator++()
        {
            ++m_it;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return m_it == other.m_it; }

    private:
        KeyedList<DataItemPtr>::const_iterator m_it;
    };
    const_iterator begin() const { return const_iterator(items().begin()); }
    const_iterator end() const { return const_iterator(items().end()); }

protected:
    explicit KeyedCollection(const CollectionTraits& traits, QObject* parent = nullptr)
        : DataCollection(traits, parent)
    {
    }
    DataItemPtr createItem() const override { return std::make_shared<T>(); }
};

// A keyed collection whose items have a name property (setNombre): Append
// adds a row with the proposed code and a typed name (the editors' drop-down
// lists use it).
template <class T>
class AppendableCollection : public KeyedCollection<T> {
public:
    // Stores a new item with the next free code and `xNombre` as its name
    // (through the item's setter), and answers it.
    std::shared_ptr<T> Append(const Value& xNombre)
    {
        auto item = std::make_shared<T>();
        item->setNombre(xNombre.textOr());
        return std::static_pointer_cast<T>(this->appendItem(item));
    }

protected:
    using KeyedCollection<T>::KeyedCollection;
};

}  // namespace nv
