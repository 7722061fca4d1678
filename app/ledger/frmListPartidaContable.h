#pragma once

#include "app/browsers/MonthListWindow.h"
#include "app/ledger/frmOpenPartida.h"
#include "datalayer/ledger/clsPartidas.h"

#include <QPointer>
#include <memory>

class QTabBar;

namespace nv {

class clsPartida;
class clsPartidas;

// The journal list "Partidas contables": one row per entry of the chosen
// month and entry type (unbalanced entries in red), following the journal's
// events. Entries are added, opened and removed through the entry editor,
// copied and pasted back as new entries, filtered for one fill and totalled.
class frmListPartidaContable : public MonthListWindow {
    Q_OBJECT
public:
    explicit frmListPartidaContable(QWidget* parent = nullptr);
    ~frmListPartidaContable() override;

    // Binds the journal, builds the tabs, selects the stored type tab and the
    // working month, fills and shows the window.
    void ListCatalog(clsPartidas* journal);

    void Add() override;
    void Edit() override;
    void Remove() override;
    void Copy() override;
    void Paste() override;
    void Filter() override;
    void Totalizar() override;
    void PrintDocument() override;
    bool hasPreviewDocument() const override { return true; }
    void PreviewDocument() override;

    frmOpenPartida* editor() const { return m_editor; }
    void FillList() override;

protected:
    void yearChanged(const std::shared_ptr<clsEmpresa>& empresa, const std::shared_ptr<clsAnno>& anno) override;
    bool mayClose() override;
    QList<std::pair<QString, QString>> codeTabs() const override;
    int latestMonth() const override;

private:
    void runEntryReport(qint16 destination);
    void bind(clsPartidas* journal);
    // The rows of `keys` that still exist.
    static std::vector<ListRow> entryRows(const clsPartidas& journal, const QStringList& keys);
    bool shows(const clsPartida& entry) const;
    void putEntry(const clsPartida& entry);
    void entryChanged(const std::shared_ptr<clsPartida>& entry);
    std::shared_ptr<clsPartida> selectedEntry() const;
    // A delete or open of the selected entry, as the row showed it (see runAsShown).
    void onSelectedAsShown(const std::function<void(const std::shared_ptr<clsPartida>&)>& command);
    QList<std::shared_ptr<clsPartida>> selectedEntries() const;

    clsPartidas* m_journal = nullptr;
    QPointer<frmOpenPartida> m_editor;
    ListFilter m_pendingFilter;
    // The condition of the rows the list shows: a row an event adds stands where a fill would put it.
    ListFilter m_shownCondition;
};

}  // namespace nv
