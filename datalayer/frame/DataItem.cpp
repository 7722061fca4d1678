/*
 * Converts item members to and from Value, and reads and writes an item's XML from its schema.
 * ItemSchema::add collects the bindings; the key, name and XML methods of DataItem walk that list,
 * so a derived class needs no code of its own for plain members. Bindings made from a member
 * pointer read through fieldValue and write through assignField, which puts the blank and range
 * rules here on every value they set. The order of the bindings is also the order of the XML
 * values.
 */
#include "datalayer/frame/DataItem.h"

#include "datalayer/frame/XmlNode.h"
#include "runtime/NvError.h"
#include "platform/errors/ErrorReporter.h"

#include <limits>

namespace nv {

namespace {

// A text read back from XML that holds nothing stands for the member's empty value.
bool isBlankText(const Value& v)
{
    return v.isEmpty() || (v.isText() && v.toString().trimmed().isEmpty());
}

template <class N>
N narrowed(qint64 v)
{
    // Checked before the cast, which would otherwise change the number silently: 40000 for a
    // qint16 (at most 32767) raises Overflow instead of becoming -25536.
    if (v < std::numeric_limits<N>::min() || v > std::numeric_limits<N>::max())
        throw NvError::runtime(rt::Overflow);
    return static_cast<N>(v);
}

// Never returns normally: after the report it raises a new error with the same number and
// description, but with `procedure` as its source.
void raiseReported(const NvError& error, const QString& procedure)
{
    errorReporter()->report(error, procedure, true);
    throw NvError(error.number(), error.description(), procedure);
}

}  // namespace

Value fieldValue(const QString& v) { return Value(v); }
Value fieldValue(qint16 v) { return Value(static_cast<int>(v)); }
Value fieldValue(qint32 v) { return Value(static_cast<int>(v)); }
Value fieldValue(bool v) { return Value(v); }
Value fieldValue(double v) { return Value(v); }
Value fieldValue(const Currency& v) { return Value(v); }
Value fieldValue(const QDate& v) { return v.isValid() ? Value(v) : Value::null(); }
Value fieldValue(const QDateTime& v) { return v.isValid() ? Value(v) : Value::null(); }

// Text skips the blank test, so a value of three blanks stays three blanks here, while the numeric
// overloads turn it into 0.
void assignField(QString& member, const Value& v) { member = v.textOr(); }
void assignField(qint16& member, const Value& v) { member = isBlankText(v) ? 0 : narrowed<qint16>(v.toInt64()); }
void assignField(qint32& member, const Value& v) { member = isBlankText(v) ? 0 : narrowed<qint32>(v.toInt64()); }
// The blank test comes first so that toBool is not asked to convert a blank text.
void assignField(bool& member, const Value& v) { member = !isBlankText(v) && v.toBool(); }
void assignField(double& member, const Value& v) { member = isBlankText(v) ? 0.0 : v.toDouble(); }
void assignField(Currency& member, const Value& v) { member = isBlankText(v) ? Currency() : v.toCurrency(); }
void assignField(QDate& member, const Value& v) { member = isBlankText(v) ? QDate() : v.toDate(); }
void assignField(QDateTime& member, const Value& v) { member = isBlankText(v) ? QDateTime() : v.toDateTime(); }

QString blankFilled(const QString& value, int width)
{
    return value.isEmpty() ? QString(width, u' ') : value;
}

QString cutText(const QString& value, int width)
{
    // Width 3 turns "ABCDE" into "ABC"; a shorter text is not padded.
    return value.isEmpty() ? QStringLiteral(" ") : value.left(width);
}

ItemSchema& ItemSchema::add(FieldBinding binding)
{
    // Must precede the lines below, which record the column name and then move the binding away.
    if (binding.column.isEmpty())
        binding.column = binding.name;
    if (binding.written && !binding.addOnly)
        m_updatedColumns << binding.column;
    m_fields.append(std::move(binding));
    return *this;
}

// Answers the first Key binding by reference into the schema; a schema without one raises
// InvalidArgument with the class name.
const FieldBinding& ItemSchema::keyField() const
{
    for (const FieldBinding& f : m_fields)
        if (f.role == FieldBinding::Role::Key)
            return f;
    throw NvError::runtime(rt::InvalidArgument, m_className);
}

DataItem::~DataItem() = default;

QString DataItem::keyText() const
{
    return schema().keyField().get(*this).textOr();
}

QString DataItem::nameText() const
{
    for (const FieldBinding& f : schema().fields())
        if (f.role == FieldBinding::Role::Name)
            return f.get(*this).textOr();
    return {};
}

void DataItem::saveChildren(XmlNode&) const {}
void DataItem::loadChildren(XmlNode&) {}

qint16 DataItem::SaveXML(XmlNode* pXML) const
{
    if (!pXML)
        return 0;
    const ItemSchema& s = schema();
    try {
        pXML->CreateNode(s.className());
        pXML->EnterNode(s.className());
        // References are left to saveChildren, which runs before LeaveNode so that nested nodes
        // land inside this item's node.
        for (const FieldBinding& f : s.fields())
            if (f.role != FieldBinding::Role::Reference && f.inXml)
                pXML->WriteValue(f.name, f.get(*this).textOr());
        if (s.auditInXml()) {
            pXML->WriteValue(QStringLiteral("User"), m_user);
            pXML->WriteValue(QStringLiteral("DateEdit"), fieldValue(m_dateEdit).textOr());
        }
        saveChildren(*pXML);
        pXML->LeaveNode();
    } catch (const NvError& e) {
        raiseReported(e, s.className() + QStringLiteral(".SaveXML"));
    }
    return 0;
}

qint16 DataItem::LoadXML(XmlNode* pXML)
{
    if (!pXML)
        return 0;
    const ItemSchema& s = schema();
    try {
        pXML->EnterNode(s.className());
        if (pXML->NodeName() != s.className())
            return 0;
        // A Reference has no `set`; calling it would throw std::bad_function_call, which the
        // NvError handler below does not catch. Members are assigned one by one, so a failure
        // midway leaves the earlier ones already changed.
        for (const FieldBinding& f : s.fields())
            if (f.role != FieldBinding::Role::Reference && f.inXml)
                f.set(*this, Value(pXML->ReadValue(f.name)));
        if (s.auditInXml()) {
            m_user = pXML->ReadValue(QStringLiteral("User"));
            assignField(m_dateEdit, Value(pXML->ReadValue(QStringLiteral("DateEdit"))));
        }
        loadChildren(*pXML);
        pXML->LeaveNode();
    } catch (const NvError& e) {
        raiseReported(e, s.className() + QStringLiteral(".LoadXML"));
    }
    return 0;
}

}  // namespace nv
