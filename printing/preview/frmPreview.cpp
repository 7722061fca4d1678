/*
 * Shows the pages of a PreviewPages in a modal window and turns the answer of the print dialog
 * into a PrintTarget. The window holds no pages itself: it asks the model for one by request code
 * and lets it draw into a pixmap, which a scroll area then displays. Page requests and zoom
 * changes both end in drawPage, the one place that renders. The fit mode and the zoom factor
 * together decide the picture's size; while a fit is set, resizing the window works out the zoom
 * again. Printing leaves the picture alone and hands the chosen target back to the model.
 */
#include "printing/preview/frmPreview.h"

#include "controls/widgets/Twips.h"
#include "controls/widgets/UiErrors.h"
#include "printing/preview/QtPainting.h"
#include "printing/preview/QtPrinterBackend.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QScreen>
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

#include <algorithm>
#include <cmath>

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
    // The tip is the x of the triangle's point and the base lies 6 pixels behind it. With a bar
    // the triangle moves inwards: for BarLeft the tip is 3 and the base 9, leaving a pixel free
    // beside the bar at 0 to 2.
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
    // Painting order matters: this body covers the foot of the upper sheet, and the lower sheet
    // drawn next covers part of the body.
    painter.drawRect(1, 6, 14, 6);
    painter.setBrush(Qt::white);
    painter.drawRect(4, 10, 8, 5);
    return QIcon(picture);
}

// Zoom steps: a quarter more or less each.
constexpr double ZoomStep = 1.25;

QAction* textAction(QToolBar* toolbar, const char* name, const QString& text, const QString& tip)
{
    QAction* action = toolbar->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(tip);
    return action;
}

class StandardPrintServices {
public:
    static PrintServices make()
    {
        // The order must follow the members of PrintServices: measurer, backend, preview host.
        // Each call makes new objects.
        return {std::make_shared<QtTextMeasurer>(), std::make_shared<QtPrinterBackend>(),
                std::make_shared<DialogPreviewHost>()};
    }
};

}  // namespace

PrintServices PrintServices::standard()
{
    return StandardPrintServices::make();
}

// Makes a document name usable as one file name: outer blanks go, inner runs of blanks become one,
// and slashes, which would read as folders, become hyphens. " Compras  12/2026 " gives "Compras
// 12-2026"; a blank name gives an empty one.
QString fileNameOf(const QString& documentName)
{
    QString name = documentName.simplified();
    name.replace(u'/', u'-');
    name.replace(u'\\', u'-');
    return name;
}

// Asks for a printer or a PDF file. Returns nothing when the dialog is cancelled, so callers must
// test the result before printing.
std::optional<PrintTarget> choosePrintTarget(QWidget* parent, const QString& documentName)
{
    QPrinter printer(QPrinter::HighResolution);
    // The dialog proposes the name with its extension replaced by ".pdf" ("print.pdf" with no name).
    const QString name = fileNameOf(documentName);
    if (!name.isEmpty())
        printer.setDocName(name + QStringLiteral(".pdf"));
    QPrintDialog dialog(&printer, parent);
    // A PreviewPages prints its whole model, so the dialog must not offer a choice of pages.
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
    // An accepted dialog that names neither a file nor a printer counts as cancelled.
    if (!target.isFile() && target.printerName.isEmpty())
        return std::nullopt;
    return target;
}

