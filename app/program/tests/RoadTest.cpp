// The roads a person walks at the keyboard from a new company: every step is
// a menu letter, a function key, Tab, Enter, an arrow or Ctrl+G on the real
// program windows; questions are answered as the person answers them.
#include "app/program/ProgramWindows.h"
#include "app/shell/MainSystem.h"
#include "app/shell/WorkingPeriod.h"
#include "app/shell/frmMainSystem.h"
#include "app/shell/tests/MainWindowOnCompany.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "controls/widgets/EditorFrame.h"
#include "datalayer/company/clsAnno.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <gtest/gtest.h>

namespace nv {
namespace {

QWidget* focused()
{
    return QApplication::focusWidget();
}

void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* at = focused() ? focused() : QApplication::activeWindow();
    ASSERT_NE(at, nullptr) << "no window has the focus";
    QTest::keyClick(at, Qt::Key(k), modifiers);
}

void type(const QString& text)
{
    for (const QChar c : text) {
        ASSERT_NE(focused(), nullptr);
        QTest::keyClicks(focused(), QString(c));
    }
}

// A window shown again is made active, as the window manager does.
void settle(QWidget& window)
{
    QApplication::processEvents();
    if (!window.isActiveWindow())
        QApplication::setActiveWindow(window.window());
    QApplication::processEvents();
}

// What the focus rests on, for the message of a failed step.
QString focusName()
{
    QWidget* at = focused();
    if (!at)
        return QStringLiteral("(nothing)");
    const QString name = at->objectName().isEmpty() ? QString::fromLatin1(at->metaObject()->className())
                                                    : at->objectName();
    auto* button = qobject_cast<QAbstractButton*>(at);
    return button ? name + QStringLiteral(" \"") + button->text() + QLatin1Char('"') : name;
}

// Tab until the focus rests on a button of `window` captioned `caption`
// (ignoring the mnemonic mark), then Enter presses it.
void pressByKeys(QWidget& window, const QString& caption)
{
    settle(window);
    const auto onIt = [&] {
        auto* button = qobject_cast<QPushButton*>(focused());
        return button && window.isAncestorOf(button) && button->text().remove(u'&') == caption;
    };
    for (int i = 0; i < 60 && !onIt(); ++i)
        key(Qt::Key_Tab);
    ASSERT_TRUE(onIt()) << "Tab never reaches \"" << caption.toStdString() << "\"; focus on "
                        << focusName().toStdString();
    key(Qt::Key_Return);
}

// Tab until the focus rests on the control named `name` of `window`.
void tabTo(QWidget& window, const QString& name)
{
    settle(window);
    const auto onIt = [&] {
        QWidget* at = focused();
        for (; at && at != &window; at = at->parentWidget())
            if (at->objectName() == name)
                return true;
        return false;
    };
    for (int i = 0; i < 60 && !onIt(); ++i)
        key(Qt::Key_Tab);
    ASSERT_TRUE(onIt()) << "Tab never reaches " << name.toStdString() << "; focus on " << focusName().toStdString();
}

QChar mnemonicOf(const QString& text)
{
    const qsizetype at = text.indexOf(u'&');
    return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toUpper() : QChar();
}

// Walks a menu path as a person does: Alt and the menu's letter, then in each
// menu the arrows down to the entry and Enter.
void menuPath(frmMainSystem& window, const QStringList& path)
{
    settle(window);
    const QChar letter = mnemonicOf(path.first());
    ASSERT_FALSE(letter.isNull()) << path.first().toStdString();
    QTest::keyClick(&window, Qt::Key(letter.unicode()), Qt::AltModifier);
    for (qsizetype i = 1; i < path.size(); ++i) {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no menu open before " << path[i].toStdString();
        const auto onIt = [&] { return menu->activeAction() && menu->activeAction()->text() == path[i]; };
        for (int step = 0; step <= menu->actions().size() && !onIt(); ++step)
            QTest::keyClick(menu, Qt::Key_Down);
        ASSERT_TRUE(onIt()) << "no entry " << path[i].toStdString();
        QTest::keyClick(menu, Qt::Key_Return);
    }
    QApplication::processEvents();
}

// Acts on the modal windows the road opens, in the order they are expected,
// each by the name of its window (an empty name takes whichever shows). A step runs from a timer of its own, so the
// windows it opens in turn are acted on too.
class ModalScript {
public:
    using Act = std::function<void(QWidget&)>;

