#pragma once

#include "printing/preview/PageSurface.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace nv {

// Where a job goes: a printer by name (empty: the current printer) or a PDF file.
struct PrintTarget {
    QString printerName;
    QString outputFile;
    int copies = 1;
    QString documentName = {};  // the job's title

    bool isFile() const { return !outputFile.isEmpty(); }
};

// The page of one page model, in twips. Orientation 1 portrait, 2 landscape,
// anything else leaves the printer in its own orientation.
struct PageSetup {
    qint32 orientation = VPOrientationPortrait;
    qint32 pageWidth = twip::ShortSide;
    qint32 pageHeight = twip::LetterLong;
    qint32 leftMargin = 0;
    qint32 topMargin = 0;

    bool operator==(const PageSetup&) const = default;
};

struct PrinterMargins {
    qint32 left = twip::NoPrinterMargin;
    qint32 top = twip::NoPrinterMargin;
    qint32 bottom = twip::NoPrinterMargin;
};

// One print job. Ending it sends it whole; a job destroyed before it ended is
// abandoned and nothing of it reaches the printer.
class PrintJob {
public:
    virtual ~PrintJob() = default;
    // The page height the device took for the current page, in twips.
    virtual double reportedPageHeight() const = 0;
    virtual PageSurface& surface() = 0;
    // Starts the next page with its own setup.
    virtual void newPage(const PageSetup& setup) = 0;
    virtual void end() = 0;
};

// The printers of the system and the jobs sent to them.
class PrinterBackend {
public:
    virtual ~PrinterBackend() = default;
    virtual QStringList printers() const = 0;
    // The system's default printer, else the first listed; empty without printers.
    virtual QString currentPrinter() const = 0;
    // The printer's unprintable margins; none without printers.
    virtual std::optional<PrinterMargins> printerMargins(const QString& printer) const = 0;
    // Opens a job on the target's printer (a listed name) or file, with the
    // setup of its first page. Raises NvError when the device refuses.
    virtual std::unique_ptr<PrintJob> begin(const PrintTarget& target, const PageSetup& firstPage) = 0;
};

}  // namespace nv
