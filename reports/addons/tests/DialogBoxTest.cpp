/*
 * Tests the dialog model and the answers it collects, without a real window. A dialog is built
 * from named groups of controls, and OpenDialog hands it to the installed presenter, which takes
 * the initial answers, lays scripted changes over them and presses a button. An accepted press
 * turns each control's answer into a parameter in one of two bags, while a refused one returns a
 * text and leaves the window open. The DialogModelTest cases call the model directly and need no
 * presenter; the DialogBoxTest cases share the one that the fixture installs.
 */
#include "reports/addons/DialogBuilders.h"
#include "reports/addons/gdDialogBox.h"
#include "reports/addons/tests/ScriptedPresenter.h"

#include "runtime/NvError.h"

#include <gtest/gtest.h>

namespace nv::report::addons {
namespace {

// The presenter is installed globally, so it is taken out again after each test. Every test gets a
// new fixture object and with it a fresh script, but loops inside one test share the presenter and
// must reset what they read from it.
class DialogBoxTest : public ::testing::Test {
protected:
    void SetUp() override { setDialogPresenter(presenter); }
    void TearDown() override { setDialogPresenter(nullptr); }

    std::shared_ptr<ScriptedPresenter> presenter = std::make_shared<ScriptedPresenter>();
};

gdGroupRef group(const QString& name, std::initializer_list<gdControlRef> controls)
{
    auto g = std::make_shared<gdGroup>();
    g->GroupName = name;
    for (const gdControlRef& c : controls)
        g->Controls.add(c);
    return g;
}

// The marker tells a null bag or a null item apart from a parameter whose value is an empty text.
QString valueText(const std::shared_ptr<clsParameters>& bag, const char* name)
{
    const ParameterRef p = bag ? bag->Item(QString::fromLatin1(name)) : nullptr;
    return p ? p->Value().textOr() : QStringLiteral("<none>");
}

TEST(DialogModelTest, CreateFillsDefaultsByKindAndChecksSixteenBits)
{
    // The data type follows from the kind when none is given, and a kind that is not known, here
    // 9, gets gdNone just like an option button. A type passed explicitly wins, as the gdInteger
    // text box below shows.
    const struct {
        qint32 kind;
        qint32 dataType;
    } cases[] = {{gdTextBox, gdChar}, {gdComboBox, gdChar}, {gdCheckBox, gdBoolean}, {gdDTPicker, gdDate},
                 {gdOptionButton, gdNone}, {9, gdNone}};
    for (const auto& c : cases) {
        const gdControlRef control = gdControls::Create(QStringLiteral("x"), c.kind);
        EXPECT_EQ(control->DataType, c.dataType) << c.kind;
        EXPECT_EQ(control->Size(), 0);
        EXPECT_TRUE(control->DefaultValue.isMissing());
    }
    EXPECT_EQ(gdControls::Create(QStringLiteral("x"), gdTextBox, gdInteger)->DataType, gdInteger);
    // A control built directly starts with size 10, whereas Create without a size sets 0.
    EXPECT_EQ(gdControl().Size(), 10);
    gdControl control;
    // Sizes and parameter types are held to the signed 16-bit range: 32768 is one above the
    // largest value and must throw instead of wrapping to a negative number.
    EXPECT_THROW(control.setSize(32768), NvError);
    EXPECT_THROW(control.setParameterType(40000), NvError);
    gdDialogBox dialog;
    EXPECT_THROW(dialog.setButtonStyle(QStringLiteral("uno")), NvError);
    // The choice is given as text and comes back without its leading blank.
    dialog.setButtonChoice(QStringLiteral(" 2"));
    EXPECT_EQ(dialog.ButtonChoice(), QStringLiteral("2"));
}

TEST(DialogModelTest, DefaultPlacementRowsPerGroup)
{
    gdDialogBox dialog;
    dialog.Groups.add(group(QStringLiteral("A"), {gdControls::Create(QStringLiteral("t"), gdTextBox),
                                                  gdControls::Create(QStringLiteral("o"), gdOptionButton),
                                                  gdControls::Create(QStringLiteral("c"), gdComboBox),
                                                  gdControls::Create(QStringLiteral("k"), gdCheckBox),
                                                  gdControls::Create(QStringLiteral("d"), gdDTPicker)}));
    dialog.Groups.add(group(QStringLiteral("B"), {gdControls::Create(QStringLiteral("e"), gdTextBox)}));
    // A position set beforehand does not survive DefaultLayout: this 900 ends up as 100.
    dialog.Groups.Item(QStringLiteral("A"))->Controls.Item(QStringLiteral("t"))->PosX = 900;
    dialog.DefaultLayout();
    QStringList placed;
    for (const gdGroupRef& g : dialog.Groups)
        for (const gdControlRef& c : g->Controls)
            placed << QStringLiteral("%1:%2,%3").arg(c->ControlName).arg(c->PosX).arg(c->PosY);
    // Each group starts again at 250. A text box or check box moves the next control down by 325
    // (250 to 575, 890 to 1215) and a combo box by 315 (575 to 890). The option button takes no
    // room, so the combo box after it has the same 575.
    EXPECT_EQ(placed, QStringList({"t:100,250", "o:100,575", "c:100,575", "k:100,890", "d:100,1215", "e:100,250"}));
}

TEST(DialogModelTest, NamesRepeatedAnywhereInTheWindowFail)
{
    // Groups, controls, buttons and the labels of text boxes share one set of names, compared
    // without regard to case. A text box A also claims lblA, so a check box called lblA collides
    // with it, while a check box A claims only its own name.
    const struct {
        const char* what;
        QString first;
        qint32 firstKind;
        QString second;
        qint32 secondKind;
        bool fails;
    } cases[] = {
        {"control in two groups", "X", gdTextBox, "x", gdCheckBox, true},
        {"control named as another's label", "lblA", gdCheckBox, "A", gdTextBox, true},
        {"check box has no label", "A", gdCheckBox, "lblA", gdCheckBox, false},
        {"control named as a group", "G2", gdCheckBox, "Z", gdCheckBox, true},
        {"control named as a button", "Command3", gdCheckBox, "Z", gdCheckBox, true},
        {"option buttons get no window control", "A", gdOptionButton, "A", gdTextBox, false},
    };
    for (const auto& c : cases) {
        gdDialogBox dialog;
        dialog.Groups.add(group(QStringLiteral("G1"), {gdControls::Create(c.first, c.firstKind)}));
        dialog.Groups.add(group(QStringLiteral("G2"), {gdControls::Create(c.second, c.secondKind)}));
        if (c.fails) {
            // EXPECT_THROW would check the type only; catching the error by hand lets the test
            // check its number as well. The failure line is reached only when checkNames returns
            // normally.
            try {
                dialog.checkNames();
                ADD_FAILURE() << c.what;
            } catch (const NvError& e) {
                EXPECT_EQ(e.number(), rt::DuplicateKey) << c.what;
            }
        } else {
            EXPECT_NO_THROW(dialog.checkNames()) << c.what;
        }
    }
}

TEST(DialogModelTest, ButtonsByStyle)
{
    // Style 0 offers both outputs, 1 leaves out the preview and 2 leaves out printing. Closing
    // comes last in all three.
    const struct {
        const char* style;
        QStringList captions;
    } cases[] = {{"0", {"Vista Previa", "Imprimir", "Cerrar"}}, {"1", {"Imprimir", "Cerrar"}},
                 {"2", {"Vista Previa", "Cerrar"}}};
    for (const auto& c : cases) {
        gdDialogBox dialog;
        dialog.setButtonStyle(QString::fromLatin1(c.style));
        QStringList captions;
        for (const DialogButton& b : dialog.buttons())
            captions << b.caption;
        EXPECT_EQ(captions, c.captions) << c.style;
    }
}

TEST_F(DialogBoxTest, CollectsByKindIntoTheTwoBags)
{
    gdDialogBox dialog;
    // The last argument chooses the bag: 1 sends the value to DataParameters, while 0 or no
    // argument sends it to Parameters. With VALUEMODE 1 the combo box yields the LISTDATA entry at
    // the chosen position, so the default Dos at index 1 becomes D.
    auto combo = gdControls::Create(QStringLiteral("Lista"), gdComboBox, gdNone, {}, 18, QStringLiteral("Dos"), 1);
    combo->VALUEMODE = 1;
    combo->LISTVALUES = {QStringLiteral("Uno"), QStringLiteral("Dos")};
    combo->LISTDATA = {QStringLiteral("U"), QStringLiteral("D")};
    dialog.Groups.add(group(QStringLiteral("G"),
                            {gdControls::Create(QStringLiteral("Texto"), gdTextBox, gdNone, {}, 5, QStringLiteral("ab")),
                             gdControls::Create(QStringLiteral("Marca"), gdCheckBox, gdNone, {}, 0, qint64(1), 1),
                             gdControls::Create(QStringLiteral("Dia"), gdDTPicker, gdNone, {}, 0, Value::missing(), 1),
                             gdControls::Create(QStringLiteral("Opcion"), gdOptionButton), combo}));
    // A press without changes accepts the initial answers as they are, so the values below come
    // from the defaults and from the presenter's fixed today.
    presenter->presses = {{gdButtonPrint, {}}};
    EXPECT_EQ(dialog.OpenDialog(), gdButtonPrint);
    const auto report = dialog.Parameters();
    const auto data = dialog.DataParameters();
    ASSERT_EQ(report->Count(), 2);
    ASSERT_EQ(data->Count(), 3);
    EXPECT_EQ(report->Item(1)->ParName(), QStringLiteral("Texto"));
    // The text box keeps its declared size 5 although ab has two characters. The combo box
    // differs: its parameter has size 1, the length of D, and not the declared 18.
    EXPECT_EQ(report->Item(1)->Size(), 5);
    EXPECT_EQ(report->Item(1)->DataType(), gdChar);
    EXPECT_TRUE(report->Item(2)->Value().isEmpty());  // the option button: no value
    EXPECT_EQ(valueText(data, "Marca"), QStringLiteral("1"));
    EXPECT_EQ(data->Item(QStringLiteral("Marca"))->DataType(), gdBoolean);
    EXPECT_EQ(data->Item(QStringLiteral("Dia"))->Value().toDate(), QDate(2024, 3, 15));  // no default: today
    EXPECT_EQ(valueText(data, "Lista"), QStringLiteral("D"));
    EXPECT_EQ(data->Item(QStringLiteral("Lista"))->Size(), 1);
}

TEST_F(DialogBoxTest, ComboAndCheckBoxValues)
{
    const auto checked = [](Qt::CheckState s) {
        ControlAnswer a;
        a.check = s;
        return a;
    };
    const auto typed = [](const char* text, int index) {
        ControlAnswer a;
        a.text = QString::fromLatin1(text);
        a.index = index;
        return a;
    };
    // The check box values are not Qt's own numbers: Qt::Checked is 2 in Qt but is stored as 1,
    // and Qt::PartiallyChecked is 1 in Qt but is stored as 2. A plain cast would swap them. For
    // the combo box, the data entry is used only if the text equals the entry at the index and
    // LISTDATA reaches that far; otherwise the text itself is the value.
    const struct {
        const char* what;
        qint16 valueMode;
        int dataEntries;
        ControlAnswer combo;
        ControlAnswer check;
        QString comboValue;
        QString checkValue;
    } cases[] = {
        {"entry chosen", 1, 2, typed("Dos", 1), checked(Qt::Checked), "D", "1"},
        {"text mode", 0, 2, typed("Dos", 1), checked(Qt::Unchecked), "Dos", "0"},
        // Typing over a chosen entry keeps the index in the box: the text wins.
        {"typed over entry", 1, 2, typed("Do", 1), checked(Qt::PartiallyChecked), "Do", "2"},
        {"not an entry", 1, 2, typed("Tres", -1), checked(Qt::Checked), "Tres", "1"},
        {"short data list", 1, 1, typed("Dos", 1), checked(Qt::Checked), "Dos", "1"},
    };
    for (const auto& c : cases) {
        gdDialogBox dialog;
        auto combo = gdControls::Create(QStringLiteral("Lista"), gdComboBox, gdNone, {}, 18, Value::missing(), 0);
        combo->VALUEMODE = c.valueMode;
        combo->LISTVALUES = {QStringLiteral("Uno"), QStringLiteral("Dos")};
        combo->LISTDATA = {QStringLiteral("U"), QStringLiteral("D")};
        // Cutting the list to one entry leaves index 1 without data, which makes the short-list
        // case fall back to Dos.
        combo->LISTDATA = combo->LISTDATA.mid(0, c.dataEntries);
        dialog.Groups.add(group(QStringLiteral("G"), {combo, gdControls::Create(QStringLiteral("Marca"), gdCheckBox)}));
        presenter->presses = {{gdButtonPreview, {{QStringLiteral("Lista"), c.combo}, {QStringLiteral("Marca"), c.check}}}};
        EXPECT_EQ(dialog.OpenDialog(), gdButtonPreview) << c.what;
        EXPECT_EQ(valueText(dialog.Parameters(), "Lista"), c.comboValue) << c.what;
        EXPECT_EQ(valueText(dialog.Parameters(), "Marca"), c.checkValue) << c.what;
    }
}

TEST_F(DialogBoxTest, InitialStatesFollowDefaults)
{
    gdDialogBox dialog;
    auto combo = gdControls::Create(QStringLiteral("Lista"), gdComboBox, gdNone, {}, 18, QStringLiteral("A"));
    combo->LISTVALUES = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A")};
    dialog.Groups.add(group(QStringLiteral("G"),
                            {combo, gdControls::Create(QStringLiteral("Marca"), gdCheckBox, gdNone, {}, 0, qint64(2)),
                             gdControls::Create(QStringLiteral("Dia"), gdDTPicker, gdNone, {}, 0, QDate(2020, 1, 2))}));
    // The date passed in serves only date pickers without a default; here the default of 2020 wins
    // over it.
    const DialogAnswers answers = dialog.initialAnswers(QDate(2024, 3, 15));
    EXPECT_EQ(answers.value(QStringLiteral("Lista")).index, 2);  // the last equal entry
    EXPECT_EQ(answers.value(QStringLiteral("Marca")).check, Qt::PartiallyChecked);
    EXPECT_EQ(answers.value(QStringLiteral("Dia")).date, QDate(2020, 1, 2));
    // Check box defaults run from 0 to 2, so 3 has no state to map to and must throw.
    dialog.Groups.Item(1)->Controls.Item(QStringLiteral("Marca"))->DefaultValue = qint64(3);
    EXPECT_THROW(dialog.initialAnswers(QDate(2024, 3, 15)), NvError);
}

TEST_F(DialogBoxTest, ClosingCollectsNothingAndStartsFromClose)
{
    gdDialogBox dialog;
    dialog.Groups.add(group(QStringLiteral("G"), {gdControls::Create(QStringLiteral("T"), gdTextBox)}));
    presenter->presses = {{gdButtonPrint, {}}};
    ASSERT_EQ(dialog.OpenDialog(), gdButtonPrint);
    const auto firstBag = dialog.Parameters();
    // For both ways the scripted presenter returns without calling the press callback. The close
    // result therefore has to come from OpenDialog itself, not from the print choice left by the
    // earlier run. The bag stays the same object because nothing new was collected.
    for (qint16 way : {qint16(-1), qint16(gdButtonClose)}) {
        presenter->presses = {{way, {}}};
        EXPECT_EQ(dialog.OpenDialog(), gdButtonClose) << way;
        EXPECT_EQ(dialog.ButtonChoice(), QStringLiteral("0"));
        EXPECT_EQ(dialog.Parameters(), firstBag);
    }
}

TEST_F(DialogBoxTest, RepeatedNameFailsBeforeShowing)
{
    gdDialogBox dialog;
    dialog.Groups.add(group(QStringLiteral("G"), {gdControls::Create(QStringLiteral("G"), gdTextBox)}));
    EXPECT_THROW(dialog.OpenDialog(), NvError);
    // The presenter counts as soon as it is called, so 0 proves that the names are checked before
    // a window is shown.
    EXPECT_EQ(presenter->shown, 0);
}

TEST_F(DialogBoxTest, PeriodDialogRefusesAndStaysOpen)
{
    // Both dates must lie in one calendar month: 20 March to 10 April is refused although it is
    // shorter than 31 days. The December to January case also leaves the working year but gets the
    // month message, so the month is checked before the year. A single day is a valid period.
    const struct {
        QDate from;
        QDate to;
        QString refusal;
    } cases[] = {
        {{2024, 3, 20}, {2024, 3, 10}, "La fecha inicial no puede ser mayor que la fecha final"},
        {{2024, 3, 20}, {2024, 4, 10}, "El período no puede comprender mas de un mes"},
        {{2023, 12, 20}, {2024, 1, 10}, "El período no puede comprender mas de un mes"},
        {{2023, 3, 1}, {2023, 3, 31}, "El período debe pertenecer al año de trabajo"},
        {{2024, 3, 10}, {2024, 3, 10}, ""},
    };
    for (const auto& c : cases) {
        auto dialog = DIALOGBOX_PERIODO(QStringLiteral("LIBRO CAJA - DIARIO - MAYOR"), QDate(2024, 2, 10), 2024);
        const DialogAnswers start = dialog->initialAnswers(QDate(2024, 2, 10));
        // The starting period is the whole month of the given date, here to the 29th because 2024
        // is a leap year.
        EXPECT_EQ(start.value(QStringLiteral("FECHAI")).date, QDate(2024, 2, 1));
        EXPECT_EQ(start.value(QStringLiteral("FECHAF")).date, QDate(2024, 2, 29));
        presenter->refusals.clear();
        // The close press is used only after a refusal, when the window is still open. An accepted
        // preview ends the script before reaching it.
        presenter->presses = {
            {gdButtonPreview, {{QStringLiteral("FECHAI"), dateAnswer(c.from)}, {QStringLiteral("FECHAF"), dateAnswer(c.to)}}},
            {gdButtonClose, {}}};
        const qint16 choice = dialog->OpenDialog();
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(choice, gdButtonPreview);
            EXPECT_TRUE(presenter->refusals.isEmpty());
        } else {
            EXPECT_EQ(presenter->refusals, QStringList{c.refusal});
            EXPECT_EQ(choice, gdButtonClose);
            EXPECT_EQ(dialog->DataParameters(), nullptr);
        }
    }
}

TEST_F(DialogBoxTest, CashAccountIsTheEntryOrAShortCode)
{
    // A list entry counts only when its text matches in full: Todas las cuenta is refused even
    // though the box still reports index 0. Typed codes are trimmed first, so 01 between blanks
    // passes, while three digits or blanks alone do not.
    const struct {
        const char* text;
        int index;
        QString value;  // "" when refused
    } cases[] = {{"Todas las cuentas", 0, "%"}, {" 01 ", -1, "01"}, {"7", -1, "7"},
                 {"123", -1, ""},               {"   ", -1, ""},  {"Todas las cuenta", 0, ""}};
    for (const auto& c : cases) {
        auto dialog = DIALOGBOX_PERIODO_EFECTIVO(QStringLiteral("LIBRO DE BANCOS"), QDate(2024, 2, 10));
        ControlAnswer account;
        account.text = QString::fromLatin1(c.text);
        account.index = c.index;
        // All cases use the same presenter, so a refusal left from an earlier one would spoil the
        // comparison.
        presenter->refusals.clear();
        presenter->presses = {{gdButtonPrint, {{QStringLiteral("CodigoBanco"), account}}}, {gdButtonClose, {}}};
        const qint16 choice = dialog->OpenDialog();
        if (c.value.isEmpty()) {
            EXPECT_EQ(presenter->refusals, QStringList{QStringLiteral("Cuenta de efectivo no valida")}) << c.text;
            EXPECT_EQ(choice, gdButtonClose);
        } else {
            EXPECT_EQ(choice, gdButtonPrint) << c.text;
            EXPECT_EQ(valueText(dialog->DataParameters(), "CodigoBanco"), c.value) << c.text;
        }
    }
}

}  // namespace
}  // namespace nv::report::addons