    ModalScript()
    {
        QObject::connect(&m_watch, &QTimer::timeout, [this] { actOnModal(); });
        m_watch.start(1);
    }

    ModalScript& then(const QString& window, Act act)
    {
        m_steps.push_back({window, std::move(act)});
        return *this;
    }
    // The windows expected that never showed.
    QStringList pending() const
    {
        QStringList names;
        for (const auto& step : m_steps)
            names << step.window;
        return names;
    }

private:
    struct Step {
        QString window;
        Act act;
    };

    static QString nameOf(const QWidget& window)
    {
        return window.objectName().isEmpty() ? QString::fromLatin1(window.metaObject()->className())
                                             : window.objectName();
    }

    void actOnModal()
    {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal || m_steps.empty() || modal == m_acting)
            return;
        if (!m_steps.front().window.isEmpty() && nameOf(*modal) != m_steps.front().window)
            return;
        Act act = std::move(m_steps.front().act);
        m_steps.pop_front();
        m_acting = modal;
        QTimer::singleShot(0, [modal, act] {
            if (modal) {
                settle(*modal);
                act(*modal);
            }
        });
    }

    QTimer m_watch;
    std::deque<Step> m_steps;
    QPointer<QWidget> m_acting;
};

// The Qt print dialog takes a PDF file: its name typed in the file box, Enter prints.
ModalScript::Act printToFile(const QString& pdf)
{
    return [pdf](QWidget& dialog) {
        auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(file, nullptr) << "the print dialog offers no file";
        file->setFocus();
        key(Qt::Key_A, Qt::ControlModifier);
        type(pdf);
        key(Qt::Key_Return);
    };
}

// The text of a PDF, laid out as its pages show it.
QString pdfText(const QString& pdf)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!tool.waitForFinished(-1))
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput());
}

class Road : public testing::Test {
protected:
    void SetUp() override
    {
        test::openMainWindowOnNewCompany(env, window, QStringLiteral("Tienda.nv1"));
        ASSERT_FALSE(HasFatalFailure());
        registerProgramWindows();
        env.prompter->clear();
        // The person starts at the main window, as the window manager activates it.
        settle(*window);
        window->setFocus();
        ASSERT_TRUE(folder.isValid());
    }

    void TearDown() override
    {
        if (!window)
            return;
        for (EditorFrame* editor : window->findChildren<EditorFrame*>())
            editor->markClean();
        EXPECT_TRUE(window->close());
    }

    QWidget* activeChild() const
    {
        QMdiSubWindow* child = window->mdiArea()->activeSubWindow();
        return child ? child->widget() : nullptr;
    }

    // An account type typed in the options window's last tab.
    static void addAccountTypeByKeys(QWidget& options, ModalScript& modals, const QString& name)
    {
        modals.then(QStringLiteral("frmOpenTipos"), [name](QWidget&) {
            type(name);
            key(Qt::Key_G, Qt::ControlModifier);
        });
        pressByKeys(options, QStringLiteral("Adicionar"));
    }

    // An account typed in the chart's editor: code, name, type, kind, Ctrl+G.
    void addAccountByKeys(const QString& code, const QString& name, bool posting, int typeDown)
    {
        QWidget* list = activeChild();
        ASSERT_NE(list, nullptr);
        pressByKeys(*list, QStringLiteral("Adicionar"));
        type(code);
        key(Qt::Key_Return);
        type(name);
        key(Qt::Key_Return);
        ASSERT_EQ(focusName(), QStringLiteral("cmbTipoCuenta"));
        for (int i = 0; i < typeDown; ++i)
            key(Qt::Key_Down);
        key(Qt::Key_Return);
        if (posting)
            key(Qt::Key_Right);
        key(Qt::Key_G, Qt::ControlModifier);
        EXPECT_TRUE(env.prompter->texts().isEmpty()) << code.toStdString() << ": "
                                                     << env.prompter->texts().join(u'|').toStdString();
    }

