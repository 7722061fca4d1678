/*
 * Offers a caller's fields in the two tabs of a filter dialog and later turns what was chosen
 * there into one ListFilter. A chosen field is known only by its position in the list, so the same
 * `fields` in the same order must be given for offering and for building. Each condition passes
 * from the tab's controls through a `step` callback to addCondition, which picks the operator,
 * reads the typed value and hands both to the filter. A missing operator or an unreadable number
 * raises its error before the filter is touched, so that condition adds nothing.
 */
#include "app/browsers/FilterChoices.h"

#include "runtime/NvError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>

namespace nv {

namespace {

const QString Source = QStringLiteral("frmdlgFilter");

// A position of -1, when no operator is selected, falls to the default and raises the error.
// Position 0 becomes Like for text alone, and addCondition then refines it.
ListFilter::Operator operatorAt(int position, browsers::frmdlgFilter::FieldKind kind)
{
    switch (position) {
    case 0: return kind == browsers::frmdlgFilter::Text ? ListFilter::Like : ListFilter::Equal;
    case 1: return ListFilter::Less;
    case 2: return ListFilter::LessOrEqual;
    case 3: return ListFilter::Greater;
    case 4: return ListFilter::GreaterOrEqual;
    case 5: return ListFilter::NotEqual;
    default: throw NvError(rt::InvalidArgument, QStringLiteral("Seleccione el operador de la condicion"), Source);
    }
}

bool readsAsNumber(const QString& typed)
{
    // Accepts "-12", "12." and ".5"; refuses "+5", "1,000", "1e3" and a lone "-", so no exponent
    // or group separator reaches the conversions.
    static const QRegularExpression number(QStringLiteral(R"(^-?(\d+(\.\d*)?|\.\d+)$)"));
    return number.match(typed.trimmed()).hasMatch();
}

Value numberValue(const QString& typed, const FilterField& field)
{
    const QString text = typed.trimmed();
    if (!readsAsNumber(text))
        throw NvError(rt::InvalidArgument, QStringLiteral("El valor de %1 debe ser un numero").arg(field.caption),
                      Source);
    if (field.currency)
        return Value(*Currency::parse(text));
    // "12" is bound as a 64-bit integer; "12.5", "12." or a number too large for 64 bits fails
    // toLongLong and is bound as a double.
    bool whole = false;
    const qint64 integral = text.toLongLong(&whole);
    return whole ? Value(integral) : Value(text.toDouble());
}

void addCondition(ListFilter& filter, const FilterField& field, int position, const QString& typed, QDate date,
                  TextEquality equality, UnreadNumber unread)
{
    // The operator is read first, so a missing one raises its error even where an unreadable
    // number would only leave the condition out.
    const ListFilter::Operator op = operatorAt(position, field.kind);
    const auto compareBy = [&](ListFilter::Operator by, const Value& value) {
        if (field.expression.isEmpty())
            filter.where(field.column, by, value);
        else
            filter.whereExpression(field.expression, by, value);
    };
    const auto compare = [&](const Value& value) { compareBy(op, value); };
    switch (field.kind) {
    case browsers::frmdlgFilter::Date: filter.whereDate(field.column, op, date); return;
    case browsers::frmdlgFilter::Number:
        if (unread == UnreadNumber::LeaveOut && !readsAsNumber(typed))
            return;
        compare(numberValue(typed, field));
        return;
    case browsers::frmdlgFilter::Marked: compare(Value(qint64(1))); return;
    case browsers::frmdlgFilter::Text:
        // `equality` matters only under Like: with "ab" typed, Contains binds "%ab%" and
        // BeginsWith "ab%", and a "%" or "_" typed by the user still acts as a wildcard in both.
        if (op != ListFilter::Like)
            compare(Value(typed));
        else if (equality == TextEquality::ContainsLiteral)
            compareBy(ListFilter::Contains, Value(typed));
        else if (equality == TextEquality::Exact)
            compareBy(ListFilter::Equal, Value(typed));
        else if (equality == TextEquality::Contains)
            compare(Value(QStringLiteral("%") + typed + QStringLiteral("%")));
        else
            compare(Value(typed + QStringLiteral("%")));
        return;
    }
}

}  // namespace

void offerFilterFields(browsers::frmdlgFilter& dialog, const QList<FilterField>& fields)
{
    for (int index = 0; index < 2; ++index) {
        QComboBox* list = dialog.tab(index).field;
        const QSignalBlocker quiet(list);
        list->clear();
        for (const FilterField& field : fields)
            list->addItem(field.caption, int(field.kind));
        // Adding items to an empty combo box selects the first by itself. Going back to -1 makes
        // the later choice of field 0 a real change, so its signal fires once the blocker is gone.
        list->setCurrentIndex(-1);
    }
    // Choosing the first field sets up its value boxes.
    dialog.tab(0).field->setCurrentIndex(fields.isEmpty() ? -1 : 0);
    dialog.tab(0).firstOperator->setCurrentIndex(0);
}

namespace {

// Adds the conditions of both tabs, each through `step` (false gives up the
// filter), "Igual" on text in the form `equality` gives for the tab.
std::optional<ListFilter> buildConditions(const browsers::frmdlgFilter& dialog, const QList<FilterField>& fields,
                                          const std::function<TextEquality(const browsers::frmdlgFilter::Tab&)>& equality,
                                          const std::function<bool(const std::function<void()>& build)>& step,
                                          UnreadNumber unread = UnreadNumber::Refuse)
{
    ListFilter filter;
    for (int index = 0; index < 2; ++index) {
        const browsers::frmdlgFilter::Tab& tab = dialog.tab(index);
        const int position = tab.field->currentIndex();
        if (position < 0 || position >= fields.size() || tab.field->currentText().trimmed().isEmpty())
            continue;
        const FilterField& field = fields[position];
        const TextEquality form = equality(tab);
        if (!step([&] {
                addCondition(filter, field, tab.firstOperator->currentIndex(), tab.firstText->text(),
                             tab.firstDate->date(), form, unread);
            }))
            return std::nullopt;
        // A tick left on a disabled box counts as no second condition.
        if (tab.second->isChecked() && tab.second->isEnabled()
            && !step([&] {
                   addCondition(filter, field, tab.secondOperator->currentIndex(), tab.secondText->text(),
                                tab.secondDate->date(), form, unread);
               }))
            return std::nullopt;
    }
    return filter;
}

}  // namespace

ListFilter filterOfChoices(const browsers::frmdlgFilter& dialog, const QList<FilterField>& fields, TextEquality equality,
                           UnreadNumber unread)
{
    // This step never gives up, so the optional always holds a filter; errors pass through it to
    // the caller.
    return *buildConditions(
        dialog, fields, [equality](const browsers::frmdlgFilter::Tab&) { return equality; },
        [](const std::function<void()>& build) {
            build();
            return true;
        },
        unread);
}

std::optional<ListFilter> filterOfEachChoice(const browsers::frmdlgFilter& dialog, const QList<FilterField>& fields,
                                             const std::function<bool(const std::function<void()>& build)>& step)
{
    return buildConditions(
        dialog, fields,
        [](const browsers::frmdlgFilter::Tab& tab) {
            // Both conditions of the tab share this form: with ">" first and "Igual" second, the
            // second becomes whole-text equality.
            return tab.firstOperator->currentIndex() == 0 ? TextEquality::Contains : TextEquality::Exact;
        },
        step);
}

}  // namespace nv
