/*
 * Pins the line layout and failure behaviour of the security log and the matching rules of
 * PasswordHash. The log tests write under temporary folders and compare raw bytes, so encoding and
 * line ends count. The password tests go through make and verify, and fixed digests hold the
 * stored form stable. Install paths and the iteration count are set through global calls, so a
 * test that changes them can affect those that run after it.
 */
#include "runtime/NvError.h"
#include "platform/install/InstallPaths.h"
#include "security/PasswordHash.h"
#include "security/SecurityLog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nv::test {
namespace {

// A file that cannot be opened reads as empty, so a missing log fails the caller's comparison.
// Without the Text flag the \r\n pairs arrive unchanged.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SecurityLogTest, LineLayout)
{
    // The code is logged as a signed 32-bit number: 0x80040208 is 2147746312, less 4294967296
    // gives -2147220984.
    const NvError error(static_cast<qint32>(0x80040208), QStringLiteral("No tiene derechos"), QStringLiteral("db"));
    // Day and month differ and the time has single digits, so a swapped order or a lost leading
    // zero would show.
    const QDateTime when(QDate(2024, 3, 5), QTime(7, 8, 9));
    EXPECT_EQ(SecurityLog::formatLine(QStringLiteral("clsUsers.add"), error, when),
              QStringLiteral("Error-05/03/202407:08:09Code:-2147220984| Name:No tiene derechos"
                             "| Program:clsUsers.add| Source:db"));
    // An empty program name is replaced by "ID no Asignado:", while an empty source leaves nothing
    // after its label.
    EXPECT_EQ(SecurityLog::formatLine(QString(), NvError(5, QStringLiteral("x")), when),
              QStringLiteral("Error-05/03/202407:08:09Code:5| Name:x| Program:ID no Asignado:| Source:"));
}

TEST(SecurityLogTest, LinesAreAppendedInTheWorkstationsCodePageInANewStateFolder)
{
    QTemporaryDir dir;
    // Neither level of this folder exists yet; the first write has to create both.
    const SecurityLog log(dir.filePath(QStringLiteral("state/Norvanta")));
    const NvError error(3, QStringLiteral("Año inválido"), QStringLiteral("fuente"));
    log.WriteErrorLog(QStringLiteral("clsUsers.item"), error);
    const QByteArray first = readAll(log.filePath());
    ASSERT_TRUE(first.endsWith("| Program:clsUsers.item| Source:fuente\r\n"));
    // Each accented letter must be one byte, f1 for ñ and e1 for á; UTF-8 would write two.
    EXPECT_TRUE(first.contains("A\xf1o inv\xe1lido"));
    EXPECT_EQ(first.count("\r\n"), 1);

    log.WriteErrorLog(QStringLiteral("clsUsers.remove"), error);
    const QByteArray both = readAll(log.filePath());
    // The earlier bytes have to survive at the front, which tells appending from rewriting.
    EXPECT_TRUE(both.startsWith(first));
    EXPECT_EQ(both.count("\r\n"), 2);
    EXPECT_EQ(error.description(), QStringLiteral("Año inválido"));
}

TEST(SecurityLogTest, WithoutAFolderTheLogGoesToTheStateFolder)
{
    QTemporaryDir dir;
    // Held as a copy because the next call replaces the global paths; it is put back before the
    // check.
    const InstallPaths saved = installPaths();
    setInstallPaths(InstallPaths(dir.path(), dir.path(), dir.filePath(QStringLiteral("estado"))));
    SecurityLog(QString()).WriteErrorLog(QStringLiteral("clsUsers.add"), NvError(1, QStringLiteral("x")));
    setInstallPaths(saved);
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("estado/Norvanta.log"))).count("\r\n"), 1);
}

TEST(SecurityLogTest, AnUnwritableLogLosesTheLineSilently)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("ocupado")));
    // Opening for writing creates the file that then stands where the log expects a folder.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The folder path is a file: nothing can be created under it.
    const SecurityLog log(blocker.fileName());
    EXPECT_NO_THROW(log.WriteErrorLog(QStringLiteral("clsUsers.add"), NvError(1, QStringLiteral("x"))));
}

