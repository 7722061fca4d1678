#pragma once

#include "printing/preview/PagePlan.h"
#include "printing/preview/PrinterBackend.h"
#include "printing/preview/TextMeasurer.h"

#include <QList>

#include <functional>
#include <memory>
#include <vector>

namespace nv {

class clsVirtualPrinter;

// The page requests and the print request of a shown preview.
class PreviewPages {
public:
    virtual ~PreviewPages() = default;
    virtual qint32 pageCount() const = 0;
    virtual qint32 currentPage() const = 0;
    // Page request: 0 first, 1 previous, 2 next, 3 last. False when the page
    // shown stays as it is (other codes, previous on the first page, next on the last).
    virtual bool loadPage(qint32 code) = 0;
    virtual void drawCurrentPage(PageSurface& surface) const = 0;
    // Page size in twips, for the page picture.
    virtual qint32 pageWidth() const = 0;
    virtual qint32 pageHeight() const = 0;
    virtual qint32 leftMargin() const = 0;
    virtual qint32 topMargin() const = 0;
    // Prints the whole model on the target chosen in the print dialog.
    virtual void sendPrint(const PrintTarget& target) = 0;
    // What is printed, for the proposed file name and the job's title; empty when unnamed.
    virtual QString documentName() const { return {}; }
};

// Shows a preview modally; the window is ours, tests put in their own.
class PreviewHost {
public:
    virtual ~PreviewHost() = default;
    virtual void show(PreviewPages& pages) = 0;
};

// What a page model measures and prints with.
struct PrintServices {
    std::shared_ptr<const TextMeasurer> measurer;
    std::shared_ptr<PrinterBackend> backend;
    std::shared_ptr<PreviewHost> previewHost;

    // The program's: the Qt measurer, the system's printers and the preview window.
    static PrintServices standard();
};

// The page model: positioned texts and rules on one strip of pages, printed
// or previewed. Positions and sizes are twips.
class clsVirtualPrinter {
public:
    clsVirtualPrinter();
    explicit clsVirtualPrinter(PrintServices services);
    ~clsVirtualPrinter();
    clsVirtualPrinter(const clsVirtualPrinter&) = delete;
    clsVirtualPrinter& operator=(const clsVirtualPrinter&) = delete;

    FontRef Font() const { return m_font; }
    void setFont(FontRef font) { m_font = std::move(font); }
    qint32 Orientation() const { return m_orientation; }
    void setOrientation(qint32 value) { m_orientation = value; }
    qint32 PageSize() const { return m_pageSize; }
    void setPageSize(qint32 value) { m_pageSize = value; }
    qint32 ScaleMode() const { return m_scaleMode; }
    void setScaleMode(qint32 value) { m_scaleMode = value; }
    qint32 HeightRow() const { return m_heightRow; }
    // Raises the overflow error for a value outside 16 bits and keeps the old one.
    void setHeightRow(qint32 value);
    qint32 Height() const { return m_height; }
    void setHeight(qint32 value) { m_height = value; }
    qint32 TopMargin() const { return m_topMargin; }
    void setTopMargin(qint32 value) { m_topMargin = value; }
    qint32 BottomMargin() const { return m_bottomMargin; }
    void setBottomMargin(qint32 value) { m_bottomMargin = value; }
    qint32 LeftMargin() const { return m_leftMargin; }
    void setLeftMargin(qint32 value) { m_leftMargin = value; }
    // What the pages are ("CREDITO FISCAL 1", "Libro de Compras 2026-12"): the
    // print dialog proposes it as the file's name and the printer titles the job with it.
    const QString& DocumentName() const { return m_documentName; }
    void setDocumentName(const QString& name) { m_documentName = name; }

    void add(ItemRef item);
    // Adds a text measured in the font it is drawn in, cut into `Size` and
    // aligned by a grid alignment code (4 centre, 7 right). None on failure.
    ItemRef Display(const QString& text, qint32 X, qint32 Y, FontRef font = {}, qint32 Size = 0,
                    qint16 Alignment = 0);
    ItemRef DrawLine(qint32 X, qint32 Y, qint32 cols, qint16 Pen);
    void Clear();

    // Prints on the printer chosen by name (empty or unknown: the current
    // printer), paginated. Raises 10001 "Printer Error" for an orientation
    // other than portrait or landscape. With no printer at all it says so and
    // shows the pages in the preview, which can still print them to a file.
    void SendToPrinterA1(const QString& pPrinterName = {});
    // Sends several page models as one job, each paginated on its own page setup.
    static void SendToPrinterA1(const QList<clsVirtualPrinter*>& models, const QString& pPrinterName = {});
    // Print requests of the preview: paginated, or page by page along the
    // strip. A printer target with no printer at all is refused with a message.
    void SendToPrinterA(const PrintTarget& target);
    void SendToPrinter(const PrintTarget& target);
    void Preview();
    void PreviewA();
    // Shows several page models one after another, each paginated on its own
    // page setup; the preview's print request sends them as one job.
    static void PreviewA(const QList<clsVirtualPrinter*>& models);
    // The page requests of a preview that outlives this call (a window shown
    // without waiting); the model must outlive them.
    std::unique_ptr<PreviewPages> previewPages();

    // Read-only views of the state the printing and the preview keep.
    const std::vector<ItemRef>& items() const { return m_items; }
    FontRef defaultFont() const { return m_defaultFont; }
    qint32 minTop() const { return m_minTop; }
    qint16 paginated() const { return m_paginated; }
    qint32 pageCount() const { return m_pageCount; }
    qint32 currentPage() const { return m_currentPage; }
    qint32 pageHeight() const { return m_pageHeight; }
    qint32 pageWidth() const { return m_pageWidth; }
    qint32 bodyHeight() const { return m_bodyHeight; }
    // The page geometry the page properties give, without printing.
    void computeGeometry();
    PagePlan paginate() const;
    PagePlan positionalPlan() const;

private:
    class PreviewSession;
    class JobWriter;
    class JobPreview;

    static void previewUnprinted(const QList<clsVirtualPrinter*>& models);

    qint32 alignOffset(const QString& text, const StdFont& font, qint32 size, qint16 alignment) const;
    // Every output starts here: the base font falls back to the default one
    // and the page geometry follows the page properties.
    void prepareOutput();
    PageSetup pageSetup() const;
    void startMargins();
    void preview(bool paginatedFirstPage);
    // Chooses the printer of a target: a file, a listed printer by exact
    // name, else the current printer. Empty without printers.
    std::optional<PrintTarget> resolve(const PrintTarget& target) const;
    void printPlanned(const PrintTarget& target, bool positional);

    PrintServices m_services;
    std::vector<ItemRef> m_items;
    FontRef m_defaultFont;
    FontRef m_font;
    qint32 m_orientation = 0;
    qint32 m_pageSize = 0;
    qint32 m_scaleMode = 0;
    qint16 m_heightRow = 0;
    qint32 m_height = twip::LetterLong;
    qint32 m_topMargin = twip::NoPrinterMargin;
    qint32 m_bottomMargin = twip::NoPrinterMargin;
    qint32 m_leftMargin = twip::NoPrinterMargin;
    bool m_firstItem = true;
    qint32 m_minTop = 0;
    qint32 m_pageHeight = 0;
    qint32 m_pageWidth = 0;
    qint32 m_bodyHeight = 0;
    qint32 m_pageCount = 0;
    qint32 m_currentPage = 0;
    qint16 m_paginated = 0;
    QString m_documentName;
};

}  // namespace nv
