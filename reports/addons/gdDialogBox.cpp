#include "reports/addons/gdDialogBox.h"

#include "reports/addons/KeyedItems.h"

#include "runtime/NvError.h"

#include <QScopeGuard>
#include <QSet>

namespace nv::report::addons {

namespace {

qint16 sixteenBits(qint32 value)
{
    if (value > 32767 || value < -32768)
        throw NvError::runtime(rt::Overflow);
    return static_cast<qint16>(value);
}

qint32 numberText(const QString& text)
{
    bool ok = false;
    const qint32 number = text.trimmed().toInt(&ok);
    if (!ok)
        throw NvError::runtime(rt::TypeMismatch);
    return number;
}

std::shared_ptr<DialogPresenter>& installedPresenter()
{
    static std::shared_ptr<DialogPresenter> presenter;
    return presenter;
}

bool hasInput(qint32 type)
{
    return type == gdTextBox || type == gdCheckBox || type == gdDTPicker || type == gdComboBox;
}

bool hasLabel(qint32 type)
{
    return type == gdTextBox || type == gdDTPicker || type == gdComboBox;
}

// An editable combo keeps its old index while the user types: an item counts
// as chosen only while the box shows exactly its text.
int chosenItem(const gdControl& control, const ControlAnswer& answer)
{
    if (answer.index < 0 || answer.index >= control.LISTVALUES.size())
        return -1;
    return control.LISTVALUES.at(answer.index).textOr() == answer.text ? answer.index : -1;
}

}  // namespace

void gdControl::setSize(qint32 size)
{
    m_size = sixteenBits(size);
}

void gdControl::setParameterType(qint32 type)
{
    m_parameterType = sixteenBits(type);
}

void gdControls::add(const gdControlRef& xItem)
{
    m_items.add(xItem, xItem->ControlName);
}

gdControlRef gdControls::Create(const QString& xControlName, qint32 xControlType, qint32 xDataType,
                                const QString& xCaption, qint32 xSize, const Value& xDefaultValue,
                                qint16 xParameterType)
{
    if (xDataType == gdNone) {
        switch (xControlType) {
        case gdTextBox:
        case gdComboBox: xDataType = gdChar; break;
        case gdCheckBox: xDataType = gdBoolean; break;
        case gdDTPicker: xDataType = gdDate; break;
        default: break;
        }
    }
    auto control = std::make_shared<gdControl>();
    control->ControlName = xControlName;
    control->ControlType = xControlType;
    control->DataType = xDataType;
    control->setSize(xSize);
    control->Caption = xCaption;
    control->DefaultValue = xDefaultValue;
    control->setParameterType(xParameterType);
    return control;
}

void gdControls::Remove(const Value& xItem)
{
    removeFrom(m_items, xItem);
}

gdControlRef gdControls::Item(const Value& xItem) const
{
    return itemOf<KeyedList<gdControlRef>, gdControlRef>(m_items, xItem);
}

void gdGroups::add(const gdGroupRef& xItem)
{
    m_items.add(xItem, xItem->GroupName);
}

void gdGroups::Remove(const Value& xItem)
{
    removeFrom(m_items, xItem);
}

gdGroupRef gdGroups::Item(const Value& xItem) const
{
    return itemOf<KeyedList<gdGroupRef>, gdGroupRef>(m_items, xItem);
}

void setDialogPresenter(std::shared_ptr<DialogPresenter> presenter)
{
    installedPresenter() = std::move(presenter);
}

DialogPresenter* dialogPresenter()
{
    return installedPresenter().get();
}

void gdDialogBox::setButtonStyle(const QString& style)
{
    m_buttonStyle = numberText(style);
}

void gdDialogBox::setButtonChoice(const QString& choice)
{
    m_buttonChoice = numberText(choice);
}

void gdDialogBox::DefaultLayout()
{
    if (DialogStyle != 0)
        return;
    for (const gdGroupRef& group : Groups) {
        qint32 row = 250;
        for (const gdControlRef& control : group->Controls) {
            control->PosX = 100;
            control->PosY = row;
            if (control->ControlType == gdComboBox)
                row += 315;
            else if (hasInput(control->ControlType))
                row += 325;
        }
    }
}

void gdDialogBox::checkNames() const
{
    // All controls, frames and labels live in one window: names are unique there (letter case ignored).
    QSet<QString> names;
    const auto take = [&names](const QString& name) {
        const QString key = name.toCaseFolded();
        if (names.contains(key))
            throw NvError::runtime(rt::DuplicateKey);
        names.insert(key);
    };
    for (const gdGroupRef& group : Groups) {
        take(group->GroupName);
        for (const gdControlRef& control : group->Controls) {
            if (!hasInput(control->ControlType))
                continue;
            take(control->ControlName);
            if (hasLabel(control->ControlType))
                take(QStringLiteral("lbl") + control->ControlName);
        }
    }
    for (const DialogButton& button : buttons())
        take(button.name);
}

QList<DialogButton> gdDialogBox::buttons() const
{
    const DialogButton preview{QStringLiteral("Command1"), QStringLiteral("Vista Previa"), gdButtonPreview};
    const DialogButton print{QStringLiteral("Command2"), QStringLiteral("Imprimir"), gdButtonPrint};
    const DialogButton close{QStringLiteral("Command3"), QStringLiteral("Cerrar"), gdButtonClose};
    switch (m_buttonStyle) {
    case gdButtonPrintClose: return {print, close};
    case gdButtonPreviewClose: return {preview, close};
    default: return {preview, print, close};
    }
}

Qt::CheckState shownCheckState(qint16 stored)
{
    switch (stored) {
    case 0: return Qt::Unchecked;
    case 1: return Qt::Checked;
    case 2: return Qt::PartiallyChecked;
    default: throw NvError(380, QStringLiteral("Valor de propiedad no válido"));
    }
}

qint16 storedCheckState(Qt::CheckState state)
{
    switch (state) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    case Qt::Unchecked: break;
    }
    return 0;
}

