#pragma once

#include <QPointer>
#include <functional>
#include <memory>

class QWidget;

namespace nv {

class clsEmpresa;
class clsPartida;
class clsPartidas;
class clsTransaccion;
class frmOpenPartida;

// The journal entry the accounting link keeps for a stored document, and the
// journal-entry editor the document editors show it in.
namespace DocumentEntry {

// What the journal-entry editor opens: the document's own entry (1) or its
// share of the day's concentrated entry (2).
struct Found {
    std::shared_ptr<clsPartida> entry;
    qint16 openAs = 1;
};

// Whether the posting template the document is posted with asks for its
// entry to be reviewed. False when none applies or it cannot be read.
bool mustShow(clsEmpresa& company, const clsTransaccion& document);

// The document's entry; none when it has none.
Found of(clsPartidas& journal, const clsTransaccion& document);

// Opens the editor that `open` sets up, application-modal, on a journal
// editor of its own, and returns once that editor is hidden (at once when
// it does not show, for want of the edit right).
void review(clsPartidas& journal, const std::function<void(frmOpenPartida&)>& open);

// Opens the editor that `open` sets up without waiting: `window`, made on
// first use inside the program's main window (else as a window of `owner`).
void show(QPointer<frmOpenPartida>& window, QWidget* owner, clsPartidas& journal,
          const std::function<void(frmOpenPartida&)>& open);

}  // namespace DocumentEntry

}  // namespace nv
