#include "datalayer/documents/DocumentListings.h"
#include "datalayer/documents/tests/DocumentsFixture.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/ListFilter.h"
#include "platform/db/Recordset.h"

#include <gtest/gtest.h>

namespace nv::test {
namespace {

// How the year file finds the documents of a browser's tab: the plan of the
// listing's query, so that a tab's cost follows its rows, not the year's.
class DocumentListingsTest : public DocumentsTest {
protected:
    QString planOf(const ListFilter& filter)
    {
        db::Connection& connection = *m_documents.Connection();
        db::Command explain(connection, QStringLiteral("EXPLAIN QUERY PLAN SELECT CONTROL FROM SQLTransacciones WHERE ")
                                            + filter.sql(db::Catalogue(connection).fieldNames(QStringLiteral("SQLTransacciones")))
                                            + QStringLiteral(" ORDER BY CONTROL"));
        filter.bind(explain);
        QStringList steps;
        db::Recordset rows;
        rows.openStatic(explain);
        for (; !rows.eof(); rows.moveNext())
            steps << rows.field(QStringLiteral("detail")).textOr();
        return steps.join(QStringLiteral(" | "));
    }
};

TEST_F(DocumentListingsTest, AKindsMonthIsFoundByKindAndDateTogether)
{
    for (const char16_t* kind : {u"Codigo", u"CuentaEfectivo"}) {
        ListFilter tab;
        tab.where(QStringLiteral("Gui"), ListFilter::Equal, Value(qint64(1)))
            .andAlso(documentMonth(2024, 3))
            .where(QString::fromUtf16(kind), ListFilter::Equal, Value(QStringLiteral("01")));
        EXPECT_TRUE(planOf(tab).contains(QString::fromUtf16(kind) + QStringLiteral("=? AND Fecha>? AND Fecha<?")))
            << planOf(tab).toStdString();
    }
}

// A list that keeps keys reads the rows it shows by key alone: whatever tab the
// keys came from, in key order, a key gone since giving nothing, in statements
// whose parameters stay within the engine's limit however many keys are asked.
TEST_F(DocumentListingsTest, RowsAreReadByTheirKeys)
{
    storeDocument(u"K1"_qs, u"01"_qs, u"30"_qs, {});
    storeDocument(u"K2"_qs, u"03"_qs, u"30"_qs, {});
    storeDocument(u"K3"_qs, u"01"_qs, u"30"_qs, {});
    QStringList wanted{u"K3"_qs, u"K1"_qs, u"gone"_qs, u"K2"_qs};
    QStringList read;
    for (const DocumentListRow& row : documentListRows(m_documents, wanted))
        read << row.control.trimmed() + QLatin1Char(':') + row.codigo;
    EXPECT_EQ(read, (QStringList{u"K1:01"_qs, u"K2:03"_qs, u"K3:01"_qs}));

    for (int i = 0; i < 1000; ++i)
        wanted << QStringLiteral("absent%1").arg(i);
    EXPECT_EQ(documentListRows(m_documents, wanted).size(), 3);
}

}  // namespace
}  // namespace nv::test
