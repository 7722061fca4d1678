/*
 * Builds a modal parameter window for a report from a declarative DialogSpec, and turns what its
 * controls hold into a clsParameters bag. registerReportDialogs makes one ReportParamDialog per
 * spec, and SharedDialog hands that instance out again for each run. load creates the controls,
 * wires the buttons and installs KeyRules as an event filter; accept then runs the pending account
 * lookups, builds the parameters and calls the run callback while the window stays open. Controls
 * are found again by object name, so the names in the spec tie together layout, focus order,
 * lookups and values. Entry 0 of a code list stands for "all" in the value rules, which is why the
 * code tracks whether an editable list still stands at an entry.
 */
#include "app/reports/dialogs/ReportParamDialog.h"

#include "controls/widgets/DateBox.h"
#include "controls/widgets/TitleRoom.h"
#include "controls/widgets/UiErrors.h"
#include "controls/widgets/WindowHelpers.h"
#include "library/clsLibraryString.h"
#include "reports/engine/ReportCatalogue.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QSet>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace nv {

namespace {

// These are object names: KeyRules finds the buttons by them, and a spec's focusOrder has to use
// them to place a button in the Tab order.
const QString AcceptButton = QStringLiteral("Command1");
const QString PrintButton = QStringLiteral("Command2");
const QString CloseButton = QStringLiteral("Command3");
// The open upper bound of code ranges.
const QChar HighChar(0x00FE);
// Set on an editable list once its text was typed over: it then stands at no entry.
const char* const TypedOver = "typedOver";

// A month shown by its name; stepping past December comes back to January.
class MonthPicker : public QSpinBox {
public:
    // The names are indexed by value minus one, so value 3 shows the third name.
    MonthPicker(QStringList names, QWidget* parent) : QSpinBox(parent), m_names(std::move(names))
    {
        setRange(1, 12);
        setWrapping(true);
    }

    QSize sizeHint() const override { return widened(QSpinBox::sizeHint()); }
    QSize minimumSizeHint() const override { return widened(QSpinBox::minimumSizeHint()); }

protected:
    QString textFromValue(int value) const override { return m_names.value(value - 1); }
    // Text that is not exactly one of the names leaves the month as it was.
    int valueFromText(const QString& text) const override
    {
        const int index = m_names.indexOf(text);
        return index < 0 ? value() : index + 1;
    }
    // Partial text is Intermediate and not Invalid, because Invalid would block the keystrokes
    // that lead to a full name.
    QValidator::State validate(QString& text, int&) const override
    {
        return m_names.contains(text) ? QValidator::Acceptable : QValidator::Intermediate;
    }

private:
    // A spin box measures the texts of its first and last values only: "Septiembre" is wider than both.
    QSize widened(QSize hint) const
    {
        // The base hint already covers the first and last names, so only the excess is added. If
        // those measure 60 and 70 pixels and the widest name 90, the hint grows by 20; starting
        // from the measured width keeps the difference from going negative.
        const QFontMetrics metrics(font());
        const int measured = std::max(metrics.horizontalAdvance(textFromValue(minimum())),
                                      metrics.horizontalAdvance(textFromValue(maximum())));
        int widest = measured;
        for (const QString& name : m_names)
            widest = std::max(widest, metrics.horizontalAdvance(name));
        hint.rwidth() += widest - measured;
        return hint;
    }

