#pragma once

#include "app/documents/serials/SerialServices.h"
#include "controls/lists/ShownVersions.h"
#include "datalayer/stock/SerialListings.h"
#include "datalayer/stock/clsSeries.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace nv {

class KeyedColumnGrid;

// Builds the report "REPORTE DE MOVIMIENTO DE SERIES" of the grid's visible
// columns, at their current widths, into the page model.
void buildSeriesReport(clsVirtualPrinter& printer, const KeyedColumnGrid& grid, const QString& companyName,
                       qint32 topMargin, qint32 bottomMargin);

// "Consulta de series": the year's serials and their movements by one of six
// queries, printed, with the correction of a movement's serial, the deletion
// of an unused serial and the serial's remarks.
class frmLISTSeries : public QDialog {
    Q_OBJECT
public:
    explicit frmLISTSeries(SerialServices services, QWidget* parent = nullptr);
    ~frmLISTSeries() override;

    // Keeps the collection, prepares the window and shows it modally.
    void ListSeries(clsSeries& series);
    const SeriePtr& currentSerie() const { return m_current; }

    // Opens "Editar Serie" on the serial.
    void Edit(const SeriePtr& serie);

private:
    void buildControls();
    void chooseOption(int option);
    void prepare();
    void refresh();
    SerialQueryValues queryValues() const;
    void addSerialRow(const SerialQueryRow& row);
    void addMovementRow(const SerialQueryRow& row);
    // Selects the row of the current serial when the list shows it, else the first row.
    void selectCurrentSerial();
    void takeCurrent();
    void print();
    void correct();
    void remove();
    // The serial of the selected row, read afresh; none when there is no row or serial.
    SeriePtr selectedSerie() const;
    // True when the serial of `id`, read just before (`stored`: it still is,
    // and so does the document of a movement row), and the document
    // `control` of a movement did not move since the grid listed them; else
    // the person is told so and the grid is filled again.
    bool stillAsListed(const QString& id, bool stored, const QString& control = {});
    QString selectedCell(const QString& key) const;
    // The type and number of the document on the selected movement row.
    QString selectedDocument() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    SerialServices m_services;
    clsSeries* m_series = nullptr;
    SeriePtr m_current;
    QButtonGroup* m_options;
    QDateEdit* m_from;
    QDateEdit* m_to;
    QLineEdit* m_serie;
    QLineEdit* m_phone;
    QComboBox* m_lineas;
    QComboBox* m_bodegas;
    QComboBox* m_contract;
    QComboBox* m_articulo;
    QCheckBox* m_movements;
    KeyedColumnGrid* m_grid;
    ShownVersions m_versions;
    ShownVersions m_documentVersions;  // the documents of the movement rows
};

}  // namespace nv
