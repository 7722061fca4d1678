#pragma once

#include "datalayer/documents/clsTransaccion.h"
#include "datalayer/stock/clsDetSeries.h"

#include <memory>

namespace nv {

// What the serial entry of one document line works on: the line's quantity,
// article and document, its serial and range lists (edited in place) and the
// year's serials.
struct LineSerials {
    qint32 MAX_ITEM_SERIES = 0;
    ArticuloPtr ITEM_ARTICULO;
    std::shared_ptr<clsDetSeries> COLLECTION_DETSERIES;
    std::shared_ptr<clsDetRangoSeries> DetRangoSeries;
    TransaccionPtr ITEM_TRANSACCION;
    clsSeries* PARENT = nullptr;
};

// The serial windows the document editors open. The editors call the free
// functions below; the program installs the windows at start.
class SerialHook {
public:
    virtual ~SerialHook() = default;
    // Shows the serial entry of the line modally; returns when it closes.
    virtual void editLineSerials(const LineSerials& line) = 0;
    // Shows the serial lookup modally; the serial it found last, or none.
    virtual SeriePtr lookUpSerial() = 0;
};

// Installs `hook` and returns the one it replaces.
std::shared_ptr<SerialHook> setSerialHook(std::shared_ptr<SerialHook> hook);

// Through the installed hook; without one, "Opción no disponible todavía"
// (and no serial for the lookup).
void editLineSerials(const LineSerials& line);
SeriePtr lookUpSerial();

}  // namespace nv
