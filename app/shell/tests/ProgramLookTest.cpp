#include "app/shell/ProgramLook.h"

#include "app/shell/CompanyFiles.h"
#include "app/shell/MainSystem.h"
#include "app/shell/MenuTable.h"
#include "app/shell/frmMainSystem.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "platform/install/InstallPaths.h"
#include "security/SecurityTypes.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QKeySequence>
#include <QMdiArea>
#include <QMenu>
#include <QSet>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

namespace nv {
namespace {

const QString BuiltIcons = QStringLiteral(NV_BUILT_RESOURCE_DIR "/icons");

QImage pictureOf(const QIcon& icon)
{
    return icon.pixmap(32, 32).toImage();
}

TEST(ProgramLook, QtsOwnDialogsAndButtonsSpeakSpanish)
{
    ASSERT_TRUE(installSpanishQtTexts(*qApp));
    const QFileSystemModel files;
    EXPECT_EQ(files.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nombre"));
    EXPECT_EQ(files.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Tamaño"));
    QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Yes)->text().remove(u'&'), QStringLiteral("Sí"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove(u'&'), QStringLiteral("Cancelar"));
    // The other tests see Qt as it comes.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

TEST(ProgramLook, EveryToolbarCommandShowsItsOwnShippedPicture)
{
    const InstallPaths built(QStringLiteral(NV_BUILT_RESOURCE_DIR), QString(), QString());
    EXPECT_FALSE(programIcon(built).isNull());
    QList<QImage> seen{pictureOf(programIcon(built))};
    for (const ToolbarEntry& entry : toolbarEntries()) {
        if (entry.separator)
            continue;
        const QIcon icon = commandIcon(built, entry.key);
        ASSERT_FALSE(icon.isNull()) << entry.key.toStdString();
        EXPECT_FALSE(seen.contains(pictureOf(icon))) << entry.key.toStdString() << " looks like another command";
        seen.append(pictureOf(icon));
    }
}

class ShippedLook : public testing::Test {
protected:
    void SetUp() override
    {
        const QString icons = env.installation.paths().resourceFile(QStringLiteral("icons"));
        ASSERT_TRUE(QDir().mkpath(icons));
        for (const QString& name : QDir(BuiltIcons).entryList({QStringLiteral("*.png")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(BuiltIcons + u'/' + name, icons + u'/' + name));
        basMainSystem().gModules.on = ModuleSwitches::All;
        window = std::make_unique<frmMainSystem>();
        ASSERT_TRUE(window->load());
        window->resize(1000, 700);
        window->show();
    }
    void TearDown() override { window->close(); }

    test::ShellEnvironment env;
    std::unique_ptr<frmMainSystem> window;
};

TEST_F(ShippedLook, TheToolbarShowsTheShippedPictures)
{
    for (const char* key : {"Copiar", "Pegar", "Imprimir", "Filtrar"}) {
        const QString name = QString::fromLatin1(key);
        EXPECT_EQ(pictureOf(window->toolbarButton(name)->icon()),
                  pictureOf(commandIcon(env.installation.paths(), name)))
            << key;
    }
}

TEST_F(ShippedLook, TheCalculatorKeepsItsSizeAndHasNoMaximiseBox)
{
    env.dialogs->thenLogin(supervisorCode(), test::TestInstallation::InitialPassword);
    window->companyFiles().OpenCompanyFile(env.makeCompany(QStringLiteral("Primera.nv1")));
    window->menuItem(QStringLiteral("mnuVenCalculadora"))->trigger();
    QMdiSubWindow* calculator = window->mdiArea()->currentSubWindow();
    ASSERT_NE(calculator, nullptr);
    ASSERT_EQ(calculator->widget()->objectName(), QStringLiteral("frmOpenQuickCalc"));
    EXPECT_FALSE(calculator->windowFlags() & Qt::WindowMaximizeButtonHint);
    const QSize size = calculator->size();

    window->menuItem(QStringLiteral("mnuWinTile"))->trigger();
    EXPECT_EQ(calculator->size(), size);
    calculator->showMaximized();
    EXPECT_EQ(calculator->size(), size);
}

// Every menu of the menu bar is walked by letters, the reports' submenus too:
// each shown entry has a letter, and no two entries of a menu share one.
TEST_F(ShippedLook, EveryEntryOfTheMenusHasALetterOfItsOwn)
{
    env.dialogs->thenLogin(supervisorCode(), test::TestInstallation::InitialPassword);
    window->companyFiles().OpenCompanyFile(env.makeCompany(QStringLiteral("Letras.nv1")));
    window->applyModuleMenus();
    const QStringList walked{QStringLiteral("&Archivo"),  QStringLiteral("&Movimientos"), QStringLiteral("&Herramientas"),
                             QStringLiteral("&Reportes"), QStringLiteral("Impuestos"),    QStringLiteral("Libros &Auxiliares")};
    QStringList built;
    for (const MenuEntry& entry : menuEntries())
        if (entry.flags & MenuEntry::Submenu)
            built << entry.name;
    QStringList seen;
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        if (!built.contains(menu->objectName()))
            continue;
        seen << menu->title().remove(u'&');
        QStringList without;
        QStringList letters;
        for (QAction* action : menu->actions()) {
            // The recent files are numbered instead.
            if (action->isSeparator() || !action->isVisible() || action->text().isEmpty())
                continue;
            const QKeySequence letter = QKeySequence::mnemonic(action->text());
            (letter.isEmpty() ? without : letters) << (letter.isEmpty() ? action->text() : letter.toString());
        }
        EXPECT_EQ(without, QStringList()) << menu->title().toStdString();
        EXPECT_EQ(QSet<QString>(letters.begin(), letters.end()).size(), letters.size())
            << menu->title().toStdString() << ": " << letters.join(u' ').toStdString();
    }
    for (const QString& title : walked)
        EXPECT_TRUE(seen.contains(QString(title).remove(u'&'))) << title.toStdString();
}

}  // namespace
}  // namespace nv
