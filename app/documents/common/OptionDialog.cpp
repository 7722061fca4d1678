/*
 * Runs a modal window of option lists that ends in "Continuar" or "Salir" and leaves the outcome
 * in results. Lists are made, placed in the m_rows grid, filled and given a selection before
 * showModal. Their texts start with a two-character code, by which they are sorted, selected and
 * remembered. Continuing passes the required lists, then choiceAccepted, then readChoice; leaving
 * also unloads the lists. While the window shows, an application-wide filter handles Enter and
 * Esc, using the same flag that sets the default button.
 */
#include "app/documents/common/OptionDialog.h"

#include "app/documents/common/BrowserSelection.h"
#include "app/shell/MainSystem.h"
#include "controls/widgets/UiErrors.h"
#include "platform/install/InstallPaths.h"
#include "platform/install/SettingsStore.h"
#include "runtime/NvError.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace nv {

namespace {

// Marks the boxes made by makeOriginBox, so that unload leaves them disabled.
const char* const OriginProperty = "nvOriginBox";
const QString Preferences = QStringLiteral("Preferences");

bool isEnter(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

OptionDialog::OptionDialog(const QString& objectName, const QString& caption, Keys keys, QWidget* parent)
    : QDialog(parent), m_keys(keys)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // The makers below give their controls this frame as parent but do not place them;
    // focusTheFirstList finds only what sits in m_rows.
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_frame->setFrameShape(QFrame::Box);
    m_rows = new QGridLayout(m_frame);

    m_continuar = new QPushButton(QStringLiteral("Continuar"), this);
    m_continuar->setObjectName(QStringLiteral("Command1"));
    m_salir = new QPushButton(QStringLiteral("Salir"), this);
    m_salir->setObjectName(QStringLiteral("Command2"));
    // With auto-default on, a focused button would become the default, against applyDefaultRule.
    for (QPushButton* button : {m_continuar, m_salir})
        button->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_continuar);
    buttons->addWidget(m_salir);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_frame);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_continuar, &QPushButton::clicked, this, [this] { runGuarded(this->objectName(), [this] { onContinuar(); }); });
    connect(m_salir, &QPushButton::clicked, this, [this] { runGuarded(this->objectName(), [this] { onSalir(); }); });
    applyDefaultRule();
}

QString OptionDialog::entry(const QString& code, const QString& name)
{
    // The code has to be two characters long, as that is what the other methods cut off: "03" and
    // "Caja" make "03 Caja", and codeOf gives "03" back.
    return code + QLatin1Char(' ') + name;
}

QString OptionDialog::codeOf(const QComboBox& list)
{
    return list.currentIndex() < 0 ? QString() : list.currentText().left(2);
}

QStringList OptionDialog::byCode(QStringList entries)
{
    // Codes compare as text without regard to case, and entries of equal code keep their incoming
    // order.
    std::stable_sort(entries.begin(), entries.end(), [](const QString& a, const QString& b) {
        return QString::compare(a.left(2), b.left(2), Qt::CaseInsensitive) < 0;
    });
    return entries;
}

QComboBox* OptionDialog::makeList(const QString& objectName)
{
    auto* list = new QComboBox(m_frame);
    list->setObjectName(objectName);
    list->setEditable(false);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    list->setMinimumContentsLength(20);
    return list;
}

QComboBox* OptionDialog::makeOriginBox(const QString& objectName)
{
    auto* box = new QComboBox(m_frame);
    box->setObjectName(objectName);
    box->setEditable(true);
    box->setEnabled(false);
    box->setMinimumContentsLength(20);
    box->setProperty(OriginProperty, true);
    return box;
}

QLabel* OptionDialog::makeLabel(const QString& objectName, const QString& text, const QFont& font)
{
    auto* label = new QLabel(text, m_frame);
    label->setObjectName(objectName);
    label->setFont(font);
    QPalette palette = label->palette();
    // The highlight colour is taken from the active group and set for all groups, so the label
    // keeps it when the window is inactive.
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Active, QPalette::Highlight));
    label->setPalette(palette);
    return label;
}

