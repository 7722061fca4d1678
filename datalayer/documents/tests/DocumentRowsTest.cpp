#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsDetDocumentos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/frame/WritePath.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "datalayer/stock/clsSeries.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/ErrorReporter.h"
#include "platform/errors/RecordingErrorReporter.h"
#include "testsupport/DataFixtures.h"
#include "testsupport/ErrorOf.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/StatementLog.h"

#include <gtest/gtest.h>

namespace nv::test {
namespace {

using Mode = clsTransacciones::WriteMode;

Currency units(qint64 n)
{
    return Currency::fromInt(n);
}

// A company whose year holds a plain article, one with serials (five in
// stock), one with serial ranges, a second warehouse, a customer, a sales
// type that posts to stock and a cash type.
class DocumentRowsTest : public ::testing::Test {
public:
    DocumentRowsTest()
    {
        exec(u"INSERT INTO Bodegas (Bodega, Nombre) VALUES ('02', 'Sala');"
             "INSERT INTO Articulos (CodigoArticulo, Nombre, UseSerial, CostoPromedio, Tipo, Linea, Marca, Grupo) VALUES"
             " ('A1', 'Tornillo', 0, 2.5, 1, '00', '00', '00'), ('S1', 'Telefono', 1, 80, 1, '00', '00', '00'),"
             " ('R1', 'Vale', 3, 1, 1, '00', '00', '00');"
             "INSERT INTO Series (CodigoArticulo, Serie, Existe, Bodega) VALUES"
             " ('S1', 'SN1', 1, '01'), ('S1', 'SN2', 1, '01'), ('S1', 'SN3', 1, '01'), ('S1', 'SN4', 1, '01');"
             "INSERT INTO Cuentas (Cuenta, Nombre, Vendedor, TipoCuenta, Zona) VALUES ('C001', 'Ana', '01', '00', '00');"
             "INSERT INTO TipoTransaccion (Codigo, Nombre, Naturaleza, Gui, AppInventarios, Appcxc, IsTraslado,"
             " DefFlujoEfectivo, Correlativo) VALUES ('05', 'Factura', 2, 1, 1, 1, 0, '  ', '        '),"
             " ('30', 'Recibo', 1, 2, 0, 1, 0, '00', '        ')"_qs);
        docs().TipoTransacciones().Refresh();
        docs().Bodegas().Refresh();
    }

    clsTransacciones& docs() const { return clsTransacciones::of(m_company.year()); }
    db::Connection& conn() const { return m_company.yearConnection(); }
    void exec(const QString& sql) const { conn().executeScript(sql); }
    Value value(const QString& sql) const { return scalar(conn(), sql); }

    // A new document of the type with the next control key.
    TransaccionPtr document(const QString& type, const QString& numero = u"       1"_qs) const
    {
        auto d = std::make_shared<clsTransaccion>();
        d->setCodigo(docs().TipoTransacciones().Item(type));
        d->setCONTROL(docs().GetCorrel());
        d->setNumero(numero);
        d->setFecha(QDate::currentDate());
        return d;
    }
    DetArticuloPtr line(clsTransaccion& d, const QString& article, qint64 quantity) const
    {
        auto l = std::make_shared<clsDetArticulo>();
        l->setCodigoArticulo(docs().Articulos().Item(article));
        l->setBodega(docs().Bodegas().Item(u"01"_qs));
        l->setCantidad(units(quantity));
        d.TransaccionArticulos()->add(l);
        return l;
    }
    void addSerial(clsDetArticulo& l, const QString& serie, bool marked = false) const
    {
        auto entry = std::make_shared<clsDetSerie>();
        entry->setID_SERIE(docs().Articulos().Series().Item(docs().Articulos().Series().FIND_ID(u"S1"_qs, serie)));
        entry->setTAG_FOR_DELETE(marked);
        l.ArticuloSeries()->add(entry);
    }
    void addRange(clsDetArticulo& l, const QString& first, const QString& last) const
    {
        auto range = std::make_shared<clsDetRangoSerie>();
        range->setSerieInicial(first);
        range->setSerieFinal(last);
        l.ArticuloRangoSeries()->add(range);
    }
    // Every row of the document in one transaction, as the document operations write them.
    void store(clsTransaccion& d, Mode mode) const
    {
        db::Transaction tx(conn());
        docs().writeHeader(d, mode);
        docs().writeArticleLines(d, mode);
        docs().writeApplications(d, mode);
        tx.commit();
    }

