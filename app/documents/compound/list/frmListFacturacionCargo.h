#pragma once

#include "app/browsers/MonthListWindow.h"
#include "app/documents/compound/list/CompoundListRules.h"

#include <QPointer>
#include <functional>

namespace nv {

class CompoundEditor;
class clsTMTransacciones;

// The compound invoices of the working year ("VENTAS") by month and by
// compound type, one row per bundle keyed "T" and its ID. Printing prints the
// stored bundles on their invoice type's layout; every other command on a
// bundle goes to the compound-invoice editor; the rows follow the bundle
// collection's events after each commit, also while the window is hidden.
class frmListFacturacionCargo : public MonthListWindow {
    Q_OBJECT
public:
    static inline const QString TabSetting = QStringLiteral("TabFacCargo");
    // The clipboard code the bundles share with documents; the item's type tells them apart.
    static constexpr qint16 BundleClip = 5;

    explicit frmListFacturacionCargo(QWidget* parent = nullptr);

    // Binds the year's bundles and hands the editor the same year.
    void MainCatalog(clsTMTransacciones* bundles);
    // Columns, type tabs, the saved type tab and the working month, one fill, shown in front.
    void ListVentas();

    void Add() override;
    void Edit() override;
    void Remove() override;
    void Anular();
    void Copy() override;
    void Paste() override {}
    void Filter() override {}
    void Totalizar() override {}
    void PrintDocument() override;
    bool hasPreviewDocument() const override { return true; }
    void PreviewDocument() override;
    void FillList() override;

    CompoundListSelection selection() const;

protected:
    void yearChanged(const std::shared_ptr<clsEmpresa>& empresa, const std::shared_ptr<clsAnno>& anno) override;
    void hideEvent(QHideEvent* event) override;
    QList<std::pair<QString, QString>> codeTabs() const override;
    int latestMonth() const override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Prints each selected bundle as stored.
    void printSelected();
    // The editor; none (after the placeholder message) while none is registered.
    CompoundEditor* editor() const;
    // The bundle of the selected row, read anew; none without one.
    TMTransaccionPtr selectedBundle() const;
    // Runs `command` on the selected row's bundle, for an open, delete or void:
    // nothing without one or without an editor, or, after the person was told,
    // when the row no longer shows what the document holds (see stillAsShown).
    void onSelectedAsShown(const std::function<void(CompoundEditor&, const TMTransaccionPtr&)>& command);
    void bundleAdded(const TMTransaccionPtr& bundle);
    void bundleChanged(const TMTransaccionPtr& bundle);
    void bundleRemoved(const TMTransaccionPtr& bundle);
    void storeTypeTab() const;

    QPointer<clsTMTransacciones> m_bundles;
};

// The row's cells: type, date, number, salesperson (always empty), customer.
ListRow compoundListCells(const CompoundListRow& row);

}  // namespace nv
