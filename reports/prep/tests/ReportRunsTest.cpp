/*
 * Runs five reports from a scripted dialog to printed text and looks for known figures in the
 * result. For a case, the registry receives the report preparations and a factory for the dialog
 * the report asks for; expectPrinted then runs the report by name and checks the texts. The ledger
 * and document rows must be in the database first, since the figures come from them.
 */
#include "reports/prep/tests/PrepTestSupport.h"

namespace nv::report::test {
namespace {

class ReportRunsTest : public PrepFixture {
protected:
    // The base SetUp goes first because exec needs the database it prepares.
    void SetUp() override
    {
        PrepFixture::SetUp();
        exec(QString::fromLatin1(LedgerRows));
        exec(QString::fromLatin1(DocumentRows));
    }
};

struct RunCase {
    const char* report;
    const char* dialog;
    std::function<void(ScriptedDialog&)> items;
    QStringList texts;
};

// Gives a dialog the widest range for a code of `size` characters: blanks at the low end, 0xFE at
// the high end. Size 2 suits salespeople and zones, 10 customers.
void range(ScriptedDialog& d, const char* from, const char* to, int size)
{
    d.item(from, 1, Value(QString(size, u' ')), 129, size).item(to, 1, Value(QString(size, QChar(0xFE))), 129, size);
}

// A ledger, a trial balance, a sales report and a statement run from a
// scripted dialog through the catalogue and print their figures.
TEST_F(ReportRunsTest, TheReportsPrintTheirFigures)
{
    // Texts are matched as printed, with two decimals and negatives in parentheses: a stored
    // 339000 reads 33.90 and -100000 reads (10.00). The customer statement therefore opens at
    // 150.00, reaches 183.90 and ends at 153.90. mMesSaldo is 2 because these periods start in
    // March.
    const RunCase cases[] = {
        {"LibroDiario", "frmdlgPeriodoCatalogo",
         [](ScriptedDialog& d) {
             d.item("mFecIni", 1, Value(QDate(2026, 3, 10)), 7).item("mFecFin", 1, Value(QDate(2026, 3, 20)), 7);
             range(d, "mNumIni", "mNumFin", 12);
         },
         {"LIBRO AUXILIAR", "Caja", "Proveedores", "12/03/2026", "170.00", "20.00"}},
        {"BalanceSumasSaldos", "frmdlgMesesCatalogo",
         [](ScriptedDialog& d) {
             d.item("mMes", 1, Value(qint64(3)), 3);
             range(d, "mNumIni", "mNumFin", 12);
         },
         {"BALANCE DE COMPROBACION", "Caja", "Bancos", "160.00", "50.00"}},
        {"VentasDocumento", "frmdlgPeriodoVendedorCuentaNRC",
         [](ScriptedDialog& d) {
             d.item("mFechaI", 1, Value(QDate(2026, 3, 1)), 7).item("mFechaF", 1, Value(QDate(2026, 3, 31)), 7);
             range(d, "mVendedorI", "mVendedorF", 2);
             range(d, "mClienteI", "mClienteF", 10);
             range(d, "mNRCI", "mNRCF", 7);
             range(d, "mBodegaI", "mBodegaF", 2);
         },
         {"VENTAS POR DOCUMENTO", "Luis", "Zoila", "Ana", "33.90", "(10.00)"}},
        {"EstadoCuentaCXC", "frmdlgEstadoCuentaCxc",
         [](ScriptedDialog& d) {
             d.item("mMesSaldo", 1, Value(qint64(2)), 3)
                 .item("mFechaI", 1, Value(QDate(2026, 3, 5)), 7)
                 .item("mFechaF", 1, Value(QDate(2026, 3, 31)), 7);
             range(d, "mVendedorI", "mVendedorF", 2);
             range(d, "mClienteI", "mClienteF", 10);
             range(d, "mZonaI", "mZonaF", 2);
         },
         // The statement starts from its opening balance, and ends with the report's total.
         {"ESTADO DE CUENTA", "Zoila", "Nota de credito", "183.90", "153.90", "Saldo Anterior:", "150.00",
          "Total Reporte:"}},
        {"EstadoCuentaCXP", "frmdlgPeriodoCuenta",
         [](ScriptedDialog& d) {
             d.item("mMesSaldo", 1, Value(qint64(2)), 3)
                 .item("mFechaI", 1, Value(QDate(2026, 3, 1)), 7)
                 .item("mFechaF", 1, Value(QDate(2026, 3, 31)), 7);
             range(d, "mClienteI", "mClienteF", 10);
         },
         {"ESTADO DE CUENTA", "Proveedor", "Saldo Anterior:", "200.00", "240.00", "225.00", "Total Reporte:"}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.report);
        ReportRegistry registry;
        registerReportPreparations(registry, [] { return PrepContext{{1, 2, 4, 7, 7, 7, 7, 7, 7, 7}}; });
        // The factory builds and fills a new dialog when it is called. It holds `c` by reference,
        // which is sound because `cases` outlives the registry declared inside the loop.
        registry.addDialog(QString::fromLatin1(c.dialog), [&c] {
            auto dialog = std::make_unique<ScriptedDialog>();
            c.items(*dialog);
            return dialog;
        });
        expectPrinted(QString::fromLatin1(c.report), registry, context(), *reporter, c.texts);
    }
}

}  // namespace
}  // namespace nv::report::test
