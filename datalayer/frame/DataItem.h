#pragma once

#include "runtime/Currency.h"
#include "runtime/Value.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace nv {

class DataItem;
class XmlNode;

// One property of an item class as the frame reads, writes and serialises it:
// its name (also its XML element), its column in the table and how to get and
// set it as a Value.
struct FieldBinding {
    // Reference: an assigned object stored as its code; its collection reads
    // it (the frame does not) and the item writes it to XML as its own node.
    enum class Role { Plain, Key, Name, Reference };

    QString name;
    QString column;  // the property's name when the column has the same one
    Role role = Role::Plain;
    std::function<Value(const DataItem&)> get;
    // Receives a typed value read from the row, or a text read from XML.
    std::function<void(DataItem&, const Value&)> set;  // none for a Reference
    bool inXml = true;  // false: stored in the table only
    bool written = true;  // false: read from the table, never written by the item's collection
    bool addOnly = false;  // true: written when the row is added, never by Update
    // Receives the value of a row when reading a row differs from set (a setter's rules apply); none: set.
    std::function<void(DataItem&, const Value&)> fromRow{};
};

// Conversions between the member types of items and Values. A text read back
// from XML is converted to the member's type; an empty text gives the empty value.
Value fieldValue(const QString& v);
Value fieldValue(qint16 v);
Value fieldValue(qint32 v);
Value fieldValue(bool v);
Value fieldValue(double v);
Value fieldValue(const Currency& v);
Value fieldValue(const QDate& v);       // an invalid date is Null
Value fieldValue(const QDateTime& v);   // an invalid date is Null
void assignField(QString& member, const Value& v);
void assignField(qint16& member, const Value& v);
void assignField(qint32& member, const Value& v);
void assignField(bool& member, const Value& v);
void assignField(double& member, const Value& v);
void assignField(Currency& member, const Value& v);
void assignField(QDate& member, const Value& v);
void assignField(QDateTime& member, const Value& v);

// The setter rules of item texts. Blank-fill: exactly the empty text becomes
// `width` blanks, any other text is kept whole. Cut: the empty text becomes one
// blank, any other text keeps its first `width` characters.
QString blankFilled(const QString& value, int width);
QString cutText(const QString& value, int width);

// The description of one item class: its class name (the XML node name and
// the start of its error sources), its properties in class order, and whether
// its table keeps the audit columns User and DateEdit. Built once per class:
//
//     static const ItemSchema schema = ItemSchema(u"clsMarca")
//         .key(u"Marca", &clsMarca::m_marca)
//         .nameField(u"Nombre", &clsMarca::m_nombre);
class ItemSchema {
public:
    explicit ItemSchema(QString className) : m_className(std::move(className)) {}

    template <class T, class M>
    ItemSchema& key(const QString& name, M T::*member, const QString& column = {})
    {
        return add(bind(name, member, column, FieldBinding::Role::Key));
    }
    // The name property, which Append fills.
    template <class T, class M>
    ItemSchema& nameField(const QString& name, M T::*member, const QString& column = {})
    {
        return add(bind(name, member, column, FieldBinding::Role::Name));
    }
    template <class T, class M>
    ItemSchema& field(const QString& name, M T::*member, const QString& column = {})
    {
        return add(bind(name, member, column, FieldBinding::Role::Plain));
    }
    // A property kept in the table but not in the item's XML node.
    template <class T, class M>
    ItemSchema& storedOnly(const QString& name, M T::*member, const QString& column = {})
    {
        FieldBinding binding = bind(name, member, column, FieldBinding::Role::Plain);
        binding.inXml = false;
        return add(std::move(binding));
    }
    // A property whose value read from a row passes the item's setter, so its
    // rules apply (an empty account column reads as blanks); XML reads it unchanged.
    template <class T, class M>
    ItemSchema& field(const QString& name, M T::*member, void (T::*setter)(const M&), const QString& column = {})
    {
        FieldBinding binding = bind(name, member, column, FieldBinding::Role::Plain);
        binding.fromRow = [setter](DataItem& item, const Value& v) {
            M value{};
            assignField(value, v);
            (static_cast<T&>(item).*setter)(value);
        };
        return add(std::move(binding));
    }
    // A property the collection reads from its row but never writes (a balance other processes keep).
    template <class T, class M>
    ItemSchema& readOnly(const QString& name, M T::*member, const QString& column = {})
    {
        FieldBinding binding = bind(name, member, column, FieldBinding::Role::Plain);
        binding.written = false;
        return add(std::move(binding));
    }
    // A property that is not a plain member (an assigned object stored as its code).
    ItemSchema& add(FieldBinding binding);
    // The table has no User and DateEdit columns: they are neither read nor written.
    ItemSchema& withoutAudit()
    {
        m_audit = false;
        return *this;
    }

