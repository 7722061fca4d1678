#include "app/shell/AppClipboard.h"

#include "runtime/NvError.h"

namespace nv {

const AppClipboard::Item& AppClipboard::item(int position) const
{
    if (position < 1 || position > Count())
        throw NvError::runtime(rt::SubscriptOutOfRange, QStringLiteral("AppClipboard"));
    return m_items.at(position - 1);
}

}  // namespace nv
