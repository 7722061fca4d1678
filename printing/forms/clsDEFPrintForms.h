#pragma once

#include "printing/preview/clsVirtualPrinter.h"

#include <QString>
#include <memory>

namespace nv {
class clsParameters;
namespace db {
class Connection;
}
}  // namespace nv

namespace nv::forms {

// Prints one document on its print-form layout: the editors hand it the
// company file, the layout's name and the document's values. All pages are
// composed first and sent as one job; a value that does not read is reported
// and nothing is sent.
class clsDEFPrintForms {
public:
    clsDEFPrintForms();
    explicit clsDEFPrintForms(PrintServices services);
    ~clsDEFPrintForms();

    const std::shared_ptr<db::Connection>& Database() const { return m_database; }
    void setDatabase(std::shared_ptr<db::Connection> database) { m_database = std::move(database); }
    const QString& DesignForm() const { return m_designForm; }
    void setDesignForm(const QString& name) { m_designForm = name; }
    const std::shared_ptr<clsParameters>& ListDetalles() const { return m_details; }
    void setListDetalles(std::shared_ptr<clsParameters> values) { m_details = std::move(values); }
    const std::shared_ptr<clsParameters>& ListAnexos() const { return m_annexes; }
    void setListAnexos(std::shared_ptr<clsParameters> values) { m_annexes = std::move(values); }
    const std::shared_ptr<clsParameters>& ListEncabezados() const { return m_headers; }
    void setListEncabezados(std::shared_ptr<clsParameters> values) { m_headers = std::move(values); }
    // What the document is ("CREDITO FISCAL 1"): the name of its print job and of a file it prints to.
    const QString& DocumentName() const { return m_documentName; }
    void setDocumentName(const QString& name) { m_documentName = name; }

    // Prints on the current printer. Without a database nothing is printed and
    // nothing said; a layout without rows says so and where the form is designed.
    void PrintForm();
    // Shows the pages PrintForm would print in the preview.
    void PreviewForm();

private:
    enum class Output { Printer, Preview };
    void output(Output to);

    PrintServices m_services;
    std::shared_ptr<db::Connection> m_database;
    QString m_designForm;
    std::shared_ptr<clsParameters> m_details;
    std::shared_ptr<clsParameters> m_annexes;
    std::shared_ptr<clsParameters> m_headers;
    QString m_documentName;
};

}  // namespace nv::forms