    QStringList m_names;
};

// focusNextChild is protected in QWidget; this subclass opens it to KeyRules.
class ParamWindow : public QDialog {
public:
    using QDialog::QDialog;
    // What Tab does: the next control in focus order.
    void moveOn() { focusNextChild(); }
};

// The window's own key handling, seen before the control that has the focus.
class KeyRules : public QObject {
public:
    // The filter is a child of the window and is destroyed with it. It keeps references to the
    // window and the spec, so the spec must outlive the window.
    KeyRules(ParamWindow& window, const DialogSpec& spec, bool defaultOn, std::function<void(QString)> lookup)
        : QObject(&window), m_window(window), m_spec(spec), m_defaultOn(defaultOn), m_lookup(std::move(lookup))
    {
    }

protected:
    // load installs this on the window and all its children. Focus and mouse events are only
    // observed and pass on; returning true, which happens for handled keys alone, keeps the key
    // from the control.
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
            leaving(qobject_cast<QWidget*>(target), static_cast<QFocusEvent*>(event)->reason());
        if (event->type() == QEvent::MouseButtonRelease)
            lookUpLeftBox();
        if (event->type() == QEvent::FocusIn)
            entering(qobject_cast<QWidget*>(target));
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Esc goes through the close button and not straight to QDialog's own reject, so that
        // close() records choice 3.
        if (key->key() == Qt::Key_Escape) {
            click(CloseButton);
            return true;
        }
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // The rules for Enter depend on the widget that has the focus, and their order matters: a
        // focused button comes first, then the default button, then the last field, and only then
        // moving on.
        QWidget* focus = QApplication::focusWidget();
        if (auto* button = qobject_cast<QPushButton*>(focus)) {
            button->click();
            return true;
        }
        // With the default button on, Enter in any field accepts, so the rules for moving on below
        // apply only when it is off.
        if (m_defaultOn) {
            click(AcceptButton);
            return true;
        }
        const ControlSpec* control = controlOf(focus);
        // Enter on the last field asks for the report: it is what the person does next.
        if (control && qobject_cast<QPushButton*>(nextInTabOrder(*control))) {
            click(AcceptButton);
            return true;
        }
        // A control's own enterMovesOn wants a bare key: the keypad's Enter carries KeypadModifier
        // and does not count here. The spec-wide setting below ignores modifiers but goes by the
        // control's name.
        const bool picker = control && control->enterMovesOn && key->modifiers() == Qt::NoModifier;
        if (picker || (m_spec.enterMovesOn && control && movesOn(control->name))) {
            m_window.moveOn();
            return true;
        }
        return false;
    }

private:
    // Uses the button's own click, so a disabled button does nothing and the connected slots run
    // as for a mouse click.
    void click(const QString& name) const
    {
        if (auto* button = m_window.findChild<QPushButton*>(name))
            button->click();
    }

    // What Tab would reach after the control (its own inner boxes aside).
    QWidget* nextInTabOrder(const ControlSpec& control) const
    {
        // The focus chain is a ring, so the walk ends when it comes back to the control. Hidden,
        // disabled and non-Tab widgets are skipped, since Tab would not stop there either; an
        // unknown name gives null.
        QWidget* self = m_window.findChild<QWidget*>(control.name);
        for (QWidget* next = self ? self->nextInFocusChain() : nullptr; next && next != self;
             next = next->nextInFocusChain()) {
            if (!self->isAncestorOf(next) && next->isEnabled() && next->isVisible() && (next->focusPolicy() & Qt::TabFocus))
                return next;
        }
        return nullptr;
    }

    // The spec's control, also from its inner line edit.
    const ControlSpec* controlOf(QWidget* widget) const
    {
        // Climbs from the widget to its nearest ancestor named in the spec. A radio button has its
        // own name, so it resolves to the option group that holds it, while a box placed beside an
        // option resolves to itself first.
        for (; widget && widget != &m_window; widget = widget->parentWidget()) {
            for (const ControlSpec& control : m_spec.controls) {
                if (control.name == widget->objectName())
                    return &control;
            }
        }
        return nullptr;
    }

    // The account lookup runs once the focus has left the box for another control.
    // After a click it waits for the release, so that the pick list never holds a
    // control pressed; a button clicked runs the lookup itself before it acts.
    void leaving(QWidget* widget, Qt::FocusReason reason)
    {
        // The name comparison rejects inner widgets, which controlOf would also resolve to the
        // account box, so only the box's own focus loss counts.
        const ControlSpec* control = controlOf(widget);
        if (!control || !control->accountLookup || widget->objectName() != control->name)
            return;
        // Another window or the box's own list holds the focus for a while: the box was not left.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason
            || reason == Qt::MenuBarFocusReason)
            return;
        // Remembered first, because lookUpLeftBox takes the name from here, either at once or when
        // the mouse button is released.
        m_leftBox = control->name;
        if (reason != Qt::MouseFocusReason)
            lookUpLeftBox();
    }

    void lookUpLeftBox()
    {
        // Called on every mouse release in the window, so usually there is no box waiting.
        if (m_leftBox.isEmpty())
            return;
        // The exchange empties m_leftBox before queuing, so one departure gives one lookup.
        // Queuing lets the focus change finish before a pick list opens, and since this object is
        // the context, a call still pending when the window is destroyed is dropped.
        QMetaObject::invokeMethod(this, [this, name = std::exchange(m_leftBox, QString())] { m_lookup(name); },
                                  Qt::QueuedConnection);
    }

    // A click places the cursor after the focus came in: select once that is done.
    void entering(QWidget* widget)
    {
        const ControlSpec* control = controlOf(widget);
        auto* edit = qobject_cast<QLineEdit*>(widget);
        if (!control || !control->selectOnEntry || !edit)
            return;
        QMetaObject::invokeMethod(edit, &QLineEdit::selectAll, Qt::QueuedConnection);
    }

    // Chosen by the prefix of the object name: "Text1" moves on, "Option1" does not. A control
    // renamed in a spec can therefore change how Enter behaves.
    static bool movesOn(const QString& name)
    {
        return name.startsWith(QLatin1String("Combo")) || name.startsWith(QLatin1String("Text"))
               || name.startsWith(QLatin1String("Check"));
    }

    ParamWindow& m_window;
    const DialogSpec& m_spec;
    // Fixed at load; a changed setting shows from the next load on.
    bool m_defaultOn;
    std::function<void(QString)> m_lookup;
    QString m_leftBox;  // the account box whose lookup waits for a click's release
};

