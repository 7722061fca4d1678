#pragma once

#include "app/documents/serials/SerialEntry.h"

#include <QDialog>
#include <QSet>
#include <QTableWidget>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace nv {

class frmDetSeries;

// The grid of the serial entry: keys go straight into the current cell.
class SerialGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit SerialGrid(frmDetSeries& dialog);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    frmDetSeries& m_dialog;
};

// "Detalle Series": the serials (or the range) of one document line. The
// editors set the six properties and call EDIT_LIST_DETSERIES, which edits
// the line's lists in place and returns when the dialog closes.
class frmDetSeries : public QDialog, private SerialCells {
    Q_OBJECT
public:
    // `unloadByPhone` reads the company's switch "ControlSeries" / "UnloadByPhone".
    explicit frmDetSeries(std::function<QString()> unloadByPhone, QWidget* parent = nullptr);
    ~frmDetSeries() override;

    qint32 MAX_ITEM_SERIES() const { return m_line.MAX_ITEM_SERIES; }
    void setMAX_ITEM_SERIES(qint32 value) { m_line.MAX_ITEM_SERIES = value; }
    const ArticuloPtr& ITEM_ARTICULO() const { return m_line.ITEM_ARTICULO; }
    void setITEM_ARTICULO(ArticuloPtr value) { m_line.ITEM_ARTICULO = std::move(value); }
    const TransaccionPtr& ITEM_TRANSACCION() const { return m_line.ITEM_TRANSACCION; }
    void setITEM_TRANSACCION(TransaccionPtr value) { m_line.ITEM_TRANSACCION = std::move(value); }
    const std::shared_ptr<clsDetSeries>& COLLECTION_DETSERIES() const { return m_line.COLLECTION_DETSERIES; }
    void setCOLLECTION_DETSERIES(std::shared_ptr<clsDetSeries> value) { m_line.COLLECTION_DETSERIES = std::move(value); }
    const std::shared_ptr<clsDetRangoSeries>& DetRangoSeries() const { return m_line.DetRangoSeries; }
    void setDetRangoSeries(std::shared_ptr<clsDetRangoSeries> value) { m_line.DetRangoSeries = std::move(value); }
    // The year's serials (the property PARENT).
    clsSeries* parentSeries() const { return m_line.PARENT; }
    void setParentSeries(clsSeries* value) { m_line.PARENT = value; }

    // Shows the dialog modally on the line; nothing happens for a quantity below 1.
    void EDIT_LIST_DETSERIES();

    // The clipboard text a paste reads (the system clipboard unless replaced).
    void setClipboardSource(std::function<QString()> source) { m_clipboard = std::move(source); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class SerialGrid;

    void generate();
    int rowCount() const override;
    QString cell(int row, int column) const override;
    void setCell(int row, int column, const QString& text) override;

    void build();
    // False for a key the grid moves by.
    bool typeKey(QKeyEvent* event);
    void paste();
    void changed(int row, int column);
    // Runs the check of a cell that changed since its last check.
    void leave(int row, int column);
    void leaveCurrent();
    void acceptLine();
    bool columnShown(int column) const;

    std::function<QString()> m_unloadByPhone;
    std::function<QString()> m_clipboard;
    LineSerials m_line;
    std::unique_ptr<SerialEntry> m_entry;
    QSet<std::pair<int, int>> m_dirty;
    bool m_checking = false;
    // The current cell was just entered: the next typed key replaces its text.
    bool m_replaces = false;
    QLabel* m_info;
    SerialGrid* m_grid;
    QPushButton* m_accept;
};

}  // namespace nv
