#include "controls/lists/ListLayout.h"

#include "runtime/Numbers.h"
#include "runtime/NvError.h"
#include "library/clsLibraryXML.h"
#include "platform/install/InstallPaths.h"
#include "platform/files/WriteErrors.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTextStream>

#include <limits>

namespace nv {

namespace {

const QString Source = QStringLiteral("ListLayout");
constexpr qint32 BadLayout = rt::InvalidArgument;

NvError layoutError(const QString& path, const QString& fault)
{
    return NvError(BadLayout, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), fault), Source);
}

std::optional<QDomDocument> readDocument(const QString& path, QString* fault)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *fault = QStringLiteral("no se puede leer el archivo (%1)").arg(file.errorString());
        return std::nullopt;
    }
    QDomDocument document;
    QString message;
    int line = 0;
    if (!document.setContent(&file, &message, &line)) {
        *fault = QStringLiteral("no es un documento XML válido (línea %1: %2)").arg(line).arg(message);
        return std::nullopt;
    }
    return document;
}

QDomElement requiredChild(const QDomNode& parent, const QString& name, const QString& path)
{
    const QDomNode node = clsLibraryXML::XMLGetNode(name, parent.childNodes());
    if (node.isNull())
        throw layoutError(path, QStringLiteral("falta el elemento %1").arg(name));
    return node.toElement();
}

qint32 requiredNumber(const QDomNode& node, const QString& attribute, const QString& path, qint32 min, qint32 max)
{
    const QString text = clsLibraryXML::XMLGetAttribute(node, attribute);
    try {
        const qint32 number = toInt32Strict(text);
        if (number >= min && number <= max && !text.trimmed().isEmpty())
            return number;
    } catch (const NvError&) {
    }
    throw layoutError(path, QStringLiteral("%1 no es un número entero válido: \"%2\"").arg(attribute, text));
}

// The entries of Columns or Tabs: elements whose names do not count; comments
// are passed over, other text is a fault.
QList<QDomElement> entriesOf(const QDomElement& parent, const QString& path)
{
    QList<QDomElement> entries;
    for (QDomNode node = parent.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isElement())
            entries.append(node.toElement());
        else if (node.isText() && !node.nodeValue().trimmed().isEmpty())
            throw layoutError(path, QStringLiteral("texto inesperado dentro de %1").arg(parent.tagName()));
    }
    return entries;
}

QString attribute(const QDomNode& node, const char* name)
{
    return clsLibraryXML::XMLGetAttribute(node, QString::fromLatin1(name));
}

// A source written with a closing ";" still has to stand inside "(...)".
QString withoutClosingSemicolons(QString sql)
{
    sql = sql.trimmed();
    while (sql.endsWith(QLatin1Char(';')))
        sql = sql.chopped(1).trimmed();
    return sql;
}

}  // namespace

QString ListLayout::resolvePath(const QString& name)
{
    const QString file = name.isEmpty() ? QStringLiteral("conf/lrfmt.conf") : QString(name).replace(u'\\', u'/');
    if (QDir::isAbsolutePath(file))
        return file;
    return installPaths().resourceFile(file);
}

ListLayout ListLayout::load(const QString& path, bool withTabs)
{
    QString fault;
    const std::optional<QDomDocument> document = readDocument(path, &fault);
    if (!document)
        throw layoutError(path, fault);
    const QDomElement root = requiredChild(*document, QStringLiteral("lrfmt"), path);

    ListLayout layout;
    layout.caption = attribute(root, "Caption");
    layout.key = attribute(root, "Key");
    layout.source = withoutClosingSemicolons(attribute(root, "ListSQLSource"));
    layout.lineLimit = requiredNumber(root, QStringLiteral("ListMaxLineas"), path, std::numeric_limits<qint32>::min(),
                                      std::numeric_limits<qint32>::max());

    for (const QDomElement& entry : entriesOf(requiredChild(root, QStringLiteral("Columns"), path), path)) {
        LayoutColumn column;
        column.widthPercent = requiredNumber(entry, QStringLiteral("ColWidth"), path, std::numeric_limits<qint32>::min(),
                                             std::numeric_limits<qint32>::max());
        column.caption = attribute(entry, "ColCaption");
        column.alignment = qint16(requiredNumber(entry, QStringLiteral("ColAligment"), path,
                                                 std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()));
        column.field = attribute(entry, "ColFieldname");
        layout.columns.append(column);
    }

    if (withTabs) {
        for (const QDomElement& entry : entriesOf(requiredChild(root, QStringLiteral("Tabs"), path), path)) {
            if (layout.tabs.size() == 2)
                break;
            layout.tabs.append({attribute(entry, "tabID"), attribute(entry, "tabName"),
                                withoutClosingSemicolons(attribute(entry, "tabSQLSource")),
                                attribute(entry, "tabFieldname"), attribute(entry, "tabDefFunc"),
                                attribute(entry, "tabDefValue"), attribute(entry, "tabDefCaption")});
        }
    }

    QTextStream filters(&layout.filtersXml);
    requiredChild(root, QStringLiteral("Filters"), path).save(filters, 0);
    return layout;
}

bool ListLayout::saveLineLimit(const QString& path, qint32 lineLimit)
{
    QString fault;
    std::optional<QDomDocument> document = readDocument(path, &fault);
    if (!document)
        return false;
    const QDomNode root = clsLibraryXML::XMLGetNode(QStringLiteral("lrfmt"), document->childNodes());
    if (root.isNull())
        return false;
    // Zero is written as "0": an empty value would make the file unreadable.
    clsLibraryXML::XMLAddAttribute(QStringLiteral("ListMaxLineas"), QString::number(lineLimit), root);

    try {
        files::saveWhole(path, document->toByteArray(2), QStringLiteral("ListLayout"));
    } catch (const NvError& error) {
        throw layoutError(path, QStringLiteral("no se puede escribir el archivo (%1)").arg(NvError::shownText(error.description())));
    }
    return true;
}

}  // namespace nv
