/*
 * Shows two check lists side by side and turns their rows into field pairs. The order of the rows
 * is the data: the arrows shift entries in the source list while the destination list keeps its
 * order. On "Importar" both lists are read into plain rows and handed to pairFields, which answers
 * with the pairs or with a warning. A warning keeps the window open with its rows and checks as
 * they were.
 */
#include "app/tools/import/frmLibSelectFields.h"

#include "exchange/import/FieldPairing.h"
#include "platform/prompts/Prompter.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace nv::dataimport {

namespace {

// Marks a required field in the row's user data, apart from its check mark. Unchecking the row
// therefore does not hide from pairFields that the field is required.
const QString RequiredTag = QStringLiteral("R");

QTreeWidget* checkList(QWidget* parent, const QString& name, const QString& header)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setHeaderLabels({header});
    list->setRootIsDecorated(false);
    return list;
}

// Building the item with the list as parent appends it and gives the tree ownership, so callers
// must not delete the returned pointer.
QTreeWidgetItem* checkRow(QTreeWidget* list, const QString& text, bool checked)
{
    auto* item = new QTreeWidgetItem(list, {text});
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

// Copies the rows from top to bottom, so position in the vector equals position on screen. Source
// rows carry no user data and always come out as not required.
std::vector<PairingRow> rowsOf(const QTreeWidget* list)
{
    std::vector<PairingRow> rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        rows.push_back({item->text(0), item->checkState(0) == Qt::Checked, item->data(0, Qt::UserRole) == RequiredTag});
    }
    return rows;
}

}  // namespace

frmLibSelectFields::frmLibSelectFields(const clsLibFields& destination, const QStringList& origin, QWidget* parent)
    : RunDialog(parent),
      m_origin(checkList(this, QStringLiteral("lwOrigen"), QStringLiteral("ORIGEN"))),
      m_destination(checkList(this, QStringLiteral("lwDestino"), QStringLiteral("DESTINO")))
{
    setObjectName(QStringLiteral("frmLibSelectFields"));
    setWindowTitle(QStringLiteral("Seleccion de Campos"));
    // Require sets both the starting check and the tag; an optional field starts unchecked with an
    // empty tag.
    for (const clsLibField& field : destination)
        checkRow(m_destination, field.FieldName, field.Require)->setData(0, Qt::UserRole, field.Require ? RequiredTag : QString());
    for (const QString& column : origin)
        checkRow(m_origin, column, false);
    // Gives the arrows a current row to act on before the person has clicked in the list.
    if (m_origin->topLevelItemCount() > 0)
        m_origin->setCurrentItem(m_origin->topLevelItem(0));

    auto* up = new QToolButton(this);
    up->setObjectName(QStringLiteral("Command2"));
    up->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    up->setToolTip(QStringLiteral("Desplaza el campo de la lista origen hacia arriba"));
    auto* down = new QToolButton(this);
    down->setObjectName(QStringLiteral("Command3"));
    down->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    down->setToolTip(QStringLiteral("Desplaza el campo de la lista origen hacia abajo"));
    auto* importar = new QPushButton(QStringLiteral("Importar"), this);
    importar->setObjectName(QStringLiteral("cmdCerrar"));
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("Command1"));
    importar->setAutoDefault(false);
    cancelar->setAutoDefault(false);

    auto* arrows = new QVBoxLayout;
    arrows->addStretch(1);
    arrows->addWidget(up);
    arrows->addWidget(down);
    arrows->addStretch(1);
    auto* lists = new QGridLayout;
    lists->addWidget(label(QStringLiteral("lblSourceFields"), QStringLiteral("Campos Disponibles")), 0, 0);
    lists->addWidget(label(QStringLiteral("lblTargetFields"), QStringLiteral("Campos Requeridos")), 0, 2);
    lists->addWidget(m_origin, 1, 0);
    lists->addLayout(arrows, 1, 1);
    lists->addWidget(m_destination, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(importar);
    buttons->addWidget(cancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);
    resize(560, 400);

    connect(up, &QToolButton::clicked, this, [this] { move(-1); });
    connect(down, &QToolButton::clicked, this, [this] { move(1); });
    connect(importar, &QPushButton::clicked, this, &frmLibSelectFields::importar);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<clsLibFields> frmLibSelectFields::choose()
{
    // Dropped before each showing, so only an accepted pairing from this one can be returned.
    m_selected.reset();
    exec();
    return m_selected;
}

// Swaps the contents of two neighbouring rows instead of taking items out of the tree. The check
// mark travels with its column name, and nothing happens at either end of the list.
void frmLibSelectFields::move(int step)
{
    QTreeWidgetItem* item = m_origin->currentItem();
    const int row = item ? m_origin->indexOfTopLevelItem(item) : -1;
    const int target = row + step;
    // The test on row is needed besides the one on target: with no current item row is -1, and a
    // step of 1 gives target 0, which alone would look valid. From row 0 a step of -1 gives target
    // -1 and stops here.
    if (row < 0 || target < 0 || target >= m_origin->topLevelItemCount())
        return;
    QTreeWidgetItem* other = m_origin->topLevelItem(target);
    const QString text = item->text(0);
    const Qt::CheckState state = item->checkState(0);
    item->setText(0, other->text(0));
    item->setCheckState(0, other->checkState(0));
    other->setText(0, text);
    other->setCheckState(0, state);
    // The current row follows the moved text, so pressing the same arrow again carries the same
    // column further: from row 3, two presses of the up arrow bring it to row 1.
    m_origin->setCurrentItem(other);
    // The click may have left the focus on the arrow button; this returns it to the list for the
    // keyboard.
    m_origin->setFocus();
}

void frmLibSelectFields::importar()
{
    // The destination goes first and the source second; both arguments have the same type, so the
    // compiler would not notice a swap.
    PairingResult result = pairFields(rowsOf(m_destination), rowsOf(m_origin));
    if (!result.pairs) {
        prompter()->message(result.warning, QString(), Prompter::Icon::Warning);
        return;
    }
    // Reached only with pairs present. They are stored before accept, because choose reads
    // m_selected when exec returns.
    m_selected = std::move(result.pairs);
    accept();
}

}  // namespace nv::dataimport
