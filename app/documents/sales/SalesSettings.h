#pragma once

#include <QString>

namespace nv {

class clsEmpresa;

// The company settings the sales editor reads before each document and print.
struct SalesSettings {
    QString currencyFormatPV = QStringLiteral("#,##0.0000");
    QString currencyFormat = QStringLiteral("#,##0.00;(#,##0.00);0.00");
    QString currencyFormatScreen = QStringLiteral("#,##0.00;(#,##0.00);0.00");
    int roundDecimalPlaces = 2;
    int roundDecimalPlacesPV = 4;
    QString includeCalcRetencion = QStringLiteral("2");
    qint16 formaCalculoIvaCCF = 0;
    qint16 defaultCant = 0;
    bool autoPrecPorc = false;
    double autoPrecPorcVal = 0;
    qint16 autoPrecPorcOpt = 0;
    bool activeResLimiteCredito = false;
};

// Reads the settings of `company` in their order; a stored text that does not
// convert raises the conversion error, the fields read before keeping their
// new values.
void readSalesSettings(const clsEmpresa& company, SalesSettings& settings);

}  // namespace nv
