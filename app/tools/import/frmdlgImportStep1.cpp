/*
 * Shows the given company lines, lets the person pick one and returns the first two characters of
 * its text. The flag m_choice tells a confirmed pick from a cancelled one, because the list keeps
 * its current row in both cases.
 */
#include "app/tools/import/frmdlgImportStep1.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace nv::dataimport {

frmdlgImportStep1::frmdlgImportStep1(const QStringList& companies, QWidget* parent)
    : QDialog(parent), m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("frmdlgImportStep1"));
    setWindowTitle(QStringLiteral("Importar"));
    m_list->setObjectName(QStringLiteral("List1"));
    m_list->addItems(companies);
    // A row is selected from the start, so "Siguiente >" works without a click in the list.
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);

    auto* caption = new QLabel(QStringLiteral("Seleccione la empresa a importar"), this);
    caption->setObjectName(QStringLiteral("Label1"));
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(10.5);
    caption->setFont(font);
    caption->setStyleSheet(QStringLiteral("color: red;"));
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(caption);
    frameLayout->addWidget(m_list, 1);

    auto* next = new QPushButton(QStringLiteral("Siguiente >"), this);
    next->setObjectName(QStringLiteral("Command2"));
    // As the default button it also answers Enter.
    next->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("Command3"));
    cancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(next);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame, 1);
    layout->addLayout(buttons);
    resize(380, 300);

    connect(next, &QPushButton::clicked, this, [this] {
        m_choice = true;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // A double click presses the button, so both ways of confirming set the flag through the same
    // handler.
    connect(m_list, &QListWidget::itemDoubleClicked, next, &QPushButton::click);
}

QString frmdlgImportStep1::choose()
{
    m_choice = false;
    exec();
    const QListWidgetItem* row = m_list->currentItem();
    // "12-Norte" gives "12" and "7-Sur" gives "7-", hyphen included, so the caller has to compare
    // in the same form. Without confirmation, or with an empty list, the answer is empty.
    return m_choice && row ? row->text().left(2) : QString();
}

}  // namespace nv::dataimport
