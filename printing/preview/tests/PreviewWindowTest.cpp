#include "printing/preview/QtPainting.h"
#include "printing/preview/QtPrinterBackend.h"
#include "printing/preview/frmPreview.h"
#include "printing/preview/tests/PdfProbe.h"
#include "printing/preview/tests/PreviewFixture.h"

#include "testsupport/QtPrinters.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QToolBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace nv::test {
namespace {

class PreviewWindow : public PreviewFixture {
protected:
    // Three pages: texts at the top of each page's body.
    std::unique_ptr<clsVirtualPrinter> threePages() const
    {
        auto printer = letterPrinter();
        for (qint32 page = 0; page < 3; ++page)
            printer->Display(QStringLiteral("Pagina %1").arg(page + 1), 720 + page * 14400, 0);
        return printer;
    }

    static void click(frmPreview& window, const char* button)
    {
        auto* found = window.findChild<QToolButton*>(QString::fromLatin1(button));
        ASSERT_NE(found, nullptr) << button;
        QTest::mouseClick(found, Qt::LeftButton);
    }
    static QString pageBox(frmPreview& window)
    {
        return window.findChild<QLineEdit*>(QStringLiteral("Text1"))->text();
    }
};

TEST_F(PreviewWindow, NavigatesThePages)
{
    auto printer = threePages();
    struct Step {
        const char* button;
        QString shown;
    };
    const QList<Step> steps{{"cmdPrev", "1"}, {"cmdNext", "2"}, {"cmdNext", "3"}, {"cmdNext", "3"},
                            {"cmdPrior", "1"}, {"cmdLast", "3"}, {"cmdPrev", "2"}};
    host->script = [&](PreviewPages& pages) {
        frmPreview window(pages, [](QWidget*, const QString&) { return std::nullopt; });
        window.show();
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Vista Previa"));
        EXPECT_EQ(pageBox(window), QStringLiteral("1"));
        EXPECT_EQ(pages.pageCount(), 3);
        QList<QImage> shown{window.pagePicture().toImage()};
        for (const Step& step : steps) {
            SCOPED_TRACE(step.button);
            click(window, step.button);
            EXPECT_EQ(pageBox(window), step.shown);
            shown << window.pagePicture().toImage();
        }
        // Each page looks different; the same page looks the same.
        EXPECT_NE(shown[0], shown[2]);
        EXPECT_NE(shown[2], shown[3]);
        EXPECT_EQ(shown[0], shown[1]);
        EXPECT_EQ(shown[3], shown[6]);
        // At real size the page has its size on the screen and the bars span it.
        window.findChild<QAction*>(QStringLiteral("btnRealSize"))->trigger();
        auto* picture = window.findChild<QLabel*>(QStringLiteral("Picture2"));
        EXPECT_EQ(picture->width(), qRound(12240 * window.logicalDpiX() / 1440.0));
        auto* bar = window.findChild<QScrollBar*>(QStringLiteral("VScroll1"));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->maximum() + bar->pageStep(), picture->height());
        // The toolbar shows each text once: the zoom's figure, a button's name.
        QStringList texts;
        for (QAction* action : window.findChild<QToolBar*>(QStringLiteral("Toolbar1"))->actions())
            texts << action->text().trimmed();
        texts << window.findChild<QLabel*>(QStringLiteral("lblZoom"))->text().trimmed();
        texts.removeAll(QString());
        EXPECT_EQ(QSet<QString>(texts.begin(), texts.end()).size(), texts.size()) << texts.join(u'|').toStdString();
    };
    printer->PreviewA();
    EXPECT_EQ(host->shown, 1);
    EXPECT_EQ(printer->currentPage(), 2);
}