TEST(PasswordHashTest, DigestsCompareAsTheLoginDoes)
{
    PasswordHash::setIterations(1000);
    const QString stored = PasswordHash::make(QStringLiteral("ÑanduZ"));
    EXPECT_TRUE(stored.startsWith(QStringLiteral("pbkdf2-sha256$1000$")));
    EXPECT_FALSE(stored.contains(QStringLiteral("ÑanduZ"), Qt::CaseInsensitive));
    // The same password gives a different stored form each time because each form carries its own
    // salt.
    EXPECT_NE(stored, PasswordHash::make(QStringLiteral("ÑanduZ")));

    // Letter case is ignored, also for Ñ, but N is not Ñ and a trailing space counts.
    const struct {
        const char16_t* password;
        bool matches;
    } cases[] = {{u"ÑanduZ", true}, {u"ñANDUz", true}, {u"Nanduz", false}, {u"ÑanduZ ", false}, {u"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(PasswordHash::verify(QString::fromUtf16(c.password), stored), c.matches)
            << QString::fromUtf16(c.password).toStdString();

    // A password made of spaces alone matches the empty one, whatever its length, although a space
    // after other characters makes a difference.
    const QString blank = PasswordHash::make(QString());
    EXPECT_TRUE(PasswordHash::verify(QStringLiteral("   "), blank));
    EXPECT_TRUE(PasswordHash::verify(QString(15, u' '), blank));
    EXPECT_FALSE(PasswordHash::verify(QStringLiteral("a"), blank));
}

// Stored forms written earlier keep matching: the digest is standard
// PBKDF2-HMAC-SHA256 of the folded password, whatever computes it.
TEST(PasswordHashTest, StoredFormsOfStandardDigestsMatch)
{
    // The iteration count and salt come from the stored text, not from the current setting: the
    // first form uses 1 iteration, below the minimum for new ones, and must still match.
    const struct {
        const char16_t* password;
        const char16_t* stored;
    } cases[] = {
        {u"passwd", u"pbkdf2-sha256$1$c2FsdA==$VawEblbjCJ/sFpHCJUS2BflBhSFt3gRl5oudV8INrLw="},
        {u"ÑanduZ", u"pbkdf2-sha256$1000$AAECAwQFBgcICQoLDA0ODw==$2aYXSzoi8hKQ5o8UiL7OeySc5mcrsGzbVF8F1QyjKMY="},
        {u"", u"pbkdf2-sha256$1000$AAECAwQFBgcICQoLDA0ODw==$hOUZSuGpVb4FdOmg7kw2W/pIydPRieXUWK1oPfZidg8="},
        // Keys of a block, one past it, and longer (the HMAC then keys on their digest).
        {u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
         u"pbkdf2-sha256$1000$AAECAwQFBgcICQoLDA0ODw==$xfTk8qm0bHJclDbCOiAElrsYJiuk8fm8du3WG1TtZBg="},
        {u"bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb",
         u"pbkdf2-sha256$1000$AAECAwQFBgcICQoLDA0ODw==$j0VHM5U082n61YsiTfJZVOvMZ93IsAIv+fQcRjdzFtc="},
        {u"Contraseña Muy Larga De Una Instalación Antigua Que Nadie Recuerda Ya",
         u"pbkdf2-sha256$1000$AAECAwQFBgcICQoLDA0ODw==$eCbkXT1BwdyowvstTUdVQuWUBL8wxY59BpVSxgRwP9w="},
    };
    for (const auto& c : cases) {
        const QString stored = QString::fromUtf16(c.stored);
        EXPECT_TRUE(PasswordHash::verify(QString::fromUtf16(c.password), stored)) << stored.toStdString();
        // The wrong password is tried on every form so that a verify which accepted everything
        // would fail.
        EXPECT_FALSE(PasswordHash::verify(QStringLiteral("otra"), stored)) << stored.toStdString();
    }
}

TEST(PasswordHashTest, MalformedStoredFormsNeverMatch)
{
    // A request for 1 iteration is raised to 1000.
    PasswordHash::setIterations(1);
    EXPECT_EQ(PasswordHash::iterations(), 1000) << "the cost has a floor";
    // Each text serves as both password and stored form, so falling back to a plain comparison
    // would show up as a match. The cases cover missing separators, a zero count, a count that is
    // no number and another algorithm name.
    for (const char16_t* stored : {u"", u"clave", u"               ", u"pbkdf2-sha256$0$AAAA$AAAA",
                                   u"pbkdf2-sha256$x$AAAA$AAAA", u"md5$1000$AAAA$AAAA"})
        EXPECT_FALSE(PasswordHash::verify(QString::fromUtf16(stored), QString::fromUtf16(stored)));
}

}  // namespace
}  // namespace nv::test
