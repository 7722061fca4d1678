#include "app/reports/dialogs/ReportParamDialog.h"
#include "testsupport/WindowLayout.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <variant>

#include <gtest/gtest.h>

namespace nv {
namespace {

// What an item must hold: a number is compared as a number, any other value as text.
struct Expected {
    QString name;
    qint16 parType;
    qint16 dataType;
    qint16 size;
    std::variant<qint64, QString, QDate> value;
};

struct Golden {
    const char* dialog;
    const char* state;
    std::function<void(QDialog&)> choose;
    QList<Expected> items;
};

DialogContext fakeContext(QDate workingDate, bool defaultButton, std::function<QString()> lookup = {})
{
    if (!lookup)
        lookup = [] { return QStringLiteral("no lookup expected"); };
    return {[workingDate] { return workingDate; }, [defaultButton] { return defaultButton; }, lookup,
            [workingDate] { return workingDate.year(); }};
}

QDialog& showWindow(ReportParamDialog& dialog)
{
    QDialog* window = dialog.load();
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    return *window;
}

template <class T>
T& control(QDialog& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        throw std::runtime_error(name);
    return *found;
}

void typeInto(QDialog& window, const char* name, const QString& text)
{
    QWidget& widget = control<QWidget>(window, name);
    QLineEdit* edit = qobject_cast<QLineEdit*>(&widget);
    if (!edit)
        edit = qobject_cast<QComboBox*>(&widget)->lineEdit();
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

// The name of the control that has the focus, also when its inner line edit has it.
QString focusName()
{
    QWidget* w = QApplication::focusWidget();
    while (w && w->objectName().isEmpty())
        w = w->parentWidget();
    return w ? w->objectName() : QString();
}

const QList<Golden>& goldens()
{
    static const QList<Golden> table = {
        {"frmdlgMeses", "defaults", {},
         {{"mMes", 1, 3, 0, qint64(3)}, {"Encabezado", 2, 0, 0, QString()}, {"Etiqueta1", 2, 0, 0, qint64(3)}}},
        {"frmdlgMeses", "December with a heading of blanks",
         [](QDialog& w) {
             control<QComboBox>(w, "Combo1").setCurrentIndex(11);
             typeInto(w, "Text1", QStringLiteral("  "));
         },
         {{"mMes", 1, 3, 0, qint64(12)}, {"Encabezado", 2, 0, 0, QStringLiteral("  ")}, {"Etiqueta1", 2, 0, 0, qint64(12)}}},
        {"frmdlgMes", "defaults", {}, {{"mMes", 1, 3, 0, qint64(3)}}},
        {"frmdlgMes", "December stepped up wraps to January",
         [](QDialog& w) {
             auto& picker = control<QSpinBox>(w, "DTPicker1");
             picker.setValue(12);
             picker.setFocus();
             QTest::keyClick(&picker, Qt::Key_Up);
         },
         {{"mMes", 1, 3, 0, qint64(1)}}},
        {"frmdlgRangoCatalogo", "defaults", {},
         {{"mCuentaI", 1, 129, 12, QStringLiteral("1")},
          {"mCuentaF", 1, 129, 12, QStringLiteral("999999999999")},
          {"Encabezado", 2, 0, 0, QString()}}},
        {"frmdlgRangoCatalogo", "long code with a leading blank, emptied box, heading as typed",
         [](QDialog& w) {
             typeInto(w, "Combo3", QStringLiteral(" 12345678901234"));
             typeInto(w, "Combo4", QString());
             typeInto(w, "Text1", QStringLiteral(" Cuentas de activo "));
         },
         {{"mCuentaI", 1, 129, 12, QStringLiteral(" 12345678901")},
          {"mCuentaF", 1, 129, 12, QString()},
          {"Encabezado", 2, 0, 0, QStringLiteral(" Cuentas de activo ")}}},
        {"frmdlgPeriodoCuenta", "defaults", {},
         {{"mMesSaldo", 1, 3, 0, qint64(2)},
          {"mFechaI", 1, 7, 0, QDate(2005, 3, 1)},
          {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)},
          {"mClienteI", 1, 129, 10, QString(10, u' ')},
          {"mClienteF", 1, 129, 10, QString(10, QChar(0x00FE))},
          {"Etiqueta2", 2, 0, 0, QStringLiteral("Periodo: 01/03/2005 Al 31/03/2005")},
          {"Encabezado", 2, 0, 0, QStringLiteral("MES: marzo")}}},
        {"frmdlgPeriodoCuenta", "January to the next January, a typed code with blanks",
         [](QDialog& w) {
             control<QDateEdit>(w, "DTPicker1").setDate(QDate(2005, 1, 15));
             control<QDateEdit>(w, "DTPicker2").setDate(QDate(2006, 1, 10));
             typeInto(w, "Combo3", QStringLiteral(" 123 "));
         },
         {{"mMesSaldo", 1, 3, 0, qint64(0)},
          {"mFechaI", 1, 7, 0, QDate(2005, 1, 15)},
          {"mFechaF", 1, 7, 0, QDate(2006, 1, 10)},
          {"mClienteI", 1, 129, 10, QStringLiteral("       123")},
          {"mClienteF", 1, 129, 10, QStringLiteral("       123")},
          {"Etiqueta2", 2, 0, 0, QStringLiteral("Periodo: 15/01/2005 Al 10/01/2006")},
          {"Encabezado", 2, 0, 0, QStringLiteral("MESES: enero 2005 - enero 2006")}}},
        {"frmdlgPeriodoCuenta", "the prompt entry chosen, and a long code typed over the all-codes entry",
         [](QDialog& w) {
             auto& box = control<QComboBox>(w, "Combo3");
             box.setCurrentIndex(1);
             box.activated(1);
         },
         {{"mMesSaldo", 1, 3, 0, qint64(2)},
          {"mFechaI", 1, 7, 0, QDate(2005, 3, 1)},
          {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)},
          {"mClienteI", 1, 129, 10, QStringLiteral("Digite el ")},
          {"mClienteF", 1, 129, 10, QStringLiteral("Digite el ")},
          {"Etiqueta2", 2, 0, 0, QStringLiteral("Periodo: 01/03/2005 Al 31/03/2005")},
          {"Encabezado", 2, 0, 0, QStringLiteral("MES: marzo")}}},
        {"frmdlgPeriodoCuenta", "text typed over the all-codes entry stands at no entry",
         [](QDialog& w) { typeInto(w, "Combo3", QStringLiteral("Todas las cuentas...")); },
         {{"mMesSaldo", 1, 3, 0, qint64(2)},
          {"mFechaI", 1, 7, 0, QDate(2005, 3, 1)},
          {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)},
          {"mClienteI", 1, 129, 10, QStringLiteral("Todas las ")},
          {"mClienteF", 1, 129, 10, QStringLiteral("Todas las ")},
          {"Etiqueta2", 2, 0, 0, QStringLiteral("Periodo: 01/03/2005 Al 31/03/2005")},
          {"Encabezado", 2, 0, 0, QStringLiteral("MES: marzo")}}},
        {"frmdlgMesCuenta", "defaults", {},
         {{"mMes", 1, 3, 0, qint64(3)},
          {"mClienteI", 1, 129, 10, QString(10, u' ')},
          {"mClienteF", 1, 129, 10, QString(10, QChar(0x00FE))},
          {"Etiqueta2", 2, 0, 0, QStringLiteral("Saldos Finales a Marzo del 2005")}}},
        {"frmdlgMesCuenta", "December and the prompt entry",
         [](QDialog& w) {
             control<QComboBox>(w, "Combo5").setCurrentIndex(11);
             auto& box = control<QComboBox>(w, "Combo3");
             box.setCurrentIndex(1);
             box.activated(1);
         },
         {{"mMes", 1, 3, 0, qint64(12)},
          {"mClienteI", 1, 129, 10, QStringLiteral("Digite el ")},
          {"mClienteF", 1, 129, 10, QStringLiteral("Digite el ")},
          {"Etiqueta2", 2, 0, 0, QStringLiteral("Saldos Finales a Diciembre del 2005")}}},
    };
    return table;
}

