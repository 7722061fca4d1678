/*
 * Cuts paths and texts, proposes scratch names, looks up list entries and parameters, and works
 * out month limits. Most members compute their result from the arguments alone; GetFileTemp also
 * remembers, for the life of the process, the numbers it has given out, and it and IsShared
 * consult the file system. The path members build on one another, as EndMonth does on
 * LastDayMonth.
 */
#include "library/clsLibraryString.h"

#include "library/clsParameters.h"
#include "runtime/NvError.h"
#include "platform/files/PresenceLock.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

namespace nv {

namespace {

constexpr QChar kSeparator = u'/';

// The second pattern needs the point, so "Temporal_12" is taken by "Temporal_12.dbf" but not by
// "Temporal_123". Hidden and system entries count as well.
bool isScratchNameTaken(const QDir& folder, const QString& name)
{
    const QStringList patterns{name, name + QStringLiteral(".*")};
    return !folder.entryList(patterns, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                .isEmpty();
}

}  // namespace

QString clsLibraryString::GetFileName(const QString& xFileName)
{
    // Without a separator lastIndexOf gives -1, so the cut starts at 0 and the whole text comes
    // back.
    return xFileName.mid(xFileName.lastIndexOf(kSeparator) + 1);
}

QString clsLibraryString::GetFileNameTrim(const QString& xFileName)
{
    const QString name = GetFileName(xFileName);
    // Cuts at the first point, not the last: "a.tar.gz" gives "a", and ".profile" gives the empty
    // text.
    const qsizetype point = name.indexOf(u'.');
    return point < 0 ? name : name.left(point);
}

QString clsLibraryString::GetPathInString(const QString& xstr)
{
    const qsizetype separator = xstr.lastIndexOf(kSeparator);
    return separator < 0 ? xstr : xstr.left(separator);
}

bool clsLibraryString::IsShared(const QString& xFile)
{
    if (xFile.isEmpty())
        return false;
    const QFileInfo file(xFile);
    // Must come before the isFile() test, which would answer false for a file whose folder cannot
    // be reached.
    if (!file.dir().exists())
        return true;
    if (!file.isFile())
        return false;
    return files::PresenceLock::isShared(file.absoluteFilePath());
}

QString clsLibraryString::GetFileTemp(const QString& folder, QTime now)
{
    // Names given earlier by this process: two calls within one hundredth of a
    // second must not share a scratch table.
    static QMutex mutex;
    static QSet<qint64> given;

    const QDir dir(folder.isEmpty() ? QDir::currentPath() : folder);
    const auto nameOf = [](qint64 number) { return QStringLiteral("Temporal_") + QString::number(number); };
    // Noon is 43,200,000 ms and gives 4320000.
    qint64 number = now.msecsSinceStartOfDay() / 10;
    // The lock spans both the search and the insert; otherwise two threads could find the same
    // number free. It covers this process only, and no file is created to reserve the name.
    const QMutexLocker lock(&mutex);
    while (given.contains(number) || isScratchNameTaken(dir, nameOf(number)))
        ++number;
    given.insert(number);
    return nameOf(number);
}

QString clsLibraryString::ReadParameter(const QString& xParameter, int xItem)
{
    const QStringList fields = xParameter.split(u',');
    // In "a,,b" item 2 is empty, just like item 4, which does not exist.
    return xItem >= 1 && xItem <= fields.size() ? fields.at(xItem - 1) : QString();
}

QString clsLibraryString::padl(const QString& xString, int xSize, const QString& xchar)
{
    if (xSize < 0)
        throw NvError::runtime(rt::InvalidArgument);
    const QChar fill = xchar.isEmpty() ? QChar(u' ') : xchar.front();
    // The cut keeps the left part: "12345" in size 3 gives "123", while "12" in size 5 with "0"
    // gives "00012".
    const QString cut = xString.left(xSize);
    return QString(xSize - cut.size(), fill) + cut;
}

QString clsLibraryString::Proper(const QString& xString)
{
    qsizetype from = 0;
    qsizetype to = xString.size();
    while (from < to && xString[from] == u' ')
        ++from;
    while (to > from && xString[to - 1] == u' ')
        --to;
    QString result = xString.mid(from, to - from);
    // Only a blank starts a new word, so "ANA-MARIA lopez" becomes "Ana-maria Lopez". Looking back
    // at an already converted character is fine, as changing case leaves blanks alone.
    for (qsizetype i = 0; i < result.size(); ++i)
        result[i] = i == 0 || result[i - 1] == u' ' ? result[i].toUpper() : result[i].toLower();
    return result;
}

QString clsLibraryString::Elimina_Espacios_Duplicados(const QString& P_String)
{
    QString result;
    result.reserve(P_String.size());
    // A blank is dropped when the result already ends with one, so a leading or trailing run still
    // leaves one blank.
    for (const QChar c : P_String)
        if (c != u' ' || !result.endsWith(u' '))
            result += c;
    return result;
}

int clsLibraryString::GETListIndexCombo(const QAbstractItemModel* P_ListAsCombo, const QString& P_TextToFind)
{
    if (!P_ListAsCombo)
        return -1;
    for (int row = 0; row < P_ListAsCombo->rowCount(); ++row)
        if (P_ListAsCombo->index(row, 0).data().toString() == P_TextToFind)
            return row;
    return -1;
}

Value clsLibraryString::ValueInParameters(const clsParameters& xParameters, const Value& xSeekValue)
{
    const auto parameter = xParameters.Item(xSeekValue);
    // An absent parameter and one that holds Empty give the same answer; GETParameter tells them
    // apart.
    return parameter ? parameter->Value() : Value();
}

std::shared_ptr<clsParameter> clsLibraryString::GETParameter(const QString& xstr, const clsParameters& xlist)
{
    return xlist.Item(xstr);
}

std::optional<int> clsLibraryString::LastDayMonth(int xmonth, int xYear)
{
    switch (xmonth) {
    case 2: {
        // 2024 and 2000 are leap years, 1900 is not: it divides by 100 but not by 400.
        const bool leap = (xYear % 4 == 0 && xYear % 100 != 0) || xYear % 400 == 0;
        return leap ? 29 : 28;
    }
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12: return 31;
    default: return std::nullopt;
    }
}

QDate clsLibraryString::EndMonth(QDate xDate)
{
    if (!xDate.isValid())
        return {};
    // A valid date has a month from 1 to 12, so LastDayMonth always holds a value here.
    return QDate(xDate.year(), xDate.month(), *LastDayMonth(xDate.month(), xDate.year()));
}

QDate clsLibraryString::BeginMonth(QDate xDate)
{
    if (!xDate.isValid())
        return {};
    return QDate(xDate.year(), xDate.month(), 1);
}

}  // namespace nv
