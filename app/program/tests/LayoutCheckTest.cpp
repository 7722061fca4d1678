// Opens every window the program can reach, as it registers them at start,
// on a 1366x768 main window, checks that a person can read and use each one,
// and saves a picture of each to the build's screens/ folder. Every editor
// keeps what is typed into it through Esc and Enter, every dialog opens on an
// answer that starts nothing, every delete, void or process asks first
// with Enter keeping what is there, and every command on a list's row, found by
// what it does, is one a road test's list sweep tries (SweptLists.h).
#include "app/program/ProgramWindows.h"
#include "app/shell/AppClipboard.h"
#include "app/shell/ListWindow.h"
#include "app/shell/MainSystem.h"
#include "app/shell/CompanyFiles.h"
#include "app/shell/TargetRegistry.h"
#include "app/shell/WorkingPeriod.h"
#include "app/shell/MenuTable.h"
#include "app/shell/Targets.h"
#include "app/shell/frmMainSystem.h"
#include "app/documents/settlement/frmOpenLiquidacion.h"
#include "app/program/tests/SweptLists.h"
#include "app/program/tests/TabChain.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "controls/grid/Grid.h"
#include "controls/lists/ctlListRecord.h"
#include "controls/lists/SelectedRow.h"
#include "controls/lists/ctlMenu.h"
#include "controls/widgets/ButtonKeys.h"
#include "controls/widgets/DateBox.h"
#include "controls/widgets/EditorFrame.h"
#include "controls/widgets/LookupLists.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/frame/WriteTogether.h"
#include "printing/statements/designer/StatementComponents.h"
#include "security/SecurityTypes.h"
#include "security/clsUserRoles.h"
#include "security/clsUsers.h"
#include "testsupport/DataFixtures.h"
#include "testsupport/ShopData.h"
#include "testsupport/WindowLayout.h"

#include <QAbstractButton>
#include <algorithm>
#include <QAction>
#include <QAbstractItemView>
#include <QDateEdit>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QHash>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QAbstractSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace nv {
namespace {

const QSize Screen(1366, 768);

// The check runs on a screen of that size, as a person's desktop has it, so
// that a window of its own is seen where it stands on such a screen.
const bool ScreenOfTheCheck = [] {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" NV_SCREEN_CONFIG);
    return true;
}();
// The windows the check must reach, by name ("-guardado": on a stored record,
// "-nuevo": on a new one where the plain name is the window before a record),
// so that a window that silently stops opening fails it. The report dialogs
// are checked apart, one for each report of the Reports menu.
const char* const ExpectedWindows[] = {
    // Document editors, with what a new document asks first.
    "frmFacturacion", "frmFacturacion-guardado", "frmModuloVentas", "frmTransaccion", "frmTransaccion-guardado",
    "frmModuloTransacciones", "frmEfectivo", "frmEfectivo-guardado", "frmModuloEfectivo", "frmFacturacionCargo",
    "frmFacturacionCargo-guardado", "frmOpenLiquidacion", "frmOpenLiquidacion-guardado", "frmOpenLiquidacion-nuevo",
    "frmOpenPartida", "frmOpenPartida-guardado",
    // Lists and masters.
    "frmListTransaccion", "frmListFacturacion", "frmListFacturacionCargo", "frmListPartidaContable",
    "frmListCuentaContable", "frmOpenCuenta", "frmOpenCuenta-guardado", "frmListArticulos", "frmOpenArticulos",
    "frmOpenArticulos-guardado", "frmListCuentaClientes", "frmOpenCuentaCliente", "frmOpenCuentaCliente-guardado",
    "frmOpenSucursales", "frmLISTSeries", "frmdlgFilter", "frmdlgEstadisticas", "frmPreview",
    // Small catalogs, account types among them, on a new and on a stored record.
    "frmOpenTablas", "frmOpenTipoTransacciones", "frmOpenEfectivos", "frmOpenVendedores", "frmOPenBodegas",
    "frmOpenFormaPagos", "frmOpenFlujos", "frmOpenZonas", "frmOpenMarcas", "frmOpenGrupos", "frmOpenLineas",
    "frmOpenTipoCtaClientes", "frmOpenTipos", "frmOpenTipoTransacciones-guardado", "frmOpenEfectivos-guardado",
    "frmOpenVendedores-guardado", "frmOPenBodegas-guardado", "frmOpenFormaPagos-guardado", "frmOpenFlujos-guardado",
    "frmOpenZonas-guardado", "frmOpenMarcas-guardado", "frmOpenGrupos-guardado", "frmOpenLineas-guardado",
    "frmOpenTipoCtaClientes-guardado", "frmOpenTipos-guardado",
    // A serial's remarks, and the print-form designer a document type opens.
    "frmOpenSerie-guardado", "frmDesignTool",
    // Company, statements designer, users, processes, exchange and import.
    "frmOpenEmpresa", "frmDesignReport", "frmOpenLockDates", "frmListEstilos", "frmOpenEstilos",
    "frmOpenEstilos-guardado", "frmListUsers", "frmOpenUsers", "frmOpenUsers-guardado", "frmListUsersHistorial",
    "frmOpenUserRoles", "frmOpenUserRol", "frmOpenUserRol-guardado", "frmdlgChangePassword", "frmCierreMensual",
    "frmdlgCierreContable", "frmdlgCrearAnnos", "frmDlgReactualizar", "frmDlgGenerarPartidas", "frmdlgCierreDiario",
    "frmExport", "frmImport", "frmImportarDatos",
    // Lookups.
    "frmDlgConsultaArticulo", "frmDlgShowClienteArticuloVentas", "frmdlgShowCatalogo",
};

// How deep in modal windows opened one from another the check still opens their records.
constexpr qsizetype MaxOpeningDepth = 3;

// The action codes of the report groups of the Reports menu.
constexpr qint16 FirstReportGroup = 501;
constexpr qint16 LastReportGroup = 507;

// Answers every question with the choice that changes nothing, but while a
// sweep confirms a delete (Yes, Ok); keeps what it was told, and each question
// asked on the way to a delete or a void whose Enter would not keep the record.
class RefusingPrompter : public Prompter {
public:
    Answer message(const QString& text, const QString&, Icon, Buttons buttons) override
    {
        told << text;
        if (answersOf(buttons).size() > 1)
            choices << text;
        const Answer enter = enterAnswer(buttons);
        if (pressingEnter)
            return enter;
        if (removing && answersOf(buttons).size() > 1 && enter != Answer::No && enter != Answer::Cancel)
            enterRemoves << text;
        switch (buttons) {
        case Buttons::Ok: return Answer::Ok;
        case Buttons::YesNo:
        case Buttons::NoYes:
        case Buttons::YesNoCancel: return confirming ? Answer::Yes : Answer::No;
        case Buttons::OkCancel:
        case Buttons::CancelOk: return confirming ? Answer::Ok : Answer::Cancel;
        default: break;
        }
        switch (buttons) {
        case Buttons::Ok: return Answer::Ok;
        case Buttons::YesNo:
        case Buttons::NoYes: return Answer::No;
        case Buttons::AbortRetryIgnore: return Answer::Abort;
        default: return Answer::Cancel;
        }
    }
    std::optional<QString> inputText(const QString&, const QString&, const QString&, bool) override
    {
        return std::nullopt;
    }
    std::optional<QString> openFile(const FileDialog&) override { return std::nullopt; }
    std::optional<QString> saveFile(const FileDialog&) override { return std::nullopt; }

