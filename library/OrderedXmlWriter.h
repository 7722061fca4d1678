#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

class QDomDocument;

namespace nv {

// Writes a DOM document with every element's attributes in a stable order.
// QDom keeps attributes in a hash, so its own output shuffles them from run to
// run; this writer orders them by when each name was first met, either in a
// file that was read or through note(). Writes UTF-8 without a declaration.
class OrderedXmlWriter {
public:
    // Notes the attribute names of an XML text in document order.
    void learn(const QByteArray& xml);
    void note(const QString& attributeName);

    QByteArray write(const QDomDocument& document) const;

private:
    QHash<QString, int> m_rank;
};

}  // namespace nv
