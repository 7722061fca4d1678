#include "datalayer/documents/tests/DocumentsFixture.h"

#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/stock/clsBodegas.h"
#include "datalayer/stock/clsSeries.h"

namespace nv::test {

void RecordingJournalLink::documentAdded(const YearContext&, clsTransaccion& document)
{
    calls << u"added:"_qs + document.CONTROL().trimmed();
    if (failing)
        throw NvError(5, u"sin partida"_qs, u"link"_qs);
}

void RecordingJournalLink::documentChanged(const YearContext&, clsTransaccion& document)
{
    calls << u"changed:"_qs + document.CONTROL().trimmed();
}

void RecordingJournalLink::documentRemoved(const YearContext&, const clsTransaccion& document)
{
    calls << u"removed:"_qs + document.CONTROL().trimmed();
}

DocumentsTest::DocumentsTest()
{
    m_previousLink = installDocumentJournalLink(m_link);
    m_year.collections = {&m_documents, &m_bundles};
    EXPECT_TRUE(m_documents.connect(m_year));
    EXPECT_TRUE(m_bundles.connect(m_year));
    QStringList* log = &m_events;
    QObject::connect(&m_documents, &clsTransacciones::NewItem,
                     [log](const TransaccionPtr& d) { *log << u"New:"_qs + d->CONTROL().trimmed(); });
    QObject::connect(&m_documents, &clsTransacciones::ChangeItem,
                     [log](const TransaccionPtr& d) { *log << u"Change:"_qs + d->CONTROL().trimmed(); });
    QObject::connect(&m_documents, &clsTransacciones::RemoveItem,
                     [log](const TransaccionPtr& d) { *log << u"Remove:"_qs + d->CONTROL().trimmed(); });
}

DocumentsTest::~DocumentsTest()
{
    installDocumentJournalLink(m_previousLink);
}

TransaccionPtr makeDocument(clsTransacciones& documents, const QString& codigo, const QString& numero,
                            const QStringList& lines, const QString& formaPago)
{
    auto doc = std::make_shared<clsTransaccion>();
    doc->setCONTROL(documents.GetCorrel());
    doc->setCodigo(documents.TipoTransacciones().Item(codigo));
    doc->setNumero(numero);
    doc->setFecha(QDate(2024, 3, 5));
    doc->setCuenta(documents.Cuentas().Item(u"C1        "_qs));
    if (const auto term = documents.FormaPagos().Item(formaPago))
        doc->setFormaPago(term);
    doc->setBodega(documents.Articulos().Bodegas().Item(u"01"_qs));
    doc->setEnlaceBodega(documents.Articulos().Bodegas().Item(u"02"_qs));
    doc->setValorBruto(Currency::fromInt(100));
    doc->setValorImpuesto(Currency::fromInt(13));
    for (const QString& text : lines) {
        const QStringList part = text.split(QLatin1Char(':'));
        auto line = std::make_shared<clsDetArticulo>();
        line->setCodigoArticulo(documents.Articulos().Item(part[0]));
        line->setBodega(doc->Bodega());
        line->setCantidad(*Currency::parse(part[1]));
        line->setPrecioCosto(part[2].toDouble());
        line->setPrecioVenta(part[3].toDouble());
        line->setNaturaleza(doc->Codigo()->Naturaleza());
        for (int i = 4; i < part.size(); ++i) {
            auto link = std::make_shared<clsDetSerie>();
            link->setID_DETARTICULO(line.get());
            link->setID_SERIE(documents.Articulos().Series().Item(
                documents.Articulos().Series().FIND_ID(part[0], part[i])));
            line->ArticuloSeries()->add(link);
        }
        doc->TransaccionArticulos()->add(line);
    }
    return doc;
}

QString DocumentsTest::stock(const QString& articulo) const
{
    return text(u"SELECT group_concat(Existencia, ',') FROM (SELECT Existencia FROM ControlBodegas "
                "WHERE CodigoArticulo = '"_qs + articulo + u"' ORDER BY Bodega)"_qs);
}

}  // namespace nv::test