    QStringList told;
    QStringList choices;  // the questions told with more than one answer
    QStringList enterRemoves;  // the questions before a delete, a void or a process whose Enter goes on
    bool confirming = false;
    bool removing = false;  // the question asked now comes before a delete, a void or a process
    bool pressingEnter = false;  // every question is answered as Enter answers it
};

class LayoutCheck : public testing::Test {
protected:
    void SetUp() override
    {
        basMainSystem().gModules.on = ModuleSwitches::All;
        main = std::make_unique<frmMainSystem>();
        ASSERT_TRUE(main->load());
        main->applyModuleMenus();
        main->resize(Screen);
        main->show();
        QApplication::setActiveWindow(main.get());
        // As the program does: the windows are registered before a company opens.
        registerProgramWindows();
        statements::installStatementComponents();
        ASSERT_TRUE(env.installReportLayouts(QStringLiteral(NV_RESOURCES_DIR "/layouts")));
        env.dialogs->thenLogin(supervisorCode(), test::TestInstallation::InitialPassword);
        main->companyFiles().OpenCompanyFile(env.makeCompany(QStringLiteral("Empresa.nv1")));
        ASSERT_NE(basMainSystem().gAnno, nullptr);
        shopDay = workingPeriod().workingDate();
        fillCompany();
        ASSERT_FALSE(HasFatalFailure());
        // Modal windows run their own loop: they are checked and closed from inside it.
        QObject::connect(&modalWatch, &QTimer::timeout, [this] { catchModal(); });
        modalWatch.start(5);
    }

    // A company that has worked a while: wide names and amounts in the millions in every window,
    // two serials sold, so that the serial query lists rows of either kind, and two roles of the
    // supervisor's (on voiding zones, which nothing does, and on articles, whom roles never hold
    // back), so that the roles list has rows and the roles' editor opens on a stored record too.
    virtual void fillCompany()
    {
        test::fillShopData(*basMainSystem().gAnno, shopDay);
        test::runScript(*basMainSystem().gEmpresa->Connection(),
                        QStringLiteral("INSERT INTO UserRoles ([User], Collection, Keyword, Status, Attrib, Filter)"
                                       " VALUES ('%1', 'Zonas', '*', 1, 4, '')")
                            .arg(supervisorCode()));
        basMainSystem().gEmpresa->Users()->UserRoles().add(supervisorCode(), QStringLiteral("Articulos"),
                                                         QStringLiteral("*"), QString(), 1, 1);
        // The shop's data sells one serial on the first line; a second one goes on the next line.
        test::runScript(*basMainSystem().gAnno->Connection(),
                        QStringLiteral("INSERT INTO Series (CodigoArticulo, Serie, Existe, Bodega) VALUES"
                                       " ('WWWWWWWWWWWWW1', '%1', 1, '01');"
                                       "INSERT INTO DetSeries (ID_DETARTICULO, ID_SERIE) SELECT ID_DETARTICULO,"
                                       " (SELECT max(ID_SERIE) FROM Series) FROM DetArticulos ORDER BY ID_DETARTICULO"
                                       " LIMIT 1 OFFSET 1;")
                            .arg(test::wideName(QStringLiteral("S2 "), 25)));
    }

    void TearDown() override
    {
        modalWatch.stop();
        for (EditorFrame* editor : main->findChildren<EditorFrame*>())
            editor->markClean();
        main->close();
    }

    // The shown windows: child windows of the main window and windows of their own.
    QList<QWidget*> shownWindows() const
    {
        QList<QWidget*> windows;
        for (QMdiSubWindow* child : main->mdiArea()->subWindowList())
            if (child->isVisible() && child->widget())
                windows << child->widget();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top != main.get() && !(top->windowType() == Qt::Popup) &&
                !qobject_cast<QMdiSubWindow*>(top))
                windows << top;
        return windows;
    }

    static void settle()
    {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }

    // Runs `action` and returns the windows it opened (checked already).
    QList<QWidget*> opening(const QString& how, const std::function<void()>& action)
    {
        const QList<QWidget*> before = shownWindows();
        const auto stamp = storedStamp();
        const qsizetype accepted = acceptedByEnter.size();
        runCaught(how, action);
        settle();
        startedByEnter(acceptedByEnter.mid(accepted), stamp);
        acceptedByEnter.resize(accepted);
        QList<QWidget*> opened;
        for (QWidget* window : shownWindows())
            if (!before.contains(window)) {
                visit(*window, how);
                opened << window;
            }
        return opened;
    }

    // Runs `action`; what reaches the error box on the way is a fault of `how`.
    void runCaught(const QString& how, const std::function<void()>& action)
    {
        roads << how;
        try {
            action();
        } catch (const std::exception& error) {
            ADD_FAILURE() << how.toStdString() << ": " << error.what();
        }
        roads.removeLast();
        // Named by the innermost action that reported it.
        for (; errorsSeen < env.errors->reports().size(); ++errorsSeen) {
            const auto& report = env.errors->reports()[errorsSeen];
            addFault(QStringLiteral("the error box: %1 / %2 / %3   [opened by %4]")
                         .arg(report.description, report.source, report.procedure, how));
        }
    }

    // Runs `action` with every question answered as a person confirming a delete does, when `confirm`.
    void confirmingIf(bool confirm, const std::function<void()>& action)
    {
        const bool before = refusing->confirming;
        refusing->confirming = confirm && sweeping;
        removingIf(confirm, action);
        refusing->confirming = before;
    }

    // Runs `action` as the road to a delete or a void, when `removes`: Enter on its questions must keep the record.
    void removingIf(bool removes, const std::function<void()>& action)
    {
        const bool before = refusing->removing;
        refusing->removing = removes || before;
        const qsizetype known = refusing->enterRemoves.size();
        action();
        refusing->removing = before;
        if (before)
            return;  // told by the road around this one
        for (const QString& text : refusing->enterRemoves.mid(known))
            addFault(QStringLiteral("Enter on \"%1\" goes on with the delete, void or process").arg(text));
    }

    void addFault(const QString& fault)
    {
        faults << fault;
    }

    // Checks `window` once under its name (and `suffix`: the state it is checked in).
    void visit(QWidget& window, const QString& how, const QString& suffix = QString())
    {
        QString name = window.objectName();
        if (name.isEmpty())
            name = QString::fromLatin1(window.metaObject()->className());
        // An editor is checked on a new and on a stored record.
        if (opensStoredRecord(how))
            name += QStringLiteral("-guardado");
        name += suffix;
        if (checked.contains(name))
            return;
        checked.insert(name);
        settle();
        const QPointer<QWidget> firstFocus = QApplication::focusWidget();
        const bool child = qobject_cast<QMdiSubWindow*>(window.parentWidget()) != nullptr;
        const QSize area = child ? main->mdiArea()->viewport()->size() : main->size();
        for (const QString& fault : test::layoutFaults(window, area))
            addFault(fault + QStringLiteral("   [opened by ") + how + u']');
        if (const QString fault = enterStartsFault(window); !fault.isEmpty())
            addFault(QStringLiteral("%1: %2   [opened by %3]").arg(name, fault, how));
        keepsTypedWork(window, name, how);
        for (const QString& fault : test::tabChainFaults(window, name, [this] { return refusing->told.size(); }))
            addFault(fault + QStringLiteral("   [opened by ") + how + u']');
        for (const QString& fault : leaveLetterFaults(window, name))
            addFault(fault + QStringLiteral("   [opened by ") + how + u']');
        // Closing an editor nobody has touched asks nothing about saving, and writes nothing.
        if (const auto* editor = qobject_cast<const EditorFrame*>(&window); editor && editor->isDirty())
            addFault(QStringLiteral("%1: opened and untouched, it holds changes to save   [opened by %2]").arg(name, how));
        // A bare date box walks its day, month and year with Tab, and the digits meant for the next field land there.
        for (QDateEdit* date : window.findChildren<QDateEdit*>())
            if (!qobject_cast<DateBox*>(date))
                addFault(QStringLiteral("%1: the date box %2 is not the program's date box   [opened by %3]")
                             .arg(name, date->objectName(), how));
        // A window of its own stands, frame and all, on the screen's room for windows.
        if (!child && window.isWindow() && window.screen()) {
            const QRect room = window.screen()->availableGeometry();
            if (!room.contains(window.frameGeometry()))
                addFault(QStringLiteral("%1: its frame %2,%3 %4x%5 runs past the screen's room %6x%7   [opened by %8]")
                             .arg(name)
                             .arg(window.frameGeometry().x())
                             .arg(window.frameGeometry().y())
                             .arg(window.frameGeometry().width())
                             .arg(window.frameGeometry().height())
                             .arg(room.width())
                             .arg(room.height())
                             .arg(how));
        }
        if (pictures) {
            EXPECT_TRUE(test::saveScreenshot(window, QStringLiteral(NV_SCREENS_DIR), name)) << name.toStdString();
        }
        // The commands are given over and over, and the focus moves with them.
        findRowCommands(window);
        // What a new record asks first is answered by the road that chose it.
        if (!choosing)
            enterOnFirstFocus(window, firstFocus, name, how);
    }

