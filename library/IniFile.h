#pragma once

#include <QHash>
#include <QList>
#include <QStringList>
#include <QString>

namespace nv {

// One value of an INI file, read and written as the workstation's profile calls
// did it, because the schema file and the hand-edited settings files depend on
// those rules: section and key names compare without regard to letter case;
// the first matching section, then the first matching key in it, wins; a value
// is trimmed of blanks and one pair of enclosing quotes; commas are plain text;
// lines starting with ";" are comments. The file is Windows-1252 and is read
// anew at every call.
class IniFile {
public:
    static constexpr int MaxValueLength = 254;

    // The value, or `defaultValue` when the file, the section or the key is
    // missing; either is cut to MaxValueLength characters.
    static QString readString(const QString& path, const QString& section, const QString& key,
                              const QString& defaultValue);

    // Every key of the section with the value readString would answer for it,
    // read in one pass of the file: a list of numbered keys costs one read, not
    // one a key. Keys are case-folded; empty when the file or section is missing.
    static QHash<QString, QString> readSection(const QString& path, const QString& section);
    // readSection of each section named, all from one read of the file; in the order named.
    static QList<QHash<QString, QString>> readSections(const QString& path, const QStringList& sections);

    // Sets the key, creating the file, the section or the key as needed and
    // keeping every other line. Line breaks in the value become blanks. False
    // when the file cannot be read or written, or when the section or key name
    // holds a line break (it would split into lines of its own).
    static bool writeString(const QString& path, const QString& section, const QString& key, const QString& value);

    // The path itself when it exists; otherwise an existing file of its folder
    // whose name differs only in letter case ("Norvanta.ini" finds
    // "Norvanta.INI"); otherwise the path unchanged.
    static QString resolvePath(const QString& path);
};

}  // namespace nv