    TestInstallation m_installation;
    TestCompany m_company{m_installation};
    std::shared_ptr<RecordingErrorReporter> m_reporter = std::make_shared<RecordingErrorReporter>();
    ErrorReporterScope m_reporterScope{m_reporter};
};

TEST_F(DocumentRowsTest, TypesNumberTheirDocumentsAndKeepTheirCodes)
{
    clsTipoTransacciones& types = docs().TipoTransacciones();
    const struct {
        const char16_t* highest;  // nullptr: no document of the type
        const char16_t* next;     // nullptr: refused
    } cases[] = {
        {nullptr, u"       1"},        {u"       9", u"      10"}, {u"      99", u"     100"},
        {u"0001-099", u"0001-100"},  {u"        ", u"       1"}, {u"99999999", nullptr},
        {u"00000007", u"       8"},  {u"00000099", u"     100"},  // a typed zero fill is not proposed
    };
    for (const auto& c : cases) {
        exec(u"DELETE FROM Transaccion"_qs);
        if (c.highest)
            db::Command(conn(), u"INSERT INTO Transaccion (Codigo, CONTROL, Numero) VALUES ('05', 'k', :n)"_qs)
                .bind(u"n"_qs, Value(QString::fromUtf16(c.highest)))
                .execute();
        if (c.next)
            EXPECT_EQ(types.Correlativo(u"05"_qs), QString::fromUtf16(c.next));
        else
            EXPECT_EQ(errorOf([&] { types.Correlativo(u"05"_qs); }).number(), static_cast<qint32>(0x80040225));
    }
    // "00000007" sorts above "       8" as text: the number already held is passed over.
    exec(u"DELETE FROM Transaccion;"
         "INSERT INTO Transaccion (Codigo, CONTROL, Numero) VALUES ('05', 'k1', '00000007'), ('05', 'k2', '       8')"_qs);
    EXPECT_EQ(types.Correlativo(u"05"_qs), u"       9");
    EXPECT_EQ(types.getCorrelat(), u"31") << "after the highest code below 50";

    // The last number is stored inside the document's transaction; the type takes it on commit.
    const auto sale = types.Item(u"05"_qs);
    {
        db::Transaction tx(conn());
        types.Update_correlativo(sale, u"      12"_qs);
        EXPECT_EQ(sale->Correlativo(), u"        ");
    }
    EXPECT_EQ(value(u"SELECT Correlativo FROM TipoTransaccion WHERE Codigo = '05'"_qs).toString(), u"        ");
    {
        db::Transaction tx(conn());
        types.Update_correlativo(sale, u"      12"_qs);
        tx.commit();
    }
    EXPECT_EQ(sale->Correlativo(), u"      12");

    // Documents name the type by its code: it never changes.
    sale->setCodigo(u"06"_qs);
    EXPECT_TRUE(errorNumberOf([&] { types.Update(u"05"_qs); }) != 0);
    EXPECT_EQ(value(u"SELECT count(*) FROM TipoTransaccion WHERE Codigo = '06'"_qs).toInt64(), 0);
}

TEST_F(DocumentRowsTest, ControlKeysAreNewAndTwentyCharactersWide)
{
    const QString first = docs().GetCorrel();
    EXPECT_EQ(first.size(), 20);
    // A key a stored document already has is passed over.
    const qint64 next = first.trimmed().toLongLong() + 1;
    db::Command(conn(), u"INSERT INTO Transaccion (Codigo, CONTROL) VALUES ('05', :k)"_qs)
        .bind(u"k"_qs, Value(QString::number(next).rightJustified(20)))
        .execute();
    const QString second = docs().GetCorrel();
    EXPECT_EQ(second.trimmed().toLongLong(), next + 1);
    EXPECT_EQ(second.size(), 20);
}

TEST_F(DocumentRowsTest, AHeaderRowKeepsBlankReferencesAndItsBalance)
{
    auto d = document(u"05"_qs);
    d->setUser(u"otro"_qs);
    d->setValorBruto(units(100));
    store(*d, Mode::Add);
    EXPECT_EQ(value(u"SELECT '[' || Cuenta || '][' || SubCuenta || '][' || Vendedor || '][' || Bodega || '][' ||"
                    " EnlaceBodega || '][' || Concepto || '][' || \"User\" || '][' || Saldo || ']' FROM Transaccion"_qs)
                  .toString(),
              u"[][][][  ][  ][ ][Supervisor][0]");

    exec(u"UPDATE Transaccion SET Saldo = 1150000"_qs);
    d->setValorBruto(units(90));
    store(*d, Mode::Update);
    const auto back = docs().GetHeader(d->CONTROL());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Saldo(), units(115)) << "only posting moves the balance";
    EXPECT_EQ(back->ValorBruto(), units(90));
    EXPECT_EQ(back->Codigo(), docs().TipoTransacciones().Item(u"05"_qs));
    EXPECT_EQ(back->Cuenta()->Cuenta(), QString());
    EXPECT_EQ(back->DateEdit(), QDate::currentDate());
    EXPECT_EQ(back->TransaccionArticulos()->Count(), 0);
    EXPECT_FALSE(docs().GetHeader(d->CONTROL().trimmed()));

