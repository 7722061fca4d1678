/*
 * Gathers a period and the kinds of records for a branch export, then runs the export inside the
 * button's click. The constructor fills the file and branch boxes from the exporter's company, and
 * generar() writes the choices back to the exporter before starting it. The exporter is held by
 * reference, so it must outlive the window. One press of the button ends the window, whether the
 * export ran, was refused for a blank branch code or raised an NvError.
 */
#include "app/tools/frmExport.h"

#include "controls/widgets/DateBox.h"
#include "controls/widgets/Twips.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/company/BranchCode.h"
#include "exchange/sync/clsSincExport.h"
#include "library/clsLibraryString.h"
#include "platform/errors/ErrorReporter.h"
#include "platform/prompts/Prompter.h"
#include "runtime/NvError.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace nv {

namespace {

QDateEdit* datePicker(const QString& name, const QDate& date, QWidget* parent)
{
    auto* picker = new DateBox(parent);
    picker->setObjectName(name);
    picker->setDate(date);
    return picker;
}

}  // namespace

frmExport::frmExport(clsSincExport& exporter, QWidget* parent)
    : RunDialog(parent),
      m_exporter(exporter),
      m_fileName(new QLineEdit(this)),
      m_sucursal(new QLineEdit(this)),
      m_partidas(new QCheckBox(QStringLiteral("Transferir partidas contables"), this)),
      m_transacciones(new QCheckBox(QStringLiteral("Transferir transacciones"), this)),
      m_generar(new QPushButton(QStringLiteral("Generar"), this)),
      m_cerrar(new QPushButton(QStringLiteral("Cerrar"), this))
{
    setObjectName(QStringLiteral("frmExport"));
    setWindowTitle(QStringLiteral("Exportar"));
    // CustomizeWindowHint drops the default decorations, so the title and the close button named
    // here are the ones asked for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    m_fileName->setObjectName(QStringLiteral("txtFilename"));
    m_fileName->setReadOnly(true);
    auto* pick = new QPushButton(QStringLiteral("..."), this);
    pick->setObjectName(QStringLiteral("Command3"));
    pick->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    // Push buttons inside a QDialog are auto-default unless told otherwise, and would take Enter
    // themselves; with this off the key reaches RunDialog::keyPressEvent.
    pick->setAutoDefault(false);
    m_sucursal->setObjectName(QStringLiteral("txtSucursal"));
    m_sucursal->setMaxLength(2);
    m_sucursal->setEnabled(false);

    auto* frame = new QGroupBox(QStringLiteral("Periodo "), this);
    frame->setObjectName(QStringLiteral("frame1"));
    // Read once, so both ends of the period come from the same month even when midnight passes in
    // between.
    const QDate today = QDate::currentDate();
    m_first = datePicker(QStringLiteral("DTPicker1"), clsLibraryString::BeginMonth(today), frame);
    m_last = datePicker(QStringLiteral("DTPicker2"), clsLibraryString::EndMonth(today), frame);
    auto* period = new QHBoxLayout(frame);
    // label() makes the caption a child of the dialog; adding it to the frame's layout moves it
    // into the frame.
    period->addWidget(label(QStringLiteral("Label1"), QStringLiteral("Inicial:")));
    period->addWidget(m_first);
    period->addSpacing(twips(240));
    period->addWidget(label(QStringLiteral("Label2"), QStringLiteral("Final:")));
    period->addWidget(m_last);
    period->addStretch();

    m_partidas->setObjectName(QStringLiteral("chkTransferirPartidas"));
    m_transacciones->setObjectName(QStringLiteral("chkTransferirTransacciones"));
    m_transacciones->setChecked(true);
    m_generar->setObjectName(QStringLiteral("Command1"));
    m_cerrar->setObjectName(QStringLiteral("Command2"));
    m_generar->setAutoDefault(false);
    m_cerrar->setAutoDefault(false);

    auto* grid = new QGridLayout;
    // The file button shows a picture: its letter is its label's.
    QLabel* companyLabel = label(QStringLiteral("Label3"), QStringLiteral("&Seleccione empresa:"));
    companyLabel->setBuddy(pick);
    grid->addWidget(companyLabel, 0, 0);
    grid->addWidget(m_fileName, 0, 1);
    grid->addWidget(pick, 0, 2);
    grid->addWidget(label(QStringLiteral("Label4"), QStringLiteral("Codigo Sucursal:")), 1, 0);
    auto* code = new QHBoxLayout;
    m_sucursal->setFixedWidth(twips(600));
    code->addWidget(m_sucursal);
    code->addStretch();
    grid->addLayout(code, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_generar);
    buttons->addWidget(m_cerrar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(frame);
    layout->addWidget(m_partidas);
    layout->addWidget(m_transacciones);
    layout->addLayout(buttons);
    setMinimumWidth(twips(9000));

    connect(m_generar, &QPushButton::clicked, this, [this] { generar(); });
    connect(m_cerrar, &QPushButton::clicked, this, [this] { close(); });

    // Without a company both boxes stay empty and the window still opens.
    if (const auto& company = m_exporter.Empresa()) {
        m_fileName->setText(company->FileName());
        m_sucursal->setText(m_exporter.branchCode());
    }
}

frmExport::~frmExport() = default;

// The last case also takes neither box checked, so that gives InclRecTrans, the same as the
// window's opening state with only the transactions box checked.
qint32 frmExport::inclRecords() const
{
    if (m_partidas->isChecked() && m_transacciones->isChecked())
        return exchange::InclRecAll;
    return m_partidas->isChecked() ? exchange::InclRecPart : exchange::InclRecTrans;
}

void frmExport::generar()
{
    // A click delivered while an export is still on the stack ends here.
    if (running())
        return;
    setRunning(true);
    m_generar->setEnabled(false);
    try {
        // SincExportData takes no arguments, so the kinds and dates have to be in the exporter
        // before it is called.
        m_exporter.setInclRecords(inclRecords());
        m_exporter.setInitDate(m_first->date());
        m_exporter.setEnddate(m_last->date());
        // The code is read from the exporter, since the box only displays it. One made of spaces
        // counts as blank: the message is shown and nothing is exported.
        if (m_exporter.branchCode().trimmed().isEmpty())
            prompter()->message(branchcode::BlankText, QString());
        else
            m_exporter.SincExportData();
    } catch (const NvError& error) {
        // The caught error is const, so a copy takes the suffix that tells where it passed: "X" is
        // reported as "X.lFrmExport_OKClick".
        NvError reported = error;
        reported.setDescription(error.description() + QStringLiteral(".lFrmExport_OKClick"));
        errorReporter()->report(reported, QStringLiteral("clsSincExport"), false);
    }
    // Must come before close(), because RunDialog::closeEvent ignores the request while the flag
    // is set.
    setRunning(false);
    m_generar->setEnabled(true);
    close();
}

void SincExportDataUI(clsSincExport& exporter, QWidget* parent)
{
    // exec() returns only once the window is closed, so the local window and its reference to the
    // exporter end within this call.
    frmExport window(exporter, parent);
    window.exec();
}

}  // namespace nv
