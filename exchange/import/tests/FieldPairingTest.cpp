/*
 * Checks that pairFields matches receiving and origin rows by position, and that one bad row
 * refuses the whole pairing with a warning. Each case is reduced to one text by describe().
 */
#include "exchange/import/FieldPairing.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

namespace nv::dataimport {
namespace {

// Gives the warning when there are no pairs, else the pairs as origin>receiving. An empty pair
// list and an empty warning both give "", so the "nothing checked" case accepts either.
QString describe(const PairingResult& result)
{
    if (!result.pairs)
        return result.warning;
    QStringList pairs;
    for (const clsLibField& pair : *result.pairs)
        pairs << pair.FieldName + u">"_qs + pair.Alias;
    return pairs.join(u',');
}

TEST(FieldPairing, CheckedReceivingRowsTakeTheOriginRowFacingThem)
{
    // The third row is unchecked and there is no fourth, which is what the two "no en el origen"
    // cases run into.
    const std::vector<PairingRow> origin = {{u"COD"_qs, true}, {u"NOM"_qs, true}, {u"SAL"_qs, false}};
    const struct {
        const char* what;
        std::vector<PairingRow> destination;
        QString expected;
    } cases[] = {
        {"three rows, two checked", {{u"Codigo"_qs, true, true}, {u"Nombre"_qs, true}, {u"Saldo"_qs, false}},
         u"COD>Codigo,NOM>Nombre"_qs},
        {"a required row unchecked", {{u"Codigo"_qs, false, true}, {u"Nombre"_qs, true}},
         u"Existen en el destino campos necesarios que no estan chequeados"_qs},
        {"facing an unchecked origin", {{u"Codigo"_qs, true}, {u"Nombre"_qs, false}, {u"Saldo"_qs, true}},
         u"Existen campos marcados en el destino pero no en el origen"_qs},
        {"beyond the origin rows", {{u"A"_qs, false}, {u"B"_qs, false}, {u"C"_qs, false}, {u"D"_qs, true}},
         u"Existen campos marcados en el destino pero no en el origen"_qs},
        {"nothing checked", {{u"A"_qs, false}}, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describe(pairFields(c.destination, origin)), c.expected) << c.what;
}

}  // namespace
}  // namespace nv::dataimport
