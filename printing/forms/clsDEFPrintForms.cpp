#include "printing/forms/clsDEFPrintForms.h"

#include "platform/errors/ErrorReporter.h"
#include "platform/errors/ReportedStep.h"
#include "platform/prompts/Prompter.h"
#include "printing/forms/FormComposer.h"
#include "printing/forms/LayoutStore.h"
#include "runtime/NvError.h"

#include <QList>

#include <limits>

namespace nv::forms {

namespace {

const QString Source = QStringLiteral("clsDEFPrintForms");

StdFont stdFont(const ItemFont& font)
{
    StdFont made;
    made.Name = font.name;
    made.Size = font.size;
    made.Bold = font.bold;
    made.Italic = font.italic;
    made.Weight = font.bold ? 700 : 400;
    return made;
}

// A cash box's form is named "00" and the box's two-character code; a document type's, by its code.
QString missingFormText(const QString& designForm)
{
    const QString name = designForm.trimmed();
    const bool cashBox = name.size() == 4 && name.startsWith(QStringLiteral("00"));
    const QString where = cashBox ? QStringLiteral("Efectivos > la caja %1").arg(name.mid(2))
                                  : QStringLiteral("Transacciones > el tipo %1").arg(name);
    return QStringLiteral("El documento no tiene un formato de impresión diseñado (formulario \"%1\").\n"
                          "Diséñelo en Catalogos > Opciones (F8) > %2 > Editar > Formulario.")
        .arg(name, where);
}

// The characters of a value that can print: no more than a printed text holds
// (`overflowed` is set when the value holds more) and none beyond its box, where
// every character takes at least a twip.
QString displayable(const PlacedText& text, bool& overflowed)
{
    constexpr qsizetype MostCharacters = std::numeric_limits<qint16>::max();
    qsizetype kept = text.text.size();
    if (kept > MostCharacters) {
        overflowed = true;
        kept = MostCharacters;
    }
    if (text.size > 0)
        kept = std::min<qsizetype>(kept, text.size);
    return kept == text.text.size() ? text.text : text.text.left(kept);
}

qint32 twipsOf(double value)
{
    return static_cast<qint32>(roundHalfEven(value));
}

}  // namespace

clsDEFPrintForms::clsDEFPrintForms() : clsDEFPrintForms(PrintServices::standard()) {}

clsDEFPrintForms::clsDEFPrintForms(PrintServices services) : m_services(std::move(services)) {}

clsDEFPrintForms::~clsDEFPrintForms() = default;

void clsDEFPrintForms::PrintForm()
{
    output(Output::Printer);
}

void clsDEFPrintForms::PreviewForm()
{
    output(Output::Preview);
}

void clsDEFPrintForms::output(Output to)
{
    if (!m_database)
        return;
    std::vector<LayoutRow> rows;
    if (runReported(Source, [&] { rows = LayoutStore(m_database).loadByPosition(m_designForm); }).failed())
        return;
    // A person who asked to print is told why nothing came out, and where the form is made.
    if (rows.empty()) {
        prompter()->message(missingFormText(m_designForm), QString(), Prompter::Icon::Information);
        return;
    }

    const auto measurer = m_services.measurer;
    const TextWidth measure = [measurer](const ItemFont& font, const QString& text) {
        return measurer->width(stdFont(font), text);
    };
    ComposedForm form;
    // A value that does not read stops the document before anything is sent.
    if (runReported(Source, [&] { form = composeForm(rows, {m_details, m_annexes, m_headers}, measure); }).failed())
        return;

    // One page model per page, sent together as one job.
    bool overflowed = false;
    std::vector<std::unique_ptr<clsVirtualPrinter>> pages;
    QList<clsVirtualPrinter*> job;
    for (const ComposedPage& composed : form.pages) {
        auto page = std::make_unique<clsVirtualPrinter>(m_services);
        page->setOrientation(form.landscape ? VPOrientationLandscape : VPOrientationPortrait);
        page->setScaleMode(VPScaleTwips);
        page->setPageSize(VPUserSize);
        page->setHeight(form.landscape ? form.pageWidth : form.pageHeight);
        page->setTopMargin(0);
        page->setLeftMargin(0);
        page->setBottomMargin(0);
        page->setDocumentName(m_documentName);
        for (const PlacedText& text : composed.texts)
            page->Display(displayable(text, overflowed), twipsOf(text.top), twipsOf(text.left),
                          std::make_shared<StdFont>(stdFont(text.font)), text.size, text.alignment);
        job.append(page.get());
        pages.push_back(std::move(page));
    }
    // A value too long to print is told once for the document, which prints whole otherwise.
    if (overflowed)
        errorReporter()->report(NvError::runtime(rt::Overflow, Source), Source, false);
    if (to == Output::Preview)
        clsVirtualPrinter::PreviewA(job);
    else
        runReported(Source, [&] { clsVirtualPrinter::SendToPrinterA1(job, QString()); });
}

}  // namespace nv::forms
