#pragma once

#include "app/documents/compound/core/CompoundEditor.h"
#include "app/documents/compound/core/CompoundTransfer.h"
#include "app/documents/compound/editor/frmFacturacionCargo.h"

#include <QPointer>

namespace nv {

class clsTMTransacciones;
class clsTransacciones;

// The compound-invoice editor the list drives: opens a new bundle or a
// stored one of the bound year in frmFacturacionCargo, and removes and voids
// whole bundles through the year's bundle collection.
class CompoundYearEditor : public CompoundEditor {
public:
    CompoundYearEditor();
    ~CompoundYearEditor() override;

    void setMainCatalog(YearContext& year) override;
    void Add(const QString& typeTabKey) override;
    void Edit(const TMTransaccionPtr& bundle) override;
    bool Remove(const TMTransaccionPtr& bundle) override;
    void Anular(const TMTransaccionPtr& bundle) override;
    void PrintItem(const TMTransaccionPtr& bundle) override;
    bool isShown() const override;
    void hideEditor() override;

    frmFacturacionCargo* window() const { return m_window; }
    const TMTransaccionPtr& bundle() const { return m_bundle; }

private:
    bool bound() const;
    CompoundLookups lookups() const;
    void open(const TMTransaccionPtr& bundle, bool readOnly);

    QPointer<frmFacturacionCargo> m_window;
    YearContext* m_year = nullptr;
    clsTMTransacciones* m_bundles = nullptr;
    clsTransacciones* m_documents = nullptr;
    TMTransaccionPtr m_bundle;
    CompoundRowMap m_rows;
};

// Registers the editor with CompoundEditors, so the list's commands reach it.
void registerCompoundEditor();

}  // namespace nv
