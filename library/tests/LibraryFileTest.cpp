#include "library/clsLibraryFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nv {
namespace {

class LibraryFileTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    void touch(const QString& name) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir m_dir;
};

TEST_F(LibraryFileTest, FolderExistIsTrueForFoldersOnly)
{
    touch(u"file.txt"_qs);
    EXPECT_TRUE(clsLibraryFile::FolderExist(m_dir.path()));
    EXPECT_FALSE(clsLibraryFile::FolderExist(path(u"file.txt"_qs)));
    EXPECT_FALSE(clsLibraryFile::FolderExist(path(u"absent"_qs)));
    EXPECT_FALSE(clsLibraryFile::FolderExist(QString()));
}

TEST_F(LibraryFileTest, FreeFilenameAddsThePrefixUntilTheNameIsFree)
{
    touch(u"informe.txt"_qs);
    touch(u"Copia de informe.txt"_qs);
    QDir(m_dir.path()).mkdir(u"Copia de Copia de informe.txt"_qs);  // a folder takes the name too
    touch(u".oculto"_qs);
    touch(u"Copia de .oculto"_qs);  // hidden files count

    struct Case {
        QString name, prefix, expected;
    } cases[] = {
        {path(u"informe.txt"_qs), QString(), path(u"Copia de Copia de Copia de informe.txt"_qs)},
        {path(u"nuevo.txt"_qs), QString(), path(u"Copia de nuevo.txt"_qs)},  // even when the bare name is free
        {u"  "_qs + path(u"datos.nv1"_qs) + u"  "_qs, u"  Respaldo "_qs, path(u"Respaldodatos.nv1"_qs)},
        {path(u".oculto"_qs), QString(), path(u"Copia de Copia de .oculto"_qs)},
        {path(QString(250, QLatin1Char('x'))), QString(), QString()},  // no valid name can be made
    };
    for (Case& c : cases) {
        QString name = c.name;
        QString prefix = c.prefix;
        EXPECT_EQ(clsLibraryFile::GetFreeFilename(name, prefix), c.expected) << c.name.toStdString();
        EXPECT_EQ(name, c.name.trimmed());
        EXPECT_EQ(prefix, c.prefix.trimmed());
    }
}

TEST_F(LibraryFileTest, FreeFilenameOfABareNameLooksInTheCurrentFolder)
{
    const QString before = QDir::currentPath();
    QDir::setCurrent(m_dir.path());
    touch(u"Copia de x.txt"_qs);
    QString name = u"x.txt"_qs;
    QString prefix;
    EXPECT_EQ(clsLibraryFile::GetFreeFilename(name, prefix), u"Copia de Copia de x.txt"_qs);
    QDir::setCurrent(before);
}

TEST_F(LibraryFileTest, FreeBackupNameAppendsCounters)
{
    touch(u"a.txt(1)"_qs);
    touch(u"b.nv1(1)"_qs);
    touch(u"b.nv1(1)(2)"_qs);
    struct Case {
        QString name, expected;
    } cases[] = {
        {path(u"a.txt"_qs), path(u"a.txt(1)(2)"_qs)},
        {path(u"b.nv1"_qs) + u" "_qs, path(u"b.nv1(1)(2)(3)"_qs)},
        {path(u"c.nv1"_qs), path(u"c.nv1(1)"_qs)},
        {path(QString(253, QLatin1Char('y'))), QString()},  // "(1)" would pass 255 bytes
    };
    for (Case& c : cases) {
        QString name = c.name;
        EXPECT_EQ(clsLibraryFile::GetFreeBackupName(name), c.expected) << c.name.toStdString();
        EXPECT_EQ(name, c.name.trimmed());
    }
}

}  // namespace
}  // namespace nv
