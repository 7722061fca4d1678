#include "app/reports/dialogs/ReportParamDialog.h"

#include "controls/widgets/UiErrors.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace nv {

namespace {

const QString AcceptButton = QStringLiteral("Command1");
const QString PrintButton = QStringLiteral("Command2");
const QString CloseButton = QStringLiteral("Command3");

// A month shown by its name; stepping past December comes back to January.
class MonthPicker : public QSpinBox {
public:
    MonthPicker(QStringList names, QWidget* parent) : QSpinBox(parent), m_names(std::move(names))
    {
        setRange(1, 12);
        setWrapping(true);
    }

protected:
    QString textFromValue(int value) const override { return m_names.value(value - 1); }
    int valueFromText(const QString& text) const override
    {
        const int index = m_names.indexOf(text);
        return index < 0 ? value() : index + 1;
    }
    QValidator::State validate(QString& text, int&) const override
    {
        return m_names.contains(text) ? QValidator::Acceptable : QValidator::Intermediate;
    }

private:
    QStringList m_names;
};

class ParamWindow : public QDialog {
public:
    using QDialog::QDialog;
    // What Tab does: the next control in focus order.
    void moveOn() { focusNextChild(); }
};

// The window's own key handling, seen before the control that has the focus.
class KeyRules : public QObject {
public:
    KeyRules(ParamWindow& window, const DialogSpec& spec, bool defaultOn)
        : QObject(&window), m_window(window), m_spec(spec), m_defaultOn(defaultOn)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            click(CloseButton);
            return true;
        }
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        QWidget* focus = QApplication::focusWidget();
        if (auto* button = qobject_cast<QPushButton*>(focus)) {
            button->click();
            return true;
        }
        if (m_defaultOn) {
            click(AcceptButton);
            return true;
        }
        if (m_spec.enterMovesOn && movesOn(controlName(focus))) {
            m_window.moveOn();
            return true;
        }
        return false;
    }

private:
    void click(const QString& name) const
    {
        if (auto* button = m_window.findChild<QPushButton*>(name))
            button->click();
    }

    // The name the spec gives the control, also from its inner line edit.
    QString controlName(QWidget* widget) const
    {
        for (; widget && widget != &m_window; widget = widget->parentWidget()) {
            for (const ControlSpec& control : m_spec.controls) {
                if (control.name == widget->objectName())
                    return control.name;
            }
        }
        return {};
    }

    static bool movesOn(const QString& name)
    {
        return name.startsWith(QLatin1String("Combo")) || name.startsWith(QLatin1String("Text"))
               || name.startsWith(QLatin1String("Check"));
    }

    ParamWindow& m_window;
    const DialogSpec& m_spec;
    bool m_defaultOn;
};

QWidget* makeControl(const ControlSpec& control, QDate workingDate, QWidget* parent)
{
    QWidget* widget = nullptr;
    switch (control.kind) {
    case ControlKind::MonthList: {
        auto* combo = new QComboBox(parent);
        combo->addItems(control.entries);
        combo->setCurrentIndex(workingDate.month() - 1);
        widget = combo;
        break;
    }
    case ControlKind::MonthPicker: {
        auto* picker = new MonthPicker(control.entries, parent);
        picker->setValue(workingDate.month());
        widget = picker;
        break;
    }
    case ControlKind::EditableList: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
        combo->addItems(control.entries);
        combo->setCurrentIndex(control.entries.isEmpty() ? -1 : 0);
        widget = combo;
        break;
    }
    case ControlKind::TextBox: widget = new QLineEdit(parent); break;
    }
    widget->setObjectName(control.name);
    return widget;
}

QPushButton* makeButton(const QString& name, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // A dialog would otherwise make whichever button has the focus its default.
    button->setAutoDefault(false);
    return button;
}

QString controlText(const QWidget* widget)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentText();
    return {};
}

