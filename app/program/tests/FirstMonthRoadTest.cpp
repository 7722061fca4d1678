// The README's first steps walked to the letter by keys, from a company just
// created to the next year: the account types and chart, the cash box, the
// concepts, the posting templates' lines, the document types, the company's
// perception setting, the masters, a purchase, two sales and the receipt, every
// document with its entry and the ledger agreeing with the documents and the
// cash box; then the year end, whose opening entry carries the year's closing
// balances, and the same year end again after a void.
#include "app/program/ProgramWindows.h"
#include "app/program/tests/RoadKeys.h"
#include "app/shell/MainSystem.h"
#include "app/shell/frmMainSystem.h"
#include "app/shell/tests/MainWindowOnCompany.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "testsupport/CompanyOpening.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QTabBar>
#include <QTreeWidget>

#include <optional>

#include <gtest/gtest.h>

namespace nv {
namespace {

using namespace road;

class FirstMonthRoad : public testing::Test {
protected:
    void SetUp() override
    {
        // The program's windows and commands are there before the company opens, as at start.
        registerProgramWindows();
        test::openMainWindowOnNewCompany(env, window, QStringLiteral("Mi Tienda.nv1"));
        ASSERT_FALSE(HasFatalFailure());
        env.prompter->clear();
        settle(*window);
        window->setFocus();
    }

    void TearDown() override
    {
        if (window) {
            EXPECT_TRUE(closeProgram(*window));
        }
    }

    QString text(const QString& sql) const { return test::scalar(*basMainSystem().gAnno->Connection(), sql).textOr(); }
    static QString companyText(const QString& sql)
    {
        return test::scalar(*basMainSystem().gEmpresa->Database(), sql).textOr();
    }
    QString told() const { return env.prompter->texts().join(u'|'); }
    void expectNothingTold(const char* step)
    {
        EXPECT_TRUE(env.prompter->texts().isEmpty()) << step << ": " << told().toStdString();
        env.prompter->clear();
    }

    // In the option tables (F8), the tab by Ctrl+Tab, "Adicionar" and `fill` on its dialog.
    static void addOption(QWidget& options, ModalScript& modals, const QString& tab, const QString& dialog,
                          ModalScript::Act fill)
    {
        settle(options);
        optionTabByKeys(options, tab);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        modals.then(dialog, std::move(fill));
        pressByKeys(options, QStringLiteral("Adicionar"));
        settle(options);
    }

