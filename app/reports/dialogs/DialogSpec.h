#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace nv {

// The kinds of input control a report dialog is made of.
enum class ControlKind {
    MonthList,    // the twelve month names, choice from the list only
    MonthPicker,  // one month shown by name, wrapping from December to January
    EditableList, // an editable combo box with designed entries; nothing typed is inserted
    TextBox,
    DatePicker,   // a date shown "dd/MM/yyyy"
};

struct ControlSpec {
    QString name;        // objectName, as the Parts name the control
    ControlKind kind = ControlKind::TextBox;
    QString label;       // caption to its left; empty for none
    QString frame;       // caption of the group it sits in; empty for none
    QStringList entries; // designed entries of a list
    bool monthEnd = false;      // a date picker that starts at the working month's last day
    bool enterMovesOn = false;  // a date picker on which Enter goes to the next control
    bool accountLookup = false; // a typed "0" is replaced by the account picked from the pick list
};

// How an item's value is taken from the controls: one closed set every dialog shares.
enum class ValueRule {
    MonthNumber,  // the month of a month list or month picker, 1 to 12
    Text,         // the control's text exactly as typed
    TextCut,      // the control's text cut to the item's Size
    MonthBefore,  // the month of a date picker minus one: 0 for January
    Date,         // a date picker's date
    CodeLow,      // all-codes entry: Size blanks; else the trimmed text padded left to Size
    CodeHigh,     // all-codes entry: Size high characters; else as CodeLow
    PeriodCaption,  // "Periodo: ", first date, " Al ", last date
    PeriodHeading,  // "MES: " and the month, or "MESES: " with both months and years
    BalanceCaption, // "Saldos Finales a ", the month list's trimmed text, " del ", the working year
};

// One row of a dialog's parameter table, in the order items are added.
struct ParamRow {
    QString name;
    qint16 parType = 0;
    qint16 dataType = 0;
    qint16 size = 0;
    ValueRule rule = ValueRule::Text;
    QString control;  // where the value comes from
    QString lastControl = {};  // the period's last date, for the period rules
};

enum class ButtonSet {
    PreviewPrintClose,  // "Vista previa", "Imprimir", "Cerrar", stacked at the right
    ContinueClose,      // "Continuar", "Cerrar", side by side at the bottom right
};

// A report parameter dialog as data: the frame builds its window from it.
struct DialogSpec {
    QString name;
    QString caption = QStringLiteral("Norvanta");
    bool resizable = false;
    ButtonSet buttons = ButtonSet::PreviewPrintClose;
    // Enter in a "Combo", "Text" or "Check" control moves the focus on.
    bool enterMovesOn = true;
    QList<ControlSpec> controls;  // in focus order
    // The focus order with the buttons, where it differs from the controls followed by the buttons.
    QStringList focusOrder;
    QList<ParamRow> parameters;
};

// Every dialog built on the frame.
const QList<DialogSpec>& dialogSpecs();
// The spec of that name, compared exactly; none for any other.
const DialogSpec* findDialogSpec(const QString& name);

}  // namespace nv
