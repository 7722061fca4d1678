#pragma once

#include "app/documents/cash/AppliedLinesValidator.h"

namespace nv {

class clsTransacciones;

// The grid's look-ups in the year's documents. A document without account
// cannot be settled and counts as not found; one without payment term is a
// credit document.
class CashLookups : public AppliedLookups {
public:
    explicit CashLookups(clsTransacciones& documents) : m_documents(documents) {}

    std::optional<AppliedType> type(const QString& code) override;
    std::optional<AppliedDocument> byNumber(const QString& type, const QString& number) override;
    std::optional<AppliedDocument> byAccount(const QString& type, const QString& number,
                                             const QString& account) override;
    Currency balance(const QString& control) override;

private:
    std::optional<AppliedDocument> describe(const QString& control);

    clsTransacciones& m_documents;
};

}  // namespace nv