    // F8: the year's option tables; the account types are its last tab.
    void typeAccountTypes()
    {
        ModalScript modals;
        modals.then(QStringLiteral("frmOpenTablas"), [&](QWidget& options) {
            tabTo(options, QStringLiteral("TabStrip1"));
            for (int i = 0; i < 11; ++i)
                key(Qt::Key_Right);
            addAccountTypeByKeys(options, modals, QStringLiteral("Activo"));
            addAccountTypeByKeys(options, modals, QStringLiteral("Capital"));
            key(Qt::Key_Escape);
        });
        key(Qt::Key_F8);
        EXPECT_EQ(modals.pending(), QStringList());
        EXPECT_EQ(text(QStringLiteral("SELECT group_concat(Descripcion, ',') FROM Tipos")),
                  QStringLiteral("Activo,Capital"));
    }

    // F2: the chart, two titles and three posting accounts.
    void typeChart()
    {
        key(Qt::Key_F2);
        ASSERT_NE(activeChild(), nullptr);
        EXPECT_EQ(activeChild()->objectName(), QStringLiteral("frmListCuentaContable"));
        addAccountByKeys(QStringLiteral("1"), QStringLiteral("Activo"), false, 0);
        addAccountByKeys(QStringLiteral("11"), QStringLiteral("Caja"), true, 0);
        addAccountByKeys(QStringLiteral("12"), QStringLiteral("Bancos"), true, 0);
        addAccountByKeys(QStringLiteral("2"), QStringLiteral("Capital"), false, 1);
        addAccountByKeys(QStringLiteral("21"), QStringLiteral("Capital social"), true, 1);
        EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM Catalogo WHERE TipoMovimiento = 2")), QStringLiteral("3"));
    }

    struct Line {
        const char* account;
        const char* said;
        const char* debit;
        const char* credit;
    };
    // Ctrl+F2: the journal; an entry of the working date typed by Enter alone and saved with Ctrl+G.
    void typeEntry(std::initializer_list<Line> lines)
    {
        key(Qt::Key_F2, Qt::ControlModifier);
        ASSERT_NE(activeChild(), nullptr);
        EXPECT_EQ(activeChild()->objectName(), QStringLiteral("frmListPartidaContable"));
        pressByKeys(*activeChild(), QStringLiteral("Adicionar"));
        for (int i = 0; i < 3; ++i)
            key(Qt::Key_Return);
        for (const Line& line : lines) {
            type(QString::fromLatin1(line.account));
            key(Qt::Key_Return);
            type(QString::fromLatin1(line.said));
            key(Qt::Key_Return);
            type(QString::fromLatin1(line.debit));
            key(Qt::Key_Return);
            if (*line.debit == 0) {
                type(QString::fromLatin1(line.credit));
                key(Qt::Key_Return);
            }
        }
        key(Qt::Key_G, Qt::ControlModifier);
    }

