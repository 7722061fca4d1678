#include "app/admin/periods/frmOpenLockDates.h"

#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsLockDates.h"
#include "platform/prompts/Prompter.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace nv {

namespace {

const QString Caption = QStringLiteral("Periodo a cerrar");

QDateEdit* makePicker(QWidget* parent, const QString& name, const QDate& today, int year)
{
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(name);
    picker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    picker->setCalendarPopup(true);
    picker->setDateRange(QDate(year, 1, 1), QDate(year, 12, 31));
    picker->setDate(today);
    return picker;
}

}  // namespace

frmOpenLockDates::frmOpenLockDates(std::shared_ptr<clsAnno> year, const QDate& today, QWidget* parent)
    : PeriodDialog(parent),
      m_year(std::move(year))
{
    setObjectName(QStringLiteral("frmOpenLockDates"));
    setWindowTitle(Caption);
    m_first = makePicker(this, QStringLiteral("dtFechaI"), today, m_year->Year());
    m_last = makePicker(this, QStringLiteral("dtFechaF"), today, m_year->Year());
    auto* save = makeButton(QStringLiteral("cmdSave"), QStringLiteral("Aceptar"));
    auto* close = makeButton(QStringLiteral("cmdClose"), QStringLiteral("Cancelar"));
    setKeyButtons(nullptr, close);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Fecha Inicial:"), m_first);
    fields->addRow(QStringLiteral("Fecha Final:"), m_last);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(save);
    buttons->addWidget(close);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(save, &QPushButton::clicked, this, [this] { handle(Caption, [this] { this->save(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void frmOpenLockDates::Add()
{
    m_closing = true;
    exec();
}

void frmOpenLockDates::Remove()
{
    m_closing = false;
    exec();
}

void frmOpenLockDates::save()
{
    const QDate first = m_first->date();
    const QDate last = m_last->date();
    // A reversed range would close or reopen nothing without a word.
    if (first > last) {
        prompter()->message(QStringLiteral("La fecha inicial no puede ser mayor que la fecha final"), QString(),
                            Prompter::Icon::Critical);
        return;
    }
    clsLockDates& days = *m_year->LockDates();
    if (m_closing)
        days.add(first, last);
    else
        days.Remove(first, last);
    accept();
}

}  // namespace nv
