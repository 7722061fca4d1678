// The workstation's own files: the recent-file list and the settings of the
// settings store, the configuration file and the command line.
#include "app/shell/MainSystem.h"
#include "app/shell/RecentFiles.h"
#include "app/shell/WorkstationConfig.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "platform/install/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace nv {
namespace {

using test::ShellEnvironment;

// Reads every slot, the unused ones as empty strings, so that a comparison also checks where the
// gaps are.
QStringList entries(const RecentFiles& recent)
{
    QStringList paths;
    for (int i = 0; i < RecentFiles::Entries; ++i)
        paths.append(recent.path(i));
    return paths;
}

// Opens the files from the last to the first, so that the first ends first.
void fill(RecentFiles& recent, const QStringList& paths)
{
    // Empty strings stand for unused slots and are not opened. A gap between two files cannot be
    // made this way, since the files end up next to each other; the store test writes its gap
    // directly.
    for (auto it = paths.crbegin(); it != paths.crend(); ++it)
        if (!it->isEmpty())
            recent.open(*it);
}

TEST(RecentFiles, TheOpenedFileGoesFirstAndTheOthersKeepTheirOrder)
{
    const QString a = QStringLiteral("/datos/a.nv1");
    const QString b = QStringLiteral("/datos/b.nv1");
    const QString c = QStringLiteral("/datos/c.nv1");
    const QString d = QStringLiteral("/datos/d.nv1");
    const QString e = QStringLiteral("/datos/e.nv1");
    const QString f = QStringLiteral("/datos/f.nv1");
    struct Case {
        QStringList before;
        QString opened;
        QStringList after;
    };
    // Reopening c moves it to the front without a second entry; a new f pushes e out of a full
    // list of five, but drops nothing while slots are free.
    const QList<Case> cases{
        {{a, b, c, d, e}, c, {c, a, b, d, e}},
        {{a, b, {}, {}, {}}, f, {f, a, b, {}, {}}},
        {{a, b, c, d, e}, f, {f, a, b, c, d}},
        {{a, b, c, d, e}, a, {a, b, c, d, e}},
        // Paths compare exactly: other capitals are another file.
        {{a, {}, {}, {}, {}}, QStringLiteral("/datos/A.nv1"), {QStringLiteral("/datos/A.nv1"), a, {}, {}, {}}},
    };
    for (const Case& step : cases) {
        RecentFiles recent;
        fill(recent, step.before);
        recent.open(step.opened);
        EXPECT_EQ(entries(recent), step.after) << step.opened.toStdString();
    }
}

TEST(RecentFiles, CaptionsNumberTheEntriesAndShowAmpersandsAsWritten)
{
    RecentFiles recent;
    fill(recent, {QStringLiteral("/datos/Ventas & Compras.nv1"), QStringLiteral("/x.nv1")});
    // In a menu text a single ampersand marks the shortcut key, so the one before the number is
    // wanted and the one in the path is doubled to show as itself. An unused slot has no caption.
    EXPECT_EQ(recent.caption(0), QStringLiteral("&1 /datos/Ventas && Compras.nv1"));
    EXPECT_EQ(recent.caption(1), QStringLiteral("&2 /x.nv1"));
    EXPECT_EQ(recent.caption(2), QString());
}

TEST(RecentFiles, TheStoreKeepsEntriesZeroToFourWithGaps)
{
    ShellEnvironment env;
    SettingsStore store(env.installation.paths());
    // With File1 missing, the file of File2 must stay in slot 2 and keep the number 3, not move
    // up.
    store.setValue(QStringLiteral("ListFileOpen"), QStringLiteral("File0"), QStringLiteral("/datos/a.nv1"));
    store.setValue(QStringLiteral("ListFileOpen"), QStringLiteral("File2"), QStringLiteral("/datos/c.nv1"));

    RecentFiles recent;
    recent.load(store);
    EXPECT_EQ(entries(recent),
              (QStringList{QStringLiteral("/datos/a.nv1"), {}, QStringLiteral("/datos/c.nv1"), {}, {}}));
    EXPECT_EQ(recent.caption(2), QStringLiteral("&3 /datos/c.nv1"));

    recent.save(store);
    // The fallback "?" tells a stored empty text from a missing entry: an empty result means that
    // save() wrote the unused slots too.
    EXPECT_EQ(store.value(QStringLiteral("ListFileOpen"), QStringLiteral("File1"), QStringLiteral("?")), QString());
    EXPECT_EQ(store.value(QStringLiteral("ListFileOpen"), QStringLiteral("File4"), QStringLiteral("?")), QString());
    EXPECT_EQ(store.value(QStringLiteral("ListFileOpen"), QStringLiteral("File2")), QStringLiteral("/datos/c.nv1"));
}

TEST(WorkstationSettings, DefaultButtonIsOnOnlyForTheValueOneAndMarginsMustBeNumbers)
{
    ShellEnvironment env;
    SettingsStore store(env.installation.paths());
    const QString section = QStringLiteral("Settings");
    // Each call loads into a new MainSystem, so a true from an earlier text cannot carry over.
    const auto defaultButton = [&](const QString& text) {
        store.setValue(section, QStringLiteral("DefaultButton"), text);
        MainSystem state;
        loadWorkstationSettings(store, state, QStringLiteral("frmMainSystem"));
        return state.gDefaultButton;
    };
    EXPECT_TRUE(defaultButton(QStringLiteral("1")));
    EXPECT_TRUE(defaultButton(QStringLiteral("1.0")));
    EXPECT_FALSE(defaultButton(QStringLiteral("2")));
    EXPECT_FALSE(defaultButton(QStringLiteral("uno")));

    store.setValue(section, QStringLiteral("Inipath"), QStringLiteral("/datos"));
    store.setValue(section, QStringLiteral("ReportTopMargin"), QStringLiteral("diez"));
    store.setValue(section, QStringLiteral("ReportLeftMargin"), QStringLiteral("15"));
    MainSystem state;
    // Next lets loading go on after the margin that is no number: the top margin stays 0, yet the
    // left one still becomes 15.
    env.errors->thenAnswer(ErrorReporter::Next);
    EXPECT_TRUE(loadWorkstationSettings(store, state, QStringLiteral("frmMainSystem")));
    EXPECT_EQ(state.gIniPath, QStringLiteral("/datos"));
    EXPECT_EQ(state.gReportTopMargin, 0);
    EXPECT_EQ(state.gReportLeftMargin, 15);
    // The reporter has collected since the start of the test, so a count of one also shows that
    // "uno" was turned into off without a report.
    ASSERT_EQ(env.errors->reports().size(), 1);
    EXPECT_EQ(env.errors->reports().first().procedure, QStringLiteral("frmMainSystem"));

    state.gDefaultButton = true;
    state.gReportBottomMargin = 7;
    // Saving writes the switch as 1, the text that loading takes for on, and replaces "diez" by
    // the 0 that stood in for it.
    saveWorkstationSettings(store, state);
    EXPECT_EQ(store.value(section, QStringLiteral("DefaultButton")), QStringLiteral("1"));
    EXPECT_EQ(store.value(section, QStringLiteral("ReportBottomMargin")), QStringLiteral("7"));
    EXPECT_EQ(store.value(section, QStringLiteral("ReportTopMargin")), QStringLiteral("0"));
}

// Gives each test its own installation and scripted answers, with helpers that write and read the
// configuration file at the path configurationFile() names.
class WorkstationConfiguration : public testing::Test {
protected:
    // Replaces the whole file. A failed ASSERT_TRUE leaves only this helper, not the calling test,
    // and needs the helper to return void.
    void writeConfiguration(const QByteArray& xml)
    {
        const QString path = configurationFile(env.installation.paths());
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The QFile closes at the end of the function, which flushes the text before the caller
        // loads it.
        file.write(xml);
    }

