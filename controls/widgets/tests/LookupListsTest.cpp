/*
 * Drives the pick list dialog, and the lookup lists that open it, with simulated keys and clicks,
 * and checks the code that comes back from the different ways of leaving. The dialog tests show
 * the window without blocking and call leave() directly. The lookup tests call showLookupList,
 * which blocks while its modal dialog is open, so a timer queued beforehand records the list and
 * leaves it from inside. Messages go to a recording prompter, where tests check their text and
 * icon.
 */
#include "controls/widgets/LookupLists.h"

#include "controls/widgets/frmdlgShowCatalogo.h"
#include "runtime/NvError.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace nv {
namespace {

// Records the messages; no lookup asks anything else.
class RecordingPrompter : public Prompter {
public:
    // The buttons offered are not recorded, so a test can check text, title and icon but not the
    // choice given to the user.
    struct Message {
        QString text;
        QString title;
        Icon icon;
    };

    Answer message(const QString& text, const QString& title, Icon icon, Buttons) override
    {
        messages.append({text, title, icon});
        return Answer::Ok;
    }
    // Fails the test but still returns, so that the code under test goes on as if the user had
    // cancelled instead of waiting for input.
    std::optional<QString> inputText(const QString&, const QString&, const QString&, bool) override
    {
        ADD_FAILURE() << "unexpected question";
        return std::nullopt;
    }
    std::optional<QString> openFile(const FileDialog&) override
    {
        ADD_FAILURE() << "unexpected file dialog";
        return std::nullopt;
    }
    std::optional<QString> saveFile(const FileDialog&) override
    {
        ADD_FAILURE() << "unexpected file dialog";
        return std::nullopt;
    }

    QList<Message> messages;
};

// Finds the list by its object name, so renaming the widget breaks these tests. The result is null
// when there is no such child, and the helpers below use it unchecked.
QTreeWidget* listOf(frmdlgShowCatalogo& dialog)
{
    return dialog.findChild<QTreeWidget*>(QStringLiteral("ListView1"));
}

// The rows as shown, "first column|second column".
QStringList shownRows(frmdlgShowCatalogo& dialog)
{
    QStringList rows;
    QTreeWidget* list = listOf(dialog);
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows.append(list->topLevelItem(i)->text(0) + u'|' + list->topLevelItem(i)->text(1));
    return rows;
}

// The ways to leave an open list. Those that name the second row need at least two rows, because
// leave() reads the position of row 1.
enum class Leave { Enter, DoubleClickSecond, OkButton, Esc, CancelButton, CloseBox, ClickSecondThenCloseBox, ClickSecondThenEsc };

// Sends the input that a user would give, so the dialog has to be shown first. Keys go to the list
// itself and not to the dialog, which also checks that Enter and Esc work from there.
void leave(frmdlgShowCatalogo& dialog, Leave how)
{
    QTreeWidget* list = listOf(dialog);
    switch (how) {
    case Leave::Enter:
        QTest::keyClick(list, Qt::Key_Return);
        break;
    case Leave::DoubleClickSecond: {
        // An item view takes mouse input on its viewport, and visualItemRect gives its rectangle
        // in viewport coordinates, so both clicks must go to the viewport.
        const QPoint at = list->visualItemRect(list->topLevelItem(1)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        // The double click closes the list, so its last release reaches no
        // window and the application would go on holding the button down.
        if (QGuiApplication::mouseButtons() != Qt::NoButton) {
            // The button state belongs to the whole application, so a button left down would carry
            // over into the cases that follow. The release needs a shown widget to land on.
            QWidget other;
            other.show();
            QTest::mouseRelease(&other, Qt::LeftButton);
        }
        break;
    }
    case Leave::OkButton:
        dialog.findChild<QPushButton*>(QStringLiteral("cmdAceptar"))->click();
        break;
    case Leave::Esc:
        QTest::keyClick(list, Qt::Key_Escape);
        break;
    case Leave::CancelButton:
        dialog.findChild<QPushButton*>(QStringLiteral("cmdCancelar"))->click();
        break;
    case Leave::CloseBox:
        dialog.close();
        break;
    case Leave::ClickSecondThenCloseBox:
    case Leave::ClickSecondThenEsc:
        // A single click picks row 1 but leaves the dialog open, so the two cases differ only in
        // the exit that follows.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(1)).center());
        if (how == Leave::ClickSecondThenEsc)
            QTest::keyClick(list, Qt::Key_Escape);
        else
            dialog.close();
        break;
    }
}

class PickListTest : public testing::Test {
protected:
    // The names are out of order and mix case and accents, so that sorted and unsorted lists can
    // be told apart. The second argument appears in column 0, the third in column 1.
    void SetUp() override
    {
        dialog.addRow(QStringLiteral("iT-9"), QStringLiteral("Tornillo"), QStringLiteral("T-9"));
        dialog.addRow(QStringLiteral("iN-2"), QStringLiteral("ñu"), QStringLiteral("N-2"));
        dialog.addRow(QStringLiteral("iN-1"), QStringLiteral("Nube"), QStringLiteral("N-1"));
        dialog.addRow(QStringLiteral("iA-1"), QStringLiteral("ábaco"), QStringLiteral("A-1"));
        dialog.addRow(QStringLiteral("iN-3"), QStringLiteral("Ñandú"), QStringLiteral("N-3"));
    }

    frmdlgShowCatalogo dialog;
};

TEST_F(PickListTest, DesignedCaptionColumnsAndFont)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Catalogo"));
    QTreeWidget* list = listOf(dialog);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("Descripcion"));
    EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("Codigo"));
    EXPECT_EQ(list->font().pointSize(), 8);
    // A new dialog keeps the order of adding until setSorted(true), and holds no pick before it
    // has been left.
    EXPECT_FALSE(dialog.Sorted());
    EXPECT_TRUE(dialog.xClient().isEmpty());
}

