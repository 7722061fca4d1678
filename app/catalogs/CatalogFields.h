#pragma once

#include "runtime/Currency.h"
#include "runtime/Value.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QWidget;

namespace nv {

class AutoText;
class clsCollCuenta;
class clsTransacciones;
class YearContext;

// Rules the article and account editors share.

// The rights check ("Add", "Edit", "Del") of the logged-in user of the year
// that owns `documents`; a refusal shows "No tiene suficientes derechos".
bool checkRight(const QString& action, clsTransacciones& documents);
// The chart of accounts of the year that owns `documents`.
clsCollCuenta& chartOf(clsTransacciones& documents);

// A typed code trimmed, cut to `size` characters and right-aligned with blanks.
QString alignedCode(const QString& typed, int size);

// The name of the ledger account `code`; "" for a blank code or one not in the chart.
QString ledgerAccountName(clsCollCuenta& chart, const QString& code);
// The ledger-account field rule, run when the focus leaves `field`: the name
// box shows the account's name; a code not in the chart shows "La cuenta no
// existe", empties both boxes and answers false (the focus stays).
bool acceptLedgerAccount(AutoText& field, QLineEdit& nameBox, clsCollCuenta& chart);
// Applies that rule each time the focus leaves `field`; `chart` is asked at every check.
void checkLedgerAccountOnLeave(AutoText& field, QLineEdit& nameBox, std::function<clsCollCuenta&()> chart);

// Type-ahead in an editable list: completes only what the user types (never
// a text the window sets), and not after Backspace or another control key.
void enableTypeAhead(QComboBox& combo);

// An editable list of catalog names resolved to a position of its catalog
// (from 1): a blank text becomes the first item's name (or "Ninguna"); the
// entry equal to the text (letter case counts) is taken; a new text is given
// to `append`, which stores it as the catalog's last item, and becomes the
// list's last entry.
struct CatalogList {
    QComboBox* combo = nullptr;
    std::function<int()> count;
    std::function<QString()> firstName;
    std::function<void(const QString& name)> append;
};
// The position chosen by the list's text, none when the list stays without
// entry; a list given a new entry is added to `extended`.
std::optional<int> resolveCatalogList(const CatalogList& list, QList<QComboBox*>& extended);

// The catalog item the list's text stands for (a new one stored by Append
// is not among the catalog's items before the save commits); none when the
// list stays without entry.
template <class Catalog>
auto resolveListOf(QComboBox* combo, Catalog& catalog, QList<QComboBox*>& extended) -> decltype(catalog.Item(1))
{
    decltype(catalog.Item(1)) appended;
    const std::optional<int> position =
        resolveCatalogList({combo, [&] { return catalog.Count(); }, [&] { return catalog.Item(1)->Nombre(); },
                            [&](const QString& name) { appended = catalog.Append(Value(name)); }},
                           extended);
    if (appended)
        return appended;
    return position ? catalog.Item(*position) : nullptr;
}

// Delete or Backspace on the list empties its choice, so that a choice made
// by a stray arrow can be taken back.
void letChoiceBeEmptied(QComboBox* combo);

// A list filled with the names of a catalog's items, in catalog order, nothing chosen.
void fillList(QComboBox* combo, const QStringList& names);
template <class Catalog>
void fillListOf(QComboBox* combo, const Catalog& catalog)
{
    QStringList names;
    for (const auto& item : catalog)
        names.append(item->Nombre());
    fillList(combo, names);
}
// Chooses the first entry equal to `name` (letter case counts); none when no entry is.
void selectNamed(QComboBox* combo, const QString& name);

// The save of an editor: `write` resolves the editor's lists (recording those
// given a new entry in `extended`) and writes, all in one transaction, under
// the error service: retried on "retry"; false when it did not commit, the
// new entries then taken out of their lists again.
bool writeWithNewEntries(const QString& window, const YearContext& year,
                         const std::function<void(QList<QComboBox*>& extended)>& write);

// Option groups: checks the button at `index`; any other index leaves the
// group without a checked button, so that reading it back keeps the value.
void checkOption(const QList<QAbstractButton*>& buttons, int index);
// The index of the checked button, none when no button is checked.
std::optional<int> checkedOption(const QList<QAbstractButton*>& buttons);

// The spinner of a percentage or amount: the field's number plus `step`,
// kept between 0 and `maximum` (no upper bound when none); a text that is no
// number is left as it is.
void stepNumber(AutoText& field, int step, std::optional<int> maximum);

// "#,##0.00", "#,##0" and the plain text of an amount.
QString amountText(Currency amount, const QString& pattern = QStringLiteral("#,##0.00"));
// A number typed in a masked box: raises 13 (type mismatch) when it is no number.
Currency typedAmount(const AutoText& field);
double typedNumber(const AutoText& field);

// Controls of the editors, named as the windows know them.
AutoText* makeAutoText(const QString& name, int maxLength, const QString& mask = {});
QComboBox* makeCombo(const QString& name, bool editable);
// A disabled box beside a ledger-account field for the account's name.
QLineEdit* makeNameBox(const QString& name);
// Option buttons of one exclusive group, in order.
QList<QAbstractButton*> makeOptions(QWidget* owner, const QStringList& names, const QStringList& captions);
// The widgets side by side, or one above the other, in a borderless container.
QWidget* inRow(const QList<QWidget*>& widgets);
QWidget* inColumn(const QList<QWidget*>& widgets);
// Buttons (an option group) as widgets, to lay out or enable together.
QList<QWidget*> widgets(const QList<QAbstractButton*>& buttons);
// At least as wide as `characters` characters of its font.
void fitToCharacters(QWidget& box, int characters);
// A record's code box, as wide as its code, and beside it its name box under
// the caption "Nombre:", taking the rest of the row.
QWidget* codeAndName(QWidget* code, int codeCharacters, QWidget* name, int nameCharacters);

}  // namespace nv
