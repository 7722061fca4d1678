#include "printing/preview/tests/PrintRecorders.h"

#include "runtime/NvError.h"

namespace nv::test {

double FakeMeasurer::width(const StdFont& font, const QString& text) const
{
    measured << QStringLiteral("%1@%2").arg(text).arg(font.Size);
    return widths.value(text, 100.0 * text.size());
}

double FakeMeasurer::height(const StdFont&, const QString&) const
{
    return 240;
}

void RecordingSurface::setFont(const StdFont& font)
{
    m_font = QStringLiteral("%1 %2").arg(font.Name).arg(font.Size);
}

void RecordingSurface::text(qint32 across, qint32 down, const QString& text)
{
    ops << QStringLiteral("T %1,%2 %3").arg(across).arg(down).arg(text);
    fonts << m_font;
}

void RecordingSurface::rule(qint32 across, qint32 down, qint32 width, qint32 height)
{
    ops << QStringLiteral("R %1,%2 %3x%4").arg(across).arg(down).arg(width).arg(height);
}

namespace {

class RecordingJob : public PrintJob {
public:
    RecordingJob(RecordingBackend& backend, size_t index, const PageSetup& setup)
        : m_backend(backend), m_index(index)
    {
        startPage(setup);
    }

    double reportedPageHeight() const override
    {
        return m_backend.adjustedPageHeight ? m_backend.adjustedPageHeight : job().pages.back().setup.pageHeight;
    }

    PageSurface& surface() override
    {
        if (int(job().pages.size()) == m_backend.failOnPage)
            throw NvError(482, QStringLiteral("fallo de prueba"));
        return m_surface;
    }

    void newPage(const PageSetup& setup) override
    {
        flush();
        startPage(setup);
    }

    void end() override
    {
        flush();
        job().ended = true;
    }

private:
    RecordedJob& job() const { return (*m_backend.jobs)[m_index]; }

    void startPage(const PageSetup& setup)
    {
        job().pages.push_back({setup, {}});
        m_surface.ops.clear();
    }

    void flush() { job().pages.back().ops = m_surface.ops; }

    RecordingBackend& m_backend;
    size_t m_index;
    RecordingSurface m_surface;
};

}  // namespace

QString RecordingBackend::currentPrinter() const
{
    if (!standardPrinter.isEmpty())
        return standardPrinter;
    return installed.isEmpty() ? QString() : installed.first();
}

std::optional<PrinterMargins> RecordingBackend::printerMargins(const QString& printer) const
{
    ++marginReads;
    if (!installed.contains(printer))
        return std::nullopt;
    return margins;
}

std::unique_ptr<PrintJob> RecordingBackend::begin(const PrintTarget& target, const PageSetup& firstPage)
{
    jobs->push_back({target, {}, false});
    return std::make_unique<RecordingJob>(*this, jobs->size() - 1, firstPage);
}

QStringList RecordingBackend::pagesOf(size_t job) const
{
    QStringList lines;
    for (const RecordedPage& page : (*jobs)[job].pages) {
        if (!lines.isEmpty())
            lines << QStringLiteral("--");
        lines << page.ops;
    }
    return lines;
}

}  // namespace nv::test
