/*
 * Builds the month-close dialog and checks its answer before closing. Two radio buttons choose
 * between a row of date pickers and a row of month lists, and only the chosen row is enabled.
 * Accepting by dates first runs the range test; a fault is shown and the dialog stays open. Once
 * it has closed with Flag true, the caller reads the choice through the accessors.
 */
#include "app/admin/periods/frmCierreMensual.h"

#include "library/clsLibraryString.h"
#include "platform/prompts/Prompter.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nv {

namespace {

const QString Caption = QStringLiteral("Actualización de Saldos");

// The position in the list is the month's value, 0 for January to 11 for December, so the order of
// the names must stay.
QComboBox* makeMonths(QWidget* parent, const QString& name, int selected)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->addItems({QStringLiteral("Enero"), QStringLiteral("Febrero"), QStringLiteral("Marzo"), QStringLiteral("Abril"),
                     QStringLiteral("Mayo"), QStringLiteral("Junio"), QStringLiteral("Julio"), QStringLiteral("Agosto"),
                     QStringLiteral("Septiembre"), QStringLiteral("Octubre"), QStringLiteral("Noviembre"),
                     QStringLiteral("Diciembre")});
    combo->setCurrentIndex(selected);
    return combo;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

}  // namespace

frmCierreMensual::frmCierreMensual(const QDate& workingDate, bool defaultButton, QWidget* parent)
    : PeriodDialog(parent),
      m_workingYear(workingDate.year())
{
    setObjectName(QStringLiteral("frmCierreMensual"));
    setWindowTitle(Caption);

    auto* frame2 = new QGroupBox(this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* frame1 = new QFrame(frame2);
    frame1->setObjectName(QStringLiteral("Frame1"));
    // Both radio buttons have the same parent, which makes Qt keep them exclusive; under different
    // parents both could be checked.
    m_option1 = new QRadioButton(QStringLiteral("Cerrar Rango de fechas"), frame1);
    m_option1->setObjectName(QStringLiteral("Option1"));
    m_option2 = new QRadioButton(QStringLiteral("Cierre Rango de Mes"), frame1);
    m_option2->setObjectName(QStringLiteral("Option2"));
    m_picker1 = makePicker(QStringLiteral("DTPicker1"), clsLibraryString::BeginMonth(workingDate));
    m_picker2 = makePicker(QStringLiteral("DTPicker2"), clsLibraryString::EndMonth(workingDate));
    m_combo1 = makeMonths(frame1, QStringLiteral("Combo1"), 0);
    // Date months count from 1 and list positions from 0: a working date in March gives 3 - 1 = 2,
    // so the default range runs from January to March.
    m_combo2 = makeMonths(frame1, QStringLiteral("Combo2"), workingDate.month() - 1);

    auto* rows = new QGridLayout(frame1);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addWidget(m_option1, 0, 0);
    rows->addWidget(makeLabel(frame1, QStringLiteral("Label1"), QStringLiteral("Inicial:")), 0, 1);
    // The pickers were created as children of the dialog; adding them to this layout makes them
    // children of the frame.
    rows->addWidget(m_picker1, 0, 2);
    rows->addWidget(makeLabel(frame1, QStringLiteral("Label2"), QStringLiteral("Final:")), 0, 3);
    rows->addWidget(m_picker2, 0, 4);
    rows->addWidget(m_option2, 1, 0);
    rows->addWidget(makeLabel(frame1, QStringLiteral("Label3"), QStringLiteral("Inicial:")), 1, 1);
    rows->addWidget(m_combo1, 1, 2);
    rows->addWidget(makeLabel(frame1, QStringLiteral("Label4"), QStringLiteral("Final:")), 1, 3);
    rows->addWidget(m_combo2, 1, 4);
    auto* frameLayout = new QVBoxLayout(frame2);
    frameLayout->addWidget(frame1);

    auto* update = makeButton(QStringLiteral("Command1"), QStringLiteral("Actualizar"));
    auto* cancel = makeButton(QStringLiteral("Command2"), QStringLiteral("Cancelar"));
    setKeyButtons(defaultButton ? update : nullptr, cancel);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(frame2, 1);
    layout->addLayout(buttonColumn({update, cancel}));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_option1->setChecked(true);
    // Checking the button from code emits no clicked signal, so the rows are set here by hand to
    // match it.
    chooseRow(true);
    connect(m_option1, &QRadioButton::clicked, this, [this] { chooseRow(true); });
    connect(m_option2, &QRadioButton::clicked, this, [this] { chooseRow(false); });
    connect(update, &QPushButton::clicked, this, [this] { handle(Caption, [this] { accept(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The row not chosen keeps its values while disabled, so byDates tells which pair of accessors
// holds the answer.
bool frmCierreMensual::byDates() const { return m_option1->isChecked(); }
QDate frmCierreMensual::firstDate() const { return m_picker1->date(); }
QDate frmCierreMensual::lastDate() const { return m_picker2->date(); }
int frmCierreMensual::firstMonth() const { return m_combo1->currentIndex(); }
int frmCierreMensual::lastMonth() const { return m_combo2->currentIndex(); }

void frmCierreMensual::chooseRow(bool dates)
{
    m_picker1->setEnabled(dates);
    m_picker2->setEnabled(dates);
    m_combo1->setEnabled(!dates);
    m_combo2->setEnabled(!dates);
}

// The tests build on each other. Past the first, both dates share month and year, so the last one
// need look only at the first date. From 20 March to 5 February gives the one-month text, not the
// order text; 25 to 10 March of one year gives the order text. With working year 2024, 1 to 31
// March 2023 passes two tests and fails the third.
QString frmCierreMensual::dateRangeFault() const
{
    const QDate first = firstDate();
    const QDate last = lastDate();
    if (first.month() != last.month() || first.year() != last.year())
        return QStringLiteral("El período no puede comprender mas de un mes");
    if (first > last)
        return QStringLiteral("La fecha inicial no puede ser mayor que la fecha final");
    if (first.year() != m_workingYear)
        return QStringLiteral("El período debe pertenecer al año de trabajo");
    return {};
}

void frmCierreMensual::accept()
{
    // The month range is taken as chosen: a first month after the last closes none.
    if (byDates()) {
        const QString fault = dateRangeFault();
        if (!fault.isEmpty()) {
            prompter()->message(fault, QString(), Prompter::Icon::Critical);
            return;
        }
    }
    // Reached only when nothing was refused; set before the base class closes the dialog, so the
    // flag is ready when exec returns.
    Flag = true;
    PeriodDialog::accept();
}

bool frmCierreMensual::entersMoveOn(const QWidget* focused) const
{
    // The pickers are named "DTPicker…", which the base class's prefixes do not match. Focus may
    // sit on a child inside a picker, and isAncestorOf is false for the widget itself, so both
    // tests are needed.
    return m_picker1->isAncestorOf(focused) || m_picker2->isAncestorOf(focused) || focused == m_picker1 ||
           focused == m_picker2 || focused == m_combo1 || focused == m_combo2;
}

}  // namespace nv
