#pragma once

#include "testsupport/ErrorOf.h"

#include "datalayer/frame/YearContext.h"
#include "datalayer/ledger/clsDetPartidas.h"
#include "datalayer/ledger/clsPartida.h"
#include "datalayer/ledger/clsPartidas.h"
#include "runtime/NvError.h"
#include "platform/errors/ErrorReporter.h"
#include "platform/errors/RecordingErrorReporter.h"
#include "testsupport/DataFixtures.h"

#include <QDate>
#include <QSet>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

namespace nv {

class clsAnno;
class clsEmpresa;
class clsUser;

namespace test {

// A year as another workstation or a restricted user sees it: the connection,
// user and role answers may differ from the working year it stands for.
class StandInYear : public YearContext {
public:
    explicit StandInYear(clsAnno& year) : m_year(year) {}

    std::shared_ptr<db::Connection> connection;  // none: the year's own
    std::shared_ptr<clsUser> user;               // none: the company's logged-in user
    QSet<QString> refusedRoles;                  // "Add:Partidas", "Update:Catalogo", ...

    std::shared_ptr<db::Connection> yearConnection() const override;
    std::shared_ptr<clsUser> loggedUser() const override;
    bool roleRefused(RoleAction action, const QString& role) const override;
    bool monthReadOnly(int month) const override;
    bool dayClosed(const QDate& day) const override;
    QList<YearCollection*> yearCollections() const override;

private:
    clsAnno& m_year;
};

// One journal line: account, debit, credit.
struct Line {
    const char16_t* account;
    const char16_t* cargos;
    const char16_t* abonos;
};

// A company of the current calendar year with a small chart of accounts,
// made once for the test program. Every test starts from the same chart with an
// empty journal, every month open, the logged-in user holding every right,
// and a fresh journal collection connected to the year.
//
// Types: 01 Activo, 05 Gastos (debit); 02 Pasivo, 03 Capital, 04 Ingresos (credit).
// Accounts (title accounts marked *): 1*, 11*, 1101 Caja, 1102 Bancos, 2*, 2101
// Proveedores, 3*, 3101 Capital social, 3201 Utilidad, 3202 Perdida, 3301
// Perdidas y ganancias, 4*, 4101 Ventas, 5*, 5101 Sueldos.
class LedgerTest : public ::testing::Test {
public:
    static void closeCompany();

protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    static clsEmpresa& company();
    static clsAnno& year();
    static db::Connection& yearConnection();
    static int thisYear() { return QDate::currentDate().year(); }
    static QDate day(int month, int dayOfMonth) { return QDate(thisYear(), month, dayOfMonth); }
    static Currency amount(const char16_t* text);

    clsPartidas& journal() const { return *m_journal; }
    // A new journal collection connected to `context`.
    static std::unique_ptr<clsPartidas> connectedJournal(YearContext& context);

    // A new entry (not stored) of the type and date, balanced by its lines' totals.
    static std::shared_ptr<clsPartida> entry(const QDate& fecha, std::initializer_list<Line> lines,
                                             const QString& tipo = QStringLiteral("1"));
    static std::shared_ptr<clsDetPartida> line(const Line& values);

    static void exec(const QString& sql);
    static int count(const QString& sqlCount);
    static QString text(const QString& sqlOneValue);
    // An amount a query reads or sums from stored amounts.
    static Currency money(const QString& sqlOneValue);
    const QList<RecordingErrorReporter::Report>& reports() const { return m_reporter->reports(); }

    template <class F>
    static NvError errorOf(F&& call)
    {
        return nv::test::errorOf(std::forward<F>(call));
    }

private:
    static std::unique_ptr<TestInstallation> s_installation;
    static std::unique_ptr<TestCompany> s_company;

    std::shared_ptr<RecordingErrorReporter> m_reporter = std::make_shared<RecordingErrorReporter>();
    ErrorReporterScope m_reporterScope{m_reporter};
    std::unique_ptr<clsPartidas> m_journal;
};

}  // namespace test
}  // namespace nv