// What a showing fills its controls from, read once.
struct LoadState {
    QDate workingDate;
    QDate today;
    const DialogContext& context;
};

// The designed entries, then the collection's items with their codes kept beside them.
void fillList(QComboBox& combo, const ControlSpec& control, const LoadState& state)
{
    // The designed entries get no item data. chosenCode relies on that to tell them from
    // collection items, whose data is the code.
    combo.addItems(control.entries);
    fitComboTexts(combo, control.entries);
    if (control.source == ListSource::None || !state.context.listItems)
        return;
    for (const ListItem& item : state.context.listItems(control.source)) {
        // An item must have all the required bits: with requiredUses 3, uses 7 passes and uses 1
        // does not, while 0 lets every item in. Code "01" and name "Centro" show as "01-Centro"
        // with "01" as data.
        if ((item.uses & control.requiredUses) == control.requiredUses)
            combo.addItem(item.code + u'-' + item.name, item.code);
    }
}

QDate defaultDate(DateDefault rule, const LoadState& state)
{
    switch (rule) {
    case DateDefault::MonthStart: return clsLibraryString::BeginMonth(state.workingDate);
    case DateDefault::MonthEnd: return clsLibraryString::EndMonth(state.workingDate);
    case DateDefault::WorkingDate: return state.workingDate;
    case DateDefault::Today: return state.today;
    }
    // Reached only by a value outside the enumerators.
    return state.workingDate;
}

// Each option takes the grid row of its index in column 0; column 1 stays free for
// placeBesideOptions. The buttons exclude each other because they share this parent, and the first
// starts selected, so a group with entries always has a choice.
QWidget* makeOptionGroup(const ControlSpec& control, QWidget* parent)
{
    auto* group = new QWidget(parent);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < control.entries.size(); ++i) {
        auto* option = new QRadioButton(control.entries[i], group);
        option->setObjectName(control.optionNames.value(i));
        option->setChecked(i == 0);
        grid->addWidget(option, i, 0);
    }
    return group;
}

