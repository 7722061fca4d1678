#include "app/program/tests/RoadKeys.h"

#include "app/shell/frmMainSystem.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "controls/widgets/EditorFrame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace nv::road {

QWidget* focused()
{
    return QApplication::focusWidget();
}

void key(int k, Qt::KeyboardModifiers modifiers)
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

void settle(QWidget& window)
{
    QApplication::processEvents();
    // Closed windows go, as the program's event loop would delete them.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!window.isActiveWindow())
        QApplication::setActiveWindow(window.window());
    QApplication::processEvents();
}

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

bool focusIsIn(const QString& name)
{
    for (QWidget* at = focused(); at && !at->isWindow(); at = at->parentWidget())
        if (at->objectName() == name)
            return true;
    return false;
}

void pressByKeys(QWidget& window, const QString& caption)
{
    settle(window);
    const auto onIt = [&] {
        auto* button = qobject_cast<QAbstractButton*>(focused());
        return button && window.isAncestorOf(button) && button->text().remove(u'&') == caption;
    };
    for (int i = 0; i < 60 && !onIt(); ++i)
        key(Qt::Key_Tab);
    ASSERT_TRUE(onIt()) << "Tab never reaches \"" << caption.toStdString() << "\"; focus on "
                        << focusName().toStdString();
    key(qobject_cast<QPushButton*>(focused()) ? Qt::Key_Return : Qt::Key_Space);
}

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

void chooseByKeys(QWidget& window, const QString& name, const QString& entry)
{
    tabTo(window, name);
    auto* list = window.findChild<QComboBox*>(name);
    ASSERT_NE(list, nullptr) << name.toStdString();
    for (int i = 0; i < list->count() && list->currentText() != entry; ++i)
        key(Qt::Key_Down);
    ASSERT_EQ(list->currentText(), entry) << name.toStdString();
}

void optionTabByKeys(QWidget& options, const QString& tab)
{
    auto* tabs = options.findChild<QTabBar*>(QStringLiteral("TabStrip1"));
    ASSERT_NE(tabs, nullptr);
    for (int i = 0; i < tabs->count() && tabs->tabText(tabs->currentIndex()) != tab; ++i)
        key(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(tabs->tabText(tabs->currentIndex()), tab);
}

QTreeWidget* optionListByKeys(QWidget& options, const QString& tab)
{
    optionTabByKeys(options, tab);
    if (testing::Test::HasFatalFailure())
        return nullptr;
    tabTo(options, QStringLiteral("ListView1"));
    return options.findChild<QTreeWidget*>(QStringLiteral("ListView1"));
}

namespace {

QChar mnemonicOf(const QString& text)
{
    const qsizetype at = text.indexOf(u'&');
    return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toUpper() : QChar();
}

}  // namespace

void menuPath(frmMainSystem& window, const QStringList& path)
{
    settle(window);
    const QChar letter = mnemonicOf(path.first());
    ASSERT_FALSE(letter.isNull()) << path.first().toStdString();
    QTest::keyClick(&window, Qt::Key(letter.unicode()), Qt::AltModifier);
    for (qsizetype i = 1; i < path.size(); ++i) {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "no menu open before " << path[i].toStdString();
        // The letters of entries that show none are given when the menus are built.
        const auto onIt = [&] {
            return menu->activeAction() && menu->activeAction()->text().remove(u'&') == QString(path[i]).remove(u'&');
        };
        for (int step = 0; step <= menu->actions().size() && !onIt(); ++step)
            QTest::keyClick(menu, Qt::Key_Down);
        ASSERT_TRUE(onIt()) << "no entry " << path[i].toStdString();
        QTest::keyClick(menu, Qt::Key_Return);
    }
    QApplication::processEvents();
}

QWidget* activeChild(frmMainSystem& window)
{
    QMdiSubWindow* child = window.mdiArea()->activeSubWindow();
    return child ? child->widget() : nullptr;
}

bool closeProgram(frmMainSystem& window)
{
    for (EditorFrame* editor : window.findChildren<EditorFrame*>())
        editor->markClean();
    return window.close();
}

ModalScript::ModalScript()
{
    QObject::connect(&m_watch, &QTimer::timeout, [this] { actOnModal(); });
    m_watch.start(1);
}

bool ModalScript::eventFilter(QObject* watched, QEvent* event)
{
    // A window hidden and shown again (a dialog kept for the next entry) is a new step's.
    if (watched == m_acting && event->type() == QEvent::Hide) {
        m_acting->removeEventFilter(this);
        m_acting = nullptr;
    }
    return false;
}

ModalScript& ModalScript::then(const QString& window, Act act)
{
    m_steps.push_back({window, std::move(act)});
    return *this;
}

QStringList ModalScript::pending() const
{
    QStringList names;
    for (const auto& step : m_steps)
        names << step.window;
    return names;
}

namespace {

QString nameOf(const QWidget& window)
{
    return window.objectName().isEmpty() ? QString::fromLatin1(window.metaObject()->className())
                                         : window.objectName();
}

}  // namespace

void ModalScript::actOnModal()
{
    QPointer<QWidget> modal = QApplication::activeModalWidget();
    if (!modal || m_steps.empty() || modal == m_acting)
        return;
    if (!m_steps.front().window.isEmpty() && nameOf(*modal) != m_steps.front().window)
        return;
    Act act = std::move(m_steps.front().act);
    m_steps.pop_front();
    if (m_acting)
        m_acting->removeEventFilter(this);
    m_acting = modal;
    modal->installEventFilter(this);
    QTimer::singleShot(0, [modal, act] {
        if (modal) {
            settle(*modal);
            act(*modal);
        }
    });
}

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

QString pdfText(const QString& pdf)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!tool.waitForFinished(-1))
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput());
}

