#pragma once

#include "reports/engine/ReportServices.h"

#include <functional>
#include <memory>

namespace nv {

namespace db {
class Connection;
}

namespace statements {
class Balances;
}

// The catalogue's statement printer: hands the month's balances to the
// statement library's printer, which reads the design from the company file.
// With that library not installed it says "Opción no disponible todavía".
class DesignedStatementPrinter : public report::StatementPrinter {
public:
    using CompanyConnection = std::function<std::shared_ptr<db::Connection>()>;
    explicit DesignedStatementPrinter(CompanyConnection company);

    void PrintPreview(const QString& design, const report::DataLevel& rows, const QString& heading,
                      report::PageOrientation orientation) override;

    // The balances of the query's rows (CodigoCuenta, NombreCuenta, Saldos, salant).
    static statements::Balances balancesOf(const report::DataLevel& rows);

private:
    CompanyConnection m_company;
};

// Registers the catalogue's statement printer under the statement library's
// name, over the current company's file.
void registerStatementPrinting();

}  // namespace nv