// Makes one control as a child of the window and names it after the spec; that name is the only
// handle later code has on it.
QWidget* makeControl(const ControlSpec& control, const LoadState& state, QWidget* parent)
{
    QWidget* widget = nullptr;
    switch (control.kind) {
    case ControlKind::MonthList: {
        auto* combo = new QComboBox(parent);
        combo->addItems(control.entries);
        // Indexes count from 0 and months from 1: March is index 2, and monthOf adds the 1 back.
        combo->setCurrentIndex(state.workingDate.month() - 1);
        widget = combo;
        break;
    }
    case ControlKind::MonthPicker: {
        auto* picker = new MonthPicker(control.entries, parent);
        picker->setValue(state.workingDate.month());
        widget = picker;
        break;
    }
    case ControlKind::CodeList: {
        auto* combo = new QComboBox(parent);
        fillList(*combo, control, state);
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
        widget = combo;
        break;
    }
    case ControlKind::EditableList: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        // Without this, Enter would add the typed text as a new entry; the completer is removed so
        // that typing is not completed into an existing one.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
        fillList(*combo, control, state);
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
        // textEdited reports typing by the person only, not text set by code, so runLookup has to
        // set the property itself.
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo, [combo] { combo->setProperty(TypedOver, true); });
        // activated also comes when the same entry is picked again, which is what clears the mark
        // after typing over the current entry.
        QObject::connect(combo, &QComboBox::activated, combo, [combo] { combo->setProperty(TypedOver, false); });
        widget = combo;
        break;
    }
    case ControlKind::DatePicker: {
        // The program's date box: Tab leaves it, digits typed from its day make the date.
        auto* picker = new DateBox(parent);
        picker->setDate(defaultDate(control.date, state));
        widget = picker;
        break;
    }
    case ControlKind::TextBox: {
        auto* edit = new QLineEdit(control.text, parent);
        // Zero or less keeps QLineEdit's own limit.
        if (control.maxLength > 0)
            edit->setMaxLength(control.maxLength);
        if (control.rightAligned)
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        widget = edit;
        break;
    }
    case ControlKind::CheckBox: widget = new QCheckBox(control.label, parent); break;
    case ControlKind::OptionGroup: widget = makeOptionGroup(control, parent); break;
    }
    widget->setObjectName(control.name);
    return widget;
}

// Direct children only, so radio buttons of a group placed inside this one are not counted. They
// come in creation order, which makes position i here the same as entry i in the spec.
QList<QRadioButton*> optionsOf(const QWidget& group)
{
    return group.findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
}

// Each option's control stands beside it, read by its caption, and is usable only while the option is selected.
void placeBesideOptions(QWidget& group, const ControlSpec& control, const QWidget& window)
{
    // The cast holds because makeOptionGroup gives each group a grid layout.
    auto* grid = static_cast<QGridLayout*>(group.layout());
    const QList<QRadioButton*> options = optionsOf(group);
    for (int i = 0; i < options.size(); ++i) {
        QWidget* target = control.enables.value(i).isEmpty() ? nullptr : window.findChild<QWidget*>(control.enables[i]);
        if (!target)
            continue;
        // Adding to the grid also moves the control under the group as its parent.
        grid->addWidget(target, i, 1);
        target->setAccessibleName(options[i]->text());
        // toggled comes only on a change, so the starting state must be set by hand.
        target->setEnabled(options[i]->isChecked());
        QObject::connect(options[i], &QRadioButton::toggled, target, &QWidget::setEnabled);
    }
}

// Consolidated warehouses are all of them: the list goes to its all entry and waits, disabled.
void consolidate(QCheckBox& check, QComboBox& list)
{
    // Going to entry 0 makes the value rules give the full range. setCurrentIndex does not emit
    // activated, so the typed-over mark is cleared here; left set, listPosition would return -1
    // and the range would shrink to one code. Unticking enables the list but leaves it at entry 0.
    QObject::connect(&check, &QCheckBox::toggled, &list, [&list](bool checked) {
        if (checked) {
            list.setCurrentIndex(0);
            list.setProperty(TypedOver, false);
        }
        list.setEnabled(!checked);
    });
}

QPushButton* makeButton(const QString& name, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // A dialog would otherwise make whichever button has the focus its default.
    button->setAutoDefault(false);
    return button;
}

QString shortDate(QDate date);

// Null or any other kind of widget gives an empty string, so a caption piece whose control is not
// found adds nothing.
QString controlText(const QWidget* widget)
{
    if (const auto* picker = qobject_cast<const QDateEdit*>(widget))
        return shortDate(picker->date());
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentText();
    return {};
}

// Anything but a date control, null included, gives a null date.
QDate dateOf(const QWidget* widget)
{
    const auto* picker = qobject_cast<const QDateEdit*>(widget);
    return picker ? picker->date() : QDate();
}

