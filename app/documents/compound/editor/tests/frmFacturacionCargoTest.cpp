#include "app/documents/compound/editor/frmFacturacionCargo.h"

#include "app/documents/compound/editor/ChargesGrid.h"
#include "controls/grid/Grid.h"
#include "controls/lists/KeyedColumnGrid.h"
#include "platform/prompts/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace nv {
namespace {

using Answer = Prompter::Answer;

// A year binding that knows one account and records the writes.
class FakeBinding : public frmFacturacionCargo::Binding {
public:
    QStringList log;
    CuentaClientePtr account = std::make_shared<clsCuentaCliente>();
    std::array<double, 5> prices{10, 11, 12, 13, 14};
    Currency available = Currency::fromInt(5);
    Currency stock = Currency::fromInt(-3);
    bool pricesRight = true;

    bool numberInUse(const QString&) override { return false; }
    QString nextNumber() override { return QStringLiteral("      16"); }
    bool lacksLedgerAccount() override { return false; }
    bool fillBundle() override { return true; }
    CompoundSaveRoad::Written writeBundle(CompoundSaveRoad::Mode) override
    {
        log << "write";
        return CompoundSaveRoad::Written::Stored;
    }
    void print() override { log << "print"; }
    bool addCycleOption() const override { return false; }
    void startNext() override {}
    void computeTotals() override { log << "totals"; }
    bool mayChangePrices() override { return pricesRight; }
    std::optional<std::array<double, 5>> articlePrices(const QString& code) override
    {
        return code.trimmed() == QLatin1String("A1") ? std::optional(prices) : std::nullopt;
    }
    CompoundLineCheck lineCheck(int) override
    {
        CompoundLineCheck::Hooks hooks;
        hooks.article = [this](const QString& code) -> std::optional<CompoundLineCheck::Article> {
            if (code.trimmed() != QLatin1String("A1"))
                return std::nullopt;
            return CompoundLineCheck::Article{code, QStringLiteral("Tornillo"), false, 1, 0, prices};
        };
        hooks.available = [this](const QString&) { return available; };
        hooks.stock = [this](const QString&) { return stock; };
        return CompoundLineCheck({Currency(), 1, false}, {}, hooks);
    }
    CuentaClientePtr chargeAccount(const QString& code) override { return code.trimmed() == account->Cuenta().trimmed() ? account : nullptr; }
    void addAccount(const QString&) override {}
    bool chargeStored(const QString&) override { return false; }
    QString customerReference() override { return QStringLiteral("1101"); }
    void showAccounts() override { log << "accounts"; }
    void showArticles() override { log << "articles"; }
    void customerChosen(const CuentaClientePtr&) override { log << "customer"; }
    CuentaClientePtr customer() override { return account; }
    void branchChosen(const SucursalPtr&) override {}
    QString customerSalesperson(const CuentaClientePtr&) override { return {}; }
    QString invoiceNumber() override { return QStringLiteral("      15"); }
    TMTransaccionPtr holdingBundle(const QString&) override { return nullptr; }
    void editBundle(const TMTransaccionPtr&) override {}
};

class frmFacturacionCargoTest : public ::testing::Test {
protected:
    frmFacturacionCargoTest()
    {
        binding.account->setCuenta(QStringLiteral("C1"));
        main.setCentralWidget(area);
        main.resize(1366, 768);
        main.show();
        window->attachTo(area);
        window->showCentred();
        QApplication::setActiveWindow(&main);
    }
    template <class T>
    T* child(const char* name) const
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    void fillHeader()
    {
        child<QLineEdit>("txtDocumento")->setText(QStringLiteral("      15"));
        child<QLineEdit>("txtCuenta")->setText(QStringLiteral("C1"));
    }

