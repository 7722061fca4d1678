#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace nv {

// The placeholder vocabulary of posting templates, as the editor offers it.
namespace vocabulary {
// "#" account placeholders, in the editor's order ("#CLIENTE2 " keeps its trailing blank).
const QStringList& accounts();
// "@" concept placeholders.
const QStringList& concepts();
// "$" amount placeholders.
const QStringList& amounts();
}  // namespace vocabulary

// Values of placeholders by name (without the marker), found without regard to letter case.
class PlaceholderBag {
public:
    void set(const QString& name, const QString& value) { m_values.insert(name.toUpper(), value.trimmed()); }
    bool contains(const QString& name) const { return m_values.contains(name.toUpper()); }
    QString value(const QString& name) const { return m_values.value(name.toUpper()); }

private:
    QHash<QString, QString> m_values;
};

// The text with each placeholder that begins with `marker` replaced by its
// value. A placeholder runs to the first blank after its marker, which is
// consumed, or to the end of the text. A name the bag does not hold raises
// the unknown-placeholder error with the name.
QString replaceTokens(const QString& text, const PlaceholderBag& bag, QChar marker, const QString& source);

// True when an amount formula means the same read strictly left to right and
// under the usual precedence: no "*" or "/" follows a binary "+" or "-" at the
// same parenthesis level.
bool readsAlikeUnderPrecedence(const QString& formula);

}  // namespace nv
