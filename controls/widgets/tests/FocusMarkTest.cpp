#include "controls/widgets/FocusMark.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nv {
namespace {

// A window drawn in the focus-marking style, the focus put on its controls by
// the program (as a window opening does), never by Tab.
class FocusMark : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.setLayout(new QVBoxLayout);
        add(other);
        combo->addItems({QStringLiteral("01 Caja General"), QStringLiteral("02 Banco")});
        for (QWidget* control : std::initializer_list<QWidget*>{combo, option, check, box, area, table, plain, chosen})
            add(control);
        chosen->setDefault(true);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void add(QWidget* control)
    {
        control->setStyle(&style);
        window.layout()->addWidget(control);
    }

    // The control as it draws with the focus on it, or on another box.
    static QImage drawn(QWidget& control, QWidget& focus)
    {
        focus.setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        return control.grab().toImage();
    }

    QWidget window;
    FocusMarkStyle style{QStyleFactory::create(QStringLiteral("Fusion"))};
    QLineEdit* other = new QLineEdit;
    QComboBox* combo = new QComboBox;
    QRadioButton* option = new QRadioButton(QStringLiteral("Deudora"));
    QCheckBox* check = new QCheckBox(QStringLiteral("Aplica a Contabilidad"));
    QLineEdit* box = new QLineEdit(QStringLiteral("Concepto"));
    QPlainTextEdit* area = new QPlainTextEdit(QStringLiteral("Concepto General"));
    QTableWidget* table = new QTableWidget(0, 3);  // a list without rows yet
    QPushButton* plain = new QPushButton(QStringLiteral("Salir"));
    QPushButton* chosen = new QPushButton(QStringLiteral("Salir"));
};

TEST_F(FocusMark, AControlFocusedByTheWindowShowsIt)
{
    for (QWidget* control : std::initializer_list<QWidget*>{combo, option, check, box, area, table, plain}) {
        const QImage away = drawn(*control, *other);
        const QImage here = drawn(*control, *control);
        ASSERT_TRUE(control->hasFocus());
        EXPECT_NE(here, away) << control->metaObject()->className();
    }
}

TEST_F(FocusMark, ADefaultButtonLooksFocusedOnlyWithTheFocus)
{
    const QImage asDefault = drawn(*chosen, *other);
    EXPECT_NE(drawn(*chosen, *chosen), asDefault);
    chosen->setDefault(false);
    EXPECT_EQ(drawn(*chosen, *other), asDefault);
}

}  // namespace
}  // namespace nv