    // A Null value is reported and leaves the header's own value.
    exec(u"UPDATE Transaccion SET NumeroFin = NULL, Cuenta = 'C001'"_qs);
    const qsizetype before = m_reporter->reports().size();
    const auto withNull = docs().GetHeader(d->CONTROL());
    EXPECT_EQ(withNull->NumeroFin(), QString());
    EXPECT_EQ(withNull->Cuenta()->Nombre().trimmed(), u"Ana");
    EXPECT_EQ(m_reporter->reports().size(), before + 1);

    // An account the table lacks leaves no branches to read: the header cannot be read.
    exec(u"UPDATE Transaccion SET Cuenta = 'NOPE'"_qs);
    EXPECT_TRUE(errorOf([&] { docs().GetHeader(d->CONTROL()); }).source().endsWith(u".clsTransacciones.item"));
}

TEST_F(DocumentRowsTest, SerialsAndRangesAreCheckedAgainstTheQuantity)
{
    const QString missing = u"lista de series no fue proporcionada. "_qs;
    const QString mismatch = u"el rango de series no coincide con la cantidad de articulos "_qs;
    const QString incomplete = u"No se admite registros con series sin completar. "_qs;
    const struct {
        const char* name;
        std::function<void(DocumentRowsTest&, clsTransaccion&)> fill;
        QString refusal;  // empty: stored
    } cases[] = {
        {"too few serials", [](auto& t, auto& d) { t.addSerial(*t.line(d, u"S1"_qs, 3), u"SN1"_qs); }, missing},
        {"more serials than units",
         [](auto& t, auto& d) {
             auto l = t.line(d, u"S1"_qs, 1);
             t.addSerial(*l, u"SN1"_qs);
             t.addSerial(*l, u"SN2"_qs);
         },
         missing},
        {"an incomplete serial",
         [](auto& t, auto& d) { t.line(d, u"S1"_qs, 1)->ArticuloSeries()->add(std::make_shared<clsDetSerie>()); },
         incomplete},
        {"a marked serial never stored is passed over",
         [](auto& t, auto& d) {
             auto l = t.line(d, u"S1"_qs, 2);
             t.addSerial(*l, u"SN1"_qs);
             t.addSerial(*l, u"SN2"_qs);
             t.addSerial(*l, u"SN3"_qs, true);
         },
         {}},
        {"no range: one for every unit", [](auto& t, auto& d) { t.line(d, u"R1"_qs, 5); }, {}},
        {"a range one short", [](auto& t, auto& d) { t.addRange(*t.line(d, u"R1"_qs, 5), u"101"_qs, u"104"_qs); },
         mismatch},
        {"a range without its end", [](auto& t, auto& d) { t.addRange(*t.line(d, u"R1"_qs, 5), u"101"_qs, {}); },
         mismatch},
        {"every range counts",
         [](auto& t, auto& d) {
             auto l = t.line(d, u"R1"_qs, 5);
             t.addRange(*l, u"1"_qs, u"2"_qs);
             t.addRange(*l, u"10"_qs, u"12"_qs);
         },
         {}},
        {"a second range is checked too",
         [](auto& t, auto& d) {
             auto l = t.line(d, u"R1"_qs, 5);
             t.addRange(*l, u"1"_qs, u"5"_qs);
             t.addRange(*l, u"10"_qs, u"x"_qs);
         },
         mismatch},
    };
    for (const auto& c : cases) {
        auto d = document(u"05"_qs);
        c.fill(*this, *d);
        const qint64 linesBefore = value(u"SELECT count(*) FROM DetArticulos"_qs).toInt64();
        if (c.refusal.isEmpty()) {
            store(*d, Mode::Add);
            continue;
        }
        const NvError refused = errorOf([&] { store(*d, Mode::Add); });
        EXPECT_EQ(refused.number(), static_cast<qint32>(0x80040222)) << c.name;
        EXPECT_TRUE(refused.description().endsWith(c.refusal)) << c.name << " " << refused.description().toStdString();
        EXPECT_EQ(value(u"SELECT count(*) FROM DetArticulos"_qs).toInt64(), linesBefore) << c.name;
    }
    EXPECT_EQ(value(u"SELECT group_concat(SerieInicial || '-' || SerieFinal) FROM DetRangoSeries"_qs).toString(),
              u"1-5,1-2,10-12");
    EXPECT_EQ(value(u"SELECT count(*) FROM DetSeries"_qs).toInt64(), 2);

    // A type that does not post to stock stores the line alone; a transfer stores the average cost.
    exec(u"DELETE FROM DetArticulos"_qs);
    auto receipt = document(u"30"_qs);
    line(*receipt, u"S1"_qs, 3);
    store(*receipt, Mode::Add);
    auto transfer = document(u"88"_qs);
    auto moved = line(*transfer, u"A1"_qs, 1);
    moved->setPrecioCosto(9);
    store(*transfer, Mode::Add);
    EXPECT_EQ(value(u"SELECT group_concat(CodigoArticulo || ':' || PrecioCosto) FROM DetArticulos"_qs).toString(),
              u"S1:0.0,A1:2.5");
    EXPECT_EQ(moved->PrecioCosto(), 9);
}

TEST_F(DocumentRowsTest, APastedDocumentNeverTakesTheSourcesRows)
{
    auto source = document(u"05"_qs);
    auto l = line(*source, u"S1"_qs, 1);
    addSerial(*l, u"SN1"_qs);
    addRange(*line(*source, u"R1"_qs, 2), u"7"_qs, u"8"_qs);
    store(*source, Mode::Add);

    auto copy = docs().Item(source->CONTROL());
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->TransaccionArticulos()->Count(), 2);
    copy->setCONTROL(docs().GetCorrel());
    copy->setNumero(u"       2"_qs);
    store(*copy, Mode::Add);

