/*
 * Lays out the annex that lists a document's serial numbers by article. layOutSerialAnnex() sets
 * up the page, then an AnnexWriter prints the heading and one block per line, moving a row and a
 * cell position down the page as it goes. Consecutive serials are first joined into runs by
 * serialRuns(), so "7", "8", "10" print as "7-8" and "10".
 */
#include "app/documents/common/SerialAnnex.h"

#include "app/documents/common/DocumentPrint.h"

#include "app/documents/common/SerialNumber.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransaccion.h"
#include "datalayer/parties/clsCuentaCliente.h"
#include "datalayer/stock/clsArticulo.h"
#include "printing/preview/clsVirtualPrinter.h"
#include "runtime/Numbers.h"

namespace nv {

namespace {

constexpr qint32 RowStep = 240;
constexpr qint32 HeadingY = 500;
constexpr qint32 FirstCell = 1000;
constexpr qint32 CellStep = 3500;
// Must be FirstCell plus a whole number of steps, because cell() tests for equality: 1000, 4500
// and 8000 give three cells per row.
constexpr qint32 LastCell = 8000;
constexpr qint32 RuleLength = 10800;  // 7.5 inches
constexpr qint16 RulePen = 10;

// Whether `next` follows `last` by exactly one. Plain digit serials are
// compared exactly (a double cannot tell 20-digit neighbours apart); others
// by their leading number.
bool follows(const QString& last, const QString& next)
{
    const auto a = SerialNumber::parse(last);
    const auto b = SerialNumber::parse(next);
    if (a && b)
        return a->plus(1) == *b;
    // Reached when either serial is not plain digits: "12A" and "13A" count as neighbours, since
    // 12 + 1 = 13.
    return val(last) + 1 == val(next);
}

QString runText(const QString& first, const QString& last, int count)
{
    return count > 1 ? first.trimmed() + QLatin1Char('-') + last.trimmed() : first.trimmed();
}

// Keeps the print position between calls: heading() must run first, and each line() starts where
// the previous one ended. The line font is one shared object whose weight is switched between bold
// and normal.
class AnnexWriter {
public:
    AnnexWriter(clsVirtualPrinter& pages) : m_pages(pages), m_line(timesNewRoman(10, false)) {}

    void heading(const clsTransaccion& document, const QString& companyName)
    {
        const FontRef font = timesNewRoman(12, true);
        const auto& account = document.Cuenta();
        const auto& type = document.Codigo();
        const QStringList rows = {
            companyName,
            QStringLiteral("ANEXO DETALLE DE SERIES"),
            QStringLiteral("FECHA: ") + document.Fecha().toString(QStringLiteral("dd/MM/yyyy")),
            QStringLiteral("DOCUMENTO# ") + document.Numero(),
            QStringLiteral("CUENTA: ") + (account ? account->Cuenta() + QLatin1Char(' ') + account->Nombre() : QString()),
            QStringLiteral("TIPO MOVIMIENTO: ") + (type ? type->Nombre() : QString()),
        };
        for (const QString& row : rows)
            text(row, HeadingY, font);
        // With m_row starting at 720, six rows and this gap put the first rule at 2400, the column
        // titles at 2640, the second rule at 2880 and the first article at 3120.
        m_row += RowStep;  // an empty row
        rule();
        text(QStringLiteral("CODIGO      DESCRIPCION                  CANTIDAD"), HeadingY, font);
        rule();
    }

