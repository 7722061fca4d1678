#include "app/catalogs/CatalogEditor.h"

#include "app/catalogs/CatalogFields.h"
#include "app/shell/MainSystem.h"
#include "platform/errors/ReportedStep.h"
#include "app/shell/frmMainSystem.h"
#include "datalayer/documents/clsTransacciones.h"
#include "controls/widgets/AutoText.h"
#include "controls/widgets/SaveStep.h"
#include "controls/widgets/Twips.h"
#include "controls/widgets/UiErrors.h"
#include "platform/prompts/Prompter.h"
#include "runtime/NvError.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace nv {

CatalogEditor::CatalogEditor(QWidget* parent) : EditorFrame(parent) {}

void CatalogEditor::showEditor()
{
    frmMainSystem* main = basMainSystem().gMainWindow;
    if (main)
        attachTo(main->mdiArea());
    showCentred();
    if (main)
        for (const QString& item : {QStringLiteral("mnuEditBorrar"), QStringLiteral("mnuEditCopiar")})
            if (QAction* action = main->menuItem(item))
                action->setEnabled(false);
}

clsTransacciones& CatalogEditor::documents() const
{
    if (!m_documents)
        throw NvError::runtime(rt::ObjectNotSet, objectName());
    return *m_documents;
}

bool CatalogEditor::mayOpen(const QString& right)
{
    documents();
    if (!settleUnsaved())
        return false;
    if (!checkRight(right, documents())) {
        hideWindow();
        return false;
    }
    return true;
}

void CatalogEditor::removeAfterQuestion(const QString& question, const QString& title,
                                        const std::function<void()>& remove)
{
    if (!checkRight(QStringLiteral("Del"), documents())) {
        hideWindow();
        return;
    }
    // A record another workstation changed since it was read is refused as its save would be.
    if (prompter()->message(question, title, Prompter::Icon::Question, Prompter::Buttons::CancelOk)
        == Prompter::Answer::Ok)
        runSaveReported(objectName(), remove);
}

void CatalogEditor::placeTabs(const QList<std::pair<QWidget*, QString>>& pages, int widthTwips)
{
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("TabStrip1"));
    for (const auto& [page, caption] : pages)
        m_tabs->addTab(page, caption);
    connect(m_tabs, &QTabWidget::tabBarClicked, this, [this](int index) { selectTab(index); });
    m_save = new QPushButton(QStringLiteral("Guardar"));
    m_save->setObjectName(QStringLiteral("Command1"));
    auto* close = new QPushButton(QStringLiteral("Cerrar"));
    close->setObjectName(QStringLiteral("Command2"));
    for (QPushButton* button : {m_save, close})
        button->setAutoDefault(false);
    connect(m_save, &QPushButton::clicked, this, [this] { runGuarded(objectName(), [this] { saveThroughGate(); }); });
    setCloseButton(*close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_save);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);
    setMinimumWidth(twips(widthTwips));
}

void CatalogEditor::focusSaveAfter(AutoText& field)
{
    connect(field.editBox(), &QLineEdit::editingFinished, this, [this, &field] {
        if (m_save && m_save->isVisible() && !field.editBox()->hasFocus())
            m_save->setFocus();
    });
}

QWidget* CatalogEditor::withSpinner(AutoText& field, std::function<std::optional<int>()> maximum)
{
    auto* up = new QPushButton(QStringLiteral("+"));
    up->setObjectName(QStringLiteral("UpDown1_Up"));
    auto* down = new QPushButton(QStringLiteral("-"));
    down->setObjectName(QStringLiteral("UpDown1_Down"));
    for (auto [button, step] : {std::pair{up, 1}, std::pair{down, -1}}) {
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, &field, step, maximum] {
            stepNumber(field, step, maximum());
            markDirty();
        });
    }
    return inRow({&field, up, down});
}

void CatalogEditor::setCodeField(CodeField field)
{
    m_code = std::move(field);
    connect(m_code.box, &AutoText::valid, this, &CatalogEditor::codeLeft);
}

bool CatalogEditor::storeRecord(const std::function<void(QList<QComboBox*>& extended)>& store)
{
    if (!writeWithNewEntries(objectName(), documents().yearContext(), store))
        return false;
    markClean();
    hideWindow();
    return true;
}

QString CatalogEditor::storedCode() const
{
    return alignedCode(m_code.box->text(), m_code.size);
}

void CatalogEditor::showCode(const QString& stored)
{
    m_code.box->setText(stored.trimmed());
}

bool CatalogEditor::codeAccepted()
{
    AutoText& box = *m_code.box;
    const QString code = storedCode();
    box.setText(code.trimmed());
    if (m_mode != Adding)
        return true;
    if (code.trimmed().isEmpty()) {
        prompter()->message(m_code.blankMessage, QString(), Prompter::Icon::Warning);
    } else if (m_code.exists(code)) {
        prompter()->message(QStringLiteral("CODIGO YA FUE INGRESADO"), QString(), Prompter::Icon::Warning);
        box.setText(QString());
    } else {
        return true;
    }
    if (m_tabs)
        m_tabs->setCurrentIndex(0);
    box.setFocus();
    return false;
}

void CatalogEditor::codeLeft(bool& cancel)
{
    runGuarded(objectName(), [&] {
        showCode(storedCode());
        if (m_mode != Adding)
            return;
        if (m_code.box->text().trimmed().isEmpty()) {
            // Nothing typed yet: the window closes; with changes the user is asked first.
            cancel = isDirty();
            if (!cancel)
                hideWindow();
            return;
        }
        cancel = !codeAccepted();
    });
}

bool CatalogEditor::ownsEnterAndEsc(QWidget* focus) const
{
    return !qobject_cast<QRadioButton*>(focus);
}

// The page's own first field, as a click on its tab gives; a page whose field
// is closed now gives its first open control.
void CatalogEditor::pageTurned(QTabWidget& pages)
{
    selectTab(pages.currentIndex());
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || !focus->isVisible() || !pages.currentWidget()->isAncestorOf(focus))
        EditorFrame::pageTurned(pages);
}

void CatalogEditor::keyPressEvent(QKeyEvent* event)
{
    // Esc closes from an option button too.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && isShown()) {
        closeEditor();
        return;
    }
    EditorFrame::keyPressEvent(event);
}

}  // namespace nv
