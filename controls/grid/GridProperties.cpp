// The grid's saved settings: the entries, their defaults and their order.
#include "controls/grid/Grid.h"

#include "controls/grid/GridEditor.h"
#include "controls/grid/GridErrors.h"
#include "controls/grid/GridKeys.h"
#include "controls/grid/PropertyBag.h"
#include "runtime/NvError.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTableView>

namespace nv {

namespace {

constexpr qint32 InvalidPropertyValue = 380;
// A stored layout with more columns than this is refused (no window has near as many).
constexpr qint16 MaxColumns = 255;

// Because it never returns, the converters below can end in it without a return statement.
[[noreturn]] void mismatch()
{
    throw NvError::runtime(rt::TypeMismatch, griderrors::GridModule);
}

[[noreturn]] void invalidValue(const QString& name)
{
    throw NvError(InvalidPropertyValue,
                  QStringLiteral("Valor no válido en el diseño guardado de la cuadrícula: %1").arg(name),
                  griderrors::GridModule);
}

// Bool is left out on purpose of the callers' checks: True stored for an integer or text setting
// is a type mismatch, not 1 or "True".
bool isWholeNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UShort:
    case QMetaType::UInt: return true;
    default: return false;
    }
}

qint32 asInt32(const QVariant& value)
{
    if (isWholeNumber(value) || value.typeId() == QMetaType::Double)
        return gridkeys::toInt32(value.toString());
    if (value.typeId() == QMetaType::QString)
        return gridkeys::toInt32(value.toString());
    mismatch();
}

// The same route with the narrower range, so a stored 70000 is reported as an overflow and does
// not wrap round.
qint16 asInt16(const QVariant& value)
{
    if (isWholeNumber(value) || value.typeId() == QMetaType::Double || value.typeId() == QMetaType::QString)
        return gridkeys::toInt16(value.toString());
    mismatch();
}

// Any whole number other than zero counts as true, so both 1 and -1 do. Text is refused, even the
// quoted "True", which the bag hands over as a string.
bool asBool(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (isWholeNumber(value))
        return value.toLongLong() != 0;
    mismatch();
}

// Numbers are accepted because the bag reads an unquoted 2024 as a number; a caption stored that
// way still becomes the text "2024".
QString asText(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString || isWholeNumber(value) || value.typeId() == QMetaType::Double)
        return value.toString();
    mismatch();
}

// One per-column entry: its base name, default, and how it is read and written.
struct ColumnEntry {
    // The column's index is appended to form the stored name, so "ColType" becomes "ColType0",
    // "ColType1" and so on.
    QString base;
    // Used on both sides: a value equal to it is not saved, and reading applies it first. Changing
    // it therefore changes what existing layouts without the entry mean.
    QVariant defaultValue;
    void (*read)(GridColumn&, const QVariant&);  // null: written, never read back
    QVariant (*write)(const GridColumn&);
};

