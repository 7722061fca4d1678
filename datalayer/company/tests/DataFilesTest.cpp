/*
 * Checks the file naming, clean-up and swapping helpers of datafiles on real files. The naming
 * tests compare plain strings, while the others work in a temporary folder made anew for the test.
 * The Swap fixture fills that folder with three old files and their replacements, hands them to a
 * FileSwap and then reads the contents back. Since a file's content says which file it was, a
 * rename that went wrong or was not undone shows up as the wrong text at a path.
 */
#include "datalayer/company/DataFiles.h"
#include "runtime/NvError.h"
#include "testsupport/ErrorOf.h"
#include "testsupport/FileSizeLimit.h"
#include "testsupport/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nv {
namespace {

using namespace datafiles;

TEST(YearFilePath, StripsOnlyTheLastExtension)
{
    // The cut is made at the last dot of the file name: "Mi.Tienda.nv1" loses ".nv1" and keeps
    // "Mi.Tienda". A name without a dot, such as "Empresa", is kept whole before "_2006" is added.
    const struct {
        const char16_t* company;
        const char16_t* year;
        const char16_t* expected;
    } cases[] = {
        {u"/datos/Tienda.nv1", u"2005", u"/datos/Tienda_2005"},
        {u"/datos/Mi.Tienda.nv1", u"2024", u"/datos/Mi.Tienda_2024"},
        {u"/Empresas/Mi Tienda.nv1", u"2006", u"/Empresas/Mi Tienda_2006"},
        {u"/datos/Empresa", u"2006", u"/datos/Empresa_2006"},
        {u"Empresa.nv1", u"2006", u"Empresa_2006"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(yearFilePath(QString::fromUtf16(c.company), QString::fromUtf16(c.year)),
                  QString::fromUtf16(c.expected));
}

TEST(BackupStamp, IsZeroPadded)
{
    // Month, day, hour, minute and second take two digits each, so 9:05:07 on 3 March gives 0303
    // and 090507. The fixed 14 digits make stamps sort by time as plain text.
    EXPECT_EQ(backupStamp(QDateTime(QDate(2024, 3, 3), QTime(9, 5, 7))), QStringLiteral("20240303090507"));
}

class FilesInFolder : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString& name) const { return m_dir.filePath(name); }
    void write(const QString& name, const QByteArray& content) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // A file that can't be opened reads as empty, just like an empty file, so callers compare with
    // non-empty content.
    QByteArray read(const QString& name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Sorted by name, so that a whole listing can be compared with an expected one.
    QStringList files() const { return QDir(m_dir.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir m_dir;
};

TEST_F(FilesInFolder, ABackupNameNeverOverwritesAFile)
{
    const QString first = freeBackupPath(path(QStringLiteral("E.nv1")), QStringLiteral("20240101000000"));
    EXPECT_EQ(first, path(QStringLiteral("E.nv1_20240101000000")));
    // Takes the first name, so the same stamp must now give another one: the suffix "_2" is added
    // after the stamp.
    write(QStringLiteral("E.nv1_20240101000000"), "x");
    EXPECT_EQ(freeBackupPath(path(QStringLiteral("E.nv1")), QStringLiteral("20240101000000")),
              path(QStringLiteral("E.nv1_20240101000000_2")));
    write(QStringLiteral("E.nv1"), "x");
    EXPECT_FALSE(QFileInfo::exists(freeWorkPath(path(QStringLiteral("E.nv1")))));
}

TEST_F(FilesInFolder, MadeFilesAreDeletedUnlessKept)
{
    write(QStringLiteral("a"), "1");
    // The lock file is never added to `made`, yet it must be gone at the end: deleting a made file
    // takes its ".nvlock" companion along.
    write(QStringLiteral("a.nvlock"), "");
    write(QStringLiteral("b"), "2");
    {
        // The inner blocks matter: the deletion happens when MadeFiles is destroyed, which must
        // come before the listing is read.
        MadeFiles made;
        made.add(path(QStringLiteral("a")));
    }
    {
        MadeFiles made;
        made.add(path(QStringLiteral("b")));
        made.keep();
    }
    EXPECT_EQ(files(), QStringList{QStringLiteral("b")});
}

class Swap : public FilesInFolder {
protected:
    void SetUp() override
    {
        FilesInFolder::SetUp();
        for (const char* name : {"E.nv1", "E_2023", "E_2024"}) {
            // The content carries the state and the name, as in "old E_2023" and "new E_2023", so
            // a file can still be recognised after it was renamed.
            write(QString::fromLatin1(name), QByteArray("old ") + name);
            write(QString::fromLatin1(name) + QStringLiteral(".work"), QByteArray("new ") + name);
        }
    }

    void addAll(FileSwap& swap) const
    {
        for (const char* name : {"E.nv1", "E_2023", "E_2024"}) {
            const QString target = path(QString::fromLatin1(name));
            swap.add(target, target + QStringLiteral(".work"), target + QStringLiteral("_20240101000000"));
        }
    }
};

TEST_F(Swap, PutsEveryReplacementInPlaceAndKeepsTheOldFiles)
{
    FileSwap swap;
    addAll(swap);
    swap.run();
    EXPECT_EQ(read(QStringLiteral("E_2023")), "new E_2023");
    EXPECT_EQ(read(QStringLiteral("E.nv1_20240101000000")), "old E.nv1");
    // Three replacements now in place plus three backups; the ".work" names are used up by the
    // renames.
    EXPECT_EQ(files().size(), 6);
}

TEST_F(Swap, AFailedRenameUndoesEveryRenameMadeBeforeIt)
{
    // Each of the six renames fails in turn.
    for (int failing = 1; failing <= 6; ++failing) {
        int step = 0;
        // `step` goes on counting after the failure, so just one call is refused and later calls
        // through this function do rename. With `failing` at 4, calls 1 to 3 rename, call 4
        // answers false and call 5 would rename again.
        FileSwap swap([&](const QString& from, const QString& to) {
            return ++step != failing && QFile::rename(from, to);
        });
        addAll(swap);
        EXPECT_THROW(swap.run(), NvError) << "failing step " << failing;
        for (const char* name : {"E.nv1", "E_2023", "E_2024"}) {
            EXPECT_EQ(read(QString::fromLatin1(name)), QByteArray("old ") + name) << "failing step " << failing;
            EXPECT_EQ(read(QString::fromLatin1(name) + QStringLiteral(".work")), QByteArray("new ") + name);
        }
        // Six files again, three old and three ".work": no backup name may be left over from the
        // undone renames.
        EXPECT_EQ(files().size(), 6);
    }
}

TEST_F(Swap, NeverRenamesOntoAnExistingFile)
{
    // Takes the backup name of the last target added, so the swap can't finish even though the
    // other two targets have free backup names.
    write(QStringLiteral("E_2024_20240101000000"), "someone else's");
    FileSwap swap;
    addAll(swap);
    EXPECT_THROW(swap.run(), NvError);
    EXPECT_EQ(read(QStringLiteral("E_2024_20240101000000")), "someone else's");
    EXPECT_EQ(read(QStringLiteral("E.nv1")), "old E.nv1");
}

TEST_F(Swap, AJournalThatFindsNoRoomSaysSoAndNothingIsRenamed)
{
    FileSwap swap;
    swap.setJournal(path(QStringLiteral("E.nv1.nvswap")));
    addAll(swap);
    const NvError error = test::errorOf([&] {
        // The limit lives inside the lambda, so it covers the journal's writing and is gone before
        // the checks below.
        const test::FileSizeLimit noRoom(0);
        swap.run();
    });
    EXPECT_TRUE(error.description().startsWith(QStringLiteral("El disco está lleno: no se pudo escribir el archivo ")
                                               + QFileInfo(path(QStringLiteral("E.nv1.nvswap"))).absoluteFilePath()))
        << error.description().toStdString();
    EXPECT_EQ(read(QStringLiteral("E.nv1")), "old E.nv1");
    // The three old files and the three replacements, so a partly written journal isn't left in
    // the folder either.
    EXPECT_EQ(files().size(), 6);
}

}  // namespace
}  // namespace nv
