#pragma once

#include "datalayer/documents/clsTransaccion.h"
#include "runtime/NvError.h"

#include <QString>
#include <functional>
#include <memory>

namespace nv {

class clsPartidas;
class clsTransacciones;

// The three views of the document browser, each served by one editor.
enum class DocumentView { None = 0, Sales = 1, Cash = 2, Inventory = 3 };

// What the document browser asks of the editor of its open view. An editor is
// one window of the program that the browser drives only through these
// operations; it keeps its own list current through nothing: the browser
// follows the document collection's events.
//
// Every operation but Add works on the document it is given. The optional
// ones (renumbering, the serial annex) answer false to `has...` by default
// and then fail, raising `unsupported()`, which the caller reports.
class DocumentEditor {
public:
    virtual ~DocumentEditor() = default;

    // Binds the year's document collection; the window and its document are left alone.
    virtual void setMainCatalog(clsTransacciones* documents) = 0;
    // The year's journal entries, for editors that show a document's entry; others ignore it.
    virtual void setContabCatalog(clsPartidas* journal);

    virtual void Add() = 0;
    virtual void Edit(const TransaccionPtr& document) = 0;
    virtual void Remove(const TransaccionPtr& document) = 0;
    virtual void Anular(const TransaccionPtr& document) = 0;
    virtual void ChangeHeader(const TransaccionPtr& document) = 0;
    // Prints the stored document without showing the editor.
    virtual void PrintItem(const TransaccionPtr& document) = 0;

    virtual bool hasCambiarNumero() const { return false; }
    virtual void CambiarNumero(const TransaccionPtr& document);
    // The serial annex printed after a document.
    virtual bool hasSerialAnnex() const { return false; }
    virtual void PRINT_DETALLE_SERIES_RANGOS(const TransaccionPtr& document);

    virtual bool isShown() const = 0;
    virtual void hideEditor() = 0;
    // For windows that keep one editor per document: raises the editor's
    // window, and names the CONTROL of the document it shows (empty while
    // it shows none or a new one not saved yet).
    virtual void bringToFront() {}
    virtual QString documentControl() const { return {}; }
    // Gives the editor the chance to keep unsaved work; false keeps it open.
    virtual bool settleUnsaved() { return true; }

    // The current company or year changed: the editor hides, drops its
    // document and any add cycle, and binds the new year's collections.
    virtual void yearChanged(clsTransacciones* documents, clsPartidas* journal);

    // The failure of an operation the editor lacks.
    static NvError unsupported(const QString& operation);
};

// The editors of the views, registered by the subsystems that build them.
// A view whose editor is not registered answers the placeholder
// "Opción no disponible todavía" to every command that needs it.
class DocumentEditors {
public:
    // Answers the view's one editor, made on first use.
    using Instance = std::function<DocumentEditor*()>;

    // Registers or replaces; an empty instance withdraws the view's editor.
    static void add(DocumentView view, Instance instance);
    static bool contains(DocumentView view);
    // The view's editor; none when no editor is registered.
    static DocumentEditor* of(DocumentView view);
    // Shows the placeholder message.
    static void notAvailable();

    // Further editors of a view, each owned by its caller: windows that keep
    // one editor per document make them here. Registered apart from the
    // view's one editor; an empty maker withdraws it.
    using Maker = std::function<std::unique_ptr<DocumentEditor>()>;
    static void addMaker(DocumentView view, Maker maker);
    // A new editor of the view; none when no maker is registered.
    static std::unique_ptr<DocumentEditor> make(DocumentView view);
};

}  // namespace nv
