#pragma once

#include <QApplication>
#include <QPointer>

namespace nv {

// Installs the application's one event filter of a kind: `make` creates it
// with the application as its parent; later calls, or calls before the
// application exists, do nothing.
template <class Filter, class Make>
void installApplicationFilter(Make make)
{
    static QPointer<Filter> filter;
    if (filter || !qApp)
        return;
    filter = make();
    qApp->installEventFilter(filter);
}

}  // namespace nv
