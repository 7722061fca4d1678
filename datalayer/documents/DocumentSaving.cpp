// The document collection's saves: adding a document (with the transfer in of
// a transfer out), updating a stored one, and the shortcuts built on add.
#include "datalayer/documents/clsTransacciones.h"

#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/company/clsCorrelativos.h"
#include "datalayer/documents/DocumentChecks.h"
#include "datalayer/documents/DocumentJournalLink.h"
#include "datalayer/documents/DocumentKeys.h"
#include "datalayer/documents/DocumentPosting.h"
#include "datalayer/documents/DocumentXml.h"
#include "datalayer/documents/StoredDocument.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsDetDocumentos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/frame/WritePath.h"
#include "datalayer/parties/clsCuentaCliente.h"
#include "datalayer/stock/clsBodegas.h"
#include "datalayer/cash/clsFlujos.h"
#include "library/clsLibraryString.h"
#include "platform/db/Command.h"
#include "platform/db/Recordset.h"
#include "platform/db/Connection.h"

namespace nv {

namespace {

const QString TransferOut = QStringLiteral("88");
const QString TransferIn = QStringLiteral("89");

QString codeOf(const std::shared_ptr<clsBodega>& bodega)
{
    return bodega ? bodega->Bodega() : QString();
}

QString typeCode(const clsTransaccion& doc)
{
    return doc.Codigo() ? doc.Codigo()->Codigo() : QString();
}

QString accountCode(const clsTransaccion& doc)
{
    return doc.Cuenta() ? doc.Cuenta()->Cuenta() : QString();
}

QString cashAccountCode(const clsTransaccion& doc)
{
    return doc.CuentaEfectivo() ? doc.CuentaEfectivo()->Efectivo() : QString();
}

// The least amount has no opposite: turned to the other side of an entry or
// taken back, it would overflow.
void refuseOneSided(const Currency& amount)
{
    if (amount == Currency::min())
        throw NvError::runtime(rt::Overflow);
}

// A double kept as money: one that is not a number, is infinite or lies outside
// the range of amounts is refused (error 6), as is one without an opposite.
void refuseDoubleThatIsNotMoney(double value)
{
    // Far inside the range: converting it can neither overflow nor land on the least amount.
    constexpr double Plain = 1e14;
    if (value > -Plain && value < Plain)
        return;
    refuseOneSided(Currency::fromDouble(value));
}

// A line's price and cost are kept as doubles but are money, and every amount
// must have an opposite.
void refuseAmountsThatAreNotMoney(const clsTransaccion& doc)
{
    for (const Currency& amount : {doc.ValorBruto(), doc.ValorDescuento(), doc.ValorExento(), doc.ValorImpuesto(),
                                   doc.ValorPercepcion(), doc.ValorAjeno()})
        refuseOneSided(amount);
    for (const DetArticuloPtr& line : *doc.TransaccionArticulos()) {
        refuseDoubleThatIsNotMoney(line->PrecioVenta());
        refuseDoubleThatIsNotMoney(line->PrecioCosto());
        refuseOneSided(line->Cantidad());
        refuseOneSided(line->Descuento());
    }
}

// Puts in `master` the stored row of the master it names by its code (a blank
// code names none and is left alone); a code no row has refuses the document, naming it.
template <class Collection, class Master>
void takeStored(Collection& masters, std::shared_ptr<Master>& master, const QString& code, const QString& what,
                const WritePath& path)
{
    if (!master || code.trimmed().isEmpty())
        return;
    master = masters.Item(code);
    if (!master)
        path.reject(dataerr::RecordNotFound, QStringLiteral(": %1 \"%2\"").arg(what, code));
}

DocumentFacts factsOf(const clsTransaccion& doc)
{
    return {doc.Fecha(),
            typeCode(doc),
            doc.Codigo() ? doc.Codigo()->Gui() : qint16(0),
            codeOf(doc.Bodega()),
            doc.CuentaEfectivo() ? doc.CuentaEfectivo()->Efectivo() : QString(),
            doc.CodigoFlujo() ? doc.CodigoFlujo()->Flujo() : QString()};
}

// The transfer in of a transfer out: the same document under a new key, of
// type "89", in the destination warehouse; its lines keep the origin's
// warehouse field and carry no free texts, it charges nothing for others and
// writes no applications.
TransaccionPtr transferInCopy(const clsTransaccion& source, const QString& control,
                              const std::shared_ptr<clsTipoTransaccion>& type)
{
    auto copy = std::make_shared<clsTransaccion>();
    copy->setCONTROL(control);
    copy->setCodigo(type);
    copy->setNumero(source.Numero());
    copy->setNumeroFin(source.NumeroFin());
    copy->setFecha(source.Fecha());
    copy->setFechaLibro(source.FechaLibro());
    copy->setCuenta(source.Cuenta());
    copy->setSubCuenta(source.SubCuenta());
    copy->setCodigoFlujo(source.CodigoFlujo());
    copy->setCuentaEfectivo(source.CuentaEfectivo());
    copy->setVendedor(source.Vendedor());
    copy->setFormaPago(source.FormaPago());
    copy->setBodega(source.EnlaceBodega());
    copy->setEnlaceBodega(source.EnlaceBodega());
    copy->setValorBruto(source.ValorBruto());
    copy->setValorDescuento(source.ValorDescuento());
    copy->setValorExento(source.ValorExento());
    copy->setValorImpuesto(source.ValorImpuesto());
    copy->setValorPercepcion(source.ValorPercepcion());
    copy->setConcepto(source.Concepto());
    copy->setNombre(source.Nombre());
    copy->setReferencia(source.Referencia());
    copy->setEstatus(source.Estatus());
    copy->setTipo(source.Tipo());
    for (const DetArticuloPtr& line : *source.TransaccionArticulos()) {
        if (line->isRemoved())
            continue;
        auto twin = std::make_shared<clsDetArticulo>();
        twin->setCodigoArticulo(line->CodigoArticulo());
        twin->setBodega(line->Bodega());
        twin->setCantidad(line->Cantidad());
        twin->setCONTROL(control);
        twin->setPrecioCosto(line->PrecioCosto());
        twin->setPrecioVenta(line->PrecioVenta());
        twin->setDescuento(line->Descuento());
        twin->setReferencia(line->Referencia());
        twin->setNaturaleza(type->Naturaleza());
        for (const auto& link : *line->ArticuloSeries()) {
            if (link->TAG_FOR_DELETE())
                continue;
            auto serial = std::make_shared<clsDetSerie>();
            serial->setID_DETARTICULO(twin.get());
            serial->setID_SERIE(link->ID_SERIE());
            twin->ArticuloSeries()->add(serial);
        }
        for (const auto& range : *line->ArticuloRangoSeries()) {
            if (range->TAG_FOR_DELETE())
                continue;
            auto copyRange = std::make_shared<clsDetRangoSerie>();
            copyRange->setID_DETARTICULO(twin.get());
            copyRange->setSerieInicial(range->SerieInicial());
            copyRange->setSerieFinal(range->SerieFinal());
            twin->ArticuloRangoSeries()->add(copyRange);
        }
        copy->TransaccionArticulos()->add(twin);
    }
    return copy;
}

bool appliesPayments(const clsTransaccion& doc)
{
    const auto& applications = doc.TransaccionDocumentos();
    return applications && applications->Count() > 0;
}

// What a new document's writes stored besides its header and lines: its
// serial links, its applications.
storeddocs::ReadParts writtenParts(const clsTransaccion& doc)
{
    storeddocs::ReadParts parts{false, false};
    for (const DetArticuloPtr& line : *doc.TransaccionArticulos()) {
        if (line->isRemoved())
            continue;
        for (const auto& link : *line->ArticuloSeries())
            parts.serials = parts.serials || !link->TAG_FOR_DELETE();
    }
    parts.applications = appliesPayments(doc);
    return parts;
}

// A stored code that names something: not blank.
QString namedCode(const QString& code)
{
    return code.trimmed().isEmpty() ? QString() : code;
}

// A new document's header as its writer has just stored it, with what its
// type, payment term and concept decide taken from the masters it holds;
// none where a blank code leaves that to whatever row the year holds under it.
std::optional<StoredDocument> writtenHeader(const clsTransaccion& doc)
{
    const clsTipoTransaccion& type = docxml::required(doc.Codigo());
    const clsFormaPago& term = docxml::required(doc.FormaPago());
    const clsFlujo& flujo = docxml::required(doc.CodigoFlujo());
    const bool applies = appliesPayments(doc);
    if (namedCode(term.FormaPago()).isNull() || (applies && namedCode(flujo.Flujo()).isNull()))
        return std::nullopt;
    StoredDocument header;
    header.control = doc.CONTROL();
    header.codigo = type.Codigo();
    header.numero = doc.Numero();
    header.cuenta = docxml::required(doc.Cuenta()).Cuenta();
    header.fecha = doc.Fecha();
    header.bodega = docxml::required(doc.Bodega()).Bodega();
    header.enlaceBodega = docxml::required(doc.EnlaceBodega()).Bodega();
    header.efectivo = namedCode(docxml::required(doc.CuentaEfectivo()).Efectivo());
    header.flujo = namedCode(flujo.Flujo());
    header.valorBruto = doc.ValorBruto();
    header.valorExento = doc.ValorExento();
    header.valorImpuesto = doc.ValorImpuesto();
    header.valorDescuento = doc.ValorDescuento();
    header.valorAjeno = doc.ValorAjeno();
    header.valorPercepcion = doc.ValorPercepcion();
    PostingFlags& flags = header.type;
    flags.naturaleza = type.Naturaleza();
    flags.gui = type.Gui();
    flags.appCxc = type.Appcxc();
    flags.appCxp = type.Appcxp();
    flags.appInventario = type.AppInventario();
    flags.isTraslado = type.IsTraslado();
    flags.totalWithPercepcion = type.AppPercepcion() || type.IsRetencion();
    header.dias = term.Dias();
    // What the concept decides weighs only on the applications.
    header.flujoMovimiento = applies ? flujo.TipoMovimiento() : qint16(0);
    return header;
}

}  // namespace

void clsTransacciones::takeStoredMasters(clsTransaccion& doc, const WritePath& path)
{
    // The stored type decides how the document posts (a pasted or imported
    // form gives only its code), and its warehouses and cash account must exist.
    auto type = doc.Codigo();
    takeStored(TipoTransacciones(), type, typeCode(doc), QStringLiteral("tipo de documento"), path);
    auto bodega = doc.Bodega();
    takeStored(Bodegas(), bodega, codeOf(bodega), QStringLiteral("bodega"), path);
    auto enlace = doc.EnlaceBodega();
    takeStored(Bodegas(), enlace, codeOf(enlace), QStringLiteral("bodega"), path);
    auto efectivo = doc.CuentaEfectivo();
    takeStored(Efectivos(), efectivo, efectivo ? efectivo->Efectivo() : QString(), QStringLiteral("cuenta de efectivo"),
               path);
    // Lines mostly share one or two warehouses: each is read once, not once a line.
    QHash<QString, std::shared_ptr<clsBodega>> lineWarehouses;
    if (bodega && !codeOf(bodega).trimmed().isEmpty())
        lineWarehouses.insert(codeOf(bodega), bodega);
    for (const DetArticuloPtr& line : *doc.TransaccionArticulos()) {
        auto lineBodega = line->Bodega();
        const QString code = codeOf(lineBodega);
        if (lineBodega && !code.trimmed().isEmpty()) {
            std::shared_ptr<clsBodega>& stored = lineWarehouses[code];
            if (!stored) {
                stored = lineBodega;
                takeStored(Bodegas(), stored, code, QStringLiteral("bodega"), path);
            }
            lineBodega = stored;
        }
        line->setBodega(std::move(lineBodega));
    }
    doc.setCodigo(std::move(type));
    doc.setBodega(std::move(bodega));
    doc.setEnlaceBodega(std::move(enlace));
    doc.setCuentaEfectivo(std::move(efectivo));
}

namespace {

const QString TakenNumberText = QStringLiteral("Numero de documento ya existe");
// A run this long of held numbers means the counter is of no help any more.
constexpr int MaxNumbersTried = 10000;

// Sales and cash numbers are unique within their counter, whoever the account.
bool numberedByCounter(const clsTransaccion& doc)
{
    const auto& type = doc.Codigo();
    return type && (type->Gui() == clsTransacciones::SalesEditor || type->Gui() == clsTransacciones::CashEditor);
}

DocumentCounter counterOf(const clsTransaccion& doc)
{
    const auto& type = doc.Codigo();
    return {type->CRLO(), doc.Tipo(), doc.CuentaEfectivo() ? doc.CuentaEfectivo()->Efectivo() : QString(),
            codeOf(doc.Bodega()), type->Codigo()};
}

}  // namespace

bool clsTransacciones::numberHeld(const QString& codigo, const clsTransaccion& doc)
{
    return numberedByCounter(doc) ? salesNumberTaken(doc) : Find(codigo, doc.Numero(), accountCode(doc));
}

void clsTransacciones::refuseTakenNumber(const QString& codigo, const clsTransaccion& doc, WritePath& path)
{
    if (numberHeld(codigo, doc))
        path.reject(dataerr::RecordRelated, TakenNumberText);
}

bool clsTransacciones::isTakenNumber(const NvError& error)
{
    // The reason travels in the description or in the source, by how the write was raised.
    return error.number() == dataerr::RecordRelated
           && (error.source().contains(TakenNumberText) || error.description().contains(TakenNumberText));
}

bool clsTransacciones::takeFreeNumber(clsTransaccion& doc)
{
    // Inside the write's transaction nobody else can take the number read here.
    const QString codigo = typeCode(doc);
    if (!numberHeld(codigo, doc))
        return true;
    // The counter the document draws from gives the next number, past any held meanwhile.
    const int width = int(doc.Numero().size());
    const QString key = counterOf(doc).key();
    QString number = (key.isEmpty() ? TipoTransacciones().Correlativo(codigo) : Correlativos().GetCorrelativo(key))
                         .trimmed();
    for (int tried = 0; tried < MaxNumbersTried && !number.isEmpty(); ++tried) {
        doc.setNumero(number.rightJustified(width, u' '));
        if (!numberHeld(codigo, doc))
            return true;
        const QString next = clsLibraryString::SumarCadena(number);
        if (next == number)
            return false;
        number = next;
    }
    return false;
}

bool clsTransacciones::NumberTaken(const clsTransaccion& doc)
{
    return doc.Codigo() && numberHeld(typeCode(doc), doc);
}

bool clsTransacciones::salesNumberTaken(const clsTransaccion& doc)
{
    // A sales or cash number is unique among the documents its counter numbers, whoever the customer.
    const auto& type = doc.Codigo();
    // A cash counter numbers one kind of document on one cash account.
    const bool byKind = type->Gui() == CashEditor && type->CRLO() == 1;
    const DocumentCounter counter{type->CRLO(), doc.Tipo(),
                                  doc.CuentaEfectivo() ? doc.CuentaEfectivo()->Efectivo().trimmed() : QString(),
                                  codeOf(doc.Bodega()).trimmed(), type->Codigo()};
    db::Command select(*m_connection,
                       QStringLiteral("SELECT CuentaEfectivo, Bodega, Tipo FROM Transaccion "
                                      "WHERE Codigo = :codigo AND Numero = :numero AND CONTROL <> :control"));
    select.bind(QStringLiteral("codigo"), Value(type->Codigo()));
    select.bind(QStringLiteral("numero"), Value(doc.Numero()));
    select.bind(QStringLiteral("control"), Value(doc.CONTROL()));
    db::Recordset rows;
    rows.openStatic(select);
    for (; !rows.eof(); rows.moveNext()) {
        if (counter.numbers(rows.field(0).textOr().trimmed(), rows.field(1).textOr().trimmed())
            && (!byKind || rows.field(2).toInt32() == doc.Tipo()))
            return true;
    }
    return false;
}

void clsTransacciones::postStored(clsTransaccion& doc, const QString& source, const storeddocs::ReadParts& parts)
{
    // A single document's masters are the stored rows, read in the write's
    // transaction: the header just written need not be read back.
    std::optional<StoredDocument> rows = m_singleDocument ? writtenHeader(doc) : std::nullopt;
    rows = rows ? storeddocs::readBelow(*m_connection, std::move(*rows), source, parts)
                : storeddocs::read(*m_connection, doc.CONTROL(), source, parts);
    if (!rows)
        throw dataError(dataerr::RecordNotFound, source);
    const Currency change = DocumentPosting(*m_connection, Articulos(), Cuentas()).post(*rows, false);
    setDocumentSaldo(doc, rows->saldo + change);
}

void clsTransacciones::advanceCounter(const clsTransaccion& doc)
{
    const auto& type = doc.Codigo();
    const DocumentCounter counter = counterOf(doc);
    if (counter.key().isEmpty())
        TipoTransacciones().Update_correlativo(type, doc.Numero());
    else
        Correlativos().UpdateCorrelativo(counter.key(), doc.Numero());
}

void clsTransacciones::takeKey(clsTransaccion& doc)
{
    doc.setCONTROL(GetCorrel());
    QList<std::pair<DetArticuloPtr, QString>> lines;
    for (const DetArticuloPtr& line : *doc.TransaccionArticulos()) {
        lines.append({line, line->CONTROL()});
        line->setCONTROL(doc.CONTROL());
    }
    QList<std::pair<DetDocumentoPtr, QString>> applications;
    if (const auto& applied = doc.TransaccionDocumentos()) {
        for (const DetDocumentoPtr& application : *applied) {
            applications.append({application, application->CONTROL()});
            application->setCONTROL(doc.CONTROL());
        }
    }
    restoreOnRollback([lines, applications] {
        for (const auto& [line, control] : lines)
            line->setCONTROL(control);
        for (const auto& [application, control] : applications)
            application->setCONTROL(control);
    });
}

void clsTransacciones::storeNew(clsTransaccion& doc, WritePath& path, const QString& source, bool numberFree)
{
    if (!numberFree)
        refuseTakenNumber(typeCode(doc), doc, path);
    writeHeader(doc, WriteMode::Add);
    writeArticleLines(doc, WriteMode::Add);
    writeApplications(doc, WriteMode::Add);
    postStored(doc, source, writtenParts(doc));
    if (const auto link = documentJournalLink())
        link->documentAdded(yearContext(), doc);
}

TransaccionPtr clsTransacciones::addTransferIn(const clsTransaccion& transferOut, WritePath& path,
                                                const QString& source)
{
    const auto& type = transferOut.Codigo();
    if (type->Naturaleza() != 2 || !type->IsTraslado())
        path.reject(dataerr::NotATransfer);
    const QString destination = codeOf(transferOut.EnlaceBodega());
    if (destination.trimmed().isEmpty())
        path.reject(dataerr::NotATransfer, QStringLiteral(" (el valor bodega enlace is nulo)"));
    if (destination == codeOf(transferOut.Bodega()))
        path.reject(dataerr::NotATransfer, QStringLiteral("La bodega de origen es la misma que la de destino"));
    const auto typeIn = TipoTransacciones().Item(TransferIn);
    if (!typeIn)
        path.reject(dataerr::NotATransfer, QStringLiteral("no se pudo generar el documento de descargo"));
    const TransaccionPtr copy = transferInCopy(transferOut, GetCorrel(), typeIn);
    storeNew(*copy, path, source);
    return copy;
}

TransaccionPtr clsTransacciones::add(const TransaccionPtr& xItem, NumberPolicy policy)
{
    const QString procedure = QStringLiteral("clsTransacciones.add");
    WritePath path(m_status, procedure, WriteCore::Raise::Extended, WriteCore::RefusalInside::Cancels);
    return path.run([&] {
        refuseAmountsThatAreNotMoney(*xItem);
        if (!m_singleDocument)
            takeStoredMasters(*xItem, path);
        const DocumentFacts facts = factsOf(*xItem);
        DocumentChecks checks(yearContext(), path);
        checks.closedDay(facts.fecha);
        checks.dailyClose(facts.fecha, SecBindDayLock());
        checks.month(facts.fecha);
        checks.year(facts.fecha);
        checks.right(RoleAction::Add, dataerr::NoAppendRight);
        checks.role(KeyedRoleAction::Add, facts, dataerr::NoAppendRight);

        const Currency saldo = xItem->Saldo();
        const QString numero = xItem->Numero();
        const QString control = xItem->CONTROL();
        // The lists that follow the documents show a transfer's two halves, the saved one last.
        auto transferIn = std::make_shared<TransaccionPtr>();
        WriteEffects effects{this,
                             [this, xItem, transferIn] {
                                 if (*transferIn)
                                     Q_EMIT NewItem(*transferIn);
                                 Q_EMIT NewItem(xItem);
                             },
                             [xItem, saldo, numero, control] {
                                 setDocumentSaldo(*xItem, saldo);
                                 xItem->setNumero(numero);
                                 xItem->setCONTROL(control);
                             }};
        path.transact(*m_connection, effects, [&] {
            // A document given without a key takes it here, so that the key commits with it.
            if (control.trimmed().isEmpty())
                takeKey(*xItem);
            const bool numberFree =
                policy == NumberPolicy::FoundFree || (policy == NumberPolicy::Proposed && takeFreeNumber(*xItem));
            storeNew(*xItem, path, procedure, numberFree);
            advanceCounter(*xItem);
            if (facts.codigo == TransferOut && !m_singleDocument)
                *transferIn = addTransferIn(*xItem, path, procedure);
        });
        m_status = StatusObjectEnum::SONormal;
        return xItem;
    });
}

TransaccionPtr clsTransacciones::AddOneTransaccion(const TransaccionPtr& xItem, NumberPolicy policy)
{
    m_singleDocument = true;
    try {
        const TransaccionPtr added = add(xItem, policy);
        m_singleDocument = false;
        return added;
    } catch (...) {
        m_singleDocument = false;
        throw;
    }
}

bool clsTransacciones::Update(const TransaccionPtr& xItem, const QByteArray& asShown)
{
    const QString procedure = QStringLiteral("clsTransacciones.Update");
    WritePath path(m_status, procedure, WriteCore::Raise::Extended, WriteCore::RefusalInside::Cancels);
    return path.run([&] {
        const QString control = xItem->CONTROL();
        const auto before = stored(control, procedure);
        if (!before)
            path.reject(dataerr::RecordNotFound);
        refuseAmountsThatAreNotMoney(*xItem);
        takeStoredMasters(*xItem, path);
        const DocumentFacts facts = factsOf(*xItem);
        DocumentChecks checks(yearContext(), path);
        checks.closedDay(before->fecha);
        checks.closedDay(facts.fecha);
        checks.dailyClose(facts.fecha, SecBindDayLock());
        checks.month(before->fecha);
        checks.month(facts.fecha);
        checks.year(facts.fecha);
        checks.right(RoleAction::Update, dataerr::NoEditRight);
        checks.role(KeyedRoleAction::Update, before->facts(), dataerr::NoEditRight);
        checks.role(KeyedRoleAction::Update, facts, dataerr::NoEditRight);
        refuseWhilePaid(control, path);
        if (before->codigo == TransferOut || facts.codigo == TransferOut)
            path.reject(dataerr::TransfersNotEditable);
        refuseLoneTransferIn(*before, path);

        const Currency saldo = xItem->Saldo();
        const qint64 version = xItem->RowVersion();
        WriteEffects effects{this, [this, xItem] { Q_EMIT ChangeItem(xItem); },
                             [xItem, saldo, version] {
                                 setDocumentSaldo(*xItem, saldo);
                                 setDocumentRowVersion(*xItem, version);
                             }};
        path.transact(*m_connection, effects, [&] {
            refuseUnlessAsShown(path, *m_connection, records(), control, asShown);
            // Another workstation may have changed the document since it was read.
            const auto current = stored(control, procedure);
            if (!current || current->rowVersion != version)
                throw dataError(dataerr::RecordNotFound, procedure,
                                QStringLiteral("el documento fue modificado en otra estacion de trabajo; "
                                               "vuelva a abrirlo"));
            // A new number, type or account must not take another document's
            // number, nor a new cash account or warehouse, which choose the counter
            // of a sales or cash type.
            const bool counterMoved = numberedByCounter(*xItem)
                                      && (cashAccountCode(*xItem).trimmed() != current->efectivo.trimmed()
                                          || codeOf(xItem->Bodega()).trimmed() != current->bodega.trimmed());
            if (facts.codigo != current->codigo || xItem->Numero() != current->numero ||
                accountCode(*xItem) != current->cuenta || counterMoved)
                refuseTakenNumber(facts.codigo, *xItem, path);
            DocumentPosting(*m_connection, Articulos(), Cuentas()).post(*current, true);
            writeHeader(*xItem, WriteMode::Update);
            writeArticleLines(*xItem, WriteMode::Update);
            writeApplications(*xItem, WriteMode::Update);
            postStored(*xItem, procedure, storeddocs::ReadParts{});
            setDocumentRowVersion(*xItem, storeddocs::nextVersion(*m_connection, control));
            if (const auto link = documentJournalLink())
                link->documentChanged(yearContext(), *xItem);
        });
        m_status = StatusObjectEnum::SONormal;
        return true;
    });
}

bool clsTransacciones::ADD_TRASLADO_BODEGA(const TransaccionPtr& xItem, const std::shared_ptr<clsBodega>& pBodega)
{
    const QString procedure = QStringLiteral("clsTransacciones.traslado");
    WritePath path(m_status, procedure, WriteCore::Raise::Extended, WriteCore::RefusalInside::Cancels);
    refuseUnlessShortcutTransfer(*xItem, path);
    if (!pBodega)
        return false;
    return path.run([&] {
        path.transact(*m_connection, [&] {
            add(xItem);
            xItem->setCodigo(TipoTransacciones().Item(TransferIn));
            add(xItem);
        });
        m_status = StatusObjectEnum::SONormal;
        return false;
    });
}

bool clsTransacciones::REMOVE_TRASLADO_BODEGA(const TransaccionPtr& xItem)
{
    const QString procedure = QStringLiteral("clsTransacciones.traslado");
    WritePath path(m_status, procedure, WriteCore::Raise::Extended, WriteCore::RefusalInside::Cancels);
    refuseUnlessShortcutTransfer(*xItem, path);
    return path.run([&] {
        path.transact(*m_connection, [&] {
            if (Remove(xItem) < 1)
                path.reject(dataerr::RemoveFailed);
            xItem->setCodigo(TipoTransacciones().Item(TransferIn));
            if (Remove(xItem) < 1)
                path.reject(dataerr::RemoveFailed);
        });
        m_status = StatusObjectEnum::SONormal;
        return false;
    });
}

void clsTransacciones::refuseUnlessShortcutTransfer(const clsTransaccion& doc, WritePath& path)
{
    const auto& type = doc.Codigo();
    if (!type || type->Codigo() != u"98" || type->Naturaleza() != 1 || !type->IsTraslado())
        throw dataError(dataerr::NotATransfer, path.source());
}

}  // namespace nv
