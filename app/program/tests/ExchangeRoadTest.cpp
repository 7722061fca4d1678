// The road of two sites at the keyboard: a branch enters its month through
// the document editors and exports it by the Tools menu; the head office,
// a copy of the branch's files taken before any document, imports the file by
// the same menu and ends with the branch's documents, balances and stock.
#include "app/program/ProgramWindows.h"
#include "app/program/tests/RoadKeys.h"
#include "app/shell/MainSystem.h"
#include "app/shell/frmMainSystem.h"
#include "app/shell/tests/MainWindowOnCompany.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "datalayer/company/DataFiles.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "exchange/sync/ExchangeFile.h"
#include "platform/files/PresenceLock.h"
#include "testsupport/DataFixtures.h"
#include "testsupport/MasterTexts.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace nv {
namespace {

using namespace road;

// What the branch's documents carry and leave at a site, keys and audit
// columns aside: the documents, their lines and applications, the accounts'
// balances, the cash box and the stock.
const QString Figures = QStringLiteral(
    "SELECT (SELECT group_concat(d, ' | ') FROM (SELECT Codigo || ':' || trim(Numero) || ':' || Fecha || ':' ||"
    " ifnull(FechaLibro, '-') || ':' || trim(Cuenta) || ':' || FormaPago || ':' || CodigoFlujo || ':' || CuentaEfectivo || ':' ||"
    " Bodega || ':' || ValorBruto || ':' || ValorDescuento || ':' || ValorExento || ':' || ValorImpuesto || ':' ||"
    " ValorPercepcion || ':' || Saldo || ':' || Tipo || ':' || trim(Nombre) AS d FROM Transaccion"
    " ORDER BY Codigo, Numero))"
    " || ' || ' || (SELECT group_concat(l, ' | ') FROM (SELECT t.Codigo || trim(t.Numero) || ':' ||"
    " trim(a.CodigoArticulo) || ':' || a.Bodega || ':' || a.Cantidad || ':' || a.PrecioVenta || ':' ||"
    " a.PrecioCosto || ':' || a.Naturaleza AS l FROM DetArticulos a JOIN Transaccion t ON t.Control = a.Control"
    " ORDER BY t.Codigo, t.Numero, a.rowid))"
    " || ' || ' || (SELECT group_concat(p, ' | ') FROM (SELECT trim(t.Numero) || '->' || q.Codigo ||"
    " trim(q.Numero) || ':' || d.Fecha || ':' || d.SaldoAnterior || ':' || d.ValorTotal AS p FROM DetDocumentos d"
    " JOIN Transaccion t ON t.Control = d.Control JOIN Transaccion q ON q.Control = d.Numero ORDER BY t.Numero))"
    " || ' || ' || (SELECT group_concat(trim(Cuenta) || ':' || SaldoCliente || ':' || SaldoProveedor, ' | ')"
    " FROM Cuentas)"
    " || ' || ' || (SELECT group_concat(Efectivo || ':' || Saldo, ' | ') FROM Efectivos)"
    " || ' || ' || (SELECT group_concat(trim(CodigoArticulo) || ':' || Bodega || ':' || Existencia, ' | ')"
    " FROM ControlBodegas)"
    " || ' || ' || (SELECT group_concat(trim(CodigoArticulo) || ':' || CostoPromedio, ' | ') FROM Articulos)");

// Also over masters whose optional texts are all empty, and all full.
class ExchangeRoad : public testing::TestWithParam<test::MasterTexts> {
protected:
    void SetUp() override
    {
        registerProgramWindows();
        branch = env.makeCompany(QStringLiteral("Sucursal.nv1"));
        const QString branchYear = datafiles::yearFilePath(branch, QString::number(QDate::currentDate().year()));
        writeMasters(branchYear);
        test::shapeMasterTexts(*test::inspect(branchYear), GetParam());
        // The office starts from the branch's files as they were set up, before any document.
        office = env.installation.dataFile(QStringLiteral("Central.nv1"));
        const QString year = QString::number(QDate::currentDate().year());
        ASSERT_TRUE(QFile::copy(branch, office));
        ASSERT_TRUE(QFile::copy(datafiles::yearFilePath(branch, year), datafiles::yearFilePath(office, year)));
        openSite(branch, QStringLiteral("02"));
    }

