#include "app/documents/stock/InventoryArrangement.h"
#include "datalayer/documents/clsTipoTransacciones.h"

#include <gtest/gtest.h>
#include <memory>

namespace nv {
namespace {

struct Flags {
    const char* code = "10";
    bool inventario = false, impuesto = false, contab = false, ventas = false, cxc = false, cxp = false,
         retencion = false, traslado = false;
    qint16 libro = 0, rango = 0;
};

std::unique_ptr<clsTipoTransaccion> typeOf(const Flags& f)
{
    auto type = std::make_unique<clsTipoTransaccion>();
    clsTipoTransaccion& t = *type;
    t.setCodigo(QString::fromLatin1(f.code));
    t.setAppInventario(f.inventario);
    t.setAppImpuesto(f.impuesto);
    t.setAppContabilidad(f.contab);
    t.setAppVentas(f.ventas);
    t.setAppcxc(f.cxc);
    t.setAppcxp(f.cxp);
    t.setIsRetencion(f.retencion);
    t.setIsTraslado(f.traslado);
    t.setLibroImpuesto(f.libro);
    t.setUsaRangoCo(f.rango);
    return type;
}

TEST(InventoryArrangement, ByType)
{
    // grid, tax, term, exempt+discount, gross, salesperson, final number, book date, withholding
    struct Case {
        const char* name;
        Flags flags;
        bool expected[9];
    };
    const Case cases[] = {
        {"stock purchase", {.inventario = true, .impuesto = true, .cxp = true, .libro = 1},
         {true, true, true, false, false, false, false, false, false}},
        {"lines without stock", {.code = "95"}, {true, false, false, false, false, false, false, false, false}},
        {"compact purchase", {.impuesto = true, .cxp = true, .libro = 1},
         {false, true, true, true, true, false, false, true, false}},
        {"compact consumer range", {.impuesto = true, .cxc = true, .libro = 3, .rango = 1},
         {false, true, true, true, true, true, true, false, false}},
        {"range needs book 3", {.impuesto = true, .libro = 2, .rango = 1},
         {false, true, false, true, true, false, false, false, false}},
        {"expense posted to the ledger", {.contab = true}, {false, true, true, true, true, false, false, false, false}},
        {"withholding", {.impuesto = true, .cxp = true, .retencion = true, .libro = 1},
         {false, false, true, false, true, false, false, true, true}},
        {"withholding needs tax", {.retencion = true}, {false, false, false, false, true, false, false, false, false}},
        {"transfer posted to the ledger, with tax set", {.code = "88", .inventario = true, .impuesto = true,
                                                          .contab = true, .traslado = true},
         {true, false, true, false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        const InventoryArrangement a = inventoryArrangement(*typeOf(c.flags), false);
        const bool got[9] = {a.grid, a.taxEnabled, a.termEnabled, a.exemptAndDiscountEnabled, a.grossShown,
                             a.salespersonShown, a.finalNumberShown, a.bookDateShown, a.withholding};
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(got[k], c.expected[k]) << c.name << " flag " << k;
    }
}

TEST(InventoryArrangement, SerialAnnexOnlyOnTheGrid)
{
    EXPECT_TRUE(inventoryArrangement(*typeOf({.inventario = true}), true).serialAnnexShown);
    EXPECT_FALSE(inventoryArrangement(*typeOf({.inventario = true}), false).serialAnnexShown);
    EXPECT_FALSE(inventoryArrangement(*typeOf({}), true).serialAnnexShown);
}

}  // namespace
}  // namespace nv

namespace nv {
namespace {

TEST(InventoryArrangement, RecodeNeedsTheSamePostings)
{
    const auto purchase = typeOf({.inventario = true, .contab = true, .cxp = true});
    EXPECT_TRUE(recodeCompatible(*purchase, *typeOf({.inventario = true, .impuesto = true, .contab = true, .cxp = true})));
    EXPECT_FALSE(recodeCompatible(*purchase, *typeOf({.inventario = true, .cxp = true})));
    EXPECT_FALSE(recodeCompatible(*purchase, *typeOf({.inventario = true, .contab = true, .cxc = true, .cxp = true})));
    EXPECT_FALSE(recodeCompatible(*purchase, *typeOf({.contab = true, .cxp = true})));
}

}  // namespace
}  // namespace nv
