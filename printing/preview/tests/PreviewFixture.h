#pragma once

#include "platform/errors/RecordingErrorReporter.h"
#include "printing/preview/clsVirtualPrinter.h"
#include "printing/preview/tests/PrintRecorders.h"

#include <gtest/gtest.h>

#include <functional>

namespace nv::test {

// Runs a test's own steps while the preview is "shown".
class ScriptedPreviewHost : public PreviewHost {
public:
    std::function<void(PreviewPages&)> script;
    int shown = 0;

    void show(PreviewPages& pages) override
    {
        ++shown;
        if (script)
            script(pages);
    }
};

// A page model over the fake measurer and recording printers; every error
// report is recorded and answered with "leave".
class PreviewFixture : public ::testing::Test {
protected:
    std::shared_ptr<FakeMeasurer> measurer = std::make_shared<FakeMeasurer>();
    std::shared_ptr<RecordingBackend> backend = std::make_shared<RecordingBackend>();
    std::shared_ptr<ScriptedPreviewHost> host = std::make_shared<ScriptedPreviewHost>();
    std::shared_ptr<RecordingErrorReporter> reporter = std::make_shared<RecordingErrorReporter>();
    ErrorReporterScope reporterScope{reporter};

    void installPrinters() { backend->installed = {QStringLiteral("Oficina"), QStringLiteral("Bodega")}; }
    PrintServices services() const { return {measurer, backend, host}; }
    std::unique_ptr<clsVirtualPrinter> makePrinter() const
    {
        return std::make_unique<clsVirtualPrinter>(services());
    }
    // A letter portrait page with H = 14400 and the content top at 720.
    std::unique_ptr<clsVirtualPrinter> letterPrinter() const
    {
        auto printer = makePrinter();
        printer->setPageSize(VPLetterSize);
        printer->setOrientation(VPOrientationPortrait);
        printer->setTopMargin(720);
        printer->setBottomMargin(720);
        printer->setLeftMargin(720);
        return printer;
    }
};

}  // namespace nv::test
