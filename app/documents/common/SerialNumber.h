#pragma once

#include <QString>

#include <optional>

namespace nv {

// A serial number read as a whole number: a plain string of digits, kept
// exactly (20 to 25 digits do not fit a double or a 64-bit integer).
class SerialNumber {
public:
    // The number of a text of digits alone (blanks around it ignored); none for
    // an empty text or any other character (a sign, a separator, a letter).
    static std::optional<SerialNumber> parse(const QString& text);

    // Plain decimal digits: no leading zeros, no sign, no exponent.
    const QString& toString() const { return m_digits; }
    int length() const { return static_cast<int>(m_digits.size()); }
    // This number plus `k` (not negative).
    SerialNumber plus(quint64 k) const;

    friend bool operator==(const SerialNumber&, const SerialNumber&) = default;
    friend bool operator<(const SerialNumber& a, const SerialNumber& b)
    {
        return a.length() != b.length() ? a.length() < b.length() : a.m_digits < b.m_digits;
    }

private:
    explicit SerialNumber(QString digits) : m_digits(std::move(digits)) {}

    QString m_digits;
};

}  // namespace nv
