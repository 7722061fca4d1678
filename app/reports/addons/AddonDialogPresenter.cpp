#include "app/reports/addons/AddonDialogPresenter.h"

#include "controls/widgets/WindowHelpers.h"
#include "platform/components/ComponentRegistry.h"
#include "platform/prompts/Prompter.h"
#include "reports/addons/AddonReports.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace nv {

using namespace report::addons;

namespace {

ControlKind kindOf(qint32 type)
{
    switch (type) {
    case gdCheckBox: return ControlKind::CheckBox;
    case gdDTPicker: return ControlKind::DatePicker;
    case gdComboBox: return ControlKind::EditableList;
    default: return ControlKind::TextBox;
    }
}

template <class Visit>
void eachInput(const gdDialogBox& dialog, Visit visit)
{
    for (const gdGroupRef& group : dialog.Groups) {
        for (const gdControlRef& control : group->Controls) {
            const qint32 type = control->ControlType;
            if (type == gdTextBox || type == gdCheckBox || type == gdDTPicker || type == gdComboBox)
                visit(*group, *control);
        }
    }
}

void showAnswer(QWidget& widget, const ControlAnswer& answer)
{
    if (auto* edit = qobject_cast<QLineEdit*>(&widget))
        edit->setText(answer.text);
    else if (auto* check = qobject_cast<QCheckBox*>(&widget)) {
        check->setTristate(answer.check == Qt::PartiallyChecked);
        check->setCheckState(answer.check);
    } else if (auto* picker = qobject_cast<QDateEdit*>(&widget))
        picker->setDate(answer.date);
    else if (auto* combo = qobject_cast<QComboBox*>(&widget)) {
        combo->setCurrentIndex(answer.index);
        combo->setEditText(answer.text);
        fitComboTexts(*combo, {answer.text});
    }
}

ControlAnswer readAnswer(const QWidget& widget)
{
    ControlAnswer answer;
    if (const auto* edit = qobject_cast<const QLineEdit*>(&widget))
        answer.text = edit->text();
    else if (const auto* check = qobject_cast<const QCheckBox*>(&widget))
        answer.check = check->checkState();
    else if (const auto* picker = qobject_cast<const QDateEdit*>(&widget))
        answer.date = picker->date();
    else if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        answer.text = combo->currentText();
        answer.index = combo->currentIndex();
    }
    return answer;
}

}  // namespace

DialogSpec AddonDialogPresenter::specOf(const gdDialogBox& dialog)
{
    DialogSpec spec;
    spec.name = QStringLiteral("frmDialogBox");
    // The report's name leads, so a person sees which report asks.
    spec.caption = dialog.Name.isEmpty() ? dialog.Caption : dialog.Name + QStringLiteral(" - ") + dialog.Caption;
    eachInput(dialog, [&spec](const gdGroup& group, const gdControl& control) {
        ControlSpec c;
        c.name = control.ControlName;
        c.kind = kindOf(control.ControlType);
        c.label = control.Caption;
        c.frame = group.Caption;
        for (const Value& entry : control.LISTVALUES)
            c.entries << entry.textOr();
        c.date = DateDefault::Today;
        spec.controls << c;
    });
    return spec;
}

void AddonDialogPresenter::present(const gdDialogBox& dialog, const Press& press)
{
    DialogContext context = m_context;
    context.defaultButton = [] { return false; };
    ReportParamDialog frame(specOf(dialog), context);
    QDialog* window = frame.load(QApplication::activeWindow());
    const QDate today = context.today ? context.today() : QDate::currentDate();
    const DialogAnswers initial = dialog.initialAnswers(today);
    eachInput(dialog, [&](const gdGroup& group, const gdControl& control) {
        if (QWidget* widget = window->findChild<QWidget*>(control.ControlName)) {
            showAnswer(*widget, initial.value(control.ControlName));
            for (QLabel* label : window->findChildren<QLabel*>()) {
                if (label->buddy() == widget)
                    label->setObjectName(QStringLiteral("lbl") + control.ControlName);
            }
        }
        for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
            if (box->title() == group.Caption && box->objectName().isEmpty())
                box->setObjectName(group.GroupName);
        }
    });

    QList<DialogButton> offered = dialog.buttons();
    for (const QString& name : {QStringLiteral("Command1"), QStringLiteral("Command2"), QStringLiteral("Command3")}) {
        auto* button = window->findChild<QPushButton*>(name);
        if (!button)
            continue;
        QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr);
        button->setDefault(false);
        button->setAutoDefault(false);
        const auto it = std::find_if(offered.cbegin(), offered.cend(),
                                     [&name](const DialogButton& b) { return b.name == name; });
        if (it == offered.cend()) {
            button->hide();
            continue;
        }
        button->setText(it->caption);
        const qint16 choice = it->choice;
        QObject::connect(button, &QPushButton::clicked, window, [&, window, choice] {
            if (choice == gdButtonClose) {
                window->reject();
                return;
            }
            DialogAnswers answers;
            eachInput(dialog, [&](const gdGroup&, const gdControl& control) {
                if (const QWidget* widget = window->findChild<QWidget*>(control.ControlName))
                    answers.insert(control.ControlName, readAnswer(*widget));
            });
            const QString refusal = press(choice, answers);
            if (!refusal.isEmpty())
                prompter()->message(refusal, dialog.Caption, Prompter::Icon::Warning);
            else if (!dialog.staysOpen())
                window->accept();
        });
    }
    window->exec();
    delete window;
}

}  // namespace nv

namespace nv {

void registerAddonWindows(const DialogContext& dialogs, const report::addons::AddonServices& services)
{
    report::addons::setDialogPresenter(std::make_shared<AddonDialogPresenter>(dialogs));
    if (!componentRegistry().contains(QStringLiteral("TQRPT16.repNVCONCajaDiarioMayor")))
        report::addons::registerAddonReports(componentRegistry(), services);
}

}  // namespace nv
