#pragma once

#include <QString>

namespace nv {

class NvError;
class clsTransacciones;

// What a person must learn about a save that did not go as the window showed it.

// Once the document is stored: when it took another number than the one shown
// (another workstation took that one meanwhile), says the number it has.
void tellStoredNumber(const QString& shown, const QString& stored);

// A refused update of a stored document that another workstation deleted
// meanwhile: says so with one button and answers true; false for any other
// refusal, which the caller reports as usual. Nothing was written either way.
bool tellDeletedElsewhere(const NvError& error, clsTransacciones& documents, const QString& control);

}  // namespace nv
