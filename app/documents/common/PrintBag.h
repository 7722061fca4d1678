#pragma once

#include "library/ExactDecimal.h"
#include "runtime/Currency.h"
#include "runtime/Value.h"

#include <QString>
#include <memory>

namespace nv {

class clsParameters;

// One bag of named values for the print-form printer: texts, dates and whole
// numbers print from the left (kind 1), figures already turned into text
// right-aligned (kind 2). A name already in the bag raises the bag's error.
class PrintBag {
public:
    PrintBag();

    void value(const QString& name, const Value& value);
    void text(const QString& name, const QString& text) { value(name, Value(text)); }
    // A figure in a number pattern ("#,##0.00;(#,##0.00);0.00").
    void amount(const QString& name, Currency amount, const QString& pattern);
    void price(const QString& name, ExactDecimal price, const QString& pattern);
    // A figure already written.
    void figure(const QString& name, const QString& text);

    const std::shared_ptr<clsParameters>& parameters() const { return m_parameters; }

private:
    void add(const QString& name, qint16 kind, const Value& value);

    std::shared_ptr<clsParameters> m_parameters;
};

}  // namespace nv