    for (const auto& [document, label] : {std::pair{source, "source"}, std::pair{copy, "copy"}}) {
        const QString key = document->CONTROL();
        const auto links = [&](const QString& table) {
            return db::Command(conn(), QStringLiteral("SELECT count(*) FROM %1 x JOIN DetArticulos d ON "
                                                      "d.ID_DETARTICULO = x.ID_DETARTICULO WHERE d.CONTROL = :k")
                                           .arg(table))
                .bind(u"k"_qs, Value(key));
        };
        EXPECT_EQ(staticRows(links(u"DetSeries"_qs)).field(0).toInt64(), 1) << label;
        EXPECT_EQ(staticRows(links(u"DetRangoSeries"_qs)).field(0).toInt64(), 1) << label;
    }
    EXPECT_NE(copy->TransaccionArticulos()->Item(1)->ID_DETARTICULO(),
              source->TransaccionArticulos()->Item(1)->ID_DETARTICULO());
}

TEST_F(DocumentRowsTest, RewritingLinesAnnouncesWhatChangedAfterTheCommit)
{
    auto d = document(u"05"_qs);
    line(*d, u"A1"_qs, 1);
    line(*d, u"A1"_qs, 2);
    line(*d, u"A1"_qs, 3);
    QStringList events;
    QObject::connect(&docs(), &clsTransacciones::NewDetArticulo, [&](auto&) { events << u"New"_qs; });
    QObject::connect(&docs(), &clsTransacciones::ChangeDetArticulo,
                     [&](const auto& l) { events << u"Change "_qs + l->Cantidad().toString(); });
    QObject::connect(&docs(), &clsTransacciones::RemoveDetArticulo,
                     [&](const auto& l) { events << u"Remove "_qs + l->Cantidad().toString(); });
    store(*d, Mode::Add);
    EXPECT_EQ(events, (QStringList{u"New"_qs, u"New"_qs, u"New"_qs}));

    events.clear();
    auto loaded = docs().Item(d->CONTROL());
    auto& lines = *loaded->TransaccionArticulos();
    lines.Item(1)->setDescuento(units(10));
    lines.Item(2)->setBodega(docs().Bodegas().Item(u"02"_qs));  // no event for a warehouse
    lines.Remove(3);
    auto added = std::make_shared<clsDetArticulo>();
    added->setCodigoArticulo(docs().Articulos().Item(u"A1"_qs));
    added->setBodega(docs().Bodegas().Item(u"01"_qs));
    added->setCantidad(units(4));
    lines.add(added);
    const std::pair<Value, qint32> keptKeys{lines.Item(1)->Bookmark(), lines.Item(1)->ID_DETARTICULO()};
    {
        db::Transaction tx(conn());
        docs().writeArticleLines(*loaded, Mode::Update);
        EXPECT_TRUE(events.isEmpty()) << "nothing is announced before the commit";
        EXPECT_GT(added->ID_DETARTICULO(), 0);
    }
    EXPECT_TRUE(events.isEmpty()) << "nor after a rollback";
    // The rolled-back rows give the lines their keys back: the new line is new again.
    EXPECT_EQ(added->ID_DETARTICULO(), 0);
    EXPECT_EQ(added->Bookmark(), Value(0));
    EXPECT_EQ(std::pair(lines.Item(1)->Bookmark(), lines.Item(1)->ID_DETARTICULO()), keptKeys);
    EXPECT_EQ(value(u"SELECT count(*) FROM DetArticulos"_qs).toInt64(), 3);

    store(*loaded, Mode::Update);
    EXPECT_EQ(events, (QStringList{u"Change 1"_qs, u"Remove 3"_qs, u"Change 4"_qs}));
    EXPECT_EQ(value(u"SELECT group_concat(Cantidad || Bodega) FROM DetArticulos"_qs).toString(), u"1000001,2000002,4000001");
}

