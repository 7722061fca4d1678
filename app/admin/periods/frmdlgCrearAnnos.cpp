/*
 * Offers a list of years and hands the answer back through Flag and the accessors for the chosen
 * entry. showEvent() sets the selection at each showing, from m_proposed when chooseAmong() has
 * given one and from the calendar year otherwise. chooseAmong() reworks the same widgets for
 * another list, so it belongs before the dialog is shown.
 */
#include "app/admin/periods/frmdlgCrearAnnos.h"

#include "controls/widgets/TitleRoom.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace nv {

namespace {

constexpr int FirstYear = 1990;
// The designed list ended here; later years are added as the calendar reaches them.
constexpr int DesignedLastYear = 2025;

}  // namespace

frmdlgCrearAnnos::frmdlgCrearAnnos(const QDate& today, bool defaultButton, QWidget* parent)
    : PeriodDialog(parent),
      m_calendarYear(today.year())
{
    setObjectName(QStringLiteral("frmdlgCrearAnnos"));
    setWindowTitle(QStringLiteral("Crear Nuevo Año Contable"));

    m_label1 = new QLabel(QStringLiteral("Año Contable a Crear?"), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setStyleSheet(QStringLiteral("color: red;"));
    QFont heading(QStringLiteral("Times New Roman"));
    heading.setPointSizeF(11.25);
    heading.setBold(true);
    m_label1->setFont(heading);

    m_combo1 = new QComboBox(this);
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    m_combo1->setToolTip(QStringLiteral("Seleccione un año a crear"));
    // In 2024 the list ends at 2025, with 36 entries; in 2026 it ends at 2027.
    for (int year = FirstYear; year <= std::max(DesignedLastYear, m_calendarYear + 1); ++year)
        m_combo1->addItem(QStringLiteral("Contabilidad Año ") + QString::number(year));
    m_check1 = new QCheckBox(QStringLiteral("Inicializar maestros"), this);
    m_check1->setObjectName(QStringLiteral("Check1"));

    auto* create = makeButton(QStringLiteral("Command1"), QStringLiteral("Crear"));
    auto* cancel = makeButton(QStringLiteral("Command2"), QStringLiteral("Cancelar"));
    setKeyButtons(defaultButton ? create : nullptr, cancel);

    auto* fields = new QVBoxLayout;
    fields->addWidget(m_label1);
    fields->addWidget(m_combo1);
    fields->addWidget(m_check1);
    fields->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttonColumn({create, cancel}));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    makeRoomForTitle(*this, *fields);

    connect(create, &QPushButton::clicked, this, [this] {
        Flag = true;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmdlgCrearAnnos::chooseAmong(const QString& caption, const QString& heading, const QString& action,
                                   const QStringList& entries, int proposed)
{
    // Kept because showEvent() selects again. It must be zero or more, since a negative value
    // makes showEvent() fall back on the calendar year.
    m_proposed = proposed;
    setWindowTitle(caption);
    m_label1->setText(heading);
    // Finds the button by its object name, so "Command1" must stay the same here and in the
    // constructor.
    findChild<QPushButton*>(QStringLiteral("Command1"))->setText(action);
    m_check1->hide();
    m_combo1->clear();
    m_combo1->addItems(entries);
    m_combo1->setCurrentIndex(proposed);
}

// Takes the year from the text, so each entry must end in its four digits: "Año 2024" gives 2024.
// With nothing selected the result is 0.
int frmdlgCrearAnnos::chosenYear() const { return m_combo1->currentText().right(4).toInt(); }
int frmdlgCrearAnnos::chosenPosition() const { return m_combo1->currentIndex(); }
bool frmdlgCrearAnnos::initialiseMasters() const { return m_check1->isChecked(); }

void frmdlgCrearAnnos::showEvent(QShowEvent* event)
{
    // Once per showing, so a choice made meanwhile is not undone by a later activation.
    const int position = m_proposed >= 0 ? m_proposed : std::abs(m_calendarYear - 1991) + 1;
    // Entry 0 is 1990, so for 2024 the position is 33 + 1 = 34, the entry of 2024 itself. The cap
    // keeps a position beyond the list on its last entry.
    m_combo1->setCurrentIndex(std::min(position, m_combo1->count() - 1));
    PeriodDialog::showEvent(event);
}

}  // namespace nv
