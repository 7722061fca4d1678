#pragma once

#include "printing/preview/clsVirtualPrinter.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;

namespace nv {

// Asks where to print; none when the person cancels.
using PrintTargetChooser = std::function<std::optional<PrintTarget>(QWidget* parent)>;

// Qt's print dialog in the program's language, with printing to a PDF file
// and without a page range: the whole model prints.
std::optional<PrintTarget> choosePrintTarget(QWidget* parent);

// "Vista Previa": one page at a time at its real size, with first, previous,
// next and last page buttons, the page number and a print button.
class frmPreview : public QDialog {
    Q_OBJECT
public:
    explicit frmPreview(PreviewPages& pages, PrintTargetChooser chooser = choosePrintTarget,
                        QWidget* parent = nullptr);

    // The page picture as last drawn.
    const QPixmap& pagePicture() const { return m_picture; }

private:
    void request(qint32 code);
    void drawPage();
    void print();
    QToolButton* navigationButton(const char* name, int shape, qint32 code);

    PreviewPages& m_pages;
    PrintTargetChooser m_chooser;
    QScrollArea* m_viewport = nullptr;
    QLabel* m_page = nullptr;
    QLineEdit* m_pageNumber = nullptr;
    QPixmap m_picture;
};

// Shows the preview window modally.
class DialogPreviewHost : public PreviewHost {
public:
    void show(PreviewPages& pages) override;
};

}  // namespace nv
