#pragma once

#include "app/documents/cash/frmEfectivo.h"
#include "app/documents/common/OptionDialog.h"

class QComboBox;

namespace nv {

// "Efectivo": the cash account and cash-flow concept of a new document. The
// cash account the document browser's cash view shows is offered alone;
// otherwise the one this workstation took last is proposed, else the first,
// never one of `branchCash` (only a branch's copied documents name it). The
// concept proposed is the caller's, else the one this workstation took last.
class frmModuloEfectivo : public OptionDialog {
    Q_OBJECT
public:
    explicit frmModuloEfectivo(QWidget* parent = nullptr);
    // `proposedFlow`: the code of the concept chosen at first (empty: the last taken, else the first).
    void ShowOptions(clsEfectivos& efectivos, clsFlujos& flujos, const QSet<QString>& branchCash = {},
                     const QString& proposedFlow = {});

protected:
    void readChoice() override;

private:
    static inline const QString CashSetting = QStringLiteral("EfectivoCuenta");
    static inline const QString FlowSetting = QStringLiteral("EfectivoFlujo");

    QComboBox* m_cuentas;
    QComboBox* m_flujos;
    clsEfectivos* m_efectivos = nullptr;
    clsFlujos* m_flujoList = nullptr;
};

// "Recodifación de Documento": the new cash account and concept of a stored
// document, beside its present ones.
class frmChangeEfectivo : public OptionDialog {
    Q_OBJECT
public:
    explicit frmChangeEfectivo(QWidget* parent = nullptr);
    void ShowOptions(clsEfectivos& efectivos, clsFlujos& flujos, const QString& cuenta, const QString& flujo);

protected:
    void readChoice() override;

private:
    QComboBox* m_cuentaOrigen;
    QComboBox* m_cuentas;
    QComboBox* m_flujoOrigen;
    QComboBox* m_flujos;
    clsEfectivos* m_efectivos = nullptr;
    clsFlujos* m_flujoList = nullptr;
};

// The program's dialogs, made on first use.
frmEfectivo::OpeningDialog openingDialog();
frmEfectivo::RecodeDialog recodeDialog();

}  // namespace nv
