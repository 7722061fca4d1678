#include "datalayer/company/clsCorrelativos.h"

#include "datalayer/frame/YearContext.h"
#include "library/clsLibraryString.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/DataErrors.h"
#include "platform/errors/ErrorReporter.h"
#include "platform/errors/LockRetry.h"
#include "platform/writes/WriteCore.h"

namespace nv {

namespace {

const QString UpdateSource = QStringLiteral("clsCorrelativos.UpdateCorrelativo");

// A number split around its last run of digits: "A-0099x" is "A-", "0099", "x".
struct NumberParts {
    QString prefix;
    QString digits;
    QString suffix;

    explicit NumberParts(const QString& number)
    {
        const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
        qsizetype end = number.size();
        while (end > 0 && !isDigit(number[end - 1]))
            --end;
        qsizetype start = end;
        while (start > 0 && isDigit(number[start - 1]))
            --start;
        prefix = number.left(start);
        digits = number.mid(start, end - start);
        suffix = number.mid(end);
    }

    // The digits without leading zeros ("" for zero), which compare by length then text.
    QString magnitude() const
    {
        qsizetype i = 0;
        while (i < digits.size() && digits[i] == QLatin1Char('0'))
            ++i;
        return digits.mid(i);
    }
};

// True unless `number` is not after `stored` in the same series (same text
// around the last run of digits), so that a counter never moves backwards.
bool isLater(const QString& number, const QString& stored)
{
    // Documents store their numbers right-aligned with blanks: "       9" and "      10" are one series.
    const NumberParts a(number.trimmed());
    const NumberParts b(stored.trimmed());
    if (a.digits.isEmpty() || b.digits.isEmpty() || QString::compare(a.prefix, b.prefix, Qt::CaseInsensitive) != 0
        || QString::compare(a.suffix, b.suffix, Qt::CaseInsensitive) != 0)
        return QString::compare(number, stored, Qt::CaseInsensitive) != 0;
    const QString x = a.magnitude();
    const QString y = b.magnitude();
    return x.size() != y.size() ? x.size() > y.size() : x > y;
}

db::Command counterRow(db::Connection& connection, const QString& key)
{
    db::Command select(connection, QStringLiteral("SELECT * FROM Correlativos WHERE Codigo = :key"));
    select.bind(QStringLiteral("key"), Value(key));
    return select;
}

bool isLockNumber(const NvError& error)
{
    return db::isLockConflict(error) || error.number() == dberr::MultipleStepFailed;
}

}  // namespace

clsCorrelativos::clsCorrelativos() = default;
clsCorrelativos::~clsCorrelativos() = default;

bool clsCorrelativos::connect(DataParent& owner)
{
    try {
        m_connection = owner.yearContext().yearConnection();
        if (!m_connection)
            throw NvError::runtime(rt::ObjectNotSet);
        return true;
    } catch (const NvError& e) {
        errorReporter()->report(e, QStringLiteral("clsCorrelativos.connect"), true);
        return false;
    }
}

QString clsCorrelativos::GetCorrelativo(const QString& pCodigo)
{
    if (!m_connection)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsCorrelativos.GetCorrelativo"));
    db::Recordset row;
    row.openStatic(counterRow(*m_connection, pCodigo));
    const Value stored = row.eof() ? Value::null() : row.field(QStringLiteral("Correlativo"));
    // A number stored right-aligned advances without its blanks: "       9" gives "10", which the
    // editors align again, where "       10" would be cut back to its first eight characters.
    m_correlativo = stored.isNull() ? QStringLiteral("1") : clsLibraryString::SumarCadena(stored.toString().trimmed());
    return m_correlativo;
}

bool clsCorrelativos::UpdateCorrelativo(const QString& key, const QString& number)
{
    // Lock conflicts were reported before the retry question.
    const FailureReport reportUnlessLock = [](const NvError& e, const QString& source) {
        if (!isLockNumber(e))
            errorReporter()->report(e, source, true);
    };
    WriteCore write(m_status, UpdateSource, reportUnlessLock, WriteCore::Raise::Extended);
    write.run([&] {
        if (!m_connection)
            throw NvError::runtime(rt::ObjectNotSet);
        runAskingOnLockOutsideTransaction(
            m_connection->transactionLevel() > 0,
            [&] { write.transact(*m_connection, [&] { store(key, number); }); }, UpdateSource,
            LockNumbers::ConflictOrMultipleStep);
    });
    m_status = StatusObjectEnum::SONormal;
    return true;
}

// Read and written as one step, inside the transaction of UpdateCorrelativo.
void clsCorrelativos::store(const QString& key, const QString& number)
{
    db::Recordset row;
    row.openKeyset(counterRow(*m_connection, key));
    try {
        if (row.eof()) {
            row.addNew();
            row.setField(QStringLiteral("Codigo"), Value(key));
            row.setField(QStringLiteral("Correlativo"), Value(number));
            row.update();
        } else if (const Value stored = row.field(QStringLiteral("Correlativo"));
                   stored.isNull() || isLater(number, stored.toString())) {
            row.setField(QStringLiteral("Correlativo"), Value(number));
            row.update();
        }
    } catch (const NvError&) {
        if (row.editMode() != db::EditMode::None)
            row.cancelUpdate();
        throw;
    }
}

}  // namespace nv
