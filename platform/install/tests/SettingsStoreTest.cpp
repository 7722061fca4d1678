/*
 * Checks the settings store against an INI file in a temporary configuration folder. The tests
 * write through one store and read through the same one or another, under different letter cases,
 * and also start from a hand-written file and from a path that cannot be written. Each test gets a
 * new fixture, so no settings carry over from one to the next.
 */
#include "platform/install/SettingsStore.h"

#include "runtime/NvError.h"
#include "platform/install/InstallErrors.h"
#include "platform/install/InstallPaths.h"
#include "testsupport/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SettingsStoreTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    // The folder "cfg" is not made here, so in most tests the first write has to create it.
    nv::InstallPaths paths() const { return {m_dir.path(), m_dir.filePath(QStringLiteral("cfg")), m_dir.path()}; }

    QTemporaryDir m_dir;
};

}  // namespace

TEST_F(SettingsStoreTest, KeepsTextValuesInTheConfigurationFolder)
{
    {
        // This store is destroyed at the end of the block, before `reopened` looks at the file.
        nv::SettingsStore store(paths());
        EXPECT_EQ(store.fileName(), paths().configFile(QStringLiteral("NV1.conf")));
        EXPECT_EQ(store.value(QStringLiteral("Settings"), QStringLiteral("DefaultButton"), QStringLiteral("0")),
                  QStringLiteral("0"));
        store.setValue(QStringLiteral("Settings"), QStringLiteral("Inipath"), QStringLiteral("/datos/Mi Empresa"));
        // The commas belong to one text and must not divide it when it is read back.
        store.setValue(QStringLiteral("Coins"), QStringLiteral("Item1"), QStringLiteral("Dolar,US$,$,1"));
        store.setValue(QStringLiteral("Settings"), QStringLiteral("Empty"), QString());
    }
    EXPECT_TRUE(QFile::exists(paths().configFile(QStringLiteral("NV1.conf"))));
    nv::SettingsStore reopened(paths());
    EXPECT_EQ(reopened.value(QStringLiteral("Settings"), QStringLiteral("Inipath")),
              QStringLiteral("/datos/Mi Empresa"));
    EXPECT_EQ(reopened.value(QStringLiteral("Coins"), QStringLiteral("Item1")), QStringLiteral("Dolar,US$,$,1"));
    // The key exists with an empty value, so the default "x" is not used.
    EXPECT_EQ(reopened.value(QStringLiteral("Settings"), QStringLiteral("Empty"), QStringLiteral("x")), QString());
}

TEST_F(SettingsStoreTest, SectionsAndKeysIgnoreLetterCase)
{
    nv::SettingsStore store(paths());
    store.setValue(QStringLiteral("ListFileOpen"), QStringLiteral("File1"), QStringLiteral("/a.nv1"));
    // Finds the stored ListFileOpen/File1 and overwrites it, so "/a.nv1" is gone and keys() lists
    // File1 once, in the spelling first written.
    store.setValue(QStringLiteral("LISTFILEOPEN"), QStringLiteral("file1"), QStringLiteral("/b.nv1"));
    store.setValue(QStringLiteral("listfileopen"), QStringLiteral("File2"), QStringLiteral("/c.nv1"));
    EXPECT_EQ(store.value(QStringLiteral("ListFileOPEN"), QStringLiteral("FILE1")), QStringLiteral("/b.nv1"));
    EXPECT_EQ(store.keys(QStringLiteral("listFileOpen")),
              QStringList({QStringLiteral("File1"), QStringLiteral("File2")}));
    EXPECT_TRUE(store.keys(QStringLiteral("Preferences")).isEmpty());
}

TEST_F(SettingsStoreTest, RemovesKeysAndSeesOtherWriters)
{
    nv::SettingsStore store(paths());
    store.setValue(QStringLiteral("Miscellaneous"), QStringLiteral("Cuenta"), QStringLiteral("1101"));
    store.setValue(QStringLiteral("Miscellaneous"), QStringLiteral("Tipo"), QStringLiteral("2"));

    // Both stores work on one file; `store` sees the changes of `other` because value() and keys()
    // sync before reading.
    nv::SettingsStore other(paths());
    other.remove(QStringLiteral("MISCELLANEOUS"), QStringLiteral("cuenta"));
    other.setValue(QStringLiteral("Settings"), QStringLiteral("Inipath"), QStringLiteral("/otra"));

    EXPECT_EQ(store.keys(QStringLiteral("Miscellaneous")), QStringList{QStringLiteral("Tipo")});
    EXPECT_EQ(store.value(QStringLiteral("Miscellaneous"), QStringLiteral("Cuenta"), QStringLiteral("-")),
              QStringLiteral("-"));
    EXPECT_EQ(store.value(QStringLiteral("Settings"), QStringLiteral("Inipath")), QStringLiteral("/otra"));
    store.remove(QStringLiteral("Miscellaneous"), QStringLiteral("Tipo"));
    EXPECT_TRUE(store.keys(QStringLiteral("Miscellaneous")).isEmpty());
}

TEST_F(SettingsStoreTest, AHandEditedListReadsBackWhole)
{
    // QFile does not make missing folders, and no store has written yet to make this one.
    QDir().mkpath(paths().configDir());
    QFile file(paths().configFile(QStringLiteral("NV1.conf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Without quotes QSettings reads four items, Dolar, US$, $ and 1; value() joins them with
    // commas into the original text.
    file.write("[Coins]\nItem1=Dolar,US$,$,1\n");
    file.close();
    EXPECT_EQ(nv::SettingsStore(paths()).value(QStringLiteral("Coins"), QStringLiteral("Item1")),
              QStringLiteral("Dolar,US$,$,1"));
}

TEST_F(SettingsStoreTest, AFailedWriteIsAnError)
{
    QDir().mkpath(paths().configFile(QStringLiteral("NV1.conf")));  // a folder where the file should be
    nv::SettingsStore store(paths());
    try {
        // The error comes from the status check that save() makes after its sync, not from storing
        // the value in memory.
        store.setValue(QStringLiteral("Settings"), QStringLiteral("Inipath"), QStringLiteral("/x"));
        ADD_FAILURE() << "no error";
    } catch (const nv::NvError& e) {
        EXPECT_EQ(e.number(), nv::installerr::FileAccess);
    }
}
