#pragma once

#include "app/documents/cash/CashPrintBag.h"
#include "app/documents/common/DocumentEditor.h"
#include "app/documents/common/DocumentEditorFrame.h"
#include "app/documents/common/OfferedNumber.h"
#include "app/documents/common/OptionDialog.h"

#include <QHash>
#include <QPointer>
#include <QRect>
#include <QVector>
#include <functional>
#include <memory>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace nv {

class AutoText;
class CheckedDateEdit;
class Grid;
class frmOpenPartida;
class clsEfectivo;
class clsEfectivos;
class clsEmpresa;
class clsFlujo;
class clsFlujos;
class clsTipoTransaccion;
class clsVendedor;

// The cash and bank document editor: a receipt or payment on a cash box, bank
// account or card under a cash-flow concept, with the open customer or
// supplier documents it settles. One window, reused for every document, that
// the document browser drives through the editor protocol. The document
// collection stores the document with its entry in one transaction; the
// editor re-checks every applied row against fresh balances before that.
class frmEfectivo : public DocumentEditorFrame, public DocumentEditor {
    Q_OBJECT
public:
    // `branchCash`: the cash accounts only a branch's copied documents name, never proposed;
    // `proposedFlow`: the code of the concept proposed (empty: the one this workstation took last).
    using OpeningDialog = std::function<OptionResults(clsEfectivos&, clsFlujos&, const QSet<QString>& branchCash,
                                                      const QString& proposedFlow)>;
    // The present cash account's and concept's names, shown beside the new ones.
    using RecodeDialog =
        std::function<OptionResults(clsEfectivos&, clsFlujos&, const QString& cuenta, const QString& flujo)>;

    explicit frmEfectivo(QWidget* parent = nullptr);
    ~frmEfectivo() override;

    void setDialogs(OpeningDialog opening, RecodeDialog recode);

    void setMainCatalog(clsTransacciones* documents) override;
    void Add() override;
    void Edit(const TransaccionPtr& document) override;
    void Remove(const TransaccionPtr& document) override;
    void Anular(const TransaccionPtr& document) override;
    void ChangeHeader(const TransaccionPtr& document) override;
    void PrintItem(const TransaccionPtr& document) override;
    bool isShown() const override { return EditorFrame::isShown(); }
    void hideEditor() override { hideWindow(); }
    bool settleUnsaved() override { return EditorFrame::settleUnsaved(); }
    QString documentControl() const override;
    void yearChanged(clsTransacciones* documents, clsPartidas* journal) override;

    // Selects the collector of that name, as the settlement form does after Add.
    bool selectCollector(const QString& name);
    // A collection applied to invoices (a route day's): the chooser proposes
    // the first income concept that settles documents; without one it says
    // what is missing and where it is made, and no receipt opens.
    void addCollection();
    int mode() const { return m_mode; }
    const TransaccionPtr& document() const { return m_document; }
    Grid* grid() const { return m_grid; }
    bool addCycle() const { return m_addCycle; }
    QSize sizeHint() const override;

protected:
    bool save() override;
    void DocumentAction(qint16 mode) override;
    bool isEditorKey(const QKeyEvent* event) const override;
    void editorKey(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildGrid();
    void connectControls();
    clsEmpresa& company() const;
    bool mayOpen(const QString& right);
    void NewDocument();
    // A new document from the chooser, `proposedFlow` chosen in it at first.
    void openNew(const QString& proposedFlow);
    void FillCombos();
    void ShowDocument(const clsTransaccion& document);
    void ReadDocument(clsTransaccion& document);
    void ComputeTotals();
    void ApplyLayout();
    void StoreLayout();
    void RestoreLayout();
    void ApplyCompactLayout();
    void showWindow();
    void focusFirst();
    QString proposedNumber() const;
    qint16 selectedKind() const;
    qint16 direction() const;
    bool linked() const;
    bool isVoided() const;
    // The document's checks before it is stored; false after telling the user.
    bool mayStore();
    // Every applied row against its document's balance as stored now; false after telling the user.
    bool balancesHold();
    bool SaveDocument(qint16 printRequest);
    bool MustShowEntry() const;
    void reviewEntry();
    void closeDocument();
    void cerrar();
    void openEntry();
    void exchange(bool toDollars);
    bool numberDeparture();
    void dateDeparture();
    void gridCellLeft(qint16 row, qint16 col, bool& cancel);

    QGroupBox* m_frame1;
    QGroupBox* m_frame2;
    QFrame* m_frameDocumentos;
    QVector<QLabel*> m_labels;
    QComboBox* m_tipo;
    AutoText* m_documento;
    CheckedDateEdit* m_fecha;
    QComboBox* m_vendedor;
    AutoText* m_nombre;
    AutoText* m_concepto;
    AutoText* m_totalAbono;
    QPushButton* m_guardar;
    QPushButton* m_cerrar;
    QPushButton* m_imprimir;
    QPushButton* m_partida;
    Grid* m_grid;

    OpeningDialog m_opening;
    RecodeDialog m_recode;

    clsTransacciones* m_documents = nullptr;
    clsPartidas* m_journal = nullptr;
    TransaccionPtr m_document;
    OfferedNumber m_offered;
    int m_mode = 0;
    std::shared_ptr<clsTipoTransaccion> m_type;
    std::shared_ptr<clsEfectivo> m_efectivo;
    std::shared_ptr<clsFlujo> m_flujo;
    OptionResults m_lastChoice;
    bool m_addCycle = false;
    std::shared_ptr<clsVendedor> m_lastVendedor;
    QDate m_lastFecha;
    qint16 m_lastTipo = 1;
    QVector<int> m_rowKeys;
    bool m_fillingCombos = false;
    QPointer<frmOpenPartida> m_entryWindow;
    QHash<QWidget*, QRect> m_snapshot;
    QSize m_loadSize;
};

}  // namespace nv
