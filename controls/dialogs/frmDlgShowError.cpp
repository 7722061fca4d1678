/*
 * Builds a fixed-size modal dialog with a heading, a one-column list and a close button, and fills
 * the list from a string list. The static showErrors does the whole round: it makes the dialog on
 * the stack, hands the texts to setErrors and blocks in exec until the dialog is closed. Child
 * widgets and layouts belong to the dialog through Qt parenthood, so nothing is deleted by hand.
 */
#include "controls/dialogs/frmDlgShowError.h"

#include "controls/widgets/Twips.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace nv {

frmDlgShowError::frmDlgShowError(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_list(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("frmDlgShowError"));
    setWindowTitle(QStringLiteral("Norvanta"));
    setModal(true);
    setFixedSize(twips(5220), twips(2895));

    auto* label = new QLabel(QStringLiteral("han ocurrido los siguientes errores en la operación efectuada:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setWordWrap(true);

    m_list->setObjectName(QStringLiteral("ListView1"));
    m_list->setColumnCount(1);
    m_list->setHeaderLabels({QStringLiteral("                          Lista de errores")});
    m_list->setRootIsDecorated(false);
    // A stretching last section would size the only column to the view, and the width set below
    // would not hold.
    m_list->header()->setStretchLastSection(false);
    m_list->setColumnWidth(0, twips(7000));  // wider than the list: long texts scroll sideways

    auto* close = new QPushButton(QStringLiteral("Cerrar"), this);
    close->setObjectName(QStringLiteral("Command1"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    // Stretch 1 gives the list the height that the label and the button row leave.
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
}

void frmDlgShowError::setErrors(const QStringList& errors)
{
    m_list->clear();
    for (const QString& error : errors)
        new QTreeWidgetItem(m_list, {error});
}

void frmDlgShowError::showErrors(const QStringList& errors, QWidget* owner)
{
    frmDlgShowError dialog(owner);
    dialog.setErrors(errors);
    dialog.exec();
}

}  // namespace nv
