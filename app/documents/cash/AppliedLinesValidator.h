#pragma once

#include "runtime/Currency.h"

#include <QString>
#include <QVector>
#include <functional>
#include <optional>

namespace nv {

// The cells of the applied-document grid: rows from 1, columns 0 to 7.
class AppliedCells {
public:
    virtual ~AppliedCells() = default;
    // Data rows are 1 .. rowCount() - 1.
    virtual int rowCount() const = 0;
    virtual QString cell(int row, int col) const = 0;
    virtual void setCell(int row, int col, const QString& text) = 0;
};

// An open document the grid may settle.
struct AppliedDocument {
    QString control;
    QString account;
    QString accountName;
    Currency balance;
    // Its payment term has no days of credit.
    bool cashTerms = false;
};

struct AppliedType {
    bool receivable = false;
    bool payable = false;
};

// The year's documents as the grid looks them up.
class AppliedLookups {
public:
    virtual ~AppliedLookups() = default;
    virtual std::optional<AppliedType> type(const QString& code) = 0;
    virtual std::optional<AppliedDocument> byNumber(const QString& type, const QString& number) = 0;
    virtual std::optional<AppliedDocument> byAccount(const QString& type, const QString& number,
                                                     const QString& account) = 0;
    // The stored balance read afresh.
    virtual Currency balance(const QString& control) = 0;
};

enum class CashDirection { Income = 1, Expense = 2 };

// What leaving a cell brings about besides the cells it rewrote.
struct CellOutcome {
    enum class Icon { None, Warning, Information };
    bool cancel = false;
    QString message;
    Icon icon = Icon::None;
    // The cursor goes to the number of the same row.
    bool focusNumber = false;
    // The header's name box, when empty, takes this name.
    QString accountName;
};

// One row that becomes an application at save.
struct AppliedLine {
    int row = 0;
    QString control;
    Currency balance;
    Currency amount;
};

// The rules of the applied-document grid, apart from the widgets: what a cell
// becomes when it is left, the total, and the check of every row at save.
// No document is applied twice, above its balance, in the wrong direction or
// to another document than the one its row shows.
class AppliedLinesValidator {
public:
    enum Column { Type = 1, Number = 2, Account = 3, Name = 4, Balance = 5, Amount = 6, Control = 7 };

    AppliedLinesValidator(CashDirection direction, AppliedLookups& lookups);

    CellOutcome leaveCell(AppliedCells& cells, int row, int col);

    // The rows that become applications: type, number, account, amount and key all given.
    static QVector<AppliedLine> lines(const AppliedCells& cells);
    // The sum of those rows' amounts.
    static Currency total(const AppliedCells& cells);

    // Every row again against fresh balances; `storedAmounts` gives what this
    // document already applied to a control key (given back on an update).
    // A balance that moved since its row showed it is shown as it is now.
    // Empty when the rows may be saved, else the refusal's text.
    QString checkForSave(AppliedCells& cells, const std::function<Currency(const QString&)>& storedAmounts);

    static QString amountText(Currency amount);

private:
    CellOutcome leaveType(AppliedCells& cells, int row);
    CellOutcome leaveNumber(AppliedCells& cells, int row);
    CellOutcome leaveAccount(AppliedCells& cells, int row);
    CellOutcome leaveAmount(AppliedCells& cells, int row);
    // The road of a row without account: the document of that type and number.
    CellOutcome lookUpByNumber(AppliedCells& cells, int row, bool fromNumber);
    CellOutcome refuseTwice(AppliedCells& cells, int row, const QString& text);
    QString directionRefusal(const AppliedType& type) const;
    static void clearRow(AppliedCells& cells, int row);
    static void clearLookup(AppliedCells& cells, int row);
    // Key, name and balance; an amount missing or above the balance becomes the balance.
    static void fill(AppliedCells& cells, int row, const AppliedDocument& doc);
    static bool otherRowShows(const AppliedCells& cells, int row, const QString& control);
    static bool otherRowKeyed(const AppliedCells& cells, int row);

    CashDirection m_direction;
    AppliedLookups& m_lookups;
};

namespace cashtext {
inline const QString UnknownType = QStringLiteral("El codigo no existe");
inline const QString NotPayment = QStringLiteral("El documento no es un pago");
inline const QString NotReceipt = QStringLiteral("El documento no es un cobro");
inline const QString TwiceByNumber = QStringLiteral("El documento no admite abonarle dos veces en um mismo documento");
inline const QString TwiceByAccount = QStringLiteral("El documento no admite abonarle dos veces en un mismo documento");
inline const QString AboveBalance = QStringLiteral("El Valor del abono es mayor al saldo");
inline const QString CashTerms = QStringLiteral("Este documento es de contado!");
inline const QString Settled = QStringLiteral("El documento ya fue cancelado");
inline const QString Negative = QStringLiteral("El valor no puede ser negativo");
// A document of nothing: no line for a concept that settles documents, no total for any other.
inline const QString NothingApplied = QStringLiteral(
    "El documento no tiene valor ni documentos aplicados: escriba en las líneas el tipo (TI) y el número de cada "
    "documento al crédito con saldo que abona (un documento de contado no tiene saldo que abonar). No se guardó nada.");
inline const QString NoAmount =
    QStringLiteral("El documento no tiene valor: escriba el valor en \"Total Abono:\". No se guardó nada.");
// The balance of the document of that type and number fell below its amount since its row showed it.
QString balanceChanged(const QString& type, const QString& number, Currency now, Currency amount);
}  // namespace cashtext

}  // namespace nv
