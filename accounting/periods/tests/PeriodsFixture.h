#pragma once

#include "accounting/periods/ProcResult.h"
#include "accounting/periods/YearRef.h"
#include "accounting/periods/clsPROCHistory.h"
#include "datalayer/documents/tests/DocumentsFixture.h"
#include "platform/prompts/ScriptedPrompter.h"

#include <QProcessEnvironment>

#include <functional>
#include <optional>

namespace nv::test {

// Every value of every row, doubles to their last digit.
QString dump(db::Connection& connection, const QString& sql);

// Runs `program` with `arguments` and the installation's key in a process of
// its own. With `killAtReady` the process is killed as soon as it says it
// stands at its point ("ready"); true when it ran to a clean end.
bool runChild(const QString& program, const QStringList& arguments, bool killAtReady,
              const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// The posting year of the documents' tests, starting empty (no stock, no
// average cost, no serial present), with a scripted prompter.
class PostedYearTest : public DocumentsTest {
protected:
    PostedYearTest();

    YearRef year() const { return {m_year.connection, 2024}; }
    TransaccionPtr dated(const QString& codigo, const QString& numero, const QDate& fecha, const QStringList& lines,
                         const QString& formaPago = u"30"_qs);
    // A payment of `payer` under concept `flujo` against each of `paid`.
    void pay(const TransaccionPtr& payer, const QString& flujo, const QList<std::pair<TransaccionPtr, int>>& paid);
    // January 2024 posted through the document collection in date order: stock
    // entries, credit purchases, sales and notes, applied receipts and payments,
    // a transfer, services and serials.
    void postYear();
    // The figures posting keeps: balances, stock, the average cost and the
    // history of stocked articles, serials and open balances of documents.
    QString kept() const;
    // The year file as it stands on disk.
    QByteArray fileBytes() const;
    // A step that answers nothing, as a process whose failures it raises.
    static std::function<ProcResult()> done(std::function<void()> run);
    // The error a process ended with, through its result or raised.
    static std::optional<NvError> failureOf(const std::function<ProcResult()>& process);
    // The period workers over the year from `from` to `to`.
    clsPROCHistory period(const QDate& from, const QDate& to) const;

    std::shared_ptr<ScriptedPrompter> m_prompter = std::make_shared<ScriptedPrompter>();
    PrompterScope m_prompterScope{m_prompter};
};

}  // namespace nv::test