TEST(ReportDialogGolden, EachDialogBuildsItsTableInOrder)
{
    for (const Golden& golden : goldens()) {
        SCOPED_TRACE(std::string(golden.dialog) + ": " + golden.state);
        const DialogSpec* spec = findDialogSpec(QString::fromLatin1(golden.dialog));
        ASSERT_NE(spec, nullptr);
        ReportParamDialog dialog(*spec, fakeContext(QDate(2005, 3, 15), false));
        QDialog& window = showWindow(dialog);
        if (golden.choose)
            golden.choose(window);
        control<QPushButton>(window, "Command1").click();
        EXPECT_EQ(dialog.choice(), 1);
        EXPECT_FALSE(window.isVisible());
        const clsParameters& items = dialog.Parameters();
        ASSERT_EQ(items.Count(), golden.items.size());
        for (int i = 0; i < golden.items.size(); ++i) {
            const Expected& want = golden.items[i];
            const ParameterRef item = items.Item(i + 1);
            SCOPED_TRACE(want.name.toStdString());
            EXPECT_EQ(item->ParName(), want.name);
            EXPECT_EQ(item->ParType(), want.parType);
            EXPECT_EQ(item->DataType(), want.dataType);
            EXPECT_EQ(item->Size(), want.size);
            if (const auto* date = std::get_if<QDate>(&want.value)) {
                EXPECT_TRUE(item->Value().isDate());
                EXPECT_EQ(item->Value().toDate(), *date);
            } else if (const auto* number = std::get_if<qint64>(&want.value)) {
                EXPECT_TRUE(item->Value().isNumeric());
                EXPECT_EQ(item->Value().toInt64(), *number);
            } else {
                EXPECT_TRUE(item->Value().isText());
                EXPECT_EQ(item->Value().textOr(), std::get<QString>(want.value));
            }
        }
    }
}

