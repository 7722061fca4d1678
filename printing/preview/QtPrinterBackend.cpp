/*
 * Runs print jobs through Qt, either on a named printer or into a PDF file, and answers which
 * printers exist and what margins they need. A job sets its device and page layout when it is
 * created, but starts painting only at the first call for its surface. Each further page applies
 * its own setup before the page break, and end() closes the painter and marks the job as sent. A
 * job destroyed without that mark is aborted, and its PDF file is removed.
 */
#include "printing/preview/QtPrinterBackend.h"

#include "printing/preview/QtPainting.h"
#include "runtime/NvError.h"

#include <QFile>
#include <QHash>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace nv {

namespace {

constexpr qint32 PrinterFailure = 482;

NvError printerFailure(const QString& target)
{
    return NvError(PrinterFailure, QStringLiteral("No se puede imprimir en %1").arg(target),
                   QStringLiteral("clsVirtualPrinter"));
}

// A job for a printer that is gone or stopped would wait in its queue unseen:
// the person is told instead.
void requireReady(const QString& printer)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer);
    QString why;
    if (info.isNull())
        why = QStringLiteral("La impresora %1 no existe o el servidor de impresión no responde.");
    else if (info.state() == QPrinter::Error || info.state() == QPrinter::Aborted)
        why = QStringLiteral("La impresora %1 está detenida o no responde; el documento no se envió.");
    if (!why.isEmpty())
        throw NvError(PrinterFailure, why.arg(printer), QStringLiteral("clsVirtualPrinter"));
}

QPageSize pageSizeOf(const PageSetup& setup, bool landscape)
{
    // Twips / 20 gives points. QPageSize describes the sheet upright and the orientation turns it,
    // so a landscape setup is swapped back first: Letter landscape, 15840 wide by 12240 high,
    // becomes 612 x 792 points.
    const double width = (landscape ? setup.pageHeight : setup.pageWidth) / 20.0;
    const double height = (landscape ? setup.pageWidth : setup.pageHeight) / 20.0;
    return QPageSize(QSizeF(width, height), QPageSize::Point, QString(), QPageSize::ExactMatch);
}

class QtPrintJob : public PrintJob {
public:
    QtPrintJob(const PrintTarget& target, const PageSetup& setup)
        : m_file(target.outputFile), m_name(target.isFile() ? target.outputFile : target.printerName)
    {
        if (target.isFile()) {
            m_pdf = std::make_unique<QPdfWriter>(target.outputFile);
            // At 1440 dpi one device unit is one twip, so PainterSurface scales by 1 in a PDF.
            m_pdf->setResolution(1440);
            m_pdf->setCreator(QStringLiteral("Norvanta"));
            m_pdf->setTitle(target.documentName);
            m_device = m_pdf.get();
        } else {
            m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            m_printer->setPrinterName(target.printerName);
            // Puts the painter's origin at the corner of the paper instead of the printable area,
            // which is where the setup's margins count from.
            m_printer->setFullPage(true);
            m_printer->setCopyCount(std::max(1, target.copies));
            m_printer->setDocName(target.documentName);
            m_device = m_printer.get();
        }
        applyLayout(setup);
    }

    ~QtPrintJob() override
    {
        if (m_ended)
            return;
        // Abandoned: nothing of it may reach the printer or stay on disk.
        if (m_painter.isActive()) {
            // Abort has to come before the painter ends, because ending the painter normally
            // completes the job.
            if (m_printer)
                m_printer->abort();
            m_painter.end();
        }
        if (m_pdf) {
            // The writer goes first so that the file is closed before it is deleted.
            m_pdf.reset();
            QFile::remove(m_file);
        }
    }

    double reportedPageHeight() const override
    {
        // Read back from the device after the layout was applied, in points: 792 x 20 = 15840
        // twips for Letter portrait.
        return m_device->pageLayout().fullRect(QPageLayout::Point).height() * 20.0;
    }

