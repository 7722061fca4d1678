/*
 * Builds the dialog frame shared by the grid's design pages, and the page that edits the counts,
 * the first line and the tooltip. SelectionChanged keeps the list it is given and lets the derived
 * page read the first grid into its controls; the values then stay in the controls until
 * ApplyChanges writes them back. Reads and writes of the grid go through step, whose result
 * decides whether the next setting is still handled. Control signals raise the changed flag, and
 * the accept button consults it to decide whether there is anything to write.
 */
#include "controls/grid/PropertyPage.h"

#include "controls/grid/Grid.h"
#include "controls/grid/GridErrors.h"
#include "controls/grid/GridKeys.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nv {

PropertyPage::PropertyPage(const QString& caption, QWidget* parent) : QDialog(parent), m_body(new QGridLayout)
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    // m_body is created without an owner in the initializer list; adding it here hands it to the
    // dialog's layout. It goes in before the buttons, so the page's controls stay above them.
    layout->addLayout(m_body);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    QPushButton* apply = buttons->addButton(QStringLiteral("Aplicar"), QDialogButtonBox::ApplyRole);
    ok->setObjectName(QStringLiteral("cmdAceptar"));
    cancel->setObjectName(QStringLiteral("cmdCancelar"));
    apply->setObjectName(QStringLiteral("cmdAplicar"));
    // Push buttons in a dialog are auto-default, so a focused one would take Enter. Switching that
    // off on these two keeps Enter on "Aceptar".
    for (QPushButton* button : {cancel, apply})
        button->setAutoDefault(false);
    ok->setDefault(true);
    layout->addWidget(buttons);
    // The values are written before accept(), so the grid already holds them when the dialog
    // reports its result.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (m_changed)
            ApplyChanges();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Writes whether or not the flag is set, then clears it, so that an "Aceptar" without further
    // edits closes the page without writing again.
    connect(apply, &QPushButton::clicked, this, [this] {
        ApplyChanges();
        m_changed = false;
    });
}

// Keeps plain pointers and does not own the grids, which must outlive their use here. With an
// empty list the controls keep what they showed.
void PropertyPage::SelectionChanged(const QList<Grid*>& grids)
{
    m_grids = grids;
    if (selectedGrid())
        loadSelection();
}

bool PropertyPage::step(const std::function<void()>& action)
{
    return griderrors::trap(griderrors::PagesModule, action);
}

QLabel* PropertyPage::label(const QString& caption, QWidget* parent)
{
    return new QLabel(caption, parent);
}

QComboBox* PropertyPage::numberList(const QString& name, int first, int last, const QString& text, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (int n = first; n <= last; ++n)
        combo->addItem(QString::number(n));
    // Adding the first item makes it current and shows its number, so the wanted text has to be
    // set after the loop. It need not be in the list: a count of 40 shows in a list of 1 to 26.
    combo->setEditText(text);
    return combo;
}

void PropertyPage::markChangedOn(QComboBox* combo)
{
    // The signal covers typed text as well as a number picked from the list.
    connect(combo, &QComboBox::editTextChanged, this, [this] { m_changed = true; });
}

Principal::Principal(QWidget* parent)
    : PropertyPage(QStringLiteral("Principal"), parent),
      m_columns(numberList(QStringLiteral("txtbgColumnCount"), 1, 26, QStringLiteral("2"), this)),
      m_rows(numberList(QStringLiteral("txtbgRowcount"), 1, 27, QStringLiteral("1"), this)),
      m_lineInit(numberList(QStringLiteral("txtbgLineInit"), 1, 5, QStringLiteral("1"), this)),
      m_toolTip(new QLineEdit(this))
{
    m_toolTip->setObjectName(QStringLiteral("txtToolTipText"));
    const auto add = [this](int row, const QString& name, const QString& caption, QWidget* field) {
        QLabel* text = label(caption, this);
        text->setObjectName(name);
        text->setBuddy(field);
        body()->addWidget(text, row, 0);
        body()->addWidget(field, row, 1);
    };
    add(0, QStringLiteral("Label1"), QStringLiteral("Número de Columnas:"), m_columns);
    add(1, QStringLiteral("Label2"), QStringLiteral("Número de filas:"), m_rows);
    add(2, QStringLiteral("Label3"), QStringLiteral("Linea Inicial:"), m_lineInit);
    add(3, QStringLiteral("lblToolTipText"), QStringLiteral("ToolTipText:"), m_toolTip);
    // Tab starts at the tooltip, although it stands in the bottom row, and then runs down the
    // three number lists. Each pair builds on the one before, so the calls keep this order.
    setTabOrder(m_toolTip, m_columns);
    setTabOrder(m_columns, m_rows);
    setTabOrder(m_rows, m_lineInit);
    // Connected last, so the starting texts set by numberList do not mark the page as changed.
    for (QComboBox* combo : {m_columns, m_rows, m_lineInit})
        markChangedOn(combo);
    connect(m_toolTip, &QLineEdit::textChanged, this, [this] { setChanged(true); });
}

// Does not test for a missing grid, because SelectionChanged calls it only when there is one. The
// || chain stops at the first step that answers false, leaving the later controls as they were.
void Principal::loadSelection()
{
    Grid* grid = selectedGrid();
    if (!step([&] { m_lineInit->setEditText(QString::number(grid->bgLineInit())); }) ||
        !step([&] { m_rows->setEditText(QString::number(grid->bgRowCount())); }) ||
        !step([&] { m_columns->setEditText(QString::number(grid->bgColumnCount())); }))
        return;
    step([&] { m_toolTip->setText(grid->ToolTipText()); });
}

// The buttons can call this with nothing selected, hence the test. The text is converted inside
// the step, so an error raised there is handled like one raised by the setter. Nothing is rolled
// back: leaving at the row count keeps the first line already written and skips the columns and
// the tooltip.
void Principal::ApplyChanges()
{
    Grid* grid = selectedGrid();
    if (!grid)
        return;
    if (!step([&] { grid->setBgLineInit(gridkeys::toInt16(m_lineInit->currentText())); }) ||
        !step([&] { grid->setBgRowCount(gridkeys::toInt16(m_rows->currentText())); }) ||
        !step([&] { grid->setBgColumnCount(gridkeys::toInt16(m_columns->currentText())); }))
        return;
    step([&] { grid->setToolTipText(m_toolTip->text()); });
}

}  // namespace nv
