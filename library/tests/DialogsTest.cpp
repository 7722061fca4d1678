#include "library/AppSettings.h"
#include "library/clsListFileOpen.h"
#include "library/clsShowDialogs.h"
#include "runtime/NvError.h"
#include "platform/prompts/Prompter.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nv {
namespace {

// Answers file dialogs with a scripted path and records what was asked.
class FakePrompter : public Prompter {
public:
    std::optional<QString> answer;
    bool failToShow = false;
    QList<FileDialog> dialogs;
    QStringList messages;

    Answer message(const QString& text, const QString&, Icon, Buttons) override
    {
        messages << text;
        return Answer::Ok;
    }
    std::optional<QString> inputText(const QString&, const QString&, const QString&, bool) override
    {
        return std::nullopt;
    }
    std::optional<QString> openFile(const FileDialog& dialog) override { return show(dialog); }
    std::optional<QString> saveFile(const FileDialog& dialog) override { return show(dialog); }

private:
    std::optional<QString> show(const FileDialog& dialog)
    {
        dialogs << dialog;
        if (failToShow)
            throw NvError(32755, u"dialog failed"_qs);
        return answer;
    }
};

const QString kApp = QStringLiteral("Prueba");

class DialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(u"datos"_qs));
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(u"ultimo"_qs));
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(u"programa"_qs));
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }
    clsShowDialogs dialogs() { return clsShowDialogs(m_prompter, m_settings, path(u"programa"_qs)); }
    qint32 errorOf(const std::function<void()>& call)
    {
        try {
            call();
        } catch (const NvError& e) {
            return e.number();
        }
        return 0;
    }

    QTemporaryDir m_dir;
    AppSettings m_settings{m_dir.path()};
    FakePrompter m_prompter;
};

TEST_F(DialogsTest, FilterComesFromTheNamedSectionOrTheSetting)
{
    m_settings.setValue(kApp, u"Filtros"_qs, u"Textos"_qs, u"*.txt"_qs);
    m_settings.setValue(kApp, u"Filtros"_qs, u"Vacio"_qs, QString());
    m_settings.setValue(kApp, u"Filtros"_qs, u"Todos"_qs, u"*.*"_qs);
    m_settings.setValue(kApp, u"Settings"_qs, u"AppDataFilter"_qs, u"Empresas (*.nv1)|*.nv1"_qs);
    m_prompter.answer = path(u"datos/a.txt"_qs);

    EXPECT_EQ(dialogs().ShowDialogOpenFile(kApp, u"Filtros"_qs), path(u"datos/a.txt"_qs));
    EXPECT_EQ(dialogs().ShowDialogOpenFile(kApp), path(u"datos/a.txt"_qs));
    ASSERT_EQ(m_prompter.dialogs.size(), 2);
    EXPECT_EQ(m_prompter.dialogs[0].filter, u"Textos (*.txt)|*.txt|Todos (*.*)|*.*"_qs);
    EXPECT_EQ(m_prompter.dialogs[1].filter, u"Empresas (*.nv1)|*.nv1"_qs);
    EXPECT_TRUE(m_prompter.dialogs[0].fileName.isEmpty());
}

TEST_F(DialogsTest, AMissingFilterSectionFailsBeforeAnyDialog)
{
    m_settings.setValue(kApp, u"Filtros"_qs, u"Todos"_qs, u"*.*"_qs);
    m_settings.setValue(kApp, u"Settings"_qs, u"AppDataFilter"_qs, u"Todos (*.*)|*.*"_qs);
    velor::clsShowDialogs older(m_prompter, m_settings, path(u"programa"_qs));
    EXPECT_EQ(errorOf([&] { dialogs().ShowDialogOpenFile(kApp, u"NoExiste"_qs); }), rt::InvalidArgument);
    EXPECT_EQ(errorOf([&] { dialogs().ShowDialogSaveFile(kApp, u"NoExiste"_qs); }), rt::InvalidArgument);
    // The older interface has no fallback to the "AppDataFilter" setting.
    EXPECT_EQ(errorOf([&] { older.ShowDialogOpenFile(kApp); }), rt::InvalidArgument);
    EXPECT_EQ(errorOf([&] { older.ShowDialogSaveFile(kApp); }), rt::InvalidArgument);
    EXPECT_TRUE(m_prompter.dialogs.isEmpty());
    EXPECT_EQ(errorOf([&] { older.ShowDialogOpenFile(kApp, u"Filtros"_qs); }), 0);
    EXPECT_EQ(m_prompter.dialogs.size(), 1);
}

