#pragma once

#include "library/OrderedXmlWriter.h"

#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <utility>

namespace nv {

// An application's configuration file: an XML document whose root element is
// named as the application, with one child element per section and, in each
// section, key elements carrying "PropName" and "PropValue". Changes stay in
// memory until CfAppSave. Every member answers false on failure and shows
// nothing.
class clsVelorAppConfig {
public:
    // `configFolder` is the folder the file name is relative to (the
    // installation's configuration folder).
    explicit clsVelorAppConfig(QString configFolder);

    // Path of the file relative to the configuration folder ("conf/norvanta.conf").
    void setFilename(const QString& pFilename);
    // Name the root element must carry exactly.
    void setAppName(const QString& pAppname);

    bool CfAppOpen();
    bool CfAppSave();
    // Sets "PropValue" of every key of the section whose "PropName" matches, or
    // appends a new key element `pKeyName`; creates the section when missing.
    bool CfAppAddKey(const QString& pKeySection, const QString& pKeyName, const QString& pPropName,
                     const QString& pPropValue);
    // Removes every key of the section whose "PropName" matches; true when one was removed.
    bool CfAppDelete(const QString& pKeySection, const QString& pKeyName, const QString& pPropName);
    // Merges every key of another file of the same application; true when a key was merged.
    bool CfAppAddFile(const QString& pFile);

private:
    // The sections of the root by name and, once a section is asked for, its keys by "PropName".
    class SectionIndex {
    public:
        explicit SectionIndex(const QDomElement& root);
        // The first section of that name, or a null element.
        QDomElement find(const QString& name) const { return m_sections.value(name); }
        void add(const QString& name, const QDomElement& section) { m_sections.insert(name, section); }
        // The keys of the section whose "PropName" is `propName` (a list that may be appended to).
        QList<QDomElement>& keys(const QString& sectionName, const QString& propName);

    private:
        QHash<QString, QDomElement> m_sections;
        QSet<QString> m_indexedSections;
        QHash<std::pair<QString, QString>, QList<QDomElement>> m_keys;  // (section, PropName)
    };

    QString path() const;
    bool setKey(SectionIndex& index, const QString& sectionName, const QString& keyName, const QString& propName,
                const QString& propValue);

    QString m_folder;
    QString m_filename;
    QString m_appName;
    std::optional<QDomDocument> m_document;
    QDomElement m_root;
    OrderedXmlWriter m_writer;
};

}  // namespace nv
