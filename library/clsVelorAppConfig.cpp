#include "library/clsVelorAppConfig.h"

#include "library/clsLibraryXML.h"
#include "platform/files/WriteErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

namespace nv {

namespace {

const QString kPropName = QStringLiteral("PropName");
const QString kPropValue = QStringLiteral("PropValue");

// The parsed file, when it can be read and parsed.
std::optional<QDomDocument> loadXml(const QString& path, QByteArray* bytes)
{
    // Only a regular file: a folder, a pipe or a device would fail the read,
    // or keep it waiting for ever for a writer.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) || file.isSequential())
        return std::nullopt;
    *bytes = file.readAll();
    QDomDocument document;
    if (!readXmlDocument(document, *bytes))
        return std::nullopt;
    return document;
}

// The root element when it is the document's first node and carries the
// application's name. A declaration, comment, processing instruction or
// document type before it makes the file unacceptable.
QDomElement rootOf(const QDomDocument& document, const QString& appName)
{
    const QDomNode first = document.firstChild();
    if (!document.doctype().name().isEmpty() || !first.isElement() || first.nodeName() != appName)
        return {};
    return first.toElement();
}

// The key elements of a section; text and comments between them are no keys.
std::vector<QDomElement> keysOf(const QDomNode& section)
{
    std::vector<QDomElement> keys;
    for (QDomElement key = section.firstChildElement(); !key.isNull(); key = key.nextSiblingElement())
        keys.push_back(key);
    return keys;
}

}  // namespace

clsVelorAppConfig::SectionIndex::SectionIndex(const QDomElement& root)
{
    // The first section of a name is the one every lookup finds.
    for (QDomElement section = root.firstChildElement(); !section.isNull(); section = section.nextSiblingElement())
        if (!m_sections.contains(section.tagName()))
            m_sections.insert(section.tagName(), section);
}

QList<QDomElement>& clsVelorAppConfig::SectionIndex::keys(const QString& sectionName, const QString& propName)
{
    if (!m_indexedSections.contains(sectionName)) {
        m_indexedSections.insert(sectionName);
        for (const QDomElement& key : keysOf(m_sections.value(sectionName)))
            m_keys[{sectionName, clsLibraryXML::XMLGetAttribute(key, kPropName)}].append(key);
    }
    return m_keys[{sectionName, propName}];
}

clsVelorAppConfig::clsVelorAppConfig(QString configFolder) : m_folder(std::move(configFolder)) {}

void clsVelorAppConfig::setFilename(const QString& pFilename)
{
    m_filename = pFilename;
}

void clsVelorAppConfig::setAppName(const QString& pAppname)
{
    m_appName = pAppname;
}

QString clsVelorAppConfig::path() const
{
    // Callers written for the other platform separate folders with "\".
    return QDir(m_folder).filePath(QString(m_filename).replace(QLatin1Char('\\'), QLatin1Char('/')));
}

bool clsVelorAppConfig::CfAppOpen()
{
    if (m_filename.isEmpty() || !QFileInfo(path()).isFile())
        return false;
    m_document.reset();
    m_root = QDomElement();
    QByteArray bytes;
    auto document = loadXml(path(), &bytes);
    if (!document)
        return false;
    const QDomElement root = rootOf(*document, m_appName);
    if (root.isNull())
        return false;
    m_document = std::move(document);
    m_root = root;
    m_writer.learn(bytes);
    return true;
}

bool clsVelorAppConfig::CfAppSave()
{
    if (!m_document)
        return false;
    try {
        // A folder that takes no new files gets the file written in place.
        files::saveWhole(path(), m_writer.write(*m_document), QStringLiteral("clsVelorAppConfig"), true);
        return true;
    } catch (const NvError&) {
        return false;
    }
}

bool clsVelorAppConfig::CfAppAddKey(const QString& pKeySection, const QString& pKeyName, const QString& pPropName,
                                    const QString& pPropValue)
{
    if (!m_document)
        return false;
    SectionIndex index(m_root);
    return setKey(index, pKeySection, pKeyName, pPropName, pPropValue);
}

bool clsVelorAppConfig::setKey(SectionIndex& index, const QString& sectionName, const QString& keyName,
                               const QString& propName, const QString& propValue)
{
    QDomElement section = index.find(sectionName);
    if (section.isNull()) {
        if (!isXmlName(sectionName))
            return false;
        section = m_root.appendChild(m_document->createElement(sectionName)).toElement();
        index.add(sectionName, section);
    }
    QList<QDomElement>& matching = index.keys(sectionName, propName);
    for (QDomElement& key : matching)
        clsLibraryXML::XMLAddAttribute(kPropValue, propValue, key);
    if (!matching.isEmpty())
        return true;
    if (!isXmlName(keyName))
        return false;
    QDomElement key = m_document->createElement(keyName);
    key.setAttribute(kPropName, propName);
    key.setAttribute(kPropValue, propValue);
    section.appendChild(key);
    matching.append(key);
    m_writer.note(kPropName);
    m_writer.note(kPropValue);
    return true;
}

bool clsVelorAppConfig::CfAppDelete(const QString& pKeySection, const QString& /*pKeyName*/,
                                    const QString& pPropName)
{
    if (!m_document)
        return false;
    QDomNode section = clsLibraryXML::XMLGetNode(pKeySection, m_root.childNodes());
    bool removed = false;
    for (const QDomElement& key : keysOf(section)) {
        if (clsLibraryXML::XMLGetAttribute(key, kPropName) == pPropName) {
            section.removeChild(key);
            removed = true;
        }
    }
    return removed;
}

bool clsVelorAppConfig::CfAppAddFile(const QString& pFile)
{
    if (!m_document)
        return false;
    QByteArray bytes;
    const auto other = loadXml(pFile, &bytes);
    if (!other)
        return false;
    const QDomElement otherRoot = rootOf(*other, m_appName);
    // One index for the whole merge: each key is found in constant time.
    SectionIndex index(m_root);
    bool merged = false;
    for (QDomElement section = otherRoot.firstChildElement(); !section.isNull();
         section = section.nextSiblingElement()) {
        for (const QDomElement& key : keysOf(section)) {
            setKey(index, section.tagName(), key.tagName(), key.attribute(kPropName), key.attribute(kPropValue));
            merged = true;
        }
    }
    return merged;
}

}  // namespace nv