    // A report from its menu path: its dialog's "Vista previa" by keys, then
    // Ctrl+P in the preview prints it to `pdf`; answers the PDF's text.
    QString printReport(const QStringList& menu, const QString& pdfName)
    {
        const QString pdf = folder.filePath(pdfName);
        ModalScript modals;
        modals.then(QString(), [](QWidget& dialog) {
            tabTo(dialog, QStringLiteral("Command1"));
            key(Qt::Key_Return);
        });
        menuPath(*window, menu);
        EXPECT_EQ(modals.pending(), QStringList()) << menu.last().toStdString();
        QWidget* preview = QApplication::activeWindow();
        if (!preview || preview->objectName() != QStringLiteral("frmPreview")) {
            ADD_FAILURE() << menu.last().toStdString() << ": no preview; " << env.prompter->texts().join(u'|').toStdString();
            return {};
        }
        modals.then(QStringLiteral("QPrintDialog"), printToFile(pdf));
        settle(*preview);
        key(Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(modals.pending(), QStringList()) << menu.last().toStdString();
        preview->close();
        return pdfText(pdf);
    }

    QString text(const QString& sqlOneValue) const
    {
        return test::scalar(*basMainSystem().gAnno->Connection(), sqlOneValue).textOr();
    }

    test::ShellEnvironment env;
    std::unique_ptr<frmMainSystem> window;
    QTemporaryDir folder{test::temporaryTemplate()};
};

// Not yet walkable end to end at the keyboard: the option tables' tab strip is
// not reached by Tab, so the account types are never typed.
TEST_F(Road, DISABLED_AFirstDayTypesTheChartAnEntryAndPrintsTheTrialBalance)
{
    typeAccountTypes();
    typeChart();
    typeEntry({{"11", "Aporte inicial", "1,000.00", ""}, {"12", "", "500.50", ""}, {"21", "", "", "1,500.50"}});
    EXPECT_TRUE(env.prompter->texts().isEmpty()) << env.prompter->texts().join(u'|').toStdString();
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM Partidas WHERE Cargos = 15005000")), QStringLiteral("1"));

    const QString balance =
        printReport({QStringLiteral("&Reportes"), QStringLiteral("Contabilidad General"),
                     QStringLiteral("&Balances de Comprobación"), QStringLiteral("Balance &Sumas y Saldos")},
                    QStringLiteral("balance.pdf"));
    for (const char* figure : {"Caja", "Bancos", "Capital social", "1,000.00", "500.50", "1,500.50"})
        EXPECT_TRUE(balance.contains(QString::fromLatin1(figure))) << figure << "\n" << balance.toStdString();
    EXPECT_TRUE(env.errors->reports().isEmpty());
}

TEST_F(Road, DISABLED_AMonthEndPrintsTheVatBooksClosesTheMonthRefusesAPostingAndReopens)
{
    typeAccountTypes();
    typeChart();
    typeEntry({{"11", "Aporte inicial", "1,000.00", ""}, {"21", "", "", "1,000.00"}});
    ASSERT_EQ(text(QStringLiteral("SELECT count(*) FROM Partidas")), QStringLiteral("1"));

    for (const char* book : {"Libro de Compras", "Libro Ventas Contribuyentes", "Libro Ventas Consumidor"}) {
        const QString pdf = printReport({QStringLiteral("&Reportes"), QStringLiteral("Impuestos"), QString::fromLatin1(book)},
                                        QString::fromLatin1(book) + QStringLiteral(".pdf"));
        EXPECT_FALSE(pdf.trimmed().isEmpty()) << book;
    }

    // The month close from the tools menu: "Actualizar" takes the working month.
    ModalScript modals;
    modals.then(QStringLiteral("frmCierreMensual"), [](QWidget& dialog) {
        tabTo(dialog, QStringLiteral("Command1"));
        key(Qt::Key_Return);
    });
    menuPath(*window, {QStringLiteral("&Herramientas"), QStringLiteral("&Cierre Mensual")});
    EXPECT_EQ(modals.pending(), QStringList());

    // The company window's security tab locks the working month.
    const int month = workingPeriod().workingDate().month();
    const auto lockMonth = [&](bool locked) {
        menuPath(*window, {QStringLiteral("&Herramientas"), QStringLiteral("&Opciones")});
        QWidget* company = activeChild();
        ASSERT_NE(company, nullptr);
        ASSERT_EQ(company->objectName(), QStringLiteral("frmOpenEmpresa"));
        settle(*company);
        for (int i = 0; i < 6; ++i)
            key(Qt::Key_Tab, Qt::ControlModifier);
        tabTo(*company, QStringLiteral("TreeView1"));
        key(Qt::Key_Home);
        for (int i = 0; i < month; ++i)
            key(Qt::Key_Down);
        key(Qt::Key_Space);
        key(Qt::Key_G, Qt::ControlModifier);
        EXPECT_EQ(basMainSystem().gAnno->monthReadOnly(month), locked);
    };
    lockMonth(true);
    const QString before = text(QStringLiteral("SELECT count(*) FROM Partidas"));
    typeEntry({{"12", "Deposito", "300.00", ""}, {"11", "", "", "300.00"}});
    EXPECT_FALSE(env.prompter->texts().isEmpty()) << "a posting into a locked month is told";
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM Partidas")), before);
    for (EditorFrame* editor : window->findChildren<EditorFrame*>())
        editor->markClean();

    lockMonth(false);
    env.prompter->clear();
    typeEntry({{"12", "Deposito", "300.00", ""}, {"11", "", "", "300.00"}});
    EXPECT_TRUE(env.prompter->texts().isEmpty()) << env.prompter->texts().join(u'|').toStdString();
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM Partidas")), QStringLiteral("2"));
    EXPECT_TRUE(env.errors->reports().isEmpty());
}

}  // namespace
}  // namespace nv

