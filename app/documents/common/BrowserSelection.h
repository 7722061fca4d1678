#pragma once

#include "app/documents/common/DocumentEditor.h"

#include <QString>

namespace nv {

// What the editors' opening dialogs read of the document browser: whether it
// is shown, its open view and the key and caption of its selected type or
// cash-account tab. The browser keeps it current; nothing else writes it.
struct BrowserSelection {
    bool shown = false;
    DocumentView view = DocumentView::None;
    QString tabKey;      // "tab0" for "Todos", else "i" and the code
    QString tabCaption;

    // The browser's present selection.
    static const BrowserSelection& current();
    static void set(const BrowserSelection& selection);

    // The entry an opening dialog offers alone: the two characters after the
    // "i" of the key, a blank and the caption; empty while the browser is
    // hidden, shows "Todos", or shows another view than `view` (None: any).
    QString offeredEntry(DocumentView view = DocumentView::None) const;

    // The settlement window's cash tab, in the same shape (view Cash), kept
    // current by that window while it lives.
    static const BrowserSelection& settlement();
    static void setSettlement(const BrowserSelection& selection);
    // The entry the opening dialogs offer alone: the browser's while it is
    // shown, else the shown settlement window's.
    static QString offered(DocumentView view);
};

}  // namespace nv
