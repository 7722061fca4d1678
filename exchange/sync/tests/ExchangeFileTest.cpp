/*
 * Checks how an exchange file is named, how the keys and quantities written in it are formed, and
 * how an empty one is created from the installation's schema. The naming and key tests compare
 * plain function calls with tables of expected texts. The creation tests share a temporary
 * installation and one target path: they build the database there, reopen it to look at its
 * tables, and then provoke three refusals in turn, clearing the path between them so that a
 * leftover file does not decide the next case.
 */
#include "datalayer/company/SchemaFile.h"
#include "exchange/sync/ExchangeFile.h"
#include "exchange/sync/ValidarTransaccion.h"
#include "platform/db/Connection.h"
#include "testsupport/DataFixtures.h"
#include "testsupport/ErrorOf.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nv::test {
namespace {

// The name joins at most ten characters of the company's stem, the trimmed branch code and both
// dates as day, month, year. "Comercial Central" is cut to "Comercial " with its blank kept, so
// the cut comes without a trim after it.
TEST(ExchangeFileName, FollowsTheRuleOfTheFile)
{
    const int y = 2026;
    const struct {
        const char16_t* company;
        const char16_t* branch;
        QDate first;
        QDate last;
        const char16_t* name;
    } cases[] = {
        // The tenth character of the name part is a blank.
        {u"/d/Comercial Central.nv1", u"02", {y, 3, 1}, {y, 3, 31}, u"Comercial -SUC#02-01032026-AL-31032026.nve"},
        {u"/d/Caja.nv1", u"02", {y, 4, 5}, {y, 4, 5}, u"Caja-SUC#02-05042026-AL-05042026.nve"},
        {u"/d/Empresa", u"7", {y, 1, 1}, {y, 2, 28}, u"Empresa-SUC#7-01012026-AL-28022026.nve"},
        // Trimmed in the name, as stored in the keys.
        {u"/d/Empresa.nv1", u" 3 ", {y, 12, 15}, {y + 1, 1, 15}, u"Empresa-SUC#3-15122026-AL-15012027.nve"},
        // The stem of the year files: only the last extension goes.
        {u"/d/Mi.Tienda.nv1", u"01", {y, 6, 1}, {y, 6, 30}, u"Mi.Tienda-SUC#01-01062026-AL-30062026.nve"},
    };
    for (const auto& c : cases) {
        const QString company = QString::fromUtf16(c.company);
        EXPECT_EQ(exchange::fileName(company, QString::fromUtf16(c.branch), c.first, c.last), QString::fromUtf16(c.name));
        // The file goes to a "backups" folder beside the company's file, whatever its name is.
        EXPECT_EQ(QFileInfo(exchange::filePath(company, QString::fromUtf16(c.branch), c.first, c.last)).path(),
                  QStringLiteral("/d/backups"));
    }
}

// A prefix and the trimmed number are padded on the left to 20: "B02C12345" has 9 characters and
// gets 11 blanks. The branch code keeps its own blanks here, as " 3 " shows, though the file name
// trims it.
TEST(ExchangeFileKeys, AreRightAlignedInTwentyCharacters)
{
    const struct {
        QString key;
        QString expected;
    } cases[] = {
        {exchange::documentKey(u"02"_qs, u"12345"_qs.rightJustified(20)), QString(11, u' ') + u"B02C12345"_qs},
        {exchange::journalKey(u"12346"_qs.rightJustified(20)), QString(14, u' ') + u"E12346"_qs},
        {exchange::documentKey(u" 3 "_qs, u"  9"_qs), QString(14, u' ') + u"B 3 C9"_qs},
        // Longer than 20: the leftmost characters go (the export refuses such keys).
        {exchange::documentKey(u"7"_qs, u"123456789012345678"_qs), u"7C123456789012345678"_qs},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.key, c.expected);
}

// Whole quantities lose their decimals, so 3 is written "3", while 2.5 keeps the part it needs.
TEST(ExchangeFileKeys, RangeEndsAreWholeQuantities)
{
    EXPECT_EQ(quantityText(Currency::fromInt(3)), u"3"_qs);
    EXPECT_EQ(quantityText(*Currency::parse(u"2.5")), u"2.5"_qs);
}

class ExchangeCreation : public ::testing::Test {
protected:
    QString target() const { return m_installation.dataFile(QStringLiteral("backups.nve")); }
    TestInstallation m_installation;
};

TEST_F(ExchangeCreation, BuildsTheYearTablesKeyed)
{
    const SchemaFile schema(m_installation.paths().resourceDir());
    exchange::createExportDatabase(target(), schema, TestInstallation::DatabasePassword);
    const auto file = inspect(target());
    for (const QString& table : schema.tableNames(SchemaFile::Kind::Year))
        EXPECT_EQ(scalar(*file, u"SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = '"_qs + table + u"'"_qs)
                      .toInt64(),
                  1)
            << table.toStdString();
    // Views and triggers are kept out of the file; the import refuses a file in which it finds a
    // view.
    EXPECT_EQ(scalar(*file, u"SELECT count(*) FROM sqlite_master WHERE type IN ('view', 'trigger')"_qs).toInt64(), 0);
    file->close();
    // Opening with another key has to fail, which proves that the database was really encrypted
    // with the password given at its creation.
    db::OpenOptions wrongKey;
    wrongKey.key = QStringLiteral("otra clave");
    wrongKey.presenceLock = false;
    EXPECT_EQ(errorOf([&] { db::Connection::open(target(), wrongKey); }).number(), dberr::WrongPassword);
}

TEST_F(ExchangeCreation, RefusalsKeepTheirTexts)
{
    const SchemaFile schema(m_installation.paths().resourceDir());
    const int tables = schema.tableCount(SchemaFile::Kind::Year);

    // The temporary QFile closes at the end of the statement but its empty file stays on disk,
    // which is enough for the creation to be refused.
    QFile(target()).open(QIODevice::WriteOnly);
    const NvError exists = errorOf([&] { exchange::createExportDatabase(target(), schema, u"k"_qs); });
    EXPECT_EQ(exists.number(), static_cast<qint32>(0x80040202));
    EXPECT_EQ(exists.description(), u"No se pudo crear la base de datos de movimiento"_qs);
    EXPECT_EQ(exists.source(), u".CreateAnnos"_qs);
    QFile::remove(target());

    // Announces one table more than the schema has and names it "Fantasma", without giving it a
    // definition. The refusal must name that table after the bar.
    m_installation.setSchemaValue(u"GENERAL"_qs, u"DataObjects"_qs, QString::number(tables + 1));
    m_installation.setSchemaValue(u"Tables"_qs, u"Table"_qs + QString::number(tables + 1), u"Fantasma"_qs);
    const NvError invalid = errorOf([&] { exchange::createExportDatabase(target(), schema, u"k"_qs); });
    EXPECT_EQ(invalid.number(), static_cast<qint32>(0x80040217));
    EXPECT_EQ(invalid.description(), u"el archivo de configuracion no es valido <Norvanta.ini>|Fantasma"_qs);
    EXPECT_EQ(invalid.source(), u".create"_qs);
    QFile::remove(target());

    // A folder without the schema file. The last check shows that the refusal comes without a
    // half-made database left at the target.
    QTemporaryDir empty(temporaryTemplate());
    const NvError missing =
        errorOf([&] { exchange::createExportDatabase(target(), SchemaFile(empty.path()), u"k"_qs); });
    EXPECT_EQ(missing.number(), static_cast<qint32>(0x80040216));
    EXPECT_EQ(missing.description(), u"No se encontro el archivo <Norvanta.ini>"_qs);
    EXPECT_EQ(missing.source(), u".create"_qs);
    EXPECT_FALSE(QFileInfo::exists(target()));
}

}  // namespace
}  // namespace nv::test
