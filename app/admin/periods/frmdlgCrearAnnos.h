#pragma once

#include "app/admin/periods/PeriodDialog.h"

#include <QDate>

class QCheckBox;
class QComboBox;
class QLabel;

namespace nv {

// The year chooser: as designed it asks for a year to create ("Contabilidad
// Año 1990" up to next calendar year, never ending before 2025) and whether
// to start it with default masters; a caller may relabel it, hide the check
// box and refill the list. "Crear" sets Flag; "Cancelar", Esc and the close
// box leave it false.
class frmdlgCrearAnnos : public PeriodDialog {
    Q_OBJECT

public:
    // `today` gives the calendar year preselected each time the dialog is shown.
    frmdlgCrearAnnos(const QDate& today, bool defaultButton, QWidget* parent = nullptr);

    bool Flag = false;

    // Turns the dialog into a chooser among `entries` ("Año 2024") proposing
    // the one at `proposed` each time it is shown; its button says `action`,
    // what the choice starts, not "Crear".
    void chooseAmong(const QString& caption, const QString& heading, const QString& action, const QStringList& entries,
                     int proposed);

    // The last four characters of the chosen entry, as a year.
    int chosenYear() const;
    int chosenPosition() const;
    bool initialiseMasters() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    int m_calendarYear;
    int m_proposed = -1;  // a chooser's proposed entry; none for the year to create
    QLabel* m_label1;
    QComboBox* m_combo1;
    QCheckBox* m_check1;
};

}  // namespace nv
