#include "app/documents/stock/StockDocumentOperations.h"

#include "app/documents/common/EditorAccess.h"
#include "app/documents/common/SaveNotices.h"
#include "app/documents/stock/InventoryArrangement.h"
#include "app/documents/stock/StockServices.h"
#include "app/documents/stock/frmChangeTransacciones.h"
#include "app/shell/CommandGate.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/stock/clsBodegas.h"
#include "platform/errors/ReportedStep.h"
#include "controls/widgets/WindowHelpers.h"
#include "app/documents/common/DocumentSubject.h"

namespace nv {

namespace {

// The refusals of the collection are reported under the editor's name.
const QString Procedure = QStringLiteral("frmTransaccion");

}  // namespace

using stock::confirm;
using stock::tell;

bool StockDocumentOperations::hasRight(const QString& right) const
{
    return CheckRight(right, m_documents.yearContext().loggedUser());
}

void StockDocumentOperations::remove(const TransaccionPtr& document)
{
    if (!hasRight(QStringLiteral("Del")))
        return;
    if (prompter()->message(questionAbout(QStringLiteral("Desea Eliminar la transaccion"), documentSubject(*document)),
                            QStringLiteral("Eliminar Transacción"),
                            Prompter::Icon::Question, Prompter::Buttons::CancelOk) != Prompter::Answer::Ok)
        return;
    // Refusals are reported here; a retry repeats the write.
    runDatedWrite(Procedure, document->Fecha(), [&] { m_documents.Remove(document); });
}

void StockDocumentOperations::voidDocument(const TransaccionPtr& document)
{
    if (!hasRight(voidRight(m_documents.yearContext())))
        return;
    if (!voidConfirmed(*document))
        return;
    runDatedWrite(Procedure, document->Fecha(), [&] { m_documents.Anular(document); });
}

void StockDocumentOperations::recode(const TransaccionPtr& document)
{
    if (!hasRight(QStringLiteral("Edit")))
        return;
    if (m_documents.GetValorAbono(document->CONTROL()) > Currency()) {
        tell(QStringLiteral("El registro tiene abonos no puede recodificarse"));
        return;
    }
    frmChangeTransacciones dialog(m_owner);
    dialog.setOrigin(document->Bodega() ? document->Bodega()->Nombre() : QString(), document->Codigo()->Nombre());
    dialog.ShowOptions(m_documents.Bodegas(), m_documents.TipoTransacciones());
    const OptionResults& chosen = dialog.results;
    if (!chosen.continued() || !chosen.iTipoT || !chosen.iBodega)
        return;
    if (!recodeCompatible(*document->Codigo(), *chosen.iTipoT)) {
        tell(QStringLiteral("El tipo de documento no es compatible"));
        return;
    }
    if (!prompter()->askNoFirst(QStringLiteral("Esta seguro de recodificar este documento?"), QString()))
        return;
    document->setBodega(chosen.iBodega);
    document->setCodigo(chosen.iTipoT);
    runDatedWrite(Procedure, document->Fecha(), [&] { m_documents.Update(document, document->shownVersion()); });
}

void StockDocumentOperations::renumber(const TransaccionPtr& document)
{
    // Cancelling the box answers nothing, as an empty answer does.
    const QString answer = prompter()
                               ->inputText(QStringLiteral("Ingrese el nuevo numero del documento"),
                                           QStringLiteral("Cambiar Numero documento"), document->Numero())
                               .value_or(QString())
                               .trimmed();
    if (answer.isEmpty()) {
        tell(QStringLiteral("el numero no puede quedar vacio"));
        return;
    }
    // A document another workstation changed since the list showed it is refused in the list's words.
    bool renumbered = false;
    runDatedWrite(Procedure, document->Fecha(), [&] {
        renumbered = m_documents.TransaccionCambiarNumero(
            document, stock::padded(answer.left(stock::NumberWidth), stock::NumberWidth));
    });
    if (renumbered)
        tell(QStringLiteral("se realizo la operacion"));
}

}  // namespace nv
