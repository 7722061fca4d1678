#include "exchange/import/FieldPairing.h"

namespace nv::dataimport {

PairingResult pairFields(const std::vector<PairingRow>& destination, const std::vector<PairingRow>& origin)
{
    for (const PairingRow& row : destination)
        if (row.required && !row.checked)
            return {std::nullopt, QStringLiteral("Existen en el destino campos necesarios que no estan chequeados")};
    clsLibFields pairs;
    for (size_t n = 0; n < destination.size(); ++n) {
        if (!destination[n].checked)
            continue;
        if (n >= origin.size() || !origin[n].checked)
            return {std::nullopt, QStringLiteral("Existen campos marcados en el destino pero no en el origen")};
        pairs.push_back({origin[n].text, destination[n].text, false});
    }
    return {std::move(pairs), {}};
}

}  // namespace nv::dataimport
