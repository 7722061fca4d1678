/*
 * Drives the entry of serial numbers for one document line, working on an abstract grid so that it
 * needs no window. The article decides the mode: a range keeps just a first and last number, while
 * the other modes link one stored serial to each unit. load fills the grid, checkCell then
 * validates each cell left and links or creates the serial behind it, and accept decides whether
 * the line may close. Documents of exit nature may only use serials that exist, lie in the
 * document's warehouse and have stock; other documents create the ones they lack. The grid's
 * column 2 carries the linked serial's identifier between these steps.
 */
#include "app/documents/serials/SerialEntry.h"

#include "app/documents/common/SerialNumber.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/stock/clsBodegas.h"
#include "platform/errors/ReportedStep.h"
#include "runtime/Cp1252.h"
#include "runtime/NvError.h"

namespace nv {

namespace {

constexpr qint16 ExitNature = 2;
const QString CheckProcedure = QStringLiteral("frmDetSeries.CheckSerialCell");
const QString RangeProcedure = QStringLiteral("frmDetSeries.GenerateSerialRange");
const QString AcceptProcedure = QStringLiteral("frmDetSeries.Command1_Click");

void tell(const QString& text, Prompter::Icon icon)
{
    prompter()->message(text, QString(), icon);
}

// Text that is no serial number raises a type mismatch. The callers here run inside runReported,
// which receives the failure.
SerialNumber numberOf(const QString& text)
{
    const auto number = SerialNumber::parse(text);
    if (!number)
        throw NvError::runtime(rt::TypeMismatch);
    return *number;
}

// Cuts a cell to what its column keeps.
QString cut(SerialCells& cells, int row, int column, int limit)
{
    QString text = cells.cell(row, column);
    // The shortened text is written back, so the grid shows exactly what the caller goes on to
    // check and store.
    if (text.size() > limit) {
        text.truncate(limit);
        cells.setCell(row, column, text);
    }
    return text;
}

}  // namespace

// Surplus positions are marked, not removed: going from 5 units to 3 marks positions 4 and 5, and
// going back to 5 unmarks them with the serials they still hold.
void fitSerialList(clsDetSeries& list, qint32 count)
{
    // Every position a unit needs is unmarked: a line never carries fewer serials than units.
    for (qint32 position = 1; position <= list.Count(); ++position)
        list.Item(position)->setTAG_FOR_DELETE(position > count);
    while (list.Count() < count)
        list.add(std::make_shared<clsDetSerie>());
}

bool typableInSerialCell(QChar c)
{
    if (!cp1252::canEncode(QStringView(&c, 1)))
        return false;
    // Without the unsigned cast, codes above 127 could turn negative where char is signed, and
    // accented letters would fail the lower bound.
    const auto code = static_cast<unsigned char>(cp1252::encode(QStringView(&c, 1)).at(0));
    return code >= 32 && code <= 254;
}

SerialEntry::SerialEntry(LineSerials line, bool unloadByPhone)
    : m_line(std::move(line)), m_unloadByPhone(unloadByPhone)
{
    // Only 3 and 2 select a special mode; any other value, or a line without an article, means one
    // plain serial per unit.
    const qint16 useSerial = m_line.ITEM_ARTICULO ? m_line.ITEM_ARTICULO->UseSerial() : 0;
    m_mode = useSerial == 3 ? Mode::Range : useSerial == 2 ? Mode::Data : Mode::Single;
}

bool SerialEntry::exitDocument() const
{
    // Throws instead of answering false, because a missing transaction would otherwise pass for an
    // entry and let unknown serials be created.
    if (!m_line.ITEM_TRANSACCION || !m_line.ITEM_TRANSACCION->Codigo())
        throw NvError::runtime(rt::ObjectNotSet);
    return m_line.ITEM_TRANSACCION->Codigo()->Naturaleza() == ExitNature;
}

QString SerialEntry::articleCode() const
{
    if (!m_line.ITEM_ARTICULO)
        throw NvError::runtime(rt::ObjectNotSet);
    return m_line.ITEM_ARTICULO->CodigoArticulo();
}

QString SerialEntry::documentWarehouse() const
{
    // Relies on exitDocument having run first: that call is what tests ITEM_TRANSACCION, which is
    // dereferenced here directly.
    if (!m_line.ITEM_TRANSACCION->Bodega())
        throw NvError::runtime(rt::ObjectNotSet);
    return m_line.ITEM_TRANSACCION->Bodega()->Bodega();
}

std::array<SerialEntry::Column, 5> SerialEntry::layout() const
{
    // The array index is the grid column. Column 2 keeps width 0 in each mode, so it stays hidden
    // while still holding the identifier that checkRemark reads.
    std::array<Column, 5> columns{{{u"ITEM"_qs, 500}, {u"# DE SERIE"_qs, 3000}, {}, {}, {}}};
    if (m_mode == Mode::Range) {
        columns[1] = {u"SERIE INICIAL"_qs, 1750};
        columns[3] = {u"SERIE FINAL"_qs, 1750};
    } else if (m_mode == Mode::Data && !exitDocument()) {
        columns[1].width = 1600;
        columns[3] = {u"# TELEF."_qs, 1000};
        columns[4] = {u"# ICCID"_qs, 1600};
    } else if (m_mode == Mode::Data && m_line.ITEM_TRANSACCION->Codigo()->Naturaleza() == ExitNature
               && m_unloadByPhone) {
        columns[3] = {u"# TELEF."_qs, 1000};
    }
    return columns;
}

QString SerialEntry::instruction() const
{
    return m_mode == Mode::Range ? u"Ingrese la serie inicial del rango"_qs : u"Ingrese cada una de las series"_qs;
}

void SerialEntry::load(SerialCells& cells)
{
    if (m_mode == Mode::Range) {
        // The line keeps one range: the first is shown and written, others stay as they are.
        const auto first = m_line.DetRangoSeries ? m_line.DetRangoSeries->Item(1) : nullptr;
        // A first range marked for deletion is not shown, and its cells are left as they were.
        if (first && !first->TAG_FOR_DELETE()) {
            cells.setCell(1, 1, first->SerieInicial());
            cells.setCell(1, 3, first->SerieFinal());
        }
        return;
    }
    if (!m_line.COLLECTION_DETSERIES)
        throw NvError::runtime(rt::ObjectNotSet);
    // Has to come before the loop, so that each row from 1 to MAX_ITEM_SERIES has a position in
    // the list to link to.
    fitSerialList(*m_line.COLLECTION_DETSERIES, m_line.MAX_ITEM_SERIES);
    for (int row = 1; row <= rows(); ++row) {
        const SeriePtr serie = linkedAt(row);
        if (!serie)
            continue;
        cells.setCell(row, 1, serie->Serie());
        cells.setCell(row, 2, QString::number(serie->ID_SERIE()));
        // The numbering is crossed: column 3 shows remark 2, the telephone, and column 4 shows
        // remark 1, the ICCID.
        cells.setCell(row, 3, serie->Remark(2));
        cells.setCell(row, 4, serie->Remark(1));
    }
}

// Null when the list, the position or its serial is missing. An unlinked row can also hold an
// empty serial, which is why checkSerial and checkPhone test for identifier 0 as well.
SeriePtr SerialEntry::linkedAt(int row) const
{
    const auto item = m_line.COLLECTION_DETSERIES ? m_line.COLLECTION_DETSERIES->Item(row) : nullptr;
    return item ? item->ID_SERIE() : nullptr;
}

bool SerialEntry::linkedElsewhere(int row, qint32 id) const
{
    qint32 position = 0;
    for (const auto& item : *m_line.COLLECTION_DETSERIES) {
        ++position;
        // The row being checked does not count, so its own serial may be entered again, and
        // neither do positions marked for deletion.
        if (position != row && !item->TAG_FOR_DELETE() && item->ID_SERIE() && item->ID_SERIE()->ID_SERIE() == id)
            return true;
    }
    return false;
}

void SerialEntry::link(SerialCells& cells, int row, const SeriePtr& serie)
{
    const auto item = m_line.COLLECTION_DETSERIES->Item(row);
    if (!item)
        throw NvError::runtime(rt::ObjectNotSet);
    item->setID_SERIE(serie);
    // The row shows what it links, so a cell left later never writes another serial's remark.
    cells.setCell(row, 1, serie->Serie());
    cells.setCell(row, 2, QString::number(serie->ID_SERIE()));
    cells.setCell(row, 3, serie->Remark(2));
    cells.setCell(row, 4, serie->Remark(1));
}

void SerialEntry::unlinkRow(SerialCells& cells, int row)
{
    if (m_mode == Mode::Range)
        return;
    // The position stays in the list with an empty serial in place of the old one, so the number
    // of positions still matches the units and accept asks for a new serial.
    if (const auto item = m_line.COLLECTION_DETSERIES->Item(row))
        item->setID_SERIE(std::make_shared<clsSerie>());
    for (int column = 1; column <= 4; ++column)
        cells.setCell(row, column, QString());
}

void SerialEntry::refuse(SerialCells& cells, int row, int column, const QString& text, Prompter::Icon icon)
{
    tell(text, icon);
    cells.setCell(row, column, QString());
}

bool SerialEntry::mayLeave(SerialCells& cells, int row, int column, const clsSerie& serie)
{
    // The warehouse is tested before the stock, so a serial held elsewhere gets the warehouse
    // message even when it has no stock.
    if (serie.Bodega() != documentWarehouse()) {
        refuse(cells, row, column, u"Serie no existe en esta bodega"_qs, Prompter::Icon::Information);
        return false;
    }
    if (serie.Existe() < 1) {
        refuse(cells, row, column, u"Serie no tiene existencia"_qs, Prompter::Icon::Information);
        return false;
    }
    return true;
}

SeriePtr SerialEntry::findOrCreate(const QString& text)
{
    clsSeries& series = *m_line.PARENT;
    // An identifier of 0 means that the article has no such serial. A new one is added as soon as
    // its cell is checked, not when the line is accepted.
    if (const qint32 id = series.FIND_ID(articleCode(), text))
        return series.Item(id);
    auto serie = std::make_shared<clsSerie>();
    serie->setCodigoArticulo(m_line.ITEM_ARTICULO);
    serie->setSerie(text);
    try {
        return series.add(serie);
    } catch (const NvError&) {
        // Another workstation may have stored the same serial a moment ago: take that one.
        if (const qint32 id = series.FIND_ID(articleCode(), text))
            return series.Item(id);
        // The second search found nothing either, so the add failed for another reason and the
        // original error goes on.
        throw;
    }
}

void SerialEntry::checkCell(SerialCells& cells, int row, int column)
{
    // Row 0 and column 0 hold no entry, and column 2 is filled by the code alone.
    if (row < 1 || row > cells.rowCount() || column < 1 || column == 2 || column > 4)
        return;
    runReported(CheckProcedure, [&] {
        if (!m_line.PARENT)
            throw NvError::runtime(rt::ObjectNotSet);
        // A range has no linked serials, so it must branch off before the checks that use the
        // serial list. Its other cells are merely cut to length.
        if (m_mode == Mode::Range) {
            if (column == 1)
                checkRangeStart(cells);
            else
                cut(cells, row, column, 50);
            return;
        }
        if (column == 1)
            checkSerial(cells, row);
        else if (column == 3)
            checkPhone(cells, row);
        else
            checkRemark(cells, row, 4, 1);
    });
}

void SerialEntry::checkSerial(SerialCells& cells, int row)
{
    const QString text = cut(cells, row, 1, MaxTyped);
    if (text.isEmpty())
        return;
    const SeriePtr linked = linkedAt(row);
    // Leaving an unchanged cell needs no search. The comparison is exact, so a change of letter
    // case goes through the lookup again, and link then shows the text as stored.
    if (linked && linked->ID_SERIE() != 0 && linked->Serie() == text)
        return;
    SeriePtr serie;
    if (exitDocument()) {
        const qint32 id = m_line.PARENT->FIND_ID(articleCode(), text);
        serie = id ? m_line.PARENT->Item(id) : nullptr;
        if (!serie)
            return refuse(cells, row, 1, u"La serie ingresada no existe"_qs, Prompter::Icon::Question);
    } else {
        serie = findOrCreate(text);
        if (!serie)
            throw NvError::runtime(rt::ObjectNotSet);
    }
    // The same stored serial, whatever its letter case, once per line.
    if (linkedElsewhere(row, serie->ID_SERIE()))
        return refuse(cells, row, 1, u"No puede ingresar una serie mas de una vez"_qs, Prompter::Icon::Information);
    if (exitDocument() && !mayLeave(cells, row, 1, *serie))
        return;
    link(cells, row, serie);
}

void SerialEntry::checkPhone(SerialCells& cells, int row)
{
    const QString phone = cut(cells, row, 3, 50);
    if (phone.isEmpty())
        return;
    const SeriePtr linked = linkedAt(row);
    if (linked && linked->ID_SERIE() != 0 && linked->Remark(2) == phone)
        return;
    // On an exit the telephone is a search key that finds the serial to link. On other documents
    // it is data, stored as remark 2 of the serial already in the row.
    if (exitDocument()) {
        const qint32 id = m_line.PARENT->FindIDByPhone(articleCode(), phone);
        const SeriePtr serie = id > 0 ? m_line.PARENT->Item(id) : nullptr;
        if (!serie)
            return refuse(cells, row, 3, u"no se encontro el numero de telefno"_qs, Prompter::Icon::Warning);
        if (linkedElsewhere(row, serie->ID_SERIE()))
            return refuse(cells, row, 3, u"No puede ingresar una serie mas de una vez"_qs,
                          Prompter::Icon::Information);
        if (!mayLeave(cells, row, 3, *serie))
            return;
        link(cells, row, serie);
        return;
    }
    checkRemark(cells, row, 3, 2);
}

void SerialEntry::checkRemark(SerialCells& cells, int row, int column, int remark)
{
    const QString text = cut(cells, row, column, 50);
    // Without a linked serial there is nothing to attach the remark to. The text stays in the cell
    // only, and a serial linked later replaces it with its own remark.
    if (cells.cell(row, 1).isEmpty() || cells.cell(row, 2).isEmpty())
        return;
    const qint32 id = cells.cell(row, 2).toInt();
    // Only a text that differs from what the row shows of its serial is stored:
    // crossing a cell never rewrites a remark.
    const SeriePtr linked = linkedAt(row);
    if (linked && linked->ID_SERIE() == id && linked->Remark(remark) == text)
        return;
    const SeriePtr serie = m_line.PARENT->Item(id);
    if (!serie)
        throw dataError(dataerr::RecordNotFound, CheckProcedure);
    // The text may be empty, so clearing the ICCID cell clears the stored remark too.
    serie->setRemark(remark, text);
    m_line.PARENT->UpdateByOwner(serie);
    // Links the updated object, so that the next comparison in this method sees the new remark
    // rather than the former one.
    link(cells, row, serie);
}

void SerialEntry::checkRangeStart(SerialCells& cells)
{
    const QString text = cut(cells, 1, 1, MaxTyped);
    if (text.isEmpty())
        return;
    // Both ends belong to the range, hence the minus one: a start of 100 for 5 units gives 104.
    // The line needs at least one unit.
    cells.setCell(1, 3, numberOf(text).plus(quint64(m_line.MAX_ITEM_SERIES - 1)).toString());
}

void SerialEntry::generateRange(SerialCells& cells)
{
    if (m_mode == Mode::Range)
        return;
    const std::optional<QString> answer = prompter()->inputText(u"Ingrese serie inicial"_qs, u"RANGO DE SERIES"_qs);
    // Cancelling and confirming an empty text both end the command without a message.
    if (!answer || answer->isEmpty())
        return;
    if (answer->trimmed().size() > 20) {
        tell(u"el tamaño maximo de la serie es 20 digitos"_qs, Prompter::Icon::Critical);
        return;
    }
    runReported(RangeProcedure, [&] {
        if (!m_line.PARENT)
            throw NvError::runtime(rt::ObjectNotSet);
        const SerialNumber first = numberOf(*answer);
        const bool exit = exitDocument();
        // Rows are linked one after another, and a refusal leaves only the lambda, so earlier rows
        // keep their serials: starting at 100, a missing 102 stops at row 3 with 100 and 101
        // linked.
        for (int row = 1; row <= rows(); ++row) {
            const QString text = first.plus(quint64(row - 1)).toString();
            SeriePtr serie;
            if (exit) {
                const qint32 id = m_line.PARENT->FIND_ID(articleCode(), text);
                serie = id ? m_line.PARENT->Item(id) : nullptr;
                if (!serie)
                    return tell(u"Serie no existe"_qs, Prompter::Icon::Critical);
                if (serie->Bodega() != documentWarehouse())
                    return tell(u"Serie no existe en esta bodega"_qs, Prompter::Icon::Information);
                if (serie->Existe() < 1)
                    return tell(u"Serie no tiene existencia"_qs, Prompter::Icon::Information);
            } else {
                serie = findOrCreate(text);
            }
            link(cells, row, serie);
        }
    });
}

bool SerialEntry::accept(SerialCells& cells)
{
    if (m_mode != Mode::Range) {
        // Every unmarked position needs a serial with text; positions marked for deletion may be
        // empty.
        for (const auto& item : *m_line.COLLECTION_DETSERIES) {
            if (!item->TAG_FOR_DELETE() && (!item->ID_SERIE() || item->ID_SERIE()->Serie().isEmpty())) {
                tell(u"Debe complementar las series correspondientes"_qs, Prompter::Icon::Information);
                return false;
            }
        }
        return true;
    }
    // Empty ends are read as 0. Two empty cells therefore pass for a single unit only, since the
    // last number must be the first plus the units less one.
    if (cells.cell(1, 3).isEmpty())
        cells.setCell(1, 3, u"0"_qs);
    if (cells.cell(1, 1).isEmpty())
        cells.setCell(1, 1, u"0"_qs);
    // Set only after the range is written, so neither a mismatch nor a failure along the way lets
    // the line close.
    bool accepted = false;
    runReported(AcceptProcedure, [&] {
        const SerialNumber first = numberOf(cells.cell(1, 1));
        const SerialNumber last = numberOf(cells.cell(1, 3));
        if (!(first.plus(quint64(m_line.MAX_ITEM_SERIES - 1)) == last)) {
            tell(u"el rango ingresado no coincide con el total de series"_qs, Prompter::Icon::Information);
            return;
        }
        writeRange(cells.cell(1, 1), cells.cell(1, 3));
        accepted = true;
    });
    return accepted;
}

void SerialEntry::writeRange(const QString& first, const QString& last)
{
    if (!m_line.DetRangoSeries)
        throw NvError::runtime(rt::ObjectNotSet);
    // Reuses the first range and adds one only to an empty collection, so accepting again
    // overwrites it rather than adding a second.
    if (m_line.DetRangoSeries->Count() == 0)
        m_line.DetRangoSeries->add(std::make_shared<clsDetRangoSerie>());
    const auto range = m_line.DetRangoSeries->Item(1);
    range->setSerieInicial(first);
    range->setSerieFinal(last);
}

}  // namespace nv