    // One Enter on a dialog's first focus starts no process: it stores nothing and asks nothing
    // that goes on. With the workstation's "DefaultButton" on, Enter accepts the dialog as that
    // setting asks, and each question that follows keeps the safe answer on Enter.
    void enterOnFirstFocus(QWidget& window, const QPointer<QWidget>& first, const QString& name, const QString& how)
    {
        if (!qobject_cast<QDialog*>(&window) || !window.isVisible() || !first || !window.isAncestorOf(first)
            || !first->isVisible() || !first->isEnabled() || qobject_cast<QPushButton*>(first.data()))
            return;
        QApplication::setActiveWindow(window.window());
        first->setFocus(Qt::OtherFocusReason);
        settle();
        if (QApplication::focusWidget() != first)
            return;
        const QString where = QStringLiteral("%1: one Enter on its first focus %2").arg(name, first->objectName());
        const QString opener = QStringLiteral("   [opened by ") + how + u']';
        const auto before = storedStamp();
        const qsizetype asked = refusing->choices.size();
        const qsizetype going = refusing->enterRemoves.size();
        const bool removing = refusing->removing;
        refusing->removing = true;
        // Enter on a list opens the record at its cursor: what it opens is a stored record's window.
        const bool onList = qobject_cast<QAbstractItemView*>(first.data()) != nullptr;
        runCaught(how + (onList ? QStringLiteral(" > Abrir") : QStringLiteral(" > Enter")),
                  [&] { QTest::keyClick(first.data(), Qt::Key_Return); });
        settle();
        refusing->removing = removing;
        for (const QString& text : refusing->enterRemoves.mid(going))
            addFault(where + QStringLiteral(", then Enter on \"%1\" goes on").arg(text) + opener);
        refusing->enterRemoves.resize(going);
        if (!basMainSystem().gDefaultButton) {
            if (const QString asking = processQuestions(asked); !asking.isEmpty())
                addFault(where + QStringLiteral(" starts a process that asks \"%1\"").arg(asking) + opener);
            else if (storedStamp() != before)
                addFault(where + QStringLiteral(" stores something") + opener);
        }
        // A dialog's process runs once its window is gone: the command that opened it tells what it did.
        const auto* dialog = qobject_cast<QDialog*>(&window);
        if (!window.isVisible() && dialog->result() == QDialog::Accepted)
            acceptedByEnter.append({where + opener, refusing->choices.size(), refusing->enterRemoves.size()});
    }

    // The questions with several answers asked since the `asked`th, but the question about unsaved
    // work, which is the check's own of a record an Enter opened.
    QString processQuestions(qsizetype asked) const
    {
        QStringList questions = refusing->choices.mid(asked);
        questions.removeAll(EditorFrame::UnsavedQuestion);
        return questions.join(QStringLiteral(" / "));
    }

    // A dialog one Enter on its first focus accepted: the fault's text, and how many questions and
    // questions whose Enter goes on were asked until then.
    struct AcceptedByEnter {
        QString where;
        qsizetype asked;
        qsizetype going;
    };

    // The dialogs one Enter on the first focus accepted while a command ran: their process, which
    // ran after them, asked nothing and stored nothing (`stamp`: where the files stood before the
    // command). With Enter accepting dialogs, each of its questions kept the safe answer on Enter.
    void startedByEnter(const QList<AcceptedByEnter>& accepted,
                        const std::pair<qint64, std::optional<YearStamp>>& stamp)
    {
        for (const AcceptedByEnter& dialog : accepted) {
            if (basMainSystem().gDefaultButton) {
                for (const QString& text : refusing->enterRemoves.mid(dialog.going))
                    addFault(QStringLiteral("%1: it accepts the dialog, and Enter on its process's \"%2\" goes on")
                                 .arg(dialog.where, text));
            } else if (const QString asking = processQuestions(dialog.asked); !asking.isEmpty()) {
                addFault(QStringLiteral("%1: it accepts the dialog, whose process asks \"%2\"")
                             .arg(dialog.where, asking));
            } else if (storedStamp() != stamp) {
                addFault(dialog.where + QStringLiteral(": it accepts the dialog, whose process stores"));
            }
        }
    }

    // The road ends in a command that opens the stored record at a list's cursor.
    static bool opensStoredRecord(const QString& how)
    {
        static const QStringList Openers = {QStringLiteral("Edit"), QStringLiteral("Abrir"), QStringLiteral("Editar"),
                                            QStringLiteral("Serie Info")};
        const QString command = how.section(QStringLiteral(" > "), -1);
        return Openers.contains(command);
    }

    // The window's lists that show rows.
    static QList<QAbstractItemView*> listsWithRows(QWidget& window)
    {
        QList<QAbstractItemView*> lists;
        for (QAbstractItemView* list : window.findChildren<QAbstractItemView*>())
            if (list->window() == window.window() && list->isVisibleTo(&window) && !qobject_cast<QHeaderView*>(list)
                && list->model() && list->selectionModel() && list->model()->rowCount(list->rootIndex()) > 0)
                lists << list;
        return lists;
    }

    // A command a person can give a window: a button, an action of the window
    // or of the menus that act on the active list, a key its list takes.
    struct Command {
        QString name;
        std::function<void()> give;
    };

