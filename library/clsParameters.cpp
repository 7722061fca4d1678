#include "library/clsParameters.h"

#include "runtime/NvError.h"

#include <limits>

namespace nv {

namespace {

// The position a number names, 0 (no position) for anything else.
int positionIn(const nv::Value& item)
{
    if (!item.isNumeric())
        return 0;
    try {
        return item.toInt32();
    } catch (const NvError&) {
        return 0;  // beyond any position
    }
}

}  // namespace

void clsParameters::add(const ParameterRef& xItem)
{
    if (!xItem)
        throw NvError::runtime(rt::ObjectNotSet);
    m_items.add(xItem, xItem->ParName());
}

ParameterRef clsParameters::CreateParameter(const QString& xParname, qint16 xParType, const nv::Value& xParValue,
                                            qint32 xSize, const QString& xDefaultValue, qint16 xDataType) const
{
    if (xSize < std::numeric_limits<qint16>::min() || xSize > std::numeric_limits<qint16>::max())
        throw NvError::runtime(rt::Overflow);
    auto parameter = std::make_shared<clsParameter>();
    parameter->setDataType(xDataType);
    parameter->setDefaultValue(xDefaultValue);
    parameter->setParName(xParname);
    parameter->setParType(xParType);
    parameter->setSize(static_cast<qint16>(xSize));
    parameter->setValue(xParValue);
    return parameter;
}

ParameterRef clsParameters::Item(const nv::Value& xItem) const
{
    if (xItem.isText())
        return Item(xItem.toString());
    return Item(positionIn(xItem));
}

ParameterRef clsParameters::Item(int position) const
{
    if (position < 1 || position > m_items.count())
        return nullptr;
    return m_items.at(position);
}

ParameterRef clsParameters::Item(const QString& name) const
{
    const ParameterRef* found = m_items.tryFind(name);
    return found ? *found : nullptr;
}

void clsParameters::Remove(const nv::Value& xItem)
{
    if (xItem.isText()) {
        if (m_items.contains(xItem.toString()))
            m_items.remove(xItem.toString());
        return;
    }
    const int position = positionIn(xItem);
    if (position >= 1 && position <= m_items.count())
        m_items.removeAt(position);
}

}  // namespace nv
