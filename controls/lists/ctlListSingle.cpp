#include "controls/lists/ctlListSingle.h"

#include "runtime/NvError.h"

namespace nv {

ctlListSingle::ctlListSingle(QWidget* parent) : RecordListBase(parent)
{
    setObjectName(QStringLiteral("ctlListSingle"));
}

ListFilter ctlListSingle::lrTabFilter(qint16 Index) const
{
    if (Index < 0 || Index > 1)
        throw NvError::runtime(rt::SubscriptOutOfRange, objectName());
    return {};
}

}  // namespace nv
