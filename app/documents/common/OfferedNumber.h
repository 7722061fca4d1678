#pragma once

#include "datalayer/documents/clsTransacciones.h"

#include <QString>

namespace nv {

// The number a new document's box was offered. Saving with it untouched lets the
// write move on to the next free number when another document took it meanwhile;
// a typed number must be free.
class OfferedNumber {
public:
    // Remembers and returns the offer, for the caller to show.
    const QString& offer(const QString& number);
    void forget() { m_number.clear(); }
    const QString& number() const { return m_number; }
    // How the write treats `number`, the one the document is saved with.
    clsTransacciones::NumberPolicy policyFor(const QString& number) const;

private:
    QString m_number;
};

}  // namespace nv
