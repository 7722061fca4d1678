/*
 * Reads and changes values of INI files by treating the file as a list of text lines. Each read or
 * write first settles the letter case of the path with resolvePath, loads the lines, finds the
 * range of the section and looks up keys within it. A write replaces or inserts lines in that list
 * and then saves the whole list. Nothing is kept between calls.
 */
#include "library/IniFile.h"

#include "runtime/Cp1252.h"
#include "platform/files/WriteErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <optional>

namespace nv {

namespace {

// The lines of one INI file, without their line ends.
struct IniText {
    QStringList lines;
    bool crlf = false;
};

// A missing file gives an empty text, so reads fall back to defaults and a write creates the file;
// none means that the file exists but cannot be opened.
std::optional<IniText> load(const QString& path)
{
    IniText text;
    QFile file(path);
    if (!file.exists())
        return text;
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString content = cp1252::decode(file.readAll());
    // One CRLF anywhere makes save write CRLF throughout; a new file gets plain line feeds.
    text.crlf = content.contains(QLatin1String("\r\n"));
    text.lines = content.split(QLatin1Char('\n'));
    // A file that ends with a line feed splits into one empty piece too many: "a\nb\n" gives "a",
    // "b" and "". Since save adds a final line end, keeping that piece would add a blank line at
    // each write.
    if (!text.lines.isEmpty() && text.lines.last().isEmpty())
        text.lines.removeLast();
    for (QString& line : text.lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return text;
}

bool save(const QString& path, const IniText& text)
{
    const QString eol = text.crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    try {
        // A folder that takes no new files gets the file written in place.
        files::saveWhole(path, cp1252::encode(text.lines.join(eol) + eol), QStringLiteral("IniFile"), true);
        return true;
    } catch (const NvError&) {
        return false;
    }
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The section name of a "[name]" line.
std::optional<QString> sectionOf(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    // Without a "]" the rest of the line is the name. Text after the "]" is ignored: in "[Data] x"
    // close is 5, and mid(1, 4) gives "Data".
    return trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
}

struct Entry {
    QString key;
    QString value;  // raw text after "=", trimmed
};

// The key and value of a "key=value" line; none for blank, comment and section lines.
std::optional<Entry> entryOf(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype eq = trimmed.indexOf(QLatin1Char('='));
    // A line without "=" counts as a key with an empty value, so it can be found and overwritten
    // like the others.
    if (eq < 0)
        return Entry{trimmed, {}};
    return Entry{trimmed.left(eq).trimmed(), trimmed.mid(eq + 1).trimmed()};
}

QString unquoted(const QString& value)
{
    // The size test keeps a lone quote character from being taken as its own pair.
    if (value.size() >= 2 && value.front() == value.back()
        && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')))
        return value.mid(1, value.size() - 2);
    return value;
}

// Line range [first, end) of the body of the first section of that name.
struct SectionRange {
    // Index of the "[name]" line, or -1 when the section is missing; the body starts one line
    // below.
    qsizetype header = -1;
    qsizetype end = -1;
};

SectionRange findSection(const QStringList& lines, const QString& section)
{
    SectionRange range;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto name = sectionOf(lines[i]);
        if (!name)
            continue;
        // The next section line ends the range even when it repeats the name, so entries of a
        // second section of that name are not seen.
        if (range.header >= 0) {
            range.end = i;
            return range;
        }
        if (sameName(*name, section))
            range.header = i;
    }
    if (range.header >= 0)
        range.end = lines.size();
    return range;
}

qsizetype findKey(const QStringList& lines, const SectionRange& range, const QString& key)
{
    for (qsizetype i = range.header + 1; i < range.end; ++i)
        if (const auto entry = entryOf(lines[i]); entry && sameName(entry->key, key))
            return i;
    return -1;
}

bool hasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

QHash<QString, QString> sectionValues(const QStringList& lines, const QString& section)
{
    QHash<QString, QString> values;
    const SectionRange range = findSection(lines, section);
    for (qsizetype i = range.header + 1; range.header >= 0 && i < range.end; ++i) {
        const auto entry = entryOf(lines[i]);
        if (!entry)
            continue;
        const QString key = entry->key.toCaseFolded();
        if (!values.contains(key))  // the first of a name wins
            values.insert(key, unquoted(entry->value).left(IniFile::MaxValueLength));
    }
    return values;
}

}  // namespace

QString IniFile::readString(const QString& path, const QString& section, const QString& key,
                            const QString& defaultValue)
{
    QString result = defaultValue;
    if (const auto text = load(resolvePath(path))) {
        const SectionRange range = findSection(text->lines, section);
        if (range.header >= 0)
            if (const qsizetype at = findKey(text->lines, range, key); at >= 0)
                result = unquoted(entryOf(text->lines[at])->value);
    }
    // The cut comes last so that the default is held to the limit as well.
    return result.left(MaxValueLength);
}

QHash<QString, QString> IniFile::readSection(const QString& path, const QString& section)
{
    return readSections(path, {section}).first();
}

QList<QHash<QString, QString>> IniFile::readSections(const QString& path, const QStringList& sections)
{
    QList<QHash<QString, QString>> all;
    const auto text = load(resolvePath(path));
    // A file that cannot be opened still gives one empty table per section, so results match the
    // names by position and readSection can take the first.
    for (const QString& section : sections)
        all.append(text ? sectionValues(text->lines, section) : QHash<QString, QString>());
    return all;
}

bool IniFile::writeString(const QString& path, const QString& section, const QString& key, const QString& value)
{
    if (hasLineBreak(section) || hasLineBreak(key))
        return false;
    const QString resolved = resolvePath(path);
    auto text = load(resolved);
    if (!text)
        return false;
    QString flat = value;
    flat.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));

    QStringList& lines = text->lines;
    const SectionRange range = findSection(lines, section);
    if (range.header < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QString());
        lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        lines.append(key + QLatin1Char('=') + flat);
    } else if (const qsizetype at = findKey(lines, range, key); at >= 0) {
        // The key keeps the spelling it has in the file, while blanks around it and quotes around
        // the old value go.
        lines[at] = entryOf(lines[at])->key + QLatin1Char('=') + flat;
    } else {
        // After the section's last entry, so that comments and blank lines
        // that introduce the next section stay with it.
        qsizetype insertAt = range.header + 1;
        // With the header at 0, entries at 1 and 2, a blank line at 3, a comment at 4 and the next
        // header at 5, insertAt ends as 3. A section without entries takes the key right below its
        // header.
        for (qsizetype i = range.header + 1; i < range.end; ++i)
            if (entryOf(lines[i]))
                insertAt = i + 1;
        lines.insert(insertAt, key + QLatin1Char('=') + flat);
    }
    return save(resolved, *text);
}

QString IniFile::resolvePath(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists())
        return path;
    const QDir folder = info.dir();
    // Sorted by name, so the first in that order is taken when several names differ only in letter
    // case.
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names)
        if (sameName(name, info.fileName()))
            return folder.filePath(name);
    return path;
}

}  // namespace nv
