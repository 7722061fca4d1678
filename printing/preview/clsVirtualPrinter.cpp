/*
 * Collects texts and rules into a page model, lays them out on pages and hands the pages to a
 * preview or a print job. Display and DrawLine fill m_items; before output, prepareOutput derives
 * the page and body size, and PagePlan then gives each item its page. There are two layouts, the
 * positional strip and the paginated table, and m_paginated equal to 2 marks a model that has
 * switched to the second. Several models can go out as one job, each planned on its own page
 * setup. Previews keep their current page and count in shared state and can start a print
 * themselves.
 */
#include "printing/preview/clsVirtualPrinter.h"

#include "platform/errors/ReportedStep.h"
#include "platform/prompts/Prompter.h"
#include "runtime/NvError.h"

#include <algorithm>
#include <limits>

namespace nv {

namespace {

const QString Source = QStringLiteral("clsVirtualPrinter");

QString procedure(const char* name)
{
    return Source + QLatin1Char('.') + QLatin1String(name);
}

// Callers add and subtract in 64 bits and narrow here, so a result outside the 32-bit range raises
// Overflow instead of wrapping.
qint32 checked(qint64 value)
{
    if (value > std::numeric_limits<qint32>::max() || value < std::numeric_limits<qint32>::min())
        throw NvError::runtime(rt::Overflow);
    return qint32(value);
}

// The run time's Trim: spaces only.
QString trimSpaces(const QString& text)
{
    // Text made only of spaces ends with first equal to last and gives an empty string; tabs and
    // other white space are kept.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

bool knownOrientation(qint32 orientation)
{
    return orientation == VPOrientationPortrait || orientation == VPOrientationLandscape;
}

const QString NoPrinterText = QStringLiteral(
    "No hay una impresora disponible: el servidor de impresión no responde o no tiene impresoras instaladas.");

void sayNoPrinter(const QString& more = {})
{
    prompter()->message(more.isEmpty() ? NoPrinterText : NoPrinterText + QLatin1Char(' ') + more,
                        QStringLiteral("Imprimir"), Prompter::Icon::Warning);
}

}  // namespace

// The page requests of one shown preview. The first page of `Preview` follows
// the strip; later requests follow the paginated table once the model is in
// paginated mode.
class clsVirtualPrinter::PreviewSession : public PreviewPages {
public:
    // Both plans are made up front from m_bodyHeight, so prepareOutput must have run on the
    // printer. The plans hold item positions in m_items, not the items, and the session keeps a
    // reference to the printer, which must outlive it.
    PreviewSession(clsVirtualPrinter& printer, bool paginatedFirstPage)
        : m_printer(printer),
          m_paginatedPlan(printer.paginate()),
          m_positionalPlan(printer.positionalPlan()),
          m_paginatedFirstPage(paginatedFirstPage)
    {
        // The count follows the model's mode, not the layout of the first page. An empty model has
        // no planned pages but still counts as 1, so the preview shows a blank page.
        const PagePlan& counted = printer.m_paginated == 2 ? m_paginatedPlan : m_positionalPlan;
        printer.m_pageCount = std::max<qint32>(1, counted.pageCount());
        printer.m_currentPage = 1;
    }

    qint32 pageCount() const override { return m_printer.m_pageCount; }
    qint32 currentPage() const override { return m_printer.m_currentPage; }
    qint32 pageWidth() const override { return m_printer.m_pageWidth; }
    qint32 pageHeight() const override { return m_printer.m_pageHeight; }
    qint32 leftMargin() const override { return m_printer.m_leftMargin; }
    qint32 topMargin() const override { return m_printer.m_topMargin; }

