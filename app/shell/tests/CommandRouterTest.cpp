#include "app/shell/CommandRouter.h"

#include "app/shell/AppClipboard.h"
#include "app/shell/CompanyFiles.h"
#include "app/shell/ListWindow.h"
#include "app/shell/MainSystem.h"
#include "app/shell/MenuTable.h"
#include "app/shell/RecentFiles.h"
#include "app/shell/clsNorvanta.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "datalayer/company/clsEmpresa.h"
#include "runtime/NvError.h"
#include "testsupport/FileSizeLimit.h"
#include "security/SecurityTypes.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace nv {
namespace {

using test::ShellEnvironment;

// A list window that records the methods called on it.
class FakeListWindow : public QWidget, public ListWindow {
public:
    void Add() override { calls << QStringLiteral("Add"); }
    void Edit() override { calls << QStringLiteral("Edit"); }
    void Remove() override { calls << QStringLiteral("Remove"); }
    void Copy() override
    {
        calls << QStringLiteral("Copy");
        for (int i = 0; i < copies; ++i)
            basMainSystem().gClipboard->Append(AppClipboard::MakeItem(9, nullptr));
    }
    void Paste() override { calls << QStringLiteral("Paste"); }
    void Filter() override
    {
        calls << QStringLiteral("Filter");
        if (failFilter)
            throw NvError::runtime(rt::InvalidArgument, QStringLiteral("frmList"));
    }
    void Totalizar() override { calls << QStringLiteral("Totalizar"); }
    void PrintDocument() override { calls << QStringLiteral("PrintDocument"); }
    bool hasPreviewDocument() const override { return previews; }
    void PreviewDocument() override { calls << QStringLiteral("PreviewDocument"); }
    bool hasCambiarNumero() const override { return renumbers; }
    void CambiarNumero() override
    {
        calls << QStringLiteral("CambiarNumero");
        throw NvError::runtime(rt::InvalidArgument, QStringLiteral("frmList"));
    }

    QStringList calls;
    int copies = 0;
    bool failFilter = false;
    bool renumbers = false;
    bool previews = false;
};

class CommandRouting : public testing::Test {
protected:
    CommandRouting()
        : norvanta(env.installation.paths()),
          files(norvanta, recent, &area),
          router(area, files, [this](bool enabled) { pasteSwitches.append(enabled); })
    {
        basMainSystem().gClipboard = std::make_shared<AppClipboard>();
        area.show();
    }

    template <class Window>
    Window* addChild()
    {
        auto* window = new Window;
        QMdiSubWindow* child = area.addSubWindow(window);
        child->show();
        area.setActiveSubWindow(child);
        return window;
    }

