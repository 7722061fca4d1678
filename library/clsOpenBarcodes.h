#pragma once

#include <QString>

namespace nv {

// Turns a code into the characters that draw its bar code in a bar-code font.
// Every member answers the empty text for a code it refuses and then leaves
// `chaine` as it was; none raises an error.
class clsOpenBarcodes {
public:
    // Seven digits; appends the check digit to `chaine`.
    static QString EAN8(QString& chaine);
    // Twelve digits; appends the check digit to `chaine`.
    static QString EAN13(QString& chaine);
    // Characters 32 to 126 and 198 of the workstation's code page, switching
    // to code set C for runs of digits; with check and stop characters.
    static QString code128(QString& chaine);
    // Space, "$", "%", "+", "-", ".", "/", digits and capitals, between "*" delimiters.
    static QString code39(QString& chaine);
    // The two- or five-digit supplement of an EAN symbol.
    static QString AddOn(QString& chaine);
};

}  // namespace nv
