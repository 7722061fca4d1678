// The processes that write a year's catalogs past its collections, with
// windows opened before them: after each one (and after F12 into the year it
// wrote), the working year's collections and the windows show the rows as
// the file holds them, and a new record is offered a code the file does not
// hold.
#include "app/ledger/frmListPartidaContable.h"
#include "app/program/ProgramWindows.h"
#include "app/program/tests/RoadKeys.h"
#include "app/shell/MainSystem.h"
#include "app/shell/TargetRegistry.h"
#include "app/shell/Targets.h"
#include "app/shell/WorkingPeriod.h"
#include "app/shell/clsNorvanta.h"
#include "app/shell/frmMainSystem.h"
#include "app/shell/tests/MainWindowOnCompany.h"
#include "controls/widgets/AutoText.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "testsupport/DataFixtures.h"

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include <functional>

namespace nv::road {
namespace {

int thisYear()
{
    return QDate::currentDate().year();
}

QStringList columnOf(db::Connection& file, const QString& sql)
{
    QStringList values = test::column(file, sql);
    for (QString& value : values)
        value = value.trimmed();
    return values;
}

class YearDataRoad : public testing::Test {
protected:
    void SetUp() override
    {
        registerProgramWindows();
        test::openMainWindowOnNewCompany(env, window, QStringLiteral("Anios.nv1"), ModuleSwitches::All,
                                         QSize(1366, 768), {thisYear() - 1});
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(basMainSystem().gAnno->Year(), thisYear());
        env.prompter->clear();
        settle(*window);
    }
    void TearDown() override
    {
        if (window) {
            EXPECT_TRUE(closeProgram(*window));
        }
    }

    static std::shared_ptr<clsAnno> yearOf(int number)
    {
        for (const auto& year : *basMainSystem().gEmpresa->Annos())
            if (year->Year() == number)
                return year;
        return nullptr;
    }
    void toYear(int number)
    {
        const auto& tavex = window->Tavex();
        tavex->SetDefaultA(tavex->CurrentItem()->ID(), QString::number(number));
        ASSERT_EQ(basMainSystem().gAnno->Year(), number);
    }
    void run(const QString& target) { targetRegistry().run(target, TargetCall{0, QString(), window.get()}); }

    // A document type stored in `year`'s file past its collection (as another
    // workstation, or a process run from another year, stores it); its code.
    static QString storeTypePast(clsAnno& year)
    {
        db::Connection& file = *year.Connection();
        const QStringList codes = columnOf(file, QStringLiteral("SELECT Codigo FROM TipoTransaccion ORDER BY Codigo"));
        QString code;
        for (int number = 90; code.isEmpty(); ++number)
            if (!codes.contains(QString::number(number)))
                code = QString::number(number);
        test::runScript(file, QStringLiteral("CREATE TEMP TABLE Copia AS SELECT * FROM TipoTransaccion "
                                             "WHERE Codigo = (SELECT min(Codigo) FROM TipoTransaccion);"
                                             "UPDATE Copia SET Codigo = '%1', Nombre = 'COPIADO %1', ReadOnly = 0;"
                                             "INSERT INTO TipoTransaccion SELECT * FROM Copia;"
                                             "DROP TABLE Copia;")
                                  .arg(code));
        return code;
    }

    // The year chooser's entry captioned `entry`, taken.
    static ModalScript::Act chooseYear(const QString& entry)
    {
        return [entry](QWidget& chooser) {
            auto* years = chooser.findChild<QComboBox*>(QStringLiteral("Combo1"));
            years->setCurrentIndex(years->findText(entry));
            chooser.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        };
    }

    // Opciones (F8) on its "Transacciones" tab: the codes it lists, and the
    // code its "Adicionar" offers (the editor then left by Esc); its last row
    // opens by "Editar".
    std::pair<QStringList, QString> optionTypes()
    {
        QStringList listed;
        QString offered;
        ModalScript modals;
        modals.then(QStringLiteral("frmOpenTablas"), [&](QWidget& options) {
            QTreeWidget* list = optionListByKeys(options, QStringLiteral("Transacciones"));
            ASSERT_NE(list, nullptr);
            for (int row = 0; row < list->topLevelItemCount(); ++row)
                listed << list->topLevelItem(row)->text(0).trimmed();
            modals.then(QStringLiteral("frmOpenTipoTransacciones"), [&](QWidget& editor) {
                auto* code = editor.findChild<AutoText*>(QStringLiteral("txtCodigo"));
                ASSERT_NE(code, nullptr);
                offered = code->text().trimmed();
                key(Qt::Key_Escape);
            });
            pressByKeys(options, QStringLiteral("Adicionar"));
            settle(options);
            // The last row opens as it is listed: no other workstation changed it.
            tabTo(options, list->objectName());
            key(Qt::Key_End);
            modals.then(QStringLiteral("frmOpenTipoTransacciones"), [](QWidget&) { key(Qt::Key_Escape); });
            pressByKeys(options, QStringLiteral("Editar"));
            settle(options);
            key(Qt::Key_Escape);
        });
        key(Qt::Key_F8);
        EXPECT_EQ(modals.pending(), QStringList()) << env.prompter->texts().join(u'|').toStdString();
        settle(*window);
        return {listed, offered};
    }

