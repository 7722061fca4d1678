#pragma once

#include "platform/prompts/Prompter.h"
#include "runtime/Currency.h"

#include <QString>
#include <QStringList>
#include <initializer_list>

class QComboBox;
class QWidget;

namespace nv {

class Grid;
class clsFormaPagos;
class clsVendedores;

// The columns of the editors' article grids.
namespace linecolumns {
constexpr qint16 Code = 1;
constexpr qint16 Reference = 2;
constexpr qint16 Name = 3;
constexpr qint16 Quantity = 4;
constexpr qint16 Discount = 5;
constexpr qint16 Price = 6;  // the cost in an inventory document
constexpr qint16 Total = 7;
constexpr qint16 Taxed = 8;  // "1" when the line bears tax
}  // namespace linecolumns

// The line-grid and list routines the document editors share. Failures go to
// the error-reporting service under the routine's name.

// Empties every cell of rows `fromRow`.. and columns 1.. (the header row and the fixed column stay).
void ClearGrid(Grid& grid, qint16 fromRow = 1);
// The cell handler of the line grid: a row whose article code (column 1) is
// blank keeps no other cell; the changed cell is emptied and the focus goes back to the code.
void ChangeCell(Grid& grid, qint16 row, qint16 col);
// The grid was left by its last cell: the focus goes to the concept box (a failure is ignored).
void KeyExit(QWidget* txtConcepto);
// A message with an OK button, as the editors tell what they do not ask.
void tellUser(const QString& text, Prompter::Icon icon);
// The person goes on at the first of `candidates` that is visible and
// enabled, not where the key that left the field would move (a field's rule);
// when none is, the focus goes where the user sent it.
void focusFirstReachable(std::initializer_list<QWidget*> candidates);
// A number box's text as it is kept: cut to `width` and right-aligned with
// blanks. A blank number is told ("El documento no puede quedar en blanco"),
// not refused; the focus then goes on to `next` when one is given.
QString departedNumber(const QString& typed, int width, QWidget* next);
// Column 7 of the row := quantity (column 4) x price (column 6), rounded to
// `decimals` places, halves away from zero, in exact decimals.
void RowTotal(Grid& grid, qint16 row, int decimals);
// As RowTotal, unguarded; a total (with its tax at `taxRate`) too large for an amount
// is told naming the row, and the row's price is taken back to 0: false.
bool RowHeld(Grid& grid, qint16 row, int decimals, Currency taxRate = Currency());
// The items' names, in the collection's order: what a combo of the collection lists.
template <class Collection>
QStringList namesOf(const Collection& collection)
{
    QStringList names;
    for (const auto& item : collection)
        names << item->Nombre();
    return names;
}

// The salesperson and payment-term lists: the names of the collections, in their order.
void FillCombos(QComboBox& cmbVendedor, QComboBox& cmbFormaPago, const clsVendedores& vendedores,
                const clsFormaPagos& formaPagos);
void FillCombos(QComboBox& cmbVendedor, QComboBox& cmbFormaPago, const QStringList& vendedores,
                const QStringList& formaPagos);

}  // namespace nv
