#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

namespace nv {

// The stored settings of one control in its window's definition: named
// values, kept in the order written. A value equal to its default is not
// stored, and reading a missing name gives the default. Names compare without
// regard to letter case.
class PropertyBag {
public:
    QVariant ReadProperty(const QString& name, const QVariant& defaultValue = {}) const;
    void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue = {});

    bool contains(const QString& name) const;
    const QList<std::pair<QString, QVariant>>& entries() const { return m_entries; }

    // The text form, one "Name = value" line an entry: texts in double quotes
    // (a quote doubled), whole numbers, True or False, fonts as
    // Font("face", size, bold, italic). Reading keeps an unreadable value as
    // its text, for the control to refuse.
    QString toText() const;
    static PropertyBag fromText(const QString& text);

    // Whether two stored values are the same value (a 32-bit 10 equals a 16-bit 10).
    static bool sameValue(const QVariant& a, const QVariant& b);

private:
    qsizetype find(const QString& name) const;

    QList<std::pair<QString, QVariant>> m_entries;
};

}  // namespace nv
