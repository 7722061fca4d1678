#pragma once

#include "app/shell/frmMainSystem.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "runtime/Currency.h"
#include "testsupport/QtPrinters.h"

#include <QString>
#include <gtest/gtest.h>
#include <memory>

class QWidget;

namespace nv {

class clsCollCuenta;
class clsPartidas;

namespace test {

// The program's main window over a temporary company with its working year,
// the ledger windows registered, the questions and errors scripted.
class LedgerWindowsTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    clsPartidas& journal() const;
    clsCollCuenta& chart() const;
    // Stores an account through the chart: kind 1 title, 2 posting.
    void addAccount(const QString& code, const QString& name, int kind) const;
    // Counts of the year file.
    int count(const QString& sqlCount) const;

    // The keyboard, as a person types into the focused control.
    static void type(const QString& text);
    static void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Runs `action` on the next modal dialog once it shows.
    static void onNextModal(std::function<void(QWidget& dialog)> action);

    ShellEnvironment env;
    std::unique_ptr<frmMainSystem> window;
    // Working years the company holds before the current one.
    QList<int> olderYears;
};

}  // namespace test
}  // namespace nv