DialogAnswers gdDialogBox::initialAnswers(const QDate& today) const
{
    DialogAnswers answers;
    for (const gdGroupRef& group : Groups) {
        for (const gdControlRef& control : group->Controls) {
            ControlAnswer answer;
            const Value& value = control->DefaultValue;
            const bool given = !value.isMissing();
            switch (control->ControlType) {
            case gdTextBox:
                answer.text = given ? value.textOr() : QString();
                break;
            case gdCheckBox:
                answer.check = given ? shownCheckState(sixteenBits(value.toInt32())) : Qt::Unchecked;
                break;
            case gdDTPicker:
                answer.date = given ? value.toDate() : today;
                break;
            case gdComboBox:
                answer.text = given ? value.textOr() : QString();
                for (int i = 0; given && i < control->LISTVALUES.size(); ++i) {
                    if (control->LISTVALUES.at(i).textOr() == answer.text)
                        answer.index = i;  // the last equal entry wins
                }
                break;
            default: continue;
            }
            answers.insert(control->ControlName, answer);
        }
    }
    return answers;
}

QString gdDialogBox::collect(qint16 choice, const DialogAnswers& answers)
{
    auto parameters = std::make_shared<clsParameters>();
    auto dataParameters = std::make_shared<clsParameters>();
    for (const gdGroupRef& group : Groups) {
        for (const gdControlRef& control : group->Controls) {
            const ControlAnswer answer = answers.value(control->ControlName);
            auto parameter = std::make_shared<clsParameter>();
            parameter->setParName(control->ControlName);
            parameter->setParType(static_cast<qint16>(control->ParameterType()));
            switch (control->ControlType) {
            case gdTextBox:
                parameter->setValue(answer.text);
                parameter->setSize(static_cast<qint16>(control->Size()));
                parameter->setDataType(static_cast<qint16>(control->DataType));
                break;
            case gdCheckBox:
                parameter->setValue(qint64(storedCheckState(answer.check)));
                parameter->setDataType(gdBoolean);
                break;
            case gdDTPicker:
                parameter->setValue(answer.date);
                parameter->setDataType(gdDate);
                break;
            case gdComboBox: {
                const int chosen = chosenItem(*control, answer);
                // A data list shorter than the entries yields the text.
                const bool byData = chosen >= 0 && control->VALUEMODE != 0 && chosen < control->LISTDATA.size();
                const Value value = byData ? control->LISTDATA.at(chosen) : Value(answer.text);
                parameter->setValue(value);
                parameter->setSize(sixteenBits(static_cast<qint32>(value.textOr().size())));
                parameter->setDataType(static_cast<qint16>(control->DataType));
                break;
            }
            default: break;
            }
            (parameter->ParType() != 0 ? *dataParameters : *parameters).add(parameter);
        }
    }
    for (const Check& check : m_checks) {
        const QString refusal = check(*dataParameters);
        if (!refusal.isEmpty())
            return refusal;
    }
    m_parameters = std::move(parameters);
    m_dataParameters = std::move(dataParameters);
    m_buttonChoice = choice;
    return {};
}

qint16 gdDialogBox::OpenDialog(const std::function<void()>& run)
{
    m_buttonChoice = gdButtonClose;
    checkNames();
    DefaultLayout();
    DialogPresenter* presenter = dialogPresenter();
    if (!presenter)
        throw NvError(rt::ObjectNotSet, QStringLiteral("Opción no disponible todavía"));
    m_staysOpen = bool(run);
    const auto staysUntilHere = qScopeGuard([this] { m_staysOpen = false; });
    presenter->present(*this, [this, &run](qint16 choice, const DialogAnswers& answers) {
        QString refusal = collect(choice, answers);
        if (refusal.isEmpty() && run)
            run();
        return refusal;
    });
    return static_cast<qint16>(m_buttonChoice);
}

}  // namespace nv::report::addons