// Keeps a reference to the pages, which must therefore outlive the window. The bars and the
// viewport have to exist before firstSize and fittedZoom measure them, so sizing and the first
// drawing come last.
frmPreview::frmPreview(PreviewPages& pages, PrintTargetChooser chooser, QWidget* parent)
    : QDialog(parent), m_pages(pages), m_chooser(std::move(chooser))
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("Vista Previa"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);

    auto* toolbar = new QToolBar(this);
    m_toolbar = toolbar;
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
    // The label keeps the size drawPage gives it, so a page larger than the viewport scrolls
    // instead of being squeezed.
    m_viewport->setWidgetResizable(false);
    m_viewport->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_viewport->verticalScrollBar()->setObjectName(QStringLiteral("VScroll1"));
    m_viewport->horizontalScrollBar()->setObjectName(QStringLiteral("HScroll1"));
    // Tab reaches the page, whose arrow keys then scroll it.
    m_viewport->setFocusPolicy(Qt::StrongFocus);

    auto* navigation = new QFrame;
    m_navigation = navigation;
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
    // The last argument is the code given to loadPage. Note the names: cmdPrior asks for the first
    // page, cmdPrev for the previous one.
    row->addWidget(navigationButton("cmdPrior", BarLeft, 0));
    row->addWidget(navigationButton("cmdPrev", Left, 1));
    row->addWidget(m_pageNumber);
    row->addWidget(navigationButton("cmdNext", Right, 2));
    row->addWidget(navigationButton("cmdLast", RightBar, 3));
    row->addStretch();

    toolbar->addSeparator();
    connect(textAction(toolbar, "btnFitWidth", QStringLiteral("Ancho"), QStringLiteral("Ajustar al ancho de la página")),
            &QAction::triggered, this, [this] { fitTo(Fit::Width); });
    connect(textAction(toolbar, "btnFitPage", QStringLiteral("Página"), QStringLiteral("Ver la página completa")),
            &QAction::triggered, this, [this] { fitTo(Fit::Page); });
    connect(textAction(toolbar, "btnRealSize", QStringLiteral("Tamaño real"), QStringLiteral("Ver la página a 100 %")),
            &QAction::triggered, this, [this] {
                // The fit is dropped first; otherwise the next resize would replace the 100 % by a
                // fitted zoom.
                m_fit = Fit::None;
                setZoom(1.0);
            });
    connect(textAction(toolbar, "btnZoomOut", QStringLiteral("-"), QStringLiteral("Alejar (tecla -)")),
            &QAction::triggered, this, [this] { zoomBy(-1); });
    connect(textAction(toolbar, "btnZoomIn", QStringLiteral("+"), QStringLiteral("Acercar (tecla +)")),
            &QAction::triggered, this, [this] { zoomBy(1); });
    m_zoomText = new QLabel;
    m_zoomText->setObjectName(QStringLiteral("lblZoom"));
    m_zoomText->setMinimumWidth(m_zoomText->fontMetrics().horizontalAdvance(QStringLiteral(" 400 % ")));
    m_zoomText->setAlignment(Qt::AlignCenter);
    toolbar->addWidget(m_zoomText);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addWidget(m_viewport, 1);
    layout->addWidget(navigation);

    setMinimumSize(twips(3264), twips(3264));
    resize(firstSize());
    // Lays the widgets out in the new size now, before the window is shown; fittedZoom would
    // otherwise measure a viewport that has not been resized yet.
    layout->activate();
    m_zoom = fittedZoom();
    drawPage();
}

// Page size in screen pixels at 100 %. A twip is 1/1440 inch, so 12240 twips at 96 dpi give 816
// pixels. At least 1 each way, because the results are used as divisors.
QSize frmPreview::realPageSize() const
{
    return {qMax(1, qRound(m_pages.pageWidth() * logicalDpiX() / 1440.0)),
            qMax(1, qRound(m_pages.pageHeight() * logicalDpiY() / 1440.0))};
}

// The page at its real size with the window's bars around it, within the
// screen; at least the designed size.
QSize frmPreview::firstSize() const
{
    const QScreen* shown = screen();
    const QRect room = shown ? shown->availableGeometry() : QRect(0, 0, 1024, 768);
    const int frame = 2 * m_viewport->frameWidth();
    const QSize chrome(frame + m_viewport->verticalScrollBar()->sizeHint().width(),
                       frame + m_viewport->horizontalScrollBar()->sizeHint().height()
                           + m_toolbar->sizeHint().height() + m_navigation->sizeHint().height());
    const QSize wanted = realPageSize() + chrome;
    const QSize designed(twips(7860), twips(5130));
    // The window frame of the desktop takes its part of the screen too.
    const QSize most(room.width() * 95 / 100, room.height() * 85 / 100);
    // The screen limit is applied last and so wins over the designed size. On a 1366 x 768 area
    // the limit is 1297 x 652, and a taller page has to scroll.
    return wanted.expandedTo(designed).boundedTo(most);
}

