#include "printing/preview/frmPreview.h"

#include "controls/widgets/Twips.h"
#include "controls/widgets/UiErrors.h"
#include "printing/preview/QtPainting.h"
#include "printing/preview/QtPrinterBackend.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace nv {

namespace {

enum Shape { BarLeft, Left, Right, RightBar };

// The navigation pictures: black triangles and bars, 10 x 13 pixels.
QIcon navigationIcon(int shape)
{
    QPixmap picture(10, 13);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    QPainterPath triangle;
    const bool pointsLeft = shape == BarLeft || shape == Left;
    const double tip = pointsLeft ? (shape == BarLeft ? 3 : 1) : (shape == RightBar ? 7 : 9);
    const double base = pointsLeft ? tip + 6 : tip - 6;
    triangle.moveTo(tip, 6.5);
    triangle.lineTo(base, 0.5);
    triangle.lineTo(base, 12.5);
    triangle.closeSubpath();
    painter.drawPath(triangle);
    if (shape == BarLeft)
        painter.drawRect(QRectF(0, 0.5, 2, 12));
    if (shape == RightBar)
        painter.drawRect(QRectF(8, 0.5, 2, 12));
    return QIcon(picture);
}

QIcon printIcon()
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(4, 1, 8, 5);
    painter.setBrush(Qt::lightGray);
    painter.drawRect(1, 6, 14, 6);
    painter.setBrush(Qt::white);
    painter.drawRect(4, 10, 8, 5);
    return QIcon(picture);
}

class StandardPrintServices {
public:
    static PrintServices make()
    {
        return {std::make_shared<QtTextMeasurer>(), std::make_shared<QtPrinterBackend>(),
                std::make_shared<DialogPreviewHost>()};
    }
};

}  // namespace

PrintServices PrintServices::standard()
{
    return StandardPrintServices::make();
}

std::optional<PrintTarget> choosePrintTarget(QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    PrintTarget target;
    if (printer.outputFormat() == QPrinter::PdfFormat)
        target.outputFile = printer.outputFileName();
    else
        target.printerName = printer.printerName();
    target.copies = printer.copyCount();
    if (!target.isFile() && target.printerName.isEmpty())
        return std::nullopt;
    return target;
}

frmPreview::frmPreview(PreviewPages& pages, PrintTargetChooser chooser, QWidget* parent)
    : QDialog(parent), m_pages(pages), m_chooser(std::move(chooser))
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("Vista Previa"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);

    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("Toolbar1"));
    toolbar->setMovable(false);
    auto* printAction = toolbar->addAction(printIcon(), QString());
    printAction->setObjectName(QStringLiteral("btnPrint"));
    printAction->setToolTip(QStringLiteral("Imprimir reporte"));
    printAction->setShortcut(QKeySequence::Print);
    connect(printAction, &QAction::triggered, this, [this] { runGuarded(objectName(), [this] { print(); }); });

    m_page = new QLabel;
    m_page->setObjectName(QStringLiteral("Picture2"));
    m_viewport = new QScrollArea;
    m_viewport->setObjectName(QStringLiteral("Picture1"));
    m_viewport->setWidget(m_page);
    m_viewport->setWidgetResizable(false);
    m_viewport->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_viewport->verticalScrollBar()->setObjectName(QStringLiteral("VScroll1"));
    m_viewport->horizontalScrollBar()->setObjectName(QStringLiteral("HScroll1"));
    // Arrow keys scroll the page while a navigation button has the focus.
    m_viewport->setFocusPolicy(Qt::StrongFocus);

    auto* navigation = new QFrame;
    navigation->setObjectName(QStringLiteral("Frame1"));
    navigation->setFrameShape(QFrame::NoFrame);
    auto* row = new QHBoxLayout(navigation);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(1);
    m_pageNumber = new QLineEdit;
    m_pageNumber->setObjectName(QStringLiteral("Text1"));
    m_pageNumber->setReadOnly(true);
    m_pageNumber->setFixedWidth(twips(510) + 8);
    m_pageNumber->setAlignment(Qt::AlignCenter);
    row->addWidget(navigationButton("cmdPrior", BarLeft, 0));
    row->addWidget(navigationButton("cmdPrev", Left, 1));
    row->addWidget(m_pageNumber);
    row->addWidget(navigationButton("cmdNext", Right, 2));
    row->addWidget(navigationButton("cmdLast", RightBar, 3));
    row->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addWidget(m_viewport, 1);
    layout->addWidget(navigation);

    setMinimumSize(twips(3264), twips(3264));
    resize(twips(7860), twips(5130));

    drawPage();
}

QToolButton* frmPreview::navigationButton(const char* name, int shape, qint32 code)
{
    auto* button = new QToolButton;
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(navigationIcon(shape));
    button->setIconSize(QSize(10, 13));
    button->setFixedSize(twips(300) + 2, twips(300) + 2);
    button->setFocusPolicy(Qt::StrongFocus);
    connect(button, &QToolButton::clicked, this,
            [this, name, code] { runGuarded(QString::fromLatin1(name), [this, code] { request(code); }); });
    return button;
}

void frmPreview::request(qint32 code)
{
    if (m_pages.loadPage(code))
        drawPage();
    m_pageNumber->setText(QString::number(m_pages.currentPage()));
}

void frmPreview::drawPage()
{
    // Drawn once per request; scrolling and repainting only show the picture.
    const double scaleX = logicalDpiX() / 1440.0;
    const double scaleY = logicalDpiY() / 1440.0;
    m_picture = QPixmap(qMax(1, qRound(m_pages.pageWidth() * scaleX)), qMax(1, qRound(m_pages.pageHeight() * scaleY)));
    m_picture.fill(Qt::white);
    {
        QPainter painter(&m_picture);
        painter.setRenderHint(QPainter::TextAntialiasing);
        PainterSurface surface(painter, m_pages.leftMargin(), m_pages.topMargin());
        m_pages.drawCurrentPage(surface);
    }
    m_page->setPixmap(m_picture);
    m_page->resize(m_picture.size());
    m_pageNumber->setText(QString::number(m_pages.currentPage()));
}

void frmPreview::print()
{
    const std::optional<PrintTarget> target = m_chooser(this);
    if (target)
        m_pages.sendPrint(*target);
}

void DialogPreviewHost::show(PreviewPages& pages)
{
    frmPreview window(pages);
    window.exec();
}

}  // namespace nv
