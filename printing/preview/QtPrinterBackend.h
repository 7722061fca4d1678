#pragma once

#include "printing/preview/PrinterBackend.h"

namespace nv {

// The printers CUPS offers, through Qt's print support; PDF files through
// QPdfWriter. Every job has its own device, so no setting outlives it.
class QtPrinterBackend : public PrinterBackend {
public:
    QStringList printers() const override;
    QString currentPrinter() const override;
    // Read once per printer: asking CUPS is slow.
    std::optional<PrinterMargins> printerMargins(const QString& printer) const override;
    std::unique_ptr<PrintJob> begin(const PrintTarget& target, const PageSetup& firstPage) override;
};

}  // namespace nv
