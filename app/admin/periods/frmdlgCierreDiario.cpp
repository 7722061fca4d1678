/*
 * Closes one day of the working year and then tries to export it. The constructor fills the dialog
 * with the year's user, the proposed day and the given clock time; "Continuar" runs proceed(),
 * which adds the day to the year's clsLockDates before exportDay() starts. The exporter is a
 * component created by name and driven through Qt's property and meta-object calls, so its class
 * need not be known here. When it cannot be created or the branch code is blank, the person gets a
 * message and the day stays closed.
 */
#include "app/admin/periods/frmdlgCierreDiario.h"

#include "app/shell/TargetRegistry.h"
#include "datalayer/company/BranchCode.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/company/clsLockDates.h"
#include "platform/components/ComponentRegistry.h"
#include "platform/prompts/Prompter.h"
#include "runtime/NvError.h"
#include "security/clsUser.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nv {

namespace {

const QString Caption = QStringLiteral("Cierre diario");

QLineEdit* lockedBox(QWidget* parent, const QString& name, const QString& text)
{
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    return box;
}

}  // namespace

// The name under which exportDay() asks the component registry for the exporter; if none is
// created, the day is closed but not exported.
const QString frmdlgCierreDiario::ExporterName = QStringLiteral("TQSINC16.clsSincExport");

frmdlgCierreDiario::frmdlgCierreDiario(std::shared_ptr<clsEmpresa> company, std::shared_ptr<clsAnno> year,
                                       const QDate& workingDate, const QDateTime& now, QWidget* parent)
    : PeriodDialog(parent),
      m_company(std::move(company)),
      m_year(std::move(year))
{
    setObjectName(QStringLiteral("frmdlgCierreDiario"));
    setWindowTitle(Caption);

    auto* note = new QLabel(QStringLiteral("Tome en cuenta que el cierre es necesario para continuar con el dia "
                                           "siguiente, de manera que al cerrar el dia ya no podra hacer cambios en "
                                           "esta fecha"),
                            this);
    note->setObjectName(QStringLiteral("lblNota"));
    note->setWordWrap(true);
    // The text wraps, so this width decides how tall the note becomes in the fixed-size dialog.
    note->setFixedWidth(220);
    auto* shadow = new QGraphicsDropShadowEffect(note);
    shadow->setOffset(1, 1);
    shadow->setBlurRadius(0);
    shadow->setColor(palette().color(QPalette::Mid));
    note->setGraphicsEffect(shadow);

    // Without a year the dialog still opens, with an empty user box; proceed() is what raises the
    // error.
    const auto user = m_year ? m_year->loggedUser() : nullptr;
    m_day = makePicker(QStringLiteral("dtFechaCierre"), workingDate);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Usuario:"), lockedBox(this, QStringLiteral("txtUser"), user ? user->User() : QString()));
    fields->addRow(QStringLiteral("Fecha de cierre:"), m_day);
    // This box and the next show `now` as given to the constructor; they do not run on while the
    // dialog is open.
    fields->addRow(QStringLiteral("Fecha Actual:"),
                   lockedBox(this, QStringLiteral("txtFecha"), now.date().toString(QStringLiteral("dd/MM/yyyy"))));
    fields->addRow(QStringLiteral("Hora Actual:"),
                   lockedBox(this, QStringLiteral("txtHora"), now.time().toString(QStringLiteral("hh:mm:ss"))));

    auto* proceedButton = makeButton(QStringLiteral("Command1"), QStringLiteral("Continuar"));
    auto* leave = makeButton(QStringLiteral("Command2"), QStringLiteral("Salir"));
    setKeyButtons(proceedButton, leave);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(proceedButton);
    buttons->addWidget(leave);
    auto* right = new QVBoxLayout;
    right->addLayout(fields);
    right->addStretch();
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(note);
    layout->addLayout(right, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(proceedButton, &QPushButton::clicked, this, [this] { handle(Caption, [this] { proceed(); }); });
    connect(leave, &QPushButton::clicked, this, &QDialog::reject);
}

void frmdlgCierreDiario::proceed()
{
    if (!m_year)
        throw NvError::runtime(rt::ObjectNotSet, objectName());
    const QDate day = m_day->date();
    // A failed close raises and leaves the dialog open before any export.
    m_year->LockDates()->add(day, day);
    // exportDay() returns normally when it only shows a message, so the dialog closes in that case
    // too.
    exportDay(day);
    accept();
}

QString frmdlgCierreDiario::notExportedText(const QDate& day)
{
    // The two-argument arg() fills both places in one pass, so a percent sign in the second text
    // cannot be taken for a marker. For 15 March 2024 the first line reads "El dia 15/03/2024
    // quedo cerrado."
    return QStringLiteral("El dia %1 quedo cerrado.\r\nLa informacion del dia no se exporto: %2")
        .arg(day.toString(QStringLiteral("dd/MM/yyyy")), branchcode::BlankText);
}

void frmdlgCierreDiario::exportDay(const QDate& day)
{
    const std::unique_ptr<QObject> exporter = componentRegistry().create(ExporterName);
    if (!exporter) {
        prompter()->message(TargetRegistry::PlaceholderText, QString(), Prompter::Icon::Information);
        return;
    }
    // Without a branch code the export writes nothing; the person learns it here, not from the log.
    if (!m_company
        || m_company->GlobalPropertyGet(branchcode::Section, branchcode::Property, QString()).trimmed().isEmpty()) {
        // Reached without a company as well, and a code made only of spaces counts as none.
        prompter()->message(notExportedText(day), QString(), Prompter::Icon::Information);
        return;
    }
    // The range and both objects must be set before SincExportData runs; first and last date are
    // the same day. The exporter gets raw pointers, which the dialog's shared pointers keep alive,
    // and it is destroyed when this method returns.
    exporter->setProperty("InclRecords", 0);
    exporter->setProperty("InitDate", day);
    exporter->setProperty("Enddate", day);
    // invokeMethod() finds the method by name and argument types, so void* here must match the
    // exporter's declaration.
    QMetaObject::invokeMethod(exporter.get(), "setEmpresaObject", Q_ARG(void*, m_company.get()));
    QMetaObject::invokeMethod(exporter.get(), "setAnnoObject", Q_ARG(void*, m_year.get()));
    QMetaObject::invokeMethod(exporter.get(), "SincExportData");
}

}  // namespace nv