TEST(PickList, EveryCodeAndNameShowsWholeWhenTheDialogOpens)
{
    frmdlgShowCatalogo dialog;
    const QString name = QStringLiteral("Proveedores del exterior por pagar a largo plazo en moneda extranjera");
    const QString code = QStringLiteral("ART-00000000000001");
    dialog.addRow(u'i' + code, name, code);
    dialog.show();
    QTreeWidget* list = listOf(dialog);
    const QFontMetrics metrics(list->font());
    EXPECT_GE(list->columnWidth(0), metrics.horizontalAdvance(name));
    EXPECT_GE(list->columnWidth(1), metrics.horizontalAdvance(code));
    // Wide columns alone are not enough: together they must fit the viewport, so the window has to
    // open wide enough for this long name and code.
    EXPECT_LE(list->columnWidth(0) + list->columnWidth(1), list->viewport()->width()) << "no row scrolled out of view";
}

TEST_F(PickListTest, SortedListGoesByNameAsSpanishReadersExpectAndSelectsTheFirstRow)
{
    dialog.setSorted(true);
    dialog.show();
    // Case and accents do not push a name to the end, and ñ is a letter of its own after n. So
    // ábaco comes first, and Ñandú and ñu stand between Nube and Tornillo. A plain comparison by
    // character code would put all three accented names after Tornillo.
    EXPECT_EQ(shownRows(dialog), (QStringList{QStringLiteral("ábaco|A-1"), QStringLiteral("Nube|N-1"),
                                              QStringLiteral("Ñandú|N-3"), QStringLiteral("ñu|N-2"),
                                              QStringLiteral("Tornillo|T-9")}));
    EXPECT_EQ(listOf(dialog)->currentItem(), listOf(dialog)->topLevelItem(0));
    // With the focus already in the list, a user can press Enter or type a letter without clicking
    // first.
    EXPECT_EQ(dialog.focusWidget(), listOf(dialog));
}

TEST_F(PickListTest, UnsortedListKeepsTheOrderOfAdding)
{
    dialog.show();
    EXPECT_EQ(shownRows(dialog).first(), QStringLiteral("Tornillo|T-9"));
    EXPECT_EQ(listOf(dialog)->currentItem(), listOf(dialog)->topLevelItem(0));
}

TEST_F(PickListTest, EveryWayOutGivesThePickedCodeOrNothing)
{
    // The picked code and the dialog result are checked apart because they can differ. After a
    // click on row 1 the close box keeps N-2 although the dialog is rejected, while Esc clears it.
    // Closing without a click gives nothing, so the row selected at opening does not count as a
    // pick by itself.
    const QList<std::tuple<Leave, QString, QDialog::DialogCode>> cases{
        {Leave::Enter, QStringLiteral("T-9"), QDialog::Accepted},
        {Leave::DoubleClickSecond, QStringLiteral("N-2"), QDialog::Accepted},
        {Leave::OkButton, QStringLiteral("T-9"), QDialog::Accepted},
        {Leave::Esc, QString(), QDialog::Rejected},
        {Leave::CancelButton, QString(), QDialog::Rejected},
        {Leave::CloseBox, QString(), QDialog::Rejected},
        {Leave::ClickSecondThenCloseBox, QStringLiteral("N-2"), QDialog::Rejected},
        {Leave::ClickSecondThenEsc, QString(), QDialog::Rejected},
    };
    for (const auto& [how, code, result] : cases) {
        // A new dialog for each case, so that no pick carries over from the one before.
        frmdlgShowCatalogo picker;
        picker.addRow(QStringLiteral("iT-9"), QStringLiteral("Tornillo"), QStringLiteral("T-9"));
        picker.addRow(QStringLiteral("iN-2"), QStringLiteral("Nube"), QStringLiteral("N-2"));
        picker.show();
        leave(picker, how);
        // The failure text gives the position in Leave, counted from 0, so 3 means Esc.
        EXPECT_EQ(picker.xClient(), code) << static_cast<int>(how);
        EXPECT_EQ(picker.result(), result) << static_cast<int>(how);
        EXPECT_TRUE(picker.isHidden()) << static_cast<int>(how);
    }
}

