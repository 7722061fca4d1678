#pragma once

#include "runtime/Currency.h"
#include "runtime/Value.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <memory>
#include <optional>
#include <vector>

class QAbstractItemModel;

namespace nv {

class clsParameter;
class clsParameters;

// A two-dimensional array of values: rows along the first dimension, columns
// (from 0) along the second.
using ValueTable = std::vector<std::vector<Value>>;

// The general library's path, code, text, date, number, amount-in-words and
// formula helpers. Stateless: every member is static. Texts count characters;
// numbers are read and written with "." as decimal and "," as grouping,
// whatever the machine's locale.
class clsLibraryString {
public:
    // Paths: "/" is the only separator.
    // The file name without its folder and without anything from its first ".".
    static QString GetFileNameTrim(const QString& xFileName);
    // The file name without its folder.
    static QString GetFileName(const QString& xFileName);
    // The folder without its closing "/"; a text without "/" comes back whole.
    static QString GetPathInString(const QString& xstr);
    // A fresh scratch name "Temporal_" + hundredths of a second since midnight,
    // moved on to the next free number when this process already gave it or an
    // entry of `folder` (the current folder when empty) bears it, with or
    // without an extension.
    static QString GetFileTemp(const QString& folder = QString(), QTime now = QTime::currentTime());
    // True when the file exists and another holder has it open (its presence
    // lock cannot be had exclusively); a path that cannot be searched counts as
    // in use. Empty text, a missing file and a folder answer false.
    static bool IsShared(const QString& xFile);

    // Codes and texts.
    // Field `xItem` (from 1) of a comma-separated text, untrimmed; empty when absent.
    static QString ReadParameter(const QString& xParameter, int xItem);
    // Right-aligned in `xSize` characters, filled with the first character of
    // `xchar` (a blank when empty), cut when longer. A negative size raises 5.
    static QString padl(const QString& xString, int xSize, const QString& xchar = QString());
    // The code after `xString`: its last run of digits advanced by one, keeping
    // its width ("A099" -> "A100", "F-9999" -> "F-10000"); a blank code gives
    // "1", a code without digits comes back unchanged.
    static QString SumarCadena(const QString& xString);
    // Trimmed; first letter of each word upper case, the rest lower case.
    static QString Proper(const QString& xString);
    // Each run of blanks becomes one blank.
    static QString Elimina_Espacios_Duplicados(const QString& P_String);
    // Lays the text out in lines of exactly `xLenParrafo` characters inside one
    // text (words that would cross a line end move to the next line); the
    // caller cuts it every `xLenParrafo` characters. `xstr` receives the result
    // too. A blank text or a width below 2 gives the empty text.
    static QString SepararLineas(QString& xstr, int xLenParrafo);
    // As SepararLineas, with "|" starting a new paragraph on a new line; every
    // paragraph is filled to a whole line. A width of 0 raises 11.
    static QString SepararParrafos(QString& xstr, int xlen);
    // Row (from 0) of the first entry of column 0 equal to the text (case
    // counts), -1 when none or no list.
    static int GETListIndexCombo(const QAbstractItemModel* P_ListAsCombo, const QString& P_TextToFind);
    // Sorts rows `first` to `last` in place by their value in column 0 (numbers
    // by value and before texts, texts by character codes); not stable. Bounds
    // outside the array leave it as it is.
    static ValueTable& SortArray(ValueTable& xArray, int first, int last);

    // Parameter bag look-ups (by position or name); empty or none when absent.
    static Value ValueInParameters(const clsParameters& xParameters, const Value& xSeekValue);
    static std::shared_ptr<clsParameter> GETParameter(const QString& xstr, const clsParameters& xlist);

    // Dates, Gregorian calendar.
    // Days of the month, none for a month outside 1..12.
    static std::optional<int> LastDayMonth(int xmonth, int xYear);
    static QDate EndMonth(QDate xDate);
    static QDate BeginMonth(QDate xDate);

    // Numbers.
    // The amount a text reads as, rounded half to even to four decimals; 0 when
    // the text is no number; overflow (6) beyond the amount range. "(1.50)"
    // reads as -1.50.
    static Currency Convert(const QString& xString);
    // Rounded to `intCntDec` places (negative: tens, hundreds...), halves away
    // from zero, in decimal arithmetic on the double's 15 significant digits.
    static double Round(double Number, int intCntDec = 0);
    static double KXLRound(double Number, int intCntDec = 0);
    // A number, or a text that reads as one, rounded to `NumDigits` places in
    // decimal arithmetic: halves away from zero, or to even when asked. Empty
    // counts as 0; anything else that is no number raises 5.
    static double RoundArith(const Value& Number, qint32 NumDigits, bool UseBankersRounding = false);
    // The amount in upper-case Spanish words and its cents as "nn/100"
    // ("UN MIL DOSCIENTOS TREINTA Y CUATRO 56/100"); empty for 0,
    // "ERROR DE CONVERSION" for a negative amount.
    static QString NumberToString(Currency xValue);

    // Formulas of numbers and + - * /, worked strictly from left to right.
    // True when the formula holds no ",", has as many ")" as "(" and does not
    // end with an operator.
    static bool CheckSpell(const QString& xstr);
    // The value of the formula; 0 when CheckSpell refuses it. A failed step
    // (division by zero, overflow) gives 0 and the work goes on; an operator
    // without a number before it ("2++3") raises 13.
    static Currency OperateString(const QString& xString);

protected:
    // How a code with "-" or "." is advanced.
    enum class CodeRule {
        LastDigitRun,  // the current rule
        ZeroCount,     // the older interface's rule
    };
    static QString SumarCadena(const QString& xString, CodeRule rule);
};

}  // namespace nv
