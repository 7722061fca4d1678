/*
 * Runs DbfFile::probe on real files in a temporary folder and checks the header it returns or the
 * error it raises. The tests take a sample table's bytes from foxproTable, damage them where
 * needed, store them through the fixture's write and hand the path to probe. Refusals must arrive
 * as an NvError whose description holds that path.
 */
#include "platform/dbf/DbfFile.h"
#include "platform/dbf/tests/FoxProSample.h"

#include "runtime/NvError.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace nv::dbf {
namespace {

using test::foxproTable;

class DbfFileTest : public testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        // The QFile closes when the function returns, so the bytes are written out before the
        // caller uses the path.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir m_dir;
};

TEST_F(DbfFileTest, AFoxProTableIsReadAndLeftAsItWas)
{
    const QString path = write(QStringLiteral("cata01.dbf"), foxproTable(3));
    const QDateTime modified = QFileInfo(path).lastModified();

    const DbfHeader header = DbfFile::probe(path);

    EXPECT_EQ(header.version, 0xF5);
    EXPECT_EQ(header.recordCount, 3u);
    EXPECT_EQ(header.recordLength, 55);
    EXPECT_EQ(header.lastUpdate, QDate(1998, 7, 15));
    ASSERT_EQ(header.fields.size(), 3);
    EXPECT_EQ(header.fields[0].name, QStringLiteral("CODIGO"));
    EXPECT_EQ(header.fields[2].type, QChar(u'N'));
    EXPECT_EQ(header.fields[2].length, 12);
    EXPECT_EQ(header.fields[2].decimals, 2);
    // Equal bytes and an unchanged modification time show that probing wrote nothing to the table.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), foxproTable(3));
    EXPECT_EQ(QFileInfo(path).lastModified(), modified);
}

TEST_F(DbfFileTest, AFileThatIsNoWholeTableIsRefusedNamingItAndTheCause)
{
    // The whole table is 295 bytes: a 129-byte header, three records of 55 and the end mark.
    // Cutting 40 leaves 255, which ends inside the third record.
    const QByteArray table = foxproTable(3);
    QByteArray wrongLength = table;
    // The fields add up to 54 and the deletion flag makes 55, so a stated length of 60 contradicts
    // them.
    wrongLength[10] = 60;
    QByteArray noTerminator = table;
    // Offset 128, after the header's 32 bytes and three descriptors, holds the 0x0D that ends the
    // field list.
    noTerminator[32 + 96] = 'X';
    const struct {
        const char* name;
        QByteArray bytes;
        const char* cause;
    } cases[] = {
        {"empty", QByteArray(), "incompleto"},
        {"first 32 bytes", table.left(32), "incompleto"},
        {"cut in the descriptors", table.left(80), "incompleto"},
        {"cut in the records", table.left(table.size() - 40), "incompleto"},
        {"a text file", QByteArray("Codigo;Nombre\n1101;Caja\n").repeated(20), "no es una tabla"},
        {"record length against the fields", wrongLength, "campos no es valida"},
        {"descriptors not ended", noTerminator, "campos"},
    };
    for (const auto& c : cases) {
        const QString path = write(QStringLiteral("cm%1.dbf").arg(QString::fromLatin1(c.name).remove(u' ')), c.bytes);
        try {
            DbfFile::probe(path);
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const NvError& error) {
            EXPECT_TRUE(error.description().contains(path)) << c.name;
            EXPECT_TRUE(error.description().contains(QLatin1String(c.cause))) << c.name << ": "
                                                                               << error.what();
        }
    }
}

TEST_F(DbfFileTest, AMissingFileIsNamed)
{
    const QString path = m_dir.filePath(QStringLiteral("cata99.dbf"));
    try {
        DbfFile::probe(path);
        ADD_FAILURE() << "accepted";
    } catch (const NvError& error) {
        EXPECT_TRUE(error.description().contains(path));
    }
    // Looking for a missing table must not create it.
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace nv::dbf