    void line(const clsDetArticulo& line)
    {
        const ArticuloPtr& article = line.CodigoArticulo();
        // Set again for each article, because the serials of the previous one may have left the
        // font at normal weight.
        m_line->Bold = true;
        m_line->Weight = 700;
        m_pages.Display(article ? article->CodigoArticulo() : QString(), m_row, 100, m_line);
        m_pages.Display(article ? article->Nombre() : QString(), m_row, 1500, m_line);
        m_pages.Display(line.Cantidad().toString(), m_row, 5000, m_line);
        m_row += RowStep;
        m_cell = FirstCell;

        QStringList serials;
        // Entries marked for deletion, or without a serial, are left out, so the annex shows what
        // the document keeps.
        if (line.ArticuloSeries())
            for (const auto& entry : *line.ArticuloSeries())
                if (entry && !entry->TAG_FOR_DELETE() && entry->ID_SERIE())
                    serials << entry->ID_SERIE()->Serie();
        const QStringList runs = serialRuns(serials);
        if (!runs.isEmpty()) {
            m_line->Bold = false;
            m_line->Weight = 400;
        }
        for (const QString& run : runs)
            cell(run);
        // Stored ranges are printed as they are, without joining them to the runs. They stand one
        // below the other in the column where the runs stopped, since m_cell does not move here.
        if (line.ArticuloRangoSeries())
            for (const auto& range : *line.ArticuloRangoSeries()) {
                if (!range || range->TAG_FOR_DELETE())
                    continue;
                m_pages.Display(range->SerieInicial().trimmed() + QLatin1Char('-') + range->SerieFinal().trimmed(),
                                m_row, m_cell, m_line);
                m_row += RowStep;
            }
        // A partly filled row still has to be closed. After exactly three runs cell() has already
        // moved down and reset m_cell, so no further step is taken.
        if (m_cell != FirstCell)
            m_row += RowStep;
    }

    const FontRef& lineFont() const { return m_line; }

private:
    void text(const QString& value, qint32 y, const FontRef& font)
    {
        m_pages.Display(value, m_row, y, font);
        m_row += RowStep;
    }

    void rule()
    {
        m_pages.DrawLine(m_row, HeadingY, RuleLength, RulePen);
        m_row += RowStep;
    }

    // Fills the row from left to right and wraps after the last cell: a fourth run lands at 1000,
    // one row lower.
    void cell(const QString& value)
    {
        m_pages.Display(value, m_row, m_cell, m_line);
        if (m_cell == LastCell) {
            m_cell = FirstCell;
            m_row += RowStep;
        } else {
            m_cell += CellStep;
        }
    }

    clsVirtualPrinter& m_pages;
    FontRef m_line;
    qint32 m_row = 720;
    qint32 m_cell = FirstCell;
};

}  // namespace

// Compares each serial only with the one before it, so the given order decides the runs: "8", "7"
// stay apart, and a repeated serial starts a new run. An empty list gives no runs.
QStringList serialRuns(const QStringList& serials)
{
    QStringList runs;
    QString first;
    QString last;
    int count = 0;
    for (const QString& serial : serials) {
        if (count > 0 && follows(last, serial)) {
            last = serial;
            ++count;
            continue;
        }
        if (count > 0)
            runs << runText(first, last, count);
        first = last = serial;
        count = 1;
    }
    // The last run is still open when the loop ends, as a run is written only once a serial breaks
    // it.
    if (count > 0)
        runs << runText(first, last, count);
    return runs;
}

bool usesSerials(const clsTransaccion& document)
{
    // Decided by the article's setting, not by entered serials: a line whose article uses serials
    // counts even when it has none yet.
    if (const auto& lines = document.TransaccionArticulos())
        for (const DetArticuloPtr& line : *lines)
            if (line && line->CodigoArticulo() && line->CodigoArticulo()->UseSerial() != 0)
                return true;
    return false;
}

void layOutSerialAnnex(clsVirtualPrinter& pages, const clsTransaccion& document, const QString& companyName)
{
    AnnexWriter writer(pages);
    pages.setPageSize(1);
    pages.setOrientation(1);
    // The page gets the very font object that line() later switches between weights, not a
    // separate one.
    pages.setFont(writer.lineFont());
    writer.heading(document, companyName);
    if (document.TransaccionArticulos())
        for (const DetArticuloPtr& line : *document.TransaccionArticulos())
            if (line && line->CodigoArticulo())
                writer.line(*line);
}

}  // namespace nv
