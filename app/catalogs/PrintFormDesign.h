#pragma once

#include <QString>

class QWidget;

namespace nv {
class YearContext;

// Opens the print-form designer on the layout `layout` of the company that
// owns `year`, with the values a document offers; returns when it is closed.
void designPrintForm(QWidget* parent, const YearContext& year, const QString& layout);

}  // namespace nv