    void TearDown() override { closeSite(); }

    // The masters the month needs, as the options and catalog windows store
    // them: a cash box, the sales and collections concepts, a purchase type and
    // a consumer invoice type, an article, a customer and a supplier.
    static void writeMasters(const QString& yearFile)
    {
        test::runScript(*test::inspect(yearFile), QStringLiteral(
            "INSERT INTO Efectivos (Efectivo, Nombre, Tipo, Saldo) VALUES ('01', 'Caja', 1, 0);"
            "INSERT INTO Flujo (Flujo, Nombre, TipoMovimiento, Enlace) VALUES ('01', 'Ventas', 1, 0),"
            " ('02', 'Cobros', 1, 1);"
            "INSERT INTO TipoTransaccion (Codigo, Nombre, Naturaleza, LibroImpuesto, AppVentas, Appcxc, Appcxp,"
            " AppInventarios, AppImpuesto, DefFlujoEfectivo, Gui) VALUES"
            " ('01', 'COMPRAS', 1, 1, 0, 0, 1, 1, 1, '  ', 0),"
            " ('02', 'CONSUMIDOR FINAL', 2, 3, 1, 1, 0, 1, 1, '01', 1);"
            "INSERT INTO Articulos (CodigoArticulo, Nombre, Tipo, Precio1, UseSerial, Linea, Marca, Grupo) VALUES"
            " (printf('%14s', 'A1'), 'Cuaderno universitario', 1, 2.5, 0, '00', '00', '00');"
            "INSERT INTO ControlBodegas (CodigoArticulo, Bodega, Existencia) VALUES (printf('%14s', 'A1'), '01', 0);"
            "INSERT INTO Cuentas (Cuenta, Nombre, SaldoCliente, SaldoProveedor, Vendedor, Zona, TipoCuenta, NRC,"
            " ListaPrecios) VALUES (printf('%10s', '100'), 'Libreria Sol', 0, 0, '01', '00', '00', '12345', 1),"
            " (printf('%10s', '200'), 'Papelera Luna', 0, 0, '01', '00', '00', '67890', 1);"));
    }

    void openSite(const QString& companyFile, const QString& branchCode)
    {
        test::openMainWindowOnCompany(env, window, companyFile);
        ASSERT_FALSE(HasFatalFailure());
        basMainSystem().gEmpresa->GlobalPropertySet(QStringLiteral("System"), QStringLiteral("ID"), branchCode);
        env.prompter->clear();
        settle(*window);
        window->setFocus();
    }

    void closeSite()
    {
        if (!window)
            return;
        EXPECT_TRUE(closeProgram(*window));
        window.reset();
    }

    static QString text(const QString& sqlOneValue)
    {
        return test::scalar(*basMainSystem().gAnno->Connection(), sqlOneValue).textOr();
    }

    // The reports of the error service, and the messages shown, for a failed step.
    QString told() const
    {
        QStringList texts = env.prompter->texts();
        for (const auto& report : env.errors->reports())
            texts << report.description;
        for (const auto& report : env.errors->dataLayerReports())
            texts << report.description;
        return texts.join(u'|');
    }

