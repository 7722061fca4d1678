/*
 * Drives the filter builder through its widgets and checks which records its condition picks. The
 * fixture loads the sample layout, gives the builder the connection and columns, then shows it the
 * Filters element. Tests set fields, operators and values, directly or through choose; selected()
 * presses OK, takes the ListFilter that fltFilter carries and runs it through ListQuery.
 * Expectations are therefore mostly keys of real rows, not the text of a condition.
 */
#include "controls/lists/ListQuery.h"
#include "controls/lists/ctlFilter.h"
#include "controls/lists/tests/ListsTestSupport.h"
#include "platform/db/Connection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDomDocument>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>

namespace nv::test {
namespace {

// A builder over the sample layout's four fields: Nombre (typed text),
// Importe (typed amount), Fecha (date), Grupo (picked from a list).
class ctlFilterTest : public ListsTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first because it creates the table that the layout's query reads.
        ListsTest::SetUp();
        m_layout = ListLayout::load(writeLayout(), true);
        m_builder.setConnection(yearPtr());
        m_builder.setColumns(ListQuery(year(), m_layout).columns());
        QDomDocument filters;
        filters.setContent(m_layout.filtersXml);
        m_builder.Showme(filters.documentElement());
    }

    // The keys of the sample rows the builder's condition selects.
    QStringList selected()
    {
        // The spy has to exist before the click, since it records only later signals.
        QSignalSpy raised(&m_builder, &ctlFilter::fltFilter);
        m_builder.findChild<QPushButton*>(u"OKButton"_qs)->click();
        EXPECT_EQ(raised.size(), 1);
        if (raised.isEmpty())
            return {};
        const auto filter = raised[0][0].value<ListFilter>();
        QStringList keys;
        for (const ListRow& row : ListQuery(year(), m_layout).fill(filter, 100))
            keys << row.key;
        return keys;
    }

    // Sets up one tab. The field goes first because choosing it can refill the value list or bring
    // in the date pickers. A secondOp of -1 unticks the second condition; any operator index makes
    // a range.
    void choose(int tab, int field, int op, const QString& value, int secondOp = -1, const QString& second = {})
    {
        const ctlFilter::Tab& t = m_builder.tab(tab);
        t.field->setCurrentIndex(field);
        t.operators[0]->setCurrentIndex(op);
        t.values[0]->setEditText(value);
        t.second->setChecked(secondOp >= 0);
        if (secondOp >= 0) {
            t.operators[1]->setCurrentIndex(secondOp);
            t.values[1]->setEditText(second);
        }
    }

    // These are positions in the operator list and, below, in the layout's Filters; both are
    // passed to setCurrentIndex, so their order must follow the lists.
    enum { Igual, Menor, MenorIgual, Mayor, MayorIgual, Diferente };
    enum { Nombre, Importe, Fecha, Grupo, Cantidad };

    ListLayout m_layout;
    ctlFilter m_builder;
};

TEST_F(ctlFilterTest, StartsOnTheFirstFieldOfTheFirstTabOnly)
{
    EXPECT_EQ(m_builder.fields().size(), 5);
    EXPECT_EQ(m_builder.tab(0).field->currentIndex(), 0);
    EXPECT_EQ(m_builder.tab(1).field->currentIndex(), -1);
    EXPECT_EQ(m_builder.tab(0).field->itemText(3), u"Grupo"_qs);
    for (int tab = 0; tab < 2; ++tab) {
        EXPECT_EQ(m_builder.tab(tab).operators[0]->currentText(), u"Igual"_qs);
        EXPECT_FALSE(m_builder.tab(tab).operators[1]->isEnabled());
        EXPECT_FALSE(m_builder.tab(tab).values[1]->isEnabled());
        EXPECT_FALSE(m_builder.tab(tab).first->isEnabled());
    }
    EXPECT_EQ(m_builder.findChild<QTabWidget*>(u"TabStrip1"_qs)->tabText(1), u"Filtro 2"_qs);
    // Nothing typed: no condition.
    EXPECT_EQ(selected().size(), 5);
}

TEST_F(ctlFilterTest, TextComparisonsMatchTheTypedValueLiterally)
{
    struct Case {
        int op;
        QString value;
        QStringList expected;
    };
    // Quotes and SQL in a value are compared as plain text, and case is ignored: o'neil finds
    // O'Neil. Ñ sorts between N and O, so Menor N leaves Ñandú out while MayorIgual ñ takes in
    // both Ñandú and O'Neil.
    const Case cases[] = {
        {Igual, u"O'Neil"_qs, {u"A2"_qs}},
        {Igual, u"o'neil"_qs, {u"A2"_qs}},
        {Igual, u"Beta; DROP TABLE Muestras"_qs, {u"B1"_qs}},
        {Igual, u"x' OR '1'='1"_qs, {u"C'1"_qs}},
        {Igual, u"' OR 1=1 --"_qs, {}},
        {Menor, u"N"_qs, {u"A1"_qs, u"B1"_qs}},
        {MayorIgual, u"ñ"_qs, {u"A2"_qs, u"B2"_qs, u"C'1"_qs}},
        {Diferente, u"Alfa"_qs, {u"A2"_qs, u"B1"_qs, u"B2"_qs, u"C'1"_qs}},
    };
    for (const Case& c : cases) {
        choose(0, Nombre, c.op, c.value);
        EXPECT_EQ(selected(), c.expected) << c.value.toStdString();
    }
    // All five rows still being there shows that the typed DROP TABLE was never run.
    EXPECT_EQ(rowCount(year(), u"Muestras"_qs), 5);
}

