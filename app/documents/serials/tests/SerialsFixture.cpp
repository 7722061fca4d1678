/*
 * Test helpers that prepare serial lines against the test database and read the outcome back as
 * joined strings, so that a test can compare a whole row at once. A line's article is switched to
 * the wanted serial mode in the database before it is read. The services handed out refer to the
 * fixture's own documents and must not outlive it.
 */
#include "app/documents/serials/tests/SerialsFixture.h"

namespace nv::test {

QString MemoryCells::row(int row) const
{
    // Rows count from 1 as in the grid and the list from 0, so row(1) reads element 0.
    const auto& cells = m_rows.at(row - 1);
    return QStringList{cells[1], cells[2], cells[3].trimmed(), cells[4].trimmed()}.join(u'|');
}

SerialsTest::SerialsTest() = default;

ArticuloPtr SerialsTest::serialArticle(qint16 mode)
{
    exec(u"UPDATE Articulos SET UseSerial = "_qs + QString::number(mode) + u" WHERE CodigoArticulo = 'SER'"_qs);
    return m_documents.Articulos().Item(u"SER"_qs);
}

LineSerials SerialsTest::line(qint16 mode, const TransaccionPtr& doc, qint32 units)
{
    LineSerials line;
    line.MAX_ITEM_SERIES = units;
    line.ITEM_ARTICULO = serialArticle(mode);
    line.COLLECTION_DETSERIES = std::make_shared<clsDetSeries>();
    line.DetRangoSeries = std::make_shared<clsDetRangoSeries>();
    line.ITEM_TRANSACCION = doc;
    line.PARENT = &series();
    return line;
}

QStringList SerialsTest::takeAsked()
{
    return std::exchange(m_prompter->asked, {});
}

QString SerialsTest::serialRow(const QString& serie) const
{
    return text(u"SELECT Serie || ':' || Existe || ':' || ifnull(Bodega, '') || ':' || ifnull(Remark1, '') || ':' "
                u"|| ifnull(Remark2, '') FROM Series WHERE Serie = '"_qs + serie + u"' COLLATE BINARY"_qs);
}

SerialServices SerialsTest::services()
{
    SerialServices services;
    services.documents = [this]() -> clsTransacciones& { return m_documents; };
    services.companyName = [] { return u"Mi Tienda"_qs; };
    services.workingDate = [] { return QDate(2024, 3, 5); };
    return services;
}

}  // namespace nv::test
