/*
 * Holds the stored report queries to a contract with the dialogs that feed them and the reports
 * that read them. A table pairs each query with the parameters its dialog sends; the first test
 * binds them, copies the result into a scratch table and compares its columns with those declared
 * in the SQL. The second test compares declared columns between queries that stand in for one
 * another. Only names and column order are checked, never rows, so the parameter values can be
 * arbitrary as long as they bind.
 */
#include "reports/prep/tests/PrepTestSupport.h"

#include <QHash>

namespace nv::report::test {
namespace {

// A value for each parameter a report dialog can send.
ReportParameter dialogValue(const QString& name)
{
    // Built on the first call and kept for later ones. Keys are spelt as in the Queries table and
    // are looked up with their letter case.
    static const QHash<QString, ReportParameter> values = [] {
        QHash<QString, ReportParameter> v;
        for (const char* n : {"mFecIni", "mFechaI", "mFecha"})
            v.insert(QString::fromLatin1(n), date(n, 2026, 3, 1));
        for (const char* n : {"mFecFin", "mFechaF"})
            v.insert(QString::fromLatin1(n), date(n, 2026, 3, 31));
        for (const char* n : {"mMes", "mMesSaldo", "mTipoI", "mTipoF", "NivelMayor", "Consolidado"})
            v.insert(QString::fromLatin1(n), number(n, 1));
        // Both ends of a text range get the same value, which may well select no rows; the columns
        // of the resulting table can be compared all the same.
        for (const char* n : {"mNumIni", "mNumFin", "mCuentaI", "mCuentaF", "mClienteI", "mClienteF", "mGrupoI", "mGrupoF",
                              "mLineaI", "mLineaF", "mCodigoI", "mCodigoF", "mVendedorI", "mVendedorF", "mNRCI", "mNRCF",
                              "mBodegaI", "mBodegaF", "mZonaI", "mZonaF"})
            v.insert(QString::fromLatin1(n), text(n, u"1"_qs));
        return v;
    }();
    // An unlisted name gives a default parameter whose own name is empty, and the caller tests for
    // that. A parameter new to the Queries table must therefore be added to one of the lists
    // above.
    return values.value(name);
}

struct QueryCase {
    const char* query;
    const char* parameters;  // as the dialog sends them, in order
};

// The eight parameters that the article queries have in common. A "+" in the table below stands
// for this list, so "+ mNRCI mNRCF" becomes ten names.
const char* const Sales = "mFechaI mFechaF mGrupoI mGrupoF mLineaI mLineaF mCodigoI mCodigoF";
const char* const Ledger = "mMes mNumIni mNumFin NivelMayor";

const QueryCase Queries[] = {
    {"SQLRepContabLibroDiario", "mFecIni mFecFin mNumIni mNumFin"},
    {"SQLRepContabLibroDiarioSaldo", "mFecIni mFecFin mNumIni mNumFin"},
    {"SQLRepContabPartidas", "mNumIni mNumFin mFecIni mFecFin mTipoI mTipoF"},
    {"SQLRepContabCatalogo", "mCuentaI mCuentaF"},
    {"SQLRepContabLibroMayor", Ledger},
    {"SQLRepContabLibroDiarioMayor", Ledger},
    {"SQLRepContabLibroMayorAuxiliar", Ledger},
    {"SQLRepContabBalanceComprobacion", "mMes mNumIni mNumFin"},
    {"SQLRepContabBalanceComprobacionSal", "mMes mNumIni mNumFin"},
    {"SQLRepContabAnexoBalance", "mMes mNumIni mNumFin"},
    {"SQLRepContabBalanceGeneral", "mMes"},
    {"SQLRepGralComprasArticulo", "+ mCuentaI mCuentaF"},
    {"SQLVentasArticuloGeneral", "+"},
    {"SQLRepVtaArticuloGralR", "+"},
    {"SQLVentasArticuloVendedor", "+ mVendedorI mVendedorF"},
    {"SQLRepVtaArticuloVendedorR", "+ mVendedorI mVendedorF"},
    {"SQLVentasArticuloClientes", "+ mClienteI mClienteF"},
    {"SQLRepVtaArticuloClienteR", "+ mClienteI mClienteF"},
    {"SQLVentasArticuloNRC", "+ mNRCI mNRCF"},
    {"SQLRepVtaArticuloNRCR", "+ mNRCI mNRCF"},
    {"SQLRepVtaArticuloCostoBodega", "+ mBodegaI mBodegaF Consolidado"},
    {"SQLRepVtaArticuloCostoBodegaRes", "+ mBodegaI mBodegaF Consolidado"},
    {"SQLRepVtaArticuloCostoBodegaCons", "+ mBodegaI mBodegaF Consolidado"},
    {"SQLVentasArticuloCuentas", "+"},
    {"SQLVentasDocumento", "mFechaI mFechaF mVendedorI mVendedorF mClienteI mClienteF mNRCI mNRCF mBodegaI mBodegaF"},
    {"SQLRepVentasFacturacion", "mFechaI mFechaF mVendedorI mVendedorF mClienteI mClienteF mNRCI mNRCF mBodegaI mBodegaF"},
    {"SQLRepVentasFacturacionCobro", "mFechaI mFechaF mVendedorI mVendedorF mBodegaI mBodegaF"},
    {"SQLRepCxcAntiguedadOrdenAlfa", "mFecha mVendedorI mVendedorF mCuentaI mCuentaF"},
    {"SQLRepCxcAntiguedadClientes", "mFecha mVendedorI mVendedorF mCuentaI mCuentaF"},
    {"SQLRepCxcDocumentos", "mFechaI mFechaF mVendedorI mVendedorF mCodigoI mCodigoF"},
    {"SQLRepCxcEstadoCuenta", "mMesSaldo mFechaI mFechaF mVendedorI mVendedorF mClienteI mClienteF mZonaI mZonaF"},
    {"SQLRepCxcCobros", "mFechaI mFechaF mVendedorI mVendedorF mClienteI mClienteF"},
    {"SQLRepCxcSaldosMensuales", "mMes mClienteI mClienteF"},
    {"SQLRepCxpAntiguedad", "mFecha mCuentaI mCuentaF"},
    {"SQLRepCxpEstadoCuenta", "mMesSaldo mFechaI mFechaF mClienteI mClienteF"},
    {"SQLRepCxpSaldosMensuales", "mMes mClienteI mClienteF"},
    {"SQLRepCxpPagos", "mMesSaldo mFechaI mFechaF mClienteI mClienteF"},
};

class QueryContractTest : public PrepFixture {
protected:
    QStringList declared(const char* query)
    {
        QStringList names;
        // Reads the SQL as stored in the year's data file, the same text that the binding test
        // examines for parameters.
        const QString sql = db::QueryStore(*year, db::QueryStore::Layout::DataFile).sqlText(QString::fromLatin1(query));
        for (const ColumnDecl& column : declaredColumns(QString::fromLatin1(query), sql))
            names << column.name;
        return names;
    }