QFont OptionDialog::openingLabelFont()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(12);
    font.setItalic(true);
    return font;
}

QFont OptionDialog::recodeLabelFont()
{
    QFont font(QStringLiteral("MS Serif"));
    font.setPointSizeF(9.75);
    font.setItalic(true);
    return font;
}

bool OptionDialog::refuse(const QString& message, Prompter::Icon icon)
{
    // Set before the message, so a refused window already counts as left; the false can be
    // returned directly by a check.
    results.choice = OptionResults::Salir;
    prompter()->message(message, QString(), icon, Prompter::Buttons::Ok);
    return false;
}

void OptionDialog::fill(QComboBox& list, const QStringList& entries)
{
    list.clear();
    list.addItems(entries);
}

QString OptionDialog::browserEntry(DocumentView view)
{
    return BrowserSelection::offered(view);
}

bool OptionDialog::restrictTo(QComboBox& list, const QStringList& offered)
{
    list.clear();
    list.addItems(offered);
    // Offered entries lock the list, with the first selected by Qt; without them it stays empty
    // and open, and the result is false.
    list.setEnabled(offered.isEmpty());
    return !offered.isEmpty();
}

void OptionDialog::selectPreset(QComboBox& list, const QString& code)
{
    if (code.isEmpty())
        return;
    for (int index = 0; index < list.count(); ++index) {
        if (list.itemText(index).left(2) == code) {
            list.setCurrentIndex(index);
            return;
        }
    }
    // An unknown code selects the first entry and opens the list for a choice: "07" among "01" and
    // "03" gives "01".
    list.setCurrentIndex(list.count() > 0 ? 0 : -1);
    list.setEnabled(true);
}

void OptionDialog::selectFirst(const QList<QComboBox*>& lists)
{
    for (QComboBox* list : lists)
        list->setCurrentIndex(list->count() > 0 ? 0 : -1);
}

void OptionDialog::propose(QComboBox& list, const Proposal& proposal)
{
    // The last choice wins unless it is passed over. From 01, 02 and 03 with 01 passed over, a
    // stored 03 selects 03, while a stored 01 selects 02. With every entry passed over, nothing is
    // selected.
    const QString last = SettingsStore(installPaths()).value(Preferences, proposal.setting);
    int first = -1;
    for (int index = 0; index < list.count(); ++index) {
        const QString code = list.itemText(index).left(2);
        if (proposal.passedOver.contains(code))
            continue;
        if (!last.isEmpty() && code == last) {
            list.setCurrentIndex(index);
            return;
        }
        if (first < 0)
            first = index;
    }
    list.setCurrentIndex(first);
}

void OptionDialog::remember(const QComboBox& list, const QString& setting)
{
    const QString code = codeOf(list);
    if (code.isEmpty())
        return;
    try {
        SettingsStore(installPaths()).setValue(Preferences, setting, code);
    } catch (const NvError&) {
        // A choice not kept for next time does not stop this document.
    }
}

void OptionDialog::showModal()
{
    exec();
}

void OptionDialog::onContinuar()
{
    // A required list without a selection keeps the window open, with no message.
    for (const QComboBox* list : std::as_const(m_required))
        if (list->currentIndex() < 0)
            return;
    if (!choiceAccepted())
        return;
    // The choice is read once nothing can refuse it any more, and Continuar is set afterwards
    // because refuse writes Salir into the same field. The lists keep their contents here; only
    // onSalir unloads them.
    readChoice();
    results.choice = OptionResults::Continuar;
    done(Accepted);
}

void OptionDialog::onSalir()
{
    results.choice = OptionResults::Salir;
    done(Rejected);
    unload();
}