    std::shared_ptr<ScriptedPrompter> prompts = std::make_shared<ScriptedPrompter>();
    PrompterScope scope{prompts};
    FakeBinding binding;
    QMainWindow main;
    QMdiArea* area = new QMdiArea;
    frmFacturacionCargo* window = new frmFacturacionCargo;
};

TEST_F(frmFacturacionCargoTest, HoldsTheNamedControlsAndTexts)
{
    for (const char* name : {"cmbVendedor", "txtFecha", "txtDocumento", "txtNumeroFin", "cmbFormaPago", "txtReferencia",
                             "txtCuenta", "txtNombre", "txtSubCliente", "txtDireccion", "Grid1_0", "txtConcepto",
                             "txtValorNeto", "txtValorExento", "txtValorImpuesto", "txtValorPercepcion", "txtTotal",
                             "grdGridCargo", "txtEdit", "txtTotalB", "txtTotal1", "txtTotal2", "txtTotalg"})
        EXPECT_NE(child<QWidget>(name), nullptr) << name;
    struct Button { const char* name; const char* text; };
    // Each caption shows its Alt letter.
    for (const Button& b : {Button{"Command3", "&Imprimir"}, Button{"Command1", "&Guardar"}, Button{"Command2", "&Cerrar"}})
        EXPECT_EQ(child<QPushButton>(b.name)->text(), QString::fromLatin1(b.text));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Facturación"));
    EXPECT_TRUE(child<QWidget>("txtNumeroFin")->isHidden());
    EXPECT_EQ(window->lines().bgRowCount(), frmFacturacionCargo::LineRows);
    EXPECT_EQ(child<QLineEdit>("txtTotalB")->text(), QStringLiteral(" "));
}

TEST_F(frmFacturacionCargoTest, PerceptionLabelFollowsTheCompanyClass)
{
    struct Case { int withholdingClass; const char* label; };
    for (const Case& c : {Case{0, "Retencion"}, Case{1, "Retencion"}, Case{2, "Percepcion"}, Case{3, "Percepcion"}}) {
        window->setCompanyRules(Currency::fromInt(13), c.withholdingClass);
        EXPECT_EQ(child<QLabel>("Label13")->text(), QString::fromLatin1(c.label)) << c.withholdingClass;
    }
}

TEST_F(frmFacturacionCargoTest, WindowKeysActOnCtrlAlone)
{
    window->setBinding(&binding);
    fillHeader();
    QTest::keyClick(window, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(window, Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(binding.log.isEmpty());
    child<QWidget>("txtReferencia")->setFocus();
    QTest::keyClick(child<QWidget>("txtReferencia"), Qt::Key_F2, Qt::ControlModifier);
    QTest::keyClick(child<QWidget>("txtReferencia"), Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(binding.log, (QStringList{"accounts", "write"}));
    EXPECT_FALSE(window->isShown());
    // The look-ups also sit in the window's context menu.
    child<QAction>("actCuentas")->trigger();
    child<QAction>("actArticulos")->trigger();
    EXPECT_EQ(binding.log, (QStringList{"accounts", "write", "accounts", "articles"}));
}

TEST_F(frmFacturacionCargoTest, EnterMovesOnFromCombosAndHeaderBoxes)
{
    for (const char* name : {"cmbVendedor", "cmbFormaPago", "txtCuenta", "txtSubCliente", "txtConcepto"}) {
        QWidget* box = child<QWidget>(name);
        box->setFocus();
        ASSERT_TRUE(box->hasFocus()) << name;
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_FALSE(box->hasFocus()) << name;
    }
}

TEST_F(frmFacturacionCargoTest, LeavingACodeCellCompletesTheRowAndShowsTheStock)
{
    window->setBinding(&binding);
    Grid& lines = window->lines();
    lines.setTextmatrix(1, 1, QStringLiteral("A1"));
    qint16 row = 1;
    qint16 col = 1;
    bool cancel = false;
    emit lines.ValidCell(row, col, cancel);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(lines.textmatrix(1, 1), QStringLiteral("            A1"));
    EXPECT_EQ(lines.textmatrix(1, 3), QStringLiteral("Tornillo"));
    EXPECT_EQ(lines.textmatrix(1, 6), QStringLiteral("10.0000"));
    EXPECT_EQ(lines.textmatrix(1, 8), QStringLiteral("1"));
    EXPECT_EQ(child<QLabel>("lblExistencia")->text(), QStringLiteral("Existencia: (3.00)"));
    EXPECT_EQ(binding.log, QStringList{"totals"});

    lines.setTextmatrix(2, 1, QStringLiteral("B9"));
    row = 2;
    prompts->thenAnswer(Answer::Ok);
    emit lines.ValidCell(row, col, cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(lines.textmatrix(2, 1), QString());
}

// The stock shown is the one of an article of the bundle on screen, never of
// the bundle shown before it.
TEST_F(frmFacturacionCargoTest, ANextBundleShowsNoStockUntilACodeIsAccepted)
{
    window->setBinding(&binding);
    Grid& lines = window->lines();
    lines.setTextmatrix(1, 1, QStringLiteral("A1"));
    qint16 row = 1;
    qint16 col = 1;
    bool cancel = false;
    emit lines.ValidCell(row, col, cancel);
    ASSERT_FALSE(child<QLabel>("lblExistencia")->text().isEmpty());

    window->showBundle(CompoundHeaderForm(), CompoundLookups(), {}, clsTMTransaccion());
    EXPECT_EQ(child<QLabel>("lblExistencia")->text(), QString());
}

TEST_F(frmFacturacionCargoTest, PriceKeysNeedThePriceRightAndMainKeyboardDigits)
{
    window->setBinding(&binding);
    Grid& lines = window->lines();
    lines.setTextmatrix(1, 1, QStringLiteral("            A1"));
    lines.SetFocusCell(1, 4);
    QWidget* cell = QApplication::focusWidget();
    ASSERT_NE(cell, nullptr);
    const QString before = lines.textmatrix(1, 6);
    QTest::keyClick(cell, Qt::Key_3, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(lines.textmatrix(1, 6), before);
    QTest::keyClick(cell, Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(lines.textmatrix(1, 6), QStringLiteral("12.0000"));

    QTest::keyClick(cell, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(lines.ColEnabled(6));
    lines.setColEnabled(6, false);
    binding.pricesRight = false;
    prompts->thenAnswer(Answer::Ok).thenAnswer(Answer::Ok);
    QTest::keyClick(cell, Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(cell, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(lines.ColEnabled(6));
    EXPECT_EQ(lines.textmatrix(1, 6), QStringLiteral("12.0000"));
    ASSERT_EQ(prompts->asked().size(), 2);
    EXPECT_EQ(prompts->asked().front().text, QStringLiteral("No esta autorizado para cambiar precios"));
    QTest::keyClick(cell, Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(lines.ColEnabled(5));
}

TEST_F(frmFacturacionCargoTest, WithoutAYearSavingIsNotOffered)
{
    fillHeader();
    prompts->thenAnswer(Answer::Ok);
    QTest::mouseClick(child<QPushButton>("Command1"), Qt::LeftButton);
    ASSERT_EQ(prompts->asked().size(), 1);
    EXPECT_EQ(prompts->asked().front().text, QStringLiteral("Opción no disponible todavía"));
}

TEST_F(frmFacturacionCargoTest, EscAsksAndReadOnlyNeverSaves)
{
    window->setBinding(&binding);
    fillHeader();
    prompts->thenAnswer(Answer::No);
    child<QWidget>("txtReferencia")->setFocus();
    QTest::keyClicks(child<QWidget>("txtReferencia"), QStringLiteral("R1"));  // typed work asks
    QTest::keyClick(child<QWidget>("txtReferencia"), Qt::Key_Escape);
    ASSERT_EQ(prompts->asked().size(), 1);
    EXPECT_EQ(prompts->asked().front().text, QStringLiteral("Esta seguro de Salir de facturacion"));
    EXPECT_TRUE(window->isShown());

    window->road().setMode(CompoundSaveRoad::Editing);
    window->setReadOnly(true);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Facturación  [Solo lectura]"));
    EXPECT_FALSE(child<QPushButton>("Command1")->isEnabled());
    QTest::keyClick(child<QWidget>("txtReferencia"), Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(binding.log.isEmpty());
}

TEST_F(frmFacturacionCargoTest, CtrlQDividesEveryNonZeroPriceAgain)
{
    window->setBinding(&binding);
    window->setCompanyRules(Currency::fromInt(13), 0);
    Grid& lines = window->lines();
    lines.setTextmatrix(1, 4, QStringLiteral("2.00"));
    lines.setTextmatrix(1, 6, QStringLiteral("113.0000"));
    lines.setTextmatrix(2, 4, QStringLiteral("1.00"));
    lines.setTextmatrix(2, 6, QStringLiteral("10.0000"));
    lines.setTextmatrix(3, 6, QStringLiteral("0.0000"));
    window->removeTaxFromPrices();
    EXPECT_EQ(lines.textmatrix(1, 6), QStringLiteral("100.0000"));
    EXPECT_EQ(lines.textmatrix(1, 7), QStringLiteral("200.00"));
    EXPECT_EQ(lines.textmatrix(2, 6), QStringLiteral("8.8496"));
    EXPECT_EQ(lines.textmatrix(3, 6), QStringLiteral("0.0000"));
    window->removeTaxFromPrices();
    EXPECT_EQ(lines.textmatrix(1, 6), QStringLiteral("88.4956"));
    EXPECT_EQ(binding.log, (QStringList{"totals", "totals"}));
}

TEST_F(frmFacturacionCargoTest, ChargesReachTheGrandTotals)
{
    window->setBinding(&binding);
    window->setInvoiceTotal(QStringLiteral("113.00"));
    ChargesGrid& charges = window->charges();
    ASSERT_TRUE(charges.beginEdit(0, charges.grid()->columnOf(QStringLiteral("CUENTA")), QStringLiteral("C1")));
    ASSERT_TRUE(charges.commitEdit());
    ASSERT_TRUE(charges.beginEdit(0, charges.grid()->columnOf(QStringLiteral("TOTAL")), QStringLiteral("2500")));
    ASSERT_TRUE(charges.commitEdit());
    EXPECT_EQ(child<QLineEdit>("txtTotalB")->text(), QStringLiteral("2,500.00"));
    EXPECT_EQ(child<QLineEdit>("txtTotal2")->text(), QStringLiteral("2,500.00"));
    EXPECT_EQ(child<QLineEdit>("txtTotal1")->text(), QStringLiteral("113.00"));
    EXPECT_EQ(child<QLineEdit>("txtTotalg")->text(), QStringLiteral("2,613.00"));
}

}  // namespace
}  // namespace nv