TEST_F(DocumentRowsTest, LoadingGivesEveryLineItsOwnArticleAndItsOwnSerials)
{
    auto sale = document(u"05"_qs);
    line(*sale, u"A1"_qs, 1);
    const auto two = line(*sale, u"S1"_qs, 2);
    addSerial(*two, u"SN2"_qs);
    addSerial(*two, u"SN1"_qs);
    const auto again = line(*sale, u"A1"_qs, 3);
    addSerial(*line(*sale, u"S1"_qs, 1), u"SN3"_qs);
    store(*sale, Mode::Add);
    // A code stored in other letter case still names its article.
    exec(u"UPDATE DetArticulos SET CodigoArticulo = 'a1' WHERE ID_DETARTICULO = %1"_qs.arg(again->ID_DETARTICULO()));

    const auto loaded = docs().Item(sale->CONTROL());
    ASSERT_TRUE(loaded);
    const auto& lines = *loaded->TransaccionArticulos();
    ASSERT_EQ(lines.Count(), 4);
    const struct {
        const char16_t* article;
        QStringList serials;
    } cases[] = {{u"A1", {}}, {u"S1", {u"SN2"_qs, u"SN1"_qs}}, {u"A1", {}}, {u"S1", {u"SN3"_qs}}};
    for (int i = 1; i <= 4; ++i) {
        const auto& l = lines.Item(i);
        ASSERT_TRUE(l->CodigoArticulo()) << i;
        EXPECT_EQ(l->CodigoArticulo()->CodigoArticulo(), QString::fromUtf16(cases[i - 1].article)) << i;
        EXPECT_EQ(l->Bodega(), docs().Bodegas().Item(u"01"_qs)) << i;
        QStringList serials;
        for (const auto& entry : *l->ArticuloSeries()) {
            EXPECT_EQ(entry->ID_DETARTICULO(), l.get());
            serials << entry->ID_SERIE()->Serie();
        }
        EXPECT_EQ(serials, cases[i - 1].serials) << i;
    }
    EXPECT_NE(lines.Item(1)->CodigoArticulo(), lines.Item(3)->CodigoArticulo());
    EXPECT_NE(lines.Item(2)->CodigoArticulo(), lines.Item(4)->CodigoArticulo());
}

