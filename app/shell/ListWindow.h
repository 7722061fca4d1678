#pragma once

class QMdiArea;

namespace nv {

// A list window of the main window (the windows tagged "Browser"):
// the toolbar, the Edit menu and the pop-up menu ContextualBrowser send their
// commands to the active one. Each method acts on the window's own selection,
// asks its own questions and reports its own failures; a window may leave one
// empty. Copy puts the selected rows on the application clipboard under the
// window's clipboard code, Paste takes the items of its own code.
// A list window shows the main window's ContextualBrowser when the right mouse
// button is released over its list.
class ListWindow {
public:
    virtual ~ListWindow() = default;

    virtual void Add() = 0;
    virtual void Edit() = 0;
    virtual void Remove() = 0;
    virtual void Copy() = 0;
    virtual void Paste() = 0;
    virtual void Filter() = 0;
    virtual void Totalizar() = 0;
    virtual void PrintDocument() = 0;
    // Showing the selected documents in the preview; windows of printable
    // documents offer it.
    virtual bool hasPreviewDocument() const { return false; }
    virtual void PreviewDocument() {}
    // Renumbering the selected document; only the document browser offers it.
    virtual bool hasCambiarNumero() const { return false; }
    virtual void CambiarNumero() {}
};

// A child window whose rows can be read again, to show what other
// workstations saved since it was filled (the toolbar's "Actualizar", F9);
// the selected row stays selected while it is still listed.
class RefreshingWindow {
public:
    virtual ~RefreshingWindow() = default;
    virtual void Refresh() = 0;
};

// Reads again every shown child window of `area` whose rows can be read
// again: a process of the program wrote rows that no collection announced
// (the year-end entries), and the lists show them without an F9.
void refreshShownWindows(QMdiArea& area);

// A child window that may hold entries not yet saved. Before the current
// company or year changes, the main window asks each such window to settle
// them (save, discard, or cancel); a window that answers false stops the change.
// (Closing a company or the main window closes the child windows, which ask
// in their own close event.)
class UnsavedWork {
public:
    virtual ~UnsavedWork() = default;
    virtual bool settleUnsavedWork() = 0;
};

}  // namespace nv
