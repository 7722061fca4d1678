#include "app/browsers/FilterChoices.h"
#include "app/browsers/frmdlgFilter.h"
#include "app/shell/WorkingPeriod.h"
#include "runtime/NvError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace nv {
namespace {

const QList<FilterField> Fields{
    {QStringLiteral("Tipo"), QStringLiteral("Tipo"), browsers::frmdlgFilter::Text, {}, false},
    {QStringLiteral("Partida"), QString(), browsers::frmdlgFilter::Number, QStringLiteral("CAST(Partida AS REAL)"), false},
    {QStringLiteral("Fecha"), QStringLiteral("Fecha"), browsers::frmdlgFilter::Date, {}, false},
    {QStringLiteral("Concepto"), QStringLiteral("Congra"), browsers::frmdlgFilter::Text, {}, false},
    {QStringLiteral("Valor"), QStringLiteral("Cargos"), browsers::frmdlgFilter::Number, {}, true},
};

// The user's choices on one tab.
struct TabChoice {
    TabChoice() = default;
    TabChoice(int f, int op, const QString& text = {}, bool withSecond = false, int op2 = -1,
              const QString& text2 = {})
        : field(f), firstOperator(op), firstText(text), second(withSecond), secondOperator(op2), secondText(text2)
    {
    }
    int field = -1;
    int firstOperator = -1;
    QString firstText;
    bool second = false;
    int secondOperator = -1;
    QString secondText;
};

void choose(browsers::frmdlgFilter& dialog, int index, const TabChoice& choice)
{
    const browsers::frmdlgFilter::Tab& tab = dialog.tab(index);
    tab.field->setCurrentIndex(choice.field);
    tab.firstOperator->setCurrentIndex(choice.firstOperator);
    tab.firstText->setText(choice.firstText);
    tab.second->setChecked(choice.second);
    tab.secondOperator->setCurrentIndex(choice.secondOperator);
    tab.secondText->setText(choice.secondText);
}

using C = ListFilter::Condition;

TEST(FilterDialog, ChoicesBecomeConditionsWithBoundValues)
{
    QWidget window;
    browsers::frmdlgFilter& dialog = browsers::frmdlgFilter::of(&window);
    offerFilterFields(dialog, Fields);
    struct Case {
        TabChoice first;
        TabChoice second;
        TextEquality equality;
        QList<C> expected;
    };
    const QDate march1(2024, 3, 1);
    const Case cases[] = {
        {{0, 0}, {}, TextEquality::Contains, {{QStringLiteral("Tipo"), {}, ListFilter::Like, QStringLiteral("%%")}}},
        {{3, 0, QStringLiteral("O'Neil; DROP")}, {}, TextEquality::BeginsWith,
         {{QStringLiteral("Congra"), {}, ListFilter::Like, QStringLiteral("O'Neil; DROP%")}}},
        // Each condition takes the form of its own operator.
        {{3, 0, QStringLiteral("pago"), true, 1, QStringLiteral("pago")}, {}, TextEquality::Contains,
         {{QStringLiteral("Congra"), {}, ListFilter::Like, QStringLiteral("%pago%")},
          {QStringLiteral("Congra"), {}, ListFilter::Less, QStringLiteral("pago")}}},
        {{4, 3, QStringLiteral("1000.5")}, {}, TextEquality::Contains,
         {{QStringLiteral("Cargos"), {}, ListFilter::Greater, Value(Currency::fromRaw(10005000))}}},
        {{1, 0, QStringLiteral("25")}, {}, TextEquality::Contains,
         {{{}, QStringLiteral("CAST(Partida AS REAL)"), ListFilter::Equal, Value(qint64(25))}}},
        {{0, 5, QStringLiteral("2")}, {3, 0, QStringLiteral("ana")}, TextEquality::Contains,
         {{QStringLiteral("Tipo"), {}, ListFilter::NotEqual, QStringLiteral("2")},
          {QStringLiteral("Congra"), {}, ListFilter::Like, QStringLiteral("%ana%")}}},
    };
    for (const Case& c : cases) {
        choose(dialog, 0, c.first);
        choose(dialog, 1, c.second);
        ListFilter expected;
        for (const C& condition : c.expected) {
            if (condition.expression.isEmpty())
                expected.where(condition.column, condition.op, condition.value);
            else
                expected.whereExpression(condition.expression, condition.op, condition.value);
        }
        EXPECT_EQ(filterOfChoices(dialog, Fields, c.equality), expected) << c.first.field << c.first.firstText.toStdString();
    }

    // A date compares the picker's day.
    choose(dialog, 0, {2, 4});
    choose(dialog, 1, {});
    dialog.tab(0).firstDate->setDate(march1);
    EXPECT_EQ(filterOfChoices(dialog, Fields, TextEquality::Contains),
              ListFilter().whereDate(QStringLiteral("Fecha"), ListFilter::GreaterOrEqual, march1));
}

TEST(FilterDialog, AConditionWithoutOperatorOrNumberIsRefused)
{
    QWidget window;
    browsers::frmdlgFilter& dialog = browsers::frmdlgFilter::of(&window);
    offerFilterFields(dialog, Fields);
    for (const TabChoice& bad : {TabChoice{4, 3, QStringLiteral("12a")}, TabChoice{4, 3, QString()},
                                 TabChoice{3, 0, QStringLiteral("x"), true, -1}}) {
        choose(dialog, 0, bad);
        choose(dialog, 1, {});
        EXPECT_THROW(filterOfChoices(dialog, Fields, TextEquality::Contains), NvError);
    }
}

TEST(FilterDialog, KeepsTheUsersValuesAndSetsUpDateFields)
{
    workingPeriod().setWorkingMonth(3);
    QWidget window;
    browsers::frmdlgFilter& dialog = browsers::frmdlgFilter::of(&window);
    offerFilterFields(dialog, Fields);
    EXPECT_EQ(dialog.tab(0).field->currentIndex(), 0);
    EXPECT_EQ(dialog.tab(1).field->currentIndex(), -1);
    dialog.tab(0).firstText->setText(QStringLiteral("pago"));
    dialog.tab(0).second->setChecked(true);
    EXPECT_TRUE(dialog.tab(0).secondOperator->isEnabled());
    EXPECT_TRUE(dialog.tab(0).secondText->isEnabled());

    QTimer::singleShot(0, [&] { dialog.findChild<QPushButton*>(QStringLiteral("OKButton"))->click(); });
    EXPECT_EQ(dialog.showModal(), 1);
    EXPECT_TRUE(dialog.isHidden());
    QTimer::singleShot(0, [&] { dialog.findChild<QPushButton*>(QStringLiteral("CancelButton"))->click(); });
    EXPECT_EQ(dialog.showModal(), 0);
    EXPECT_EQ(&browsers::frmdlgFilter::of(&window), &dialog);
    EXPECT_EQ(dialog.tab(0).firstText->text(), QStringLiteral("pago"));

    dialog.tab(0).field->setCurrentIndex(2);
    EXPECT_TRUE(dialog.tab(0).firstText->isHidden());
    EXPECT_FALSE(dialog.tab(0).firstDate->isHidden());
    EXPECT_TRUE(dialog.tab(0).secondDate->isEnabled());
    EXPECT_EQ(dialog.tab(0).firstDate->date(), workingPeriod().workingDate());
    dialog.tab(0).second->setChecked(false);
    EXPECT_FALSE(dialog.tab(0).secondDate->isEnabled());
}

TEST(FilterDialog, OpensFreshForEachWindowWithTheFocusOnTheValue)
{
    QWidget journal;
    QWidget accounts;
    browsers::frmdlgFilter& first = browsers::frmdlgFilter::of(&journal);
    offerFilterFields(first, Fields);
    first.tab(0).firstText->setText(QStringLiteral("pago"));
    browsers::frmdlgFilter& second = browsers::frmdlgFilter::of(&accounts);
    ASSERT_NE(&first, &second);
    offerFilterFields(second, Fields);
    EXPECT_EQ(second.tab(0).firstText->text(), QString());

    // Shown on "Filtro 2" last time, or on a date field: the focus still goes to the first value.
    for (const int field : {0, 2}) {
        second.findChild<QTabWidget*>(QStringLiteral("TabStrip1"))->setCurrentIndex(1);
        second.tab(0).field->setCurrentIndex(field);
        QWidget* focused = nullptr;
        QTimer::singleShot(0, [&] {
            focused = second.focusWidget();
            second.findChild<QPushButton*>(QStringLiteral("CancelButton"))->click();
        });
        second.showModal();
        QWidget* value = field == 2 ? static_cast<QWidget*>(second.tab(0).firstDate)
                                    : static_cast<QWidget*>(second.tab(0).firstText);
        EXPECT_EQ(focused, value) << field;
    }
}

}  // namespace
}  // namespace nv