// What a read of a document gives, as text: header, lines with their articles,
// warehouses, serials and ranges, and applications.
QString described(const TransaccionPtr& d)
{
    if (!d)
        return u"none"_qs;
    QStringList parts{d->CONTROL(), d->Numero(), d->Bookmark().toString(), d->Codigo()->Codigo(),
                      d->Cuenta() ? d->Cuenta()->Cuenta() + d->Cuenta()->Nombre() : u"-"_qs,
                      d->FormaPago() ? d->FormaPago()->FormaPago() : u"-"_qs, d->Saldo().toString()};
    for (const auto& l : *d->TransaccionArticulos()) {
        parts << u"line %1 %2 %3 %4 %5"_qs.arg(l->Bookmark().toString(), QString::number(l->ID_DETARTICULO()),
                                               l->CodigoArticulo() ? l->CodigoArticulo()->CodigoArticulo() : u"-"_qs,
                                               l->Bodega() ? l->Bodega()->Bodega() : u"-"_qs, l->Cantidad().toString());
        for (const auto& serial : *l->ArticuloSeries())
            parts << serial->ID_SERIE()->Serie() + (serial->ID_DETARTICULO() == l.get() ? QString() : u" elsewhere"_qs);
        for (const auto& range : *l->ArticuloRangoSeries())
            parts << range->SerieInicial() + u"-"_qs + range->SerieFinal();
    }
    for (const auto& application : *d->TransaccionDocumentos())
        parts << u"pays "_qs + (application->Numero() ? application->Numero()->CONTROL() : u"-"_qs) +
                     application->Valor().toString();
    return parts.join(u" | "_qs);
}

