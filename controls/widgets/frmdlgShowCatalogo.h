#pragma once

#include <QDialog>
#include <QString>

class QTreeWidget;

namespace nv {

// The pick list: a modal two-column list from which the user picks one row.
// A click on a row picks it; Enter, a double click or "Aceptar" pick the
// selected row and close; Esc or "Cancelar" pick nothing; the close box keeps
// the row clicked last. The picked row's code (its key without the first
// character) is left in xClient. The dialog does not know what it lists.
class frmdlgShowCatalogo : public QDialog {
    Q_OBJECT

public:
    // Column widths in pixels: 1200 and 4200 twips.
    static constexpr int CodeWidth = 80;
    static constexpr int DescriptionWidth = 280;

    explicit frmdlgShowCatalogo(QWidget* parent = nullptr);

    // Replaces the designed column headers "Descripcion" and "Codigo" (widths in pixels).
    void setColumns(const QString& first, int firstWidth, const QString& second, int secondWidth);
    void addRow(const QString& key, const QString& text, const QString& secondText);

    // Sort the rows by their first column when the dialog is shown.
    bool Sorted() const { return m_sorted; }
    void setSorted(bool sorted) { m_sorted = sorted; }

    // The picked code; empty until a row is picked and after picking nothing.
    const QString& xClient() const { return m_xClient; }

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void pick();
    void sortByFirstColumn();
    void fitColumnsToRows();

    QTreeWidget* m_list;
    bool m_sorted = false;
    bool m_closingByBox = false;
    QString m_xClient;
};

}  // namespace nv
