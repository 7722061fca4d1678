#pragma once

#include "app/admin/company/CompanySetupModel.h"
#include "app/shell/ListWindow.h"
#include "controls/widgets/EditorFrame.h"

#include <QHash>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace nv {

class AutoText;
class clsAnno;
class clsEmpresa;
class frmListLockDates;

// The company setup window "OPCIONES": a child window of the main window with
// eight tabs (identity, system, accounting, inventory and invoicing, the two
// statement designs, the posting templates, the locked months, the closed
// days) beside "Guardar" and "Cerrar". One instance; Edit and Add reload it.
// "Guardar" checks every field first, then stores everything in one
// transaction on the edited company's file and closes the window.
class frmOpenEmpresa : public EditorFrame, public UnsavedWork {
    Q_OBJECT
public:
    enum Mode { NewCompany = 1, ExistingCompany = 2 };

    explicit frmOpenEmpresa(QWidget* parent = nullptr);
    ~frmOpenEmpresa() override;

    // Opens the window on `company` (the menu gives the current company).
    void Edit(const std::shared_ptr<clsEmpresa>& company);
    // Opens the window on a new company with the defaults of a new company;
    // "Guardar" creates its file first.
    void Add();

    Mode mode() const { return m_mode; }
    const std::shared_ptr<clsEmpresa>& company() const;

    bool settleUnsavedWork() override { return settleUnsaved(); }

    // Field handlers.
    void LoadMonedas();
    void EnableAutoPrecPorc();

protected:
    bool save() override;

private:
    void build();
    QWidget* buildGenerales();
    QWidget* buildSistema();
    QWidget* buildContabilidad();
    QWidget* buildInventarios();
    QWidget* buildEstados();
    QWidget* buildFormatos();
    QWidget* buildSeguridad();
    QWidget* buildCierres();
    // A check box bound to a stored tick.
    QCheckBox* tickBox(const QString& name, const QString& caption);

    void open(Mode mode, std::shared_ptr<clsEmpresa> company);
    void display(const CompanySetupModel::Form& form);
    CompanySetupModel::Form read() const;
    void fillTree(const QList<CompanySetupModel::YearMonths>& years);
    void treeTicked(QTreeWidgetItem* item);
    void stepRate(int step);
    bool accountLeft(const QString& control, bool padBlank);
    void showProblem(const CompanySetupModel::Problem& problem);
    bool saveNewCompany(const CompanySetupModel::Form& form);
    void putInForce(const WorkstationValues& values);
    void currentChanged(const std::shared_ptr<clsEmpresa>& empresa, const std::shared_ptr<clsAnno>& anno);
    void finish();

    // A text box by its name: an AutoText or a plain one.
    QString textOf(const QString& control) const;
    void setTextOf(const QString& control, const QString& text);

    Mode m_mode = ExistingCompany;
    std::unique_ptr<CompanySetupModel> m_model;
    QTabWidget* m_tabs = nullptr;
    frmListLockDates* m_lockDates = nullptr;
    QComboBox* m_moneda = nullptr;
    QCheckBox* m_defaultButton = nullptr;
    QButtonGroup* m_clasificacion = nullptr;
    QButtonGroup* m_autoPrecOption = nullptr;
    QTreeWidget* m_tree = nullptr;
    QHash<QString, QCheckBox*> m_ticks;
    // Ticks loaded as neither 0 nor 1, kept unless the user clicks the box.
    QHash<QString, int> m_otherTicks;
};

}  // namespace nv
