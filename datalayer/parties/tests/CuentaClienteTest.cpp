/*
 * Checks the account record and its branch list in memory, with no database involved. The tests
 * cover the defaults of a new record, the way setters fill or cut text, the trip through XML and
 * back, and the codes proposed for new branches. Many texts mimic fixed-width columns, so an empty
 * value often turns into blanks, but the rule differs from field to field and must not be assumed.
 */
#include "datalayer/frame/XmlNode.h"
#include "datalayer/parties/clsCuentaCliente.h"
#include "testsupport/ErrorOf.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

namespace nv::test {
namespace {

TEST(CuentaCliente, AFreshRecordHoldsEmptyTextsAndItsOwnChildren)
{
    clsCuentaCliente fresh;
    EXPECT_TRUE(fresh.Cuenta().isEmpty());
    EXPECT_TRUE(fresh.Nombre().isEmpty());
    EXPECT_EQ(fresh.ListaPrecios(), 1);
    EXPECT_EQ(fresh.Clasificacion(), 0);
    EXPECT_TRUE(fresh.SaldoCliente().isZero());
    EXPECT_TRUE(fresh.Bookmark().isEmpty());
    EXPECT_FALSE(fresh.DateEdit().isValid());
    // The children must exist from the start, because callers use them without a null check, as
    // the next line does with the branch list.
    ASSERT_TRUE(fresh.Vendedor() && fresh.TipoCuenta() && fresh.Zona() && fresh.Sucursales());
    EXPECT_EQ(fresh.Sucursales()->Count(), 0);
    EXPECT_TRUE(fresh.CuentaCliente().isEmpty());
    // Reading an empty second account stores 12 blanks.
    EXPECT_EQ(fresh.CuentaCliente2(), QString(12, u' '));
    // The personal data in memory.
    EXPECT_EQ(fresh.Per_fechanac(), QDate::currentDate());
    EXPECT_EQ(fresh.Per_estadocivil(), 1);
    // Amounts compare by value, so 1500.50 and 1500.5 are equal.
    fresh.setFia_sueldo2(*Currency::parse(u"1500.50"));
    EXPECT_EQ(fresh.Fia_sueldo2(), *Currency::parse(u"1500.5"));
    // Two neighbouring rules for empty text: this field keeps it empty, while Fia_dirref3 below
    // turns it into 50 blanks.
    fresh.setref_forpag1({});
    EXPECT_TRUE(fresh.ref_forpag1().isEmpty());
    fresh.setFia_dirref3({});
    EXPECT_EQ(fresh.Fia_dirref3(), QString(50, u' '));
}

// Holds pointers to a setter and its getter, so that one test body can serve every field.
struct SetterCase {
    const char* name;
    void (clsCuentaCliente::*set)(const QString&);
    const QString& (clsCuentaCliente::*get)() const;
    const char16_t* given;
    const char16_t* held;
};

class CuentaClienteSetterTest : public ::testing::TestWithParam<SetterCase> {};

TEST_P(CuentaClienteSetterTest, BlankFillsOrCuts)
{
    clsCuentaCliente record;
    (record.*GetParam().set)(QString::fromUtf16(GetParam().given));
    EXPECT_EQ((record.*GetParam().get)(), QString::fromUtf16(GetParam().held));
}

using C = clsCuentaCliente;
// An account code is filled when empty but not cut when long: all 13 letters stay. A code of three
// blanks is not empty and is left alone. The other long texts are cut, Nit to 14 characters, NRC
// to 7 and Telefono2 to 20. An empty Nit becomes a single blank, not a full width.
INSTANTIATE_TEST_SUITE_P(
    Rules, CuentaClienteSetterTest,
    ::testing::Values(SetterCase{"CuentaEmpty", &C::setCuenta, &C::Cuenta, u"", u"          "},
                      SetterCase{"CuentaLong", &C::setCuenta, &C::Cuenta, u"ABCDEFGHIJKLM", u"ABCDEFGHIJKLM"},
                      SetterCase{"CuentaBlanks", &C::setCuenta, &C::Cuenta, u"   ", u"   "},
                      SetterCase{"NitLong", &C::setNit, &C::Nit, u"0614-250786-101-7", u"0614-250786-10"},
                      SetterCase{"NitEmpty", &C::setNit, &C::Nit, u"", u" "},
                      SetterCase{"NrcLong", &C::setNRC, &C::NRC, u"123456-78", u"123456-"},
                      SetterCase{"Telefono2Long", &C::setTelefono2, &C::Telefono2, u"2222-3333 ext. 44 y 55",
                                 u"2222-3333 ext. 44 y "},
                      SetterCase{"GiroEmpty", &C::setGiro, &C::Giro, u"", u"                         "}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(CuentaCliente, XmlCarriesTheHeldValuesTheBalancesAndTheCatalogItems)
{
    clsCuentaCliente source;
    source.setCuenta(u"C001"_qs);
    source.setNombre(u"Ferretería Ñandú"_qs);
    source.setLimiteCliente(*Currency::parse(u"1500.5"));
    source.setTazaCero(true);
    source.Zona()->setZona(u"02"_qs);
    source.Vendedor()->setVendedor(u"03"_qs);
    auto branch = std::make_shared<clsSucursal>();
    branch->setSubCuenta(u"001"_qs);
    source.Sucursales()->add(branch);

    XmlNode xml;
    xml.NewDocument();
    source.SaveXML(&xml);
    const QString text = xml.NodeXml();
    // CuentaCliente2 was not read before saving, so it is still empty and not yet 12 blanks.
    // Saving has to take the held value, since going through the getter would write the blanks.
    // Both spellings of an empty element are accepted.
    EXPECT_TRUE(text.contains(u"<CuentaCliente2></CuentaCliente2>"_qs) || text.contains(u"<CuentaCliente2/>"_qs));
    EXPECT_TRUE(text.contains(u"clsSucursal"_qs));
    EXPECT_FALSE(text.contains(u"PrefArtref"_qs));

    clsCuentaCliente copy;
    // Loads from the node just saved into a fresh record, so each value found there must have come
    // through the XML.
    copy.LoadXML(&xml);
    EXPECT_EQ(copy.Cuenta(), u"C001");
    EXPECT_EQ(copy.Nombre(), u"Ferretería Ñandú");
    EXPECT_EQ(copy.LimiteCliente(), *Currency::parse(u"1500.5"));
    EXPECT_TRUE(copy.TazaCero());
    EXPECT_EQ(copy.Zona()->Zona(), u"02");
    EXPECT_EQ(copy.Vendedor()->Vendedor(), u"03");
}

// The plain values are written before the catalog items. A missing salesperson therefore raises
// error 91 with Clasificacion already in the node, and a caller must discard the node after a
// failure.
TEST(CuentaCliente, SavingWithoutASalespersonFailsAfterTheValues)
{
    clsCuentaCliente record;
    record.setVendedor(nullptr);
    XmlNode xml;
    xml.NewDocument();
    const NvError error = errorOf([&] { record.SaveXML(&xml); });
    EXPECT_EQ(error.number(), 91);
    EXPECT_EQ(error.source(), u"clsCuentaCliente.SaveXML");
    EXPECT_TRUE(xml.NodeXml().contains(u"Clasificacion"_qs));
}

TEST(CuentaSucursales, ProposesACodeAboveEveryCodeHeld)
{
    // Builds a list holding the given codes in the given order.
    const auto withCodes = [](std::initializer_list<const char16_t*> codes) {
        clsCuentaSucursales list;
        for (const char16_t* code : codes) {
            auto branch = std::make_shared<clsSucursal>();
            branch->setSubCuenta(QString::fromUtf16(code));
            list.add(branch);
        }
        return list;
    };
    EXPECT_EQ(withCodes({}).getCorrelat(), u"001");
    EXPECT_EQ(withCodes({u"001", u"002"}).getCorrelat(), u"003");
    // Gaps are not filled: with 001 and 003 held the proposal is 004, not 002.
    EXPECT_EQ(withCodes({u"001", u"003"}).getCorrelat(), u"004");
    // Nothing of three digits follows 999, so the proposal falls back to the lowest free code: 002
    // beside 001, and 001 when 999 stands alone.
    EXPECT_EQ(withCodes({u"001", u"999"}).getCorrelat(), u"002");
    EXPECT_EQ(withCodes({u"999"}).getCorrelat(), u"001");

    clsCuentaSucursales marked = withCodes({u"001", u"002", u"003"});
    // Remove only marks the branch. It stays in the list, still answers to its old key and still
    // counts as the greatest code, so the next proposal is 004 and 003 is not handed out again.
    // The mark shows as an empty SubCuenta. An unknown code gives 0.
    EXPECT_EQ(marked.Remove(u"003"_qs), 1);
    EXPECT_EQ(marked.Remove(u"009"_qs), 0);
    EXPECT_EQ(marked.Count(), 3);
    EXPECT_TRUE(marked.Item(u"003"_qs)->SubCuenta().isEmpty());
    EXPECT_EQ(marked.getCorrelat(), u"004");
    EXPECT_EQ(marked.Item(u"777"_qs), nullptr);
    // The same branch cannot enter the list twice; the duplicate raises error 457.
    EXPECT_EQ(errorNumberOf([&] { marked.add(marked.Item(1)); }), 457);
}

TEST(CuentaSucursales, BranchTextsAreBlankFilled)
{
    clsSucursal branch;
    branch.setNombre({});
    branch.setUbicacion({});
    branch.setCuenta({});
    branch.setSubCuenta({});
    EXPECT_EQ(branch.Nombre(), QString(25, u' '));
    EXPECT_EQ(branch.Ubicacion(), QString(25, u' '));
    EXPECT_EQ(branch.Cuenta(), QString(10, u' '));
    // SubCuenta alone is not blank-filled. A removed branch is also read by its empty SubCuenta,
    // so blanks here would blur that.
    EXPECT_TRUE(branch.SubCuenta().isEmpty());
}

}  // namespace
}  // namespace nv::test
