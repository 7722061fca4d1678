#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace nv {

class Grid;
class clsCollCuenta;
class clsEstilo;
class clsEstilos;

// The modal window "Formato de partida": one posting template's code, name,
// entry concept, edit flag and lines (account, concept, debit and credit
// formulas), every line of the template on its own row. Ctrl+F or F2 offers
// the placeholders of the field being typed; the amount formulas are checked
// for their brackets, trailing operators and commas, and for a meaning that
// would differ under the usual precedence of * and /. A line's account must
// be one of the chart, a name the list offers, or a code with segment runs:
// any other is refused on save, naming the line. Ctrl+G saves as "Guardar".
class frmOpenEstilos : public QDialog {
    Q_OBJECT
public:
    explicit frmOpenEstilos(QWidget* parent = nullptr);
    ~frmOpenEstilos() override;

    clsEstilos* Catalog() const { return m_catalog; }
    void setCatalog(clsEstilos* store) { m_catalog = store; }
    // The chart the lines' accounts are looked up in; none looks nothing up.
    void setChart(clsCollCuenta* chart) { m_chart = chart; }

    // Opens the window on a new template under the next free code; answers
    // the stored template after a save, else the unsaved one (none when the
    // right is missing).
    std::shared_ptr<clsEstilo> add();
    // Opens the window on a stored template read with its lines.
    void Edit(const std::shared_ptr<clsEstilo>& estilo);
    // Asks, then removes the template through the store.
    void Remove(const std::shared_ptr<clsEstilo>& estilo);

    Grid* grid() const { return m_grid; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Mode { Adding = 1, Editing = 2 };

    void showTemplate();
    void fillGrid();
    void readHeader();
    void readGrid();
    // The first line whose account gives none is told and takes the focus; false then.
    bool linesNameAccounts();
    void save();
    bool askToLeave();
    void showFieldList(int row, int col);
    void placeFieldList();
    void hideFieldList();
    QString typedState() const;
    void chooseField();
    void validCell(qint16& row, qint16& col, bool& cancel);
    void changeCell(qint16& row, qint16& col);
    void keyDownCell(qint16& row, qint16& col, qint16& keyCode, qint16& shift);
    bool opensFieldList(int key, Qt::KeyboardModifiers modifiers) const;

    clsEstilos* m_catalog = nullptr;
    clsCollCuenta* m_chart = nullptr;
    std::shared_ptr<clsEstilo> m_current;
    Mode m_mode = Mode::Adding;
    QGroupBox* m_frame;
    QLineEdit* m_txtEstilo;
    QLineEdit* m_txtNombre;
    QLineEdit* m_txtConcepto;
    Grid* m_grid;
    QCheckBox* m_chkShowme;
    QListWidget* m_fields;
    QPushButton* m_save;
    QPushButton* m_close;
    QPointer<QWidget> m_fieldsFrom;
    QString m_shown;
};

}  // namespace nv