// The one table behind writing, reading and the check for unknown names, so a new column setting
// needs only a row here. Its order is the order in which each column's entries are written and
// read. The lambdas capture nothing, which lets them convert to the plain function pointers of
// ColumnEntry.
const std::vector<ColumnEntry>& columnEntries()
{
    static const std::vector<ColumnEntry> entries = {
        {QStringLiteral("MaxLength"), qint32(10), [](GridColumn& c, const QVariant& v) { c.MaxLength = asInt32(v); },
         [](const GridColumn& c) { return QVariant(c.MaxLength); }},
        {QStringLiteral("Style"), qint16(0), [](GridColumn& c, const QVariant& v) { c.Style = asInt16(v); },
         [](const GridColumn& c) { return QVariant::fromValue(c.Style); }},
        {QStringLiteral("Sorted"), false, [](GridColumn& c, const QVariant& v) { c.Sorted = asBool(v); },
         [](const GridColumn& c) { return QVariant(c.Sorted); }},
        {QStringLiteral("ListIndex"), qint16(0), [](GridColumn& c, const QVariant& v) { c.ListIndex = asInt16(v); },
         [](const GridColumn& c) { return QVariant::fromValue(c.ListIndex); }},
        {QStringLiteral("List"), QString(), [](GridColumn& c, const QVariant& v) { c.List = asText(v); },
         [](const GridColumn& c) { return QVariant(c.List); }},
        {QStringLiteral("ListCount"), qint16(0), [](GridColumn& c, const QVariant& v) { c.ListCount = asInt16(v); },
         [](const GridColumn& c) { return QVariant::fromValue(c.ListCount); }},
        {QStringLiteral("DownPicture"), QString(), nullptr, [](const GridColumn& c) { return QVariant(c.DownPicture); }},
        {QStringLiteral("ColInputMask"), QStringLiteral(">"),
         [](GridColumn& c, const QVariant& v) { c.ColInputMask = asText(v); },
         [](const GridColumn& c) { return QVariant(c.ColInputMask); }},
        {QStringLiteral("ColBackcolor"), qint32(0xFFFFFF),
         [](GridColumn& c, const QVariant& v) { c.ColBackcolor = asInt32(v); },
         [](const GridColumn& c) { return QVariant(c.ColBackcolor); }},
        {QStringLiteral("ColforeColor"), qint32(0), [](GridColumn& c, const QVariant& v) { c.ColforeColor = asInt32(v); },
         [](const GridColumn& c) { return QVariant(c.ColforeColor); }},
        {QStringLiteral("colWidth"), qint16(960), [](GridColumn& c, const QVariant& v) { c.colWidth = asInt16(v); },
         [](const GridColumn& c) { return QVariant::fromValue(c.colWidth); }},
        {QStringLiteral("ColType"), qint16(1), [](GridColumn& c, const QVariant& v) { c.ColType = asInt16(v); },
         [](const GridColumn& c) { return QVariant::fromValue(c.ColType); }},
        {QStringLiteral("ColHeader"), QString(), [](GridColumn& c, const QVariant& v) { c.ColHeader = asText(v); },
         [](const GridColumn& c) { return QVariant(c.ColHeader); }},
        {QStringLiteral("ColAling"), qint16(0), [](GridColumn& c, const QVariant& v) { c.ColAling = asInt16(v); },
         [](const GridColumn& c) { return QVariant::fromValue(c.ColAling); }},
        {QStringLiteral("ColEnabled"), true, [](GridColumn& c, const QVariant& v) { c.ColEnabled = asBool(v); },
         [](const GridColumn& c) { return QVariant(c.ColEnabled); }},
        {QStringLiteral("ColVisible"), true, [](GridColumn& c, const QVariant& v) { c.ColVisible = asBool(v); },
         [](const GridColumn& c) { return QVariant(c.ColVisible); }},
        {QStringLiteral("ColFont"), qint16(1), [](GridColumn& c, const QVariant& v) { c.ColFont = asInt16(v); },
         [](const GridColumn& c) { return QVariant::fromValue(c.ColFont); }},
    };
    return entries;
}

// Each name that WriteProperties stores outside the column table must be listed here, or reading
// back a saved layout would report it as unknown.
const QStringList& gridEntries()
{
    static const QStringList names = {QStringLiteral("ToolTipText"), QStringLiteral("bgColumnCount"),
                                      QStringLiteral("bgRowCount"), QStringLiteral("bgLineInit"),
                                      QStringLiteral("Font")};
    return names;
}

// Names in `bag` that no setting of the grid bears.
QStringList unknownNames(const PropertyBag& bag)
{
    // The first group is lazy, so the second takes all the trailing digits: "ColType12" splits
    // into "ColType" and "12". Only the base is then looked up; the index is not compared with the
    // column count, so "ColType7" is a known name in a grid of two columns.
    static const QRegularExpression indexed(QStringLiteral("^(.*?)(\\d+)$"));
    QStringList unknown;
    for (const auto& entry : bag.entries()) {
        const QString& name = entry.first;
        if (gridEntries().contains(name, Qt::CaseInsensitive))
            continue;
        const auto match = indexed.match(name);
        const auto& columns = columnEntries();
        const bool known = match.hasMatch() && std::any_of(columns.begin(), columns.end(), [&](const ColumnEntry& e) {
                               return e.base.compare(match.captured(1), Qt::CaseInsensitive) == 0;
                           });
        if (!known)
            unknown << name;
    }
    return unknown;
}

QFont ambientFont()
{
    return QApplication::font();
}

}  // namespace

