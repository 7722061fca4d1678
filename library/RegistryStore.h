#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace nv {

// Our replacement of the system registry: a tree of keys per root key, each
// key with named values of three kinds. Key and value names compare without
// regard to letter case and keep the spelling they were created with; names
// list in the order of creation. Each root lives in one file
// "<folder>/registry/<root name>.json", read and written at every call.
// A file that cannot be read is never overwritten: writes into it fail.
class RegistryStore {
public:
    enum class Type { String = 1, Binary = 3, DWord = 4 };

    struct Data {
        Type type = Type::String;
        QString text;       // String
        QByteArray bytes;   // Binary
        quint32 number = 0; // DWord
    };

    explicit RegistryStore(QString folder);

    // The file name of a root key (0x80000000 to 0x80000006), "" for any other number.
    static QString rootName(qint32 root);

    // Paths are key names separated by "\"; "" is the root key itself.
    bool createKey(qint32 root, const QString& path);
    // Fails for a missing key, the root key, and a key that has subkeys.
    bool deleteKey(qint32 root, const QString& path);

    std::optional<Data> value(qint32 root, const QString& path, const QString& name) const;
    // Creates the key when needed; a value of that name is replaced.
    bool setValue(qint32 root, const QString& path, const QString& name, const Data& data);
    bool deleteValue(qint32 root, const QString& path, const QString& name);

    QStringList subkeyNames(qint32 root, const QString& path) const;
    QStringList valueNames(qint32 root, const QString& path) const;

private:
    QString fileOf(qint32 root) const;

    QString m_folder;
};

}  // namespace nv
