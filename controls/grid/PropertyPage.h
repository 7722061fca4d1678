#pragma once

#include <QDialog>
#include <QList>

#include <functional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace nv {

class Grid;

// A design page of the grid: it shows the settings of the first selected grid
// and writes them back when applied. "Aceptar" applies a changed page and
// closes it, "Aplicar" applies it, "Cancelar" closes it.
class PropertyPage : public QDialog {
    Q_OBJECT
public:
    // Shows the settings of `grids` (only the first one is read and written).
    void SelectionChanged(const QList<Grid*>& grids);
    virtual void ApplyChanges() = 0;

    bool Changed() const { return m_changed; }
    void setChanged(bool changed) { m_changed = changed; }

protected:
    PropertyPage(const QString& caption, QWidget* parent);

    Grid* selectedGrid() const { return m_grids.isEmpty() ? nullptr : m_grids.first(); }
    virtual void loadSelection() = 0;
    // Runs one step under the pages' error handling; false when the user leaves.
    static bool step(const std::function<void()>& action);
    // The page's own controls go into this layout, above the buttons.
    QGridLayout* body() const { return m_body; }
    static QLabel* label(const QString& caption, QWidget* parent);
    // An editable drop-down list of the numbers `first` to `last`, showing `text`.
    static QComboBox* numberList(const QString& name, int first, int last, const QString& text, QWidget* parent);
    void markChangedOn(QComboBox* combo);

private:
    QList<Grid*> m_grids;
    QGridLayout* m_body;
    bool m_changed = false;
};

// "Principal": the column and row counts, the first line and the tooltip.
class Principal : public PropertyPage {
    Q_OBJECT
public:
    explicit Principal(QWidget* parent = nullptr);
    void ApplyChanges() override;

private:
    void loadSelection() override;

    QComboBox* m_columns;
    QComboBox* m_rows;
    QComboBox* m_lineInit;
    QLineEdit* m_toolTip;
};

// "Formato": the settings of one column at a time, chosen in the column
// chooser; the page keeps every column's settings as text until it is applied.
class Formato : public PropertyPage {
    Q_OBJECT
public:
    static constexpr int FieldCount = 14;

    explicit Formato(QWidget* parent = nullptr);
    void ApplyChanges() override;

    qint16 ColumnCount() const { return m_columnCount; }

private:
    void loadSelection() override;
    void FillColumnList();
    void FillAlignList();
    void LoadColumn(qint16 column);
    void StoreColumn(qint16 column);
    // The column the chooser shows.
    qint16 chosenColumn() const;
    void readColumnCount();
    QString& field(qint16 column, int field);
    // Shows a field's text in its control, or reads it back.
    void showField(int field, const QString& text);
    QString fieldText(int field) const;
    void addRow(QGroupBox* box, int row, const QString& caption, QWidget* input);

    qint16 m_columnCount = 3;
    QList<QStringList> m_columnValues;  // [column][field]
    QComboBox* cmbcolActual;
    QComboBox* txtcoltype;
    QComboBox* txtColAling;
    QComboBox* txtStyle;
    QCheckBox* chkColVisible;
    QCheckBox* chkColEnabled;
    QCheckBox* txtSorted;
    QLineEdit* txtColFont;
    QLineEdit* txtColHeader;
    QLineEdit* txtcolWidth;
    QLineEdit* txtColforeColor;
    QLineEdit* txtColBackcolor;
    QLineEdit* txtColInputMask;
    QLineEdit* txtList;
    QLineEdit* txtMaxLength;
};

}  // namespace nv