    // Every command of `window` but those that leave it, in that order.
    QList<Command> commandsOf(QWidget& window, const QList<QAbstractItemView*>& lists) const
    {
        QList<Command> commands;
        // A box's own buttons and actions (a combo's arrow, a tab strip's scroll, a line edit's clear) are the box's.
        const auto ofABox = [](QObject* object) {
            for (QObject* at = object; at; at = at->parent())
                if (qobject_cast<QLineEdit*>(at) || qobject_cast<QAbstractSpinBox*>(at) || qobject_cast<QComboBox*>(at)
                    || qobject_cast<QTabBar*>(at) || qobject_cast<QAbstractItemView*>(at))
                    return true;
            return false;
        };
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            const QString caption = button->text().remove(u'&');
            if (button->window() != window.window() || !button->isVisibleTo(&window) || !button->isEnabled()
                || button->isCheckable() || QString(caption).remove(u'.').trimmed().isEmpty()
                || ButtonKeys::isLeaveCaption(button->text()) || ofABox(button->parent()))
                continue;
            commands.append({caption, [button = QPointer<QAbstractButton>(button)] {
                                 if (button && button->isVisible() && button->isEnabled())
                                     button->click();
                             }});
        }
        const auto addAction = [&](QAction* action) {
            if (!action || !action->isEnabled() || !action->isVisible() || action->isSeparator() || action->menu())
                return;
            const QString name = action->text().isEmpty() ? action->shortcut().toString() : action->text().remove(u'&');
            if (!name.isEmpty())
                commands.append({name, [action = QPointer<QAction>(action)] {
                                     if (action && action->isEnabled())
                                         action->trigger();
                                 }});
        };
        for (QAbstractItemView* list : lists)
            for (const QKeySequence& key : {QKeySequence(Qt::Key_Delete), QKeySequence(Qt::CTRL | Qt::Key_D)})
                commands.append({key.toString(), [list = QPointer<QAbstractItemView>(list), key] {
                                     if (!list)
                                         return;
                                     list->setFocus(Qt::OtherFocusReason);
                                     QTest::keyClick(list, key[0].key(), key[0].keyboardModifiers());
                                 }});
        // The menus act on the active child window's list.
        const auto* child = qobject_cast<QMdiSubWindow*>(window.parentWidget());
        if (child && main->mdiArea()->activeSubWindow() == child) {
            if (QMenu* contextual = main->ContextualBrowser())
                for (QAction* action : contextual->actions())
                    addAction(action);
            for (const char* entry : {"mnuArcAbrir", "mnuEditBorrar"})
                addAction(main->menuItem(QString::fromLatin1(entry)));
        }
        for (QAction* action : window.findChildren<QAction*>())
            if (!ofABox(action->parent()))
                addAction(action);
        for (QShortcut* shortcut : window.findChildren<QShortcut*>())
            if (shortcut->isEnabled() && !ofABox(shortcut->parent()))
                commands.append({shortcut->key().toString(), [shortcut = QPointer<QShortcut>(shortcut)] {
                                     if (shortcut && shortcut->isEnabled())
                                         emit shortcut->activated();
                                 }});
        return commands;
    }

    // What a person sees of a window a command opened: its name, caption, labels and boxes.
    static QString seen(QWidget& window)
    {
        QStringList boxes;
        for (QLabel* label : window.findChildren<QLabel*>())
            if (label->isVisibleTo(&window))
                boxes << label->text();
        for (QLineEdit* box : window.findChildren<QLineEdit*>())
            if (box->isVisibleTo(&window))
                boxes << box->text();
        // A clock moves between two givings of one command.
        static const QRegularExpression clock(QStringLiteral("\\b\\d{1,2}:\\d{2}(:\\d{2})?\\b"));
        return QStringLiteral("%1 \"%2\" [%3]")
            .arg(window.objectName(), window.windowTitle(), boxes.join(u'|'))
            .replace(clock, QStringLiteral("hh:mm"));
    }

    // Gives `command` once, every question answered as the refusing prompter
    // does, and closes what it opened: what it asked and told, what it opened
    // and showed there, whether it stored something.
    QString outcomeOf(const Command& command, const QString& window, bool onARow)
    {
        if (const auto& clipboard = basMainSystem().gClipboard)
            clipboard->Clear();
        const qsizetype told = refusing->told.size();
        const QList<QWidget*> before = shownWindows();
        const auto stamp = storedStamp();
        probed.clear();
        probing = true;
        try {
            command.give();
        } catch (const std::exception& error) {
            probed << QString::fromUtf8(error.what());
        }
        settle();
        probing = false;
        QStringList outcome = refusing->told.mid(told) + probed;
        for (QWidget* opened : shownWindows())
            if (!before.contains(opened)) {
                outcome << seen(*opened);
                closeWindow(*opened);
            }
        if (storedStamp() != stamp) {
            outcome << QStringLiteral("stored");
            const QString fault = QStringLiteral("%1 > %2: acts on the row at once, asking nothing").arg(window, command.name);
            if (onARow && refusing->told.size() == told && !faults.contains(fault))
                addFault(fault);
        }
        // A command given with no row at the cursor, which a person cannot do, is no fault of the error box.
        for (; errorsSeen < env.errors->reports().size(); ++errorsSeen)
            outcome << QStringLiteral("error box: ") + env.errors->reports()[errorsSeen].description;
        return outcome.join(QStringLiteral(" / "));
    }

    // Puts every list of `lists` on `row` (its last when it has fewer), or on none (-1).
    static void putLists(const QList<QAbstractItemView*>& lists, int row)
    {
        for (QAbstractItemView* list : lists) {
            if (!list)
                continue;
            if (row < 0) {
                const QSignalBlocker quiet(list->selectionModel());
                list->selectionModel()->clear();
            } else {
                SelectedRow::select(*list, std::min(row, list->model()->rowCount(list->rootIndex()) - 1));
            }
        }
        settle();
    }

    // The commands of `window` that act on the row at its list's cursor, by
    // what they do: each is given with no row at the cursor and on each of the
    // first rows, and one whose outcome changes with the row acts on it.
    // Commands that do the same on every row (a key that presses a button) are
    // one, named by the first found; one that moves a tab strip is a way
    // through the window. An editor's delete and void act on its own record:
    // there only a list's "Abrir" counts. Printing and totals read the records
    // as they are stored now (and a copy is pasted as it is stored then):
    // nobody decides on what a list showed.
    QStringList rowCommandsOf(QWidget& window)
    {
        const QList<QAbstractItemView*> found = listsWithRows(window);
        if (found.isEmpty())
            return {};
        if (storesTypedWork(window)) {
            const QList<QAbstractButton*> buttons = window.findChildren<QAbstractButton*>();
            const bool opens = std::any_of(buttons.begin(), buttons.end(), [&](QAbstractButton* button) {
                return button->window() == window.window() && button->isVisibleTo(&window)
                       && button->text().remove(u'&') == QStringLiteral("Abrir");
            });
            return opens ? QStringList{QStringLiteral("Abrir")} : QStringList();
        }
        QList<QPointer<QAbstractItemView>> lists;
        for (QAbstractItemView* list : found)
            lists << list;
        const auto put = [&](int row) {
            QList<QAbstractItemView*> alive;
            for (const QPointer<QAbstractItemView>& list : lists)
                if (list)
                    alive << list.data();
            putLists(alive, row);
        };
        int rows = 0;
        for (QAbstractItemView* list : found)
            rows = std::max(rows, list->model()->rowCount(list->rootIndex()));
        constexpr int RowsTried = 4;
        static const QStringList ReadingOnly = {QStringLiteral("Imprimir"), QStringLiteral("Vista Previa"),
                                                QStringLiteral("Totalizar..."), QStringLiteral("Copiar")};
        QList<QStringList> outcomes;
        QStringList names;
        // The window's tab strips, as they stand.
        QList<std::pair<QPointer<QTabBar>, int>> strips;
        for (QTabBar* strip : window.findChildren<QTabBar*>())
            strips.append({strip, strip->currentIndex()});
        // A command that moves a tab strip shows other rows: it is a way through the window, which goes back.
        const auto movedTabs = [&] {
            bool moved = false;
            for (const auto& [strip, index] : strips)
                if (strip && strip->currentIndex() != index) {
                    strip->setCurrentIndex(index);
                    moved = true;
                }
            if (moved)
                settle();
            return moved;
        };
        for (const Command& command : commandsOf(window, found)) {
            if (!window.isVisible())
                break;
            if (ReadingOnly.contains(command.name))
                continue;
            QStringList each;
            bool navigates = false;
            for (int row = -1; row < std::min(rows, RowsTried) && window.isVisible() && !navigates; ++row) {
                put(row);
                each << outcomeOf(command, window.objectName(), row >= 0);
                navigates = movedTabs();
            }
            if (navigates)
                continue;
            if (outcomes.contains(each))
                continue;
            outcomes << each;
            if (each.size() > 1 && each.count(each.first()) != each.size())
                names << command.name;
        }
        if (window.isVisible())
            put(0);
        return names;
    }

    // Names the commands of `window` that act on a list's row, once a window
    // (its list may fill only from its own buttons: a query, a day opened).
    void findRowCommands(QWidget& window)
    {
        if (!findingRowCommands || !window.isVisible() || rowCommandsFound.contains(window.objectName())
            || listsWithRows(window).isEmpty())
            return;
        rowCommandsFound.insert(window.objectName());
        for (const QString& command : rowCommandsOf(window))
            rowCommands.insert(window.objectName() + QStringLiteral(" > ") + command);
    }

    // A dialog opens on the answer that starts nothing: Enter on its first focus presses no button that goes on.
    static QString enterStartsFault(QWidget& window)
    {
        if (!qobject_cast<QDialog*>(&window))
            return {};
        auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
        // "..." only opens a chooser.
        if (!button || !window.isAncestorOf(button) || ButtonKeys::isLeaveCaption(button->text())
            || QString(button->text()).remove(u'.').isEmpty())
            return {};
        return QStringLiteral("it opens with the focus on \"%1\": Enter presses it").arg(button->text());
    }

    // A window that stores what is typed into it: it saves by Ctrl+G or by a "Guardar" button of
    // its own (not of a dialog it holds, such as a list's editor).
    static bool storesTypedWork(QWidget& window)
    {
        if (qobject_cast<EditorFrame*>(&window))
            return true;
        const auto own = [&window](const QObject* part) {
            const auto* widget = qobject_cast<const QWidget*>(part);
            return widget && widget->window() == window.window();
        };
        const QKeySequence saveKey(Qt::CTRL | Qt::Key_G);
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
            if (own(button) && button->isVisibleTo(&window) && button->text().remove(u'&') == QStringLiteral("Guardar"))
                return true;
        for (QAction* action : window.findChildren<QAction*>())
            if (own(action->parent()) && action->shortcut() == saveKey)
                return true;
        for (QShortcut* shortcut : window.findChildren<QShortcut*>())
            if (own(shortcut->parent()) && shortcut->key() == saveKey && shortcut->isEnabled())
                return true;
        return false;
    }

    // The window's first box a person can type text into, from where its focus stands.
    static QLineEdit* firstTypingBox(QWidget& window)
    {
        QWidget* start = QApplication::focusWidget();
        if (!start || !window.isAncestorOf(start))
            start = &window;
        QWidget* at = start;
        do {
            auto* box = qobject_cast<QLineEdit*>(at);
            if (box && window.isAncestorOf(box) && box->isVisible() && box->isEnabled() && !box->isReadOnly()
                && (box->focusPolicy() & Qt::TabFocus) && !qobject_cast<QComboBox*>(box->parentWidget())
                && !qobject_cast<QAbstractSpinBox*>(box->parentWidget()))
                return box;
            at = at->nextInFocusChain();
        } while (at && at != start);
        return nullptr;
    }

    // Where a person first types into the window: a box from its focus on, a grid's cell, or a box on
    // another of its tabs (a window that opens on a list or a date may take text only there).
    static QLineEdit* typingPlace(QWidget& window)
    {
        if (QLineEdit* box = firstTypingBox(window))
            return box;
        for (Grid* grid : window.findChildren<Grid*>()) {
            if (!grid->isVisible() || !grid->isEnabled())
                continue;
            grid->setFocus(Qt::TabFocusReason);
            settle();
            // The grid hands its focus to the editor of its current cell.
            auto* cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            if (cell && grid->isAncestorOf(cell) && cell->isEnabled() && !cell->isReadOnly())
                return cell;
        }
        for (QTabBar* strip : window.findChildren<QTabBar*>()) {
            for (int tab = 0; tab < strip->count() && strip->isVisible(); ++tab) {
                if (!strip->isTabEnabled(tab))
                    continue;
                strip->setCurrentIndex(tab);
                settle();
                if (QLineEdit* box = firstTypingBox(window))
                    return box;
            }
        }
        // A box that one of a list's choices opens (a page's own size).
        const auto* frame = qobject_cast<const EditorFrame*>(&window);
        const bool wasDirty = frame && frame->isDirty();
        for (QComboBox* choices : window.findChildren<QComboBox*>()) {
            if (!choices->isVisible() || !choices->isEnabled() || choices->isEditable())
                continue;
            const int shown = choices->currentIndex();
            for (int choice = 0; choice < choices->count(); ++choice) {
                choices->setCurrentIndex(choice);
                emit choices->activated(choice);
                settle();
                if (QLineEdit* box = firstTypingBox(window))
                    return box;
            }
            choices->setCurrentIndex(shown);
            emit choices->activated(shown);
            settle();
        }
        // The choices tried changed nothing a person typed.
        if (auto* editor = qobject_cast<EditorFrame*>(&window); editor && !wasDirty)
            editor->markClean();
        return nullptr;
    }

    // Where the company's and the year's files stand: equal stamps, nothing stored in between.
    static std::pair<qint64, std::optional<YearStamp>> storedStamp()
    {
        const MainSystem& system = basMainSystem();
        const qint64 company =
            system.gEmpresa && system.gEmpresa->Connection() ? test::ownCommits(*system.gEmpresa->Connection()) : 0;
        return {company, system.gAnno ? yearStamp(*system.gAnno) : std::nullopt};
    }

    // Typed into its first box, Esc and Enter on what it asks: an editor keeps the typed value
    // on screen and stores nothing. The box gets its own text back after.
    void keepsTypedWork(QWidget& window, const QString& name, const QString& how)
    {
        if (!storesTypedWork(window))
            return;
        savingWindows.insert(window.objectName());
        QApplication::setActiveWindow(window.window());
        QLineEdit* box = typingPlace(window);
        if (!box)
            return;
        box->setFocus(Qt::TabFocusReason);
        settle();
        if (QApplication::focusWidget() != box)
            return;
        typedWindows.insert(window.objectName());
        const QString original = box->text();
        const auto before = storedStamp();
        QTest::keyClicks(box, QStringLiteral("9"));
        const QString typed = box->text();
        if (typed == original)
            return;
        const qsizetype asked = refusing->told.size();
        refusing->pressingEnter = true;
        runCaught(how + QStringLiteral(" > Esc, Enter"), [&] { QTest::keyClick(box, Qt::Key_Escape); });
        refusing->pressingEnter = false;
        settle();
        const QString questions = refusing->told.mid(asked).join(QStringLiteral(" / "));
        const QString where = QStringLiteral("%1: typed \"9\" in %2, Esc, Enter (asked: %3)")
                                  .arg(name, box->objectName(), questions);
        if (!window.isVisible())
            addFault(where + QStringLiteral(": the window closed and the typed value is gone   [opened by ") + how + u']');
        else if (box->text().trimmed() != typed.trimmed())
            addFault(where + QStringLiteral(": the box shows \"") + box->text() + QStringLiteral("\"   [opened by ")
                     + how + u']');
        else if (questions.isEmpty())
            addFault(where + QStringLiteral(": Esc asks nothing about the typed value   [opened by ") + how + u']');
        if (storedStamp() != before)
            addFault(where + QStringLiteral(": something was stored   [opened by ") + how + u']');
        if (window.isVisible()) {
            box->setText(original);
            if (auto* editor = qobject_cast<EditorFrame*>(&window))
                editor->markClean();
        }
    }

    // One letter, one meaning: Alt+C is "Cerrar" or "Cancelar" in every window and starts nothing else.
    static QStringList leaveLetterFaults(QWidget& window, const QString& name)
    {
        const QKeySequence leave(Qt::ALT | Qt::Key_C);
        QStringList faults;
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            if (!button->isVisibleTo(&window) || button->text().isEmpty())
                continue;
            const bool leaving = ButtonKeys::isLeaveCaption(button->text());
            if (leaving != (QKeySequence::mnemonic(button->text()) == leave))
                faults << QStringLiteral("%1: the button \"%2\" %3 the letter C")
                              .arg(name, button->text(), leaving ? QStringLiteral("lacks") : QStringLiteral("takes"));
        }
        return faults;
    }

    // A transfer asks for a destination other than its warehouse, which the data may
    // not have: the first offered type that asks for none is taken instead.
    static void takeAnOfferedTypeThatIsNoTransfer(QWidget& modal)
    {
        auto* destination = modal.findChild<QComboBox*>(QStringLiteral("cmbBodegaDestino"));
        auto* types = modal.findChild<QComboBox*>(QStringLiteral("Combo2"));
        if (!destination || !types || !types->isEnabled())
            return;
        for (int entry = 0; entry < types->count() && destination->isVisibleTo(&modal); ++entry)
            types->setCurrentIndex(entry);
    }

    void catchModal()
    {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            return;
        }
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal || handling.contains(modal))
            return;
        // A command given to learn what it does: what it opened is seen and closed.
        if (probing) {
            probed << seen(*modal);
            if (auto* editor = qobject_cast<EditorFrame*>(modal.data()))
                editor->markClean();
            if (auto* dialog = qobject_cast<QDialog*>(modal.data()))
                dialog->reject();
            else
                modal->close();
            return;
        }
        handling.append(modal);
        const QString name = modal->objectName();
        // A timer's slot does not run again inside itself: a second one watches the nested windows.
        QTimer nestedWatch;
        QObject::connect(&nestedWatch, &QTimer::timeout, [this] { catchModal(); });
        nestedWatch.start(5);
        // Named by the command that opened it: an editor opened on a stored record is checked as one.
        visit(*modal, roads.isEmpty() ? QStringLiteral("a modal window") : roads.last(),
              handling.size() == 1 ? modalSuffix : QString());
        if (handling.size() == 1)
            modalsOpened << name;
        // The windows a modal window opens from its buttons (one level deep) are checked too.
        if (handling.size() == 1 && choosing) {
            // What a new document asks first (its type, cash box, warehouse) is taken as offered,
            // so that the new document's editor opens and is checked.
            choosing = false;
            takeAnOfferedTypeThatIsNoTransfer(*modal);
            QWidget* at = QApplication::focusWidget();
            QTest::keyClick(at && modal->isAncestorOf(at) ? at : modal.data(), Qt::Key_Return);
        } else if (handling.size() == 1) {
            pressButtons(*modal, name);
        } else if (handling.size() <= MaxOpeningDepth) {
            pressOpeners(*modal);
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal.data()); dialog && dialog->isVisible())
            dialog->reject();
        else if (modal && modal->isVisible())
            modal->close();
        handling.removeAll(modal);
    }

    // A window opened from another's buttons opens the records it holds (a user's role, a stored
    // one too) and a record's print form, so that their editors are checked too; it starts nothing else.
    void pressOpeners(QWidget& window)
    {
        static const QStringList Openers = {QStringLiteral("Adicion"), QStringLiteral("Adicionar"),
                                            QStringLiteral("Abrir"), QStringLiteral("Editar"),
                                            QStringLiteral("Formulario")};
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            const QString caption = button->text().remove(u'&');
            if (window.isVisible() && button->isVisibleTo(&window) && button->isEnabled()
                && button->window() == &window && Openers.contains(caption))
                runCaught(window.objectName() + QStringLiteral(" > ") + caption, [button] { button->click(); });
        }
    }

    static void closeWindow(QWidget& window)
    {
        if (auto* editor = qobject_cast<EditorFrame*>(&window)) {
            editor->markClean();
            editor->hideWindow();
        } else if (auto* child = qobject_cast<QMdiSubWindow*>(window.parentWidget())) {
            child->close();
        } else {
            window.close();
        }
        settle();
        // A closed child window goes as it would between two commands, so that the next command makes it anew.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The windows a window opens from its own buttons, on every tab; they are closed again.
    void pressButtons(QWidget& window, const QString& name)
    {
        const auto pressAll = [&](QWidget& within, bool closeToo = true) {
            for (QPushButton* button : within.findChildren<QPushButton*>()) {
                if (!window.isVisible())
                    return;
                if (!button->isVisibleTo(&window) || !button->isEnabled() || button->window() != window.window())
                    continue;
                if (!closeToo && button->text().remove(u'&') == QStringLiteral("Cerrar"))
                    continue;
                const QString caption = button->text().remove(u'&');
                const bool removes = caption == QStringLiteral("Anular") || caption == QStringLiteral("Eliminar");
                const bool onARow = removes && !storesTypedWork(window) && hasCurrentRow(window);
                const qsizetype told = refusing->told.size();
                const QList<QWidget*> opened = opening(name + QStringLiteral(" > ") + caption, [&] {
                    removingIf(caption == QStringLiteral("Anular"), [&] {
                        confirmingIf(caption == QStringLiteral("Eliminar"), [button] { button->click(); });
                    });
                });
                for (QWidget* each : opened)
                    closeWindow(*each);
                if (onARow && opened.isEmpty() && refusing->told.size() == told)
                    addFault(QStringLiteral("%1 > %2: acts on the row at once, asking nothing").arg(name, caption));
                findRowCommands(window);
            }
        };
        for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
            for (int i = 0; i < tabs->count() && window.isVisible(); ++i) {
                tabs->setCurrentIndex(i);
                settle();
                pressAll(*tabs->widget(i));
            }
        }
        // A bare tab strip changes what the window's own buttons open (a catalog per tab):
        // every tab but the window's closing button, which the last pass presses.
        for (QTabBar* strip : window.findChildren<QTabBar*>()) {
            if (qobject_cast<QTabWidget*>(strip->parentWidget()))
                continue;
            for (int i = 0; i < strip->count() && window.isVisible(); ++i) {
                strip->setCurrentIndex(i);
                settle();
                pressAll(window, false);
            }
        }
        pressAll(window);
    }

    // The window shows a row at its cursor.
    static bool hasCurrentRow(QWidget& window)
    {
        for (QAbstractItemView* rows : window.findChildren<QAbstractItemView*>())
            if (rows->isVisible() && rows->model() && rows->model()->rowCount() > 0 && rows->currentIndex().isValid())
                return true;
        return false;
    }

    // The first row of the list window's rows is the one at the cursor.
    static void firstRow(ListWindow& list)
    {
        auto* window = dynamic_cast<QWidget*>(&list);
        for (QAbstractItemView* rows : window->findChildren<QAbstractItemView*>())
            if (rows->isVisible() && rows->model() && rows->model()->rowCount() > 0) {
                rows->setCurrentIndex(rows->model()->index(0, 0));
                break;
            }
    }

    // A list window's commands that open windows: new record, the stored record
    // at the cursor, filter, totals, print; in a sweep, the delete at the cursor.
    void exploreList(ListWindow& list, const QString& name)
    {
        const std::pair<const char*, std::function<void()>> commands[] = {
            {"Add",
             [&] {
                 const qsizetype told = refusing->told.size();
                 const qsizetype modals = modalsOpened.size();
                 const QList<QWidget*> before = shownWindows();
                 choosing = true;
                 list.Add();
                 choosing = false;
                 settle();
                 if (sweeping && modalsOpened.size() == modals && shownWindows() == before)
                     for (const QString& text : refusing->told.mid(told))
                         if (!text.contains(QStringLiteral(" > ")))
                             addFault(QStringLiteral("%1 > Add opens nothing and does not say where to make what it "
                                                     "needs: %2")
                                          .arg(name, text));
             }},
            {"Edit",
             [&] {
                 firstRow(list);
                 list.Edit();
             }},
            {"Filter", [&] { list.Filter(); }},
            {"Totalizar", [&] { list.Totalizar(); }},
            {"PrintDocument", [&] { list.PrintDocument(); }},
        };
        for (const auto& [command, run] : commands)
            explore(name + QStringLiteral(" > ") + QString::fromLatin1(command), run);
        // Outside a sweep the delete is asked and refused: its question is checked, nothing goes.
        auto& window = *dynamic_cast<QWidget*>(&list);
        actOnFirstRow(list, name + QStringLiteral(" > Remove"), [&] { confirmingIf(true, [&] { list.Remove(); }); });
        // A void is asked and refused, in every list that has one.
        for (QPushButton* button : window.findChildren<QPushButton*>())
            if (button->isVisibleTo(&window) && button->isEnabled()
                && button->text().remove(u'&') == QStringLiteral("Anular"))
                actOnFirstRow(list, name + QStringLiteral(" > Anular"),
                              [&] { removingIf(true, [button] { button->click(); }); });
    }

    // Runs `command` over the list's first row: a command that acts on a row asks first.
    void actOnFirstRow(ListWindow& list, const QString& how, const std::function<void()>& command)
    {
        explore(how, [&] {
            firstRow(list);
            const bool onARow = hasCurrentRow(*dynamic_cast<QWidget*>(&list));
            const qsizetype told = refusing->told.size();
            command();
            if (onARow && refusing->told.size() == told)
                addFault(QStringLiteral("%1: acts on the row at once, asking nothing").arg(how));
        });
    }

    // Checks the windows `action` opens, and the windows their buttons open, and closes them.
    void explore(const QString& how, const std::function<void()>& action)
    {
        for (QWidget* opened : opening(how, action)) {
            if (opened->isVisible())
                pressButtons(*opened, how);
            closeWindow(*opened);
        }
    }

    // A record list whose commands come from its own button bar, not from the
    // main window: a new record, and the stored record at the cursor.
    void exploreButtonBar(ctlListRecord& records, const QString& name)
    {
        const auto press = [&records](const QString& key) {
            ctlMenu& bar = *records.menu();
            for (int i = 0; i < ctlMenu::ButtonCount; ++i)
                if (bar.commandKey(i) == key && bar.button(i)->isEnabled())
                    bar.button(i)->click();
        };
        explore(name + QStringLiteral(" > Add"), [&] {
            choosing = true;
            press(QStringLiteral("Add"));
            choosing = false;
        });
        explore(name + QStringLiteral(" > Edit"), [&] {
            QAbstractItemView& rows = *records.listView();
            if (rows.model() && rows.model()->rowCount() > 0)
                rows.setCurrentIndex(rows.model()->index(0, 0));
            press(QStringLiteral("Open"));
        });
        if (sweeping)
            explore(name + QStringLiteral(" > Del"), [&] {
                QAbstractItemView& rows = *records.listView();
                if (rows.model() && rows.model()->rowCount() > 0)
                    rows.setCurrentIndex(rows.model()->index(0, 0));
                confirmingIf(true, [&] { press(QStringLiteral("Del")); });
            });
    }

    // The settlement window holds one day at a time: the day the shop's data
    // stored a settlement for, what that day invoices, and a day without one.
    void exploreSettlement(frmOpenLiquidacion& window, const QString& name)
    {
        auto* day = window.findChild<CheckedDateEdit*>(QStringLiteral("dtpFecha"));
        auto* open = window.findChild<QPushButton*>(QStringLiteral("cmdOpen"));
        auto* cancel = window.findChild<QPushButton*>(QStringLiteral("cmdCancel"));
        auto* invoice = window.findChild<QPushButton*>(QStringLiteral("cmdFacturar"));
        ASSERT_TRUE(day && open && cancel && invoice);
        day->setDate(shopDay);
        open->click();
        settle();
        EXPECT_EQ(window.SettlementMode(), frmOpenLiquidacion::StoredSettlement);
        visit(window, name + QStringLiteral(" > Abrir"));
        explore(name + QStringLiteral(" > Abrir > Facturar"), [&] {
            choosing = true;
            invoice->click();
            choosing = false;
        });
        cancel->click();
        day->setDate(shopDay.addDays(1));
        open->click();
        settle();
        EXPECT_EQ(window.SettlementMode(), frmOpenLiquidacion::NewSettlement);
        visit(window, name + QStringLiteral(" > Abrir otro dia"), QStringLiteral("-nuevo"));
        cancel->click();
        settle();
    }

    // Checks a window a command opened, what its commands and buttons open, and closes it.
    void exploreOpened(QWidget& opened, const QString& how)
    {
        if (auto* list = dynamic_cast<ListWindow*>(&opened)) {
            exploreList(*list, how);
        } else {
            auto* settlement = qobject_cast<frmOpenLiquidacion*>(&opened);
            if (settlement && !sweeping)
                exploreSettlement(*settlement, how);
            else if (auto* records = opened.findChild<ctlListRecord*>())
                exploreButtonBar(*records, how);
            if (opened.isVisible())
                pressButtons(opened, how);
        }
        closeWindow(opened);
    }

    // Every command of the menus but those that leave the company, with what its windows open:
    // what a command asks on its way, and what its dialogs ask as they start their process,
    // Enter starts nothing.
    void exploreMenuCommands();

    // Every report of the Reports menu, by its name; returns those that opened no dialog.
    QStringList exploreReports()
    {
        QStringList withoutDialog;
        for (const MenuEntry& entry : menuEntries()) {
            if (entry.command != MenuEntry::Command::Code || entry.code < FirstReportGroup ||
                entry.code > LastReportGroup || entry.text.isEmpty())
                continue;
            TargetCall call;
            call.code = entry.code;
            call.name = entry.text;
            call.mainWindow = main.get();
            // A dialog that serves several reports is checked with each one's own lists and captions.
            modalSuffix = u'.' + entry.text;
            modalsOpened.clear();
            explore(entry.text, [&] { targetRegistry().run(target::RunReport, call); });
            modalSuffix.clear();
            if (modalsOpened.isEmpty())
                withoutDialog << entry.text;
        }
        return withoutDialog;
    }

    test::ShellEnvironment env;
    std::shared_ptr<RefusingPrompter> refusing = std::make_shared<RefusingPrompter>();
    PrompterScope refusingScope{refusing};
    std::unique_ptr<frmMainSystem> main;
    QTimer modalWatch;
    QList<QPointer<QWidget>> handling;  // the modal windows being checked, outermost first
    QStringList roads;  // the commands running, outermost first
    // The dialogs one Enter on the first focus accepted, for the command that opened them.
    QList<AcceptedByEnter> acceptedByEnter;
    bool choosing = false;  // the next modal window chooses what a new record is
    QDate shopDay;
    QString modalSuffix;  // added to the name of the next outermost modal window
    QStringList modalsOpened;  // the outermost modal windows, by name, as they open
    QSet<QString> checked;
    QSet<QString> rowCommands;  // "window > command": the commands found to act on a list's row
    QSet<QString> rowCommandsFound;  // the windows whose commands were tried
    bool findingRowCommands = true;
    bool probing = false;  // a command is given to learn what it does
    QStringList probed;  // what the command given opened
    QSet<QString> savingWindows;  // the windows checked that store what is typed into them
    QSet<QString> typedWindows;  // those of them the check typed into, on one record at least
    QStringList faults;
    qsizetype errorsSeen = 0;  // the error reports already named as faults
    bool pictures = true;  // a picture of each window is saved
    bool sweeping = false;  // lists are also asked to delete, and the delete confirmed
};

