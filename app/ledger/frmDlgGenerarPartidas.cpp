#include "app/ledger/frmDlgGenerarPartidas.h"

#include "accounting/link/JournalLink.h"
#include "controls/widgets/DateBox.h"
#include "controls/widgets/Twips.h"
#include "controls/widgets/UiErrors.h"
#include "library/clsLibraryString.h"
#include "platform/prompts/Prompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QDateTime>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace nv {

namespace {

const QString WindowName = QStringLiteral("frmDlgGenerarPartidas");

QDateEdit* datePicker(const QString& name, QWidget* parent)
{
    auto* picker = new DateBox(parent);
    picker->setObjectName(name);
    return picker;
}

}  // namespace

frmDlgGenerarPartidas::frmDlgGenerarPartidas(Run run, QWidget* parent)
    : QDialog(parent),
      m_run(std::move(run)),
      m_from(datePicker(QStringLiteral("DTPicker1"), this)),
      m_to(datePicker(QStringLiteral("DTPicker2"), this)),
      m_removeByLink(new QCheckBox(QStringLiteral("Eliminar partidas generadas y luego adicionar una nueva"), this)),
      m_ok(new QPushButton(QStringLiteral("Aceptar"), this)),
      m_cancel(new QPushButton(QStringLiteral("Cerrar"), this)),
      m_details(new QWidget(this)),
      m_log(new QPlainTextEdit(m_details)),
      m_progress(new QProgressBar(m_details))
{
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Generacion de partidas"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* info = new QPlainTextEdit(this);
    info->setObjectName(QStringLiteral("Text1"));
    info->setReadOnly(true);
    // The box wraps the explanation at its own width and is as high as the wrapped text.
    info->setPlainText(QStringLiteral("Este proceso genera las partidas contables de las transacciones que aplican a "
                                      "contabilidad y tiene definido formato de partida, no genera nuevamente las "
                                      "partidas ya existentes."));
    info->setStyleSheet(QStringLiteral("color: red; background-color: palette(tooltip-base);"));
    info->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_info = info;

    auto* range = new QGroupBox(QStringLiteral("Rango Fecha"), this);
    auto* rangeLayout = new QHBoxLayout(range);
    rangeLayout->addWidget(new QLabel(QStringLiteral("Desde:"), range));
    rangeLayout->addWidget(m_from);
    rangeLayout->addWidget(new QLabel(QStringLiteral("Al"), range));
    rangeLayout->addWidget(m_to);

    m_removeByLink->setObjectName(QStringLiteral("chkRemoveByEnlace"));
    m_ok->setObjectName(QStringLiteral("OKButton"));
    m_cancel->setObjectName(QStringLiteral("CancelButton"));
    m_cancel->setAutoDefault(false);
    m_ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);

    m_log->setObjectName(QStringLiteral("txtLog"));
    m_log->setReadOnly(true);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->hide();
    auto* separator = new QFrame(m_details);
    separator->setFrameShape(QFrame::HLine);
    auto* detailsLayout = new QVBoxLayout(m_details);
    detailsLayout->setContentsMargins(0, 0, 0, 0);
    detailsLayout->addWidget(separator);
    detailsLayout->addWidget(new QLabel(QStringLiteral("Detalles del proceso:"), m_details));
    detailsLayout->addWidget(m_log, 1);
    detailsLayout->addWidget(m_progress);
    m_details->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(info);
    layout->addWidget(range);
    layout->addWidget(m_removeByLink);
    layout->addLayout(buttons);
    layout->addWidget(m_details, 1);
    setFixedWidth(twips(7470));
    fitExplanation();

    connect(m_ok, &QPushButton::clicked, this, [this] { runGuarded(WindowName, [this] { start(); }); });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (!m_running)
            accept();
    });
}

frmDlgGenerarPartidas::~frmDlgGenerarPartidas() = default;

void frmDlgGenerarPartidas::GUIGeneratePartidas(const QDate& currentDate)
{
    m_from->setDate(clsLibraryString::BeginMonth(currentDate));
    m_to->setDate(clsLibraryString::EndMonth(currentDate));
    resize(twips(7470), twips(3510));
    exec();
    QCoreApplication::processEvents();
}

void frmDlgGenerarPartidas::fitExplanation()
{
    const QMargins outer = layout()->contentsMargins();
    const int margins = 2 * (m_info->frameWidth() + int(m_info->document()->documentMargin())) + 2;
    const int textWidth = std::max(1, width() - outer.left() - outer.right() - margins);
    const QRect text = m_info->fontMetrics().boundingRect(QRect(0, 0, textWidth, 0), Qt::TextWordWrap,
                                                          m_info->toPlainText());
    m_info->setFixedHeight(text.height() + margins + m_info->fontMetrics().lineSpacing() / 2);
}

void frmDlgGenerarPartidas::AddItemLog(const QString& text)
{
    QString entry;
    if (!m_log->toPlainText().isEmpty())
        entry = QStringLiteral("\n") + QString(31, u'-') + QStringLiteral("\n");
    const QDateTime now = QDateTime::currentDateTime();
    entry += now.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("| ") +
             now.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("| ") + text;
    m_log->moveCursor(QTextCursor::End);
    m_log->insertPlainText(entry);
    m_log->verticalScrollBar()->setValue(m_log->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
}

void frmDlgGenerarPartidas::SetupProgressBar(int minimum, int maximum)
{
    m_progress->setRange(minimum, std::max(minimum, maximum));
    m_progress->setValue(minimum);
}

void frmDlgGenerarPartidas::IncrProgressBar(int n)
{
    m_progress->setValue(m_progress->value() + n);
    if (m_progress->value() >= m_progress->maximum())
        m_progress->hide();
}

void frmDlgGenerarPartidas::start()
{
    if (m_running)
        return;
    m_log->clear();
    m_details->show();
    resize(width(), twips(6495));
    m_progress->show();
    for (QWidget* control : std::initializer_list<QWidget*>{m_from, m_to, m_ok, m_removeByLink})
        control->setEnabled(false);
    QCoreApplication::processEvents();
    m_running = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const BatchProgress progress{[this](const QString& text) { AddItemLog(text); },
                                 [this](int count) { SetupProgressBar(0, count); },
                                 [this] { IncrProgressBar(1); }};
    try {
        m_run(m_from->date(), m_to->date(), progress);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        m_running = false;
        m_progress->hide();
        throw;
    }
    QApplication::restoreOverrideCursor();
    m_running = false;
    // A run with nothing to do never reached the bar's end: it would stay busy.
    m_progress->hide();
    prompter()->message(QStringLiteral("Proceso finalizado, verifique el resultado"), QString(),
                        Prompter::Icon::Information);
}

void frmDlgGenerarPartidas::closeEvent(QCloseEvent* event)
{
    if (m_running) {
        event->ignore();
        return;
    }
    m_progress->hide();
    event->accept();
}

}  // namespace nv
