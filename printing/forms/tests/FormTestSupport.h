#pragma once

// What the print-form tests and benchmark share: value bags and PDF jobs.

#include "library/clsParameters.h"
#include "printing/forms/LayoutRow.h"
#include "printing/preview/QtPrinterBackend.h"

#include <memory>
#include <tuple>
#include <vector>

namespace nv::forms::test {

// An item of a portrait letter layout, 285 twips high.
inline LayoutRow layoutItem(qint32 kind, const QString& value, double top, double left, double width, bool grow = false)
{
    LayoutRow row;
    row.linetype = kind;
    row.valueobj = value;
    row.top = top;
    row.left = left;
    row.width = width;
    row.height = 285;
    row.cangrow = grow;
    row.page = {PageLetter, 12247, 15819, PagePortrait};
    return row;
}

// A bag of (name, value, ParType) entries, in order.
inline std::shared_ptr<clsParameters> bag(const std::vector<std::tuple<QString, QString, qint16>>& entries)
{
    auto values = std::make_shared<clsParameters>();
    for (const auto& [name, value, type] : entries) {
        auto entry = std::make_shared<clsParameter>();
        entry->setParName(name);
        entry->setValue(Value(value));
        entry->setParType(type);
        values->add(entry);
    }
    return values;
}

// One printer, "PDF", whose jobs go to a file through Qt's own writer.
class PdfFileBackend : public PrinterBackend {
public:
    explicit PdfFileBackend(QString file) : m_file(std::move(file)) {}
    QStringList printers() const override { return {QStringLiteral("PDF")}; }
    QString currentPrinter() const override { return QStringLiteral("PDF"); }
    std::optional<PrinterMargins> printerMargins(const QString&) const override { return PrinterMargins{0, 0, 0}; }
    std::unique_ptr<PrintJob> begin(const PrintTarget&, const PageSetup& firstPage) override
    {
        return QtPrinterBackend().begin(PrintTarget{QString(), m_file}, firstPage);
    }

private:
    QString m_file;
};

}  // namespace nv::forms::test
