#pragma once

#include "controls/lists/ShownVersions.h"

#include <QDialog>
#include <memory>

class QTreeWidget;
class QTreeWidgetItem;

namespace nv {

class clsCollCuenta;
class clsEstilo;
class clsEstilos;
class frmOpenEstilos;

// The modal window "FORMATOS PARTIDAS": the company's posting templates (code
// and name), from which they are added, opened and removed. It follows the
// store's events, so a template stored, changed or removed shows at once.
class frmListEstilos : public QDialog {
    Q_OBJECT
public:
    explicit frmListEstilos(QWidget* parent = nullptr);
    ~frmListEstilos() override;

    // Binds the window to the store and its events.
    void setCatalog(clsEstilos* store);
    // The chart the editor looks the lines' accounts up in.
    void setChart(clsCollCuenta* chart);
    // Fills the window from the store and shows it modally.
    void ListCatalog(clsEstilos& store);

    void add();
    void Edit(const std::shared_ptr<clsEstilo>& estilo);
    void Remove(const std::shared_ptr<clsEstilo>& estilo);

    frmOpenEstilos* editor() const { return m_editor; }
    // The template of the selected row; none without one.
    std::shared_ptr<clsEstilo> selected() const;

private:
    QTreeWidgetItem* rowOf(const QString& code) const;
    void addRow(const QString& code, const QString& name);
    // The selected template for "Abrir" and "Eliminar", read afresh: none when
    // no row is selected, or when its row no longer shows what is stored or
    // its record moved since the list showed it (the person is told so and
    // the row shows the template as it is now).
    std::shared_ptr<clsEstilo> templateAsShown();
    void sortBy(int column);
    // The row shows the template as stored now (`now`), or leaves the list when it is gone.
    void showAsStored(QTreeWidgetItem& row, const std::shared_ptr<clsEstilo>& now);

    clsEstilos* m_catalog = nullptr;
    QTreeWidget* m_list;
    ShownVersions m_versions;
    frmOpenEstilos* m_editor;
    Qt::SortOrder m_order = Qt::DescendingOrder;
    QList<QMetaObject::Connection> m_storeEvents;
};

// Shows the template list of the store modally, its lines' accounts looked up in `chart`.
void ListEstilos(clsEstilos& store, clsCollCuenta* chart, QWidget* parent);

}  // namespace nv
