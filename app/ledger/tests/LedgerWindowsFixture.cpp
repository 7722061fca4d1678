/*
 * Opens the main window on a fresh company for a test and closes it again afterwards. SetUp also
 * registers the ledger windows and stores one account type, which addAccount gives to the accounts
 * it creates. The journal, the chart and the count queries are reached through the year that the
 * main system currently holds, so they need SetUp to have succeeded.
 */
#include "app/ledger/tests/LedgerWindowsFixture.h"

#include "app/ledger/LedgerWindows.h"
#include "app/shell/CompanyFiles.h"
#include "app/shell/MainSystem.h"
#include "app/shell/tests/MainWindowOnCompany.h"
#include "controls/widgets/EditorFrame.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/ledger/clsCollCuenta.h"
#include "datalayer/ledger/clsCollTipoCuenta.h"
#include "datalayer/ledger/clsPartidas.h"
#include "security/SecurityTypes.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace nv::test {

void LedgerWindowsTest::SetUp()
{
    // olderYears is read here, so a derived test must fill it before SetUp runs, for instance in
    // its constructor.
    openMainWindowOnNewCompany(env, window, QStringLiteral("Empresa.nv1"), ModuleSwitches::All, QSize(1000, 700),
                               olderYears);
    // A fatal assertion inside the helper only returns from the helper; this check stops SetUp as
    // well.
    ASSERT_FALSE(HasFatalFailure());
    registerLedgerWindows();
    // A new year has no account types; the bookkeeper's first one.
    auto type = std::make_shared<clsItemTipoCuenta>();
    type->setTipoCuenta(QStringLiteral("01"));
    type->setDescripcion(QStringLiteral("Activo"));
    type->setNaturaleza(1);
    ASSERT_NE(chart().TipoCuenta().add(type), nullptr);
    env.prompter->clear();
}

void LedgerWindowsTest::TearDown()
{
    // What a test left typed is thrown away, so that the program closes.
    if (!window)
        return;
    // An editor still marked as changed could hold up the close below.
    for (EditorFrame* editor : window->findChildren<EditorFrame*>())
        editor->markClean();
    EXPECT_TRUE(window->close());
}

clsPartidas& LedgerWindowsTest::journal() const
{
    return clsPartidas::of(*basMainSystem().gAnno);
}

clsCollCuenta& LedgerWindowsTest::chart() const
{
    return journal().catalogo();
}

void LedgerWindowsTest::addAccount(const QString& code, const QString& name, int kind) const
{
    auto account = std::make_shared<clsItemCuenta>();
    account->setCodigoCuenta(code);
    account->setNombreCuenta(name);
    account->setTipoMovimiento(QString::number(kind));
    account->setTipoCuenta(chart().TipoCuenta().Item(1));
    ASSERT_NE(chart().add(account), nullptr) << code.toStdString();
}

int LedgerWindowsTest::count(const QString& sqlCount) const
{
    return test::scalar(*chart().Connection(), sqlCount).toInt32();
}

void LedgerWindowsTest::type(const QString& text)
{
    // The focus is looked up for each character, since a key may move it. Text must be Latin-1:
    // toLatin1 gives 0 for other characters.
    for (const QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

void LedgerWindowsTest::key(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

void LedgerWindowsTest::onNextModal(std::function<void(QWidget& dialog)> action)
{
    // Must be called before the dialog opens. With no modal window when the timer fires, the
    // action is dropped without a failure.
    QTimer::singleShot(0, [action = std::move(action)] {
        if (QWidget* modal = QApplication::activeModalWidget())
            action(*modal);
    });
}

}  // namespace nv::test