TEST_F(LayoutCheck, EveryReachableWindowIsReadableOnA1366x768Screen)
{
    // Pictures of windows that no longer open must not linger.
    QDir(QStringLiteral(NV_SCREENS_DIR)).removeRecursively();
    const QStringList targets = targetRegistry().names();
    ASSERT_FALSE(targets.isEmpty());
    for (const QString& target : targets) {
        // Creating a company would leave this one.
        if (target.contains(QStringLiteral("CreateCompany")))
            continue;
        TargetCall call;
        call.name = target;
        call.mainWindow = main.get();
        for (QWidget* opened : opening(target, [&] { targetRegistry().run(target, call); }))
            exploreOpened(*opened, target);
    }
    const QStringList reportsWithoutDialog = exploreReports();
    EXPECT_TRUE(reportsWithoutDialog.isEmpty()) << reportsWithoutDialog.join(u' ').toStdString();
    for (const QString& kind : lookupLists().kinds())
        opening(kind, [&] { lookupLists().showLookupList(kind, QString(), main.get()); });

    QStringList unreached;
    for (const char* expected : ExpectedWindows)
        if (!checked.contains(QString::fromLatin1(expected)))
            unreached << QString::fromLatin1(expected);
    EXPECT_TRUE(unreached.isEmpty()) << "not opened: " << unreached.join(u' ').toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    // Every window that stores what is typed is typed into, to see Esc keep it.
    QStringList untyped = (savingWindows - typedWindows).values();
    untyped.sort();
    EXPECT_TRUE(untyped.isEmpty()) << "windows that save where the check found nowhere to type: "
                                   << untyped.join(u' ').toStdString();
    // Every command on a list's row is one a list sweep tries, and the sweeps try no list the program lost.
    QStringList unswept;
    for (const QString& command : rowCommands)
        if (!sweptCommands().contains(command))
            unswept << command;
    unswept.sort();
    EXPECT_TRUE(unswept.isEmpty()) << "commands on a list's row no list sweep tries:\n"
                                   << unswept.join(u'\n').toStdString();
    QSet<QString> listsFound;
    for (const QString& command : rowCommands)
        listsFound.insert(command.section(QStringLiteral(" > "), 0, 0));
    QStringList gone;
    for (const QString& list : sweptLists())
        if (!listsFound.contains(list))
            gone << list;
    EXPECT_TRUE(gone.isEmpty()) << "swept but not reached as a list with a command on a row: "
                                << gone.join(u' ').toStdString();
}