    // In Herramientas > Opciones, the tab captioned `tab`: Shift+Tab to the
    // strip, then Right until it shows (Ctrl+Tab does it too on a real keyboard).
    static void companyTab(QWidget& options, const QString& tab)
    {
        auto* pages = options.findChild<QTabWidget*>(QStringLiteral("TabStrip1"));
        ASSERT_NE(pages, nullptr);
        QTabBar* strip = pages->tabBar();
        settle(options);
        for (int i = 0; i < 40 && focused() != strip; ++i)
            key(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(focused(), strip) << focusName().toStdString();
        int wanted = 0;
        while (wanted < pages->count() && pages->tabText(wanted) != tab)
            ++wanted;
        for (int i = 0; i < pages->count() && pages->currentIndex() != wanted; ++i)
            key(pages->currentIndex() < wanted ? Qt::Key_Right : Qt::Key_Left);
        ASSERT_EQ(pages->tabText(pages->currentIndex()), tab);
    }

    static void tick(QWidget& dialog, std::initializer_list<const char*> boxes)
    {
        for (const char* box : boxes) {
            tabTo(dialog, QString::fromLatin1(box));
            key(Qt::Key_Space);
        }
    }

    // Step 1: F8, the last tab "Tipos Cuentas": each type's name and nature.
    void accountTypes()
    {
        ModalScript modals;
        modals.then(QStringLiteral("frmOpenTablas"), [&](QWidget& options) {
            for (const auto& [name, creditor] : {std::pair{"Activo", false}, std::pair{"Pasivo", true},
                                                 std::pair{"Ingresos", true}, std::pair{"Gastos", false},
                                                 std::pair{"Patrimonio", true}}) {
                addOption(options, modals, QStringLiteral("Tipos Cuentas"), QStringLiteral("frmOpenTipos"),
                          [name, creditor](QWidget& dialog) {
                              type(QString::fromLatin1(name));
                              // Tab reaches the nature shown; an arrow chooses the other.
                              auto* debtor = dialog.findChild<QAbstractButton*>(QStringLiteral("Option1"));
                              ASSERT_NE(debtor, nullptr);
                              tabTo(dialog, debtor->isChecked() ? QStringLiteral("Option1") : QStringLiteral("Option2"));
                              if (creditor == debtor->isChecked())
                                  key(creditor ? Qt::Key_Right : Qt::Key_Left);
                              key(Qt::Key_G, Qt::ControlModifier);
                          });
            }
            key(Qt::Key_Escape);
        });
        key(Qt::Key_F8);
        EXPECT_EQ(modals.pending(), QStringList());
        settle(*window);
        expectNothingTold("account types");
        EXPECT_EQ(text(QStringLiteral("SELECT group_concat(TipoCuenta || Descripcion || Naturaleza, ',') FROM Tipos")),
                  QStringLiteral("01Activo1,02Pasivo2,03Ingresos2,04Gastos1,05Patrimonio2"));
    }

    // Step 2: F2, the chart: code, Enter, name, Enter, its type, Enter, and Right for a posting account.
    void chart()
    {
        struct Account {
            const char* code;
            const char* name;
            int typeDown;
            bool posting;
        };
        const Account accounts[] = {
            {"1", "ACTIVO", 0, false},           {"11", "ACTIVO CORRIENTE", 0, false},
            {"111", "EFECTIVO", 0, false},        {"11101", "Caja general", 0, true},
            {"112", "CUENTAS POR COBRAR", 0, false}, {"11201", "Clientes", 0, true},
            {"113", "INVENTARIOS", 0, false},     {"11301", "Mercaderia", 0, true},
            {"114", "IVA CREDITO FISCAL", 0, false}, {"11401", "IVA credito fiscal", 0, true},
            {"2", "PASIVO", 1, false},            {"21", "PASIVO CORRIENTE", 1, false},
            {"211", "PROVEEDORES", 1, false},     {"21101", "Proveedores", 1, true},
            {"212", "IMPUESTOS POR PAGAR", 1, false}, {"21201", "IVA debito fiscal", 1, true},
            {"21202", "IVA percibido", 1, true},  {"3", "PATRIMONIO", 4, false},
            {"31", "CAPITAL Y RESULTADOS", 4, false}, {"311", "RESULTADOS", 4, false},
            {"31101", "Perdidas y ganancias", 4, true}, {"31102", "Utilidad del ejercicio", 4, true},
            {"31103", "Perdida del ejercicio", 4, true}, {"4", "INGRESOS", 2, false},
            {"41", "INGRESOS DE OPERACION", 2, false}, {"411", "VENTAS", 2, false},
            {"41101", "Ventas", 2, true},         {"41102", "Otros ingresos", 2, true},
            {"5", "GASTOS", 3, false},            {"51", "GASTOS DE OPERACION", 3, false},
            {"511", "GASTOS GENERALES", 3, false}, {"51101", "Gastos varios", 3, true},
        };
        key(Qt::Key_F2);
        QWidget* list = activeChild(*window);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->objectName(), QStringLiteral("frmListCuentaContable"));
        for (const Account& account : accounts) {
            pressByKeys(*list, QStringLiteral("Adicionar"));
            ASSERT_FALSE(HasFatalFailure()) << account.code << ": " << told().toStdString();
            type(QString::fromLatin1(account.code));
            key(Qt::Key_Return);
            type(QString::fromLatin1(account.name));
            key(Qt::Key_Return);
            ASSERT_EQ(focusName(), QStringLiteral("cmbTipoCuenta")) << account.code << ": " << told().toStdString();
            key(Qt::Key_Home);  // the list keeps the type chosen last
            for (int i = 0; i < account.typeDown; ++i)
                key(Qt::Key_Down);
            key(Qt::Key_Return);
            if (account.posting)
                key(Qt::Key_Right);  // "Movimiento"
            key(Qt::Key_G, Qt::ControlModifier);
            ASSERT_TRUE(env.prompter->texts().isEmpty()) << account.code << ": " << told().toStdString();
            ASSERT_TRUE(list->isAncestorOf(focused()) || focused() == list)
                << account.code << ": focus on " << focusName().toStdString() << "; "
                << (env.errors->reports().isEmpty() ? QString() : env.errors->reports().constLast().description)
                       .toStdString();
        }
        key(Qt::Key_Escape);
        EXPECT_EQ(text(QStringLiteral("SELECT count(*) || ':' || sum(TipoMovimiento = 2) FROM Catalogo")),
                  QStringLiteral("32:13"));
    }


    // Steps 3 and 4: F8, "Efectivos": the cash box; "Flujos": the income concept that
    // settles invoices and the expense one that settles purchases.
    void cashBoxAndConcepts()
    {
        ModalScript modals;
        modals.then(QStringLiteral("frmOpenTablas"), [&](QWidget& options) {
            addOption(options, modals, QStringLiteral("Efectivos"), QStringLiteral("frmOpenEfectivos"), [](QWidget&) {
                type(QStringLiteral("Caja general"));
                key(Qt::Key_G, Qt::ControlModifier);
            });
            addOption(options, modals, QStringLiteral("Flujos"), QStringLiteral("frmOpenFlujos"), [](QWidget& dialog) {
                type(QStringLiteral("Cobros a clientes"));
                tick(dialog, {"Check1"});  // "Enlazar"
                key(Qt::Key_G, Qt::ControlModifier);
            });
            addOption(options, modals, QStringLiteral("Flujos"), QStringLiteral("frmOpenFlujos"), [](QWidget& dialog) {
                type(QStringLiteral("Pagos a proveedores"));
                tabTo(dialog, QStringLiteral("Option1"));
                key(Qt::Key_Down);  // "Egreso"
                tick(dialog, {"Check1"});
                key(Qt::Key_G, Qt::ControlModifier);
            });
            key(Qt::Key_Escape);
        });
        key(Qt::Key_F8);
        EXPECT_EQ(modals.pending(), QStringList());
        settle(*window);
        expectNothingTold("cash box and concepts");
        EXPECT_EQ(text(QStringLiteral("SELECT group_concat(Efectivo || Nombre || Tipo, ',') FROM Efectivos")),
                  QStringLiteral("01Caja general1"));
        EXPECT_EQ(text(QStringLiteral("SELECT group_concat(Flujo || Nombre || TipoMovimiento || Enlace, ',') FROM Flujo")),
                  QStringLiteral("00Saldo Inicial10,01Cobros a clientes11,02Pagos a proveedores21"));
    }

