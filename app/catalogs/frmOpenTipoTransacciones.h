#pragma once

#include "app/catalogs/CatalogDialog.h"
#include "datalayer/documents/clsTipoTransacciones.h"

#include <QPointer>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

namespace nv {

class clsEstilos;
class clsFlujos;

// "Tipo de Transacciones": a document type of the year, with the areas its
// documents reach, its tax book, numbering, editor, default cash-flow
// concept, lines per document and how its journal entry is built. The check
// boxes' rules run on the user's clicks only, a change a rule makes running
// that box's own rule at once; a built-in type opens locked but for "Aplica a
// Contabilidad", and cannot be removed.
class frmOpenTipoTransacciones : public CatalogDialogOf<clsTipoTransacciones, clsTipoTransaccion> {
    Q_OBJECT
public:
    explicit frmOpenTipoTransacciones(QWidget* parent = nullptr);

    // The company's posting templates (oEstilos), set with the types before every call.
    void setEstilos(std::shared_ptr<clsEstilos> estilos) { m_estilos = std::move(estilos); }

protected:
    void prepare() override;
    void showItem() override;
    void readItem() override;
    bool typedValuesAccepted() override;
    void afterSaved() override;
    void beforeShowing() override;
    bool mayRemove(const DataItem& item) override;

private:
    QCheckBox* check(const QString& name, const QString& caption);
    void fillLists();
    void enableControls();
    void lockControls();
    static void enableAll(const QList<QWidget*>& controls, bool enabled);
    // The rule of `box` for its new value; a value a rule changes runs that box's rule.
    void applyRule(QCheckBox* box);
    void setByRule(QCheckBox* box, bool checked);
    void showTemplate(QComboBox* list, const QString& code);
    // The template code of the entry chosen in `list`; none when no entry is.
    std::optional<QString> chosenTemplate(const QComboBox* list) const;

    std::shared_ptr<clsEstilos> m_estilos;
    QPointer<clsFlujos> m_concepts;
    qint16 m_typedLines = 0;
    QList<QAbstractButton*> m_nature;
    QList<QAbstractButton*> m_book;
    QList<QAbstractButton*> m_editor;
    QList<QAbstractButton*> m_numbering;
    QCheckBox* m_ventas;
    QCheckBox* m_cxc;
    QCheckBox* m_cxp;
    QCheckBox* m_inventarios;
    QCheckBox* m_impuestos;
    QCheckBox* m_contabilidad;
    QCheckBox* m_compras;
    QCheckBox* m_retencion;
    QCheckBox* m_percepcion;
    QCheckBox* m_rango;
    QCheckBox* m_traslado;
    QCheckBox* m_excluidos;
    QCheckBox* m_concentracion;
    AutoText* m_lines;
    QComboBox* m_flujo;
    QLineEdit* m_subAccount;
    QComboBox* m_tipos;
    QComboBox* m_contado;
    QComboBox* m_credito;
    QGroupBox* m_accounting;
};

}  // namespace nv