// Every entry of every menu shows a letter, none shared within its menu.
TEST_F(LayoutCheck, EveryMenuEntryHasALetterOfItsOwnWithinItsMenu)
{
    QStringList menuFaults;
    const std::function<void(const QString&, const QList<QAction*>&)> walk = [&](const QString& path,
                                                                                const QList<QAction*>& actions) {
        QHash<QKeySequence, QString> letters;
        for (QAction* action : actions) {
            if (action->isSeparator() || action->text().isEmpty() || !action->isVisible())
                continue;
            const QString caption = action->text();
            const QKeySequence letter = QKeySequence::mnemonic(caption);
            if (letter.isEmpty())
                menuFaults << QStringLiteral("%1 > %2: no letter").arg(path, caption);
            else if (letters.contains(letter))
                menuFaults << QStringLiteral("%1 > %2: shares its letter with %3").arg(path, caption, letters[letter]);
            else
                letters.insert(letter, caption);
            if (QMenu* sub = action->menu())
                walk(path + QStringLiteral(" > ") + caption, sub->actions());
        }
    };
    walk(QStringLiteral("menu bar"), main->menuBar()->actions());
    EXPECT_TRUE(menuFaults.isEmpty()) << menuFaults.join(u'\n').toStdString();
}

// What a new company holds: only what ships, or also the masters a newcomer
// makes first, with codes of their own choosing.
enum class Holding { Shipped, NewcomersMasters };