void legacyImportByKeys(frmMainSystem& window, test::ShellPrompter& prompter, const QString& companies)
{
    prompter.thenChoose(companies);
    ModalScript importing;
    importing.then(QStringLiteral("frmImportarDatos"), [](QWidget& wizard) {
        tabTo(wizard, QStringLiteral("Command1"));
        key(Qt::Key_Space);
        pressByKeys(wizard, QStringLiteral("Importar"));
    });
    importing.then(QStringLiteral("frmdlgImportStep1"),
                   [](QWidget& firstCompany) { pressByKeys(firstCompany, QStringLiteral("Siguiente >")); });
    menuPath(window, {QStringLiteral("&Archivo"), QStringLiteral("&Importar")});
    EXPECT_EQ(importing.pending(), QStringList());
}

void receiptByKeys(frmMainSystem& window, test::ShellPrompter& prompter, const QString& flow, const QString& documentType,
                   const QString& number, const QString& amount)
{
    receiptByKeys(window, prompter, flow, {{documentType, number, amount}});
}

void receiptByKeys(frmMainSystem& window, test::ShellPrompter& prompter, const QString& flow,
                   std::initializer_list<AppliedKeys> applied)
{
    ModalScript opening;
    opening.then(QStringLiteral("frmModuloEfectivo"), [flow](QWidget& chooser) {
        chooseByKeys(chooser, QStringLiteral("Combo2"), flow);
        key(Qt::Key_Return);
    });
    menuPath(window, {QStringLiteral("&Movimientos"), QStringLiteral("&Efectivo")});
    QWidget* cash = activeChild(window);
    ASSERT_NE(cash, nullptr);
    pressByKeys(*cash, QStringLiteral("Adicionar"));
    ASSERT_EQ(opening.pending(), QStringList());
    settle(window);
    ASSERT_EQ(focusName(), QStringLiteral("txtFecha"));
    key(Qt::Key_Return);  // the collector
    key(Qt::Key_Return);  // the grid
    for (const AppliedKeys& row : applied)
        for (const QString& text : {row.type, row.number, QString(), row.amount}) {
            road::type(text);
            key(Qt::Key_Tab);
        }
    const qsizetype told = prompter.texts().size();
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(prompter.texts().mid(told), QStringList()) << "a receipt is saved without a question";
}

void newDocumentByKeys(frmMainSystem& window, Qt::Key function, const QString& chooserName,
                       const std::pair<QString, QString>& type, const std::pair<QString, QString>& warehouse,
                       QWidget*& editor)
{
    ModalScript opening;
    opening.then(chooserName, [&](QWidget& chooser) {
        chooseByKeys(chooser, type.first, type.second);
        chooseByKeys(chooser, warehouse.first, warehouse.second);
        key(Qt::Key_Return);
    });
    key(function, Qt::ControlModifier);
    QWidget* list = activeChild(window);
    ASSERT_NE(list, nullptr);
    pressByKeys(*list, QStringLiteral("Adicionar"));
    ASSERT_EQ(opening.pending(), QStringList());
    settle(window);
    editor = activeChild(window);
}

void purchaseByKeys(frmMainSystem& window, test::ShellPrompter& prompter, const QString& kind, const QString& warehouse,
                    const QString& supplier, const QString& number, int termsDown, LineKeys lines, const char* cost)
{
    QWidget* editor = nullptr;
    newDocumentByKeys(window, Qt::Key_F5, QStringLiteral("frmModuloTransacciones"), {QStringLiteral("Combo2"), kind},
                      {QStringLiteral("Combo1"), warehouse}, editor);
    ASSERT_NE(editor, nullptr);
    tabTo(*editor, QStringLiteral("txtDocumento"));
    road::type(number);
    if (termsDown > 0) {
        tabTo(*editor, QStringLiteral("cmbFormaPago"));
        for (int i = 0; i < termsDown; ++i)
            key(Qt::Key_Down);
    }
    tabTo(*editor, QStringLiteral("txtCuenta"));
    road::type(supplier);
    key(Qt::Key_Return);
    for (const auto& [code, quantity] : lines)
        for (const char* cell : {code, "", quantity, "", cost}) {
            road::type(QString::fromLatin1(cell));
            key(Qt::Key_Return);
        }
    prompter.thenAnswer(Prompter::Answer::Yes);
    key(Qt::Key_G, Qt::ControlModifier);
}

void saleByKeys(frmMainSystem& window, test::ShellPrompter& prompter, const QString& kind, const QString& warehouse,
                const QString& customer, int termsDown, LineKeys lines)
{
    QWidget* editor = nullptr;
    newDocumentByKeys(window, Qt::Key_F3, QStringLiteral("frmModuloVentas"), {QStringLiteral("Combo3"), kind},
                      {QStringLiteral("Combo2"), warehouse}, editor);
    ASSERT_NE(editor, nullptr);
    tabTo(*editor, QStringLiteral("cmbFormaPago"));
    for (int i = 0; i < termsDown; ++i)
        key(Qt::Key_Down);
    tabTo(*editor, QStringLiteral("txtCuenta"));
    road::type(customer);
    key(Qt::Key_Return);
    ASSERT_TRUE(focusIsIn(QStringLiteral("Grid1"))) << focusName().toStdString();
    for (const auto& [code, quantity] : lines) {
        road::type(QString::fromLatin1(code));
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        road::type(QString::fromLatin1(quantity));
        key(Qt::Key_Return);
    }
    prompter.thenAnswer(Prompter::Answer::Yes);
    key(Qt::Key_G, Qt::ControlModifier);
}

}  // namespace nv::road
