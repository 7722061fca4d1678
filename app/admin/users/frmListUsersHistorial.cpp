/*
 * Shows one user's access history as plain lines in a modal list. LoadList() turns each row into
 * text through lineOf() and returns when the window closes.
 */
#include "app/admin/users/frmListUsersHistorial.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace nv {

frmListUsersHistorial::frmListUsersHistorial(QWidget* parent) : LibraryDialog(parent), m_list1(new QListWidget(this))
{
    setObjectName(QStringLiteral("frmListUsersHistorial"));
    setWindowTitle(QStringLiteral("Historial"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(480, 360);
    m_list1->setObjectName(QStringLiteral("List1"));
    QPushButton* print = makeButton(QStringLiteral("Command1"), QStringLiteral("Imprimir"));
    QPushButton* close = makeButton(QStringLiteral("Command2"), QStringLiteral("Cerrar"));
    setKeyButtons(nullptr, close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list1, 1);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

// A row without a usable time gets an empty time text, so its line begins with the blank and then
// the event. An entry of 5 March 2024 at midnight reads "05/03/2024 " plus the event; at 14:07:09
// it reads "05/03/2024 14:07:09 " plus the event.
QString frmListUsersHistorial::lineOf(const clsUsers::HistoryEntry& row)
{
    const bool none = row.timeevent.isNull() || row.timeevent.isEmpty();
    const QDateTime time = none ? QDateTime() : row.timeevent.toDateTime();
    QString text;
    if (time.isValid())
        text = time.time() == QTime(0, 0) ? time.toString(QStringLiteral("dd/MM/yyyy"))
                                          : time.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    return text + u' ' + row.event;
}

void frmListUsersHistorial::LoadList(const QList<clsUsers::HistoryEntry>& rows)
{
    // Clearing first keeps a second call from adding its rows below the earlier ones.
    m_list1->clear();
    for (const clsUsers::HistoryEntry& row : rows)
        m_list1->addItem(lineOf(row));
    exec();
}

}  // namespace nv
