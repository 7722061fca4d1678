#pragma once

#include "exchange/import/ImportPlugin.h"
#include "exchange/import/clsQuimbel.h"

namespace nv::dataimport::legacy {

// What both legacy importers share: the company asked when none is given,
// and the target opened through the program's opener.
class LegacyImportPlugin : public ImportPlugin {
    Q_OBJECT
public:
    LegacyImportPlugin(ImportDialogs& dialogs, TargetOpener opener, QObject* parent = nullptr);

protected:
    // True when the source, year and target are given and the legacy company
    // is known (asked when empty); raises for a company number that cannot
    // name files.
    bool prepared();
    std::shared_ptr<db::Connection> openTarget() const;
    QString folder(const QString& name) const;

private:
    ImportDialogs& m_dialogs;
    TargetOpener m_opener;
};

}  // namespace nv::dataimport::legacy