// Zoom that the current fit mode asks for; without a fit, the present zoom. It measures the
// viewport as it would be without scroll bars, so the result does not depend on whether they are
// showing. The width fit sets aside room for the vertical bar: 833 pixels less a bar of 17 show an
// 816 pixel page at 1.0.
double frmPreview::fittedZoom() const
{
    const QSize page = realPageSize();
    const QSize room = m_viewport->maximumViewportSize()
                       - QSize(m_viewport->verticalScrollBar()->sizeHint().width(), 0);
    const double byWidth = double(room.width()) / page.width();
    switch (m_fit) {
    case Fit::Width: return byWidth;
    case Fit::Page:
        // The smaller ratio wins, so that both the width and the height fit.
        return std::min(double(m_viewport->maximumViewportSize().width()) / page.width(),
                        double(m_viewport->maximumViewportSize().height()) / page.height());
    case Fit::None: break;
    }
    return m_zoom;
}

void frmPreview::fitTo(Fit fit)
{
    m_fit = fit;
    setZoom(fittedZoom());
}

// Steps multiply, so one in and one out cancel within the limits: 1.0, 1.25, 1.0. Zooming by hand
// ends the fit mode, or a resize would undo it.
void frmPreview::zoomBy(int steps)
{
    m_fit = Fit::None;
    setZoom(m_zoom * std::pow(ZoomStep, steps));
}

void frmPreview::setZoom(double zoom)
{
    zoom = std::clamp(zoom, MinZoom, MaxZoom);
    // Skips rendering when nothing changes, as at a zoom limit or when only the height changes
    // under a width fit. A missing picture is still drawn.
    if (qFuzzyCompare(zoom, m_zoom) && !m_picture.isNull())
        return;
    m_zoom = zoom;
    drawPage();
}

void frmPreview::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Plus:
    // Accepts the equals key too, which on many keyboards carries the plus sign, so Shift is not
    // needed.
    case Qt::Key_Equal:
        zoomBy(1);
        return;
    case Qt::Key_Minus:
        zoomBy(-1);
        return;
    default: QDialog::keyPressEvent(event);
    }
}

void frmPreview::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Before the constructor has drawn the first picture there is nothing to refit.
    if (m_fit != Fit::None && !m_picture.isNull())
        setZoom(fittedZoom());
}

// The click handler keeps the name as a bare pointer and reads it at each click, so pass a string
// literal or something else that outlives the button.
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
    // False means the same page stays, so the picture is still right and is not rendered again.
    if (m_pages.loadPage(code))
        drawPage();
    m_pageNumber->setText(QString::number(m_pages.currentPage()));
}

void frmPreview::drawPage()
{
    // Drawn once per request and zoom; scrolling and repainting only show the picture.
    const QSize real = realPageSize();
    m_picture = QPixmap(qMax(1, qRound(real.width() * m_zoom)), qMax(1, qRound(real.height() * m_zoom)));
    m_picture.fill(Qt::white);
    {
        // The inner block ends the painter before the pixmap is handed to the label.
        QPainter painter(&m_picture);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // The surface draws in real-size pixels. The scale comes from the rounded picture size,
        // not from m_zoom, so the page fills the pixmap exactly: 816 at 0.33 gives 269 pixels and
        // a scale of 269/816.
        painter.scale(double(m_picture.width()) / real.width(), double(m_picture.height()) / real.height());
        PainterSurface surface(painter, m_pages.leftMargin(), m_pages.topMargin());
        m_pages.drawCurrentPage(surface);
    }
    m_page->setPixmap(m_picture);
    // The scroll area does not size the label, so its scroll range follows from this call.
    m_page->resize(m_picture.size());
    m_pageNumber->setText(QString::number(m_pages.currentPage()));
    m_zoomText->setText(QStringLiteral("%1 %").arg(qRound(m_zoom * 100)));
}

void frmPreview::print()
{
    const std::optional<PrintTarget> target = m_chooser(this, m_pages.documentName());
    if (target)
        m_pages.sendPrint(*target);
}

void DialogPreviewHost::show(PreviewPages& pages)
{
    frmPreview window(pages);
    // Named pages name their window too.
    if (const QString name = pages.documentName().simplified(); !name.isEmpty())
        window.setWindowTitle(name);
    // Blocks until the window is closed, so the pages need to live only as long as this call.
    window.exec();
}

}  // namespace nv
