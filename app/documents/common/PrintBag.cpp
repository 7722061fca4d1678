/*
 * Gathers named print values in one shared parameter collection. The public calls all end in
 * add(), which stores the value with its alignment kind; amounts and prices are first turned into
 * text by their pattern, so the collection holds the written figure and not the number.
 */
#include "app/documents/common/PrintBag.h"

#include "controls/widgets/PatternFormat.h"
#include "library/clsParameters.h"

namespace nv {

namespace {

constexpr qint16 FromTheLeft = 1;
constexpr qint16 RightAligned = 2;

}  // namespace

PrintBag::PrintBag() : m_parameters(std::make_shared<clsParameters>()) {}

void PrintBag::value(const QString& name, const Value& value)
{
    add(name, FromTheLeft, value);
}

void PrintBag::amount(const QString& name, Currency amount, const QString& pattern)
{
    figure(name, formatByPattern(amount.toString(), pattern));
}

void PrintBag::price(const QString& name, ExactDecimal price, const QString& pattern)
{
    figure(name, formatByPattern(price.toString(), pattern));
}

void PrintBag::figure(const QString& name, const QString& text)
{
    add(name, RightAligned, Value(text));
}

void PrintBag::add(const QString& name, qint16 kind, const Value& value)
{
    m_parameters->add(m_parameters->CreateParameter(name, kind, value));
}

}  // namespace nv
