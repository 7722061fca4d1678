/*
 * Lets the user choose a cash account and a flow, either for a new document or to recode a stored
 * one. Each ShowOptions keeps pointers to the caller's collections, fills the lists and runs the
 * dialog modally; readChoice then turns the selected entries back into objects in results.
 * openingDialog and recodeDialog wrap this in callables that create their dialog on first call and
 * reuse it afterwards.
 */
#include "app/documents/cash/CashDialogs.h"
#include "app/documents/common/FlowNotice.h"

#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFlujos.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPointer>
#include <QPushButton>

namespace nv {

namespace {

QStringList entriesOf(const clsEfectivos& efectivos)
{
    // The entry text has to carry the code, because readChoice gets the object back by passing
    // codeOf's result to Item.
    QStringList entries;
    for (const auto& efectivo : efectivos)
        entries << OptionDialog::entry(efectivo->Efectivo(), efectivo->Nombre());
    return entries;
}

QStringList entriesOf(const clsFlujos& flujos)
{
    QStringList entries;
    for (const auto& flujo : flujos)
        entries << OptionDialog::entry(flujo->Flujo(), flujo->Nombre());
    return entries;
}

// The lists first, then the buttons, whatever order the widgets were made in.
void keyboardOrder(const QList<QWidget*>& widgets)
{
    // setTabOrder links just two widgets, so the pairs run front to back, each starting where the
    // previous one ended.
    for (qsizetype i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

// These are built during static initialisation, so missingMaster must not depend on anything that
// main sets up.
const QString NoCashAccount = missingMaster(QStringLiteral("No hay definida ninguna cuenta de efectivo?"), QStringLiteral("Efectivos"));
const QString NoFlow = missingMaster(QStringLiteral("No ha definido ninguna cuenta de flujo de efectivo"), QStringLiteral("Flujos"));

}  // namespace

frmModuloEfectivo::frmModuloEfectivo(QWidget* parent)
    : OptionDialog(QStringLiteral("frmModuloEfectivo"), QStringLiteral("Efectivo"), Keys::DefaultButton, parent),
      m_cuentas(makeList(QStringLiteral("Combo1"))),
      m_flujos(makeList(QStringLiteral("Combo2")))
{
    rows()->addWidget(makeLabel(QStringLiteral("Label1"), QStringLiteral("Cuenta:"), openingLabelFont()), 0, 0);
    rows()->addWidget(m_cuentas, 0, 1);
    rows()->addWidget(makeLabel(QStringLiteral("Label2"), QStringLiteral("Flujo:"), openingLabelFont()), 1, 0);
    rows()->addWidget(m_flujos, 1, 1);
    setRequiredLists({m_cuentas, m_flujos});
    keyboardOrder({m_cuentas, m_flujos, continuar(), salir()});
}

void frmModuloEfectivo::ShowOptions(clsEfectivos& efectivos, clsFlujos& flujos, const QSet<QString>& branchCash,
                                    const QString& proposedFlow)
{
    // Both collections are held by address and must stay alive until the modal dialog has closed,
    // as readChoice looks the choice up in them.
    m_efectivos = &efectivos;
    m_flujoList = &flujos;
    // Without at least one account and one flow there is nothing to choose, so the dialog is
    // refused. If both are missing, the message is about the account.
    if (efectivos.Count() <= 0 || flujos.Count() <= 0) {
        refuse(efectivos.Count() <= 0 ? NoCashAccount : NoFlow);
        return;
    }
    const QString offered = browserEntry(DocumentView::Cash);
    // The full list is loaded only when restrictTo reports that it did not limit the accounts to
    // the browser's entry.
    if (!restrictTo(*m_cuentas, offered.isEmpty() ? QStringList() : QStringList{offered}))
        fill(*m_cuentas, entriesOf(efectivos));
    fill(*m_flujos, entriesOf(flujos));
    selectFirst({m_cuentas, m_flujos});
    // A disabled account list leaves no choice, so the remembered account must not replace what it
    // shows.
    if (m_cuentas->isEnabled())
        propose(*m_cuentas, {CashSetting, branchCash});
    if (proposedFlow.isEmpty())
        propose(*m_flujos, {FlowSetting, {}});
    // Compares the first two characters of each entry, so proposedFlow must be a two-character
    // code: "03" selects the entry that begins with "03". Without a match, the selection made by
    // selectFirst stands.
    for (int i = 0; !proposedFlow.isEmpty() && i < m_flujos->count(); ++i)
        if (m_flujos->itemText(i).left(2) == proposedFlow)
            m_flujos->setCurrentIndex(i);
    (m_cuentas->isEnabled() ? m_cuentas : m_flujos)->setFocus();
    showModal();
}

void frmModuloEfectivo::readChoice()
{
    results.iEfectivo = m_efectivos->Item(codeOf(*m_cuentas));
    results.iFlujo = m_flujoList->Item(codeOf(*m_flujos));
    // An account the user could not change is not remembered, so it does not displace the last one
    // really chosen at this workstation.
    if (m_cuentas->isEnabled())
        remember(*m_cuentas, CashSetting);
    remember(*m_flujos, FlowSetting);
}

frmChangeEfectivo::frmChangeEfectivo(QWidget* parent)
    : OptionDialog(QStringLiteral("frmChangeEfectivo"), QStringLiteral("Recodifación de Documento"), Keys::Preview,
                   parent),
      m_cuentaOrigen(makeOriginBox(QStringLiteral("Combo3"))),
      m_cuentas(makeList(QStringLiteral("Combo1"))),
      m_flujoOrigen(makeOriginBox(QStringLiteral("Combo4"))),
      m_flujos(makeList(QStringLiteral("Combo2")))
{
    rows()->addWidget(makeLabel(QStringLiteral("Label3"), QStringLiteral("Codigo Origen"), font()), 0, 1);
    rows()->addWidget(makeLabel(QStringLiteral("Label4"), QStringLiteral("Nuevo Codigo"), font()), 0, 2);
    rows()->addWidget(makeLabel(QStringLiteral("Label1"), QStringLiteral("Cuenta:"), recodeLabelFont()), 1, 0);
    rows()->addWidget(m_cuentaOrigen, 1, 1);
    rows()->addWidget(m_cuentas, 1, 2);
    rows()->addWidget(makeLabel(QStringLiteral("Label2"), QStringLiteral("Flujo:"), recodeLabelFont()), 2, 0);
    rows()->addWidget(m_flujoOrigen, 2, 1);
    rows()->addWidget(m_flujos, 2, 2);
    setRequiredLists({m_cuentas, m_flujos});
    keyboardOrder({m_cuentas, m_flujos, continuar(), salir()});
}

void frmChangeEfectivo::ShowOptions(clsEfectivos& efectivos, clsFlujos& flujos, const QString& cuenta,
                                    const QString& flujo)
{
    m_efectivos = &efectivos;
    m_flujoList = &flujos;
    // The present codes are set before the check for empty collections, so the reused dialog does
    // not keep those of an earlier document.
    m_cuentaOrigen->setEditText(cuenta);
    m_flujoOrigen->setEditText(flujo);
    if (efectivos.Count() <= 0 || flujos.Count() <= 0) {
        refuse(efectivos.Count() <= 0 ? NoCashAccount : NoFlow);
        return;
    }
    fill(*m_cuentas, entriesOf(efectivos));
    fill(*m_flujos, entriesOf(flujos));
    // Unlike the opening dialog, this one starts from the first entries and neither proposes nor
    // remembers a choice, so recoding leaves the workstation's last choices alone.
    selectFirst({m_cuentas, m_flujos});
    (m_cuentas->isEnabled() ? m_cuentas : m_flujos)->setFocus();
    showModal();
}

void frmChangeEfectivo::readChoice()
{
    results.iEfectivo = m_efectivos->Item(codeOf(*m_cuentas));
    results.iFlujo = m_flujoList->Item(codeOf(*m_flujos));
}

frmEfectivo::OpeningDialog openingDialog()
{
    return [](clsEfectivos& efectivos, clsFlujos& flujos, const QSet<QString>& branchCash,
              const QString& proposedFlow) {
        // The dialog is created inside the call because a widget needs a running QApplication.
        // QPointer becomes null if the dialog is destroyed, and the next call then makes a new
        // one.
        static QPointer<frmModuloEfectivo> dialog;
        if (!dialog)
            dialog = new frmModuloEfectivo;
        dialog->ShowOptions(efectivos, flujos, branchCash, proposedFlow);
        // The lambda returns a copy, so a later use of the shared dialog does not alter a result
        // already handed out.
        return dialog->results;
    };
}

frmEfectivo::RecodeDialog recodeDialog()
{
    return [](clsEfectivos& efectivos, clsFlujos& flujos, const QString& cuenta, const QString& flujo) {
        static QPointer<frmChangeEfectivo> dialog;
        if (!dialog)
            dialog = new frmChangeEfectivo;
        dialog->ShowOptions(efectivos, flujos, cuenta, flujo);
        return dialog->results;
    };
}

}  // namespace nv