TEST_F(PickListTest, AListShownAgainAndLeftWithEscForgetsTheEarlierPick)
{
    dialog.show();
    leave(dialog, Leave::Enter);
    // Without a first pick, the empty code after Esc would prove nothing, so the test stops here
    // if it is missing.
    ASSERT_EQ(dialog.xClient(), QStringLiteral("T-9"));
    dialog.show();
    leave(dialog, Leave::Esc);
    EXPECT_TRUE(dialog.xClient().isEmpty());
}

TEST_F(PickListTest, EnterOnAListWithoutSelectionPicksNothing)
{
    // Without rows there is no current row for Enter to take, yet Enter still has to close the
    // dialog.
    frmdlgShowCatalogo empty;
    empty.show();
    leave(empty, Leave::Enter);
    EXPECT_TRUE(empty.xClient().isEmpty());
    EXPECT_TRUE(empty.isHidden());
}

TEST_F(PickListTest, TypingJumpsToTheFirstMatchingName)
{
    // Sorting puts Tornillo last, so Enter gives T-9 only if the typed letter moved the selection
    // there. In the order of adding it is the first row and would be picked without any typing.
    dialog.setSorted(true);
    dialog.show();
    QTest::keyClicks(listOf(dialog), QStringLiteral("t"));
    leave(dialog, Leave::Enter);
    EXPECT_EQ(dialog.xClient(), QStringLiteral("T-9"));
}

// What the pick list showed while it was open.
struct Shown {
    QString caption;
    QStringList headers;
    QStringList rows;
    bool modal = false;
};

class LookupListsTest : public testing::Test {
protected:
    // Shows the list; once it is open, records it and leaves it `how`.
    std::pair<QString, std::optional<Shown>> show(const QString& kind, Leave how, const QString& account = {})
    {
        // Stays empty when no list was open as the timer ran, which is how the tests tell that
        // nothing was shown. Shared ownership keeps it alive for the timer's lambda as well as for
        // this method.
        auto shown = std::make_shared<std::optional<Shown>>();
        // Has to be queued before the call below, which does not return while its dialog is open.
        // The dialog's own event loop then runs the timer.
        QTimer::singleShot(0, [shown, how] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            auto* dialog = qobject_cast<frmdlgShowCatalogo*>(modal);
            if (!dialog) {
                // The unexpected window is closed as well, since the call that opened it would
                // otherwise go on waiting and the test would hang.
                ADD_FAILURE() << "another window is open";
                modal->close();
                return;
            }
            QTreeWidget* list = listOf(*dialog);
            *shown = Shown{dialog->windowTitle(),
                           {list->headerItem()->text(0), list->headerItem()->text(1)},
                           shownRows(*dialog),
                           dialog->isModal()};
            // Comes after the recording, because leaving closes the dialog and ends the modal
            // loop.
            leave(*dialog, how);
        });
        const QString result = lists.showLookupList(kind, account);
        // If no list was opened, the timer is still pending here. Running it now keeps it from
        // firing during the next call of show() and leaving that list in the wrong way.
        QCoreApplication::processEvents();
        return {result, *shown};
    }

    // Wraps fixed rows as a source. The lambda holds its own copy and ignores the account, so
    // repeated reads give the same rows.
    static LookupRowSource rowsOf(LookupRows rows)
    {
        return [rows](const QString&) { return rows; };
    }

    std::shared_ptr<RecordingPrompter> prompter = std::make_shared<RecordingPrompter>();
    // Must stay below prompter: members are initialised in the order of declaration, and the scope
    // is built from that pointer.
    PrompterScope prompterScope{prompter};
    LookupLists lists;
};