QString shortDate(QDate date)
{
    // 5 March 2024 gives "05/03/2024"; an invalid date gives an empty string.
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

// The entry an editable list stands at: -1 once its text was typed over.
int listPosition(const QWidget* widget)
{
    // Widgets that are not lists also give -1, so a text box is never taken for the "all" entry.
    const auto* combo = qobject_cast<const QComboBox*>(widget);
    if (!combo || combo->property(TypedOver).toBool())
        return -1;
    return combo->currentIndex();
}

// The code of the chosen entry, captured at load; typed text gives its first `size` characters.
QString chosenCode(const QWidget* widget, int size)
{
    const auto* combo = qobject_cast<const QComboBox*>(widget);
    const int position = listPosition(widget);
    // A code from the item data is returned whole, not cut to size. Entry 0 and designed entries
    // have no use of data here and fall through to the text: "A-Total" with size 1 gives "A".
    if (combo && position > 0 && combo->itemData(position).isValid())
        return combo->itemData(position).toString();
    return controlText(widget).left(size);
}

// Which option button of a group is selected, from 0; -1 for none.
int selectedOption(const QWidget* group)
{
    const QList<QRadioButton*> options = optionsOf(*group);
    for (int i = 0; i < options.size(); ++i) {
        if (options[i]->isChecked())
            return i;
    }
    return -1;
}

QString periodHeading(QDate first, QDate last)
{
    // The year is compared too, so March 2023 to March 2024 is a range. One month gives "MES: "
    // and its name without a year; December 2023 to January 2024 names both months, each with its
    // year.
    if (first.year() == last.year() && first.month() == last.month())
        return QStringLiteral("MES: ") + report::monthName(first.month());
    return QStringLiteral("MESES: %1 %2 - %3 %4")
        .arg(report::monthName(first.month()))
        .arg(first.year())
        .arg(report::monthName(last.month()))
        .arg(last.year());
}

int monthOf(const QWidget* widget)
{
    // MonthPicker has no Q_OBJECT macro, so qobject_cast cannot single it out. Its value is
    // already 1 to 12, while a list with nothing selected gives -1 + 1 = 0.
    if (const auto* picker = dynamic_cast<const MonthPicker*>(widget))
        return picker->value();
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentIndex() + 1;
    return 0;
}

}  // namespace

ReportParamDialog::ReportParamDialog(DialogSpec spec, DialogContext context)
    : m_spec(std::move(spec)), m_context(std::move(context))
{
}

// The window's callbacks capture this object, so the window must not outlive it.
ReportParamDialog::~ReportParamDialog()
{
    delete m_window.data();
}

