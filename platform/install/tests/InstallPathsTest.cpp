/*
 * Checks how the standard folders follow the XDG variables and how a set of paths is changed and
 * installed for the process. The first test runs a table of variable values against a temporary
 * home folder, and scoped objects put the environment back. The second restores the process-wide
 * paths itself, as they outlive the test.
 */
#include "platform/install/InstallPaths.h"

#include "testsupport/QtPrinters.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Sets (or, with none, unsets) an environment variable and puts the old value back.
class ScopedEnv {
public:
    // No value unsets the variable, while a null or empty QString sets it to empty text; the table
    // uses both.
    ScopedEnv(const char* name, std::optional<QString> value) : m_name(name)
    {
        // Asked first because an unset variable and an empty one read alike, and the destructor
        // has to tell them apart.
        if (qEnvironmentVariableIsSet(name))
            m_old = qEnvironmentVariable(name);
        value ? qputenv(name, value->toLocal8Bit()) : qunsetenv(name);
    }
    ~ScopedEnv() { m_old ? qputenv(m_name, m_old->toLocal8Bit()) : qunsetenv(m_name); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Kept as a bare pointer, so the name must outlive the object; the callers pass literals.
    const char* m_name;
    std::optional<QString> m_old;
};

}  // namespace

TEST(InstallPaths, StandardFoldersFollowXdgWithItsDefaults)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString h = home.path();
    const std::optional<QString> unset;
    const struct {
        std::optional<QString> configHome;
        std::optional<QString> stateHome;
        QString config;
        QString state;
    } cases[] = {
        {h + "/cfg", h + "/st", h + "/cfg/Norvanta", h + "/st/Norvanta"},
        {h + "/cfg/", unset, h + "/cfg/Norvanta", h + "/.local/state/Norvanta"},
        {unset, h + "/st", h + "/.config/Norvanta", h + "/st/Norvanta"},
        {QString(), QString(), h + "/.config/Norvanta", h + "/.local/state/Norvanta"},
        // Relative values are not valid XDG folders and are ignored.
        {QStringLiteral("cfg"), QStringLiteral("st"), h + "/.config/Norvanta", h + "/.local/state/Norvanta"},
    };
    // QDir::homePath() takes the home folder from HOME, so the defaults fall under the temporary
    // folder.
    ScopedEnv homeVariable("HOME", h);
    // In the second case XDG_CONFIG_HOME ends in a slash, which cleanPath() drops before
    // "/Norvanta" is added.
    for (const auto& c : cases) {
        ScopedEnv config("XDG_CONFIG_HOME", c.configHome);
        ScopedEnv state("XDG_STATE_HOME", c.stateHome);
        const nv::InstallPaths paths = nv::InstallPaths::standard();
        EXPECT_EQ(paths.configDir(), c.config);
        EXPECT_EQ(paths.stateDir(), c.state);
        EXPECT_EQ(paths.resourceDir(), QCoreApplication::applicationDirPath());
    }
}

TEST(InstallPaths, EachFolderCanBeReplacedAndTheProcessUsesTheInstalledOnes)
{
    nv::InstallPaths paths(QStringLiteral("/opt/nv"), QStringLiteral("/tmp/c"), QStringLiteral("/tmp/s"));
    paths.setStateDir(QStringLiteral("/tmp/estado"));
    EXPECT_EQ(paths.resourceFile(QStringLiteral("Norvanta.INI")), QStringLiteral("/opt/nv/Norvanta.INI"));
    EXPECT_EQ(paths.configFile(QStringLiteral("secrets")), QStringLiteral("/tmp/c/secrets"));
    EXPECT_EQ(paths.stateFile(QStringLiteral("Norvanta.log")), QStringLiteral("/tmp/estado/Norvanta.log"));

    const nv::InstallPaths previous = nv::installPaths();
    nv::setInstallPaths(paths);
    EXPECT_EQ(nv::installPaths().stateDir(), QStringLiteral("/tmp/estado"));
    nv::setInstallPaths(previous);
}
