/*
 * Covers the path and file helpers of clsLibraryString: splitting a path, proposing an unused
 * temporary name and telling whether a file is in use. The splitting tests are pure text work,
 * while the others use a QTemporaryDir that is deleted when the test ends. GetFileTemp takes the
 * time as an argument, which makes the expected names predictable, and IsShared is tried against a
 * PresenceLock held by the test.
 */
#include "library/clsLibraryString.h"
#include "platform/files/PresenceLock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using nv::clsLibraryString;

TEST(PathHelpers, TakePathsApartAtTheLastSlash)
{
    struct Case { const char16_t* path; const char16_t* nameTrim; const char16_t* name; const char16_t* folder; };
    // Only "/" separates, so a path with backslashes counts as one name. The trimmed name ends at
    // the first dot, not the last: "Empresa.2008.nv1" gives "Empresa" and ".oculto" gives nothing.
    // Without a slash, the folder is the whole text.
    const Case cases[] = {
        {u"/Datos/Empresa.nv1", u"Empresa", u"Empresa.nv1", u"/Datos"},
        {u"Empresa", u"Empresa", u"Empresa", u"Empresa"},
        {u"/Datos/", u"", u"", u"/Datos"},
        {u"/", u"", u"", u""},
        {u"/datos/Empresa.2008.nv1", u"Empresa", u"Empresa.2008.nv1", u"/datos"},
        {u"/datos/a.b/nombre", u"nombre", u"nombre", u"/datos/a.b"},
        {u"/datos/.oculto", u"", u".oculto", u"/datos"},
        {u"C:\\Datos\\Empresa.nv1", u"C:\\Datos\\Empresa", u"C:\\Datos\\Empresa.nv1", u"C:\\Datos\\Empresa.nv1"},
        {u"", u"", u"", u""},
    };
    for (const auto& c : cases) {
        const QString path = QString::fromUtf16(c.path);
        EXPECT_EQ(clsLibraryString::GetFileNameTrim(path), QString::fromUtf16(c.nameTrim)) << path.toStdString();
        EXPECT_EQ(clsLibraryString::GetFileName(path), QString::fromUtf16(c.name)) << path.toStdString();
        EXPECT_EQ(clsLibraryString::GetPathInString(path), QString::fromUtf16(c.folder)) << path.toStdString();
    }
}

TEST(GetFileTemp, NamesByHundredthsOfASecondSinceMidnight)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_EQ(clsLibraryString::GetFileTemp(folder.path(), QTime(0, 0)), QStringLiteral("Temporal_0"));
    // Ten hours are 36000 seconds, or 3600000 hundredths, and 250 milliseconds add 25.
    EXPECT_EQ(clsLibraryString::GetFileTemp(folder.path(), QTime(10, 0, 0, 250)), QStringLiteral("Temporal_3600025"));
    EXPECT_EQ(clsLibraryString::GetFileTemp(folder.path(), QTime(1, 15, 23)), QStringLiteral("Temporal_452300"));
}

TEST(GetFileTemp, NeverGivesTheSameNameTwiceNorANameAFileBears)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QTime at(12, 30, 0, 0);  // 4500000 hundredths
    // A name counts as taken whether the file has the .tmp extension or none, so these two block
    // 4500000 and 4500001.
    for (const char* existing : {"Temporal_4500000.tmp", "Temporal_4500001"}) {
        QFile file(QDir(folder.path()).filePath(QString::fromLatin1(existing)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString first = clsLibraryString::GetFileTemp(folder.path(), at);
    // No file was created for the first answer, so the different second answer shows that names
    // already given out are remembered.
    const QString second = clsLibraryString::GetFileTemp(folder.path(), at);
    EXPECT_EQ(first, QStringLiteral("Temporal_4500002"));
    EXPECT_EQ(second, QStringLiteral("Temporal_4500003"));
}

TEST(GetFileTemp, LooksInTheCurrentFolderWhenGivenNone)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The current folder belongs to the whole process, so it is saved here and put back before the
    // result is checked.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    // A relative name, so the file lands in the temporary folder that has just become current.
    QFile file(QStringLiteral("Temporal_5000000.tmp"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QString name = clsLibraryString::GetFileTemp(QString(), QTime(13, 53, 20));  // 5000000 hundredths
    QDir::setCurrent(previous);
    EXPECT_EQ(name, QStringLiteral("Temporal_5000001"));
}

TEST(IsShared, AnswersWhetherAnotherHolderHasTheFileOpen)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Empresa.nv1"));
    EXPECT_FALSE(clsLibraryString::IsShared(QString()));
    EXPECT_FALSE(clsLibraryString::IsShared(file));  // missing
    // The temporary QFile closes at the end of this statement, leaving an empty file that nobody
    // holds.
    QFile(file).open(QIODevice::WriteOnly);
    EXPECT_FALSE(clsLibraryString::IsShared(file));  // nobody holds it
    EXPECT_FALSE(clsLibraryString::IsShared(dir.path()));  // a folder is no ordinary file
    // A missing file in an existing folder answers false, but a path whose folder does not exist
    // answers true.
    EXPECT_TRUE(clsLibraryString::IsShared(dir.filePath(QStringLiteral("no/such/folder/x"))));

    nv::files::PresenceLock holder;
    // Even a lock in shared mode counts as another holder, although it is taken within the same
    // process.
    ASSERT_TRUE(holder.tryLock(file, nv::files::PresenceLock::Mode::Shared));
    EXPECT_TRUE(clsLibraryString::IsShared(file));
    holder.unlock();
    EXPECT_FALSE(clsLibraryString::IsShared(file));
}