TEST(ReportDialogGolden, ControlsFollowTheFocusOrderAndShowTheMonthsByName)
{
    const struct {
        const char* dialog;
        QStringList order;
    } cases[] = {
        {"frmdlgMeses", {"Combo1", "Text1", "Command1", "Command3"}},
        {"frmdlgMes", {"DTPicker1", "Command1", "Command3"}},
        {"frmdlgRangoCatalogo", {"Combo3", "Combo4", "Text1", "Command1", "Command2", "Command3"}},
        {"frmdlgPeriodoCuenta", {"DTPicker1", "DTPicker2", "Combo3", "Command1", "Command2", "Command3"}},
        {"frmdlgMesCuenta", {"Combo3", "Command1", "Command2", "Command3", "Combo5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        ReportParamDialog dialog(*findDialogSpec(QString::fromLatin1(c.dialog)), fakeContext(QDate(2005, 3, 15), false));
        QDialog& window = showWindow(dialog);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Norvanta"));
        QStringList visited{focusName()};
        for (int i = 1; i < c.order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << focusName();
        }
        EXPECT_EQ(visited, c.order);
        EXPECT_EQ(test::layoutFaults(window, QSize(1366, 768)).join(u'\n').toStdString(), "");
        EXPECT_TRUE(test::saveScreenshot(window, QStringLiteral(NV_SCREENS_DIR), QString::fromLatin1(c.dialog)));
        window.close();
    }
    ReportParamDialog mes(*findDialogSpec(QStringLiteral("frmdlgMes")), fakeContext(QDate(2005, 12, 1), false));
    QDialog& window = showWindow(mes);
    EXPECT_EQ(control<QSpinBox>(window, "DTPicker1").text(), QStringLiteral("Diciembre"));
    EXPECT_EQ(control<QPushButton>(window, "Command1").text(), QStringLiteral("Continuar"));
}

// A small dialog on which the frame's keyboard and lifecycle rules are proven once.
DialogSpec fixtureSpec()
{
    DialogSpec spec;
    spec.name = QStringLiteral("frmdlgFixture");
    spec.controls = {
        {QStringLiteral("Combo3"), ControlKind::EditableList, QStringLiteral("Cuenta:"), QStringLiteral("Opciones"),
         {QStringLiteral("1")}},
        {QStringLiteral("Text1"), ControlKind::TextBox, QStringLiteral("Encabezado:"), {}, {}},
        {QStringLiteral("Month1"), ControlKind::MonthList, QStringLiteral("Mes:"), {}, {QStringLiteral("Enero"),
         QStringLiteral("Febrero"), QStringLiteral("Marzo")}},
    };
    spec.parameters = {{QStringLiteral("Encabezado"), 2, 0, 0, ValueRule::Text, QStringLiteral("Text1")}};
    return spec;
}

class FrameRules : public ::testing::Test {
protected:
    QDialog& open(bool defaultOn)
    {
        dialog = std::make_unique<ReportParamDialog>(fixtureSpec(), fakeContext(QDate(2005, 2, 10), defaultOn));
        return showWindow(*dialog);
    }
    static void press(int key) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(key)); }

    std::unique_ptr<ReportParamDialog> dialog;
};