TEST_F(DocumentRowsTest, DocumentsReadTogetherAreWhatEachReadGives)
{
    auto sale = document(u"05"_qs, u"      15"_qs);
    sale->setCuenta(docs().Cuentas().Item(u"C001"_qs));
    line(*sale, u"A1"_qs, 2);
    addSerial(*line(*sale, u"S1"_qs, 1), u"SN4"_qs);
    store(*sale, Mode::Add);
    auto other = document(u"05"_qs, u"      16"_qs);
    other->setCuenta(docs().Cuentas().Item(u"C001"_qs));
    addRange(*line(*other, u"R1"_qs, 3), u"1"_qs, u"3"_qs);
    line(*other, u"A1"_qs, 5);
    line(*other, u"A1"_qs, 6);
    store(*other, Mode::Add);
    auto receipt = document(u"30"_qs, u"       3"_qs);
    auto application = std::make_shared<clsDetDocumento>();
    application->setNumero(docs().GetHeader(sale->CONTROL()));
    application->setValor(units(100));
    receipt->TransaccionDocumentos()->add(application);
    store(*receipt, Mode::Add);

    // A key twice, one of no document and a cash document among them.
    const QStringList keys{other->CONTROL(), u"no existe"_qs, sale->CONTROL(), receipt->CONTROL(), other->CONTROL()};
    const QList<TransaccionPtr> together = docs().Items(keys);
    ASSERT_EQ(together.size(), keys.size());
    for (qsizetype i = 0; i < keys.size(); ++i)
        EXPECT_EQ(described(together.at(i)), described(docs().Item(keys.at(i)))) << i;
    EXPECT_NE(together.at(0), together.at(4)) << "a key given twice is read twice";
    EXPECT_EQ(together.at(0)->Cuenta(), together.at(2)->Cuenta()) << "one account read for both";
    const auto& lines = *together.at(0)->TransaccionArticulos();
    EXPECT_NE(lines.Item(2)->CodigoArticulo(), lines.Item(3)->CodigoArticulo()) << "every line its own article";
    EXPECT_TRUE(docs().Items({}).isEmpty());
}