    // `count` Tabs, as the README gives them, land in `box`.
    void tabs(int count, const QString& box)
    {
        for (int i = 0; i < count; ++i)
            key(Qt::Key_Tab);
        ASSERT_TRUE(focusIsIn(box)) << count << " Tabs to " << box.toStdString() << ": " << focusName().toStdString();
    }

    // What a customer or supplier gets on the tab "Condiciones", by the README's keys.
    struct Conditions {
        int tabsToClass = 0;  // to "Pequeño Contribuyente", none: the classification stays
        int classRight = 0;   // arrows right from there
        QString ledgerBox;
        int tabsToLedger = 0;  // from the classification, or from the tab's first box
        QString ledger;
    };

    // A master from its list by a function key: "Adicionar", code, Enter,
    // name, `tabsToBox` Tabs from the name to `box`, which takes `value`;
    // for a customer or supplier, the tab "Condiciones" (Ctrl+AvPág) as
    // `conditions` gives; Ctrl+G.
    void master(Qt::Key function, const QString& codeBox, const QString& code, const QString& name, const QString& box,
                const QString& value, int tabsToBox, const std::optional<Conditions>& conditions = {})
    {
        key(function);
        QWidget* list = activeChild(*window);
        ASSERT_NE(list, nullptr);
        pressByKeys(*list, QStringLiteral("Adicionar"));
        ASSERT_TRUE(focusIsIn(codeBox)) << focusName().toStdString();
        type(code);
        key(Qt::Key_Return);
        type(name);
        tabs(tabsToBox, box);
        ASSERT_FALSE(HasFatalFailure());
        type(value);
        if (conditions) {
            key(Qt::Key_PageDown, Qt::ControlModifier);  // the tab "Condiciones"
            if (conditions->tabsToClass > 0) {
                tabs(conditions->tabsToClass, QStringLiteral("Option1"));  // "Pequeño Contribuyente"
                ASSERT_FALSE(HasFatalFailure());
                for (int i = 0; i < conditions->classRight; ++i)
                    key(Qt::Key_Right);
            }
            tabs(conditions->tabsToLedger, conditions->ledgerBox);
            ASSERT_FALSE(HasFatalFailure());
            type(conditions->ledger);
            key(Qt::Key_Tab);
        }
        key(Qt::Key_G, Qt::ControlModifier);
        expectNothingTold("master");
    }

    struct TemplateLine {
        const char* account;
        const char* said;
        const char* debit;
        const char* credit;
    };
    // In the template editor: the name (for a new one), Tab, the entry's
    // concept, Tab to the lines, each cell typed and Tab; "Guardar" by Alt+G, "Sí".
    void typeTemplate(const char* name, const char* heading, std::initializer_list<TemplateLine> lines)
    {
        if (*name) {
            key(Qt::Key_A, Qt::ControlModifier);
            type(QString::fromLatin1(name));
        }
        key(Qt::Key_Tab);
        ASSERT_EQ(focusName(), QStringLiteral("txtConcepto"));
        type(QString::fromLatin1(heading));
        key(Qt::Key_Tab);
        ASSERT_TRUE(focusIsIn(QStringLiteral("Grid1"))) << focusName().toStdString();
        for (const TemplateLine& line : lines)
            for (const char* cell : {line.account, line.said, line.debit, line.credit}) {
                type(QString::fromLatin1(cell));
                key(Qt::Key_Tab);
            }
        env.prompter->thenAnswer(Prompter::Answer::Yes);
        key(Qt::Key_G, Qt::AltModifier);
    }

