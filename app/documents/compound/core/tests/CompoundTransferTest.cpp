#include "app/documents/compound/core/CompoundOpening.h"
#include "app/documents/compound/core/CompoundTransfer.h"

#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsTMTransacciones.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/parties/clsCuentaCliente.h"
#include "datalayer/parties/clsVendedores.h"
#include "datalayer/stock/clsArticulo.h"
#include "runtime/NvError.h"

#include <QMap>
#include <gtest/gtest.h>

namespace nv {
namespace {

Currency amount(const char* text)
{
    return *Currency::parse(QString::fromLatin1(text));
}

class CompoundTransferTest : public testing::Test {
protected:
    CompoundTransferTest()
    {
        for (const QString& code : {u"C1"_qs, u"FF"_qs}) {
            auto a = std::make_shared<clsCuentaCliente>();
            a->setCuenta(code);
            a->setNombre(u"Nombre "_qs + code);
            m_accounts.insert(code, a);
        }
        auto branch = std::make_shared<clsSucursal>();
        branch->setSubCuenta(u"001"_qs);
        branch->setNombre(u"Centro"_qs);
        m_accounts[u"C1"_qs]->Sucursales()->add(branch);
        for (const QString& code : {u"A1"_qs, u"A2"_qs, u"A3"_qs}) {
            auto a = std::make_shared<clsArticulo>();
            a->setCodigoArticulo(code);
            a->setNombre(u"Articulo "_qs + code);
            a->setCostoPromedio(4.5);
            m_articles.insert(code, a);
        }
        m_term = std::make_shared<clsFormaPago>();
        m_lookups.account = [this](const QString& code) { return m_accounts.value(code.trimmed()); };
        m_lookups.paymentTerm = [this](int position) { return position == 1 ? m_term : nullptr; };
        m_lookups.salesperson = [](int) { return std::make_shared<clsVendedor>(); };
        m_lookups.article = [this](const QString& code) { return m_articles.value(code); };

        auto type = std::make_shared<clsTipoTransaccion>();
        type->setNaturaleza(2);
        m_document.setCodigo(type);
    }

    CompoundHeaderForm filledForm() const
    {
        CompoundHeaderForm form;
        form.cuenta = u"C1"_qs;
        form.formaPagoIndex = 0;
        form.vendedorIndex = 0;
        form.fecha = QDate(2026, 5, 2);
        form.documento = u"      12"_qs;
        form.nombre = u"ignored"_qs;
        form.valorNeto = u"1,200.00"_qs;
        form.descuento = u"20.00"_qs;
        form.valorPercepcion = u"-2.50"_qs;
        form.totalB = u"(25.00)"_qs;
        return form;
    }

    static CompoundGridRow row(const QString& code, const char* quantity)
    {
        CompoundGridRow r;
        r.code = code;
        r.quantity = QString::fromLatin1(quantity);
        r.price = u"10.0000"_qs;
        return r;
    }

