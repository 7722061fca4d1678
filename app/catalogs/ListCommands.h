#pragma once

#include "datalayer/parties/clsCuentaClientes.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace nv {

// A field the user may filter a list on: its caption in the filter dialog,
// the column (or the data layer's name of a computed figure) and its kind.
struct FilterField {
    enum Kind { Text = 0, Date = 1, Number = 2, YesNo = 3 };
    // How a number is stored: an amount (ten-thousandths), a double, a whole number, or text.
    enum Storage { Amount, Real, Whole, Digits };
    QString caption;
    QString column;
    Kind kind = Text;
    Storage storage = Amount;
};

// The operators of the dialog's four operator lists, by position.
enum FilterOperator { Igual = 0, Menor, MenorIgual, Mayor, MayorIgual, Diferente };

// One tab of the filter dialog as the user left it.
struct FilterPanel {
    int field = -1;     // position in the field table; -1 none chosen
    int operator1 = -1;  // positions in the operator lists; -1 none chosen
    int operator2 = -1;
    bool second = false;  // "Segunda Condicion:" ticked
    QString text1;
    QString text2;
    QDate date1;
    QDate date2;
};

// What the filter dialog answered after "Aceptar".
struct FilterAnswer {
    std::array<FilterPanel, 2> panels;
};

// How a tab's text values are matched under "Igual".
enum class TextMatch {
    Contains,  // "Igual" finds the text anywhere in the field
    Exact,     // "Igual" is the whole field, letters in either case
    Prefix,    // "Igual" finds fields that begin with the text
};

// One condition of a tab, ready to be written: `match` decides how a text
// value meets "Igual". Raises when the condition cannot be written (no
// operator chosen: 5; a number that does not read as one: 13).
void addCondition(ListFilter& filter, const FilterField& field, int op, const QString& text, const QDate& date,
                  TextMatch match);

// The condition of the dialog's answer: each tab with a chosen field gives
// its first condition and, when "Segunda Condicion:" is ticked, its second,
// text values matched as `matches` says for that tab. A condition that cannot
// be written is reported as `procedure`: the answer "next" goes on without
// it; none when the answer was to leave.
std::optional<ListFilter> answerCondition(const QList<FilterField>& fields, const FilterAnswer& answer,
                                          const std::array<TextMatch, 2>& matches, const QString& procedure);

// The shared filter dialog ("Aplicar Filtro"), shown modally with a list's
// fields: "Filtro 1" on the first field and "Igual", "Filtro 2" on no field,
// the other controls as their last use left them. None after "Cerrar".
using FilterDialog = std::function<std::optional<FilterAnswer>(const QList<FilterField>& fields)>;
void setFilterDialog(FilterDialog dialog);
const FilterDialog& filterDialog();

// The totals box ("Estadisticas"): six rows of a caption and a value, shown
// modally; rows not given stay blank.
struct TotalsRow {
    int row = 0;  // 1..6
    QString caption;
    QString value;
};
using TotalsBox = std::function<void(const QList<TotalsRow>& rows)>;
void setTotalsBox(TotalsBox box);
const TotalsBox& totalsBox();

}  // namespace nv
