#include "app/catalogs/CatalogDialog.h"

#include "app/catalogs/CatalogFields.h"
#include "app/shell/CommandGate.h"
#include "controls/lists/SelectedRow.h"
#include "controls/widgets/SaveStep.h"
#include "platform/errors/ReportedStep.h"
#include "controls/widgets/UiErrors.h"
#include "platform/errors/DataErrors.h"
#include "runtime/Currency.h"
#include "controls/widgets/WindowHelpers.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace nv {

CatalogDialog::CatalogDialog(const Look& look, QWidget* parent) : EditorFrame(parent), m_look(look)
{
    setObjectName(look.formName);
    setWindowTitle(look.caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);

    m_code = makeAutoText(QStringLiteral("txtCodigo"), 2);
    m_code->setEnabled(false);
    m_code->setBackColor(look.codeBackColor);
    m_code->setDisableBackColor(look.codeBackColor);
    m_code->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("WWWW")) + 12);
    m_name = makeAutoText(QStringLiteral("txtNombre"), look.nameLength);
    m_name->setMinimumWidth(fontMetrics().horizontalAdvance(QString(look.nameLength, u'n')) + 12);

    auto* frame = new QGroupBox;
    frame->setObjectName(QStringLiteral("Frame1"));
    m_rows = new QFormLayout(frame);
    auto* codeLabel = new QLabel(QStringLiteral("Codigo:"));
    codeLabel->setObjectName(QStringLiteral("Label1"));
    codeLabel->setBuddy(m_code);
    auto* nameLabel = new QLabel(QStringLiteral("Descripción:"));
    nameLabel->setObjectName(QStringLiteral("Label2"));
    nameLabel->setBuddy(m_name);
    m_rows->addRow(codeLabel, m_code);
    m_rows->addRow(nameLabel, m_name);

    m_sections = new QVBoxLayout;
    m_sections->setContentsMargins(0, 0, 0, 0);
    m_buttons = new QBoxLayout(look.buttonsBeside ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    if (!look.buttonsBeside)
        m_buttons->addStretch();
    QPushButton* save = addButton(QStringLiteral("Command1"), QStringLiteral("&Guardar"));
    QPushButton* close = addButton(QStringLiteral("Command2"), QStringLiteral("&Cerrar"));
    connect(save, &QPushButton::clicked, this, [this] { runGuarded(objectName(), [this] { saveThroughGate(); }); });
    setCloseButton(*close);

    auto* body = new QVBoxLayout;
    body->addWidget(frame);
    body->addLayout(m_sections);
    auto* layout = new QBoxLayout(look.buttonsBeside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    layout->addLayout(body);
    layout->addLayout(m_buttons);
    if (look.buttonsBeside)
        m_buttons->addStretch();
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CatalogDialog::addSection(QWidget* section)
{
    m_sections->addWidget(section);
}

void CatalogDialog::setBottomLeft(QWidget* widget)
{
    m_buttons->insertWidget(0, widget);
}

QPushButton* CatalogDialog::addButton(const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    // Enter never saves: no button is the default.
    button->setAutoDefault(false);
    button->setDefault(false);
    if (m_look.buttonsBeside) {
        // Below the others, above the closing stretch once that is placed.
        const int count = m_buttons->count();
        m_buttons->insertWidget(count >= 2 && !m_buttons->itemAt(count - 1)->widget() ? count - 1 : count, button);
    } else {
        // Left of "Guardar" and "Cerrar" once both are placed.
        const int place = m_buttons->count() >= 3 ? m_buttons->count() - 2 : m_buttons->count();
        m_buttons->insertWidget(place, button);
    }
    return button;
}

bool CatalogDialog::userMay(const QString& action) const
{
    return CheckRight(action, collection().yearContext().loggedUser());
}

void CatalogDialog::addEntry()
{
    Add();
}

DataItemPtr CatalogDialog::shownEntry(const QString& code, const QStringList& shown, const std::function<bool()>& moved)
{
    const DataItemPtr item = itemOf(code);
    const std::optional<QStringList> now =
        item ? std::optional(QStringList{item->keyText(), item->nameText()}) : std::nullopt;
    return SelectedRow::stillAsShown(shown, now, item && moved()) ? item : nullptr;
}

void CatalogDialog::editShownEntry(const QString& code, const QStringList& shown, const std::function<bool()>& moved)
{
    if (const DataItemPtr item = shownEntry(code, shown, moved))
        Edit(item);
}

void CatalogDialog::removeShownEntry(const QString& code, const QStringList& shown, const std::function<bool()>& moved)
{
    if (const DataItemPtr item = shownEntry(code, shown, moved))
        Remove(item);
}

void CatalogDialog::Add()
{
    collection();
    if (m_look.rights == Rights::EveryCall && !userMay(QStringLiteral("Add"))) {
        hideWindow();
        return;
    }
    m_mode = Adding;
    m_item = newItem();
    m_snapshot.reset();
    prepare();
    // With no free code left the refusal is told and nothing opens.
    const StepOutcome proposed = runReported(objectName(), [this] {
        Loading loading(*this);
        newCode();
    });
    if (!proposed.ran())
        return;
    showEntry();
}

void CatalogDialog::Edit(const DataItemPtr& item)
{
    if (!item) {
        reportMissingItem();
        return;
    }
    collection();
    if (m_look.rights == Rights::EveryCall && !userMay(QStringLiteral("Edit"))) {
        hideWindow();
        return;
    }
    m_mode = Editing;
    m_item = item;
    m_snapshot = copyOf(*item);
    prepare();
    showEntry();
}

void CatalogDialog::showEntry()
{
    {
        Loading loading(*this);
        showItem();
        beforeShowing();
    }
    showModally();
}

void CatalogDialog::Remove(const DataItemPtr& item)
{
    if (!item) {
        reportMissingItem();
        return;
    }
    if (!userMay(QStringLiteral("Del"))) {
        hideWindow();
        return;
    }
    if (!mayRemove(*item))
        return;
    if (prompter()->message(questionAbout(QStringLiteral("Desea eliminar este registro"),
                                          recordSubject(item->keyText(), item->nameText())),
                            QStringLiteral("Eliminar Registro"),
                            m_look.removeIcon, Prompter::Buttons::CancelOk)
        != Prompter::Answer::Ok)
        return;
    const QString code = item->keyText();
    runSaveReported(objectName(), [&] { collection().Remove(code); });
}

void CatalogDialog::reportMissingItem()
{
    // A row deleted elsewhere since the caller listed it.
    runReported(objectName(), [this] { throw dataError(dataerr::RecordNotFound, objectName()); });
}

void CatalogDialog::placeButtonsLast()
{
    // The frame makes its buttons before the dialog's own fields: Tab reaches them last.
    QList<QWidget*> buttons;
    for (int i = 0; i < m_buttons->count(); ++i)
        if (auto* button = qobject_cast<QPushButton*>(m_buttons->itemAt(i)->widget()))
            buttons.append(button);
    QWidget* last = nullptr;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (!buttons.contains(w) && isAncestorOf(w) && w->focusPolicy() & Qt::TabFocus)
            last = w;
    for (QWidget* button : buttons) {
        if (last)
            setTabOrder(last, button);
        last = button;
    }
}

void CatalogDialog::showModally()
{
    if (!m_buttonsPlaced) {
        placeButtonsLast();
        m_buttonsPlaced = true;
    }
    trackChanges();
    markClean();
    m_unloaded = false;
    adjustSize();
    if (QWidget* owner = parentWidget())
        move(owner->window()->frameGeometry().center() - rect().center());
    QPointer<CatalogDialog> self(this);
    QEventLoop loop;
    connect(this, &EditorFrame::hidden, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    show();
    raise();
    activateWindow();
    loop.exec(QEventLoop::DialogExec);
    if (self && m_unloaded)
        deleteLater();
}

void CatalogDialog::showEvent(QShowEvent* event)
{
    EditorFrame::showEvent(event);
    // Once per showing: after a refused account code the focus stays in that box.
    QTimer::singleShot(0, this, [this] {
        if (m_name->isVisible() && m_name->isEnabled()) {
            m_name->setFocus();
            return;
        }
        // A locked record (a built-in type) starts on the box it still lets the user change,
        // shown as focused: never on a button that Space or Enter would press unseen.
        if (QWidget* first = firstOpenBox()) {
            setAttribute(Qt::WA_KeyboardFocusChange);
            first->setFocus(Qt::TabFocusReason);
        }
    });
}

QWidget* CatalogDialog::firstOpenBox() const
{
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && !qobject_cast<QPushButton*>(w) && w->isVisible() && w->isEnabled()
            && (w->focusPolicy() & Qt::TabFocus))
            return w;
    }
    return nullptr;
}

bool CatalogDialog::typedWholeNumber(QWidget& field, const QString& text, qint16& value)
{
    const StepOutcome read = runReported(objectName(), [&] {
        const std::optional<Currency> number = Currency::parse(text);
        if (!number)
            throw NvError::runtime(rt::TypeMismatch, objectName());
        const Currency whole = number->rounded(0, Rounding::HalfEven);
        if (whole < Currency::fromInt(-32768) || whole > Currency::fromInt(32767))
            throw NvError::runtime(rt::Overflow, objectName());
        value = static_cast<qint16>(whole.raw() / Currency::Scale);
    });
    if (read.ran())
        return true;
    field.setFocus();
    return false;
}

bool CatalogDialog::save()
{
    if (!m_item || !typedValuesAccepted())
        return false;
    // Update writes the collection's item under the code it holds.
    const QString cachedCode = m_snapshot ? m_snapshot->keyText() : QString();
    readItem();
    const StepOutcome written = runSaveReported(objectName(), [&] {
        if (m_mode == Adding)
            addToCollection(m_item);
        else
            collection().Update(cachedCode);
    });
    if (written.ran()) {
        m_snapshot.reset();
        afterSaved();
        hideWindow();
        return true;
    }
    restoreItem();
    if (written.end == StepOutcome::Next) {
        hideWindow();
        return true;
    }
    return false;
}

void CatalogDialog::restoreItem()
{
    if (m_mode == Editing && m_item && m_snapshot)
        assign(*m_item, *m_snapshot);
}

void CatalogDialog::discard()
{
    restoreItem();
}

void CatalogDialog::closeEvent(QCloseEvent* event)
{
    EditorFrame::closeEvent(event);
    if (event->isAccepted())
        m_unloaded = true;
}

}  // namespace nv
