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
constexpr qint32 InternalError = 51;       // a failure that is not the program's own error
constexpr qint32 TypeMismatch = 13;
constexpr qint32 ObjectNotSet = 91;
constexpr qint32 InvalidUseOfNull = 94;
constexpr qint32 DuplicateKey = 457;
constexpr qint32 NoCurrentRecord = 3021;
}  // namespace rt

// Numbers of the database layer's errors, as its callers tell them apart.
// Only a lock conflict (another workstation holds the file) carries LockConflict.
namespace dberr {
constexpr qint32 LockConflict = static_cast<qint32>(0x80004005);
constexpr qint32 MultipleStepFailed = static_cast<qint32>(0x80040E21);
constexpr qint32 CommandFailed = static_cast<qint32>(0x80040E14);
constexpr qint32 IntegrityViolation = static_cast<qint32>(0x80040E2F);
constexpr qint32 DataOverflow = static_cast<qint32>(0x80040E57);
constexpr qint32 WrongPassword = static_cast<qint32>(0x80040E4D);
constexpr qint32 NotADatabase = static_cast<qint32>(0x80040E4C);
constexpr qint32 RowDeleted = static_cast<qint32>(0x80040E23);   // a row another connection deleted
constexpr qint32 ItemNotFound = static_cast<qint32>(0x800A0CC1);  // no field or query of that name
}  // namespace dberr

// The one error type of the system: a number, a description and a source,
// as the callers of every library read them.
class NvError : public std::exception {
public:
    NvError(qint32 number, QString description, QString source = {});

    // A run-time error with its standard Spanish text.
    static NvError runtime(qint32 number, QString source = {});
    static QString runtimeText(qint32 number);
    // The exception being handled, as the program's error; call it inside a
    // catch block only. Any other exception becomes InternalError of `source`.
    static NvError fromCurrentException(const QString& source);

    // A description that carries the database engine's own text after the
    // system's: the log keeps it, users never see it.
    static QString withEngineText(const QString& description, const QString& engineText);
    // The description as users see it, and as the log writes it.
    static QString shownText(const QString& description);
    static QString loggedText(const QString& description);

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
