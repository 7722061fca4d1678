#include "app/reports/addons/AddonDialogPresenter.h"

#include "platform/prompts/ScriptedPrompter.h"
#include "reports/addons/DialogBuilders.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace nv {
namespace {

using namespace report::addons;

DialogContext context()
{
    DialogContext c;
    c.workingDate = [] { return QDate(2024, 2, 10); };
    c.defaultButton = [] { return true; };  // the add-on dialogs never have one
    c.lookupAccount = [] { return QString(); };
    c.workingYear = [] { return 2024; };
    c.today = [] { return QDate(2024, 2, 10); };
    c.listItems = [](ListSource) { return QList<ListItem>(); };
    return c;
}

QDialog* shownWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("frmDialogBox") && w->isVisible())
            return qobject_cast<QDialog*>(w);
    }
    return nullptr;
}

class AddonDialogWindowTest : public ::testing::Test {
protected:
    void SetUp() override { setDialogPresenter(std::make_shared<AddonDialogPresenter>(context())); }
    void TearDown() override { setDialogPresenter(nullptr); }

    std::shared_ptr<ScriptedPrompter> prompts = std::make_shared<ScriptedPrompter>();
    PrompterScope prompterScope{prompts};
};

TEST_F(AddonDialogWindowTest, PeriodWindowRefusesThenPrints)
{
    auto dialog = DIALOGBOX_PERIODO(QStringLiteral("LIBRO CAJA - DIARIO - MAYOR"), QDate(2024, 2, 10), 2024);
    prompts->thenAnswer(Prompter::Answer::Ok);
    QStringList seen;
    QTimer::singleShot(0, [&] {
        QDialog* window = shownWindow();
        ASSERT_NE(window, nullptr);
        seen << window->windowTitle();
        QDir().mkpath(QStringLiteral(NV_SCREENS_DIR));
        window->grab().save(QStringLiteral(NV_SCREENS_DIR "/frmDialogBox-periodo.png"));
        auto* from = window->findChild<QDateEdit*>(QStringLiteral("FECHAI"));
        auto* to = window->findChild<QDateEdit*>(QStringLiteral("FECHAF"));
        seen << from->date().toString(Qt::ISODate) << to->date().toString(Qt::ISODate);
        seen << window->findChild<QLabel*>(QStringLiteral("lblFECHAI"))->text();
        seen << window->findChild<QGroupBox*>(QStringLiteral("Periodo"))->title();
        for (const char* name : {"Command1", "Command2", "Command3"}) {
            auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
            seen << button->text() + (button->isDefault() || button->autoDefault() ? QStringLiteral("*") : QString());
        }
        from->setDate(QDate(2024, 3, 20));
        to->setDate(QDate(2024, 4, 10));
        window->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        seen << (shownWindow() ? QStringLiteral("open") : QStringLiteral("closed"));
        to->setDate(QDate(2024, 3, 31));
        window->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    });
    EXPECT_EQ(dialog->OpenDialog(), gdButtonPrint);
    EXPECT_EQ(seen, QStringList({"LIBRO CAJA - DIARIO - MAYOR - NORVANTA", "2024-02-01", "2024-02-29", "Inicial:", "Rango Fecha", "Vista Previa",
                                 "Imprimir", "Cerrar", "open"}));
    ASSERT_EQ(prompts->asked().size(), 1);
    EXPECT_EQ(prompts->asked().first().text, QStringLiteral("El período no puede comprender mas de un mes"));
    const auto data = dialog->DataParameters();
    EXPECT_EQ(data->Item(QStringLiteral("FECHAI"))->Value().toDate(), QDate(2024, 3, 20));
    EXPECT_EQ(data->Item(QStringLiteral("FECHAF"))->Value().toDate(), QDate(2024, 3, 31));
}

TEST_F(AddonDialogWindowTest, EscapeAndCloseGiveCloseAndCollectNothing)
{
    for (const bool escape : {true, false}) {
        auto dialog = DIALOGBOX_FECHA_CUENTA(QStringLiteral("ANTIGUEDAD DE SALDOS"));
        dialog->setButtonChoice(QStringLiteral("2"));
        QTimer::singleShot(0, [escape] {
            QDialog* window = shownWindow();
            ASSERT_NE(window, nullptr);
            if (escape)
                QTest::keyClick(window->findChild<QWidget*>(QStringLiteral("CUENTA")), Qt::Key_Escape);
            else
                window->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
        });
        EXPECT_EQ(dialog->OpenDialog(), gdButtonClose) << escape;
        EXPECT_EQ(dialog->DataParameters(), nullptr);
    }
}

TEST_F(AddonDialogWindowTest, CashAccountEntryGivesEveryAccountOverTheMonth)
{
    auto dialog = DIALOGBOX_PERIODO_EFECTIVO(QStringLiteral("LIBRO DE BANCOS"), QDate(2024, 3, 17));
    QTimer::singleShot(0, [] {
        QDialog* window = shownWindow();
        ASSERT_NE(window, nullptr);
        window->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    EXPECT_EQ(dialog->OpenDialog(), gdButtonPreview);
    EXPECT_EQ(dialog->DataParameters()->Item(QStringLiteral("CodigoBanco"))->Value().textOr(), QStringLiteral("%"));
    EXPECT_EQ(dialog->DataParameters()->Item(QStringLiteral("FECINI"))->Value().toDate(), QDate(2024, 3, 1));
    EXPECT_EQ(dialog->DataParameters()->Item(QStringLiteral("FECFIN"))->Value().toDate(), QDate(2024, 3, 31));
}

TEST_F(AddonDialogWindowTest, TheWindowNamesItsReport)
{
    const std::pair<std::unique_ptr<gdDialogBox>, const char*> cases[] = {
        {DIALOGBOX_PERIODO_EFECTIVO(QStringLiteral("LIBRO DE BANCOS"), QDate(2024, 2, 10)), "LIBRO DE BANCOS - NORVANTA"},
        {DIALOGBOX_FECHA_CUENTA(QStringLiteral("ANTIGUEDAD DE SALDOS")), "ANTIGUEDAD DE SALDOS - NORVANTA"},
    };
    for (const auto& [dialog, title] : cases) {
        QString seen;
        QTimer::singleShot(0, [&seen] {
            QDialog* window = shownWindow();
            ASSERT_NE(window, nullptr);
            seen = window->windowTitle();
            window->reject();
        });
        dialog->OpenDialog();
        EXPECT_EQ(seen, QString::fromLatin1(title));
    }
}

}  // namespace
}  // namespace nv
