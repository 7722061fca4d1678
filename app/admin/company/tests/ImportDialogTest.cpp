/*
 * Drives the import dialog through its buttons, found by object name, on tables written into the
 * environment's data folder. The prompter is given its next answer before Command1 opens a file
 * dialog, and Command2 then runs the import. Results are read from the recorded error reports, the
 * dialog's file name and the file dialogs the prompter saw.
 */
#include "app/admin/company/frmImportarDatos.h"

#include "app/shell/MainSystem.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "platform/dbf/tests/FoxProSample.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace nv {
namespace {

class ImportDialogTest : public testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = env.installation.dataFile(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // The name must be that of an existing child: findChild gives null for an unknown one, and the
    // result is used at once.
    void click(const char16_t* button) { dialog.findChild<QAbstractButton*>(QString::fromUtf16(button))->click(); }

    // Declared before the dialog, so the environment is built first and destroyed last.
    test::ShellEnvironment env;
    frmImportarDatos dialog;
};

TEST_F(ImportDialogTest, AChosenTableIsReadAndLeftAsItWas)
{
    const QString path = write(u"cata01.dbf"_qs, dbf::test::foxproTable(3));
    // Taken before the import, so a rewrite with the same bytes can still show as a newer time.
    const QDateTime modified = QFileInfo(path).lastModified();
    env.prompter->thenChoose(path);
    click(u"Command1");
    click(u"Command2");
    EXPECT_TRUE(env.errors->reports().isEmpty());
    EXPECT_EQ(dialog.fileName(), path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), dbf::test::foxproTable(3));
    EXPECT_EQ(QFileInfo(path).lastModified(), modified);
}

TEST_F(ImportDialogTest, ATruncatedTableIsReportedOnceNamingIt)
{
    // Keeps the fixed 32-byte header of a DBF file and cuts off the field descriptors and the
    // rows.
    const QString path = write(u"CM2024.DBF"_qs, dbf::test::foxproTable(3).left(32));
    env.prompter->thenChoose(path);
    click(u"Command1");
    click(u"Command2");
    ASSERT_EQ(env.errors->reports().size(), 1);
    EXPECT_EQ(env.errors->reports()[0].procedure, u"frmImportarDatos"_qs);
    EXPECT_TRUE(env.errors->reports()[0].description.contains(path));
}

TEST_F(ImportDialogTest, BrowsingTakesTheFilterOfTheKindAndStartsInTheDataFolder)
{
    // Nothing chosen yet: the import does nothing.
    click(u"Command2");
    EXPECT_TRUE(env.errors->reports().isEmpty());

    basMainSystem().gIniPath = env.installation.dataDir();
    click(u"Option2");
    env.prompter->thenChoose(std::nullopt);
    click(u"Command1");
    click(u"Option1");
    // With a folder that does not exist, the next browse is expected to start in the home folder.
    basMainSystem().gIniPath = env.installation.dataFile(u"no-existe"_qs);
    const QString chosen = write(u"cata02.dbf"_qs, dbf::test::foxproTable(1));
    env.prompter->thenChoose(chosen);
    click(u"Command1");
    // A cancelled browse keeps the file chosen before.
    env.prompter->thenChoose(std::nullopt);
    click(u"Command1");

    const auto& dialogs = env.prompter->fileDialogs();
    // A cancelled browse is recorded too: one cancelled, one accepted, one cancelled.
    ASSERT_EQ(dialogs.size(), 3);
    EXPECT_EQ(dialogs[0].filter, u"Partidas Contabilidad Ver 1.0 | cm*.dbf"_qs);
    EXPECT_EQ(dialogs[0].folder, env.installation.dataDir());
    EXPECT_EQ(dialogs[1].filter, u"Catalogo Contabilidad Ver 1.0 | cata*.dbf"_qs);
    EXPECT_EQ(dialogs[1].folder, QDir::homePath());
    EXPECT_EQ(dialog.findChild<QLineEdit*>(u"Text1"_qs)->text(), chosen);
    EXPECT_EQ(dialog.fileName(), chosen);
}

TEST_F(ImportDialogTest, EscAndCerrarClose)
{
    // The second pass shows the same dialog again, so closing must leave it usable.
    for (const bool byKey : {true, false}) {
        dialog.show();
        if (byKey)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            click(u"Command3");
        EXPECT_FALSE(dialog.isVisible());
    }
}

}  // namespace
}  // namespace nv