TEST_F(FrameRules, EnterMovesOnFromComboAndTextOnlyWhileNoButtonIsDefault)
{
    QDialog& window = open(false);
    for (const char* name : {"Command1", "Command2", "Command3"}) {
        EXPECT_FALSE(control<QPushButton>(window, name).autoDefault()) << name;
        EXPECT_FALSE(control<QPushButton>(window, name).isDefault()) << name;
    }
    ASSERT_EQ(focusName(), QStringLiteral("Combo3"));
    press(Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("Text1"));
    press(Qt::Key_Enter);
    EXPECT_EQ(focusName(), QStringLiteral("Month1"));
    // "Month1" is no name that moves on, and no button is default: nothing happens.
    press(Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("Month1"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(dialog->choice(), 0);
    // On a button Enter presses that button.
    control<QPushButton>(window, "Command2").setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(dialog->choice(), 2);
    EXPECT_FALSE(window.isVisible());
}

TEST(ReportDialogKeys, WithoutKeyHandlingEnterInAComboStaysThere)
{
    ReportParamDialog dialog(*findDialogSpec(QStringLiteral("frmdlgMesCuenta")), fakeContext(QDate(2005, 3, 15), false));
    QDialog& window = showWindow(dialog);
    ASSERT_EQ(focusName(), QStringLiteral("Combo3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("Combo3"));
    EXPECT_EQ(dialog.choice(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(dialog.choice(), 3);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(FrameRules, WithTheDefaultButtonEnterInAControlPreviews)
{
    QDialog& window = open(true);
    EXPECT_TRUE(control<QPushButton>(window, "Command1").isDefault());
    ASSERT_EQ(focusName(), QStringLiteral("Combo3"));
    press(Qt::Key_Return);
    EXPECT_EQ(dialog->choice(), 1);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(FrameRules, EscClosesAsCerrarAndTheCloseBoxLeavesNoChoice)
{
    for (const bool defaultOn : {false, true}) {
        SCOPED_TRACE(defaultOn);
        QDialog& first = open(defaultOn);
        typeInto(first, "Text1", QStringLiteral("Primero"));
        control<QPushButton>(first, "Command1").click();
        ASSERT_EQ(dialog->choice(), 1);

        QDialog& second = showWindow(*dialog);
        EXPECT_EQ(dialog->choice(), 0);
        typeInto(second, "Text1", QStringLiteral("Segundo"));
        press(Qt::Key_Escape);
        EXPECT_EQ(dialog->choice(), 3);
        EXPECT_FALSE(second.isVisible());
        // "Cerrar" builds nothing: the last accepted items stay.
        EXPECT_EQ(dialog->Parameters().Item(QStringLiteral("Encabezado"))->Value().textOr(), QStringLiteral("Primero"));

        QDialog& third = showWindow(*dialog);
        third.close();
        EXPECT_EQ(dialog->choice(), 0);
        EXPECT_FALSE(third.isVisible());
    }
}

TEST_F(FrameRules, EveryShowingStartsFromTheDefaultsAndBuildsANewBag)
{
    QDialog& first = open(false);
    typeInto(first, "Text1", QStringLiteral("Primero"));
    control<QComboBox>(first, "Month1").setCurrentIndex(0);
    control<QPushButton>(first, "Command1").click();

    QDialog& second = showWindow(*dialog);
    EXPECT_EQ(control<QLineEdit>(second, "Text1").text(), QString());
    EXPECT_EQ(control<QComboBox>(second, "Month1").currentIndex(), 1);
    EXPECT_EQ(control<QComboBox>(second, "Combo3").currentText(), QStringLiteral("1"));
    control<QPushButton>(second, "Command2").click();
    EXPECT_EQ(dialog->choice(), 2);
    EXPECT_EQ(dialog->Parameters().Count(), 1);
    EXPECT_EQ(dialog->Parameters().Item(1)->Value().textOr(), QString());
}

// The typed "0" opens the account pick list when the box is left, and again at an accept while still pending.
TEST(AccountLookup, ATypedZeroIsReplacedByThePickedAccount)
{
    const struct {
        const char* how;
        const char* typed;
        QString picked;
        int lookups;
        QString bound;
    } cases[] = {
        {"leave", " 0 ", QStringLiteral("123"), 1, QStringLiteral("       123")},
        {"leave", " 0 ", QString(), 1, QString(10, u' ')},
        {"leave", "00", QStringLiteral("123"), 0, QStringLiteral("        00")},
        {"click", "0", QStringLiteral("45"), 1, QStringLiteral("        45")},
        {"enter", "0", QStringLiteral("45"), 1, QStringLiteral("        45")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.how) + " " + c.typed);
        int lookups = 0;
        const QString picked = c.picked;
        ReportParamDialog dialog(*findDialogSpec(QStringLiteral("frmdlgPeriodoCuenta")),
                                 fakeContext(QDate(2005, 3, 15), std::string(c.how) == "enter", [&lookups, picked] {
                                     ++lookups;
                                     return picked;
                                 }));
        QDialog& window = showWindow(dialog);
        typeInto(window, "Combo3", QString::fromLatin1(c.typed));
        if (std::string(c.how) == "leave") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCoreApplication::processEvents();
            control<QPushButton>(window, "Command2").click();
        } else if (std::string(c.how) == "click") {
            QTest::mouseClick(&control<QPushButton>(window, "Command1"), Qt::LeftButton);
            QCoreApplication::processEvents();
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents();
        }
        EXPECT_GT(dialog.choice(), 0);
        EXPECT_EQ(lookups, c.lookups);
        EXPECT_EQ(dialog.Parameters().Item(QStringLiteral("mClienteI"))->Value().textOr(), c.bound);
        EXPECT_EQ(dialog.Parameters().Item(QStringLiteral("mClienteF"))->Value().textOr(), c.bound);
    }
}

TEST(ReportDialogRegistry, EveryDialogIsRegisteredAsOneInstance)
{
    report::ReportRegistry registry;
    registerReportDialogs(registry, fakeContext(QDate(2005, 3, 15), false));
    for (const DialogSpec& spec : dialogSpecs())
        EXPECT_TRUE(registry.hasDialog(spec.name)) << spec.name.toStdString();

    // What one run chose is what the next run of the same name reads.
    auto first = registry.dialog(QStringLiteral("frmdlgMes"));
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("frmdlgMes") && w->isVisible())
                w->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
        }
    });
    first->showModal();
    EXPECT_EQ(first->choice(), 3);
    EXPECT_EQ(registry.dialog(QStringLiteral("frmdlgMes"))->choice(), 3);
}

}  // namespace
}  // namespace nv
