#pragma once

#include "app/documents/compound/editor/ChargeRules.h"
#include "datalayer/parties/clsCuentaCliente.h"

#include <QObject>
#include <functional>

class QLineEdit;
class QWidget;

namespace nv {

class KeyedColumnGrid;
class clsTMTransaccion;

// The charges grid of the compound invoice editor: the keyed-column list
// `grdGridCargo` with the edit box `txtEdit` laid over the cell being edited.
// A typed key starts an edit holding that key, Enter, F2 or a click one with
// the cell's text selected; Enter commits, Esc keeps the cell, leaving the
// box commits unless a dialog took the focus. Tab commits too and walks the
// typed cells (account, concept, total, then the next row's account); from a
// row without an account, or past the last cell, it leaves the grid.
class ChargesGrid : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // The account of an aligned code; none when there is no such account.
        std::function<CuentaClientePtr(const QString& code)> account;
        // Opens the editor's account editor on a new account with the code.
        std::function<void(const QString& code)> addAccount;
        // A stored document already bills this account under the invoice's number.
        std::function<bool(const QString& code)> storedDuplicate;
        // The ledger account of the invoice's current customer.
        std::function<QString()> customerReference;
        // The charges total changed.
        std::function<void(Currency total)> totalChanged;
    };

    static inline const QString MissingAccountText = QStringLiteral("El Codigo no existe, Desea Agregarlo");
    static inline const QString DuplicateText = QStringLiteral("El documento ya existe no puede adicionarlo nuevamente");
    static inline const QString SameAccountText =
        QStringLiteral("Esta cuenta ya tiene un cargo en la fila %1: escriba el total de ambos en esa fila");

    // Creates the grid and the edit box as children of `page`.
    ChargesGrid(QWidget* page, Hooks hooks);

    KeyedColumnGrid* grid() const { return m_grid; }
    QLineEdit* editBox() const { return m_edit; }

    // The columns and ten blank rows.
    void setup();
    // The bundle's charges, its link at position p in row p - 1; at least ten rows.
    void showCharges(const clsTMTransaccion& bundle, const QString& customerReference);
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

    QList<ChargeRow> rows() const;
    // Keeps the positions the builder gave new charges.
    void setIndexes(const QList<ChargeRow>& rows);
    Currency total() const;

    // The edit of a cell; false when refused.
    bool beginEdit(int row, int column, const QString& typed = {});
    // Commits the open edit; false when it stays open.
    bool commitEdit();
    void cancelEdit();
    bool editing() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void resetRows(int count);
    void addRow();
    void setRow(int row, const ChargeRow& charge);
    // Taken: the cell holds what was typed; Refused: told, the row as it was; StaysOpen: the edit goes on.
    enum class Commit { Taken, Refused, StaysOpen };
    Commit commit();
    Commit commitAccount(int row, const QString& typed);
    // The focus on the cell after (step 1) or before (step -1) the one given, or past the grid.
    void tabFrom(int row, int column, int step);
    void totalsChanged();
    void closeEdit();

    QWidget* m_page;
    Hooks m_hooks;
    KeyedColumnGrid* m_grid;
    QLineEdit* m_edit;
    int m_editRow = -1;
    int m_editColumn = -1;
    bool m_committing = false;
    bool m_readOnly = false;
};

}  // namespace nv
