#pragma once

#include "app/ledger/frmOpenCuenta.h"
#include "app/shell/ListWindow.h"
#include "controls/widgets/EditorFrame.h"
#include "runtime/Currency.h"

#include <QHash>
#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace nv {

class Grid;
class clsCollCuenta;
class clsPartida;
class clsPartidas;

// The journal-entry editor: the header of one entry of the working year
// (date, type, number, cheque, general concept), its lines in the grid
// `Grid1` (account, concept, debit, credit) with the account's name under
// them, and the debit and credit totals with their difference. "Guardar" is
// enabled only while the entry balances, and no entry whose debits and
// credits differ is ever saved. Amounts stay exact from the keyboard to the file.
class frmOpenPartida : public EditorFrame, public UnsavedWork {
    Q_OBJECT
public:
    using EntryPtr = std::shared_ptr<clsPartida>;

    explicit frmOpenPartida(QWidget* parent = nullptr);
    ~frmOpenPartida() override;

    // The working year's journal, through which the editor numbers and writes.
    void setMainCatalog(clsPartidas* journal);
    // A new entry with the control key `xControl` ("" for a key taken on saving).
    void Add(const QString& xControl);
    // The entry for change; read-only when it belongs to a document or is a
    // daily concentrated entry, unless `xIgnoreRead`.
    void Edit(const EntryPtr& xPartida, bool xModal, bool xIgnoreRead);
    // An entry the accounting link wrote: 2 for a document's share of a daily
    // concentrated entry (date, number and type stay), 1 for its own entry.
    void EditAsLink(const EntryPtr& xPartida, qint16 iOpenAs);
    // Removes the entry after the checks and the question.
    bool Remove(const EntryPtr& xPartida);

    // Selects the entry type of `code` in `cmbTipo` as the user would (the
    // first type for an empty or unknown code).
    void selectType(const QString& code);
    // The general concept of a line from an account's generic concept.
    QString ConceptFromTemplate(const QString& generic) const;

    int mode() const { return m_mode; }
    Grid* grid() const { return m_grid; }
    frmOpenCuenta* accountEditor() const { return m_accountEditor; }
    bool settleUnsavedWork() override { return settleUnsaved(); }

protected:
    bool save() override;
    bool holdsWork() const override;
    bool ownsEnterAndEsc(QWidget* focus) const override;
    bool isWindowKey(const QKeyEvent* event) const override;
    void windowKey(QKeyEvent* event) override;

private:
    void buildGrid();
    bool inGrid(const QWidget* focus) const;
    void pickAccount();
    void connectGrid();
    void loadEntryTypes();
    QString selectedTypeCode() const;
    void showItem();
    void readItem();
    void showEntryLines();
    void saveEntryLines();
    void clearGrid();
    void setRowCount(qint16 rows);
    void endOpening(bool focusDate);
    void setEditable(bool editable);
    void typeChosen();
    // Enables the cheque boxes for a type that carries a cheque, or while
    // `held` (cheque data of the entry shown).
    void chequeFollowsType(bool held);
    bool numberDeparture();
    // True (after "Documento ya existe", with the next number proposed) when
    // another entry of the chosen type holds `number`.
    bool refuseTakenNumber(const QString& number);
    bool dateDeparture();

    // Amounts of the grid: exact as the entry held them while the cell shows
    // the same text, else as typed.
    Currency amountAt(qint16 row, qint16 col) const;
    void writeAmount(qint16 row, qint16 col, Currency amount);
    void SumTotals();
    void ShowBalance();
    void showAccount(const QString& text);
    void accountCellValid(qint16 row, bool& cancel);
    void gotFocusCell(qint16 row, qint16 col);
    void keyDownCell(qint16 row, qint16 col, qint16& keyCode, qint16 shift);
    // Every line's account exists and takes lines; else the cell gets the focus.
    bool linesPostToAccounts();
    bool hasLines() const;
    QString newNumber();

    QComboBox* m_tipo;
    QPlainTextEdit* m_conGra;
    QLineEdit* m_cuentaCheque;
    QLineEdit* m_cheque;
    QDateEdit* m_fecha;
    QLineEdit* m_partida;
    QLineEdit* m_totalCargos;
    QLineEdit* m_totalAbonos;
    QLabel* m_difCargos;
    QLabel* m_difAbonos;
    QLabel* m_difCaption;
    QLineEdit* m_nombreCuenta;
    QPushButton* m_guardar;
    QPushButton* m_cerrar;
    Grid* m_grid;

    clsPartidas* m_journal = nullptr;
    clsCollCuenta* m_chart = nullptr;
    EntryPtr m_current;
    int m_mode = 0;
    bool m_concentrated = false;
    bool m_readOnly = false;
    // The number the program last put in the number box of a new entry.
    QString m_offeredNumber;
    std::vector<int> m_lineRefs;  // per grid row: the entry's line (from 1) it shows, 0 for none
    QHash<quint32, std::pair<QString, Currency>> m_exact;  // per cell: the text shown and its exact amount
    Currency m_cargos;
    Currency m_abonos;
    QPointer<frmOpenCuenta> m_accountEditor;
};

}  // namespace nv
