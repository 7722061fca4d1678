#pragma once

#include <QHash>
#include <QString>

namespace nv {

// What `read` finds for the code, read once per editor; a code that names nothing may name something later.
template <class Ptr, class Read>
Ptr readOnce(QHash<QString, Ptr>& found, const QString& code, Read read)
{
    const auto at = found.constFind(code);
    if (at != found.constEnd())
        return *at;
    Ptr item = read(code);
    if (item)
        found.insert(code, item);
    return item;
}

}  // namespace nv