// One showing of a list: the kind asked for and the way out, then what the open list must show and
// the code that must come back.
struct KindCase {
    QString kind;
    Leave how;
    QString caption;
    QStringList headers;
    QStringList rows;
    QString result;
};

TEST_F(LookupListsTest, EachKindHasItsCaptionColumnsAndOrder)
{
    const QStringList nameFirst{QStringLiteral("Descripcion"), QStringLiteral("Codigo")};
    const QStringList codeFirst{QStringLiteral("Codigo"), QStringLiteral("Descripcion")};
    // A source row is code first, then name, whatever the column order on screen. The rows are
    // given so that sorting shows: Sucursales and Articulos come out in name order, while Cuentas
    // and Catalogo keep the order of their source.
    lists.registerSource(QStringLiteral("Cuentas"), rowsOf({{QStringLiteral("C001"), QStringLiteral("Zapatería")},
                                                            {QStringLiteral("C002"), QStringLiteral("Almacén")}}));
    lists.registerSource(QStringLiteral("Sucursales"), rowsOf({{QStringLiteral("02"), QStringLiteral("Norte")},
                                                               {QStringLiteral("01"), QStringLiteral("Centro")}}));
    lists.registerSource(QStringLiteral("Catalogo"), rowsOf({{QStringLiteral("1101"), QStringLiteral("Caja")},
                                                             {QStringLiteral("1102"), QStringLiteral("Bancos")}}));
    lists.registerSource(QStringLiteral("Articulos"), rowsOf({{QStringLiteral("ART-2"), QStringLiteral("Tuerca")},
                                                              {QStringLiteral("ART-1"), QStringLiteral("Clavo")}}));
    // Catalogo shows the code in the first column and the others in the second, yet 1102 and C002
    // both come back, so the result must not be taken from a fixed column. The two Articulos cases
    // show the same list and differ only in the exit: Enter gives ART-1, Esc nothing.
    const QList<KindCase> cases{
        {QStringLiteral("Cuentas"), Leave::DoubleClickSecond, QStringLiteral("Listado de cuentas"), nameFirst,
         {QStringLiteral("Zapatería|C001"), QStringLiteral("Almacén|C002")}, QStringLiteral("C002")},
        {QStringLiteral("Sucursales"), Leave::Enter, QStringLiteral("Listado de sucursales"), nameFirst,
         {QStringLiteral("Centro|01"), QStringLiteral("Norte|02")}, QStringLiteral("01")},
        {QStringLiteral("Catalogo"), Leave::DoubleClickSecond, QStringLiteral("Catalogo de cuentas"), codeFirst,
         {QStringLiteral("1101|Caja"), QStringLiteral("1102|Bancos")}, QStringLiteral("1102")},
        {QStringLiteral("Articulos"), Leave::Enter, QStringLiteral("Catalogo de articulos"), nameFirst,
         {QStringLiteral("Clavo|ART-1"), QStringLiteral("Tuerca|ART-2")}, QStringLiteral("ART-1")},
        {QStringLiteral("Articulos"), Leave::Esc, QStringLiteral("Catalogo de articulos"), nameFirst,
         {QStringLiteral("Clavo|ART-1"), QStringLiteral("Tuerca|ART-2")}, QString()},
    };
    for (const KindCase& c : cases) {
        const auto [result, shown] = show(c.kind, c.how);
        // Stops the test before the empty optional would be dereferenced below.
        ASSERT_TRUE(shown.has_value()) << c.kind.toStdString();
        EXPECT_EQ(shown->caption, c.caption);
        EXPECT_EQ(shown->headers, c.headers) << c.kind.toStdString();
        EXPECT_EQ(shown->rows, c.rows) << c.kind.toStdString();
        EXPECT_TRUE(shown->modal);
        EXPECT_EQ(result, c.result) << c.kind.toStdString();
    }
    EXPECT_TRUE(prompter->messages.isEmpty());
}

TEST_F(LookupListsTest, BranchesOfTheGivenAccountAreReadAfreshOnEveryCall)
{
    QStringList accounts;
    // The row's code is built from the account received, so C001-01 coming back proves that C001
    // reached the source. The recorded accounts then show one read per call, with nothing kept
    // from the first.
    lists.registerSource(QStringLiteral("Sucursales"), [&accounts](const QString& account) {
        accounts.append(account);
        return LookupRows{{account + QStringLiteral("-01"), QStringLiteral("Casa matriz")}};
    });
    EXPECT_EQ(show(QStringLiteral("Sucursales"), Leave::Enter, QStringLiteral("C001")).first,
              QStringLiteral("C001-01"));
    EXPECT_EQ(show(QStringLiteral("Sucursales"), Leave::Enter, QStringLiteral("C002")).first,
              QStringLiteral("C002-01"));
    EXPECT_EQ(accounts, (QStringList{QStringLiteral("C001"), QStringLiteral("C002")}));
}