TEST_F(DialogsTest, StartFolderIsTheFirstExistingOfDataPathLastPathAndProgramFolder)
{
    struct Case {
        const char* why;
        QString dataPath, lastPath, expected;
    } cases[] = {
        {"data path", path(u"datos"_qs), path(u"ultimo"_qs), path(u"datos"_qs)},
        {"data path missing", path(u"borrado"_qs), path(u"ultimo"_qs), path(u"ultimo"_qs)},
        {"nothing set", QString(), QString(), path(u"programa"_qs)},
        {"none exists", path(u"borrado"_qs), path(u"tampoco"_qs), QString()},
    };
    for (const Case& c : cases) {
        AppSettings settings(path(QString::fromLatin1(c.why)));
        if (!c.dataPath.isEmpty())
            settings.setValue(kApp, u"Settings"_qs, u"AppDataPath"_qs, c.dataPath);
        if (!c.lastPath.isEmpty())
            settings.setValue(kApp, u"Settings"_qs, u"AppLastPath"_qs, c.lastPath);
        m_prompter.dialogs.clear();
        clsShowDialogs(m_prompter, settings, path(u"programa"_qs)).ShowDialogOpenFile(kApp);
        ASSERT_EQ(m_prompter.dialogs.size(), 1) << c.why;
        EXPECT_EQ(m_prompter.dialogs[0].folder, c.expected) << c.why;
    }
}

TEST_F(DialogsTest, EmptyNameCancelAndFailureGiveNothing)
{
    m_prompter.answer = path(u"a.txt"_qs);
    EXPECT_EQ(dialogs().ShowDialogOpenFile(QString()), QString());
    EXPECT_TRUE(m_prompter.dialogs.isEmpty());

    m_prompter.answer.reset();
    EXPECT_EQ(dialogs().ShowDialogOpenFile(kApp), QString());
    EXPECT_EQ(dialogs().ShowDialogSaveFile(kApp), QString());
    m_prompter.failToShow = true;
    EXPECT_EQ(dialogs().ShowDialogOpenFile(kApp), QString());
    EXPECT_EQ(m_prompter.dialogs.size(), 3);
}

TEST_F(DialogsTest, SaveRefusesAnExistingFile)
{
    QFile existing(path(u"datos/existe.txt"_qs));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    m_prompter.answer = existing.fileName();
    EXPECT_EQ(dialogs().ShowDialogSaveFile(kApp), QString());
    EXPECT_EQ(m_prompter.messages, QStringList{u"El archivo ya existe"_qs});

    m_prompter.answer = path(u"datos/nuevo.txt"_qs);
    EXPECT_EQ(dialogs().ShowDialogSaveFile(kApp), path(u"datos/nuevo.txt"_qs));
    EXPECT_EQ(dialogs().ShowDialogOpenFile(kApp), path(u"datos/nuevo.txt"_qs));
    m_prompter.answer = existing.fileName();
    EXPECT_EQ(dialogs().ShowDialogOpenFile(kApp), existing.fileName());  // opening an existing file is fine
    EXPECT_EQ(m_prompter.messages.size(), 1);
}