    // Herramientas > Procesos Anuales > Cierre Contable: in "Cierre Anual
    // Contable", `liquidate` Tabs to the liquidation's boxes and fills them (Down
    // twice in each list of types: "03 Ingresos", "04 Gastos"); else Tab to
    // "Partida de Cierre y Apertura" and Space; Alt+O "Continuar".
    void yearClose(bool liquidate, bool typed = true)
    {
        ModalScript modals;
        modals.then(QStringLiteral("frmdlgCierreContable"), [liquidate, typed](QWidget& dialog) {
            if (!liquidate) {
                tabTo(dialog, QStringLiteral("Check2"));
                key(Qt::Key_Space);
            } else if (typed) {
                ASSERT_TRUE(focusIsIn(QStringLiteral("Check1"))) << focusName().toStdString();
                for (const char* account : {"31101", "31102", "31103"}) {
                    key(Qt::Key_Tab);
                    type(QString::fromLatin1(account));
                }
                for (const auto& [list, wanted] : {std::pair{"cmbResultadoA", "03 Ingresos"},
                                                   std::pair{"cmbResultadoD", "04 Gastos"}}) {
                    key(Qt::Key_Tab);
                    ASSERT_TRUE(focusIsIn(QString::fromLatin1(list))) << focusName().toStdString();
                    key(Qt::Key_Down);
                    key(Qt::Key_Down);
                    EXPECT_EQ(dialog.findChild<QComboBox*>(QString::fromLatin1(list))->currentText(),
                              QString::fromLatin1(wanted));
                }
            }
            key(Qt::Key_O, Qt::AltModifier);
        });
        menuPath(*window, {QStringLiteral("&Herramientas"), QStringLiteral("Procesos &Anuales "),
                           QStringLiteral("&Cierre Contable")});
        EXPECT_EQ(modals.pending(), QStringList());
        settle(*window);
    }

    // F12, an arrow and Enter: the year beside the working one.
    void switchYear(Qt::Key arrow)
    {
        const int before = basMainSystem().gAnno->Year();
        key(Qt::Key_F12);
        key(arrow);
        key(Qt::Key_Return);
        settle(*window);
        ASSERT_EQ(basMainSystem().gAnno->Year(), before + (arrow == Qt::Key_Down ? 1 : -1));
    }

    // "code:net" of the accounts the year leaves off zero, code order: those
    // of the year's entries but its closing one, or those of its opening entry.
    QString balancesOf(const char* entries) const
    {
        return text(QStringLiteral("SELECT group_concat(c || ':' || b, ',') FROM (SELECT trim(CodigoCuenta) AS c,"
                                   " sum(Cargos - Abonos) AS b FROM Detalles WHERE %1 GROUP BY trim(CodigoCuenta)"
                                   " HAVING b <> 0 ORDER BY 1)")
                        .arg(QString::fromLatin1(entries)));
    }
    QString closingBalances() const { return balancesOf("substr(Control, 1, 3) <> 'CIE'"); }
    QString openingBalances() const { return balancesOf("Control = 'APE1'"); }

    // The year end as the README gives it, then F12 into the next year: its
    // opening entry carries the closing balances; F12 back.
    void yearEndInto(const QString& closing)
    {
        ASSERT_EQ(closingBalances(), closing);
        yearClose(false);
        EXPECT_EQ(told(), QStringLiteral("Proceso finalizado"));
        env.prompter->clear();
        switchYear(Qt::Key_Down);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(openingBalances(), closing);
        switchYear(Qt::Key_Up);
    }