    // The working year's document types as its file, its collection and Opciones show them.
    void expectTheFileShown(const QString& after, const QString& stored)
    {
        SCOPED_TRACE(after.toStdString());
        clsAnno& year = *basMainSystem().gAnno;
        const QStringList inFile =
            columnOf(*year.Connection(), QStringLiteral("SELECT Codigo FROM TipoTransaccion ORDER BY Codigo"));
        ASSERT_TRUE(inFile.contains(stored));
        QStringList held;
        clsTipoTransacciones& types = clsTransacciones::of(year).TipoTransacciones();
        for (int position = 1; position <= types.Count(); ++position)
            held << types.Item(position)->Codigo().trimmed();
        held.sort();
        EXPECT_EQ(held, inFile) << "the collection the choosers and the opening dialogs read";
        const auto [listed, offered] = optionTypes();
        EXPECT_EQ(listed, inFile) << "Opciones, opened before";
        EXPECT_FALSE(offered.isEmpty());
        EXPECT_FALSE(inFile.contains(offered)) << offered.toStdString();
        env.prompter->clear();
    }

    test::ShellEnvironment env;
    std::unique_ptr<frmMainSystem> window;
};

TEST_F(YearDataRoad, EveryProcessLeavesTheWindowsAsTheFileHoldsTheYear)
{
    // Opciones is opened first, so that each later showing is of a window kept from before.
    optionTypes();
    const struct {
        const char* name;
        std::function<QString()> process;  // the code of a type the process brought into the working year
    } processes[] = {
        {"Actualizacion de maestros",
         [&] {
             const QString code = storeTypePast(*yearOf(thisYear() - 1));
             ModalScript modals;
             modals.then(QStringLiteral("frmdlgCrearAnnos"), chooseYear(QStringLiteral("Año %1").arg(thisYear() - 1)));
             env.prompter->thenAnswer(Prompter::Answer::Yes);
             run(target::ActualizaMaestros);
             EXPECT_EQ(modals.pending(), QStringList());
             EXPECT_EQ(env.prompter->texts().last(), QStringLiteral("Proceso finalizado"));
             return code;
         }},
        {"F9, over a type another workstation stored",
         [&] {
             const QString code = storeTypePast(*basMainSystem().gAnno);
             key(Qt::Key_F9);
             return code;
         }},
        {"the carry-forward from the year before, then F12 back",
         [&] {
             toYear(thisYear() - 1);
             const QString code = storeTypePast(*basMainSystem().gAnno);
             env.prompter->thenAnswer(Prompter::Answer::Yes);
             run(target::CierreInventarios);
             QStringList told = env.prompter->texts();
             for (const auto& report : env.errors->dataLayerReports())
                 told << report.description;
             EXPECT_EQ(env.prompter->texts().last(), QStringLiteral("Proceso finalizado")) << told.join(u'|').toStdString();
             toYear(thisYear());
             return code;
         }},
        {"the year's creation, then F12 into it",
         [&] {
             const QString code = storeTypePast(*basMainSystem().gAnno);
             ModalScript modals;
             modals.then(QStringLiteral("frmdlgCrearAnnos"),
                         chooseYear(QStringLiteral("Contabilidad Año %1").arg(thisYear() + 1)));
             run(target::CreateNewYear);
             EXPECT_EQ(modals.pending(), QStringList());
             toYear(thisYear() + 1);
             return code;
         }},
        // In the new year: the carry-forward has just recalculated this one.
        {"Reactualizar Saldos, in the new year, over a type another workstation stored",
         [&] {
             const QString code = storeTypePast(*basMainSystem().gAnno);
             ModalScript modals;
             modals.then(QStringLiteral("frmDlgReactualizar"), [](QWidget& warning) {
                 warning.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
             });
             run(target::RecalcularSaldos);
             EXPECT_EQ(modals.pending(), QStringList());
             return code;
         }},
    };
    for (const auto& step : processes) {
        const QString code = step.process();
        ASSERT_FALSE(HasFatalFailure()) << step.name;
        settle(*window);
        window->setFocus();
        expectTheFileShown(QString::fromLatin1(step.name), code);
    }
}

// Another workstation stores a journal entry while the list is open on the
// month: F9 shows it under every tab that lists it, "Todos" included.
TEST_F(YearDataRoad, F9ShowsAnEntryAnotherWorkstationStoredUnderEveryTab)
{
    key(Qt::Key_F2, Qt::ControlModifier);
    auto* list = qobject_cast<frmListPartidaContable*>(activeChild(*window));
    ASSERT_NE(list, nullptr);
    const QDate day = workingPeriod().workingDate();
    const auto otherWorkstation = test::openYearAsWorkstation(basMainSystem().gAnno->FileName());
    test::runScript(*otherWorkstation,
                    QStringLiteral("INSERT INTO Partidas (CONTROL, Partida, Tipo, Fecha, Cargos, Abonos, Congra) VALUES"
                                   " ('%1', '       1', '1', '%2', 250000, 250000, 'Prueba WS')")
                        .arg(QStringLiteral("99").rightJustified(20), day.toString(Qt::ISODate)));
    key(Qt::Key_F9);
    const auto shown = [&] {
        for (int row = 0; row < list->rows().rowCount(); ++row)
            if (list->rows().row(row).cells.value(3) == QStringLiteral("Prueba WS"))
                return true;
        return false;
    };
    EXPECT_TRUE(shown()) << "month and type under their first tabs";
    for (const int type : {1, 0}) {
        list->typeTabs()->setCurrentIndex(type);
        EXPECT_TRUE(shown()) << type;
    }
    list->monthTabs()->setCurrentIndex(12);
    EXPECT_TRUE(shown()) << "every month";
}

}  // namespace
}  // namespace nv::road
