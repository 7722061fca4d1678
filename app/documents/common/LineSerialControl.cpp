/*
 * Keeps the serials of an article line in agreement with its article and quantity.
 * purgeOtherArticle answers a changed article; followQuantity answers a left quantity cell and
 * picks single serials or ranges by the article's UseSerial value. When something has to be
 * entered, that path and editLineSerials both go through open, which hands the row's own lists to
 * the serial entry. The class has no state: what changes is the lists the Row points to.
 */
#include "app/documents/common/LineSerialControl.h"

#include "app/documents/common/SerialNumber.h"
#include "datalayer/stock/clsArticulo.h"
#include "library/clsLibraryString.h"
#include "platform/prompts/Prompter.h"

namespace nv {

namespace {

bool singleSerials(const clsArticulo& article)
{
    return article.UseSerial() == 1 || article.UseSerial() == 2;
}

}  // namespace

qint32 LineSerialControl::wholeQuantity(const QString& cell)
{
    // Rounding comes before the division, which would otherwise cut: 3.5 gives 4 and 2.5 gives 2.
    const Currency whole = clsLibraryString::Convert(cell).rounded(0, Rounding::HalfEven);
    return static_cast<qint32>(whole.raw() / Currency::Scale);
}

bool LineSerialControl::rangeMatches(const clsDetRangoSerie& range, const QString& cell)
{
    // Serials run past what a double holds exactly: compare as whole numbers.
    const auto first = SerialNumber::parse(range.SerieInicial());
    const auto last = SerialNumber::parse(range.SerieFinal());
    const Currency quantity = clsLibraryString::Convert(cell);
    // An end that does not parse, a quantity under 1 or a fraction never matches.
    if (!first || !last || quantity < Currency::fromInt(1) || quantity.rounded(0, Rounding::HalfEven) != quantity)
        return false;
    // Both ends count: 5 serials from 100 must end at 104, that is 100 plus 4.
    return first->plus(static_cast<quint64>(quantity.raw() / Currency::Scale - 1)) == *last;
}

void LineSerialControl::purgeOtherArticle(const Row& row)
{
    if (!row.article || !row.series || !singleSerials(*row.article) || row.series->Count() == 0)
        return;
    // The first entry speaks for the whole list; one without a serial or an article counts as
    // foreign and empties it.
    const auto first = row.series->Item(1);
    const SeriePtr serial = first ? first->ID_SERIE() : nullptr;
    const ArticuloPtr owner = serial ? serial->CodigoArticulo() : nullptr;
    if (owner && owner->CodigoArticulo() == row.article->CodigoArticulo())
        return;
    // Going down keeps the positions still to be removed unchanged.
    for (qint32 position = row.series->Count(); position >= 1; --position)
        row.series->Remove(position);
}

void LineSerialControl::followQuantity(const Row& row, Follow follow, Currency typed, const QString& cell)
{
    if (!row.article)
        return;
    // One mode judges the typed quantity, the other only whether the cell holds text.
    if (follow == Follow::PositiveQuantity ? typed <= Currency() : cell.trimmed().isEmpty())
        return;
    if (singleSerials(*row.article))
        followSingles(row, wholeQuantity(cell));
    else if (row.article->UseSerial() >= 3)
        followRanges(row, cell);
}

void LineSerialControl::followSingles(const Row& row, qint32 expected)
{
    if (!row.series)
        return;
    const qint32 held = row.series->Count();
    if (held < expected) {
        open(row, expected, false);
        return;
    }
    // With 5 held and 3 expected, positions 5 and 4 are marked; a negative quantity counts as 0
    // and marks them all.
    if (expected < held) {
        // Surplus serials go at the save; marking keeps the stored rows known until then.
        for (qint32 position = held; position > std::max(expected, 0); --position)
            row.series->Item(position)->setTAG_FOR_DELETE(true);
        return;
    }
    // With equal counts, the first unmarked entry lacking a serial opens the serial entry, once
    // for the row.
    for (const auto& entry : *row.series) {
        if (entry->TAG_FOR_DELETE())
            continue;
        if (!entry->ID_SERIE() || entry->ID_SERIE()->Serie().isEmpty()) {
            open(row, expected, false);
            return;
        }
    }
}

void LineSerialControl::followRanges(const Row& row, const QString& cell)
{
    if (!row.ranges)
        return;
    // An empty list gets a blank range, so that Item(1) exists below; only this first range is
    // followed.
    if (row.ranges->Count() == 0)
        row.ranges->add(std::make_shared<clsDetRangoSerie>());
    const auto range = row.ranges->Item(1);
    // The serial entry may fill this same range, so its ends are read again afterwards; a mismatch
    // opens it once more.
    if (range->SerieInicial().trimmed().isEmpty())
        open(row, wholeQuantity(cell), true);
    if (range->SerieInicial().trimmed().isEmpty() || range->SerieFinal().trimmed().isEmpty())
        return;
    if (!rangeMatches(*range, cell))
        open(row, wholeQuantity(cell), true);
}

void LineSerialControl::editLineSerials(const Row& row, const QString& cell)
{
    if (!row.article)
        return;
    if (row.article->UseSerial() < 1) {
        prompter()->message(QStringLiteral("Este articulo no requiere control de series"), QString(),
                            Prompter::Icon::Information);
        return;
    }
    open(row, wholeQuantity(cell), true);
}

void LineSerialControl::open(const Row& row, qint32 expected, bool withRanges)
{
    LineSerials line;
    line.MAX_ITEM_SERIES = expected;
    line.ITEM_ARTICULO = row.article;
    line.COLLECTION_DETSERIES = row.series;
    if (withRanges)
        line.DetRangoSeries = row.ranges;
    line.ITEM_TRANSACCION = row.document;
    line.PARENT = row.yearSeries;
    // The qualifier reaches the free function; the bare name would find this class's own member.
    nv::editLineSerials(line);
}

}  // namespace nv
