#pragma once

#include "app/documents/cash/frmEfectivo.h"

#include <QDialog>

class QComboBox;
class QPushButton;

namespace nv {

// The two option dialogs of the cash editor: a cash account and a cash-flow
// concept chosen from lists whose entries start with their two-character code.
// Each use starts without a choice, so an earlier one never carries over.
class CashOptionDialog : public QDialog {
    Q_OBJECT
public:
    explicit CashOptionDialog(QWidget* parent = nullptr);

    const CashChoice& result() const { return m_result; }

protected:
    // False (after the message) when either list would be empty.
    bool fillLists(clsEfectivos& efectivos, clsFlujos& flujos, const QString& offered);
    void continuar();
    void salir();
    void keyPressEvent(QKeyEvent* event) override;

    QComboBox* m_cuentas;
    QComboBox* m_flujos;
    QPushButton* m_continuar;
    QPushButton* m_salir;

private:
    clsEfectivos* m_efectivos = nullptr;
    clsFlujos* m_flujoList = nullptr;
    CashChoice m_result;
};

// "Efectivo": the cash account and concept of a new document. The cash
// account the document browser shows is offered alone.
class frmModuloEfectivo : public CashOptionDialog {
    Q_OBJECT
public:
    explicit frmModuloEfectivo(QWidget* parent = nullptr);
    CashChoice ShowOptions(clsEfectivos& efectivos, clsFlujos& flujos);
};

// "Recodifación de Documento": the new cash account and concept of a stored
// document, beside its present ones.
class frmChangeEfectivo : public CashOptionDialog {
    Q_OBJECT
public:
    explicit frmChangeEfectivo(QWidget* parent = nullptr);
    CashChoice ShowOptions(clsEfectivos& efectivos, clsFlujos& flujos, const QString& cuenta, const QString& flujo);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QComboBox* m_cuentaOrigen;
    QComboBox* m_flujoOrigen;
    // The workstation's default-button setting: Enter on a list presses "Continuar".
    bool m_enterPresses = false;
};

// The program's dialogs, made on first use.
frmEfectivo::OpeningDialog openingDialog();
frmEfectivo::RecodeDialog recodeDialog();

}  // namespace nv
