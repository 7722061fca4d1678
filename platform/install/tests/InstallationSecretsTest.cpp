/*
 * Exercises loading and making the secrets file in a temporary installation folder. The fixture
 * writes the file with a chosen content and mode and reads both back, so the tests can compare
 * what is on disk before and after a load. They cover a first start, a copied file, invalid
 * content, a file that cannot be opened, and a missing file with and without a known company.
 * Expected failures are caught as NvError and checked by number and text.
 */
#include "platform/install/InstallationSecrets.h"

#include "runtime/NvError.h"
#include "platform/install/InstallErrors.h"
#include "platform/install/InstallPaths.h"
#include "platform/install/SettingsStore.h"
#include "testsupport/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class InstallationSecretsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // The configuration folder does not exist until the secrets are first made.
    nv::InstallPaths paths() const
    {
        return {m_dir.filePath(QStringLiteral("bin")), m_dir.filePath(QStringLiteral("config/Norvanta")),
                m_dir.filePath(QStringLiteral("state"))};
    }
    QString secretsFile() const { return paths().configFile(QStringLiteral("secrets")); }

    // Returns void because ASSERT_TRUE needs it; a failed assertion leaves this helper, not the
    // test that called it. The mode is set with chmod() after writing, since the umask decides the
    // mode of a newly made file.
    void writeSecrets(const QByteArray& content, mode_t mode = 0600) const
    {
        QDir().mkpath(paths().configDir());
        QFile file(secretsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        ::chmod(QFile::encodeName(secretsFile()).constData(), mode);
    }

    QByteArray secretsContent() const
    {
        QFile file(secretsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    mode_t secretsMode() const
    {
        // Zeroed first, so a failed stat() gives mode 0 and cannot pass for 0600.
        struct stat info {};
        ::stat(QFile::encodeName(secretsFile()).constData(), &info);
        return info.st_mode & 07777;
    }

    QTemporaryDir m_dir;
};

}  // namespace

TEST_F(InstallationSecretsTest, FirstStartMakesAPrivateFileWithARandomPasswordThatLasts)
{
    const auto first = nv::InstallationSecrets::loadOrCreate(paths());
    // A generated password has 43 characters: 32 random bytes in Base64 without padding.
    EXPECT_GE(first.databasePassword().size(), 40);
    EXPECT_TRUE(first.initialPassword().isEmpty());
    EXPECT_EQ(secretsMode(), 0600u);
    // Nothing but the file is left in the folder (no temporary copy).
    EXPECT_EQ(QDir(paths().configDir()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("secrets")});

    const QByteArray stored = secretsContent();
    // The second load has to find the first file and leave its bytes as they are.
    const auto again = nv::InstallationSecrets::loadOrCreate(paths());
    EXPECT_EQ(again.databasePassword(), first.databasePassword());
    EXPECT_EQ(secretsContent(), stored);

    QTemporaryDir other;
    const nv::InstallPaths otherPaths(other.path(), other.path(), other.path());
    EXPECT_NE(nv::InstallationSecrets::loadOrCreate(otherPaths).databasePassword(), first.databasePassword());
}

TEST_F(InstallationSecretsTest, ReadsACopiedFileAndMakesItPrivate)
{
    // Covers Windows line ends, a blank line, a comment, blanks around '=' and a '#' inside a
    // value, which starts a comment only at the beginning of a line.
    writeSecrets("# copiado de la estación 1\r\n"
                 "DatabasePassword = clave de la base\r\n"
                 "\r\n"
                 "InitialPassword=Inicio#1\r\n",
                 0644);
    const auto secrets = nv::InstallationSecrets::loadOrCreate(paths());
    EXPECT_EQ(secrets.databasePassword(), QStringLiteral("clave de la base"));
    EXPECT_EQ(secrets.initialPassword(), QStringLiteral("Inicio#1"));
    EXPECT_EQ(secretsMode(), 0600u);
}

TEST_F(InstallationSecretsTest, ACorruptFileIsRefusedClearlyAndNeverReplaced)
{
    const struct {
        const char* name;
        QByteArray content;
        const char* why;
    } cases[] = {
        {"empty", "", "no contiene la clave DatabasePassword"},
        {"no equals sign", "DatabasePassword=ok\nS3cr3tLine\n", "la línea 2 no tiene la forma clave=valor"},
        {"unknown key", "DatabasePasword=S3cr3tLine\n", "la línea 1 tiene una clave desconocida"},
        {"duplicate key", "DatabasePassword=S3cr3tLine\nDatabasePassword=x\n",
         "DatabasePassword aparece más de una vez"},
        {"empty password", "DatabasePassword=\nInitialPassword=S3cr3tLine\n", "no contiene la clave DatabasePassword"},
        {"not UTF-8", "DatabasePassword=S3cr3tLine\xff\xfe\n", "no está escrito en UTF-8"},
    };
    for (const auto& c : cases) {
        writeSecrets(c.content);
        try {
            (void)nv::InstallationSecrets::loadOrCreate(paths());
            ADD_FAILURE() << c.name << ": no error";
        } catch (const nv::NvError& e) {
            EXPECT_EQ(e.number(), nv::installerr::InvalidFileFormat) << c.name;
            EXPECT_TRUE(e.description().contains(secretsFile())) << c.name;
            EXPECT_TRUE(e.description().contains(QString::fromUtf8(c.why))) << e.description().toStdString();
            EXPECT_FALSE(e.description().contains(QStringLiteral("S3cr3tLine"))) << c.name;
        }
        EXPECT_EQ(secretsContent(), c.content) << c.name;
    }
}

TEST_F(InstallationSecretsTest, AnUnreadableFileIsAnAccessError)
{
    // A folder under the file's name exists but cannot be opened as a file, so the load gets past
    // the missing-file branch and fails in read().
    QDir().mkpath(secretsFile());
    try {
        (void)nv::InstallationSecrets::loadOrCreate(paths());
        ADD_FAILURE() << "no error";
    } catch (const nv::NvError& e) {
        EXPECT_EQ(e.number(), nv::installerr::FileAccess);
        EXPECT_TRUE(e.description().contains(secretsFile()));
    }
}

TEST_F(InstallationSecretsTest, AMissingFileIsMadeAgainOnlyWhileNoCompanyIsKnown)
{
    // One recent company is enough for loadOrCreate() to refuse; setValue() has synced it to the
    // settings file before the load below.
    nv::SettingsStore(paths()).setValue(nv::SettingsStore::RecentFilesSection, QStringLiteral("File0"),
                                        QStringLiteral("/datos/Mi.Tienda.nv1"));
    try {
        nv::InstallationSecrets::loadOrCreate(paths());
        FAIL() << "a new password was made although a company is known";
    } catch (const nv::NvError& error) {
        EXPECT_EQ(error.number(), nv::installerr::FileAccess);
        EXPECT_TRUE(error.description().contains(secretsFile())) << error.description().toStdString();
        EXPECT_TRUE(error.description().contains(QStringLiteral("README")));
    }
    EXPECT_FALSE(QFileInfo::exists(secretsFile()));

    // An emptied entry is left out of recentFiles(), so no company is known again and the file may
    // be made.
    nv::SettingsStore(paths()).setValue(nv::SettingsStore::RecentFilesSection, QStringLiteral("File0"), QString());
    EXPECT_FALSE(nv::InstallationSecrets::loadOrCreate(paths()).databasePassword().isEmpty());
}
