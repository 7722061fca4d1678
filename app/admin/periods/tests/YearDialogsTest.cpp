#include "app/admin/periods/frmdlgCierreContable.h"
#include "app/admin/periods/frmdlgCrearAnnos.h"

#include "platform/install/SettingsStore.h"
#include "platform/prompts/ScriptedPrompter.h"
#include "testsupport/DataFixtures.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace nv {
namespace {

template <class T>
T* child(QWidget& window, const char16_t* name)
{
    return window.findChild<T*>(QString::fromUtf16(name));
}

TEST(YearChooserTest, OffersTheYearsUpToNextYearAndPreselectsTheCalendarYearOncePerShowing)
{
    struct Case {
        QDate today;
        QString last;
        QString preselected;
    };
    const QList<Case> cases = {
        {QDate(2024, 6, 1), u"Contabilidad Año 2025"_qs, u"Contabilidad Año 2024"_qs},
        {QDate(2030, 1, 2), u"Contabilidad Año 2031"_qs, u"Contabilidad Año 2030"_qs},
    };
    for (const Case& c : cases) {
        frmdlgCrearAnnos dialog(c.today, false);
        auto* years = child<QComboBox>(dialog, u"Combo1");
        EXPECT_EQ(years->itemText(0), u"Contabilidad Año 1990"_qs);
        EXPECT_EQ(years->itemText(years->count() - 1), c.last);
        dialog.show();
        EXPECT_EQ(years->currentText(), c.preselected);
        // Another activation keeps what the user chose.
        years->setCurrentIndex(years->count() - 1);
        dialog.activateWindow();
        QApplication::processEvents();
        EXPECT_EQ(years->currentText(), c.last);
        EXPECT_EQ(dialog.chosenYear(), c.last.right(4).toInt());
        dialog.hide();
    }
}

TEST(YearChooserTest, AsASourceChooserItListsTheOpenYearsWithTheProposedChosen)
{
    frmdlgCrearAnnos dialog(QDate(2024, 6, 1), false);
    dialog.chooseAmong(u"Actualizar los maestros"_qs, u"Elija desde donde"_qs, u"Actualizar"_qs,
                       {u"Año 2022"_qs, u"Año 2023"_qs, u"Año 2024"_qs}, 1);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), u"Actualizar los maestros"_qs);
    // The button says what the choice starts.
    EXPECT_EQ(child<QPushButton>(dialog, u"Command1")->text(), u"Actualizar"_qs);
    EXPECT_FALSE(child<QCheckBox>(dialog, u"Check1")->isVisible());
    EXPECT_EQ(dialog.chosenPosition(), 1);
    // Enter in the list moves on, Esc cancels.
    child<QComboBox>(dialog, u"Combo1")->setFocus();
    QTest::keyClick(child<QComboBox>(dialog, u"Combo1"), Qt::Key_Return);
    EXPECT_FALSE(child<QComboBox>(dialog, u"Combo1")->hasFocus());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.Flag);
    EXPECT_FALSE(dialog.isVisible());
}

class YearCloseDialogTest : public testing::Test {
protected:
    std::unique_ptr<frmdlgCierreContable> open()
    {
        auto dialog = std::make_unique<frmdlgCierreContable>(
            QList<frmdlgCierreContable::AccountType>{{u"41"_qs, u"Ingresos"_qs, 2},
                                                     {u"51"_qs, u"Costos"_qs, 1},
                                                     {u"52"_qs, u"Gastos"_qs, 1}},
            [](const QString& code) { return code.trimmed() != u"9"_qs; }, settings, false);
        dialog->show();
        return dialog;
    }
    void type(frmdlgCierreContable& dialog, const char16_t* box, const QString& text)
    {
        child<QLineEdit>(dialog, box)->setText(text);
    }

    test::TestInstallation installation;
    SettingsStore settings{installation.paths()};
    std::shared_ptr<ScriptedPrompter> prompter = std::make_shared<ScriptedPrompter>();
    PrompterScope scope{prompter};
};

TEST_F(YearCloseDialogTest, ContinuarChecksTheLiquidationAccountsInOrder)
{
    const auto dialog = open();
    EXPECT_EQ(child<QComboBox>(*dialog, u"cmbResultadoA")->count(), 1);
    EXPECT_EQ(child<QComboBox>(*dialog, u"cmbResultadoD")->count(), 2);
    for (const char16_t* list : {u"cmbResultadoA", u"cmbResultadoD"})
        EXPECT_EQ(child<QComboBox>(*dialog, list)->currentIndex(), -1) << "nothing is chosen before the person";
    struct Step {
        const char16_t* box;
        QString text;
        QString refusal;
    };
    const QList<Step> steps = {
        {u"txtCuentaPYG", u" "_qs, u"No puede dejar en blanco la cuenta de perdidas y ganancias"_qs},
        {u"txtCuentaPYG", u"3"_qs, u"No puede dejar en blanco la cuenta utilidad del ejercicio"_qs},
        {u"txtCuentaUtilidad", u"9"_qs, u"No puede dejar en blanco la cuenta de perdida del ejercicio"_qs},
        {u"txtCuentaPerdida", u"4"_qs, u"cuenta no existe, verifique"_qs},
    };
    for (const Step& step : steps) {
        type(*dialog, step.box, step.text);
        prompter->thenAnswer(Prompter::Answer::Ok);
        child<QPushButton>(*dialog, u"Command1")->click();
        ASSERT_FALSE(prompter->asked().isEmpty());
        EXPECT_EQ(prompter->asked().last().text, step.refusal);
        EXPECT_FALSE(dialog->choice);
    }
    type(*dialog, u"txtCuentaUtilidad", u"31"_qs);
    // Each list left empty is named.
    for (const auto& [list, refusal] :
         {std::pair{u"cmbResultadoA", u"Seleccione el grupo donde estan las cuentas de resultado acreedoras"_qs},
          std::pair{u"cmbResultadoD", u"Seleccione el grupo donde estan las cuentas de resultado Deudoras"_qs}}) {
        prompter->thenAnswer(Prompter::Answer::Ok);
        child<QPushButton>(*dialog, u"Command1")->click();
        EXPECT_FALSE(dialog->choice);
        EXPECT_EQ(prompter->asked().last().text, refusal);
        child<QComboBox>(*dialog, list)->setCurrentIndex(0);
    }
    child<QPushButton>(*dialog, u"Command1")->click();
    EXPECT_TRUE(dialog->choice);
    EXPECT_EQ(dialog->pyg(), u"3           "_qs);
    EXPECT_EQ(dialog->creditType(), u"41"_qs);
    EXPECT_EQ(dialog->debitType(), u"51"_qs);
}

