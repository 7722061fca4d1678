/*
 * Drives the property pages Principal and Formato against real grids, without showing a window.
 * Each test hands grids to SelectionChanged, which fills the page's fields, edits those fields by
 * object name, calls ApplyChanges and reads the grid back. Edits therefore come after the
 * selection and before the apply. Errors go to a recorder whose scripted answers decide whether
 * the page goes on, and a second grid in the selection shows that only the first is written.
 */
#include "controls/grid/Grid.h"
#include "controls/grid/GridErrors.h"
#include "controls/grid/PropertyPage.h"
#include "platform/errors/RecordingErrorReporter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace nv {
namespace {

// Finds a child by type and object name together. A misspelt name or another widget type gives
// null, which the callers use unchecked.
template <typename T>
T* field(QWidget& page, const char* name)
{
    return page.findChild<T*>(QString::fromLatin1(name));
}

class PropertyPageTest : public testing::Test {
protected:
    void SetUp() override
    {
        griderrors::setLogFile(dir.filePath(QStringLiteral("Celdoran.log")));
        // The column counts differ, so a page's field tells which grid it was read from.
        first.setBgColumnCount(4);
        second.setBgColumnCount(3);
    }
    // Runs before the members are destroyed, so the log path is dropped while its directory still
    // exists.
    void TearDown() override { griderrors::setLogFile({}); }

    QTemporaryDir dir;
    RecordingErrorReporter recorder;
    // The recorder is a member, so the shared pointer gets a deleter that does nothing. Being
    // declared after the recorder, the scope is destroyed before it.
    ErrorReporterScope scope{std::shared_ptr<ErrorReporter>(&recorder, [](ErrorReporter*) {})};
    Grid first;
    Grid second;
};

TEST_F(PropertyPageTest, PrincipalShowsAndChangesOnlyTheFirstGrid)
{
    Principal page;
    page.SelectionChanged({&first, &second});
    EXPECT_EQ(field<QComboBox>(page, "txtbgColumnCount")->currentText(), QStringLiteral("4"));
    EXPECT_EQ(field<QComboBox>(page, "txtbgColumnCount")->count(), 26);
    // These combos are editable: a number can be typed as well as picked from the list.
    field<QComboBox>(page, "txtbgColumnCount")->setEditText(QStringLiteral("40"));
    field<QComboBox>(page, "txtbgRowcount")->setEditText(QStringLiteral("0"));
    field<QLineEdit>(page, "txtToolTipText")->setText(QStringLiteral("Líneas"));
    EXPECT_TRUE(page.Changed());
    page.ApplyChanges();
    EXPECT_EQ(first.bgColumnCount(), 40);
    // One editor fewer than there are columns: 40 columns give 39.
    EXPECT_EQ(first.editorCount(), 39);
    EXPECT_EQ(first.bgRowCount(), 0);
    EXPECT_EQ(first.ToolTipText(), QStringLiteral("Líneas"));
    EXPECT_EQ(second.bgColumnCount(), 3);
}

TEST_F(PropertyPageTest, PrincipalGoesOnAfterABadNumberWhenTheUserSaysSo)
{
    // One answer only: the first error is told to go on, a second finds no answer.
    recorder.thenAnswer(ErrorReporter::Next);
    Principal page;
    page.SelectionChanged({&first});
    field<QComboBox>(page, "txtbgLineInit")->setEditText(QStringLiteral("3"));
    field<QComboBox>(page, "txtbgRowcount")->setEditText(QStringLiteral("abc"));
    field<QComboBox>(page, "txtbgColumnCount")->setEditText(QStringLiteral("5"));
    page.ApplyChanges();
    ASSERT_EQ(recorder.reports().size(), 1);
    // The reported procedure is "formato" on this page too, the same name the Formato page
    // reports.
    EXPECT_EQ(recorder.reports()[0].procedure, QStringLiteral("formato"));
    EXPECT_EQ(first.bgLineInit(), 3);
    // The column count is written after the row count, so 5 arrives only because the page went on
    // past "abc".
    EXPECT_EQ(first.bgColumnCount(), 5);

    // The row count still holds "abc", so this apply stops there and the 7 never reaches the grid.
    field<QComboBox>(page, "txtbgColumnCount")->setEditText(QStringLiteral("7"));
    page.ApplyChanges();  // the script is used up: leave at the row count
    EXPECT_EQ(first.bgColumnCount(), 5);
}

TEST_F(PropertyPageTest, FormatoWritesEachColumnByItsType)
{
    first.setColHeader(1, QStringLiteral("Cuenta"));
    // Set on a column the page will not show, to see that applying column 1 keeps it.
    first.setSorted(2, true);
    Formato page;
    EXPECT_EQ(field<QComboBox>(page, "cmbcolActual")->count(), 2);
    page.SelectionChanged({&first, &second});
    EXPECT_EQ(field<QLineEdit>(page, "txtColHeader")->text(), QStringLiteral("Cuenta"));
    EXPECT_TRUE(field<QCheckBox>(page, "chkColVisible")->isChecked());

    // Column 1 becomes a combo column, centred, with a list; its alignment is not written.
    field<QComboBox>(page, "txtcoltype")->setCurrentIndex(1);
    field<QComboBox>(page, "txtColAling")->setCurrentIndex(2);
    field<QLineEdit>(page, "txtList")->setText(QStringLiteral("A;B"));
    field<QLineEdit>(page, "txtcolWidth")->setText(QStringLiteral("1500"));
    page.ApplyChanges();
    // Types are text and stand one above the list index: index 1 writes "2", and an untouched
    // column has "1".
    EXPECT_EQ(first.ColType(1), QStringLiteral("2"));
    EXPECT_EQ(first.List(1), QStringLiteral("A;B"));
    EXPECT_EQ(first.ColAling(1), 0);
    EXPECT_EQ(first.colWidth(1), 1500);
    EXPECT_TRUE(first.Sorted(2));  // untouched columns are written back as they were
    EXPECT_EQ(first.ColType(2), QStringLiteral("1"));
    EXPECT_TRUE(recorder.reports().isEmpty());
    EXPECT_EQ(second.ColType(1), QStringLiteral("1"));

    // Column 2 chosen by typing: a text column takes the alignment's first character.
    page.SelectionChanged({&first});
    field<QComboBox>(page, "cmbcolActual")->setEditText(QStringLiteral("2"));
    // setEditText changes the text without finishing the edit, so the signal is sent by hand to
    // make the page turn to column 2.
    emit field<QComboBox>(page, "cmbcolActual")->lineEdit()->editingFinished();
    field<QComboBox>(page, "txtColAling")->setEditText(QStringLiteral("1 - vbRightJustify"));
    field<QLineEdit>(page, "txtMaxLength")->setText(QStringLiteral("25"));
    page.ApplyChanges();
    EXPECT_EQ(first.ColAling(2), 1);
    EXPECT_EQ(first.MaxLength(2), 25);
}

TEST_F(PropertyPageTest, FormatoReportsAnEmptyWidth)
{
    Formato page;
    page.SelectionChanged({&first});
    field<QLineEdit>(page, "txtcolWidth")->setText(QString());
    page.ApplyChanges();
    ASSERT_EQ(recorder.reports().size(), 1);
    EXPECT_EQ(recorder.reports()[0].procedure, QStringLiteral("formato"));
    // The empty text is reported, not written as zero; the width stays 960.
    EXPECT_EQ(first.colWidth(1), 960);
}

}  // namespace
}  // namespace nv