// The window as a fresh load has it: lists empty and enabled, the default
// button by the setting of the moment. The results stay.
void OptionDialog::unload()
{
    for (QComboBox* list : findChildren<QComboBox*>()) {
        list->clear();
        if (!list->property(OriginProperty).toBool())
            list->setEnabled(true);
    }
    applyDefaultRule();
}

void OptionDialog::applyDefaultRule()
{
    // eventFilter reads m_defaultOn too, so Enter and the visible default button agree.
    m_defaultOn = m_keys == Keys::DefaultButton || basMainSystem().gDefaultButton;
    m_continuar->setDefault(m_defaultOn);
}

// The base reject is not called, as onSalir already closes the dialog through done.
void OptionDialog::reject()
{
    // Esc and the close box are "Salir": a stale choice never carries over.
    runGuarded(objectName(), [this] { onSalir(); });
}

bool OptionDialog::enterMovesOn(const QWidget* focus) const
{
    // The control's own name: the line edit inside an editable box has none.
    for (const QWidget* w = focus; w && w != this; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (name.isEmpty())
            continue;
        // The nearest named control decides alone; its parents are not asked after a no.
        return name.startsWith(QLatin1String("Combo")) || name.startsWith(QLatin1String("Text"))
               || name.startsWith(QLatin1String("Check"));
    }
    return false;
}

void OptionDialog::showEvent(QShowEvent* event)
{
    // Installed on the application, the filter sees keys before the focused control does;
    // hideEvent takes it out, so a hidden dialog handles none.
    qApp->installEventFilter(this);
    focusTheFirstList();
    QDialog::showEvent(event);
}

// The buttons are made before the dialog's lists, and a dialog left to itself
// gives the focus to its default button, where an arrow key moves on to
// "Salir". The lists come first, in the order of their rows, and the first
// one open to a choice starts with the focus.
void OptionDialog::focusTheFirstList()
{
    QWidget* previous = nullptr;
    QWidget* first = nullptr;
    for (int row = 0; row < m_rows->rowCount(); ++row) {
        for (int column = 0; column < m_rows->columnCount(); ++column) {
            const QLayoutItem* item = m_rows->itemAtPosition(row, column);
            QWidget* control = item ? item->widget() : nullptr;
            if (!control || control->focusPolicy() == Qt::NoFocus)
                continue;
            // Disabled controls join the chain too, so one enabled later has its place in it.
            if (previous)
                setTabOrder(previous, control);
            previous = control;
            if (!first && control->isEnabled() && !control->isHidden())
                first = control;
        }
    }
    if (previous) {
        setTabOrder(previous, m_continuar);
        setTabOrder(m_continuar, m_salir);
    }
    if (first)
        first->setFocus(Qt::OtherFocusReason);
}

void OptionDialog::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    QDialog::hideEvent(event);
}

// The window sees Enter and Esc before its controls.
bool OptionDialog::eventFilter(QObject* watched, QEvent* event)
{
    // An open popup keeps its own Enter and Esc. The comparison with focusWidget also proves that
    // watched is a widget, which the cast after it relies on.
    if (event->type() != QEvent::KeyPress || QApplication::activePopupWidget()
        || watched != QApplication::focusWidget() || !isAncestorOf(static_cast<QWidget*>(watched)))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Enter on the number pad carries the keypad modifier, which is therefore ignored.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto* focus = static_cast<QWidget*>(watched);
    if (key->key() == Qt::Key_Escape) {
        m_salir->click();
        return true;
    }
    if (!isEnter(key))
        return false;
    // A focused button goes ahead of the default one, so Enter on "Salir" does not continue; on a
    // disabled button the key is swallowed.
    if (auto* button = qobject_cast<QPushButton*>(focus)) {
        if (button->isEnabled())
            button->click();
        return true;
    }
    if (m_defaultOn) {
        m_continuar->click();
        return true;
    }
    // Without a default button, Enter steps to the next control; from a control of another name
    // the key goes on to the control itself.
    if (enterMovesOn(focus)) {
        focusNextChild();
        return true;
    }
    return false;
}

}  // namespace nv
