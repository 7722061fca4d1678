#pragma once

#include "runtime/NvError.h"

#include <QDate>
#include <QString>
#include <memory>

// The value texts of the document XML forms: the same on every workstation,
// "." decimals and ISO dates.
namespace nv::docxml {

inline QString number(double value)
{
    return QString::number(value, 'g', 17);
}

// An ISO date; empty for no date.
inline QString date(const QDate& value)
{
    return value.isValid() ? value.toString(Qt::ISODate) : QString();
}

// The object a reference holds; run-time error 91 when it holds none.
template <class T>
T& required(const std::shared_ptr<T>& reference)
{
    if (!reference)
        throw NvError::runtime(rt::ObjectNotSet);
    return *reference;
}

}  // namespace nv::docxml