    QByteArray configuration() const
    {
        QFile file(configurationFile(env.installation.paths()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    ShellEnvironment env;
};

TEST_F(WorkstationConfiguration, AttributesAreReadWithTheirDefaults)
{
    writeConfiguration(R"(<norvanta><UserSettings LogoShow="1" StyleGradient="1" StyleGradientColor="3"/>)"
                       R"(<UserInterface VersionList="1"/></norvanta>)");
    MainSystem state;
    LoadUserSettings(state, env.installation.paths());
    EXPECT_EQ(state.gLogoShow, 1);
    // A missing LogoFilename reads as the text 0 once the UserSettings element is found; under
    // another root the field keeps its initial empty string.
    EXPECT_EQ(state.gLogoFilename, QStringLiteral("0"));
    EXPECT_EQ(state.gStyleGradient, 1);
    EXPECT_EQ(state.gStyleGradientColor, 3);
    EXPECT_EQ(state.gVersionList, 1);
    EXPECT_TRUE(env.prompter->messages().isEmpty());

    // Another root: nothing is read, nothing is said.
    writeConfiguration(R"(<otro><UserSettings LogoShow="1"/></otro>)");
    MainSystem other;
    LoadUserSettings(other, env.installation.paths());
    EXPECT_EQ(other.gLogoShow, 0);
    EXPECT_EQ(other.gLogoFilename, QString());
    EXPECT_TRUE(env.prompter->messages().isEmpty());
}

TEST_F(WorkstationConfiguration, AFileThatCannotBeLoadedIsToldAndANonNumberIsReported)
{
    MainSystem state;
    // No configuration file has been written yet, so this load fails on a missing file and the
    // next one on broken XML; both give the same message, hence the count of 2.
    LoadUserSettings(state, env.installation.paths());
    writeConfiguration("<norvanta><UserSettings");
    LoadUserSettings(state, env.installation.paths());
    EXPECT_EQ(env.prompter->count(QStringLiteral("no se puede cargar archivo de configuracion")), 2);

    writeConfiguration(R"(<norvanta><UserSettings LogoShow="si" StyleGradient="1"/></norvanta>)");
    // With Next the bad LogoShow costs only its own value: it stays 0, and StyleGradient is still
    // read.
    env.errors->thenAnswer(ErrorReporter::Next);
    LoadUserSettings(state, env.installation.paths());
    EXPECT_EQ(state.gLogoShow, 0);
    EXPECT_EQ(state.gStyleGradient, 1);
    EXPECT_EQ(env.errors->reports().size(), 1);
}

TEST_F(WorkstationConfiguration, TheCommandLineMergesAFileOnlyWithTheOptionK)
{
    writeConfiguration(R"(<norvanta><UserSettings LogoShow="0"/></norvanta>)");
    const QString addition = env.installation.dataFile(QStringLiteral("entrada.xml"));
    QFile file(addition);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<norvanta><Reportes><Clave PropName="Ruta" PropValue="/reportes"/></Reportes></norvanta>)");
    file.close();

    // The option is exactly a small k after a hyphen: the capital and the slash are both refused
    // with a message, and the file is not merged.
    for (const QString& line : {QStringLiteral("-K") + addition, QStringLiteral("/k ") + addition})
        ProcessCommandLine(line, env.installation.paths());
    EXPECT_EQ(env.prompter->count(QStringLiteral("no se reconoce la opcion solicitada")), 2);
    EXPECT_FALSE(configuration().contains("Ruta"));

    // A file that adds nothing, a folder or a pipe nobody writes to: no message, no wait.
    const QString pipe = env.installation.dataFile(QStringLiteral("tuberia.xml"));
    // Opening a pipe for reading normally waits until some process opens it for writing, so a
    // program that simply opened the path would hang this test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& other : {env.installation.dataFile(QStringLiteral("falta.xml")), pipe,
                                 QFileInfo(addition).absolutePath()})
        ProcessCommandLine(QStringLiteral("-k") + other, env.installation.paths());
    EXPECT_EQ(env.prompter->messages().size(), 2);