    QMap<QString, std::shared_ptr<clsCuentaCliente>> m_accounts;
    QMap<QString, std::shared_ptr<clsArticulo>> m_articles;
    std::shared_ptr<clsFormaPago> m_term;
    CompoundLookups m_lookups;
    clsTransaccion m_document;
};

TEST_F(CompoundTransferTest, ReadStoresWhatTheBoxesShow)
{
    ASSERT_EQ(readCompoundHeader(filledForm(), m_document, m_lookups), CompoundReadResult::Read);
    EXPECT_EQ(m_document.Cuenta(), m_accounts[u"C1"_qs]);
    EXPECT_EQ(m_document.Nombre().trimmed(), u"Nombre C1"_qs);
    EXPECT_EQ(m_document.FormaPago(), m_term);
    EXPECT_EQ(m_document.ValorBruto(), amount("1200"));
    EXPECT_EQ(m_document.ValorDescuento(), amount("20"));
    EXPECT_EQ(m_document.ValorPercepcion(), amount("-2.5"));
    EXPECT_EQ(m_document.ValorAjeno(), amount("-25")) << "parentheses read as a negative amount";
    EXPECT_TRUE(m_document.SubCuenta()->SubCuenta().trimmed().isEmpty()) << "a blank branch stores none";

    CompoundHeaderForm ff = filledForm();
    ff.cuenta = u"FF"_qs;
    ff.nombre = QString(60, u'n');
    ff.totalB = u" "_qs;
    ASSERT_EQ(readCompoundHeader(ff, m_document, m_lookups), CompoundReadResult::Read);
    EXPECT_EQ(m_document.Nombre(), QString(50, u'n'));
    EXPECT_EQ(m_document.ValorAjeno(), Currency()) << "the blank zero total reads 0";

    CompoundHeaderForm branch = filledForm();
    branch.subCliente = u"001"_qs;
    ASSERT_EQ(readCompoundHeader(branch, m_document, m_lookups), CompoundReadResult::Read);
    EXPECT_EQ(m_document.SubCuenta()->Nombre().trimmed(), u"Centro"_qs);
}

TEST_F(CompoundTransferTest, IncompleteFormsWriteNothing)
{
    const auto unknownAccount = [](CompoundHeaderForm& f) { f.cuenta = u"ZZ"_qs; };
    const auto noTerm = [](CompoundHeaderForm& f) { f.formaPagoIndex = -1; };
    const auto unknownBranch = [](CompoundHeaderForm& f) { f.subCliente = u"009"_qs; };
    for (const auto& spoil : {+unknownAccount, +noTerm, +unknownBranch}) {
        CompoundHeaderForm form = filledForm();
        spoil(form);
        clsTransaccion untouched;
        EXPECT_EQ(readCompoundHeader(form, untouched, m_lookups), CompoundReadResult::Incomplete);
        EXPECT_TRUE(untouched.Numero().isEmpty());
        EXPECT_EQ(untouched.ValorBruto(), Currency());
    }
}

TEST_F(CompoundTransferTest, ShownLinesSaveBackInPlaceAndARetryAddsNoDuplicate)
{
    CompoundRowMap map;
    QList<CompoundGridRow> rows(CompoundGridRows);
    rows[0] = row(u"A1"_qs, "2");
    rows[1] = row(u"A2"_qs, "3");
    saveCompoundLines(rows, map, m_document, m_lookups);
    saveCompoundLines(rows, map, m_document, m_lookups);  // again, as after a refused save
    const auto& lines = *m_document.TransaccionArticulos();
    ASSERT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines.Item(2)->Cantidad(), amount("3"));
    EXPECT_EQ(lines.Item(2)->PrecioCosto(), 4.5);
    EXPECT_EQ(lines.Item(2)->Naturaleza(), 2);