    test::ShellEnvironment env;
    std::unique_ptr<frmMainSystem> window;
};

TEST_F(FirstMonthRoad, TheReadmesFirstStepsTakeANewCompanyThroughAMonthIntoTheNextYear)
{
    // Before anything is made, a sale says the first thing it needs and where it is made.
    key(Qt::Key_F3, Qt::ControlModifier);
    ASSERT_NE(activeChild(*window), nullptr);
    pressByKeys(*activeChild(*window), QStringLiteral("Adicionar"));
    EXPECT_EQ(told(), QStringLiteral("No existe definido ningun movimiento de ventas\nSe definen en Catalogos > "
                                     "Opciones (F8) > Efectivos (una cuenta de tipo Efectivo)."));
    env.prompter->clear();
    key(Qt::Key_Escape);
    settle(*window);

    accountTypes();
    ASSERT_FALSE(HasFatalFailure());
    chart();
    ASSERT_FALSE(HasFatalFailure());
    cashBoxAndConcepts();
    ASSERT_FALSE(HasFatalFailure());

    // Step 5: Herramientas > Opciones, "Formatos Partidas", "Formatos por tipo de
    // transaccion": the four shipped templates' lines ("Abrir"), then two new
    // ones ("Adicionar") for credit sales and credit purchases.
    struct Shipped {
        const char* code;
        const char* heading;
        std::initializer_list<TemplateLine> lines;
    };
    const Shipped shipped[] = {
        {"01", "Cobro @DOCUMENTO",
         {{"11101", "Cobro @DOCUMENTO", "$TOTAL", ""}, {"11201", "Cobro @DOCUMENTO", "", "$TOTAL"}}},
        {"02", "Pago @DOCUMENTO",
         {{"21101", "Pago @DOCUMENTO", "$TOTAL", ""}, {"11101", "Pago @DOCUMENTO", "", "$TOTAL"}}},
        {"03", "Ingreso @DOCUMENTO  @CONCEPTO",
         {{"11101", "Ingreso @DOCUMENTO", "$TOTAL", ""}, {"41102", "Ingreso @DOCUMENTO", "", "$TOTAL"}}},
        {"04", "Egreso @DOCUMENTO  @CONCEPTO",
         {{"51101", "Egreso @DOCUMENTO", "$TOTAL", ""}, {"11101", "Egreso @DOCUMENTO", "", "$TOTAL"}}},
    };
    ModalScript modals;
    modals.then(QStringLiteral("frmListEstilos"), [&](QWidget& list) {
        auto* rows = list.findChild<QTreeWidget*>(QStringLiteral("ListView1"));
        ASSERT_NE(rows, nullptr);
        for (const Shipped& formato : shipped) {
            modals.then(QStringLiteral("frmOpenEstilos"), [&](QWidget&) {
                typeTemplate("", formato.heading, formato.lines);
            });
            tabTo(list, QStringLiteral("ListView1"));
            key(Qt::Key_Home);
            for (int i = 0; i < rows->topLevelItemCount() && rows->currentItem()->text(0) != QString::fromLatin1(formato.code); ++i)
                key(Qt::Key_Down);
            pressByKeys(list, QStringLiteral("Abrir"));
            settle(list);
        }
        modals.then(QStringLiteral("frmOpenEstilos"), [&](QWidget&) {
            typeTemplate("Ventas al credito", "Venta @DOCUMENTO  @NOMBRECUENTA",
                         {{"11201", "Venta @DOCUMENTO", "$TOTAL", ""}, {"41101", "Venta @DOCUMENTO", "", "$NETO"},
                          {"41101", "Venta exenta @DOCUMENTO", "", "$EXENTO"}, {"21201", "IVA @DOCUMENTO", "", "$IVA"},
                          {"21202", "Percepcion @DOCUMENTO", "", "$PERCEPCION"}});
        });
        pressByKeys(list, QStringLiteral("Adicionar"));
        settle(list);
        modals.then(QStringLiteral("frmOpenEstilos"), [&](QWidget&) {
            typeTemplate("Compras al credito", "Compra @DOCUMENTO  @NOMBRECUENTA",
                         {{"11301", "Compra @DOCUMENTO", "$NETO", ""}, {"11301", "Compra exenta @DOCUMENTO", "$EXENTO", ""},
                          {"11401", "IVA @DOCUMENTO", "$IVA", ""}, {"21101", "Compra @DOCUMENTO", "", "$TOTAL"}});
        });
        pressByKeys(list, QStringLiteral("Adicionar"));
        settle(list);
        modals.then(QStringLiteral("frmOpenEstilos"), [&](QWidget&) {
            typeTemplate("Ventas al contado", "Venta @DOCUMENTO  @NOMBRECUENTA",
                         {{"11101", "Venta @DOCUMENTO", "$TOTAL", ""}, {"41101", "Venta @DOCUMENTO", "", "$NETO"},
                          {"41101", "Venta exenta @DOCUMENTO", "", "$EXENTO"}, {"21201", "IVA @DOCUMENTO", "", "$IVA"},
                          {"21202", "Percepcion @DOCUMENTO", "", "$PERCEPCION"}});
        });
        pressByKeys(list, QStringLiteral("Adicionar"));
        settle(list);
        modals.then(QStringLiteral("frmOpenEstilos"), [&](QWidget&) {
            typeTemplate("Compras al contado", "Compra @DOCUMENTO  @NOMBRECUENTA",
                         {{"11301", "Compra @DOCUMENTO", "$NETO", ""}, {"11301", "Compra exenta @DOCUMENTO", "$EXENTO", ""},
                          {"11401", "IVA @DOCUMENTO", "$IVA", ""}, {"11101", "Compra @DOCUMENTO", "", "$TOTAL"}});
        });
        pressByKeys(list, QStringLiteral("Adicionar"));
        settle(list);
        key(Qt::Key_Escape);
    });
    menuPath(*window, {QStringLiteral("&Herramientas"), QStringLiteral("&Opciones")});
    QWidget* options = activeChild(*window);
    ASSERT_NE(options, nullptr);
    companyTab(*options, QStringLiteral("Formatos Partidas"));
    pressByKeys(*options, QStringLiteral("Formatos por tipo de transaccion"));
    EXPECT_EQ(modals.pending(), QStringList());
    EXPECT_EQ(env.prompter->texts(), QStringList(8, QStringLiteral("Desea guardar el registro")));
    env.prompter->clear();
    EXPECT_EQ(companyText(QStringLiteral("SELECT group_concat(Estilo || ':' || Nombre || ':' || n, ',') FROM (SELECT e.Estilo,"
                                         " e.Nombre, count(i.ID) AS n FROM Estilos e LEFT JOIN EstiloItems i ON i.Estilo ="
                                         " e.Estilo GROUP BY e.Estilo ORDER BY e.Estilo)")),
              QStringLiteral("01:Cobros a clientes:2,02:Pago a Proveedores:2,03:Ingresos en efectivos:2,"
                             "04:Egresos en efectivos:2,05:Ventas al credito:5,06:Compras al credito:4,07:Ventas al contado:5,"
                             "08:Compras al contado:4"));

    settle(*options);
    key(Qt::Key_Escape);
    settle(*window);

    // Step 6: F8, "Transacciones": "00" applies to accounting; a sales type and a purchase type.
    ModalScript types;
    types.then(QStringLiteral("frmOpenTablas"), [&](QWidget& tables) {
        settle(tables);
        auto* list = optionListByKeys(tables, QStringLiteral("Transacciones"));
        ASSERT_NE(list, nullptr);
        key(Qt::Key_Home);
        ASSERT_EQ(list->currentItem()->text(0), QStringLiteral("00"));
        types.then(QStringLiteral("frmOpenTipoTransacciones"), [](QWidget& dialog) {
            tick(dialog, {"chkContabilidad"});
            key(Qt::Key_G, Qt::ControlModifier);
        });
        pressByKeys(tables, QStringLiteral("Editar"));
        addOption(tables, types, QStringLiteral("Transacciones"), QStringLiteral("frmOpenTipoTransacciones"),
                  [](QWidget& dialog) {
                      type(QStringLiteral("COMPRAS"));
                      tick(dialog, {"chkCXP", "chkInventarios", "chkImpuestos"});
                      tabTo(dialog, QStringLiteral("optCompras"));
                      key(Qt::Key_Space);  // "Libro Compras"
                      tick(dialog, {"chkContabilidad"});
                      chooseByKeys(dialog, QStringLiteral("cmbFlujoEfectivo"), QStringLiteral("Pagos a proveedores"));
                      chooseByKeys(dialog, QStringLiteral("cmbEstilos"), QStringLiteral("Compras al contado"));
                      chooseByKeys(dialog, QStringLiteral("cmbEstiloCredito"), QStringLiteral("Compras al credito"));
                      key(Qt::Key_G, Qt::ControlModifier);
                  });
        addOption(tables, types, QStringLiteral("Transacciones"), QStringLiteral("frmOpenTipoTransacciones"),
                  [](QWidget& dialog) {
                      type(QStringLiteral("CREDITO FISCAL"));
                      tabTo(dialog, QStringLiteral("optEntrada"));
                      key(Qt::Key_Down);  // "Salida"
                      tick(dialog, {"chkVentas", "chkCXC", "chkInventarios", "chkImpuestos", "chkContabilidad",
                                    "chkAppPercepcion"});
                      tabTo(dialog, QStringLiteral("optCompras"));
                      key(Qt::Key_Down);  // "Libro Ventas Contribuyentes"
                      tabTo(dialog, QStringLiteral("optTransacciones"));
                      key(Qt::Key_Down);  // "Facturación"
                      chooseByKeys(dialog, QStringLiteral("cmbFlujoEfectivo"), QStringLiteral("Cobros a clientes"));
                      chooseByKeys(dialog, QStringLiteral("cmbEstilos"), QStringLiteral("Ventas al contado"));
                      chooseByKeys(dialog, QStringLiteral("cmbEstiloCredito"), QStringLiteral("Ventas al credito"));
                      key(Qt::Key_G, Qt::ControlModifier);
                  });
        key(Qt::Key_Escape);
    });
    key(Qt::Key_F8);
    EXPECT_EQ(types.pending(), QStringList());
    settle(*window);
    expectNothingTold("types");
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(Codigo || Nombre || ':' || AppContabilidad || ':' || Naturaleza"
                                  " || LibroImpuesto || AppVentas || Appcxc || Appcxp || AppInventarios || AppImpuesto"
                                  " || AppPercepcion || ':' || trim(DefFlujoEfectivo) || ':' || trim(Contab2) || ':' || Gui, ',')"
                                  " FROM TipoTransaccion WHERE Codigo IN ('00', '01', '02')")),
              QStringLiteral("00Caja y bancos:1:10011000:::2,01COMPRAS:1:11001110:02:06:0,"
                             "02CREDITO FISCAL:1:22110111:01:05:1"));

