#include "library/RegistryStore.h"

#include "platform/files/WriteErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <vector>

namespace nv {

namespace {

struct NamedData {
    QString name;
    RegistryStore::Data data;
};

struct Key {
    QString name;
    std::vector<NamedData> values;
    std::vector<Key> keys;
};

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

template <class T>
auto findNamed(std::vector<T>& items, const QString& name)
{
    return std::find_if(items.begin(), items.end(), [&](const T& item) { return sameName(item.name, name); });
}

QStringList partsOf(const QString& path)
{
    return path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

// The key at the path, created on the way when `create` is set; null when missing.
Key* walk(Key& root, const QStringList& parts, bool create)
{
    Key* key = &root;
    for (const QString& part : parts) {
        auto it = findNamed(key->keys, part);
        if (it == key->keys.end()) {
            if (!create)
                return nullptr;
            key->keys.push_back(Key{part, {}, {}});
            it = key->keys.end() - 1;
        }
        key = &*it;
    }
    return key;
}

const QString kName = QStringLiteral("name");
const QString kType = QStringLiteral("type");
const QString kData = QStringLiteral("data");
const QString kValues = QStringLiteral("values");
const QString kKeys = QStringLiteral("keys");

QJsonObject toJson(const Key& key)
{
    QJsonArray values;
    for (const NamedData& value : key.values) {
        QJsonObject entry{{kName, value.name}, {kType, static_cast<int>(value.data.type)}};
        switch (value.data.type) {
        case RegistryStore::Type::String:
            entry.insert(kData, value.data.text);
            break;
        case RegistryStore::Type::Binary:
            entry.insert(kData, QString::fromLatin1(value.data.bytes.toBase64()));
            break;
        case RegistryStore::Type::DWord:
            entry.insert(kData, static_cast<qint64>(value.data.number));
            break;
        }
        values.append(entry);
    }
    QJsonArray keys;
    for (const Key& child : key.keys)
        keys.append(toJson(child));
    return QJsonObject{{kName, key.name}, {kValues, values}, {kKeys, keys}};
}

Key fromJson(const QJsonObject& object)
{
    Key key{object.value(kName).toString(), {}, {}};
    for (const QJsonValue& item : object.value(kValues).toArray()) {
        const QJsonObject entry = item.toObject();
        const int type = entry.value(kType).toInt();
        if (type != 1 && type != 3 && type != 4)
            continue;
        RegistryStore::Data data;
        data.type = static_cast<RegistryStore::Type>(type);
        const QJsonValue stored = entry.value(kData);
        data.text = data.type == RegistryStore::Type::String ? stored.toString() : QString();
        if (data.type == RegistryStore::Type::Binary)
            data.bytes = QByteArray::fromBase64(stored.toString().toLatin1());
        if (data.type == RegistryStore::Type::DWord)
            data.number = static_cast<quint32>(stored.toInteger());
        key.values.push_back(NamedData{entry.value(kName).toString(), data});
    }
    for (const QJsonValue& child : object.value(kKeys).toArray())
        key.keys.push_back(fromJson(child.toObject()));
    return key;
}

// The tree of a root; an empty one when the file does not exist yet, none when
// it cannot be read.
std::optional<Key> load(const QString& file)
{
    if (file.isEmpty())
        return std::nullopt;
    QFile in(file);
    if (!in.exists())
        return Key{};
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(in.readAll());
    if (!document.isObject())
        return std::nullopt;
    return fromJson(document.object());
}

bool save(const QString& file, const Key& root)
{
    if (!QDir().mkpath(QFileInfo(file).path()))
        return false;
    try {
        files::saveWhole(file, QJsonDocument(toJson(root)).toJson(QJsonDocument::Indented), QStringLiteral("RegistryStore"));
        return true;
    } catch (const NvError&) {
        return false;
    }
}

// Loads the root's tree, lets `change` edit it and saves it when the change says so.
template <class Change>
bool modify(const QString& file, Change change)
{
    auto root = load(file);
    return root && change(*root) && save(file, *root);
}

}  // namespace

RegistryStore::RegistryStore(QString folder) : m_folder(std::move(folder)) {}

QString RegistryStore::rootName(qint32 root)
{
    switch (static_cast<quint32>(root)) {
    case 0x80000000: return QStringLiteral("HKEY_CLASSES_ROOT");
    case 0x80000001: return QStringLiteral("HKEY_CURRENT_USER");
    case 0x80000002: return QStringLiteral("HKEY_LOCAL_MACHINE");
    case 0x80000003: return QStringLiteral("HKEY_USERS");
    case 0x80000004: return QStringLiteral("HKEY_PERFORMANCE_DATA");
    case 0x80000005: return QStringLiteral("HKEY_CURRENT_CONFIG");
    case 0x80000006: return QStringLiteral("HKEY_DYN_DATA");
    default: return {};
    }
}

QString RegistryStore::fileOf(qint32 root) const
{
    const QString name = rootName(root);
    if (name.isEmpty())
        return {};
    return QDir(m_folder).filePath(QStringLiteral("registry/") + name + QStringLiteral(".json"));
}

bool RegistryStore::createKey(qint32 root, const QString& path)
{
    return modify(fileOf(root), [&](Key& tree) { return walk(tree, partsOf(path), true) != nullptr; });
}

bool RegistryStore::deleteKey(qint32 root, const QString& path)
{
    QStringList parts = partsOf(path);
    if (parts.isEmpty())
        return false;
    const QString last = parts.takeLast();
    return modify(fileOf(root), [&](Key& tree) {
        Key* parent = walk(tree, parts, false);
        if (!parent)
            return false;
        const auto it = findNamed(parent->keys, last);
        if (it == parent->keys.end() || !it->keys.empty())
            return false;
        parent->keys.erase(it);
        return true;
    });
}

std::optional<RegistryStore::Data> RegistryStore::value(qint32 root, const QString& path, const QString& name) const
{
    auto tree = load(fileOf(root));
    Key* key = tree ? walk(*tree, partsOf(path), false) : nullptr;
    if (!key)
        return std::nullopt;
    const auto it = findNamed(key->values, name);
    return it == key->values.end() ? std::nullopt : std::optional<Data>(it->data);
}

bool RegistryStore::setValue(qint32 root, const QString& path, const QString& name, const Data& data)
{
    return modify(fileOf(root), [&](Key& tree) {
        Key* key = walk(tree, partsOf(path), true);
        const auto it = findNamed(key->values, name);
        if (it == key->values.end())
            key->values.push_back(NamedData{name, data});
        else
            it->data = data;
        return true;
    });
}

bool RegistryStore::deleteValue(qint32 root, const QString& path, const QString& name)
{
    return modify(fileOf(root), [&](Key& tree) {
        Key* key = walk(tree, partsOf(path), false);
        if (!key)
            return false;
        const auto it = findNamed(key->values, name);
        if (it == key->values.end())
            return false;
        key->values.erase(it);
        return true;
    });
}

QStringList RegistryStore::subkeyNames(qint32 root, const QString& path) const
{
    QStringList names;
    auto tree = load(fileOf(root));
    if (const Key* key = tree ? walk(*tree, partsOf(path), false) : nullptr)
        for (const Key& child : key->keys)
            names.append(child.name);
    return names;
}

QStringList RegistryStore::valueNames(qint32 root, const QString& path) const
{
    QStringList names;
    auto tree = load(fileOf(root));
    if (const Key* key = tree ? walk(*tree, partsOf(path), false) : nullptr)
        for (const NamedData& value : key->values)
            names.append(value.name);
    return names;
}

}  // namespace nv
