#pragma once

#include "runtime/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <memory>
#include <typeinfo>
#include <variant>

namespace nv {

// A value of any type, as the run time's variant: Empty (never assigned),
// Null (no value, as a database column), Missing (an optional argument left
// out), a Boolean, a whole number, a double, an amount, a text, a date with an
// optional time, or a shared object.
//
// Dates are naive local date-times: no time zone travels with them.
class Value {
public:
    enum class Type { Empty, Null, Missing, Boolean, Integer, Double, Currency, Text, Date, Object };

    Value() = default;
    Value(bool v) : m_data(v) {}
    Value(int v) : m_data(static_cast<qint64>(v)) {}
    Value(qint64 v) : m_data(v) {}
    Value(double v) : m_data(v) {}
    Value(nv::Currency v) : m_data(v) {}
    Value(const QString& v) : m_data(v) {}
    Value(QString&& v) : m_data(std::move(v)) {}
    Value(const char16_t* v) : m_data(QString::fromUtf16(v)) {}
    Value(const char*) = delete;  // say QStringLiteral or u"…" so encodings stay explicit
    Value(QDate v) : m_data(QDateTime(v, QTime(0, 0), Qt::UTC)) {}
    Value(const QDateTime& v) : m_data(naive(v)) {}

    static Value null() { Value v; v.m_data = NullTag{}; return v; }
    static Value missing() { Value v; v.m_data = MissingTag{}; return v; }
    template <class T>
    static Value object(std::shared_ptr<T> object)
    {
        Value v;
        v.m_data = ObjectRef{std::static_pointer_cast<void>(std::move(object)), &typeid(T)};
        return v;
    }

    Type type() const;
    bool isEmpty() const { return type() == Type::Empty; }
    bool isNull() const { return type() == Type::Null; }
    bool isMissing() const { return type() == Type::Missing; }
    bool isNumeric() const;  // Boolean, Integer, Double or Currency
    bool isText() const { return type() == Type::Text; }
    bool isDate() const { return type() == Type::Date; }
    bool isObject() const { return type() == Type::Object; }

    // Conversions as the run time does them: Null raises 94, a text that is no
    // number raises 13, a value out of range raises 6; whole numbers round half to even.
    bool toBool() const;
    qint64 toInt64() const;
    qint32 toInt32() const;
    double toDouble() const;
    nv::Currency toCurrency() const;
    // Empty is "", Null raises 94; numbers use "." as decimal; dates "dd/MM/yyyy" [+ " HH:mm:ss"].
    QString toString() const;
    QDateTime toDateTime() const;
    QDate toDate() const { return toDateTime().date(); }

    // The text of the value, or `fallback` for Empty and Null.
    QString textOr(const QString& fallback = {}) const;

    // Makes the value the text of UTF-8 bytes, as QString::fromUtf8 reads
    // them. A text no other value shares keeps its storage: rows read one
    // after another into one place allocate nothing.
    void assignUtf8(const char* bytes, qsizetype size);
    // The same for the other kinds a stored column reads as, each as its
    // constructor makes it, in place rather than through a Value made first.
    void assignNull() { m_data = NullTag{}; }
    void assignBoolean(bool v) { m_data = v; }
    void assignInteger(qint64 v) { m_data = v; }
    void assignDouble(double v) { m_data = v; }
    void assignCurrency(nv::Currency v) { m_data = v; }
    void assignDate(const QDateTime& v) { m_data = naive(v); }

    template <class T>
    std::shared_ptr<T> toObject() const
    {
        if (const auto* o = std::get_if<ObjectRef>(&m_data); o && *o->type == typeid(T))
            return std::static_pointer_cast<T>(o->pointer);
        return nullptr;
    }

    // Same type and same value (objects: same instance).
    friend bool operator==(const Value& a, const Value& b);

private:
    // The date and time as they read, kept without a time zone.
    static QDateTime naive(const QDateTime& v)
    {
        return v.timeSpec() == Qt::UTC ? v : QDateTime(v.date(), v.time(), Qt::UTC);
    }

    struct NullTag {
        friend bool operator==(NullTag, NullTag) { return true; }
    };
    struct MissingTag {
        friend bool operator==(MissingTag, MissingTag) { return true; }
    };
    struct ObjectRef {
        std::shared_ptr<void> pointer;
        const std::type_info* type = nullptr;
        friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.pointer == b.pointer; }
    };

    std::variant<std::monostate, NullTag, MissingTag, bool, qint64, double, nv::Currency, QString, QDateTime, ObjectRef>
        m_data;
};

}  // namespace nv
