#pragma once

#include "printing/preview/VirtualPrinterTypes.h"

#include <QList>
#include <QString>
#include <memory>

namespace nv {

class clsParameters;
class clsTransaccion;
class clsVirtualPrinter;
namespace db {
class Connection;
}

// One document for the print-form printer: the company file that holds the
// layouts, the layout's name and the two bags of values.
struct PrintedForm {
    std::shared_ptr<db::Connection> database;
    QString designForm;
    std::shared_ptr<clsParameters> headers;  // ListEncabezados
    std::shared_ptr<clsParameters> details;  // ListDetalles
    QString documentName = {};               // the print job's and a PDF file's name
};

// A document's name in print: its type's name and its number ("CREDITO FISCAL 1").
QString printedDocumentName(const clsTransaccion& document);

// Where the editors' print output goes: the print-form printer and the
// preview of the virtual printer. Tests install a recording one.
class DocumentPrinter {
public:
    virtual ~DocumentPrinter() = default;
    // Prints the document on its layout.
    virtual void printForm(const PrintedForm& form) = 0;
    // Shows the document on its layout in the preview.
    virtual void previewForm(const PrintedForm& form) = 0;
    // Shows a laid-out page model in the modal preview; returns when it closes.
    virtual void preview(clsVirtualPrinter& pages) = 0;
};

// Installs `printer` (none: the program's own) and returns the one it replaces.
std::shared_ptr<DocumentPrinter> setDocumentPrinter(std::shared_ptr<DocumentPrinter> printer);
// Through the installed printer; to its preview while a FormPreview lives.
void printForm(const PrintedForm& form);

// While it lives, the documents an editor prints go to the preview instead
// of the printer: what a list's "Vista previa" shows.
class FormPreview {
public:
    FormPreview();
    ~FormPreview();
    FormPreview(const FormPreview&) = delete;
    FormPreview& operator=(const FormPreview&) = delete;

private:
    bool m_before;
};
void previewPages(clsVirtualPrinter& pages);

// A printer that keeps what it is given, for tests of the print roads.
class RecordingDocumentPrinter : public DocumentPrinter {
public:
    void printForm(const PrintedForm& form) override { forms << form; }
    void previewForm(const PrintedForm& form) override { previewedForms << form; }
    void preview(clsVirtualPrinter& pages) override;

    QList<PrintedForm> forms;
    QList<PrintedForm> previewedForms;
    // The texts of each previewed page model, in item order.
    QList<QStringList> previews;
};

// The description of the application's currency at `position` of its list
// (a company's Moneda, from 1), which ends every amount in words; empty
// outside the list.
QString currencyWordAt(int position);

// The face of the documents' page-model prints, bold ones at the bold weight.
FontRef timesNewRoman(double size, bool bold);

// The serial annex of a document ("ANEXO DETALLE DE SERIES"), shown in the
// preview: what an editor's PRINT_DETALLE_SERIES_RANGOS does.
void printSerialAnnex(const clsTransaccion& document);

// Whether an editor's print goes on to the serial annex: the person left
// "Imprimir anexo series" ticked, the serial module is on and an article of
// the document uses serials (an annex of none would only list the lines again).
bool serialAnnexAfterPrint(bool ticked, const clsTransaccion& document);

}  // namespace nv
