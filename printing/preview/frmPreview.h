#pragma once

#include "printing/preview/clsVirtualPrinter.h"

#include <QDialog>

#include <functional>
#include <optional>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QResizeEvent;
class QScrollArea;
class QToolButton;

namespace nv {

// Asks where to print what is named `documentName`; none when the person cancels.
using PrintTargetChooser = std::function<std::optional<PrintTarget>(QWidget* parent, const QString& documentName)>;

// Qt's print dialog in the program's language, with printing to a PDF file
// and without a page range: the whole model prints. A file takes the
// document's name, as the dialog proposes it.
std::optional<PrintTarget> choosePrintTarget(QWidget* parent, const QString& documentName);

// A document's name as a file's: no folder separators, single blanks.
QString fileNameOf(const QString& documentName);

// "Vista Previa": one page at a time, with first, previous, next and last
// page buttons, the page number, a print button and the zoom: fit the width,
// fit the whole page, real size, and + and - (keys too). It opens as large as
// the page at its real size, within the screen, with the page's width fitted.
class frmPreview : public QDialog {
    Q_OBJECT
public:
    explicit frmPreview(PreviewPages& pages, PrintTargetChooser chooser = choosePrintTarget,
                        QWidget* parent = nullptr);

    // The page picture as last drawn.
    const QPixmap& pagePicture() const { return m_picture; }
    // The page's size on screen against its real size (1 is real size).
    double zoom() const { return m_zoom; }

    enum class Fit { None, Width, Page };
    void fitTo(Fit fit);
    // One step larger or smaller; the fit is left.
    void zoomBy(int steps);

    static constexpr double MinZoom = 0.25;
    static constexpr double MaxZoom = 4.0;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void request(qint32 code);
    void setZoom(double zoom);
    // The zoom the current fit gives the viewport as it is now.
    double fittedZoom() const;
    void drawPage();
    void print();
    QToolButton* navigationButton(const char* name, int shape, qint32 code);
    QSize realPageSize() const;
    QSize firstSize() const;

    PreviewPages& m_pages;
    PrintTargetChooser m_chooser;
    QWidget* m_toolbar = nullptr;
    QWidget* m_navigation = nullptr;
    QScrollArea* m_viewport = nullptr;
    QLabel* m_page = nullptr;
    QLineEdit* m_pageNumber = nullptr;
    QLabel* m_zoomText = nullptr;
    QPixmap m_picture;
    double m_zoom = 1.0;
    Fit m_fit = Fit::Width;
};

// Shows the preview window modally.
class DialogPreviewHost : public PreviewHost {
public:
    void show(PreviewPages& pages) override;
};

}  // namespace nv