    bool loadPage(qint32 code) override
    {
        // Codes: 0 first, 1 previous, 2 next, 3 last. A refused move returns false before anything
        // changes, so the shown page and m_requested stay as they were.
        qint32& current = m_printer.m_currentPage;
        const qint32 count = m_printer.m_pageCount;
        switch (code) {
        case 0: current = 1; break;
        case 1:
            if (current <= 1)
                return false;
            --current;
            break;
        case 2:
            if (current >= count)
                return false;
            ++current;
            break;
        case 3: current = count; break;
        default: return false;
        }
        // Never cleared again: any accepted request, even code 0 while on page 1, makes drawing
        // follow the model's mode from then on.
        m_requested = true;
        return true;
    }

    void drawCurrentPage(PageSurface& surface) const override
    {
        const bool paginated = m_requested ? m_printer.m_paginated == 2 : m_paginatedFirstPage;
        (paginated ? m_paginatedPlan : m_positionalPlan).drawPage(m_printer.m_currentPage, m_printer.m_items, surface);
    }

    QString documentName() const override { return m_printer.m_documentName; }

    void sendPrint(const PrintTarget& target) override
    {
        // Printing plans the model again instead of using the session's plans, since the strip
        // printer takes its body height from the device.
        if (m_printer.m_paginated == 2)
            m_printer.SendToPrinterA(target);
        else
            m_printer.SendToPrinter(target);
    }

private:
    clsVirtualPrinter& m_printer;
    PagePlan m_paginatedPlan;
    PagePlan m_positionalPlan;
    bool m_paginatedFirstPage;
    bool m_requested = false;
};

// Writes planned page models as one job: composed first, then sent whole; a
// failure abandons the job.
class clsVirtualPrinter::JobWriter {
public:
    // The model is borrowed and must outlive the part. The plan refers to items by position, so
    // the model's items must keep their order until the part is drawn.
    struct Part {
        const clsVirtualPrinter* model;
        PagePlan plan;
    };

    // Each model paginated on its own page setup.
    static std::vector<Part> plan(const QList<clsVirtualPrinter*>& models)
    {
        std::vector<Part> parts;
        for (clsVirtualPrinter* model : models) {
            // Sets the body height that paginate() reads. As every model is planned before a
            // device is opened, an overflow in the last one still leaves no job begun.
            model->prepareOutput();
            PagePlan plan = model->paginate();
            model->m_pageCount = plan.pageCount();
            parts.push_back({model, std::move(plan)});
        }
        return parts;
    }

    // The device opens at the first page that exists, so models without pages are skipped and no
    // pages at all means no job. Parts of 2, 0 and 3 pages give one begin and four newPage calls.
    // An exception on the way destroys the job before end(), which abandons it.
    static void write(PrinterBackend& backend, const PrintTarget& target, const std::vector<Part>& parts)
    {
        std::unique_ptr<PrintJob> job;
        for (const Part& part : parts) {
            const PageSetup setup = part.model->pageSetup();
            for (qint32 page = 1; page <= part.plan.pageCount(); ++page) {
                if (job)
                    job->newPage(setup);
                else
                    job = backend.begin(target, setup);
                part.plan.drawPage(page, part.model->m_items, job->surface());
            }
        }
        if (job)
            job->end();
    }
};

// The pages of a job that found no printer, shown one after another; its
// print request sends them all as one job to the target chosen then.
class clsVirtualPrinter::JobPreview : public PreviewPages {
public:
    explicit JobPreview(std::vector<JobWriter::Part> parts) : m_parts(std::move(parts))
    {
        // Adds up the pages of all parts, with 1 as the least, so that there is a page to show
        // even when every model is empty.
        for (const JobWriter::Part& part : m_parts)
            m_pageCount += part.plan.pageCount();
        m_pageCount = std::max<qint32>(1, m_pageCount);
    }

    qint32 pageCount() const override { return m_pageCount; }
    qint32 currentPage() const override { return m_current; }
    qint32 pageWidth() const override { return partOfPage().model->m_pageWidth; }
    qint32 pageHeight() const override { return partOfPage().model->m_pageHeight; }
    qint32 leftMargin() const override { return partOfPage().model->m_leftMargin; }
    qint32 topMargin() const override { return partOfPage().model->m_topMargin; }