// The window opens large enough to read a page on the screen it is on, the
// page's width fitted; fit page shows all of it; + and - zoom by steps within
// bounds, by key and by button.
TEST_F(PreviewWindow, OpensReadableAndZooms)
{
    auto printer = threePages();
    host->script = [&](PreviewPages& pages) {
        frmPreview window(pages, [](QWidget*, const QString&) { return std::nullopt; });
        window.show();
        const QRect room = window.screen()->availableGeometry();
        const QSize real(qRound(12240 * window.logicalDpiX() / 1440.0), qRound(15840 * window.logicalDpiY() / 1440.0));
        EXPECT_GE(window.width(), std::min(real.width(), room.width() * 9 / 10));
        EXPECT_GE(window.height(), room.height() * 8 / 10);
        auto* viewport = window.findChild<QScrollArea*>(QStringLiteral("Picture1"));
        auto* picture = window.findChild<QLabel*>(QStringLiteral("Picture2"));
        EXPECT_LE(picture->width(), viewport->viewport()->width());
        EXPECT_GE(picture->width(), viewport->viewport()->width() * 9 / 10);

        window.findChild<QAction*>(QStringLiteral("btnFitPage"))->trigger();
        EXPECT_LE(picture->width(), viewport->viewport()->width());
        EXPECT_LE(picture->height(), viewport->viewport()->height());
        EXPECT_GE(picture->height(), viewport->viewport()->height() * 9 / 10);

        const double fitted = window.zoom();
        QTest::keyClick(&window, Qt::Key_Plus);
        EXPECT_DOUBLE_EQ(window.zoom(), fitted * 1.25);
        QTest::keyClick(&window, Qt::Key_Minus);
        QTest::keyClick(&window, Qt::Key_Minus);
        EXPECT_DOUBLE_EQ(window.zoom(), fitted / 1.25);
        for (int i = 0; i < 20; ++i)
            window.findChild<QAction*>(QStringLiteral("btnZoomOut"))->trigger();
        EXPECT_DOUBLE_EQ(window.zoom(), frmPreview::MinZoom);
        for (int i = 0; i < 20; ++i)
            window.findChild<QAction*>(QStringLiteral("btnZoomIn"))->trigger();
        EXPECT_DOUBLE_EQ(window.zoom(), frmPreview::MaxZoom);
        EXPECT_EQ(picture->width(), qRound(real.width() * frmPreview::MaxZoom));
        EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("lblZoom"))->text(), QStringLiteral("400 %"));
    };
    printer->PreviewA();
    EXPECT_EQ(host->shown, 1);
}

TEST_F(PreviewWindow, OnePageModelAndEmptyModel)
{
    auto printer = letterPrinter();
    printer->Display(QStringLiteral("sola"), 720, 0);
    host->script = [&](PreviewPages& pages) {
        frmPreview window(pages, [](QWidget*, const QString&) { return std::nullopt; });
        for (const char* button : {"cmdLast", "cmdNext", "cmdPrior", "cmdPrev"}) {
            click(window, button);
            EXPECT_EQ(pageBox(window), QStringLiteral("1"));
        }
        EXPECT_EQ(pages.pageCount(), 1);
    };
    printer->Preview();
    auto empty = letterPrinter();
    host->script = [&](PreviewPages& pages) { EXPECT_EQ(pages.pageCount(), 1); };
    empty->Preview();
    EXPECT_EQ(host->shown, 2);
}

TEST_F(PreviewWindow, StripFirstPageThenPaginatedRequests)
{
    auto printer = letterPrinter();
    printer->DrawLine(0, 0, 3000, 20);
    printer->Display(QStringLiteral("texto"), 720, 0);
    QStringList drawn;
    host->script = [&](PreviewPages& pages) {
        RecordingSurface first;
        pages.drawCurrentPage(first);
        pages.loadPage(0);
        RecordingSurface again;
        pages.drawCurrentPage(again);
        drawn << first.ops.join(QLatin1Char('|')) << again.ops.join(QLatin1Char('|'));
    };
    printer->Preview();
    printer->PreviewA();
    printer->Preview();
    EXPECT_EQ(drawn, (QStringList{"R 0,0 3000x20|T 0,720 texto", "R 0,0 3000x20|T 0,720 texto",
                                  "R 0,720 3000x20|T 0,1440 texto", "R 0,720 3000x20|T 0,1440 texto",
                                  "R 0,0 3000x20|T 0,720 texto", "R 0,720 3000x20|T 0,1440 texto"}));
}

