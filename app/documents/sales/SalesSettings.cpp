/*
 * Reads the sales settings from the company's stored texts and converts them to the types of
 * `SalesSettings`. Each value is fetched by section and key with a fallback text, then goes
 * through a strict converter that throws on text it cannot read. The fields are assigned one by
 * one, with no rollback.
 */
#include "app/documents/sales/SalesSettings.h"

#include "datalayer/company/clsEmpresa.h"
#include "runtime/Numbers.h"
#include "runtime/NvError.h"

#include <algorithm>

namespace nv {

namespace {

// Names the origin in the errors raised by the converters below.
const QString Source = QStringLiteral("frmFacturacion.ReadSettings");

double toDouble(const QString& text)
{
    const auto number = parseNumber(text);
    if (!number)
        throw NvError::runtime(rt::TypeMismatch, Source);
    return *number;
}

qint16 toInt16(const QString& text)
{
    const qint32 value = toInt32Strict(text);
    // The range is checked before narrowing, since the cast would otherwise silently change the
    // value: 40000 raises an overflow.
    if (value < -32768 || value > 32767)
        throw NvError::runtime(rt::Overflow, Source);
    return qint16(value);
}

// "True"/"False" or a number, nonzero meaning true.
bool toBool(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    // "-1" is true and "0.0" is false; any other word, such as "yes", raises a type mismatch.
    return toDouble(trimmed) != 0;
}

}  // namespace

void readSalesSettings(const clsEmpresa& company, SalesSettings& s)
{
    // The fallbacks used below repeat the defaults in `SalesSettings`, so a change to one belongs
    // in the other.
    const auto get = [&company](const char* section, const char* key, const char* fallback) {
        return company.GlobalPropertyGet(QString::fromLatin1(section), QString::fromLatin1(key),
                                         QString::fromLatin1(fallback));
    };
    s.currencyFormatPV = get("Inventarios", "CurrencyFormatPV", "#,##0.0000");
    s.currencyFormat = get("Inventarios", "CurrencyFormat", "#,##0.00;(#,##0.00);0.00");
    s.currencyFormatScreen = get("Inventarios", "CurrencyFormatScreen", "#,##0.00;(#,##0.00);0.00");
    s.roundDecimalPlaces = toInt32Strict(get("Inventarios", "RoundDecimalPlaces", "2"));
    s.roundDecimalPlacesPV = toInt32Strict(get("Inventarios", "RoundDecimalPlacesPV", "4"));
    // Amounts keep four decimals: more places round nothing further.
    s.roundDecimalPlaces = std::clamp(s.roundDecimalPlaces, 0, 4);
    // A stored 6 becomes 4 and a stored -1 becomes 0, with no error.
    s.roundDecimalPlacesPV = std::clamp(s.roundDecimalPlacesPV, 0, 4);
    // Kept as text because `salesBookWithholds` searches it for the book's number.
    s.includeCalcRetencion = get("Facturacion", "IncludeCalcRetencion", "2");
    s.formaCalculoIvaCCF = toInt16(get("Facturacion", "FormaCalculoIvaCCF", "0"));
    s.defaultCant = toInt16(get("Facturacion", "DefaultCant", "0"));
    s.autoPrecPorc = toBool(get("Facturacion", "AutoPrecPorc", "0"));
    s.autoPrecPorcVal = toDouble(get("Facturacion", "AutoPrecPorcVal", "0"));
    s.autoPrecPorcOpt = toInt16(get("Facturacion", "AutoPrecPorcOpt", "0"));
    s.activeResLimiteCredito = toBool(get("Facturacion", "ActiveResLimiteCredito", "0"));
}

}  // namespace nv
