// Name searches, field defaults and the forgiving number reader.
#include "controls/widgets/WindowHelpers.h"

#include "library/clsParameters.h"
#include "runtime/Numbers.h"

#include <QDate>

namespace nv {

int positionOfName(int count, const std::function<QString(int position)>& nameAt, const QString& name)
{
    // The callback sees positions 1 to count and nothing past the first match, so of two equal
    // names the earlier one wins; a count of 0 never calls it.
    for (int position = 1; position <= count; ++position)
        if (nameAt(position) == name)
            return position;
    return -1;
}

int findParameterIndex(const clsParameters& parameters, const QString& name)
{
    return positionOfName(
        parameters.Count(), [&parameters](int position) { return parameters.Item(position)->ParName(); }, name);
}

bool containsName(int count, const std::function<QString(int position)>& nameAt, const QString& name)
{
    return positionOfName(count, nameAt, name) != -1;
}

Value fieldDefaultValue(const Value& value, FieldKind kind, int definedSize)
{
    // Only Null is replaced: a value that is present passes through whatever the kind.
    if (!value.isNull())
        return value;
    switch (kind) {
    case FieldKind::Number:
    case FieldKind::Binary:
        return Value(0);
    case FieldKind::Date:
        return Value(QDate(1900, 1, 1));
    case FieldKind::Boolean:
        return Value(false);
    case FieldKind::NarrowText:
        // A negative size counts as 0 and gives an empty text; a size of 3 gives three blanks.
        return Value(QString(qMax(definedSize, 0), u' '));
    case FieldKind::WideText:
    case FieldKind::Other:
        break;
    }
    return Value(QString());
}

double numericValue(const QString& text)
{
    // An unreadable text and a typed "0" both come back as 0, so a caller that must tell them
    // apart needs parseNumber itself.
    return parseNumber(text).value_or(0.0);
}

}  // namespace nv