int monthOf(const QWidget* widget)
{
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

ReportParamDialog::~ReportParamDialog()
{
    delete m_window.data();
}

QDialog* ReportParamDialog::load(QWidget* owner)
{
    delete m_window.data();
    m_choice = 0;
    const QDate workingDate = m_context.workingDate();
    const bool defaultOn = m_context.defaultButton();

    auto* window = new ParamWindow(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    m_window = window;
    window->setObjectName(m_spec.name);
    window->setWindowTitle(m_spec.caption);

    auto* inputs = new QVBoxLayout;
    QList<QWidget*> focusOrder;
    QHash<QString, QFormLayout*> frames;
    for (const ControlSpec& control : m_spec.controls) {
        QWidget* widget = makeControl(control, workingDate, window);
        focusOrder << widget;
        auto* label = control.label.isEmpty() ? nullptr : new QLabel(control.label, window);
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

    QPushButton* acceptButton = nullptr;
    QList<QPushButton*> buttons;
    if (m_spec.buttons == ButtonSet::ContinueClose) {
        acceptButton = makeButton(AcceptButton, QStringLiteral("Continuar"), window);
        buttons = {acceptButton, makeButton(CloseButton, QStringLiteral("Cerrar"), window)};
        auto* row = new QHBoxLayout;
        row->addStretch();
        for (QPushButton* button : buttons)
            row->addWidget(button);
        auto* outer = new QVBoxLayout(window);
        outer->addLayout(inputs);
        outer->addLayout(row);
    } else {
        acceptButton = makeButton(AcceptButton, QStringLiteral("Vista previa"), window);
        QPushButton* print = makeButton(PrintButton, QStringLiteral("Imprimir"), window);
        buttons = {acceptButton, print, makeButton(CloseButton, QStringLiteral("Cerrar"), window)};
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
    if (!m_spec.resizable)
        window->layout()->setSizeConstraint(QLayout::SetFixedSize);

    for (QPushButton* button : buttons)
        focusOrder << button;
    for (int i = 1; i < focusOrder.size(); ++i)
        QWidget::setTabOrder(focusOrder[i - 1], focusOrder[i]);
    focusOrder.first()->setFocus();

    auto* rules = new KeyRules(*window, m_spec, defaultOn);
    window->installEventFilter(rules);
    for (QWidget* child : window->findChildren<QWidget*>())
        child->installEventFilter(rules);
    return window;
}

void ReportParamDialog::showModal()
{
    QDialog* window = load(QApplication::activeWindow());
    window->exec();
    delete window;
}

void ReportParamDialog::accept(qint16 choice)
{
    runGuarded(m_spec.name, [&] {
        // All or nothing: a failing item leaves the window open and the last choice as it was.
        clsParameters built = buildParameters();
        m_parameters = std::move(built);
        m_choice = choice;
        m_window->accept();
    });
}

void ReportParamDialog::close()
{
    m_choice = 3;
    m_window->reject();
}

clsParameters ReportParamDialog::buildParameters() const
{
    clsParameters bag;
    for (const ParamRow& row : m_spec.parameters)
        bag.add(bag.CreateParameter(row.name, row.parType, controlValue(row), row.size, {}, row.dataType));
    return bag;
}

Value ReportParamDialog::controlValue(const ParamRow& row) const
{
    const QWidget* control = m_window->findChild<QWidget*>(row.control);
    if (!control)
        throw NvError(5, QStringLiteral("No existe el control ") + row.control, m_spec.name);
    switch (row.rule) {
    case ValueRule::MonthNumber: return Value(monthOf(control));
    case ValueRule::Text: return Value(controlText(control));
    case ValueRule::TextCut: return Value(controlText(control).left(row.size));
    }
    return {};
}

namespace {

// The registry asks for a dialog at every run; all runs share the one instance.
class SharedDialog : public report::ReportDialog {
public:
    explicit SharedDialog(std::shared_ptr<ReportParamDialog> dialog) : m_dialog(std::move(dialog)) {}
    void showModal() override { m_dialog->showModal(); }
    qint16 choice() const override { return m_dialog->choice(); }
    const clsParameters& Parameters() const override { return m_dialog->Parameters(); }

private:
    std::shared_ptr<ReportParamDialog> m_dialog;
};

}  // namespace

void registerReportDialogs(report::ReportRegistry& registry, const DialogContext& context)
{
    for (const DialogSpec& spec : dialogSpecs()) {
        auto dialog = std::make_shared<ReportParamDialog>(spec, context);
        registry.addDialog(spec.name, [dialog] { return std::make_unique<SharedDialog>(dialog); });
    }
}

}  // namespace nv
