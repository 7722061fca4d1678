#include "app/documents/serials/SerialWindows.h"
#include "app/documents/serials/frmDetSeries.h"
#include "app/documents/serials/frmDlgConsultaSerie.h"
#include "app/documents/serials/tests/SerialsFixture.h"
#include "app/shell/TargetRegistry.h"
#include "testsupport/WindowLayout.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace nv::test {
namespace {

// An editor's call of the serial windows, acting on the modal window while it is shown.
class SerialDialogTest : public SerialsTest {
protected:
    SerialDialogTest() { m_previous = setSerialHook(m_windows); }
    ~SerialDialogTest() override { setSerialHook(m_previous); }

    static void whileShown(std::function<void(QWidget& modal)> act)
    {
        QTimer::singleShot(0, [act] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            QApplication::setActiveWindow(modal);
            act(*modal);
            if (modal->isVisible())
                static_cast<QDialog*>(modal)->reject();
        });
    }
    static QString linked(const LineSerials& l)
    {
        QStringList serials;
        for (const auto& item : *l.COLLECTION_DETSERIES)
            serials << (item->TAG_FOR_DELETE() ? u"x"_qs : item->ID_SERIE()->Serie());
        return serials.join(u',');
    }

    std::shared_ptr<SerialWindows> m_windows =
        std::make_shared<SerialWindows>(services(), [this] { return m_byPhone; });
    std::shared_ptr<SerialHook> m_previous;
    QString m_byPhone = u"0"_qs;
};

TEST_F(SerialDialogTest, WithoutTheWindowsTheEditorsAreToldNotYet)
{
    setSerialHook(nullptr);
    editLineSerials(line(1, entryDocument(), 1));
    EXPECT_FALSE(lookUpSerial());
    EXPECT_EQ(takeAsked(), QStringList(2, TargetRegistry::PlaceholderText));
}

TEST_F(SerialDialogTest, AnEntryLineTakesTypedPastedSerialsAndIsAccepted)
{
    LineSerials l = line(1, entryDocument(), 3);
    m_windows->entryDialog().setClipboardSource([] { return u"N2\nN3\n"_qs; });  // Linux line ends
    whileShown([&](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"Detalle Series");
        EXPECT_TRUE(layoutFaults(dialog, QSize(1366, 768)).isEmpty()) << layoutFaults(dialog, QSize(1366, 768)).join(u'\n').toStdString();
#ifdef NV_SCREENS_DIR
        saveScreenshot(dialog, QStringLiteral(NV_SCREENS_DIR), u"frmDetSeries"_qs);
#endif
        auto* grid = dialog.findChild<QTableWidget*>(u"MSFlexGrid1"_qs);
        QTest::keyClicks(grid, u"N1"_qs);
        QTest::keyClick(grid, Qt::Key_Return);  // checked on leaving: stored at once
        EXPECT_EQ(grid->currentRow(), 1);
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);  // not a paste
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(grid->item(2, 1)->text(), u"N3");
        grid->setCurrentCell(0, 2);  // a hidden column never becomes current by typing
        QTest::keyClicks(grid, u"Z"_qs);
        EXPECT_EQ(grid->item(0, 2)->text(), grid->item(0, 2)->text().trimmed());
        dialog.findChild<QPushButton*>(u"Command1"_qs)->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    editLineSerials(l);
    EXPECT_EQ(linked(l), u"N1,N2,N3");
    EXPECT_EQ(takeAsked(), QStringList{u"desea copiar la información"_qs});
}

TEST_F(SerialDialogTest, ACellEnteredByKeysIsReplacedByWhatIsTyped)
{
    LineSerials l = line(1, entryDocument(), 2);
    // What is typed, then the key that follows it, and what the first row's cell reads after both.
    struct Step {
        const char16_t* typed;
        Qt::Key then;
        const char16_t* firstCell;
    };
    const Step steps[] = {
        {u"N1", Qt::Key_Return, u"N1"},
        {u"N2", Qt::Key_Up, u"N1"},         // back on the first row by keys
        {u"N7", Qt::Key_Backspace, u"N"},   // replaced, not "N1N7"; once typed into it edits on
        {u"8", Qt::Key_unknown, u"N8"},
    };
    whileShown([&](QWidget& dialog) {
        auto* grid = dialog.findChild<QTableWidget*>(u"MSFlexGrid1"_qs);
        for (const Step& step : steps) {
            QTest::keyClicks(grid, QString::fromUtf16(step.typed));
            if (step.then != Qt::Key_unknown)
                QTest::keyClick(grid, step.then);
            EXPECT_EQ(grid->item(0, 1)->text(), QString::fromUtf16(step.firstCell));
        }
        dialog.findChild<QPushButton*>(u"Command1"_qs)->click();
    });
    editLineSerials(l);
    EXPECT_EQ(linked(l), u"N8,N2");
}

TEST_F(SerialDialogTest, AnExitLineRefusesAndDeleteUnlinks)
{
    LineSerials l = line(1, exitDocument(), 2);
    whileShown([&](QWidget& dialog) {
        auto* grid = dialog.findChild<QTableWidget*>(u"MSFlexGrid1"_qs);
        QTest::keyClicks(grid, u"S2"_qs);
        QTest::keyClick(grid, Qt::Key_Down);
        EXPECT_EQ(grid->item(0, 1)->text(), u"");
        QTest::keyClicks(grid, u"S1"_qs);
        QTest::keyClick(grid, Qt::Key_Return);  // the last row: checked in place
        QTest::keyClick(grid, Qt::Key_Delete);  // unlinks what it empties
        dialog.findChild<QPushButton*>(u"Command1"_qs)->click();
        EXPECT_TRUE(dialog.isVisible());
        QTest::keyClick(grid, Qt::Key_F2, Qt::ShiftModifier);  // only a bare F2 generates
    });
    editLineSerials(l);
    EXPECT_EQ(takeAsked(), (QStringList{u"Serie no tiene existencia"_qs, u"Debe complementar las series correspondientes"_qs}));
    EXPECT_EQ(l.COLLECTION_DETSERIES->Item(2)->ID_SERIE()->ID_SERIE(), 0);
    EXPECT_EQ(l.COLLECTION_DETSERIES->Count(), 2) << "the list stays fitted after the close box";
}

