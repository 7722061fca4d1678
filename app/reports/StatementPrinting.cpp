#include "app/reports/StatementPrinting.h"

#include "app/shell/MainSystem.h"
#include "app/shell/TargetRegistry.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/ledger/LedgerCodes.h"
#include "platform/components/ComponentRegistry.h"
#include "platform/prompts/Prompter.h"
#include "printing/statements/clsDEEFPrintEF.h"

namespace nv {

namespace {

QString textAt(const std::vector<Value>& row, int column)
{
    return column < 0 ? QString() : row.at(size_t(column)).textOr();
}

// The query computes its amounts from stored ones, so they may arrive as counts of ten-thousandths.
Currency amountAt(const std::vector<Value>& row, int column)
{
    return column < 0 ? Currency() : storedAmount(row.at(size_t(column)));
}

}  // namespace

DesignedStatementPrinter::DesignedStatementPrinter(CompanyConnection company) : m_company(std::move(company)) {}

statements::Balances DesignedStatementPrinter::balancesOf(const report::DataLevel& rows)
{
    const int code = rows.column(QStringLiteral("CodigoCuenta"));
    const int name = rows.column(QStringLiteral("NombreCuenta"));
    const int balance = rows.column(QStringLiteral("Saldos"));
    const int previous = rows.column(QStringLiteral("salant"));
    std::vector<statements::BalanceRow> balances;
    balances.reserve(rows.rows.size());
    for (const std::vector<Value>& row : rows.rows)
        balances.push_back({textAt(row, code), textAt(row, name), amountAt(row, balance), amountAt(row, previous)});
    return statements::Balances(std::move(balances));
}

void DesignedStatementPrinter::PrintPreview(const QString& design, const report::DataLevel& rows,
                                            const QString& heading, report::PageOrientation orientation)
{
    std::unique_ptr<QObject> component = componentRegistry().create(statements::clsDEEFPrintEF::ComponentName);
    auto* printer = qobject_cast<statements::clsDEEFPrintEF*>(component.get());
    if (!printer) {
        prompter()->message(TargetRegistry::PlaceholderText, QString(), Prompter::Icon::Information);
        return;
    }
    printer->setCLEAR_EMPTY_ROW(CLEAR_EMPTY_ROW);
    printer->setCompanyName(companyName);
    printer->setDocumentName(documentName);
    printer->PrintPreview(design, m_company(), balancesOf(rows), heading,
                          orientation == report::PageOrientation::Landscape ? VPOrientationLandscape
                                                                            : VPOrientationPortrait);
}

void registerStatementPrinting()
{
    ComponentRegistry& registry = componentRegistry();
    if (registry.contains(report::StatementPrinter::ComponentName))
        return;
    registry.add(report::StatementPrinter::ComponentName, [] {
        return std::make_unique<DesignedStatementPrinter>([]() -> std::shared_ptr<db::Connection> {
            const auto& company = basMainSystem().gEmpresa;
            return company ? company->Connection() : nullptr;
        });
    });
}

}  // namespace nv
