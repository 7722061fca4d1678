#pragma once

#include <QString>
#include <memory>

namespace nv {

class clsBodega;
class clsEfectivo;
class clsTipoTransaccion;
class clsTransacciones;

// The documents a sales number must be unique among: those drawing from the
// counter the type's CRLO chooses (the type's own, per cash account and kind,
// or per warehouse).
struct SalesNumberScope {
    std::shared_ptr<clsTipoTransaccion> type;
    qint16 tipo = 0;
    std::shared_ptr<clsEfectivo> cash;
    std::shared_ptr<clsBodega> warehouse;
};

// The number offered to a new document of a sales counter, and the check of a
// number typed for one, over the stored documents of the year.
class SalesNumberProposal {
public:
    explicit SalesNumberProposal(clsTransacciones& documents) : m_documents(documents) {}

    // The counter's next number, moved past the numbers its scope already
    // holds; the counter's own number when no free one follows it.
    QString propose(const SalesNumberScope& scope) const;
    // Whether a stored document of the scope bears `number` (8 characters, as stored).
    bool taken(const SalesNumberScope& scope, const QString& number) const;

private:
    clsTransacciones& m_documents;
};

}  // namespace nv
