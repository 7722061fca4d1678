/*
 * Routes the editors' print output to one current printer: the installed one or, with none
 * installed, a standard printer that lives as long as the program. `printForm` sends a form to
 * paper or to the preview according to a shared flag, which a `FormPreview` holds on during its
 * life. Page models such as the serial annex go to the preview whatever the flag says. The
 * installed printer and the flag are plain statics without a lock.
 */
#include "app/documents/common/DocumentPrint.h"

#include "app/documents/common/SerialAnnex.h"
#include "app/shell/MainSystem.h"
#include "app/shell/clsNorvanta.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/company/clsMonedas.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransaccion.h"
#include "printing/forms/clsDEFPrintForms.h"
#include "printing/preview/clsVirtualPrinter.h"

namespace nv {

namespace {

class StandardPrinter : public DocumentPrinter {
public:
    void printForm(const PrintedForm& form) override { printerOf(form)->PrintForm(); }
    void previewForm(const PrintedForm& form) override { printerOf(form)->PreviewForm(); }
    void preview(clsVirtualPrinter& pages) override { pages.PreviewA(); }

private:
    // A new form printer is filled for each call and destroyed when the call ends, so no value of
    // one document reaches the next.
    static std::unique_ptr<forms::clsDEFPrintForms> printerOf(const PrintedForm& form)
    {
        auto printer = std::make_unique<forms::clsDEFPrintForms>();
        printer->setDatabase(form.database);
        printer->setListDetalles(form.details);
        printer->setListEncabezados(form.headers);
        printer->setDesignForm(form.designForm);
        printer->setDocumentName(form.documentName);
        return printer;
    }
};

bool& formsToPreview()
{
    static bool previewing = false;
    return previewing;
}

std::shared_ptr<DocumentPrinter>& installed()
{
    static std::shared_ptr<DocumentPrinter> printer;
    return printer;
}

// The reference may point into the installed printer, so it should be used at once and not kept
// across `setDocumentPrinter`.
DocumentPrinter& current()
{
    static StandardPrinter standard;
    return installed() ? *installed() : standard;
}

}  // namespace

std::shared_ptr<DocumentPrinter> setDocumentPrinter(std::shared_ptr<DocumentPrinter> printer)
{
    return std::exchange(installed(), std::move(printer));
}

void printForm(const PrintedForm& form)
{
    if (formsToPreview())
        current().previewForm(form);
    else
        current().printForm(form);
}

// The former value is kept instead of assuming false, so with nested previews the end of the inner
// one leaves the outer in force. They must end in the reverse order of their creation, as local
// objects do.
FormPreview::FormPreview() : m_before(std::exchange(formsToPreview(), true)) {}

FormPreview::~FormPreview()
{
    formsToPreview() = m_before;
}

void previewPages(clsVirtualPrinter& pages)
{
    current().preview(pages);
}

// Only the texts are copied, because the pages belong to the caller and may be gone right after
// the call, as in `printSerialAnnex`.
void RecordingDocumentPrinter::preview(clsVirtualPrinter& pages)
{
    QStringList texts;
    for (const auto& item : pages.items())
        texts << item->text;
    previews << texts;
}

QString printedDocumentName(const clsTransaccion& document)
{
    const auto& type = document.Codigo();
    const QString name = type ? type->Nombre().trimmed() : QString();
    // The outer trim drops the joining blank when the type or the number is missing: no type and
    // number 15 give "15".
    return (name + u' ' + document.Numero().trimmed()).trimmed();
}

QString currencyWordAt(int position)
{
    const auto& application = basMainSystem().gNorvanta;
    const auto& list = application ? application->Monedas() : nullptr;
    // Positions run from 1 to the count, both included; 0, as in a company without a currency,
    // gives an empty word.
    if (!list || position < 1 || position > list->Count())
        return {};
    const auto currency = list->Item(position);
    return currency ? currency->Description() : QString();
}

FontRef timesNewRoman(double size, bool bold)
{
    auto font = std::make_shared<StdFont>();
    font->Name = QStringLiteral("Times New Roman");
    font->Size = size;
    font->Bold = bold;
    // Weight is set along with Bold so that the two agree.
    font->Weight = bold ? 700 : 400;
    return font;
}

void printSerialAnnex(const clsTransaccion& document)
{
    const MainSystem& system = basMainSystem();
    // The page model lives only in this function, which is enough because the preview returns
    // after it closes.
    clsVirtualPrinter pages;
    pages.setBottomMargin(twip::ofMillimetres(system.gReportBottomMargin));
    pages.setTopMargin(twip::ofMillimetres(system.gReportTopMargin));
    layOutSerialAnnex(pages, document, system.gEmpresa ? system.gEmpresa->Nombre() : QString());
    previewPages(pages);
}

bool serialAnnexAfterPrint(bool ticked, const clsTransaccion& document)
{
    // The document's articles are looked at last, only when the box is ticked and the module is
    // on.
    return ticked && basMainSystem().gModules.isOn(ModuleSwitches::Series) && usesSerials(document);
}

}  // namespace nv
