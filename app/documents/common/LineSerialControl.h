#pragma once

#include "app/documents/common/SerialHook.h"

#include <QString>

namespace nv {

// The serial follow-up of one article line of the document editors. The
// row's lists are edited in place; the serial entry opens through the serial hook.
class LineSerialControl {
public:
    // When the quantity follow-up runs: sales stops on a quantity typed not
    // above 0, inventory runs whenever the quantity cell is not empty.
    enum class Follow { PositiveQuantity, AnyQuantity };

    struct Row {
        ArticuloPtr article;
        std::shared_ptr<clsDetSeries> series;
        std::shared_ptr<clsDetRangoSeries> ranges;
        TransaccionPtr document;
        clsSeries* yearSeries = nullptr;
    };

    // The article code of a row changed: single serials of another article are
    // dropped, last to first (serials of the same article stay).
    static void purgeOtherArticle(const Row& row);
    // The quantity cell was left. `typed` is the quantity as typed, `cell`
    // the cell's text after any stock cut.
    static void followQuantity(const Row& row, Follow follow, Currency typed, const QString& cell);
    // Alt+F2: the serial entry of the row whatever its count, or the message
    // that the article keeps no serials.
    static void editLineSerials(const Row& row, const QString& cell);

    // The cell's quantity as a whole number, halves to even.
    static qint32 wholeQuantity(const QString& cell);
    // Whether a range's serials number `quantity` (the cell read exactly).
    static bool rangeMatches(const clsDetRangoSerie& range, const QString& cell);

private:
    static void open(const Row& row, qint32 expected, bool withRanges);
    static void followSingles(const Row& row, qint32 expected);
    static void followRanges(const Row& row, const QString& cell);
};

}  // namespace nv
