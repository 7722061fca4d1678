#pragma once

#include "library/clsParameters.h"
#include "runtime/KeyedList.h"
#include "runtime/Value.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace nv::report::addons {

enum EnumControlType : qint32 { gdTextBox = 1, gdCheckBox = 2, gdDTPicker = 3, gdComboBox = 4, gdOptionButton = 5 };
enum EnumDataType : qint32 {
    gdNone = 0,
    gdInteger = 3,
    gdSingle = 4,
    gdDouble = 5,
    gdCurrency = 6,
    gdDate = 7,
    gdBoolean = 11,
    gdDecimal = 14,
    gdChar = 129,
    gdNumeric = 131,
    gdVarChar = 200,
    gdVarWChar = 202,
};
enum EnumButtonStyle : qint32 { gdButtonPrintPreviewClose = 0, gdButtonPrintClose = 1, gdButtonPreviewClose = 2 };
enum EnumButtonChoice : qint16 { gdButtonClose = 0, gdButtonPreview = 1, gdButtonPrint = 2 };
enum EnumGroupStyle : qint32 { gdStyleDefault = 0, gdStyleColumns = 1 };

// The description of one input control of a run-time dialog (twips).
class gdControl {
public:
    QString ControlName;
    qint32 ControlType = gdTextBox;
    qint32 DataType = gdNone;
    Value DefaultValue = Value::missing();
    qint32 PosX = 0;
    qint32 PosY = 0;
    QString Caption;
    QList<Value> LISTVALUES;
    QList<Value> LISTDATA;
    qint16 VALUEMODE = 0;

    qint32 Size() const { return m_size; }
    // Above 16 bits raises overflow (6).
    void setSize(qint32 size);
    qint32 ParameterType() const { return m_parameterType; }
    void setParameterType(qint32 type);

private:
    qint16 m_size = 10;
    qint16 m_parameterType = 0;
};
using gdControlRef = std::shared_ptr<gdControl>;

// The ordered control descriptions of one group, keyed by name.
class gdControls {
public:
    // Raises 457 on a name already in the group.
    void add(const gdControlRef& xItem);
    // A new description, not added. An omitted size is 0 and an omitted data
    // type follows the control kind.
    static gdControlRef Create(const QString& xControlName, qint32 xControlType, qint32 xDataType = gdNone,
                               const QString& xCaption = {}, qint32 xSize = 0,
                               const Value& xDefaultValue = Value::missing(), qint16 xParameterType = 0);
    void Remove(const Value& xItem);
    qint32 Count() const { return m_items.count(); }
    gdControlRef Item(const Value& xItem) const;
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    KeyedList<gdControlRef> m_items;
};

class gdGroup {
public:
    QString GroupName;
    qint32 GroupStyle = gdStyleDefault;
    qint32 PosX = 0;
    qint32 PosY = 0;  // kept only: frames stack from the top
    QString Caption;
    gdControls Controls;
};
using gdGroupRef = std::shared_ptr<gdGroup>;

class gdGroups {
public:
    void add(const gdGroupRef& xItem);
    void Remove(const Value& xItem);
    qint32 Count() const { return m_items.count(); }
    gdGroupRef Item(const Value& xItem) const;
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    KeyedList<gdGroupRef> m_items;
};

// What a shown control holds when a button is pressed.
struct ControlAnswer {
    QString text;                        // text box, combo box
    Qt::CheckState check = Qt::Unchecked;
    QDate date;
    int index = -1;                      // combo box: the current item, -1 for none
};
using DialogAnswers = QHash<QString, ControlAnswer>;  // by control name

// One button the window offers.
struct DialogButton {
    QString name;
    QString caption;
    qint16 choice;
};

class gdDialogBox;

// Shows a dialog modally. `press` is called for "Vista Previa" and "Imprimir"
// with what the controls hold; an answer other than empty is a refusal the
// window shows while it stays open. An accepted press closes the window unless
// the dialog `staysOpen()`. Any other way out collects nothing.
class DialogPresenter {
public:
    using Press = std::function<QString(qint16 choice, const DialogAnswers& answers)>;
    virtual ~DialogPresenter() = default;
    virtual void present(const gdDialogBox& dialog, const Press& press) = 0;
};

// The presenter the program installs at start; none before.
void setDialogPresenter(std::shared_ptr<DialogPresenter> presenter);
DialogPresenter* dialogPresenter();

// A parameter dialog described at run time: framed groups of controls, shown
// modally through the presenter, handing back the pressed button and two bags.
class gdDialogBox {
public:
    // A refusal text for the collected data parameters, or empty to accept; it may settle a value.
    using Check = std::function<QString(clsParameters& dataParameters)>;

    QString Name;
    qint32 DialogStyle = 0;
    QString Caption;
    gdGroups Groups;

    QString ButtonStyle() const { return QString::number(m_buttonStyle); }
    // Raises type mismatch (13) on a text that is not a number.
    void setButtonStyle(const QString& style);
    QString ButtonChoice() const { return QString::number(m_buttonChoice); }
    void setButtonChoice(const QString& choice);

    // Bags of the last Preview or Print; none before.
    std::shared_ptr<clsParameters> Parameters() const { return m_parameters; }
    std::shared_ptr<clsParameters> DataParameters() const { return m_dataParameters; }

    // Checks run in order on Preview and Print before the window closes.
    void addCheck(Check check) { m_checks.push_back(std::move(check)); }

    // Starts at "Cerrar" (0); a name used twice anywhere in the window raises
    // 457 before anything is shown. With `run`, each accepted "Vista Previa"
    // or "Imprimir" calls it with the window still open, so a person can change
    // a value and run again; the window then closes only by "Cerrar", Esc or
    // its close box. Without one the first accepted press closes it.
    qint16 OpenDialog(const std::function<void()>& run = {});
    // Whether the window being shown stays open after an accepted press.
    bool staysOpen() const { return m_staysOpen; }

    // Places every control by rows when `DialogStyle` is 0.
    void DefaultLayout();
    // Raises 457 when a group, control or label name repeats.
    void checkNames() const;
    QList<DialogButton> buttons() const;
    // The controls' state before the user touches them; pickers without a
    // default start on `today`. A check box default other than 0, 1 or 2 raises 380.
    DialogAnswers initialAnswers(const QDate& today) const;
    // What "Vista Previa" or "Imprimir" hands back: the report and the data
    // parameters, in group and control order. Refusal of a check: empty bags, text set.
    QString collect(qint16 choice, const DialogAnswers& answers);

private:
    qint32 m_buttonStyle = gdButtonPrintPreviewClose;
    qint32 m_buttonChoice = gdButtonClose;
    std::shared_ptr<clsParameters> m_parameters;
    std::shared_ptr<clsParameters> m_dataParameters;
    QList<Check> m_checks;
    bool m_staysOpen = false;
};

// A check box state as stored: 0 unchecked, 1 checked, 2 grayed.
qint16 storedCheckState(Qt::CheckState state);
Qt::CheckState shownCheckState(qint16 stored);

}  // namespace nv::report::addons