    PageSurface& surface() override
    {
        if (!m_surface) {
            if (!m_painter.begin(m_device))
                throw printerFailure(m_name);
            m_surface = std::make_unique<PainterSurface>(m_painter, m_setup.leftMargin, m_setup.topMargin);
        }
        return *m_surface;
    }

    void newPage(const PageSetup& setup) override
    {
        // Qt can break a page only while a painter is active, so painting starts here if nothing
        // was drawn yet. The layout follows before the break because it takes effect on the page
        // that newPage() opens.
        surface();
        applyLayout(setup);
        if (!m_device->newPage())
            throw printerFailure(m_name);
        m_surface->setMargins(setup.leftMargin, setup.topMargin);
    }

    void end() override
    {
        // Makes a job with nothing drawn still give one blank page. If closing fails, m_ended
        // stays false and the destructor treats the job as abandoned.
        surface();
        if (!m_painter.end())
            throw printerFailure(m_name);
        m_ended = true;
    }

private:
    void applyLayout(const PageSetup& setup)
    {
        // m_layoutSet is needed because a first setup equal to the default PageSetup would
        // otherwise never reach the device.
        if (m_setup == setup && m_layoutSet)
            return;
        // Orientation 0 keeps the device's own (portrait) orientation. The
        // parts go one by one: a printer refuses a whole layout whose margins
        // lie inside its unprintable border, while the origin stays the corner.
        const bool landscape = setup.orientation == VPOrientationLandscape;
        if (!m_device->setPageSize(pageSizeOf(setup, landscape)))
            throw printerFailure(m_name);
        m_device->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        // No margins on the device: PainterSurface adds them to every position itself.
        m_device->setPageMargins(QMarginsF(), QPageLayout::Point);
        m_setup = setup;
        m_layoutSet = true;
    }

    QString m_file;
    QString m_name;
    std::unique_ptr<QPdfWriter> m_pdf;
    std::unique_ptr<QPrinter> m_printer;
    QPagedPaintDevice* m_device = nullptr;
    // Declared after the devices and before the surface, so the painter is destroyed before the
    // device it paints on and after the surface that refers to it.
    QPainter m_painter;
    std::unique_ptr<PainterSurface> m_surface;
    PageSetup m_setup;
    bool m_layoutSet = false;
    bool m_ended = false;
};

}  // namespace

QStringList QtPrinterBackend::printers() const
{
    return QPrinterInfo::availablePrinterNames();
}

QString QtPrinterBackend::currentPrinter() const
{
    const QString standard = QPrinterInfo::defaultPrinterName();
    if (!standard.isEmpty())
        return standard;
    const QStringList listed = printers();
    return listed.isEmpty() ? QString() : listed.first();
}

std::optional<PrinterMargins> QtPrinterBackend::printerMargins(const QString& printer) const
{
    // Shared by all backends for the whole run, so a margin changed on the printer later is not
    // seen.
    static QHash<QString, PrinterMargins> known;
    if (printer.isEmpty())
        return std::nullopt;
    if (const auto found = known.constFind(printer); found != known.constEnd())
        return *found;
    QPrinter device(QPrinter::HighResolution);
    device.setPrinterName(printer);
    QPageLayout layout = device.pageLayout();
    layout.setUnits(QPageLayout::Point);
    const QMarginsF minimum = layout.minimumMargins();
    const PrinterMargins margins{qint32(roundHalfEven(minimum.left() * 20)), qint32(roundHalfEven(minimum.top() * 20)),
                                 qint32(roundHalfEven(minimum.bottom() * 20))};
    known.insert(printer, margins);
    return margins;
}

std::unique_ptr<PrintJob> QtPrinterBackend::begin(const PrintTarget& target, const PageSetup& firstPage)
{
    if (!target.isFile())
        requireReady(target.printerName);
    return std::make_unique<QtPrintJob>(target, firstPage);
}

}  // namespace nv
