#include "app/documents/cash/CashPrintBag.h"

#include "app/documents/common/DocumentPrintText.h"
#include "app/documents/common/PrintBag.h"
#include "controls/widgets/PatternFormat.h"

#include <QLocale>

namespace nv {

namespace {

const QString FormatA = QStringLiteral("#,##0.00");
// No sign, and a zero prints as one blank.
const QString FormatB = QStringLiteral("#,##0.00;#,##0.00; ");

QString inFormat(Currency amount, const QString& pattern)
{
    return formatByPattern(amount.toString(), pattern);
}

QString numbered(const char* name, int row)
{
    return QString::fromLatin1(name) + QString::number(row);
}

}  // namespace

void fillCashPrint(PrintBag& header, PrintBag& details, const CashPrintCompany& company,
                   const CashPrintDocument& document, const std::optional<CashPrintEntry>& entry,
                   const QList<CashPrintApplied>& applied)
{
    header.value(QStringLiteral("Lugar"), Value(company.municipio));
    header.value(QStringLiteral("Fecha"), Value(document.fecha));
    header.value(QStringLiteral("Dia"), Value(qint64(document.fecha.day())));
    header.value(QStringLiteral("Mes"), Value(qint64(document.fecha.month())));
    header.value(QStringLiteral("Ano"), Value(qint64(document.fecha.year())));
    header.text(QStringLiteral("NumeroDocumento"), document.numero);
    if (document.cobrador)
        header.text(QStringLiteral("Cobrador"), *document.cobrador);
    header.text(QStringLiteral("NombreCheque"), document.nombre);
    header.figure(QStringLiteral("ValorAbono"), inFormat(document.valorBruto, FormatA));
    header.text(QStringLiteral("NombreEmpresa"), company.nombre);
    header.text(QStringLiteral("NombreMes"),
                QLocale(QLocale::Spanish).standaloneMonthName(document.fecha.month()).toUpper());
    header.text(QStringLiteral("HoraImpresion"), company.hora.toString(QStringLiteral("HH:mm:ss")));
    header.text(QStringLiteral("Usuario"), company.usuario);
    header.text(QStringLiteral("Concepto"), document.concepto);
    header.text(QStringLiteral("CHQ_NumeroCuenta"), document.numeroCuenta);
    header.text(QStringLiteral("ValorLetras"), printtext::amountInWords(document.valorBruto, company.currencyWord));

    int row = 1;
    Currency cargos;
    Currency abonos;
    if (entry) {
        for (const PartidaContableRow& line : entry->rows) {
            details.text(numbered("CuentaPartida", row), line.CodigoCuenta);
            details.text(numbered("DescripcionPartida", row), line.NombreCuenta);
            details.text(numbered("ConceptoPartida", row), line.Congra);
            details.text(numbered("PDA_Descripcion_Concepto", row), line.NombreCuenta);
            details.text(numbered("PDA_Parcial1", row), inFormat(line.Parcial1, FormatB));
            details.text(numbered("PDA_Parcial2", row), inFormat(line.Parcial2, FormatB));
            details.text(numbered("PDA_Parciales", row), inFormat(line.Parcial1 + line.Parcial2, FormatB));
            details.text(numbered("CargoPartida", row), inFormat(line.Cargos, FormatB));
            details.figure(numbered("AbonoPartida", row), inFormat(line.Abonos, FormatB));
            cargos += line.Cargos;
            abonos += line.Abonos;
            ++row;
        }
        // The concept in two rows of 50 that the applied documents number over.
        const QString concepto = document.concepto;
        if (!entry->rows.isEmpty()) {
            details.text(numbered("PDA_Descripcion_Concepto", row), concepto.mid(0, 50));
            details.text(numbered("PDA_Descripcion_Concepto", row + 1), concepto.mid(50, 50));
        }
        header.text(QStringLiteral("NumeroPartida"), entry->numero);
    }
    header.text(QStringLiteral("PDA_TotalCargos"), inFormat(cargos, FormatB));
    header.text(QStringLiteral("PDA_TotalAbonos"), inFormat(abonos, FormatB));

    for (const CashPrintApplied& item : applied) {
        details.text(numbered("TipoItem", row), item.tipo);
        details.text(numbered("NumeroItem", row), item.numero);
        details.value(numbered("FechaItem", row), Value(item.fecha));
        details.text(numbered("CuentaItem", row), item.cuenta);
        details.text(numbered("NombreItem", row), item.nombre);
        details.figure(numbered("AbonoItem", row), inFormat(item.valor, FormatA));
        details.figure(numbered("SaldoItem", row), inFormat(item.saldo - item.valor, FormatA));
        ++row;
    }
    details.text(QStringLiteral("Rows"), QString::number(row - 1));
}

}  // namespace nv