    test::ShellEnvironment env;
    std::unique_ptr<frmMainSystem> window;
    QString branch;
    QString office;
};

TEST_P(ExchangeRoad, TheBranchsMonthEnteredByKeysReachesTheOfficeWhole)
{
    purchaseByKeys(*window, *env.prompter, QStringLiteral("01 COMPRAS"), QStringLiteral("01 Principal"),
                   QStringLiteral("200"), QStringLiteral("501"), 3, {{"A1", "100"}}, "1.20");  // on 30 days
    saleByKeys(*window, *env.prompter, QStringLiteral("02 CONSUMIDOR FINAL"), QStringLiteral("01 Principal"),
               QStringLiteral("100"), 3, {{"A1", "10"}});  // on 30 days
    saleByKeys(*window, *env.prompter, QStringLiteral("02 CONSUMIDOR FINAL"), QStringLiteral("01 Principal"),
               QStringLiteral("100"), 0, {{"A1", "4"}});  // cash
    receiptByKeys(*window, *env.prompter, QStringLiteral("02 Cobros"), QStringLiteral("02"), QStringLiteral("1"),
                  QStringLiteral("20.00"));
    ASSERT_EQ(text(QStringLiteral("SELECT group_concat(Codigo || ':' || trim(Numero) || ':' || (ValorBruto +"
                                  " ValorImpuesto), ' ') FROM (SELECT * FROM Transaccion ORDER BY Codigo, Numero)")),
              QStringLiteral("00:1:200000 01:501:1356000 02:1:282500 02:2:113000"))
        << told().toStdString();
    ASSERT_EQ(text(QStringLiteral("SELECT SaldoCliente FROM Cuentas WHERE trim(Cuenta) = '100'")), QStringLiteral("8.25"));
    const QString atBranch = text(Figures);
    ASSERT_EQ(atBranch.section(QStringLiteral(" || "), 0, 0).count(QStringLiteral(" | ")), 3) << atBranch.toStdString();

    // Herramientas > Exportar informacion sucursales: the month, documents only.
    env.prompter->clear();
    ModalScript exporting;
    exporting.then(QStringLiteral("frmExport"), [](QWidget& dialog) { pressByKeys(dialog, QStringLiteral("Generar")); });
    menuPath(*window, {QStringLiteral("&Herramientas"), QStringLiteral("&Exportar informacion sucursales")});
    ASSERT_EQ(exporting.pending(), QStringList());
    const QDate today = QDate::currentDate();
    const QString file = exchange::filePath(branch, QStringLiteral("02"), QDate(today.year(), today.month(), 1),
                                            QDate(today.year(), today.month(), today.daysInMonth()));
    EXPECT_EQ(env.prompter->texts(),
              QStringList{QStringLiteral("Partidas Transferidas 0\r\nTransacciones transferidas 4\r\n"
                                         "Archivo creado en la carpeta ") +
                          exchange::folderOf(branch)});
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_FALSE(QFileInfo::exists(files::PresenceLock::sidecarPath(file))) << "no sidecar stays beside the file";

    // At the office: Herramientas > Importar informacion sucursales, the file chosen where it lies.
    closeSite();
    openSite(office, QStringLiteral("01"));
    const QString before = text(Figures);
    EXPECT_NE(before, atBranch);
    QStringList results;
    ModalScript importing;
    importing.then(QStringLiteral("frmImport"), [&](QWidget& dialog) {
        env.prompter->thenChoose(file);
        pressByKeys(dialog, QStringLiteral("..."));
        pressByKeys(dialog, QStringLiteral("Importar"));
        auto* grid = dialog.findChild<QTableWidget*>(QStringLiteral("grdDetalle"));
        ASSERT_NE(grid, nullptr);
        for (int row = 0; row < grid->rowCount(); ++row)
            results << grid->item(row, 2)->text();
        settle(dialog);
        key(Qt::Key_Escape);
    });
    menuPath(*window, {QStringLiteral("&Herramientas"), QStringLiteral("&Importar informacion sucursales")});
    ASSERT_EQ(importing.pending(), QStringList());
    ASSERT_EQ(env.prompter->fileDialogs().size(), 1);
    EXPECT_EQ(env.prompter->fileDialogs()[0].folder, exchange::folderOf(office));
    EXPECT_EQ(results, QStringList(4, QStringLiteral("COPIADO"))) << told().toStdString();
    EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("proceso finalizado")});
    EXPECT_EQ(text(Figures), atBranch);
    EXPECT_EQ(text(QStringLiteral("SELECT SaldoCliente FROM Cuentas WHERE trim(Cuenta) = '100'")), QStringLiteral("8.25"));
    EXPECT_EQ(text(QStringLiteral("SELECT Existencia FROM ControlBodegas WHERE trim(CodigoArticulo) = 'A1'")),
              QStringLiteral("86"));
}

INSTANTIATE_TEST_SUITE_P(MasterTexts, ExchangeRoad,
                         testing::Values(test::MasterTexts::AsTyped, test::MasterTexts::Empty, test::MasterTexts::Full),
                         [](const testing::TestParamInfo<test::MasterTexts>& shape) { return test::nameOf(shape.param); });

}  // namespace
}  // namespace nv