    // Step 7: Herramientas > Opciones, "Sistema": the company perceives the 1 %.
    menuPath(*window, {QStringLiteral("&Herramientas"), QStringLiteral("&Opciones")});
    options = activeChild(*window);
    ASSERT_NE(options, nullptr);
    companyTab(*options, QStringLiteral("Sistema"));
    tabTo(*options, QStringLiteral("Option1"));
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Down);  // "Agente Ret./Percep."
    key(Qt::Key_G, Qt::ControlModifier);
    expectNothingTold("perception");
    EXPECT_EQ(basMainSystem().gEmpresa->Attrib(14), 3);
    key(Qt::Key_Escape);
    settle(*window);

    // Step 8, by the README's keys: F6 the article ("Precio #1" eight Tabs from the name), F7 the customer
    // ("NRC" five Tabs from the name; on "Condiciones" eight Tabs to the classification, Right to "Sujeto
    // Percepcion", four Tabs to "Cuenta Cliente #1:") and the supplier (14 Tabs to "Cta. Proveedor #1:").
    master(Qt::Key_F6, QStringLiteral("txtCodigoArticulo"), QStringLiteral("A1"), QStringLiteral("Libro"),
           QStringLiteral("txtPrecio1"), QStringLiteral("150"), 8);
    master(Qt::Key_F7, QStringLiteral("txtCuenta"), QStringLiteral("100"), QStringLiteral("Ferreteria Sol"),
           QStringLiteral("txtNRC"), QStringLiteral("12345"), 5,
           Conditions{8, 1, QStringLiteral("txtCuentaCliente"), 4, QStringLiteral("11201")});
    master(Qt::Key_F7, QStringLiteral("txtCuenta"), QStringLiteral("200"), QStringLiteral("Distribuidora Luna"),
           QStringLiteral("txtNRC"), QStringLiteral("67890"), 5,
           Conditions{0, 0, QStringLiteral("txtCuentaProveedor"), 14, QStringLiteral("21101")});
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(trim(Cuenta) || ':' || Clasificacion || ':' || trim(CuentaCliente)"
                                  " || ':' || trim(CuentaProveedor), ',') FROM Cuentas")),
              QStringLiteral("100:1:11201:,200:0::21101"));

    // Step 9: a purchase of 10 at 100.00 on credit, two sales on credit, a receipt of both.
    purchaseByKeys(*window, *env.prompter, QStringLiteral("01 COMPRAS"), QStringLiteral("01 Principal"),
                   QStringLiteral("200"), QStringLiteral("501"), 1, {{"A1", "10"}}, "100");
    saleByKeys(*window, *env.prompter, QStringLiteral("02 CREDITO FISCAL"), QStringLiteral("01 Principal"),
               QStringLiteral("100"), 1, {{"A1", "1"}});
    saleByKeys(*window, *env.prompter, QStringLiteral("02 CREDITO FISCAL"), QStringLiteral("01 Principal"),
               QStringLiteral("100"), 1, {{"A1", "2"}});
    EXPECT_EQ(env.prompter->texts(), QStringList(3, QStringLiteral("Esta seguro de guardar el documento")));
    env.prompter->clear();
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(Codigo || ':' || trim(Numero) || ':' || ValorBruto || ':'"
                                  " || ValorImpuesto || ':' || ValorPercepcion || ':' || Saldo, ',') FROM Transaccion")),
              QStringLiteral("01:501:10000000:1300000:0:11300000,02:1:1500000:195000:15000:1710000,"
                             "02:2:3000000:390000:30000:3420000"));

    // Step 9: Movimientos > Efectivo, "Cobros a clientes": one receipt of both invoices, whole.
    receiptByKeys(*window, *env.prompter, QStringLiteral("01 Cobros a clientes"),
                  {{QStringLiteral("02"), QStringLiteral("1"), QString()}, {QStringLiteral("02"), QStringLiteral("2"), QString()}});
    EXPECT_TRUE(env.prompter->texts().isEmpty()) << told().toStdString();
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(Codigo || ':' || trim(Numero) || ':' || Saldo, ',') FROM Transaccion")),
              QStringLiteral("01:501:11300000,02:1:0,02:2:0,00:1:0"));
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(ValorTotal, ',') FROM DetDocumentos")),
              QStringLiteral("1710000,3420000"));

    // The template grid's cells take capitals: so do the entry lines they give; the heading keeps its letters.
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(Concepto, '|') FROM (SELECT d.Concepto FROM Detalles d JOIN Transaccion t"
                                  " ON t.CONTROL = d.Control WHERE t.Codigo = '02' AND trim(t.Numero) = '1' ORDER BY d.rowid)")),
              QStringLiteral("VENTA 1|VENTA 1|IVA 1|PERCEPCION 1"));
    // Every document has its entry, balanced; the ledger agrees with the documents and the cash box.
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(t.Codigo || ':' || trim(t.Numero) || ':' || p.Cargos || ':' || p.Abonos"
                                  " || ':' || p.Congra, ',') FROM Transaccion t LEFT JOIN Partidas p ON p.CONTROL = t.CONTROL")),
              QStringLiteral("01:501:11300000:11300000:Compra 501 Distribuidora Luna,02:1:1710000:1710000:Venta 1 Ferreteria"
                             " Sol,02:2:3420000:3420000:Venta 2 Ferreteria Sol,00:1:5130000:5130000:Cobro 1"));
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(c || ':' || d || ':' || a, ',') FROM (SELECT trim(CodigoCuenta) AS c,"
                                  " sum(Cargos) AS d, sum(Abonos) AS a FROM Detalles GROUP BY trim(CodigoCuenta)"
                                  " ORDER BY 1)")),
              QStringLiteral("11101:5130000:0,11201:5130000:5130000,11301:10000000:0,11401:1300000:0,21101:0:11300000,"
                             "21201:0:585000,21202:0:45000,41101:0:4500000"));
    // What the cash box's documents took in is what the ledger's cash account moved.
    EXPECT_EQ(text(QStringLiteral("SELECT sum(ValorBruto + ValorExento + ValorImpuesto - ValorDescuento) FROM Transaccion"
                                  " WHERE Codigo = '00' AND CuentaEfectivo = '01'")),
              text(QStringLiteral("SELECT sum(Cargos - Abonos) FROM Detalles WHERE trim(CodigoCuenta) = '11101'")));
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(trim(Cuenta) || ':' || SaldoCliente || ':' || SaldoProveedor, ',')"
                                  " FROM Cuentas")),
              QStringLiteral("100:0:0,200:0:11300000"));
    EXPECT_TRUE(env.errors->reports().isEmpty());
    ASSERT_FALSE(HasFatalFailure());

    // Step 10: the year end. The liquidation takes the result accounts into
    // "Utilidad del ejercicio" (and makes the next year), the closing entry
    // and the next year's opening one carry the balances; the carry-forward
    // takes the masters, stock, receivables and payables; F12 to the next year.
    const int year = basMainSystem().gAnno->Year();
    yearClose(true);
    EXPECT_EQ(told(), QStringLiteral("Proceso finalizado"));
    env.prompter->clear();
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(CONTROL || ':' || Cargos, ',') FROM Partidas WHERE substr(CONTROL, 1, 3)"
                                  " = 'LIQ'")),
              QStringLiteral("LIQ2:4500000,LIQ3:4500000"));
    const QString closing = QStringLiteral("11101:5130000,11301:10000000,11401:1300000,21101:-11300000,21201:-585000,"
                                           "21202:-45000,31102:-4500000");
    ASSERT_EQ(closingBalances(), closing);
    yearClose(false);
    EXPECT_EQ(told(), QStringLiteral("Proceso finalizado"));
    env.prompter->clear();
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    menuPath(*window, {QStringLiteral("&Herramientas"), QStringLiteral("Procesos &Anuales "),
                       QStringLiteral("&Traslado Saldos")});
    settle(*window);
    EXPECT_EQ(told(), QStringLiteral("Esta Seguro de Cerrar el AÑO: %1 y trasladar los saldos\nAl siguiente periodo AÑO: %2"
                                     "|Proceso finalizado")
                          .arg(year)
                          .arg(year + 1));
    env.prompter->clear();
    switchYear(Qt::Key_Down);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(openingBalances(), closing);
    EXPECT_EQ(text(QStringLiteral("SELECT Partida || ' ' || Fecha || ' ' || Cargos FROM Partidas WHERE CONTROL = 'APE1'")),
              QStringLiteral("0000000 %1-01-01 16430000").arg(year + 1));
    EXPECT_EQ(text(QStringLiteral("SELECT SaldoProveedor || '' FROM Cuentas WHERE trim(Cuenta) = '200'")),
              QStringLiteral("11300000"));
    switchYear(Qt::Key_Up);
    ASSERT_FALSE(HasFatalFailure());

    // The year moves after its year end: the receipt and the first sale are
    // voided. The closing alone would open the next year with Ventas off zero:
    // it is refused, naming the account, and writes nothing; the liquidation
    // and the closing again give the next year the closing balances.
    menuPath(*window, {QStringLiteral("&Movimientos"), QStringLiteral("&Efectivo")});
    ASSERT_NE(activeChild(*window), nullptr);
    tabTo(*activeChild(*window), QStringLiteral("ListView1"));
    key(Qt::Key_Home);
    pressByKeys(*activeChild(*window), QStringLiteral("Anular"));
    key(Qt::Key_Escape);
    settle(*window);
    key(Qt::Key_F3, Qt::ControlModifier);
    ASSERT_NE(activeChild(*window), nullptr);
    tabTo(*activeChild(*window), QStringLiteral("ListView1"));
    key(Qt::Key_Home);
    env.prompter->clear();
    env.prompter->thenAnswer(Prompter::Answer::Ok);
    pressByKeys(*activeChild(*window), QStringLiteral("Anular"));
    key(Qt::Key_Escape);
    settle(*window);
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(Codigo || ':' || trim(Numero) || ':' || ValorBruto, ',') FROM Transaccion")),
              QStringLiteral("01:501:10000000,02:1:0,02:2:3000000,00:1:0"));
    env.prompter->clear();
    yearClose(false);
    EXPECT_EQ(told(), QStringLiteral("Debe liquidar de nuevo las cuentas de resultado antes de la partida de cierre\r\n"
                                     "La cuenta 41101 Ventas tiene saldo deudor de 150.00"));
    env.prompter->clear();
    switchYear(Qt::Key_Down);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(openingBalances(), closing) << "the refused closing wrote nothing";
    switchYear(Qt::Key_Up);
    yearClose(true, false);
    EXPECT_EQ(told(), QStringLiteral("Proceso finalizado|Debe generar de nuevo la partida de cierre"));
    env.prompter->clear();
    yearEndInto(QStringLiteral("11201:3420000,11301:10000000,11401:1300000,21101:-11300000,21201:-390000,"
                               "21202:-30000,31102:-3000000"));
    EXPECT_TRUE(env.errors->reports().isEmpty());
}

}  // namespace
}  // namespace nv