    bool loadPage(qint32 code) override
    {
        // The same codes as in PreviewSession, but the page number runs through all parts.
        switch (code) {
        case 0: m_current = 1; return true;
        case 1:
            if (m_current <= 1)
                return false;
            --m_current;
            return true;
        case 2:
            if (m_current >= m_pageCount)
                return false;
            ++m_current;
            return true;
        case 3: m_current = m_pageCount; return true;
        default: return false;
        }
    }

    void drawCurrentPage(PageSurface& surface) const override
    {
        qint32 page = 0;
        const JobWriter::Part& part = partOfPage(&page);
        // With only empty models page 1 lies past the last part's plan, and the surface stays
        // blank.
        if (page >= 1 && page <= part.plan.pageCount())
            part.plan.drawPage(page, part.model->m_items, surface);
    }

    QString documentName() const override { return m_parts.front().model->m_documentName; }

    void sendPrint(const PrintTarget& target) override
    {
        // Resolved again at print time, because the target may now be a file, or a printer may
        // have appeared since the job was refused. The first model's backend takes the whole job.
        const std::optional<PrintTarget> chosen = m_parts.front().model->resolve(target);
        if (!chosen) {
            sayNoPrinter();
            return;
        }
        runReported(procedure("SendToPrinterA1"),
                    [&] { JobWriter::write(*m_parts.front().model->m_services.backend, *chosen, m_parts); });
    }

private:
    // The part that holds the current page, and that page's number within it.
    const JobWriter::Part& partOfPage(qint32* pageInPart = nullptr) const
    {
        // Subtracts the pages of each part until the rest fits. With parts of 2 and 3 pages, page
        // 4 leaves 2 after the first part and so is page 2 of the second. The last part takes
        // whatever remains, which keeps the result defined when there are no pages.
        qint32 page = m_current;
        for (const JobWriter::Part& part : m_parts) {
            if (page <= part.plan.pageCount() || &part == &m_parts.back()) {
                if (pageInPart)
                    *pageInPart = page;
                return part;
            }
            page -= part.plan.pageCount();
        }
        return m_parts.front();
    }

