/*
 * Asks for a first and a last day in one modal dialog and closes or reopens that range in the
 * year's clsLockDates. Add() and Remove() set m_closing and the caption before exec(), and save()
 * reads the flag when "Aceptar" is pressed. A refused range or an exception skips accept(), so the
 * dialog is not closed by it.
 */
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

// The reopening is captioned for what it does: the same box closes and reopens days.
const QString ClosingCaption = QStringLiteral("Periodo a cerrar");
const QString ReopeningCaption = QStringLiteral("Periodo a reabrir");

}  // namespace

frmOpenLockDates::frmOpenLockDates(std::shared_ptr<clsAnno> year, const QDate& today, QWidget* parent)
    : PeriodDialog(parent),
      m_year(std::move(year))
{
    setObjectName(QStringLiteral("frmOpenLockDates"));
    setWindowTitle(ClosingCaption);
    // Closed days belong to the working year's file.
    m_first = makePicker(QStringLiteral("dtFechaI"), today);
    m_last = makePicker(QStringLiteral("dtFechaF"), today);
    for (QDateEdit* picker : {m_first, m_last}) {
        // The year must not be null here. Dates outside it are clamped: with 2023 as the working
        // year, a `today` of 15/03/2024 shows as 31/12/2023.
        picker->setDateRange(QDate(m_year->Year(), 1, 1), QDate(m_year->Year(), 12, 31));
        picker->setDate(today);
    }
    auto* save = makeButton(QStringLiteral("cmdSave"), QStringLiteral("Aceptar"));
    auto* close = makeButton(QStringLiteral("cmdClose"), QStringLiteral("Cancelar"));
    setKeyButtons(nullptr, close);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Fecha Inicial:"), m_first);
    fields->addRow(QStringLiteral("Fecha Final:"), m_last);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttonColumn({save, close}));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The local button `save` hides the method's name in this scope, hence this->save(). The title
    // is read at the click, so it is the caption of the current mode.
    connect(save, &QPushButton::clicked, this, [this] { handle(windowTitle(), [this] { this->save(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void frmOpenLockDates::Add()
{
    m_closing = true;
    setWindowTitle(ClosingCaption);
    exec();
}

void frmOpenLockDates::Remove()
{
    m_closing = false;
    setWindowTitle(ReopeningCaption);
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
    // Equal dates get this far and mean a single day.
    clsLockDates& days = *m_year->LockDates();
    if (m_closing)
        days.add(first, last);
    else
        days.Remove(first, last);
    accept();
}

}  // namespace nv
