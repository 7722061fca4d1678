#pragma once

#include "app/browsers/frmdlgFilter.h"
// The condition type reaches windows through the data layer.
#include "datalayer/frame/DataCollection.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace nv {

// A field a list window offers in the filter dialog: the caption shown, what
// the condition compares (a result column of the list's query, or an
// expression of the program's own) and its kind.
struct FilterField {
    QString caption;
    QString column;
    browsers::frmdlgFilter::FieldKind kind = browsers::frmdlgFilter::Text;
    QString expression;     // used instead of the column when set
    bool currency = false;  // an amount: the typed number is compared exactly
};

// What "Igual" means for a text field: the value anywhere in the text, at its
// start, or the whole text; ContainsLiteral finds it anywhere with its "%" and "_" taken as typed.
enum class TextEquality { Contains, BeginsWith, Exact, ContainsLiteral };

// What a number that does not read as one does: refuse the filter, or leave its condition out.
enum class UnreadNumber { Refuse, LeaveOut };

// Offers `fields` in both field lists of the dialog, selects the first field
// and "Igual" on "Filtro 1" and nothing on "Filtro 2"; the rest of the dialog
// keeps what the user left in it.
void offerFilterFields(browsers::frmdlgFilter& dialog, const QList<FilterField>& fields);

// The condition of the user's choices in the dialog: the conditions of
// "Filtro 1", then those of "Filtro 2" when a field is chosen there, all to
// hold. Values are bound, never written into the SQL. "Igual" on a text field
// compares with LIKE in the form `equality` gives it; on a number or a date it
// is equality. A condition without an operator, or a number that does not
// read as one (unless `unread` leaves it out), raises the invalid-argument error naming it.
ListFilter filterOfChoices(const browsers::frmdlgFilter& dialog, const QList<FilterField>& fields, TextEquality equality,
                           UnreadNumber unread = UnreadNumber::Refuse);

// The same condition built one condition at a time, each through `step`,
// which runs the building and answers false to give up the whole filter (a
// condition that fails and is passed over is left out). "Igual" on a text
// field follows the first operator of its own field: after "Igual" the value
// anywhere, after another the whole text. None when `step` gave up.
std::optional<ListFilter> filterOfEachChoice(const browsers::frmdlgFilter& dialog, const QList<FilterField>& fields,
                                             const std::function<bool(const std::function<void()>& build)>& step);

}  // namespace nv
