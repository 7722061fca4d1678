#pragma once

#include <QString>
#include <exception>
#include <string>

namespace nv {

// Numbers of the run time's own errors that callers tell apart.
namespace rt {
constexpr qint32 InvalidArgument = 5;      // also: a keyed list's missing key
constexpr qint32 Overflow = 6;
constexpr qint32 SubscriptOutOfRange = 9;  // also: a keyed list's bad position
constexpr qint32 DivisionByZero = 11;
constexpr qint32 TypeMismatch = 13;
constexpr qint32 ObjectNotSet = 91;
constexpr qint32 InvalidUseOfNull = 94;
constexpr qint32 DuplicateKey = 457;
constexpr qint32 NoCurrentRecord = 3021;
}  // namespace rt

// The one error type of the system: a number, a description and a source,
// as the callers of every library read them.
class NvError : public std::exception {
public:
    NvError(qint32 number, QString description, QString source = {});

    // A run-time error with its standard Spanish text.
    static NvError runtime(qint32 number, QString source = {});
    static QString runtimeText(qint32 number);

    qint32 number() const noexcept { return m_number; }
    const QString& description() const noexcept { return m_description; }
    const QString& source() const noexcept { return m_source; }
    void setSource(QString source);
    void setDescription(QString description);

    const char* what() const noexcept override { return m_what.c_str(); }

private:
    void refreshWhat();

    qint32 m_number;
    QString m_description;
    QString m_source;
    std::string m_what;
};

}  // namespace nv
