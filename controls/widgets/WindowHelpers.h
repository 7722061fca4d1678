#pragma once

// Small helpers that windows all over the program share: index look-ups and
// type-ahead in combo and list boxes, name searches in the report writer's
// collections, defaults for missing field values, a forgiving number reader,
// sorting a table of rows and pasting clipboard text into a grid.

#include "library/clsLibraryString.h"
#include "runtime/Value.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QAbstractItemModel;
class QComboBox;
class QListWidget;

namespace nv {

class clsParameters;

// Index look-ups: the index of the first entry whose text equals `text`
// exactly (letter case counts, no trimming), -1 when none. An editable combo
// box keeps its old index while the user types, so callers pass the typed text.
int comboIndexOf(const QComboBox& combo, const QString& text);
// The same look-up, under the name the item editors use.
inline int comboIndexOfItem(const QComboBox& combo, const QString& text)
{
    return comboIndexOf(combo, text);
}
int listBoxIndexOf(const QListWidget& list, const QString& text);

// A question about one record or document keeps its own words and names, on
// a line of its own, what it acts on: a record by its code and name
// (recordSubject), a document by its type, number, account and total.
QString questionAbout(const QString& question, const QString& subject);
QString recordSubject(const QString& code, const QString& name);

// Makes the combo box at least as wide as its field needs to show each of
// `texts` whole: the program's own entries and the text it opens with ("Todas
// las cuentas"); names from the data it holds may still be shortened.
void fitComboTexts(QComboBox& combo, const QStringList& texts);

// Type-ahead. Selects the first entry that begins with `text` (letter case
// ignored) and returns the rest of that entry; without such an entry returns
// the empty text and leaves the selection alone.
QString comboCompletion(QComboBox& combo, const QString& text);
// Completes the typed text to the first matching entry and highlights the
// completed tail, so that the next keystroke replaces it. Blank text does
// nothing. Combo boxes that use it turn off Qt's own completer.
void comboAutoComplete(QComboBox& combo, const QString& typed);

// Name searches of the report writer, exact and case-sensitive.
// Position (from 1) of the first item whose name equals `name`, -1 when none.
int positionOfName(int count, const std::function<QString(int position)>& nameAt, const QString& name);
// Position of the first parameter whose ParName equals `name` (its current
// name, not the key it was added under), -1 when none.
int findParameterIndex(const clsParameters& parameters, const QString& name);
// True when one of `count` controls is called `name`.
bool containsName(int count, const std::function<QString(int position)>& nameAt, const QString& name);

// The declared type of a field, as far as its default for a missing value goes.
enum class FieldKind {
    Number,      // whole numbers, floating point, amounts, exact decimals
    Binary,      // long binary data
    Date,
    Boolean,
    NarrowText,  // single-byte character fields, fixed or variable length
    WideText,    // Unicode character fields
    Other,
};
// The value unchanged unless it is Null; for Null the default of the kind:
// 0, 1 January 1900, false, `definedSize` blanks (narrow text) or "".
Value fieldDefaultValue(const Value& value, FieldKind kind, int definedSize = 0);

// The number a text reads as ("." decimal, "," grouping, whatever the machine's
// locale); 0 when the whole text is not one number.
double numericValue(const QString& text);

// Sorts rows `first` to `last` in place by their column 0 (numbers by value and
// before texts, texts by character codes). Equal keys may change order.
inline void sortRowsByFirstField(ValueTable& rows, int first, int last)
{
    clsLibraryString::SortArray(rows, first, last);
}

// Clipboard text: rows of text fields.
using ClipboardRows = QList<QStringList>;
// The fields of one line cut at `separator`; a separator at the very end adds
// no empty field; an empty line has no fields.
QStringList splitFields(const QString& line, QChar separator);
// The rows of a text cut at every CR LF (a lone CR or LF is text); a CR LF at
// the very end adds no row. An empty line is a row without fields.
ClipboardRows splitLines(const QString& text, QChar separator);
// Writes the rows into the model from (`startRow`, `startColumn`) down and to
// the right, one row per model row; hidden columns take no field. Rows past the
// model's last row are dropped; cells without a field keep their text.
void pasteGridArray(QAbstractItemModel& grid, const ClipboardRows& rows, int startRow, int startColumn,
                    const std::function<bool(int column)>& isColumnHidden = {});

}  // namespace nv