    // Spaces around the line and between option and path are ignored.
    ProcessCommandLine(QStringLiteral("  -k ") + addition + QStringLiteral("  "), env.installation.paths());
    EXPECT_EQ(env.prompter->texts().last(),
              QStringLiteral("se instalo una nueva entrada en la configuracion del sistema"));
    EXPECT_EQ(env.prompter->messages().last().icon, Prompter::Icon::Information);
    EXPECT_TRUE(configuration().contains("PropValue=\"/reportes\""));
}

TEST_F(WorkstationConfiguration, TheShippedConfigurationIsAcceptedByTheProgramsOwnReaders)
{
    const QString program = env.installation.paths().resourceFile(QStringLiteral("conf/norvanta.conf"));
    QDir().mkpath(QFileInfo(program).absolutePath());
    // QFile::copy neither creates the folder nor overwrites a file, so mkpath comes first and the
    // target must not exist yet.
    ASSERT_TRUE(QFile::copy(QStringLiteral(NV_BUILT_RESOURCE_DIR "/conf/norvanta.conf"), program));
    installDefaultConfiguration(env.installation.paths());

    MainSystem state;
    LoadUserSettings(state, env.installation.paths());
    // These values come from the shipped file, so a change of its gradient settings has to be made
    // here too.
    EXPECT_EQ(state.gStyleGradient, 1);
    EXPECT_EQ(state.gStyleGradientColor, 2);

    const QString addition = env.installation.dataFile(QStringLiteral("entrada.xml"));
    QFile file(addition);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<norvanta><Reportes><Clave PropName="Ruta" PropValue="/reportes"/></Reportes></norvanta>)");
    file.close();
    ProcessCommandLine(QStringLiteral("-k") + addition, env.installation.paths());
    // Comparing the whole list also proves that the load above gave no message.
    EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("se instalo una nueva entrada en la configuracion del sistema")});
    EXPECT_TRUE(configuration().contains("PropValue=\"/reportes\""));
    EXPECT_TRUE(configuration().contains("StyleGradientColor=\"2\""));
}

TEST_F(WorkstationConfiguration, AUserWithoutAConfigurationStartsFromTheProgramsOwn)
{
    const QString program = env.installation.paths().resourceFile(QStringLiteral("conf/norvanta.conf"));
    QDir().mkpath(QFileInfo(program).absolutePath());
    QFile file(program);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<norvanta><UserSettings StyleGradient="1"/></norvanta>)");
    file.close();

    installDefaultConfiguration(env.installation.paths());
    EXPECT_TRUE(configuration().contains("StyleGradient"));
    // The user's own file is never replaced.
    writeConfiguration(R"(<norvanta><UserSettings LogoShow="1"/></norvanta>)");
    installDefaultConfiguration(env.installation.paths());
    // LogoShow stands only in the user's file, so finding it shows that the second call left that
    // file alone.
    EXPECT_TRUE(configuration().contains("LogoShow"));
}

}  // namespace
}  // namespace nv