    QStringList tableColumns(const QString& table)
    {
        QStringList names;
        db::Recordset r;
        // SQLite lists the columns in table order, and gives no rows at all for a table that
        // doesn't exist, so a missing table shows up as an empty list.
        r.openStatic(db::Command(*year, QStringLiteral("PRAGMA temp.table_info(\"%1\")").arg(table)));
        for (; !r.eof(); r.moveNext())
            names << r.field(QStringLiteral("name")).textOr();
        return names;
    }
};

// Each query takes exactly its dialog's parameters, by name in any letter
// case, and gives a table of its declared columns.
TEST_F(QueryContractTest, EachQueryBindsItsDialogsParametersAndGivesItsColumns)
{
    // Raise this count when a query is added to the table; it keeps one from dropping out
    // unnoticed.
    EXPECT_EQ(std::size(Queries), 37u);
    for (const QueryCase& c : Queries) {
        SCOPED_TRACE(c.query);
        QString list = QString::fromLatin1(c.parameters);
        // The expanded list is kept, since the search for unsent parameters below needs it again.
        list.replace(u'+', QString::fromLatin1(Sales));
        ReportCommand cmd;
        for (const QString& name : list.split(u' ', Qt::SkipEmptyParts)) {
            ReportParameter p = dialogValue(name);
            ASSERT_FALSE(p.name.isEmpty()) << name.toStdString();
            // Lowered on purpose: the SQL spells its names in mixed case, so binding works only if
            // letter case is ignored.
            p.name = p.name.toLower();
            cmd.append(p);
        }
        const QString table = scratch->copyQuery(QString::fromLatin1(c.query), cmd);
        // Compares lists, so a column that changes place fails just like one that is renamed or
        // missing.
        EXPECT_EQ(tableColumns(table), declared(c.query));
        // Nothing the dialog does not send.
        const QString sql = db::QueryStore(*year, db::QueryStore::Layout::DataFile).sqlText(QString::fromLatin1(c.query));
        // Goes from the SQL back to the dialog: a parameter written into a query but absent from
        // its line in the table is reported by name.
        for (const QString& name : parameterNames(sql))
            EXPECT_TRUE(list.split(u' ').contains(name, Qt::CaseInsensitive)) << name.toStdString();
    }
}

// The variants one report reads deliver the same columns.
TEST_F(QueryContractTest, VariantsOfAProcedureDeliverTheSameColumns)
{
    // Each inner list is one family, and its first query is the model the others are compared
    // with, names and order alike. The last family joins the Cxc and Cxp monthly balances, so a
    // column added to one of them has to be added to the other as well.
    const std::vector<std::vector<const char*>> families = {
        {"SQLRepContabLibroDiario", "SQLRepContabLibroDiarioSaldo"},
        {"SQLVentasArticuloGeneral", "SQLRepVtaArticuloGralR", "SQLVentasArticuloVendedor", "SQLRepVtaArticuloVendedorR",
         "SQLVentasArticuloClientes", "SQLRepVtaArticuloClienteR", "SQLVentasArticuloNRC", "SQLRepVtaArticuloNRCR"},
        {"SQLRepVtaArticuloCostoBodega", "SQLRepVtaArticuloCostoBodegaRes", "SQLRepVtaArticuloCostoBodegaCons"},
        {"SQLRepCxcAntiguedadOrdenAlfa", "SQLRepCxcAntiguedadClientes"},
        {"SQLRepCxcSaldosMensuales", "SQLRepCxpSaldosMensuales"},
    };
    for (const auto& family : families)
        for (const char* query : family)
            EXPECT_EQ(declared(query), declared(family.front())) << query;
}

}  // namespace
}  // namespace nv::report::test