TEST_F(DocumentRowsTest, LoadingAndSearchesReadTheStoredDocuments)
{
    auto sale = document(u"05"_qs, u"      15"_qs);
    sale->setCuenta(docs().Cuentas().Item(u"C001"_qs));
    sale->setFormaPago(docs().FormaPagos().Item(u"04"_qs));
    line(*sale, u"A1"_qs, 2);
    addSerial(*line(*sale, u"S1"_qs, 1), u"SN4"_qs);
    store(*sale, Mode::Add);
    exec(u"UPDATE Transaccion SET Saldo = 500000"_qs);

    auto receipt = document(u"30"_qs, u"       3"_qs);
    for (const char* amount : {"100", "50"}) {
        auto application = std::make_shared<clsDetDocumento>();
        application->setNumero(docs().GetHeader(sale->CONTROL()));
        application->setValor(*Currency::parse(QString::fromLatin1(amount)));
        receipt->TransaccionDocumentos()->add(application);
    }
    line(*receipt, u"A1"_qs, 1);  // a cash document keeps only its applications
    store(*receipt, Mode::Add);

    EXPECT_FALSE(docs().Item(u"no existe"_qs));
    const auto loadedReceipt = docs().Item(receipt->CONTROL());
    ASSERT_TRUE(loadedReceipt);
    EXPECT_EQ(loadedReceipt->TransaccionArticulos()->Count(), 0);
    ASSERT_EQ(loadedReceipt->TransaccionDocumentos()->Count(), 2);
    const auto paid = loadedReceipt->TransaccionDocumentos()->Item(2)->Numero();
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->CONTROL(), sale->CONTROL());
    ASSERT_EQ(paid->TransaccionArticulos()->Count(), 2) << "the paid document is loaded whole";
    const auto serialLine = paid->TransaccionArticulos()->Item(2);
    ASSERT_EQ(serialLine->ArticuloSeries()->Count(), 1);
    EXPECT_EQ(serialLine->ArticuloSeries()->Item(1)->ID_SERIE()->Serie(), u"SN4");
    EXPECT_EQ(serialLine->ArticuloSeries()->Item(1)->ID_DETARTICULO(), serialLine.get());
    EXPECT_EQ(paid->TransaccionArticulos()->Item(u"i"_qs + QString::number(serialLine->ID_DETARTICULO())), serialLine);

    // An article that vanished leaves its line without one.
    exec(u"UPDATE DetArticulos SET CodigoArticulo = 'GONE' WHERE CodigoArticulo = 'A1'"_qs);
    const auto reloaded = docs().Item(sale->CONTROL());
    EXPECT_TRUE(reloaded->TransaccionArticulos()->Item(1)->isRemoved());
    EXPECT_FALSE(reloaded->TransaccionArticulos()->Item(2)->isRemoved());

    EXPECT_EQ(docs().GetValorAbono(sale->CONTROL()), units(150));
    EXPECT_EQ(docs().GetValorAbono(receipt->CONTROL()), Currency());
    EXPECT_EQ(docs().GetSaldo(sale->CONTROL()), units(50));
    EXPECT_EQ(docs().GetSaldo(u"no existe"_qs), Currency());
    ASSERT_TRUE(docs().GetCuenta(sale->CONTROL()));
    EXPECT_EQ(docs().GetCuenta(sale->CONTROL())->Nombre().trimmed(), u"Ana");
    EXPECT_FALSE(docs().GetCuenta(receipt->CONTROL()));
    EXPECT_EQ(docs().GetFormaPago(sale->CONTROL())->FormaPago(), u"04");
    EXPECT_FALSE(docs().GetFormaPago(receipt->CONTROL()));

    EXPECT_TRUE(docs().Find(u"05"_qs, u"      15"_qs, u"C001"_qs));
    EXPECT_FALSE(docs().Find(u"05"_qs, u"      15"_qs, u"C002"_qs));
    EXPECT_TRUE(docs().MidFind(u"05"_qs, u"      15"_qs));
    EXPECT_FALSE(docs().MidFind(u"05"_qs, u"15"_qs));
    EXPECT_EQ(docs().FindVenta(u"05"_qs, u"      15"_qs), sale->CONTROL());
    EXPECT_EQ(docs().FindTransaccion(u"05"_qs, u"      15"_qs, u"C001"_qs), sale->CONTROL());
    EXPECT_EQ(docs().FindVenta(u"05"_qs, u"      99"_qs), QString());

    const auto all = docs().GetRecordSet();
    ASSERT_EQ(all->recordCount(), 2);
    EXPECT_EQ(all->field(u"CONTROL"_qs).toString(), sale->CONTROL());
    EXPECT_EQ(all->field(u"NombreCodigo"_qs).toString(), u"Factura");
    EXPECT_EQ(all->field(u"NombreCuenta"_qs).toString().trimmed(), u"Ana");
    ListFilter cash;
    cash.where(u"Gui"_qs, ListFilter::Equal, Value(2));
    const auto receipts = docs().GetRecordSet(cash);
    ASSERT_EQ(receipts->recordCount(), 1);
    EXPECT_EQ(receipts->field(u"CONTROL"_qs).toString(), receipt->CONTROL());
    ListFilter sales;
    sales.where(u"Codigo"_qs, ListFilter::Equal, Value(u"05"_qs));
    docs().Filter(sales);
    EXPECT_EQ(docs().Count(), 1);
}

// A year of many documents opens at the cost of one lookup: the documents'
// row ids are read when first counted, and they are those stored at the open
// (or at the last refresh).
TEST_F(DocumentRowsTest, TheDocumentsOfAYearAreCountedAsTheOpenFoundThemWithoutReadingTheirIdsAtTheOpen)
{
    store(*document(u"05"_qs, u"       1"_qs), Mode::Add);
    store(*document(u"05"_qs, u"       2"_qs), Mode::Add);
    clsTransacciones opened;
    {
        const StatementLog statements(conn());
        ASSERT_TRUE(opened.connect(m_company.year()));
        EXPECT_EQ(statements.containing(u"SELECT rowid FROM Transaccion"_qs), QStringList());
    }
    store(*document(u"05"_qs, u"       3"_qs), Mode::Add);
    EXPECT_EQ(opened.Count(), 2);
    {
        const StatementLog statements(conn());
        opened.Refresh();
        EXPECT_EQ(statements.containing(u"SELECT rowid FROM Transaccion"_qs), QStringList());
    }
    store(*document(u"05"_qs, u"       4"_qs), Mode::Add);
    EXPECT_EQ(opened.Count(), 3);
}

}  // namespace
}  // namespace nv::test
