// The windows of a company follow its data, at the keyboard: what an import
// writes shows at once in the lists left open and in the options window, and
// the options window of a closed company goes with it.
#include "app/program/tests/CompanyRoad.h"
#include "app/program/tests/RoadKeys.h"
#include "app/shell/CompanyFiles.h"
#include "app/shell/MainSystem.h"
#include "app/shell/frmMainSystem.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "exchange/import/legacy/tests/LegacyTree.h"
#include "security/SecurityTypes.h"

#include <QAbstractItemView>
#include <QDate>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace nv {
namespace {

using namespace road;

class CompanyWindowsRoad : public CompanyRoad {
protected:
    CompanyWindowsRoad() : CompanyRoad(QStringLiteral("Tienda.nv1")) {}

    void prepare() override { companyFile = basMainSystem().gEmpresa->FileName(); }

    // F8: the options window, what `look` finds in it, and Esc.
    void onOptions(const std::function<void(QTabBar& tabs, QTreeWidget& list)>& look)
    {
        ModalScript modals;
        modals.then(QStringLiteral("frmOpenTablas"), [&](QWidget& options) {
            settle(options);
            auto* tabs = options.findChild<QTabBar*>(QStringLiteral("TabStrip1"));
            auto* list = options.findChild<QTreeWidget*>(QStringLiteral("ListView1"));
            ASSERT_TRUE(tabs && list);
            look(*tabs, *list);
            settle(options);
            key(Qt::Key_Escape);
        });
        key(Qt::Key_F8);
        EXPECT_EQ(modals.pending(), QStringList());
        settle(*window);
    }

    static QString tabShown(const QTabBar& tabs) { return tabs.tabText(tabs.currentIndex()); }

    static QStringList codes(const QTreeWidget& list)
    {
        QStringList shown;
        for (int row = 0; row < list.topLevelItemCount(); ++row)
            shown << list.topLevelItem(row)->text(0);
        return shown;
    }

    // The first column of the list in the child window named `name`, trimmed.
    QStringList listed(const QString& name) const
    {
        QStringList shown;
        for (QMdiSubWindow* child : window->mdiArea()->subWindowList()) {
            if (child->widget()->objectName() != name)
                continue;
            for (const QAbstractItemView* view : child->widget()->findChildren<QAbstractItemView*>()) {
                const QAbstractItemModel* model = view->model();
                for (int row = 0; model && row < model->rowCount(); ++row)
                    for (int column = 0; column < model->columnCount(); ++column)
                        shown << model->index(row, column).data().toString().trimmed();
            }
        }
        return shown;
    }

    QString companyFile;
};

TEST_F(CompanyWindowsRoad, TheOptionsWindowGoesWithItsCompanyAndOpensAgainOnItsFirstTab)
{
    onOptions([](QTabBar& tabs, QTreeWidget&) {
        ASSERT_EQ(tabShown(tabs), QStringLiteral("Transacciones"));
        key(Qt::Key_PageUp, Qt::ControlModifier);
        EXPECT_EQ(tabShown(tabs), QStringLiteral("Tipos Cuentas"));
    });
    // "Cerrar" only hides it while the company stays open.
    onOptions([](QTabBar& tabs, QTreeWidget&) { EXPECT_EQ(tabShown(tabs), QStringLiteral("Tipos Cuentas")); });

    menuPath(*window, {QStringLiteral("&Archivo"), QStringLiteral("&Cerrar")});
    ASSERT_EQ(basMainSystem().gAnno, nullptr);
    env.dialogs->thenLogin(supervisorCode(), test::TestInstallation::InitialPassword);
    window->companyFiles().OpenCompanyFile(companyFile);
    ASSERT_NE(basMainSystem().gAnno, nullptr);
    settle(*window);
    window->setFocus();

    // A new window on the first tab, listing the year opened now; from there
    // Ctrl+RePág reaches the last tab, as the chart's editor says.
    onOptions([](QTabBar& tabs, QTreeWidget& list) {
        EXPECT_EQ(tabShown(tabs), QStringLiteral("Transacciones"));
        EXPECT_TRUE(codes(list).contains(QStringLiteral("88"))) << codes(list).join(u',').toStdString();
        key(Qt::Key_PageUp, Qt::ControlModifier);
        EXPECT_EQ(tabShown(tabs), QStringLiteral("Tipos Cuentas"));
    });
    EXPECT_TRUE(env.errors->reports().isEmpty());
}

TEST_F(CompanyWindowsRoad, WhatTheLegacyImportCopiedShowsInTheWindowsLeftOpen)
{
    // The options window on its salespeople, and the accounts' list open.
    onOptions([](QTabBar& tabs, QTreeWidget& list) {
        key(Qt::Key_Tab, Qt::ControlModifier);
        key(Qt::Key_Tab, Qt::ControlModifier);
        ASSERT_EQ(tabShown(tabs), QStringLiteral("Vendedores"));
        EXPECT_FALSE(codes(list).contains(QStringLiteral("05")));
    });
    key(Qt::Key_F7);
    ASSERT_FALSE(listed(QStringLiteral("frmListCuentaClientes")).contains(QStringLiteral("C001")));

    // Archivo > Importar: the inventory of the former system, its company 01.
    QTemporaryDir legacy(test::temporaryTemplate());
    ASSERT_TRUE(legacy.isValid());
    dataimport::legacy::test::writeLegacyTree(legacy.path(), QDate::currentDate().year());
    legacyImportByKeys(*window, *env.prompter, QDir(legacy.path()).filePath(QStringLiteral("PBEMPRES.DBF")));
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(env.prompter->texts(), QStringList{QStringLiteral("Proceso finalizado")});
    settle(*window);

    EXPECT_TRUE(listed(QStringLiteral("frmListCuentaClientes")).contains(QStringLiteral("C001")));
    onOptions([](QTabBar& tabs, QTreeWidget& list) {
        EXPECT_EQ(tabShown(tabs), QStringLiteral("Vendedores"));
        EXPECT_TRUE(codes(list).contains(QStringLiteral("05"))) << codes(list).join(u',').toStdString();
        for (int i = 0; i < 7; ++i)
            key(Qt::Key_Tab, Qt::ControlModifier);
        ASSERT_EQ(tabShown(tabs), QStringLiteral("Lineas"));
        EXPECT_TRUE(codes(list).contains(QStringLiteral("10"))) << codes(list).join(u',').toStdString();
    });
    EXPECT_TRUE(env.errors->reports().isEmpty());
}

}  // namespace
}  // namespace nv
