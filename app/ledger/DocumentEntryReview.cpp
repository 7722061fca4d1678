#include "app/ledger/DocumentEntryReview.h"

#include "accounting/link/DocumentValues.h"
#include "accounting/link/JournalLink.h"
#include "accounting/link/PostingLink.h"
#include "accounting/link/clsEstilo.h"
#include "accounting/link/clsEstilos.h"
#include "app/ledger/frmOpenPartida.h"
#include "app/shell/MainSystem.h"
#include "app/shell/frmMainSystem.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/ledger/clsPartidas.h"

#include <QEventLoop>
#include <QMdiArea>

namespace nv::DocumentEntry {

bool mustShow(clsEmpresa& company, const clsTransaccion& document)
{
    try {
        const auto store = postingStoreOf(company.shared_from_this());
        const QString code = JournalPosting::templateCode(linkDocumentOf(document));
        const auto estilo = store && !code.isEmpty() ? store->Item(code) : nullptr;
        return estilo && estilo->ShowMe() != QStringLiteral("0");
    } catch (...) {
        return false;
    }
}

Found of(clsPartidas& journal, const clsTransaccion& document)
{
    const LinkDocument values = linkDocumentOf(document);
    if (!values.type.concentrated())
        return {journal.Item(values.control), 1};
    // The day's entry of the type: "3lnk05032024" for type 3 on 5 March 2024.
    const QString day = QString::number(values.type.entryType()) + QStringLiteral("lnk")
                        + values.fecha.toString(QStringLiteral("ddMMyyyy"));
    return {journal.ItemConcentracion(day, values.control), 2};
}

void review(clsPartidas& journal, const std::function<void(frmOpenPartida&)>& open)
{
    frmOpenPartida editor;
    editor.setWindowModality(Qt::ApplicationModal);
    editor.setMainCatalog(&journal);
    QEventLoop wait;
    QObject::connect(&editor, &EditorFrame::hidden, &wait, &QEventLoop::quit);
    open(editor);
    // Without the edit right the editor never shows.
    if (editor.isShown())
        wait.exec();
}

void show(QPointer<frmOpenPartida>& window, QWidget* owner, clsPartidas& journal,
          const std::function<void(frmOpenPartida&)>& open)
{
    if (!window) {
        window = new frmOpenPartida;
        if (QWidget* main = basMainSystem().gMainWindow)
            window->attachTo(main->findChild<QMdiArea*>());
        else
            window->setParent(owner, Qt::Window);
    }
    window->setMainCatalog(&journal);
    open(*window);
}

}  // namespace nv::DocumentEntry