TEST_F(SerialDialogTest, AControlChordIsNeverTypedIntoACell)
{
    LineSerials l = line(1, entryDocument(), 1);
    m_windows->entryDialog().setClipboardSource([] { return QString(); });
    whileShown([&](QWidget& dialog) {
        auto* grid = dialog.findChild<QTableWidget*>(u"MSFlexGrid1"_qs);
        // The events as the X server delivers them: the chord carries the letter as its text.
        struct Chord { Qt::Key key; Qt::KeyboardModifiers mods; const char16_t* text; };
        const Chord chords[] = {{Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier, u"V"},
                                {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, u"S"},
                                {Qt::Key_S, Qt::ControlModifier, u"s"},
                                {Qt::Key_S, Qt::AltModifier, u"s"},
                                {Qt::Key_Return, Qt::ControlModifier, u"\r"},
                                {Qt::Key_V, Qt::ControlModifier, u"v"}};  // an empty clipboard pastes nothing
        for (const Chord& c : chords) {
            QKeyEvent press(QEvent::KeyPress, c.key, c.mods, QString::fromUtf16(c.text));
            QApplication::sendEvent(grid, &press);
            QKeyEvent release(QEvent::KeyRelease, c.key, c.mods, QString::fromUtf16(c.text));
            QApplication::sendEvent(grid, &release);
        }
        EXPECT_EQ(grid->item(0, 1)->text(), u"");
        QTest::keyClick(grid, Qt::Key_Return);  // the last row: checked in place
    });
    editLineSerials(l);
    EXPECT_EQ(text(u"SELECT COUNT(*) FROM Series WHERE Serie IN ('V', 'S', 's')"_qs), u"0") << "no serial made from a chord";
    EXPECT_TRUE(takeAsked().isEmpty());
}

TEST_F(SerialDialogTest, APasteStopsAtAnEmptyLine)
{
    LineSerials l = line(1, entryDocument(), 3);
    m_windows->entryDialog().setClipboardSource([] { return u"N1\r\n\r\nN3"_qs; });
    whileShown([&](QWidget& dialog) {
        auto* grid = dialog.findChild<QTableWidget*>(u"MSFlexGrid1"_qs);
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(grid->item(0, 1)->text(), u"N1") << "the line before the empty one is written";
        EXPECT_EQ(grid->item(2, 1)->text(), u"");
    });
    editLineSerials(l);
    EXPECT_EQ(takeAsked(), (QStringList{u"desea copiar la información"_qs,
                                        u"no se pudo completar la operacion, intente nuevamente"_qs}));
    EXPECT_EQ(text(u"SELECT COUNT(*) FROM Series WHERE Serie = 'N1'"_qs), u"0") << "no cell was checked";
}

TEST_F(SerialDialogTest, F2GeneratesTheLinesSerials)
{
    LineSerials l = line(1, entryDocument(), 2);
    m_prompter->typed = {u"41"_qs};
    whileShown([&](QWidget& dialog) {
        QTest::keyClick(dialog.findChild<QTableWidget*>(u"MSFlexGrid1"_qs), Qt::Key_F2);
        dialog.findChild<QPushButton*>(u"Command1"_qs)->click();
    });
    editLineSerials(l);
    EXPECT_EQ(linked(l), u"41,42");
}

TEST_F(SerialDialogTest, TheLookupHandsBackTheSerialFound)
{
    exec(u"UPDATE Articulos SET Modelo = 'X1', Ubicacion = 'Estante 3' WHERE CodigoArticulo = 'SER'"_qs);
    whileShown([&](QWidget& dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"Consultar serie");
        auto* box = dialog.findChild<QLineEdit*>(u"txtSerie"_qs);
        box->setFocus();
        QTest::keyClicks(box, u"S1"_qs);
        QTest::keyClick(box, Qt::Key_Return);  // moves on, which looks the serial up once
        EXPECT_FALSE(box->hasFocus());
        EXPECT_EQ(dialog.findChild<QLineEdit*>(u"txtCodigo"_qs)->text(), u"SER");
        EXPECT_EQ(dialog.findChild<QLineEdit*>(u"Text8"_qs)->text(), u"1.00");  // as every window shows a quantity
        EXPECT_EQ(dialog.findChild<QLineEdit*>(u"Text5"_qs)->text(), u"Estante 3");
        QTest::keyClick(&dialog, Qt::Key_Escape);  // unloads; the result stays readable
    });
    const SeriePtr found = lookUpSerial();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Serie(), u"S1");
    EXPECT_TRUE(takeAsked().isEmpty());

    whileShown([&](QWidget& dialog) {
        auto* box = dialog.findChild<QLineEdit*>(u"txtSerie"_qs);
        QTest::keyClicks(box, u" S1"_qs);  // the blank counts
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_FALSE(lookUpSerial());
    EXPECT_EQ(takeAsked(), QStringList{u"el codigo no existe"_qs});
}

}  // namespace
}  // namespace nv::test