TEST_F(YearCloseDialogTest, TheTwoRunsExcludeEachOtherAndTheValuesSurviveCancelar)
{
    {
        const auto dialog = open();
        auto* check1 = child<QCheckBox>(*dialog, u"Check1");
        auto* check2 = child<QCheckBox>(*dialog, u"Check2");
        EXPECT_TRUE(check1->isChecked());
        check2->click();
        EXPECT_FALSE(check1->isChecked());
        EXPECT_FALSE(child<QLineEdit>(*dialog, u"txtCuentaPYG")->isEnabled());
        check1->click();
        EXPECT_FALSE(check2->isChecked());
        EXPECT_TRUE(child<QComboBox>(*dialog, u"cmbResultadoD")->isEnabled());
        type(*dialog, u"txtCuentaPYG", u"31"_qs);
        child<QComboBox>(*dialog, u"cmbResultadoD")->setCurrentIndex(1);
        child<QPushButton>(*dialog, u"Command2")->click();
        EXPECT_FALSE(dialog->choice);
    }
    EXPECT_EQ(settings.value(u"Miscellaneous"_qs, u"CuentaPYG"_qs), u"31"_qs);
    EXPECT_EQ(settings.value(u"Miscellaneous"_qs, u"ResultadoD"_qs), u"2"_qs);
    const auto again = open();
    EXPECT_EQ(child<QLineEdit>(*again, u"txtCuentaPYG")->text(), u"31"_qs);
    EXPECT_EQ(child<QComboBox>(*again, u"cmbResultadoD")->currentIndex(), 1);
    // A stored position of 1 chooses the first entry; one beyond the list, none.
    again->reject();
    settings.setValue(u"Miscellaneous"_qs, u"ResultadoD"_qs, u"1"_qs);
    EXPECT_EQ(child<QComboBox>(*open(), u"cmbResultadoD")->currentIndex(), 0);
    settings.setValue(u"Miscellaneous"_qs, u"ResultadoD"_qs, u"7"_qs);
    EXPECT_EQ(child<QComboBox>(*open(), u"cmbResultadoD")->currentIndex(), -1);
}

TEST_F(YearCloseDialogTest, WithoutTypesTheLiquidationIsRefused)
{
    frmdlgCierreContable dialog({}, [](const QString&) { return true; }, settings, false);
    dialog.show();
    for (const char16_t* box : {u"txtCuentaPYG", u"txtCuentaUtilidad", u"txtCuentaPerdida"})
        type(dialog, box, u"31"_qs);
    prompter->thenAnswer(Prompter::Answer::Ok);
    child<QPushButton>(dialog, u"Command1")->click();
    EXPECT_FALSE(dialog.choice);
    EXPECT_EQ(prompter->asked().last().text,
              u"Seleccione el grupo donde estan las cuentas de resultado acreedoras"_qs);
    // The closing entries need no account.
    child<QCheckBox>(dialog, u"Check2")->click();
    child<QPushButton>(dialog, u"Command1")->click();
    EXPECT_TRUE(dialog.choice);
}

// Tab runs in reading order and reaches every control before "Continuar":
// a value typed after a Tab lands in the box below the last one.
TEST_F(YearCloseDialogTest, TabFollowsTheReadingOrder)
{
    const auto dialog = open();
    QApplication::setActiveWindow(dialog.get());
    child<QCheckBox>(*dialog, u"Check1")->setFocus(Qt::TabFocusReason);
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int step = 0; step < 8; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited, QStringList({u"Check1"_qs, u"txtCuentaPYG"_qs, u"txtCuentaUtilidad"_qs, u"txtCuentaPerdida"_qs,
                                    u"cmbResultadoA"_qs, u"cmbResultadoD"_qs, u"Check2"_qs, u"Command1"_qs,
                                    u"Command2"_qs}));
    EXPECT_EQ(child<QComboBox>(*dialog, u"cmbResultadoA")->currentIndex(), -1) << "Tab chooses no type";
    EXPECT_EQ(child<QComboBox>(*dialog, u"cmbResultadoD")->currentIndex(), -1);
}

}  // namespace
}  // namespace nv