class NewCompanySweep : public LayoutCheck, public testing::WithParamInterface<Holding> {
protected:
    NewCompanySweep()
    {
        pictures = false;
        sweeping = true;
        findingRowCommands = false;
    }

    void fillCompany() override
    {
        if (GetParam() == Holding::NewcomersMasters)
            test::storeNewcomersMasters(*basMainSystem().gAnno);
    }
};

// Every command of the menus, and every list's Adicionar, Abrir and Eliminar
// (its question answered Yes), reach no error box and say what they need.
TEST_P(NewCompanySweep, EveryMenuCommandAndListCommandKeepsClearOfTheErrorBox)
{
    exploreMenuCommands();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Holdings, NewCompanySweep, testing::Values(Holding::Shipped, Holding::NewcomersMasters),
                         [](const testing::TestParamInfo<Holding>& holding) {
                             return holding.param == Holding::Shipped ? "OnlyWhatShips" : "NewcomersMasters";
                         });

// The workstation setting "DefaultButton" on: Enter accepts a dialog, as the
// setting asks, and every question a process then asks keeps the safe answer on Enter.
class DefaultButtonSweep : public LayoutCheck {
protected:
    DefaultButtonSweep()
    {
        pictures = false;
        sweeping = true;
    }

    // Set once the workstation's settings are read, as the company window sets it.
    void fillCompany() override
    {
        basMainSystem().gDefaultButton = true;
        test::storeNewcomersMasters(*basMainSystem().gAnno);
    }
    void TearDown() override
    {
        basMainSystem().gDefaultButton = false;
        LayoutCheck::TearDown();
    }
};

TEST_F(DefaultButtonSweep, EnterOnAProcessDialogsFirstFocusLeavesItsQuestionsOnTheSafeAnswer)
{
    exploreMenuCommands();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

void LayoutCheck::exploreMenuCommands()
{
    for (const MenuEntry& entry : menuEntries()) {
        QAction* action = main->menuItem(entry.name);
        // Creating a company or opening another would leave this one; a list's own commands come with each list.
        if (!action || !action->isVisible() || !action->isEnabled() ||
            (entry.flags & (MenuEntry::Submenu | MenuEntry::Separator)) || entry.command == MenuEntry::Command::Route ||
            entry.command == MenuEntry::Command::Window || entry.name == QStringLiteral("mnuArcCrearEmpresa"))
            continue;
        const QString how = entry.parent + QStringLiteral(" > ") + QString(entry.caption).remove(u'&');
        // What a menu command asks on its way, and what its dialogs ask as they start their process: Enter starts nothing.
        for (QWidget* opened : opening(how, [&] { removingIf(true, [&] { action->trigger(); }); }))
            exploreOpened(*opened, how);
    }
}

}  // namespace
}  // namespace nv