TEST_F(LookupListsTest, AnEmptyListPicksNothing)
{
    // A source without rows still opens its list, unlike a kind without a source, which shows a
    // message instead.
    lists.registerSource(QStringLiteral("Articulos"), rowsOf({}));
    const auto [result, shown] = show(QStringLiteral("Articulos"), Leave::Enter);
    ASSERT_TRUE(shown.has_value());
    EXPECT_TRUE(shown->rows.isEmpty());
    EXPECT_TRUE(result.isEmpty());
}

TEST_F(LookupListsTest, UnknownKindsShowNothingAtAll)
{
    // Must stay 0: an unknown kind is turned away before any rows are read.
    int reads = 0;
    for (const QString& kind : {QStringLiteral("Cuentas"), QStringLiteral("Articulos")})
        lists.registerSource(kind, [&reads](const QString&) {
            ++reads;
            return LookupRows{{QStringLiteral("X"), QStringLiteral("X")}};
        });
    // Kinds are compared exactly, so other case and a trailing blank make them unknown, just like
    // the empty text. They are passed over in silence, without even a message.
    for (const QString& kind : {QStringLiteral("cuentas"), QStringLiteral("ARTICULOS"), QStringLiteral("Bancos"),
                                QStringLiteral("Cuentas "), QString()}) {
        const auto [result, shown] = show(kind, Leave::Enter);
        EXPECT_TRUE(result.isEmpty()) << kind.toStdString();
        EXPECT_FALSE(shown.has_value()) << kind.toStdString();
    }
    EXPECT_EQ(reads, 0);
    EXPECT_TRUE(prompter->messages.isEmpty());
}

TEST_F(LookupListsTest, AKindWithoutItsSourceSaysSoAndShowsNoList)
{
    lists.registerSource(QStringLiteral("Catalogo"), rowsOf({{QStringLiteral("1101"), QStringLiteral("Caja")}}));
    // Registering an empty source over an earlier one withdraws it, so Catalogo must then behave
    // like Cuentas, which had none from the start.
    lists.registerSource(QStringLiteral("Catalogo"), {});
    for (const QString& kind : {QStringLiteral("Cuentas"), QStringLiteral("Catalogo")}) {
        // Both kinds share one prompter, so without this the second pass would count two messages.
        prompter->messages.clear();
        const auto [result, shown] = show(kind, Leave::Enter);
        EXPECT_TRUE(result.isEmpty());
        EXPECT_FALSE(shown.has_value());
        ASSERT_EQ(prompter->messages.size(), 1);
        EXPECT_EQ(prompter->messages[0].text, QStringLiteral("Opción no disponible todavía"));
        EXPECT_TRUE(prompter->messages[0].title.isEmpty());
        EXPECT_EQ(prompter->messages[0].icon, Prompter::Icon::Information);
    }
}

TEST_F(LookupListsTest, RowsThatCannotBeReadAreToldAndPickNothing)
{
    // The error must not reach the caller: its text is shown with the critical icon and the result
    // is empty. As no list has opened by then, the rows have to be read before the dialog is
    // shown.
    lists.registerSource(QStringLiteral("Sucursales"), [](const QString&) -> LookupRows {
        throw NvError(91, QStringLiteral("La cuenta no existe"), QStringLiteral("clsCuentaClientes"));
    });
    const auto [result, shown] = show(QStringLiteral("Sucursales"), Leave::Enter, QStringLiteral("X9"));
    EXPECT_TRUE(result.isEmpty());
    EXPECT_FALSE(shown.has_value());
    ASSERT_EQ(prompter->messages.size(), 1);
    EXPECT_EQ(prompter->messages[0].text, QStringLiteral("La cuenta no existe"));
    EXPECT_EQ(prompter->messages[0].icon, Prompter::Icon::Critical);
}

TEST_F(LookupListsTest, OnlyTheFourKindsTakeASource)
{
    try {
        lists.registerSource(QStringLiteral("catalogo"), rowsOf({}));
        // Reached only when registerSource throws nothing. Case counts here too, so "catalogo"
        // must be refused.
        ADD_FAILURE() << "an unknown kind was registered";
    } catch (const NvError& error) {
        EXPECT_EQ(error.number(), rt::InvalidArgument);
    }
}

}  // namespace
}  // namespace nv
