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

}  // namespace
}  // namespace nv::test