    CompoundRowMap shownMap;
    QList<CompoundGridRow> shown = showCompoundLines(m_document, shownMap);
    ASSERT_EQ(shown.size(), CompoundGridRows);
    EXPECT_EQ(shown[0].total, u"20.00"_qs);
    EXPECT_EQ(shown[1].quantity, u"3.00"_qs);
    EXPECT_EQ(shown[1].marker, u"1"_qs);
    shown[0] = CompoundGridRow();       // emptied: marked, position kept
    shown[2] = row(u"A3"_qs, "1");      // new
    shown[1].quantity = u"5"_qs;        // changed in place
    saveCompoundLines(shown, shownMap, m_document, m_lookups);
    ASSERT_EQ(lines.Count(), 3);
    EXPECT_TRUE(lines.Item(1)->isRemoved());
    EXPECT_EQ(lines.Item(2)->Cantidad(), amount("5"));
    EXPECT_EQ(lines.Item(3)->CodigoArticulo(), m_articles[u"A3"_qs]);
}

TEST(CompoundChargesTest, RowsFromTheSecondEntryAndTheirTotal)
{
    clsTMTransaccion bundle;
    for (const char* value : {"500", "1234.5", "0"}) {
        auto document = std::make_shared<clsTransaccion>();
        document->setValorBruto(amount(value));
        document->setConcepto(u"Flete"_qs);
        auto entry = std::make_shared<clsDetTMTransaccion>();
        entry->setCONTROL(document);
        bundle.DetTransacciones()->add(entry);
    }
    const QList<CompoundChargeRow> rows = compoundChargeRows(bundle);
    ASSERT_EQ(rows.size(), 2) << "the invoice is no charge";
    EXPECT_EQ(rows.at(0).total, u"1,234.50"_qs);
    EXPECT_EQ(rows.at(1).total, u" "_qs);
    EXPECT_EQ(rows.at(0).concepto, u"Flete"_qs);
}

TEST(CompoundOpeningTest, ColumnWidthSettings)
{
    const struct { const char* setting; int width; } cases[] = {
        {"", 900}, {"*", 900}, {"1500", 1500}, {"0", 900}, {"0,False", 0}, {"0,0", 0},
        {"1500,True", 1500}, {"0,True", 900},
    };
    for (const auto& c : cases)
        EXPECT_EQ(compoundColumnWidth(QString::fromLatin1(c.setting), 900), c.width) << c.setting;
    for (const char* bad : {"ancho", "100,quizas"})
        EXPECT_THROW(compoundColumnWidth(QString::fromLatin1(bad), 900), NvError) << bad;
}

std::shared_ptr<clsTipoTM> bundleType(const char* code, const char* salesCode, qint16 gui)
{
    auto type = std::make_shared<clsTipoTM>();
    type->setCodigotm(QString::fromLatin1(code));
    type->setNombre(u"TIPO "_qs + type->Codigotm());
    auto sales = std::make_shared<clsTipoTransaccion>();
    sales->setCodigo(QString::fromLatin1(salesCode));
    sales->setNombre(u"COMPRAS"_qs);
    sales->setGui(gui);
    type->setCodigo1(sales);
    return type;
}

// A new company's newcomer: no compound type, or one whose invoice half is a purchase.
TEST(CompoundOpeningTest, ANewBundleTakesOnlyATypeThatBillsSales)
{
    const auto purchase = bundleType("01", "02", 0);
    const auto consumer = bundleType("02", "03", 1);
    const struct {
        QList<std::shared_ptr<clsTipoTM>> types;
        const char* tab;
        std::shared_ptr<clsTipoTM> chosen;
        const char* refusalStart;
    } cases[] = {
        {{}, "tab0", nullptr, "Para facturar con cuenta ajena se necesita un tipo de transaccion de ventas"},
        {{purchase}, "tab0", nullptr, "Para facturar"},
        {{purchase}, "i01", nullptr, "El tipo \"TIPO 01\" factura con el tipo 02 \"COMPRAS\", que no es de ventas."},
        {{purchase, consumer}, "tab0", consumer, ""},
        {{purchase, consumer}, "", consumer, ""},
        {{purchase, consumer}, "i02", consumer, ""},
        {{purchase, consumer}, "i03", nullptr, "Para facturar"},
    };
    for (const auto& c : cases) {
        const CompoundTypeChoice choice = chooseCompoundType(c.types, QString::fromLatin1(c.tab));
        EXPECT_EQ(choice.type, c.chosen) << c.tab;
        const QString start = QString::fromUtf8(c.refusalStart);
        EXPECT_TRUE(start.isEmpty() ? choice.refusal.isEmpty() : choice.refusal.startsWith(start))
            << choice.refusal.toStdString();
        if (!choice.type) {
            EXPECT_TRUE(choice.refusal.contains(u"02 (VENTAS CREDITO FISCAL), 03 (VENTAS CONSUMIDOR FINAL) o 07 "
                                                u"(FACTURA EXPORTACION)"_qs))
                << choice.refusal.toStdString();
            EXPECT_TRUE(choice.refusal.contains(u"Catalogos > Opciones (F8)"_qs));
        }
    }
}

TEST(CompoundOpeningTest, TabsReadOnlyAndGridRows)
{
    EXPECT_EQ(compoundTypeOfTab(u"tab0"_qs), u"01"_qs);
    EXPECT_EQ(compoundTypeOfTab(u"i02"_qs), u"02"_qs);
    EXPECT_FALSE(compoundReadOnly(Currency(), u"C1"_qs));
    EXPECT_TRUE(compoundReadOnly(amount("0.01"), u"C1"_qs));
    EXPECT_TRUE(compoundReadOnly(Currency(), u"0000000000"_qs));
    EXPECT_EQ(compoundLineRows(3), 26);
    EXPECT_EQ(compoundLineRows(40), 41);
    EXPECT_EQ(compoundChargeRows(12), 12);
    EXPECT_EQ(compoundDefaults(u"/nonexistent/Custom.ini"_qs).flujo, u"01"_qs);
}

}  // namespace
}  // namespace nv
