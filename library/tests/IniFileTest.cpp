#include "library/IniFile.h"
#include "library/clsLibraryAPI.h"
#include "testsupport/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nv {
namespace {

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class IniFileTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

// A hand-edited file in the workstation code page with CRLF line ends.
const QByteArray kSample =
    "; Norvanta settings\r\n"
    "[General]\r\n"
    "Moneda = \"Dolar,US$,$,1\"\r\n"
    "  Nombre  =  \xD1" "and\xFA S.A.  \r\n"
    ";Version=9\r\n"
    "Dup=1\r\n"
    "DUP=2\r\n"
    "Single='x'\r\n"
    "Mixed=\"abc'\r\n"
    "Flag\r\n"
    "Expr=a=b\r\n"
    "Empty=\r\n"
    "\r\n"
    "[ Tables ]\r\n"
    "Fieldcount=12\r\n"
    "[general]\r\n"
    "Only=second\r\n";

TEST_F(IniFileTest, ReadsValuesAsTheProfileCallsDid)
{
    writeBytes(path(QStringLiteral("Norvanta.INI")), kSample);
    const QString longValue(300, QLatin1Char('v'));
    struct Case {
        QString section, key, fallback, expected;
    } cases[] = {
        {u"General"_qs, u"Moneda"_qs, u"?"_qs, u"Dolar,US$,$,1"_qs},  // commas are text, quotes go
        {u"GENERAL"_qs, u"nombre"_qs, u"?"_qs, u"Ñandú S.A."_qs},     // case-insensitive, trimmed, CP1252
        {u"General"_qs, u"Version"_qs, u"none"_qs, u"none"_qs},       // comment line
        {u"General"_qs, u"dup"_qs, u"?"_qs, u"1"_qs},                 // first key wins
        {u"General"_qs, u"Single"_qs, u"?"_qs, u"x"_qs},
        {u"General"_qs, u"Mixed"_qs, u"?"_qs, u"\"abc'"_qs},          // quotes must match to go
        {u"General"_qs, u"Flag"_qs, u"?"_qs, QString()},
        {u"General"_qs, u"Expr"_qs, u"?"_qs, u"a=b"_qs},
        {u"General"_qs, u"Empty"_qs, u"?"_qs, QString()},             // present but empty is no default
        {u"General"_qs, u"Only"_qs, u"first"_qs, u"first"_qs},        // a repeated section is not searched
        {u"tables"_qs, u"FIELDCOUNT"_qs, u"0"_qs, u"12"_qs},          // blanks inside the brackets
        {u"Missing"_qs, u"Moneda"_qs, u"def"_qs, u"def"_qs},
        {u"General"_qs, u"Missing"_qs, longValue, longValue.left(254)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IniFile::readString(path(QStringLiteral("Norvanta.INI")), c.section, c.key, c.fallback), c.expected)
            << c.section.toStdString() << "/" << c.key.toStdString();
        // A whole section read at once answers what each key's read does.
        const QHash<QString, QString> section = IniFile::readSection(path(QStringLiteral("Norvanta.INI")), c.section);
        EXPECT_EQ(section.value(c.key.toCaseFolded(), c.fallback).left(IniFile::MaxValueLength), c.expected)
            << c.section.toStdString() << "/" << c.key.toStdString();
    }
    EXPECT_EQ(IniFile::readString(path(QStringLiteral("absent.ini")), u"A"_qs, u"B"_qs, u"dflt"_qs), u"dflt"_qs);
}

TEST_F(IniFileTest, LongValuesAreCutTo254Characters)
{
    writeBytes(path(QStringLiteral("a.ini")), "[S]\nK=" + QByteArray(300, 'x') + "\n");
    EXPECT_EQ(IniFile::readString(path(QStringLiteral("a.ini")), u"S"_qs, u"K"_qs, {}), QString(254, QLatin1Char('x')));
}

TEST_F(IniFileTest, WritesKeepEveryOtherLineAndTheLineEnds)
{
    const QString file = path(QStringLiteral("Custom.ini"));
    writeBytes(file,
               "; top comment\r\n"
               "[Sucursal]\r\n"
               "Codigo = 01\r\n"
               "Nombre=Central\r\n"
               "\r\n"
               "; serial numbers\r\n"
               "[Series]\r\n"
               "Usar=1\r\n");
    EXPECT_TRUE(IniFile::writeString(file, u"sucursal"_qs, u"CODIGO"_qs, u"02"_qs));
    EXPECT_TRUE(IniFile::writeString(file, u"Sucursal"_qs, u"Ciudad"_qs, u"San Salvador"_qs));
    EXPECT_TRUE(IniFile::writeString(file, u"Impresora"_qs, u"Nombre"_qs, u"Caja\r\nuno"_qs));
    EXPECT_EQ(readBytes(file),
              "; top comment\r\n"
              "[Sucursal]\r\n"
              "Codigo=02\r\n"
              "Nombre=Central\r\n"
              "Ciudad=San Salvador\r\n"
              "\r\n"
              "; serial numbers\r\n"
              "[Series]\r\n"
              "Usar=1\r\n"
              "\r\n"
              "[Impresora]\r\n"
              "Nombre=Caja  uno\r\n");
}

TEST_F(IniFileTest, WriteCreatesTheFileInTheCodePageAndReadsBack)
{
    const QString file = path(QStringLiteral("new.ini"));
    EXPECT_TRUE(IniFile::writeString(file, u"S"_qs, u"K"_qs, u"Año 中\nfin"_qs));
    EXPECT_EQ(readBytes(file), QByteArray("[S]\nK=A\xF1o ? fin\n"));
    EXPECT_EQ(IniFile::readString(file, u"s"_qs, u"k"_qs, {}), u"Año ? fin"_qs);
}

TEST_F(IniFileTest, RefusedWritesLeaveTheFileAsItWas)
{
    const QString file = path(QStringLiteral("keep.ini"));
    writeBytes(file, "[S]\nK=1\n");
    EXPECT_FALSE(IniFile::writeString(file, u"S\n[Other"_qs, u"K"_qs, u"2"_qs));
    EXPECT_FALSE(IniFile::writeString(file, u"S"_qs, u"K\r\nX"_qs, u"2"_qs));
    EXPECT_EQ(readBytes(file), QByteArray("[S]\nK=1\n"));
    EXPECT_FALSE(IniFile::writeString(path(QStringLiteral("no/such/folder.ini")), u"S"_qs, u"K"_qs, u"1"_qs));
    // A disk with no room for the new text: the write says it failed, and the old file stays whole.
    {
        const test::FileSizeLimit noRoom(4);
        EXPECT_FALSE(IniFile::writeString(file, u"S"_qs, u"K"_qs, u"2"_qs));
    }
    EXPECT_EQ(readBytes(file), QByteArray("[S]\nK=1\n"));
}

TEST_F(IniFileTest, FileNamesDifferingOnlyInCaseMeanTheSameFile)
{
    writeBytes(path(QStringLiteral("Norvanta.INI")), "[GENERAL]\nVersion=3\n");
    const QString otherSpelling = path(QStringLiteral("Norvanta.ini"));
    EXPECT_EQ(IniFile::resolvePath(otherSpelling), path(QStringLiteral("Norvanta.INI")));
    EXPECT_EQ(IniFile::readString(otherSpelling, u"General"_qs, u"Version"_qs, {}), u"3"_qs);
    EXPECT_TRUE(IniFile::writeString(otherSpelling, u"General"_qs, u"Version"_qs, u"4"_qs));
    EXPECT_FALSE(QFile::exists(otherSpelling));
    EXPECT_EQ(readBytes(path(QStringLiteral("Norvanta.INI"))), QByteArray("[GENERAL]\nVersion=4\n"));
}

TEST_F(IniFileTest, LibraryCallsLookUpBareNamesInTheIniFolderAndReadAnewEachTime)
{
    const QString before = clsLibraryAPI::iniFolder();
    clsLibraryAPI::setIniFolder(m_dir.path());
    clsLibraryAPI::INIWriteString(u"Custom.ini"_qs, u"S"_qs, u"K"_qs, u"uno"_qs);
    EXPECT_EQ(clsLibraryAPI::INIReadString(u"Custom.ini"_qs, u"S"_qs, u"K"_qs, {}), u"uno"_qs);
    writeBytes(path(QStringLiteral("Custom.ini")), "[S]\nK=dos\n");  // changed by someone else
    EXPECT_EQ(clsLibraryAPI::INIReadString(u"Custom.ini"_qs, u"S"_qs, u"K"_qs, {}), u"dos"_qs);
    EXPECT_EQ(clsLibraryAPI::INIReadString(path(QStringLiteral("Custom.ini")), u"S"_qs, u"K"_qs, {}), u"dos"_qs);
    clsLibraryAPI::setIniFolder(before);
}

}  // namespace
}  // namespace nv
