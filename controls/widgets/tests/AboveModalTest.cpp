#include "controls/widgets/AboveModal.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

namespace nv {
namespace {

// A window opened from inside a modal dialog, as a report's preview is: keys
// reach it through the window system only where the dialog does not block it.
TEST(AboveModal, AWindowOpenedFromAModalDialogTakesKeysUntilTheDialogCloses)
{
    for (const bool above : {true, false}) {
        SCOPED_TRACE(above);
        QMainWindow main;
        main.resize(400, 300);
        main.show();
        QDialog dialog(&main);
        auto* preview = new QDialog(&main);
        preview->setWindowFlags(Qt::Window);
        auto* box = new QLineEdit(preview);
        (new QVBoxLayout(preview))->addWidget(box);
        QString typedWhileUp;
        QTimer::singleShot(0, &dialog, [&] {
            if (above)
                showAboveModal(*preview);
            else
                preview->show();
            box->setFocus();
            QTest::keyClick(preview->windowHandle(), Qt::Key_X);
            typedWhileUp = box->text();
            dialog.reject();
        });
        dialog.exec();
        EXPECT_EQ(typedWhileUp, above ? QStringLiteral("x") : QString());
        ASSERT_TRUE(preview->isVisible());
        // Once the dialog has gone the window is its parent's again.
        EXPECT_EQ(preview->windowHandle()->transientParent(), main.windowHandle());
        delete preview;
    }
}

}  // namespace
}  // namespace nv