    std::vector<JobWriter::Part> m_parts;
    qint32 m_pageCount = 0;
    qint32 m_current = 1;
};

clsVirtualPrinter::clsVirtualPrinter()
    : clsVirtualPrinter(PrintServices::standard())
{
}

// m_font starts as the same object as m_defaultFont, so a change made through one shows in the
// other.
clsVirtualPrinter::clsVirtualPrinter(PrintServices services)
    : m_services(std::move(services)), m_defaultFont(std::make_shared<StdFont>()), m_font(m_defaultFont)
{
    runReported(procedure("Class_Initialize"), [this] { startMargins(); });
}

clsVirtualPrinter::~clsVirtualPrinter() = default;

void clsVirtualPrinter::startMargins()
{
    // Margins come from the printer that is current at construction; a different printer chosen
    // for a job does not change them. Without a printer they keep their initial values.
    const QString printer = m_services.backend->currentPrinter();
    if (printer.isEmpty())
        return;
    if (const std::optional<PrinterMargins> margins = m_services.backend->printerMargins(printer)) {
        m_leftMargin = margins->left;
        m_topMargin = margins->top;
        m_bottomMargin = margins->bottom;
    }
}

void clsVirtualPrinter::setHeightRow(qint32 value)
{
    // The value is stored in 16 bits: 32767 is accepted and 32768 raises Overflow, leaving the old
    // height in place.
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        throw NvError::runtime(rt::Overflow, procedure("HeightRow"));
    m_heightRow = qint16(value);
}

void clsVirtualPrinter::add(ItemRef item)
{
    // Called once for every text of a report: its name is made once.
    static const QString name = procedure("add");
    runReported(name, [&] {
        if (!item)
            throw NvError::runtime(rt::ObjectNotSet);
        m_items.push_back(item);
        // The first text sets m_minTop outright, and later ones can only lower it: X values of
        // 500, 300 and 900 leave 300. Both layouts use it as the content top of the pages that
        // follow a break.
        if (m_firstItem) {
            m_minTop = item->X;
            m_firstItem = false;
        }
        if (item->X < m_minTop)
            m_minTop = item->X;
    });
}

ItemRef clsVirtualPrinter::Display(const QString& text, qint32 X, qint32 Y, FontRef font, qint32 Size,
                                   qint16 Alignment)
{
    ItemRef result;
    static const QString name = procedure("Display");
    const StepOutcome outcome = runReported(name, [&] {
        // The item is built completely before it is published in result, so a failed measurement
        // or an overflow leaves nothing half made in the model.
        auto item = std::make_shared<clsVirtualPrinterItem>();
        item->TypeLine = 0;
        item->X = X;
        item->Y = Y;
        const QString trimmed = trimSpaces(text);
        const qsizetype n = trimmed.size();
        if (n > std::numeric_limits<qint16>::max())
            throw NvError::runtime(rt::Overflow);
        // Measured in the font the text is drawn in.
        const StdFont& measuring = font ? *font : *m_defaultFont;
        const qint32 w = checked(qint64(roundHalfEven(m_services.measurer->width(measuring, trimmed))));
        // This is the width of the whole trimmed text; it is not updated when the text is cut
        // below.
        item->TextWidth = w;
        item->TextHeight = checked(qint64(roundHalfEven(m_services.measurer->height(measuring, text))));
        QString kept = text;
        if (Size > 0 && w > Size) {
            // Cuts in proportion to the excess width without measuring again: 10 characters, 1000
            // wide, in a Size of 750 give 10 x (1 - 250 / 1000) = 7.5, so 7 characters stay. The
            // length comes from the trimmed text, but the cut is taken from the start of the
            // untrimmed one, so leading spaces use up part of it.
            const double k = wholeFloor(double(n) * (1.0 - double(qint64(w) - Size) / double(w)));
            kept = text.left(qsizetype(k));
        }
        item->text = kept;
        // Uses the text after the cut, so the offset fits what is really drawn.
        if (Alignment > 0 && Size > 0)
            item->Y = checked(qint64(Y) + alignOffset(kept, measuring, Size, Alignment));
        // A given font is copied by value, so later changes by the caller do not reach the item.
        // Without one the item shares m_defaultFont and follows its changes.
        if (font)
            *item->Font = *font;
        else
            item->Font = m_defaultFont;
        result = item;
    });
    // When building failed, the caller gets a null reference and the model is unchanged. Otherwise
    // add() runs as a reported step of its own.
    if (!outcome.ran() || !result)
        return {};
    add(result);
    return result;
}

qint32 clsVirtualPrinter::alignOffset(const QString& text, const StdFont& font, qint32 size, qint16 alignment) const
{
    const qint64 w2 = qint64(roundHalfEven(m_services.measurer->width(font, text)));
    // Code 4 centres and code 7 aligns to the right edge; other values leave the text at Y. With
    // size 1000 and a text 601 wide, code 4 gives 399 / 2 rounded down, 199, and code 7 gives 399.
    // A text wider than size gets a negative offset and moves left.
    switch (alignment) {
    case 4: return checked(qint64(wholeFloor(double(size - w2) / 2.0)));
    case 7: return checked(size - w2);
    default: return 0;
    }
}

ItemRef clsVirtualPrinter::DrawLine(qint32 X, qint32 Y, qint32 cols, qint16 Pen)
{
    // TextHeight stays 0, so a rule never counts as crossing the end of a page; only its position
    // decides where it goes.
    auto item = std::make_shared<clsVirtualPrinterItem>();
    item->TypeLine = 1;
    item->X = X;
    item->Y = Y;
    item->LineCols = cols;
    item->LinePen = Pen;
    // Rules go straight into the items: they never set the content top.
    m_items.push_back(item);
    return item;
}

void clsVirtualPrinter::Clear()
{
    // Only the items go. m_minTop and m_firstItem stay, so texts added afterwards can lower the
    // content top but not raise it.
    m_items.clear();
}

void clsVirtualPrinter::computeGeometry()
{
    // m_height counts only when the size is neither Letter nor Office; the short side is the same
    // for all sizes.
    qint32 longSide = m_height;
    if (m_pageSize == VPLetterSize)
        longSide = twip::LetterLong;
    else if (m_pageSize == VPOfficeSize)
        longSide = twip::OfficeLong;
    // Any orientation other than portrait gets the landscape shape. Letter with margins of 720 at
    // top and bottom has a body of 15840 - 1440 = 14400 in portrait and 12240 - 1440 = 10800 in
    // landscape.
    const bool portrait = m_orientation == VPOrientationPortrait;
    m_pageHeight = portrait ? longSide : twip::ShortSide;
    m_pageWidth = portrait ? twip::ShortSide : longSide;
    m_bodyHeight = checked(qint64(m_pageHeight) - m_topMargin - m_bottomMargin);
}

void clsVirtualPrinter::prepareOutput()
{
    if (!m_font)
        m_font = m_defaultFont;
    // Must run before the model is planned or its page setup is read, since both use the sizes
    // stored here.
    computeGeometry();
}

PagePlan clsVirtualPrinter::paginate() const
{
    return PagePlan::paginate(m_items, m_bodyHeight, m_minTop);
}

PagePlan clsVirtualPrinter::positionalPlan() const
{
    return PagePlan::positional(m_items, m_bodyHeight, m_minTop);
}

PageSetup clsVirtualPrinter::pageSetup() const
{
    // An unknown orientation goes out as 0, so the backend never receives a value outside 0, 1 and
    // 2.
    return {knownOrientation(m_orientation) ? m_orientation : 0, m_pageWidth, m_pageHeight, m_leftMargin,
            m_topMargin};
}

std::optional<PrintTarget> clsVirtualPrinter::resolve(const PrintTarget& target) const
{
    PrintTarget chosen = target;
    if (chosen.documentName.isEmpty())
        chosen.documentName = m_documentName;
    // A file needs no printer, so this returns before the backend is asked and works on a system
    // that has none.
    if (chosen.isFile())
        return chosen;
    const QStringList printers = m_services.backend->printers();
    if (printers.isEmpty())
        return std::nullopt;
    const QString current = m_services.backend->currentPrinter();
    // An empty name, or one that does not match a listed printer in exact case, falls back to the
    // current printer. An empty result from this method therefore means that no printer is listed
    // at all.
    if (chosen.printerName.isEmpty() || !printers.contains(chosen.printerName, Qt::CaseSensitive))
        chosen.printerName = current;
    return chosen;
}

void clsVirtualPrinter::SendToPrinterA1(const QString& pPrinterName)
{
    SendToPrinterA1(QList<clsVirtualPrinter*>{this}, pPrinterName);
}

void clsVirtualPrinter::SendToPrinterA1(const QList<clsVirtualPrinter*>& models, const QString& pPrinterName)
{
    // The mark stays on the models afterwards, whether or not the job goes out, so their later
    // previews count and print paginated pages.
    for (clsVirtualPrinter* model : models)
        model->m_paginated = 2;
    if (models.isEmpty())
        return;
    clsVirtualPrinter& first = *models.first();
    const std::optional<PrintTarget> target = first.resolve(PrintTarget{pPrinterName, {}, 1});
    if (!target) {
        previewUnprinted(models);
        return;
    }
    // Checks all models before planning any, so one bad orientation stops the whole job. The error
    // goes straight to the caller, as it is raised outside runReported, and the preview taken when
    // there is no printer skips this check.
    for (clsVirtualPrinter* model : models) {
        if (!knownOrientation(model->m_orientation))
            throw NvError(10001, QStringLiteral("Printer Error"), procedure("SendToPrinterA1"));
    }
    runReported(procedure("SendToPrinterA1"), [&] {
        const std::vector<JobWriter::Part> parts = JobWriter::plan(models);
        JobWriter::write(*first.m_services.backend, *target, parts);
    });
}

void clsVirtualPrinter::previewUnprinted(const QList<clsVirtualPrinter*>& models)
{
    const StepOutcome told = runReported(procedure("SendToPrinterA1"), [] {
        sayNoPrinter(QStringLiteral("Se muestra la vista previa; desde ella puede imprimir a un archivo PDF."));
    });
    // The preview opens only if the message step ran through.
    if (told.ran())
        PreviewA(models);
}

void clsVirtualPrinter::PreviewA(const QList<clsVirtualPrinter*>& models)
{
    if (models.isEmpty())
        return;
    for (clsVirtualPrinter* model : models)
        model->m_paginated = 2;
    runReported(procedure("PreviewA"), [&] {
        // Lives only until show() returns, so the host must be done with the pages by then.
        JobPreview pages(JobWriter::plan(models));
        models.first()->m_services.previewHost->show(pages);
    });
}

void clsVirtualPrinter::SendToPrinterA(const PrintTarget& target)
{
    m_paginated = 2;
    printPlanned(target, false);
}

void clsVirtualPrinter::SendToPrinter(const PrintTarget& target)
{
    printPlanned(target, true);
}

void clsVirtualPrinter::printPlanned(const PrintTarget& target, bool positional)
{
    const QString name = positional ? procedure("SendToPrinter") : procedure("SendToPrinterA");
    const std::optional<PrintTarget> chosen = resolve(target);
    if (!chosen) {
        sayNoPrinter();
        return;
    }
    runReported(name, [&] {
        // A refused orientation: the strip printer reports it, the paginated one
        // prints in the printer's own orientation.
        if (positional && !knownOrientation(m_orientation))
            throw NvError(10001, QStringLiteral("Printer Error"), name);
        prepareOutput();
        // Leaves before a job is opened, so an empty model prints no blank page.
        if (m_items.empty())
            return;
        std::unique_ptr<PrintJob> job = m_services.backend->begin(*chosen, pageSetup());
        // The strip is cut to the page the device really took, which is why the job opens before
        // the plan is made. A reported 15840 with margins of 720 and 720 gives 14400. The value
        // replaces the computed body height until prepareOutput runs again.
        if (positional)
            m_bodyHeight = checked(qint64(roundHalfEven(job->reportedPageHeight())) - m_topMargin - m_bottomMargin);
        const PagePlan plan = positional ? positionalPlan() : paginate();
        m_pageCount = plan.pageCount();
        for (qint32 page = 1; page <= plan.pageCount(); ++page) {
            // begin() has already set up page 1.
            if (page > 1)
                job->newPage(pageSetup());
            plan.drawPage(page, m_items, job->surface());
        }
        job->end();
    });
}

void clsVirtualPrinter::Preview()
{
    preview(false);
}

void clsVirtualPrinter::PreviewA()
{
    m_paginated = 2;
    preview(true);
}

std::unique_ptr<PreviewPages> clsVirtualPrinter::previewPages()
{
    prepareOutput();
    // The session refers to this model and must not outlive it. It starts on the strip layout, as
    // Preview() does.
    return std::make_unique<PreviewSession>(*this, false);
}

void clsVirtualPrinter::preview(bool paginatedFirstPage)
{
    runReported(paginatedFirstPage ? procedure("PreviewA") : procedure("Preview"), [&] {
        prepareOutput();
        PreviewSession session(*this, paginatedFirstPage);
        m_services.previewHost->show(session);
    });
}

}  // namespace nv
