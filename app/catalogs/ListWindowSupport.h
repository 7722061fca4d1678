#pragma once

#include "app/browsers/FilterChoices.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace nv {

class AppClipboard;
class frmMainSystem;

// What the article and account lists share.

// The condition the user builds in the filter dialog of the window `list` over `fields`;
// none after "Cerrar" or when a condition cannot be written (reported as
// `window`: the list keeps its rows). "Igual" on a text field finds the value
// anywhere when the first operator of "Filtro 1" is "Igual", else at the start.
std::optional<ListFilter> askListFilter(QWidget* list, const QList<FilterField>& fields, const QString& window);
// The article list's form of it: "Igual" on a text field follows the first
// operator of its own field (after "Igual" the value anywhere, after another
// the whole text), and a condition that cannot be written is reported alone:
// passed over, it is left out and the others still hold.
std::optional<ListFilter> askListFilterByField(QWidget* list, const QList<FilterField>& fields, const QString& window);

// Copies the objects of `keys` (those `item` still finds) onto the program's
// clipboard under `type`, replacing what it held.
void copyToClipboard(qint16 type, const QStringList& keys,
                     const std::function<std::shared_ptr<void>(const QString& key)>& item);
// Hands every clipboard entry of `type` to `paste` (a failure is reported as
// `window` and the answer decides whether the next entry follows); an entry
// of another type is refused with "No puede pegarlo en este lugar".
void pasteFromClipboard(qint16 type, const QString& window,
                        const std::function<void(const std::shared_ptr<void>& object)>& paste);

// The totals box with its rows (row number 1..6, caption, value).
struct TotalsRow {
    int row;
    QString caption;
    QString value;
};
void showTotals(const QList<TotalsRow>& rows);

}  // namespace nv
