/*
 * Exercises a disk-backed store that is addressed like the Windows registry, by root handle,
 * backslash path and value name. Each test gets a store in its own temporary folder, writes
 * through the save methods and reads back through the typed getters or the enumerations. A read
 * that finds nothing, or a value of another kind, gives the getter's neutral answer instead of an
 * error. The last test damages the file beneath the store to see that a save leaves it alone.
 */
#include "library/clsLibraryRegistry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nv {
namespace {

// Flattens the list to text in list order, so that contents and order can be compared in one step.
QStringList textsOf(const KeyedList<Value>& list)
{
    QStringList texts;
    for (const Value& value : list)
        texts << value.toString();
    return texts;
}

class RegistryTest : public ::testing::Test {
protected:
    // Must stay declared before m_registry: members are built in this order, so the folder exists
    // when its path is read, and it is removed only after the registry object is destroyed.
    QTemporaryDir m_dir;
    clsLibraryRegistry m_registry{m_dir.path()};
};

TEST_F(RegistryTest, TextValuesReadBackAndOtherKindsReadEmpty)
{
    const QString path = u"Software\\Norvanta\\Pruebas"_qs;
    m_registry.RegistrySaveString(HKEY_CURRENT_USER, path, u"Nombre"_qs, u"Ñandú"_qs);
    // The character 0 is appended separately so that it becomes part of the string; a read is
    // expected to stop there and give "ab".
    m_registry.RegistrySaveString(HKEY_CURRENT_USER, path, u"Cortado"_qs, QStringLiteral("ab") + QChar(0) + u"cd"_qs);
    m_registry.SaveDword(HKEY_CURRENT_USER, path, u"Numero"_qs, -1);

    struct Case {
        qint32 root;
        QString path, name;
        Value expected;
    } cases[] = {
        {HKEY_CURRENT_USER, path, u"Nombre"_qs, Value(u"Ñandú"_qs)},
        {HKEY_CURRENT_USER, u"software\\NORVANTA\\pruebas"_qs, u"NOMBRE"_qs, Value(u"Ñandú"_qs)},  // no case
        {HKEY_CURRENT_USER, path, u"Cortado"_qs, Value(u"ab"_qs)},  // up to the first character 0
        {HKEY_CURRENT_USER, path, u"Numero"_qs, Value()},           // a 32-bit value is no text
        {HKEY_CURRENT_USER, path, u"Falta"_qs, Value()},
        {HKEY_CURRENT_USER, u"Software\\Otra"_qs, u"Nombre"_qs, Value()},
        {HKEY_LOCAL_MACHINE, path, u"Nombre"_qs, Value()},         // each root is a store of its own
        {12345, path, u"Nombre"_qs, Value()},                      // no such key handle
    };
    // Comparing Value objects instead of text keeps an absent entry, an empty Value, apart from a
    // stored string.
    for (const Case& c : cases)
        EXPECT_EQ(m_registry.RegistryGetString(c.root, c.path, c.name), c.expected)
            << c.path.toStdString() << " " << c.name.toStdString();

    // The first object is still alive here, so the text must have reached the disk when it was
    // saved, not when the object is destroyed.
    clsLibraryRegistry again(m_dir.path());  // kept on disk between objects
    EXPECT_EQ(again.RegistryGetString(HKEY_CURRENT_USER, path, u"Nombre"_qs), Value(u"Ñandú"_qs));
}

TEST_F(RegistryTest, DWordValuesReadBackAndOtherKindsReadZero)
{
    m_registry.SaveDword(HKEY_LOCAL_MACHINE, u"A"_qs, u"n"_qs, 42);
    m_registry.SaveDword(HKEY_LOCAL_MACHINE, u"A"_qs, u"neg"_qs, -7);
    // Saving under an existing name overwrites it, so the read below gives 43 and not 42.
    m_registry.SaveDword(HKEY_LOCAL_MACHINE, u"A"_qs, u"n"_qs, 43);  // replaced
    m_registry.RegistrySaveString(HKEY_LOCAL_MACHINE, u"A"_qs, u"text"_qs, u"5"_qs);
    EXPECT_EQ(m_registry.GetDWord(HKEY_LOCAL_MACHINE, u"A"_qs, u"n"_qs), 43);
    EXPECT_EQ(m_registry.GetDWord(HKEY_LOCAL_MACHINE, u"A"_qs, u"neg"_qs), -7);
    // The text "5" is not converted to a number; a value of another kind reads as 0, just like a
    // missing one.
    EXPECT_EQ(m_registry.GetDWord(HKEY_LOCAL_MACHINE, u"A"_qs, u"text"_qs), 0);
    EXPECT_EQ(m_registry.GetDWord(HKEY_LOCAL_MACHINE, u"A"_qs, u"missing"_qs), 0);
}

TEST_F(RegistryTest, EnumerationAppendsNamesInCreationOrder)
{
    // Saving a nested key also creates the parents it lacks, here "R".
    m_registry.RegistrySaveKey(HKEY_CURRENT_USER, u"R\\Zeta"_qs);
    m_registry.RegistrySaveKey(HKEY_CURRENT_USER, u"R\\Alfa\\Hoja"_qs);
    // Neither adds a second entry nor changes the stored spelling, which remains "Zeta".
    m_registry.RegistrySaveKey(HKEY_CURRENT_USER, u"r\\ZETA"_qs);  // exists already
    m_registry.RegistrySaveString(HKEY_CURRENT_USER, u"R"_qs, u"uno"_qs, u"1"_qs);
    // An empty name is a legitimate value name and is listed as empty text.
    m_registry.RegistrySaveString(HKEY_CURRENT_USER, u"R"_qs, QString(), u"default"_qs);

    KeyedList<Value> list;
    list.add(Value(u"kept"_qs));
    m_registry.EnumKey(HKEY_CURRENT_USER, u"R"_qs, list);
    m_registry.EnumKey(HKEY_CURRENT_USER, u"R"_qs, list);
    m_registry.EnumKey(HKEY_CURRENT_USER, u"R\\Missing"_qs, list);
    // The list keeps its earlier item and gains two names per call, 1 + 2 + 2 = 5, while the
    // missing key adds none. "Hoja" is absent because only direct subkeys are listed.
    EXPECT_EQ(textsOf(list), (QStringList{u"kept"_qs, u"Zeta"_qs, u"Alfa"_qs, u"Zeta"_qs, u"Alfa"_qs}));

    KeyedList<Value> values;
    m_registry.EnumValue(HKEY_CURRENT_USER, u"R"_qs, values);
    EXPECT_EQ(textsOf(values), (QStringList{u"uno"_qs, QString()}));
}

TEST_F(RegistryTest, DeletingKeysAndValues)
{
    m_registry.RegistrySaveKey(HKEY_CURRENT_USER, u"R\\Padre\\Hijo"_qs);
    m_registry.RegistrySaveString(HKEY_CURRENT_USER, u"R"_qs, u"v"_qs, u"1"_qs);

    m_registry.RegistryDeleteKey(HKEY_CURRENT_USER, u"R\\Padre"_qs);  // refused: it has a subkey
    KeyedList<Value> list;
    m_registry.EnumKey(HKEY_CURRENT_USER, u"R"_qs, list);
    EXPECT_EQ(textsOf(list), QStringList{u"Padre"_qs});

    // The child has to go first; once "Padre" has no subkeys, the same call that was refused above
    // succeeds.
    m_registry.RegistryDeleteKey(HKEY_CURRENT_USER, u"R\\Padre\\Hijo"_qs);
    m_registry.RegistryDeleteKey(HKEY_CURRENT_USER, u"R\\Padre"_qs);
    KeyedList<Value> after;
    m_registry.EnumKey(HKEY_CURRENT_USER, u"R"_qs, after);
    EXPECT_EQ(after.count(), 0);

    // Saved as "v" and deleted as "V": value names ignore case when deleting too.
    m_registry.RegistryDeleteValue(HKEY_CURRENT_USER, u"R"_qs, u"V"_qs);
    EXPECT_EQ(m_registry.RegistryGetString(HKEY_CURRENT_USER, u"R"_qs, u"v"_qs), Value());
}

TEST_F(RegistryTest, BinaryValues)
{
    // The length is given because the second byte is 0; without it QByteArray would end the data
    // there.
    EXPECT_TRUE(m_registry.RegSaveBinary(HKEY_CURRENT_USER, u"B"_qs, u"tres"_qs, QByteArray("\x01\x00\xFF", 3)));
    EXPECT_TRUE(m_registry.RegSaveBinary(HKEY_CURRENT_USER, u"B"_qs, u"vacio"_qs, QByteArray()));
    m_registry.RegistrySaveString(HKEY_CURRENT_USER, u"B"_qs, u"texto"_qs, u"x"_qs);
    // An unknown root handle is reported as false.
    EXPECT_FALSE(m_registry.RegSaveBinary(777, u"B"_qs, u"x"_qs, QByteArray("1")));

    struct Case {
        // Saving an empty array succeeds, yet reading it reports not found, so a caller cannot
        // tell it from a missing value.
        QString name;
        bool found;
        QByteArray bytes;
    } cases[] = {
        {u"tres"_qs, true, QByteArray("\x01\x00\xFF", 3)},
        {u"vacio"_qs, false, QByteArray(1, '\0')},  // the array always keeps one element
        {u"texto"_qs, false, QByteArray(1, '\0')},
        {u"falta"_qs, false, QByteArray(1, '\0')},
    };
    for (const Case& c : cases) {
        // Starts with other content to show that the output is overwritten even when nothing is
        // found.
        QByteArray bytes("previous");
        EXPECT_EQ(m_registry.RegGetBinary(HKEY_CURRENT_USER, u"B"_qs, c.name, bytes), c.found) << c.name.toStdString();
        EXPECT_EQ(bytes, c.bytes) << c.name.toStdString();
    }
}

TEST_F(RegistryTest, StripTerminatorCutsAtTheFirstZero)
{
    EXPECT_EQ(clsLibraryRegistry::StripTerminator(u"ab"_qs + QChar(0) + u"c"_qs + QChar(0)), u"ab"_qs);
    EXPECT_EQ(clsLibraryRegistry::StripTerminator(u"abc"_qs), u"abc"_qs);
    EXPECT_EQ(clsLibraryRegistry::StripTerminator(QString()), QString());
    // Qt treats a null and an empty string as equal, so this holds whichever of the two comes
    // back.
    EXPECT_EQ(clsLibraryRegistry::StripTerminator(QString(QChar(0))), QString());
}

TEST_F(RegistryTest, AnUnreadableStoreIsNeverOverwritten)
{
    // The file is put in place before the registry object first uses this root.
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(u"registry"_qs));
    const QString file = m_dir.filePath(u"registry/HKEY_CURRENT_USER.json"_qs);
    {
        // The inner scope closes the file, so its bytes are written out before the registry reads
        // them.
        QFile damaged(file);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write("{ not json");
    }
    // The save raises nothing, but it is dropped: the read below finds no value and the file keeps
    // its bytes.
    m_registry.RegistrySaveString(HKEY_CURRENT_USER, u"A"_qs, u"b"_qs, u"c"_qs);
    EXPECT_EQ(m_registry.RegistryGetString(HKEY_CURRENT_USER, u"A"_qs, u"b"_qs), Value());
    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
    EXPECT_EQ(damaged.readAll(), QByteArray("{ not json"));
}

}  // namespace
}  // namespace nv