    // The item's XML node holds no "User" and "DateEdit" values.
    ItemSchema& withoutAuditInXml()
    {
        m_auditInXml = false;
        return *this;
    }

    const QString& className() const { return m_className; }
    const QList<FieldBinding>& fields() const { return m_fields; }
    // The columns Update writes: what another workstation's save may change under a reader.
    const QStringList& updatedColumns() const { return m_updatedColumns; }
    bool audit() const { return m_audit; }
    bool auditInXml() const { return m_auditInXml; }
    const FieldBinding& keyField() const;

private:
    template <class T, class M>
    static FieldBinding bind(const QString& name, M T::*member, const QString& column, FieldBinding::Role role)
    {
        return FieldBinding{
            name, column.isEmpty() ? name : column, role,
            [member](const DataItem& item) { return fieldValue(static_cast<const T&>(item).*member); },
            [member](DataItem& item, const Value& v) { assignField(static_cast<T&>(item).*member, v); }};
    }

    QString m_className;
    QList<FieldBinding> m_fields;
    QStringList m_updatedColumns;
    bool m_audit = true;
    bool m_auditInXml = true;
};

// The base of every item class of the data layer: one row of a table of the
// working year, with the audit fields and the bookmark of its row. Derived
// classes hold their properties as plain members and describe them in schema().
class DataItem {
public:
    DataItem() = default;
    virtual ~DataItem();
    DataItem(const DataItem&) = default;
    DataItem& operator=(const DataItem&) = default;

    virtual const ItemSchema& schema() const = 0;

    // The date of the last write of the row and the code of the user who made it.
    const QDate& DateEdit() const { return m_dateEdit; }
    void setDateEdit(const QDate& value) { m_dateEdit = value; }
    const QString& User() const { return m_user; }
    void setUser(const QString& value) { m_user = value; }
    // The row id of the item's row; Empty before the row is stored.
    const Value& Bookmark() const { return m_bookmark; }
    void setBookmark(const Value& value) { m_bookmark = value; }

    // What the row held, in the columns its collection writes, when the item
    // was last read from it or written to it; empty for an item never read
    // from a row. A save compares it with what the row holds then.
    const QList<Value>& seenRow() const { return m_seenRow; }
    void setSeenRow(QList<Value> values) { m_seenRow = std::move(values); }

    // The value of the key property as text.
    QString keyText() const;
    // The value of the name property as text; empty for an item without one.
    QString nameText() const;
    // The date a write of this item is checked against (closed day, read-only
    // month); invalid for items whose writes have no date.
    virtual QDate writeDate() const { return {}; }

    // Writes the item as one node named after its class: every property as a
    // value in class order, then "User" and "DateEdit" (unless its schema
    // says none). Nothing when pXML is none. Always 0.
    qint16 SaveXML(XmlNode* pXML) const;
    // Reads the item back from the node named after its class; a current node
    // of another name reads nothing. Nothing when pXML is none. Always 0.
    qint16 LoadXML(XmlNode* pXML);

protected:
    // Nested objects written as their own nodes inside the item's node.
    virtual void saveChildren(XmlNode& xml) const;
    virtual void loadChildren(XmlNode& xml);

private:
    QDate m_dateEdit;
    QString m_user;
    Value m_bookmark;
    QList<Value> m_seenRow;
};

using DataItemPtr = std::shared_ptr<DataItem>;

}  // namespace nv
