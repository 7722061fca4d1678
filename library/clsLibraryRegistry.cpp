/*
 * Turns typed reads and writes into records of the RegistryStore member, which does the actual
 * storing. A write fills a record with a type and its matching field; a read fetches the record
 * and accepts it only when the type is the one asked for, falling back to a default otherwise.
 * Text values and listed names are cut at their first character 0 on the way out, not on the way
 * in.
 */
#include "library/clsLibraryRegistry.h"

namespace nv {

namespace {

// Adds to the end of the list, so entries the caller already had in it stay.
void appendNames(const QStringList& names, KeyedList<Value>& list)
{
    for (const QString& name : names)
        list.add(Value(clsLibraryRegistry::StripTerminator(name)));
}

}  // namespace

clsLibraryRegistry::clsLibraryRegistry(QString configFolder) : m_store(std::move(configFolder)) {}

void clsLibraryRegistry::RegistrySaveKey(qint32 hKey, const QString& strPath)
{
    m_store.createKey(hKey, strPath);
}

Value clsLibraryRegistry::RegistryGetString(qint32 hKey, const QString& strPath, const QString& strValue) const
{
    const auto data = m_store.value(hKey, strPath, strValue);
    // A number or binary value under this name gives Empty too; nothing is converted to text.
    if (!data || data->type != RegistryStore::Type::String)
        return {};
    return Value(StripTerminator(data->text));
}

void clsLibraryRegistry::RegistrySaveString(qint32 hKey, const QString& strPath, const QString& strValue,
                                            const QString& strdata)
{
    // The type stays as a new Data sets it; RegistryGetString gives the text back only if that is
    // String.
    RegistryStore::Data data;
    data.text = strdata;
    m_store.setValue(hKey, strPath, strValue, data);
}

qint32 clsLibraryRegistry::GetDWord(qint32 hKey, const QString& strPath, const QString& strValueName) const
{
    const auto data = m_store.value(hKey, strPath, strValueName);
    // Undoes the cast in SaveDword: -1 is stored as 4294967295 and comes back as -1. A stored 0
    // looks the same as a missing value.
    return data && data->type == RegistryStore::Type::DWord ? static_cast<qint32>(data->number) : 0;
}

void clsLibraryRegistry::SaveDword(qint32 hKey, const QString& strPath, const QString& strValueName, qint32 lData)
{
    RegistryStore::Data data;
    data.type = RegistryStore::Type::DWord;
    data.number = static_cast<quint32>(lData);
    m_store.setValue(hKey, strPath, strValueName, data);
}

void clsLibraryRegistry::RegistryDeleteKey(qint32 hKey, const QString& strKey)
{
    m_store.deleteKey(hKey, strKey);
}

void clsLibraryRegistry::RegistryDeleteValue(qint32 hKey, const QString& strPath, const QString& strValue)
{
    m_store.deleteValue(hKey, strPath, strValue);
}

void clsLibraryRegistry::EnumKey(qint32 hKey, const QString& strPath, KeyedList<Value>& cResult) const
{
    appendNames(m_store.subkeyNames(hKey, strPath), cResult);
}

void clsLibraryRegistry::EnumValue(qint32 hKey, const QString& strPath, KeyedList<Value>& cResult) const
{
    appendNames(m_store.valueNames(hKey, strPath), cResult);
}

QString clsLibraryRegistry::StripTerminator(const QString& sInput)
{
    // "ab", character 0, "cd" gives "ab"; a text that begins with character 0 gives the empty
    // text.
    const qsizetype zero = sInput.indexOf(QChar(0));
    return zero < 0 ? sInput : sInput.left(zero);
}

bool clsLibraryRegistry::RegGetBinary(qint32 hKey, const QString& strPath, const QString& strValueName,
                                      QByteArray& bArray) const
{
    const auto data = m_store.value(hKey, strPath, strValueName);
    // An empty binary value can be saved, but reads back as if it were missing.
    if (data && data->type == RegistryStore::Type::Binary && !data->bytes.isEmpty()) {
        bArray = data->bytes;
        return true;
    }
    bArray = QByteArray(1, '\0');
    return false;
}

bool clsLibraryRegistry::RegSaveBinary(qint32 hKey, const QString& strPath, const QString& strValueName,
                                       QByteArrayView data)
{
    RegistryStore::Data stored;
    stored.type = RegistryStore::Type::Binary;
    // The view does not own its bytes, so they are copied into the record.
    stored.bytes = data.toByteArray();
    return m_store.setValue(hKey, strPath, strValueName, stored);
}

}  // namespace nv
