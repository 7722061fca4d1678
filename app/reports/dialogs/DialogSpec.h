#pragma once

#include "runtime/Value.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace nv {

// The kinds of input control a report dialog is made of.
enum class ControlKind {
    MonthList,    // the twelve month names, choice from the list only
    MonthPicker,  // one month shown by name, wrapping from December to January
    EditableList, // an editable combo box with designed entries; nothing typed is inserted
    CodeList,     // a drop-down list to choose from, no typing
    TextBox,
    DatePicker,   // a date shown "dd/MM/yyyy"
    CheckBox,
    OptionGroup,  // option buttons of which exactly one is selected
};

// The working year's collections a list is filled from, after its designed entries.
enum class ListSource {
    None,
    Salespeople,
    Zones,
    AccountTypes,
    DocumentTypes,
    Lines,
    Groups,
    Warehouses,
};

// What a document type is used for; a list may keep only the types with all of some uses.
enum DocumentUse {
    NoUse = 0,
    ReceivablesUse = 1,
    SalesUse = 2,
    StockUse = 4,
};

// One item of a year's collection as a list shows it: its code, "-" and its name.
struct ListItem {
    QString code;
    QString name;
    int uses = NoUse;  // document types only
};

enum class DateDefault {
    MonthStart,   // first day of the working month
    MonthEnd,     // last day of the working month
    WorkingDate,  // the working date itself
    Today,        // the workstation's date
};

struct ControlSpec {
    QString name;        // objectName, as the Parts name the control
    ControlKind kind = ControlKind::TextBox;
    QString label;       // caption to its left (the caption of a check box); empty for none
    QString frame;       // caption of the group it sits in; empty for none
    QStringList entries; // designed entries of a list, the captions of an option group
    ListSource source = ListSource::None;
    int requiredUses = NoUse;   // document types: only those with all these uses
    DateDefault date = DateDefault::MonthStart;
    bool enterMovesOn = false;  // a date picker on which Enter goes to the next control
    bool accountLookup = false; // a typed "0" is replaced by the account picked from the pick list
    QString text = {};          // designed text of a text box
    int maxLength = 0;          // of a text box; 0 for no limit
    bool rightAligned = false;
    bool selectOnEntry = false; // entering the box selects its whole text
    QStringList optionNames = {};  // objectNames of an option group's buttons; the first is selected
    QStringList enables = {};      // per option button: the control beside it, usable only while it is selected
    QString consolidates = {};  // a check box that, checked, puts this list on its all entry and disables it
    bool hidden = false;        // kept for its value, never shown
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
    ListLow,      // all-codes entry: Size blanks; a chosen entry: its code; typed text: its first Size characters
    ListHigh,     // all-codes entry: Size high characters; else as ListLow
    SingleCode,   // all-codes entry: "%"; else as ListLow
    TrimmedLow,   // all-codes entry: Size blanks; else the trimmed text, neither cut nor padded
    TrimmedHigh,  // all-codes entry: Size high characters; else as TrimmedLow
    Caption,      // the pieces joined: literal texts and control texts
    OptionValue,  // the choice of the selected option button
    CheckState,   // a check box: 1 checked, 0 not
    CheckedOrEmpty, // a check box: 1 checked, no value at all when not
    PeriodCaption,  // "Periodo: ", first date, " Al ", last date
    PeriodHeading,  // "MES: " and the month, or "MESES: " with both months and years
    BalanceCaption, // "Saldos Finales a ", the month list's trimmed text, " del ", the working year
    MonthCaption,   // "Periodo: 1 - ", the month's last day, " de ", its name, " ", the working year
};

// A piece of a caption: a literal text, or the text of a control (dates as "dd/MM/yyyy").
struct TextPiece {
    QString literal;
    QString control = {};
    bool trimmed = false;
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
    QList<TextPiece> pieces = {};  // for a caption
    QList<Value> choices = {};     // per option button, in order, for an option value
    QString onlyWith = {};         // the option button that must be selected for the item to be added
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