void Grid::WriteProperties(PropertyBag& bag) const
{
    // One trap covers the whole writing. A retry starts again at column 0 and replaces the entries
    // already written, while the other answers leave the bag with what was stored before the
    // failure.
    griderrors::trap(griderrors::GridModule, [&] {
        for (qint16 i = 0; i < m_columnCount; ++i) {
            const GridColumn& attributes = column(i);
            for (const ColumnEntry& entry : columnEntries())
                bag.WriteProperty(entry.base + QString::number(i), entry.write(attributes), entry.defaultValue);
        }
        bag.WriteProperty(QStringLiteral("ToolTipText"), ToolTipText(), QString());
        // The default has to equal the one ReadProperties falls back on: a grid of 2 columns
        // stores no count, and the 2 comes back from there. The same holds for the rows and the
        // first line.
        bag.WriteProperty(QStringLiteral("bgColumnCount"), QVariant::fromValue(m_columnCount), qint16(2));
        bag.WriteProperty(QStringLiteral("bgRowCount"), QVariant::fromValue(m_rowCount), qint16(2));
        bag.WriteProperty(QStringLiteral("bgLineInit"), QVariant::fromValue(m_lineInit), qint16(0));
        // A font matching the application's is not stored, so on reading the grid takes the
        // application font of that time.
        bag.WriteProperty(QStringLiteral("Font"), m_font, ambientFont());
    });
}

// A value that cannot become its setting leaves the setting at its default and
// is reported; leaving stops the reading, and the grid is built from what was read.
void Grid::ReadProperties(const PropertyBag& bag)
{
    // Turns false when a trap answers leave, and each later step is then skipped. Statements
    // outside step() still run, which is why the fallback values are assigned there.
    bool reading = true;
    const auto step = [&](const std::function<void()>& read) {
        if (reading)
            reading = griderrors::trap(griderrors::GridModule, read);
    };
    // Runs before any setting is read and names all the unknown entries in a single report. Going
    // on simply ignores them.
    step([&] {
        if (const QStringList unknown = unknownNames(bag); !unknown.isEmpty())
            invalidValue(unknown.join(QStringLiteral(", ")));
    });
    m_columnCount = 2;
    step([&] {
        const qint16 count = asInt16(bag.ReadProperty(QStringLiteral("bgColumnCount"), qint16(2)));
        // A stored 300 is refused here and leaves the count at 2; 40000 fails earlier, as an
        // overflow in asInt16, with the same outcome.
        if (count < 1 || count > MaxColumns)
            invalidValue(QStringLiteral("bgColumnCount"));
        m_columnCount = count;
    });
    // Has to follow the count and precede the column loop, which indexes m_columns up to
    // m_columnCount - 1.
    ResizeColumnAttributes(m_columnCount);
    step([&] { m_view->setToolTip(asText(bag.ReadProperty(QStringLiteral("ToolTipText"), QString()))); });
    m_rowCount = 2;
    step([&] {
        const qint16 rows = asInt16(bag.ReadProperty(QStringLiteral("bgRowCount"), qint16(2)));
        if (rows < 1)
            invalidValue(QStringLiteral("bgRowCount"));
        m_rowCount = rows;
    });
    m_lineInit = 0;
    step([&] { m_lineInit = asInt16(bag.ReadProperty(QStringLiteral("bgLineInit"), qint16(0))); });
    for (qint16 i = 0; i < m_columnCount; ++i) {
        GridColumn& attributes = m_columns[static_cast<size_t>(i)];
        for (const ColumnEntry& entry : columnEntries()) {
            if (!entry.read)
                continue;
            const QString name = entry.base + QString::number(i);
            step([&] {
                // The default goes in first so that a failure on the next line leaves it in place:
                // with "abc" stored for colWidth0, the width ends as 960 and not as whatever the
                // column held before.
                entry.read(attributes, entry.defaultValue);
                entry.read(attributes, bag.ReadProperty(name, entry.defaultValue));
            });
        }
    }
    step([&] {
        const QVariant font = bag.ReadProperty(QStringLiteral("Font"), ambientFont());
        // A missing entry gives the application font and passes; a font the bag could not parse
        // arrives as text and is refused.
        if (font.typeId() != QMetaType::QFont)
            mismatch();
        // Only the family is taken over; size, bold and italic stay as m_font has them.
        m_font.setFamily(font.value<QFont>().family());
    });
    // From here on everything runs even when the reading was stopped, so the view and the editors
    // show whatever was read until then.
    m_view->setFont(m_font);
    ApplyStoredLayout();
    for (GridEditor* edit : m_editors)
        edit->setFont(m_font);
}

}  // namespace nv