// Builds a fresh window at each call, so defaults, list items and dates are read anew and nothing
// typed earlier remains. The caller gets the window not yet shown.
QDialog* ReportParamDialog::load(QWidget* owner)
{
    // showModal deletes its window without resetting m_window, so this counts on the pointer
    // turning null by itself when its window is destroyed.
    delete m_window.data();
    m_choice = 0;
    const LoadState state{m_context.workingDate(), m_context.today ? m_context.today() : QDate::currentDate(),
                          m_context};
    const bool defaultOn = m_context.defaultButton();

    auto* window = new ParamWindow(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    m_window = window;
    window->setObjectName(m_spec.name);
    window->setWindowTitle(m_title.isEmpty() ? m_spec.caption : m_title);

    auto* inputs = new QVBoxLayout;
    QList<QWidget*> focusOrder;
    QHash<QString, QFormLayout*> frames;
    QSet<QString> besideOptions;
    // Collected before the controls are made, because a control may come in the spec before the
    // option group that claims it.
    for (const ControlSpec& control : m_spec.controls) {
        for (const QString& name : control.enables)
            besideOptions << name;
    }
    for (const ControlSpec& control : m_spec.controls) {
        QWidget* widget = makeControl(control, state, window);
        // A hidden control still exists, so its value can be read for a parameter, but it gets no
        // label, no place in the layout and no turn in the focus order.
        if (control.hidden) {
            widget->hide();
            continue;
        }
        // The group's container takes no focus; its options stand in the order instead.
        if (control.kind == ControlKind::OptionGroup) {
            for (QRadioButton* option : optionsOf(*widget))
                focusOrder << option;
        } else {
            focusOrder << widget;
        }
        // Already in the focus order, but left out of the layout: placeBesideOptions puts it in
        // its group's grid later.
        if (besideOptions.contains(control.name))
            continue;
        const bool ownCaption = control.kind == ControlKind::CheckBox;
        auto* label = control.label.isEmpty() || ownCaption ? nullptr : new QLabel(control.label, window);
        if (label)
            label->setBuddy(widget);
        if (control.frame.isEmpty()) {
            auto* row = new QHBoxLayout;
            if (label)
                row->addWidget(label);
            row->addWidget(widget, 1);
            inputs->addLayout(row);
            continue;
        }
        // A reference into the hash: the first control of a frame creates the group box and stores
        // its form here, and later controls with the same frame name join it, even when they are
        // not adjacent in the spec.
        QFormLayout*& form = frames[control.frame];
        if (!form) {
            auto* group = new QGroupBox(control.frame, window);
            form = new QFormLayout(group);
            inputs->addWidget(group);
        }
        if (label)
            form->addRow(label, widget);
        else
            form->addRow(widget);
    }
    inputs->addStretch();
    // A second pass, since both steps look up other controls by name and need all of them made. A
    // consolidating control must be a check box and must name a list in the same spec, as the
    // results are dereferenced.
    for (const ControlSpec& control : m_spec.controls) {
        if (control.kind == ControlKind::OptionGroup)
            placeBesideOptions(*window->findChild<QWidget*>(control.name), control, *window);
        if (!control.consolidates.isEmpty())
            consolidate(*window->findChild<QCheckBox*>(control.name), *window->findChild<QComboBox*>(control.consolidates));
    }

    QPushButton* acceptButton = nullptr;
    // The close button must come last in both layouts: buttons.last() is connected to close()
    // below.
    QList<QPushButton*> buttons;
    if (m_spec.buttons == ButtonSet::ContinueClose) {
        // "Cerrar" keeps the C every window closes by.
        acceptButton = makeButton(AcceptButton, QStringLiteral("C&ontinuar"), window);
        buttons = {acceptButton, makeButton(CloseButton, QStringLiteral("&Cerrar"), window)};
        auto* row = new QHBoxLayout;
        row->addStretch();
        for (QPushButton* button : buttons)
            row->addWidget(button);
        auto* outer = new QVBoxLayout(window);
        outer->addLayout(inputs);
        outer->addLayout(row);
    } else {
        acceptButton = makeButton(AcceptButton, QStringLiteral("&Vista previa"), window);
        QPushButton* print = makeButton(PrintButton, QStringLiteral("&Imprimir"), window);
        buttons = {acceptButton, print, makeButton(CloseButton, QStringLiteral("&Cerrar"), window)};
        QObject::connect(print, &QPushButton::clicked, window, [this] { accept(2); });
        auto* column = new QVBoxLayout;
        for (QPushButton* button : buttons)
            column->addWidget(button);
        column->addStretch();
        auto* outer = new QHBoxLayout(window);
        outer->addLayout(inputs, 1);
        outer->addLayout(column);
    }
    acceptButton->setDefault(defaultOn);
    QObject::connect(acceptButton, &QPushButton::clicked, window, [this] { accept(1); });
    QObject::connect(buttons.last(), &QPushButton::clicked, window, [this] { close(); });
    makeRoomForTitle(*window, *inputs);
    // With this constraint the window keeps to the layout's size hint and cannot be resized.
    if (!m_spec.resizable)
        window->layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The window opens on its first box as laid out, whatever its Tab order.
    QWidget* firstBox = focusOrder.isEmpty() ? nullptr : focusOrder.first();
    for (QPushButton* button : buttons)
        focusOrder << button;
    // The spec's order replaces the whole list, buttons included, but not firstBox, which was
    // taken before.
    if (!m_spec.focusOrder.isEmpty()) {
        focusOrder.clear();
        for (const QString& name : m_spec.focusOrder)
            focusOrder << window->findChild<QWidget*>(name);
    }
    // Each pair continues from the end of the one before, so the links must be made from first to
    // last.
    for (int i = 1; i < focusOrder.size(); ++i)
        QWidget::setTabOrder(focusOrder[i - 1], focusOrder[i]);
    (firstBox ? firstBox : focusOrder.first())->setFocus();

    // Created last, because the filter goes only onto children that exist at this point.
    auto* rules = new KeyRules(*window, m_spec, defaultOn, [this](const QString& control) { runLookup(control); });
    window->installEventFilter(rules);
    for (QWidget* child : window->findChildren<QWidget*>())
        child->installEventFilter(rules);
    return window;
}

// m_run is set only while the window is up; a window obtained from load alone can be accepted
// without running anything. exec returns once close() or the title bar has ended the dialog.
void ReportParamDialog::showModal(const Run& run)
{
    QDialog* window = load(QApplication::activeWindow());
    m_run = run;
    window->exec();
    m_run = {};
    delete window;
}

void ReportParamDialog::accept(qint16 choice)
{
    // Includes the box that has the focus, because Enter can accept without leaving it; otherwise
    // a "0" would go into the parameters before the account was picked.
    runLookups(false);
    runGuarded(m_spec.name, [&] {
        // All or nothing: a failing item leaves the last choice as it was and runs nothing.
        clsParameters built = buildParameters();
        // Stored before the callback, since the report reads Parameters() and choice() during the
        // run.
        m_parameters = std::move(built);
        m_choice = choice;
        // The window stays open: a person changes a value and runs the report again.
        if (m_run)
            m_run();
    });
}

// Goes over each account box in the spec. leftOnly passes over the box that still holds the focus.
void ReportParamDialog::runLookups(bool leftOnly)
{
    for (const ControlSpec& control : m_spec.controls) {
        if (!control.accountLookup)
            continue;
        const QWidget* box = m_window->findChild<QWidget*>(control.name);
        if (leftOnly && box && box->isAncestorOf(QApplication::focusWidget()))
            continue;
        runLookup(control.name);
    }
}

void ReportParamDialog::runLookup(const QString& control)
{
    // A lookup still queued when the window has closed has nothing left to fill.
    auto* combo = m_window && m_window->isVisible() ? m_window->findChild<QComboBox*>(control) : nullptr;
    // Only "0", blanks around it aside, asks for the lookup: " 0 " does, "00" does not. Once an
    // account is filled in, a second call does nothing, so the queued lookup and the one run by a
    // button do not both open the list.
    if (!combo || combo->currentText().trimmed() != QLatin1String("0"))
        return;
    const QString picked = m_context.lookupAccount();
    combo->setEditText(picked);
    // setEditText does not emit textEdited. Without the mark, listPosition would still report the
    // entry chosen before, and its code would be used in place of the picked account.
    combo->setProperty(TypedOver, true);
}

void ReportParamDialog::close()
{
    // A click on "Cerrar" leaves the account box like any other; Esc leaves nothing.
    runLookups(true);
    // Replaces a 1 or 2 left by an earlier accept; the parameters of that accept stay.
    m_choice = 3;
    m_window->reject();
}

// Adds the rows in the order of the spec. A row bound by onlyWith to an option button is left out
// altogether, not sent empty, unless that option is selected.
clsParameters ReportParamDialog::buildParameters() const
{
    clsParameters bag;
    for (const ParamRow& row : m_spec.parameters) {
        if (!row.onlyWith.isEmpty()) {
            const auto* option = m_window->findChild<QRadioButton*>(row.onlyWith);
            if (!option || !option->isChecked())
                continue;
        }
        bag.add(bag.CreateParameter(row.name, row.parType, controlValue(row), row.size, {}, row.dataType));
    }
    return bag;
}

// Reads one control by the row's rule. A missing control throws, which makes buildParameters fail
// as a whole.
Value ReportParamDialog::controlValue(const ParamRow& row) const
{
    const QWidget* control = m_window->findChild<QWidget*>(row.control);
    if (!control)
        throw NvError(5, QStringLiteral("No existe el control ") + row.control, m_spec.name);
    switch (row.rule) {
    case ValueRule::MonthNumber: return Value(monthOf(control));
    case ValueRule::Text: return Value(controlText(control));
    case ValueRule::TextCut: return Value(controlText(control).left(row.size));
    // March gives 2 and January gives 0; it does not go back to December.
    case ValueRule::MonthBefore: return Value(dateOf(control).month() - 1);
    case ValueRule::Date: return Value(dateOf(control));
    case ValueRule::CodeLow:
    case ValueRule::CodeHigh:
        // At entry 0 with size 4, the low bound is four spaces and the high bound four HighChar.
        // At any other position both rules give the same code, so the range holds that code alone.
        // The List and Trimmed pairs below work alike.
        if (listPosition(control) == 0)
            return Value(QString(row.size, row.rule == ValueRule::CodeLow ? QChar(u' ') : HighChar));
        return Value(clsLibraryString::padl(controlText(control).trimmed(), row.size));
    case ValueRule::ListLow:
    case ValueRule::ListHigh:
        if (listPosition(control) == 0)
            return Value(QString(row.size, row.rule == ValueRule::ListLow ? QChar(u' ') : HighChar));
        return Value(chosenCode(control, row.size));
    case ValueRule::TrimmedLow:
    case ValueRule::TrimmedHigh:
        if (listPosition(control) == 0)
            return Value(QString(row.size, row.rule == ValueRule::TrimmedLow ? QChar(u' ') : HighChar));
        // Sends the whole text without blanks at the ends, neither padded nor cut to the row's
        // size.
        return Value(controlText(control).trimmed());
    case ValueRule::SingleCode:
        // Entry 0 gives "%" in place of a code.
        return Value(listPosition(control) == 0 ? QStringLiteral("%") : chosenCode(control, row.size));
    case ValueRule::Caption: {
        QString text;
        for (const TextPiece& piece : row.pieces) {
            if (piece.control.isEmpty()) {
                text += piece.literal;
                continue;
            }
            // Blanks in a control's text are kept unless the piece asks for trimming; literals are
            // added as they stand.
            const QString part = controlText(m_window->findChild<QWidget*>(piece.control));
            text += piece.trimmed ? part.trimmed() : part;
        }
        return Value(text);
    }
    case ValueRule::OptionValue: {
        // The choices run parallel to the group's entries: option 1 gives choices[1]. No
        // selection, or fewer choices than options, throws.
        const int option = selectedOption(control);
        if (option < 0 || option >= row.choices.size())
            throw NvError(5, QStringLiteral("Ninguna opción elegida en ") + row.control, m_spec.name);
        return row.choices[option];
    }
    case ValueRule::CheckState: {
        const auto* check = qobject_cast<const QCheckBox*>(control);
        return Value(qint64(check && check->isChecked() ? 1 : 0));
    }
    case ValueRule::CheckedOrEmpty: {
        const auto* check = qobject_cast<const QCheckBox*>(control);
        // Unticked gives an empty Value, where CheckState gives 0.
        return check && check->isChecked() ? Value(qint64(1)) : Value();
    }
    case ValueRule::MonthCaption: {
        const int month = monthOf(control);
        const int year = m_context.workingYear();
        // If LastDayMonth gives 31 for month 3 of 2024, the text is "Periodo: 1 - 31 de", the
        // month's name and 2024; no result shows as 0.
        return Value(QStringLiteral("Periodo: 1 - %1 de %2 %3")
                         .arg(clsLibraryString::LastDayMonth(month, year).value_or(0))
                         .arg(report::monthName(month))
                         .arg(year));
    }
    case ValueRule::PeriodCaption:
    case ValueRule::PeriodHeading: {
        const QDate first = dateOf(control);
        // lastControl names the control of the closing date; if it is not a date control, the date
        // is null.
        const QDate last = dateOf(m_window->findChild<QWidget*>(row.lastControl));
        if (row.rule == ValueRule::PeriodHeading)
            return Value(periodHeading(first, last));
        return Value(QStringLiteral("Periodo: ") + shortDate(first) + QStringLiteral(" Al ") + shortDate(last));
    }
    case ValueRule::BalanceCaption:
        return Value(QStringLiteral("Saldos Finales a ") + controlText(control).trimmed() + QStringLiteral(" del ")
                     + QString::number(m_context.workingYear()));
    }
    return {};
}

namespace {

// The registry asks for a dialog at every run; all runs share the one instance.
class SharedDialog : public report::ReportDialog {
public:
    explicit SharedDialog(std::shared_ptr<ReportParamDialog> dialog) : m_dialog(std::move(dialog)) {}
    void setTitle(const QString& title) override { m_dialog->setTitle(title); }
    void showModal(const Run& run) override { m_dialog->showModal(run); }
    qint16 choice() const override { return m_dialog->choice(); }
    // The reference points into the shared dialog, and the next successful accept changes what it
    // holds.
    const clsParameters& Parameters() const override { return m_dialog->Parameters(); }

private:
    std::shared_ptr<ReportParamDialog> m_dialog;
};

}  // namespace

// Makes the dialogs once, each with its own copy of the spec and context, but no window until a
// run. The factory holds a shared_ptr, so a dialog lives as long as its factory or a SharedDialog
// made from it.
void registerReportDialogs(report::ReportRegistry& registry, const DialogContext& context)
{
    for (const DialogSpec& spec : dialogSpecs()) {
        auto dialog = std::make_shared<ReportParamDialog>(spec, context);
        registry.addDialog(spec.name, [dialog] { return std::make_unique<SharedDialog>(dialog); });
    }
}

}  // namespace nv