TEST_F(PreviewWindow, PrintsTheWholeModelToTheChosenFile)
{
    if (!pdfToolsPresent())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("vista.pdf"));
    auto shownHost = std::make_shared<ScriptedPreviewHost>();
    clsVirtualPrinter printer({std::make_shared<QtTextMeasurer>(), std::make_shared<QtPrinterBackend>(), shownHost});
    printer.setPageSize(VPLetterSize);
    printer.setOrientation(VPOrientationPortrait);
    for (qint32 page = 0; page < 3; ++page)
        printer.Display(QStringLiteral("Pagina%1").arg(page + 1), 720 + page * 14400, 0);
    printer.setDocumentName(QStringLiteral("Libro de Compras 2026-12"));
    int asked = 0;
    shownHost->script = [&](PreviewPages& pages) {
        // The print dialog proposes the pages' name for the file.
        frmPreview window(pages, [&](QWidget*, const QString& name) -> std::optional<PrintTarget> {
            ++asked;
            EXPECT_EQ(name, u"Libro de Compras 2026-12");
            return PrintTarget{{}, file, 1};
        });
        click(window, "cmdNext");
        const QImage before = window.pagePicture().toImage();
        window.findChild<QAction*>(QStringLiteral("btnPrint"))->trigger();
        EXPECT_EQ(pageBox(window), QStringLiteral("2"));
        EXPECT_EQ(window.pagePicture().toImage(), before);
    };
    printer.PreviewA();
    EXPECT_EQ(asked, 1);
    const PdfContent pdf = readPdf(file);
    ASSERT_TRUE(pdf.read);
    EXPECT_EQ(pdf.pages.size(), 3);
    ASSERT_NE(pdf.word(QStringLiteral("Pagina3")), nullptr);
    EXPECT_EQ(pdf.word(QStringLiteral("Pagina3"))->page, 3);
}

TEST(PrintFileName, ADocumentsNameMakesAFileName)
{
    EXPECT_EQ(fileNameOf(u"CREDITO FISCAL 1"_qs), u"CREDITO FISCAL 1");
    EXPECT_EQ(fileNameOf(u" Libro de Compras  2026/12 "_qs), u"Libro de Compras 2026-12");
    EXPECT_EQ(fileNameOf(u"a\\b"_qs), u"a-b");
}

TEST_F(PreviewWindow, CancelledPrintDialogPrintsNothing)
{
    installPrinters();
    auto printer = threePages();
    host->script = [&](PreviewPages& pages) {
        frmPreview window(pages, [](QWidget*, const QString&) { return std::nullopt; });
        auto* print = window.findChild<QAction*>(QStringLiteral("btnPrint"));
        EXPECT_EQ(print->toolTip(), QStringLiteral("Imprimir reporte"));
        print->trigger();
    };
    printer->PreviewA();
    EXPECT_TRUE(backend->jobs->empty());
    EXPECT_TRUE(reporter->reports().isEmpty());
}

TEST_F(PreviewWindow, ModalWindowKeepsItsMinimumSizeAndClosesWithEscape)
{
    PrintServices program{measurer, backend, std::make_shared<DialogPreviewHost>()};
    clsVirtualPrinter shown(program);
    shown.Display(QStringLiteral("uno"), 720, 0);
    bool closed = false;
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<frmPreview*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        window->resize(50, 50);
        EXPECT_GE(window->width(), window->minimumWidth());
        EXPECT_EQ(window->minimumSize(), QSize(218, 218));
        QTest::keyClick(window, Qt::Key_Escape);
        closed = true;
    });
    shown.Preview();
    EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace nv::test
