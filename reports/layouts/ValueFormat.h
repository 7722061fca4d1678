#pragma once

#include "runtime/Value.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace nv::report {

// The text of a value under a layout's format: number formats of up to four
// sections (positive; negative; zero; null) with "," grouping and "." decimals,
// halves rounded away from zero; "0"; dates "dd/MM/yyyy", "dd/MM/yy" and
// "dd/MMMM/yyyy" (Spanish month names, "15/marzo/2024");
// character masks of "&" filled from the right. Without a format: the value's
// own text (dates "dd/MM/yyyy"). A text under a number format prints unchanged.
QString formatValue(const Value& value, const QString& format);

// A format read once and applied to many values, as formatValue does: a
// report formats every row's cells under the few formats of its layout.
class ValueFormat {
public:
    explicit ValueFormat(const QString& format);
    QString apply(const Value& value) const;

    struct NumberPattern {
        QString prefix;
        QString suffix;
        int decimals = 0;
        int minInteger = 0;
        bool grouping = false;
        bool hasDigits = false;
    };

private:
    enum class Kind { Plain, Mask, Date, Number };
    QString m_format;
    Kind m_kind = Kind::Plain;
    QStringList m_sections;
    std::vector<NumberPattern> m_patterns;  // one per section
};

}  // namespace nv::report
