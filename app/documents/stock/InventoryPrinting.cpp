#include "app/documents/stock/InventoryPrinting.h"

#include "app/documents/common/DocumentPrint.h"
#include "app/documents/common/PrintBag.h"
#include "app/documents/stock/StockServices.h"
#include "app/shell/MainSystem.h"
#include "app/shell/clsNorvanta.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/company/clsMonedas.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/parties/clsCuentaCliente.h"
#include "datalayer/parties/clsVendedores.h"
#include "datalayer/stock/clsArticulo.h"
#include "security/clsUser.h"

#include <QLocale>
#include <vector>

namespace nv {

namespace {

// The company's currency by its position in the application's list; empty outside it.
QString currencyDescription(qint16 position)
{
    const auto& application = basMainSystem().gNorvanta;
    const auto list = application ? application->Monedas() : nullptr;
    if (!list || position < 1 || position > list->Count())
        return {};
    const auto currency = list->Item(int(position));
    return currency ? currency->Description() : QString();
}

}  // namespace

void printInventoryDocument(const clsTransaccion& document, clsTransacciones& documents,
                            const InventoryPrintFormats& formats)
{
    const clsEmpresa& c = stock::companyOf(documents);
    InventoryPrintHeader h;
    h.place = c.Municipio();
    h.date = document.Fecha();
    h.number = document.Numero();
    if (const auto& a = document.Cuenta()) {
        h.accountCode = a->Cuenta();
        h.registration = a->NRC();
        h.address = a->Direccion();
        h.telephone = a->Telefono1();
        h.nit = a->Nit();
        h.lineOfBusiness = a->Giro();
        h.municipality = a->Municipio();
        h.department = a->Departamento();
        h.accountName = a->Nombre();
        h.receivable = a->SaldoCliente();
        h.tradeName = a->NombreComercial();
        h.contact = a->Contacto();
    }
    if (const auto& v = document.Vendedor())
        h.salesperson = v->Nombre();
    if (const auto& t = document.FormaPago())
        h.paymentTerm = t->Nombre();
    h.gross = document.ValorBruto();
    h.discount = document.ValorDescuento();
    h.exempt = document.ValorExento();
    h.tax = document.ValorImpuesto();
    h.perception = document.ValorPercepcion();
    h.currencyWord = currencyDescription(c.Moneda());
    h.companyName = c.Nombre();
    h.monthName = QLocale().standaloneMonthName(document.Fecha().month());
    h.printTime = QTime::currentTime();
    if (const auto user = documents.yearContext().loggedUser())
        h.user = user->User();
    // Blank texts are stored as one blank: they print as nothing in the concept rows.
    const QString concepto = document.Concepto().trimmed().isEmpty() ? QString() : document.Concepto();
    h.concepto = concepto;
    h.reference = document.Referencia().trimmed().isEmpty() ? QString() : document.Referencia();
    if (const auto& b = document.SubCuenta())
        h.branchName = b->Nombre();
    std::vector<InventoryPrintLine> lines;
    if (const auto& detail = document.TransaccionArticulos()) {
        for (const auto& line : *detail) {
            if (!line || line->isRemoved())
                continue;
            const auto& article = line->CodigoArticulo();
            lines.push_back({article->CodigoArticulo(), article->Nombre(), line->Cantidad(),
                             ExactDecimal::fromDouble(line->PrecioVenta()), ExactDecimal::fromDouble(line->PrecioCosto()),
                             line->Referencia(), line->Descuento(), article->Exento()});
        }
    }
    PrintBag header;
    addInventoryPrintHeader(header, h, formats);
    PrintBag details;
    addInventoryPrintLines(details, lines, concepto, formats);
    printForm({c.Database(), document.Codigo()->Codigo(), header.parameters(), details.parameters(),
               printedDocumentName(document)});
}

}  // namespace nv
