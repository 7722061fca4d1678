#pragma once

#include "library/RegistryStore.h"
#include "runtime/KeyedList.h"
#include "runtime/Value.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace nv {

enum EnumRegistryKey : qint32 {
    HKEY_CLASSES_ROOT = static_cast<qint32>(0x80000000),
    HKEY_CURRENT_CONFIG = static_cast<qint32>(0x80000005),
    HKEY_CURRENT_USER = static_cast<qint32>(0x80000001),
    HKEY_DYN_DATA = static_cast<qint32>(0x80000006),
    HKEY_LOCAL_MACHINE = static_cast<qint32>(0x80000002),
    HKEY_PERFORMANCE_DATA = static_cast<qint32>(0x80000004),
    HKEY_USERS = static_cast<qint32>(0x80000003),
    ERROR_SUCCESS = 0
};

enum EnumRegistryType : qint32 { REG_SZ = 1, REG_DWORD = 4, REG_BINARY = 3 };

// Keys and values of the registry store: create and delete keys, read and
// write text, 32-bit and binary values, list subkeys and value names. Each
// member does one thing; outcomes are reported only where the result says so.
// `hKey` is one of the root keys; any other number names no key.
class clsLibraryRegistry {
public:
    // `configFolder`: the folder that holds the store (see RegistryStore).
    explicit clsLibraryRegistry(QString configFolder);

    void RegistrySaveKey(qint32 hKey, const QString& strPath);
    // The text up to its first character 0, or Empty when the value is missing or no text.
    Value RegistryGetString(qint32 hKey, const QString& strPath, const QString& strValue) const;
    void RegistrySaveString(qint32 hKey, const QString& strPath, const QString& strValue, const QString& strdata);
    // The number, or 0 when the value is missing or no 32-bit value.
    qint32 GetDWord(qint32 hKey, const QString& strPath, const QString& strValueName) const;
    void SaveDword(qint32 hKey, const QString& strPath, const QString& strValueName, qint32 lData);
    // A key that still has subkeys is not deleted.
    void RegistryDeleteKey(qint32 hKey, const QString& strKey);
    void RegistryDeleteValue(qint32 hKey, const QString& strPath, const QString& strValue);
    // Append the names of the subkeys (values) of the key to `cResult`, without keys.
    void EnumKey(qint32 hKey, const QString& strPath, KeyedList<Value>& cResult) const;
    void EnumValue(qint32 hKey, const QString& strPath, KeyedList<Value>& cResult) const;
    static QString StripTerminator(const QString& sInput);
    // True with the bytes of a non-empty binary value. Otherwise false and
    // `bArray` holds one zero byte, as the array always has an element.
    bool RegGetBinary(qint32 hKey, const QString& strPath, const QString& strValueName, QByteArray& bArray) const;
    bool RegSaveBinary(qint32 hKey, const QString& strPath, const QString& strValueName, QByteArrayView data);

private:
    RegistryStore m_store;
};

}  // namespace nv