TEST_F(ctlFilterTest, NumbersAndAmountsCompareAsNumbersAndRangesUseTheSecondCondition)
{
    struct Case {
        int field;
        int op;
        QString value;
        int secondOp;
        QString second;
        QStringList expected;
    };
    // As text 2 would sort after 10, yet Cantidad below 10 selects 1.5, 2, 3 and 0; B1, whose
    // quantity is null, is left out. The comma in 1,000 groups thousands, and the range from 0 to
    // 1234.50 includes both ends, C'1 and A1.
    const Case cases[] = {
        {Importe, Igual, u"10"_qs, -1, {}, {u"A2"_qs}},
        {Importe, Mayor, u"1,000"_qs, -1, {}, {u"A1"_qs, u"B1"_qs}},
        {Importe, MayorIgual, u"0"_qs, MenorIgual, u"1234.50"_qs, {u"A1"_qs, u"A2"_qs, u"C'1"_qs}},
        {Importe, Menor, u"-5.25"_qs, -1, {}, {}},
        {Importe, MenorIgual, u"-5.25"_qs, -1, {}, {u"B2"_qs}},
        {Cantidad, Mayor, u"1.5"_qs, -1, {}, {u"A2"_qs, u"B2"_qs}},
        {Cantidad, Igual, u"2"_qs, -1, {}, {u"A2"_qs}},
        {Cantidad, Menor, u"10"_qs, -1, {}, {u"A1"_qs, u"A2"_qs, u"B2"_qs, u"C'1"_qs}},
    };
    for (const Case& c : cases) {
        choose(0, c.field, c.op, c.value, c.secondOp, c.second);
        EXPECT_EQ(selected(), c.expected) << c.value.toStdString();
    }

    // A word in a number field ends in a TypeMismatch at the error handler and raises no filter.
    // The click is made by hand because selected() expects exactly one signal.
    choose(0, Cantidad, Igual, u"diez"_qs);
    QSignalSpy raised(&m_builder, &ctlFilter::fltFilter);
    m_builder.findChild<QPushButton*>(u"OKButton"_qs)->click();
    EXPECT_TRUE(raised.isEmpty());
    ASSERT_EQ(m_errors.size(), 1);
    EXPECT_EQ(m_errors[0].number(), rt::TypeMismatch);
}

TEST_F(ctlFilterTest, DatesComeFromThePickersAndCompareTheirDay)
{
    const ctlFilter::Tab& tab = m_builder.tab(0);
    tab.field->setCurrentIndex(Fecha);
    // isHidden tells an explicit hide; isVisible would also depend on the builder's window being
    // on screen.
    EXPECT_TRUE(tab.values[0]->isHidden());
    EXPECT_FALSE(tab.dates[0]->isHidden());
    EXPECT_EQ(tab.dates[0]->date(), QDate::currentDate());
    tab.second->setChecked(true);
    EXPECT_TRUE(tab.dates[1]->isEnabled());

    tab.operators[0]->setCurrentIndex(MayorIgual);
    tab.dates[0]->setDate(QDate(2024, 2, 10));
    tab.operators[1]->setCurrentIndex(Menor);
    tab.dates[1]->setDate(QDate(2024, 12, 31));
    // The lower day is included and the upper is not, so C'1 on 31 December is missing; B2 has no
    // date.
    EXPECT_EQ(selected(), (QStringList{u"A2"_qs, u"B1"_qs}));  // A2 carries a time

    tab.second->setChecked(false);
    // Igual matches the whole day: A2, stored at 08:00, still equals the picked 10 February.
    tab.operators[0]->setCurrentIndex(Igual);
    EXPECT_EQ(selected(), QStringList{u"A2"_qs});
}

TEST_F(ctlFilterTest, ValueListsOfferValueAndDescriptionAndBothTabsJoin)
{
    const ctlFilter::Tab& second = m_builder.tab(1);
    second.field->setCurrentIndex(Grupo);
    // The groups are A, B and C'D. Choosing the field fills the list and picks its first entry, so
    // pressing OK at once filters on A.
    ASSERT_EQ(second.values[0]->count(), 3);
    EXPECT_EQ(second.values[0]->itemText(2), u"C'D||Grupo C'D"_qs);
    EXPECT_EQ(second.values[0]->currentIndex(), 0);
    EXPECT_EQ(selected(), (QStringList{u"A1"_qs, u"A2"_qs}));

    second.values[0]->setCurrentIndex(2);
    EXPECT_EQ(selected(), QStringList{u"C'1"_qs});

    second.values[0]->setCurrentIndex(0);
    // Both tabs must hold at once: group A has A1 and A2, and excluding Alfa leaves A2.
    choose(0, Nombre, Diferente, u"Alfa"_qs);
    EXPECT_EQ(selected(), QStringList{u"A2"_qs});
}

TEST_F(ctlFilterTest, CerrarRaisesOnlyTheCloseEvent)
{
    QSignalSpy closed(&m_builder, &ctlFilter::fltClose);
    QSignalSpy filtered(&m_builder, &ctlFilter::fltFilter);
    m_builder.findChild<QPushButton*>(u"CancelButton"_qs)->click();
    EXPECT_EQ(closed.size(), 1);
    EXPECT_TRUE(filtered.isEmpty());
}

}  // namespace
}  // namespace nv::test
