/*
 * Turns what the user left in the two tabs of a filter dialog into the conditions of one
 * ListFilter. answerCondition walks the tabs and runs addCondition for each condition as its own
 * reported step; addCondition fits the operator and value to the field's kind and raises when it
 * cannot. The filter dialog and the totals box are kept as replaceable functions, which start
 * empty and have to be set before they are called.
 */
#include "app/catalogs/ListCommands.h"

#include "app/shell/ReportedStep.h"
#include "controls/widgets/PatternFormat.h"
#include "controls/widgets/WindowHelpers.h"
#include "runtime/NvError.h"

namespace nv {

namespace {

ListFilter::Operator comparison(int op)
{
    switch (op) {
    case Igual: return ListFilter::Equal;
    case Menor: return ListFilter::Less;
    case MenorIgual: return ListFilter::LessOrEqual;
    case Mayor: return ListFilter::Greater;
    case MayorIgual: return ListFilter::GreaterOrEqual;
    case Diferente: return ListFilter::NotEqual;
    default: throw NvError::runtime(rt::InvalidArgument);
    }
}

Value numberValue(const FilterField& field, const QString& typed)
{
    // Checked for every storage, Digits included, so text that is no number raises here before any
    // conversion.
    if (!readDecimal(typed))
        throw NvError::runtime(rt::TypeMismatch);
    switch (field.storage) {
    // Amounts lose their thousands commas first: "1,250.50" is parsed as 1250.50.
    case FilterField::Amount: return Value(Currency::parse(QString(typed).remove(QLatin1Char(',')).trimmed()).value());
    case FilterField::Real: return Value(numericValue(typed));
    case FilterField::Whole: return Value(qint64(numericValue(typed)));
    // Kept as text, so leading zeros survive: " 0012 " gives "0012".
    case FilterField::Digits: return Value(typed.trimmed());
    }
    return {};
}

void addTo(ListFilter& filter, const FilterField& field, ListFilter::Operator op, const Value& value)
{
    filter.where(field.column, op, value);
}

FilterDialog& dialogSlot()
{
    static FilterDialog dialog;
    return dialog;
}

TotalsBox& totalsSlot()
{
    static TotalsBox box;
    return box;
}

}  // namespace

void addCondition(ListFilter& filter, const FilterField& field, int op, const QString& text, const QDate& date,
                  TextMatch match)
{
    // Converted ahead of the switch, so a missing operator (-1) raises for YesNo too, where the
    // result is not used.
    const ListFilter::Operator compared = comparison(op);
    switch (field.kind) {
    case FilterField::Text:
        // Only "Igual" matches a pattern; the other operators compare with the value itself.
        if (op != Igual)
            addTo(filter, field, compared, Value(text));
        else if (match == TextMatch::Contains)
            addTo(filter, field, ListFilter::Like, Value(QLatin1Char('%') + text + QLatin1Char('%')));
        else if (match == TextMatch::Prefix)
            addTo(filter, field, ListFilter::Like, Value(text + QLatin1Char('%')));
        else
            addTo(filter, field, ListFilter::Like, Value(text));
        break;
    case FilterField::Number: addTo(filter, field, compared, numberValue(field, text)); break;
    case FilterField::Date: filter.whereDate(field.column, compared, date); break;
    // The comparison is an equality whatever the operator: Igual asks for 1, the other valid
    // operators for 0.
    case FilterField::YesNo: addTo(filter, field, ListFilter::Equal, Value(qint64(op == Igual ? 1 : 0))); break;
    }
}

std::optional<ListFilter> answerCondition(const QList<FilterField>& fields, const FilterAnswer& answer,
                                          const std::array<TextMatch, 2>& matches, const QString& procedure)
{
    ListFilter filter;
    for (size_t tab = 0; tab < answer.panels.size(); ++tab) {
        const FilterPanel& panel = answer.panels[tab];
        // A tab with no field (-1) adds nothing. When both are skipped the filter comes back
        // empty, which differs from none.
        if (panel.field < 0 || panel.field >= fields.size())
            continue;
        const FilterField& field = fields[panel.field];
        // Separate steps, so a failed first condition still lets the second be tried. The lambdas
        // capture by reference and run within this same pass of the loop.
        QList<std::function<void()>> conditions{
            [&] { addCondition(filter, field, panel.operator1, panel.text1, panel.date1, matches[tab]); }};
        if (panel.second && field.kind != FilterField::YesNo)
            conditions.append(
                [&] { addCondition(filter, field, panel.operator2, panel.text2, panel.date2, matches[tab]); });
        // Leaving also drops the conditions gathered so far.
        for (const auto& condition : conditions)
            if (runReported(procedure, condition).end == StepOutcome::Leave)
                return std::nullopt;
    }
    return filter;
}

void setFilterDialog(FilterDialog dialog)
{
    dialogSlot() = std::move(dialog);
}

const FilterDialog& filterDialog()
{
    return dialogSlot();
}

void setTotalsBox(TotalsBox box)
{
    totalsSlot() = std::move(box);
}

const TotalsBox& totalsBox()
{
    return totalsSlot();
}

}  // namespace nv