    ShellEnvironment env;
    QMdiArea area;
    RecentFiles recent;
    clsNorvanta norvanta;
    CompanyFiles files;
    CommandRouter router;
    QList<bool> pasteSwitches;
};

TEST_F(CommandRouting, WordsCallTheMethodOfTheActiveListWindowByExactName)
{
    auto* list = addChild<FakeListWindow>();
    for (const QString& word : {QStringLiteral("New"), QStringLiteral("Open"), QStringLiteral("Delete"),
                                QStringLiteral("Print"), QStringLiteral("Filtrar"), QStringLiteral("Totalizar"),
                                QStringLiteral("new"), QStringLiteral("Abrir"), QStringLiteral("DELETE")})
        router.RouteCommand(word);
    EXPECT_EQ(list->calls, (QStringList{QStringLiteral("Add"), QStringLiteral("Edit"), QStringLiteral("Remove"),
                                        QStringLiteral("PrintDocument"), QStringLiteral("Filter"),
                                        QStringLiteral("Totalizar")}));
    EXPECT_TRUE(pasteSwitches.isEmpty());
}

TEST_F(CommandRouting, CopyStartsFromAnEmptyClipboardAndSwitchesThePasteControls)
{
    auto* list = addChild<FakeListWindow>();
    AppClipboard& clipboard = *basMainSystem().gClipboard;
    clipboard.Append(AppClipboard::MakeItem(5, nullptr));
    clipboard.Append(AppClipboard::MakeItem(5, nullptr));

    router.RouteCommand(QStringLiteral("Copy"));
    EXPECT_EQ(clipboard.Count(), 0);
    list->copies = 2;
    router.RouteCommand(QStringLiteral("Copy"));
    EXPECT_EQ(clipboard.Count(), 2);
    EXPECT_EQ(pasteSwitches, (QList<bool>{false, true}));

    router.RouteCommand(QStringLiteral("Paste"));
    EXPECT_EQ(list->calls.last(), QStringLiteral("Paste"));
    EXPECT_EQ(clipboard.Count(), 2);
    EXPECT_EQ(pasteSwitches.size(), 2);

    clipboard.Clear();
    router.RouteCommand(QStringLiteral("Paste"));
    EXPECT_EQ(list->calls.count(QStringLiteral("Paste")), 1);
    EXPECT_EQ(pasteSwitches, (QList<bool>{false, true, false}));
}

TEST_F(CommandRouting, OutsideAListWindowOnlyOpenDoesSomething)
{
    addChild<QWidget>();
    basMainSystem().gClipboard->Append(AppClipboard::MakeItem(5, nullptr));
    for (const QString& word : {QStringLiteral("Copy"), QStringLiteral("Paste"), QStringLiteral("New"),
                                QStringLiteral("CambiarNumero")})
        router.RouteCommand(word);
    EXPECT_EQ(basMainSystem().gClipboard->Count(), 1);
    EXPECT_TRUE(pasteSwitches.isEmpty());

    // "Open" asks for a company file; cancelling opens nothing.
    env.prompter->thenChoose(std::nullopt);
    router.RouteCommand(QStringLiteral("Open"));
    ASSERT_EQ(env.prompter->fileDialogs().size(), 1);
    EXPECT_EQ(env.prompter->fileDialogs().first().filter, QStringLiteral("Norvanta (*.nv1)|*.nv1"));
    EXPECT_EQ(norvanta.Count(), 0);
    EXPECT_TRUE(env.prompter->messages().isEmpty());
}

TEST_F(CommandRouting, RenumberingIsSilentWhereItIsMissingOrFails)
{
    auto* list = addChild<FakeListWindow>();
    router.RouteCommand(QStringLiteral("CambiarNumero"));
    EXPECT_TRUE(list->calls.isEmpty());
    list->renumbers = true;
    router.RouteCommand(QStringLiteral("CambiarNumero"));
    EXPECT_EQ(list->calls, QStringList{QStringLiteral("CambiarNumero")});
    EXPECT_TRUE(env.errors->reports().isEmpty());
    EXPECT_TRUE(env.prompter->messages().isEmpty());

    // Other failures go to the error service as the main window's.
    list->failFilter = true;
    router.RouteCommand(QStringLiteral("Filtrar"));
    ASSERT_EQ(env.errors->reports().size(), 1);
    EXPECT_EQ(env.errors->reports().first().procedure, QStringLiteral("frmMainSystem"));
}

// The toolbar's "Imprimir" and "Vista previa" reach the active list window;
// a window with nothing to preview is left alone.
TEST_F(CommandRouting, ToolbarPrintAndPreviewReachTheListWindow)
{
    QHash<QString, QString> words;
    for (const ToolbarEntry& button : toolbarEntries())
        words.insert(button.key, button.word);
    auto* list = addChild<FakeListWindow>();
    router.RouteCommand(words.value(QStringLiteral("Vista previa")));
    EXPECT_TRUE(list->calls.isEmpty());
    list->previews = true;
    router.RouteCommand(words.value(QStringLiteral("Vista previa")));
    router.RouteCommand(words.value(QStringLiteral("Imprimir")));
    EXPECT_EQ(list->calls, (QStringList{QStringLiteral("PreviewDocument"), QStringLiteral("PrintDocument")}));
    EXPECT_TRUE(env.errors->reports().isEmpty());
}

TEST_F(CommandRouting, RepairTellsTheResultOfTheChosenFile)
{
    const QString company = env.makeCompany(QStringLiteral("Tienda.nv1"));
    const QString garbage = env.installation.dataFile(QStringLiteral("basura.nv1"));
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();

    env.prompter->thenChoose(std::nullopt)
        .thenChoose(env.installation.dataFile(QStringLiteral("falta.nv1")))
        .thenChoose(company)
        .thenChoose(garbage);
    for (int i = 0; i < 4; ++i)
        router.RouteCommand(QStringLiteral("Reparar"));
    ASSERT_EQ(env.prompter->texts().size(), 3);
    EXPECT_EQ(env.prompter->texts().mid(0, 2),
              (QStringList{QStringLiteral("El archivo no existe, verifique la ruta del archivo"),
                           QStringLiteral("Proceso finalizado")}));
    // The file that could not be read is named, and stays as it was.
    EXPECT_TRUE(env.prompter->texts().at(2).startsWith(
        QStringLiteral("No se ha podido tener acceso a la base de datos\r\n")));
    EXPECT_TRUE(env.prompter->texts().at(2).contains(garbage)) << env.prompter->texts().at(2).toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(4096, 'x'));
    file.close();
    EXPECT_EQ(env.prompter->messages().at(1).icon, Prompter::Icon::Information);
    EXPECT_EQ(env.prompter->messages().at(2).icon, Prompter::Icon::Critical);

    // A file another holds open.
    const auto open = clsEmpresa::create(env.installation.paths());
    ASSERT_NE(open->OpenEmpresa(company, supervisorCode(), test::TestInstallation::InitialPassword), nullptr);
    env.prompter->thenChoose(company);
    router.RouteCommand(QStringLiteral("Reparar"));
    EXPECT_EQ(env.prompter->texts().last(),
              QStringLiteral("El archivo esta abierto por otro usuario\r\nAsegurese que nadie este usando el archivo"));
    open->CloseEmpresa();
}

// A year file that could not be compacted leaves the process unfinished: the
// menu says so, with the file and the cause, instead of "Proceso finalizado".
TEST_F(CommandRouting, RepairSaysItFinishedOnlyWhenItDid)
{
    const QString company = env.makeCompany(QStringLiteral("Tienda.nv1"));
    const QString year =
        QFileInfo(company).absoluteDir().filePath(QStringLiteral("Tienda_%1").arg(QDate::currentDate().year()));
    ASSERT_TRUE(QFileInfo::exists(year));
    env.prompter->thenChoose(company);
    {
        const test::FileSizeLimit noRoom(rlim_t(QFileInfo(year).size() / 2));
        router.RouteCommand(QStringLiteral("Reparar"));
    }
    ASSERT_EQ(env.prompter->messages().size(), 1);
    const QString text = env.prompter->texts().last();
    EXPECT_TRUE(text.startsWith(QStringLiteral("El proceso no terminó\r\nNo se pudo compactar el archivo ")
                                + QFileInfo(year).absoluteFilePath() + QStringLiteral(": El disco está lleno")))
        << text.toStdString();
    EXPECT_EQ(env.prompter->messages().last().icon, Prompter::Icon::Critical);

    env.prompter->thenChoose(company);
    router.RouteCommand(QStringLiteral("Reparar"));
    EXPECT_EQ(env.prompter->texts().last(), QStringLiteral("Proceso finalizado"));
}

}  // namespace
}  // namespace nv
