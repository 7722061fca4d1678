/*
 * Runs the filter dialog, the clipboard and the totals box for the catalog lists. Both filter
 * functions offer the fields, show the dialog modally and build conditions only on the answer 1,
 * reporting a failure under the caller's window name. Copy and paste work on the program's one
 * clipboard and do nothing when there is none.
 */
#include "app/catalogs/ListWindowSupport.h"

#include "app/browsers/frmdlgEstadisticas.h"
#include "app/shell/AppClipboard.h"
#include "app/shell/MainSystem.h"
#include "platform/errors/ReportedStep.h"
#include "app/shell/frmMainSystem.h"
#include "platform/prompts/Prompter.h"

#include <QComboBox>

namespace nv {

std::optional<ListFilter> askListFilter(QWidget* list, const QList<FilterField>& fields, const QString& window)
{
    browsers::frmdlgFilter& dialog = browsers::frmdlgFilter::of(list);
    offerFilterFields(dialog, fields);
    if (dialog.showModal() != 1)
        return std::nullopt;
    // Read from the first tab alone, then applied to the whole filter.
    const TextEquality equality =
        dialog.tab(0).firstOperator->currentIndex() == 0 ? TextEquality::Contains : TextEquality::BeginsWith;
    std::optional<ListFilter> filter;
    const StepOutcome built =
        runReported(window, [&] { filter = filterOfChoices(dialog, fields, equality); });
    // A filter is handed on only if its step ran; otherwise the caller gets none.
    return built.ran() ? filter : std::nullopt;
}

std::optional<ListFilter> askListFilterByField(QWidget* list, const QList<FilterField>& fields, const QString& window)
{
    browsers::frmdlgFilter& dialog = browsers::frmdlgFilter::of(list);
    offerFilterFields(dialog, fields);
    if (dialog.showModal() != 1)
        return std::nullopt;
    // The callback tells the builder whether to go on: false only when the person chose to leave.
    return filterOfEachChoice(dialog, fields, [&window](const std::function<void()>& build) {
        return runReported(window, build).end != StepOutcome::Leave;
    });
}

void copyToClipboard(qint16 type, const QStringList& keys,
                     const std::function<std::shared_ptr<void>(const QString& key)>& item)
{
    const std::shared_ptr<AppClipboard>& clipboard = basMainSystem().gClipboard;
    if (!clipboard)
        return;
    // Emptied before the keys are read, so a copy without keys leaves the clipboard empty.
    clipboard->Clear();
    for (const QString& key : keys)
        if (std::shared_ptr<void> object = item(key))
            clipboard->Append(AppClipboard::MakeItem(type, std::move(object)));
}

void pasteFromClipboard(qint16 type, const QString& window,
                        const std::function<void(const std::shared_ptr<void>& object)>& paste)
{
    // Held by value, so this clipboard outlives the loop even if a paste makes the program replace
    // its own.
    const std::shared_ptr<AppClipboard> clipboard = basMainSystem().gClipboard;
    if (!clipboard)
        return;
    for (int position = 1; position <= clipboard->Count(); ++position) {
        const AppClipboard::Item& entry = clipboard->item(position);
        if (entry.type != type) {
            prompter()->message(QStringLiteral("No puede pegarlo en este lugar"), QString(), Prompter::Icon::Warning);
            continue;
        }
        // A reference of its own keeps the object alive while paste runs, whatever becomes of the
        // entry.
        const std::shared_ptr<void> object = entry.object;
        if (runReported(window, [&] { paste(object); }).end == StepOutcome::Leave)
            return;
    }
}

void showTotals(const QList<TotalsRow>& rows)
{
    frmdlgEstadisticas box(basMainSystem().gMainWindow);
    for (const TotalsRow& row : rows)
        box.setRow(row.row, row.caption, row.value);
    box.exec();
}

}  // namespace nv