TEST_F(DialogsTest, ValidFolderIsTheFirstExistingPath)
{
    const QString file = path(u"f.txt"_qs);
    QFile(file).open(QIODevice::WriteOnly);
    struct Case {
        QString first, second, expected;
    } cases[] = {
        {path(u"datos"_qs), path(u"ultimo"_qs), path(u"datos"_qs)},
        {path(u"no"_qs), path(u"ultimo"_qs), path(u"ultimo"_qs)},
        {QString(), file, file},  // a file counts too
        {path(u"no"_qs), path(u"tampoco"_qs), QString()},
        {QString(), QString(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clsShowDialogs::DirEvaluarCarpetaValida(c.first, c.second), c.expected) << c.first.toStdString();
    EXPECT_EQ(clsShowDialogs::DirEvaluarCarpetaValida(path(u"datos"_qs)), path(u"datos"_qs));
}

// A File menu's six recent-file items, none shown yet.
struct RecentMenu {
    RecentMenu()
    {
        for (int i = 0; i <= clsListFileOpen::Entries; ++i) {
            auto* action = new QAction(&owner);
            action->setVisible(false);
            items << action;
        }
        items[0]->setSeparator(true);
    }

    void fill(const QStringList& paths)
    {
        for (int n = 1; n <= paths.size(); ++n) {
            items[n]->setText(u"&"_qs + QString::number(n) + u" "_qs + paths[n - 1]);
            items[n]->setVisible(true);
        }
        items[0]->setVisible(true);
    }
    QStringList captions() const
    {
        QStringList texts;
        for (int n = 1; n <= clsListFileOpen::Entries; ++n)
            texts << items[n]->text();
        return texts;
    }
    QList<bool> shown() const
    {
        QList<bool> flags;
        for (const QAction* item : items)
            flags << item->isVisible();
        return flags;
    }

    QObject owner;
    QList<QAction*> items;
};

class RecentFilesTest : public DialogsTest {
protected:
    RecentMenu m_menu;
    QList<QAction*>& m_items = m_menu.items;
    clsListFileOpen m_list{m_settings};
};

TEST_F(RecentFilesTest, FirstFileShowsTheSeparatorAndOneEntry)
{
    m_list.UpdateListFileOpen(m_items, u"/datos/a.nv1"_qs);
    EXPECT_EQ(m_menu.captions(), (QStringList{u"&1 /datos/a.nv1"_qs, QString(), QString(), QString(), QString()}));
    EXPECT_EQ(m_menu.shown(), (QList<bool>{true, true, false, false, false, false}));
}

TEST_F(RecentFilesTest, ReopenedFileMovesUpAndNewFilePushesTheLastOut)
{
    m_menu.fill({u"/a"_qs, u"/b"_qs, u"/c"_qs, u"/d"_qs, u"/e"_qs});
    m_list.UpdateListFileOpen(m_items, u"/c"_qs);
    EXPECT_EQ(m_menu.captions(), (QStringList{u"&1 /c"_qs, u"&2 /a"_qs, u"&3 /b"_qs, u"&4 /d"_qs, u"&5 /e"_qs}));

    m_list.UpdateListFileOpen(m_items, u"/C"_qs);  // letter case counts: a new file
    EXPECT_EQ(m_menu.captions(), (QStringList{u"&1 /C"_qs, u"&2 /c"_qs, u"&3 /a"_qs, u"&4 /b"_qs, u"&5 /d"_qs}));

    m_list.UpdateListFileOpen(m_items, u"/C"_qs);
    EXPECT_EQ(m_menu.captions(), (QStringList{u"&1 /C"_qs, u"&2 /c"_qs, u"&3 /a"_qs, u"&4 /b"_qs, u"&5 /d"_qs}));
}

TEST_F(RecentFilesTest, NewFileOnAPartListGrowsIt)
{
    m_menu.fill({u"/a"_qs, u"/b"_qs});
    m_list.UpdateListFileOpen(m_items, u"/n"_qs);
    EXPECT_EQ(m_menu.captions(), (QStringList{u"&1 /n"_qs, u"&2 /a"_qs, u"&3 /b"_qs, QString(), QString()}));
    EXPECT_EQ(m_menu.shown(), (QList<bool>{true, true, true, true, false, false}));
}

TEST_F(RecentFilesTest, SavedListComesBackOnFreshItems)
{
    m_menu.fill({u"/datos/uno.nv1"_qs, u"/datos/dos.nv1"_qs, u"/datos/tres.nv1"_qs});
    const QStringList before = m_menu.captions();
    m_list.SaveSettingListFileOpen(kApp, m_items);
    EXPECT_EQ(m_settings.value(kApp, u"ListFileOpen"_qs, u"File2"_qs), u"/datos/dos.nv1"_qs);
    EXPECT_EQ(m_settings.section(kApp, u"ListFileOpen"_qs).size(), 5);  // empty entries are written too

    RecentMenu fresh;
    clsListFileOpen(m_settings).GetSettingListFileOpen(kApp, fresh.items);
    EXPECT_EQ(fresh.captions(), before);
    EXPECT_EQ(fresh.shown(), (QList<bool>{true, true, true, true, false, false}));
}

TEST_F(RecentFilesTest, AMenuWithoutItsSixItemsFailsAndChangesNothing)
{
    const QList<QAction*> shortMenu = m_items.mid(0, 5);
    EXPECT_EQ(errorOf([&] { m_list.UpdateListFileOpen(shortMenu, u"/x"_qs); }), rt::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { m_list.GetSettingListFileOpen(kApp, shortMenu); }), rt::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { m_list.SaveSettingListFileOpen(kApp, shortMenu); }), rt::SubscriptOutOfRange);
    EXPECT_EQ(m_menu.shown(), (QList<bool>{false, false, false, false, false, false}));
    EXPECT_EQ(errorOf([&] { m_list.SaveSettingListFileOpen(QString(), m_items); }), rt::InvalidArgument);
}

}  // namespace
}  // namespace nv
