/*
 * Decides whether a legacy import can start, and hands the importers their target connection and
 * source folders from the plug-in's properties.
 */
#include "exchange/import/legacy/LegacyImportPlugin.h"

#include "exchange/import/legacy/LegacyTables.h"
#include "runtime/NvError.h"

namespace nv::dataimport::legacy {

LegacyImportPlugin::LegacyImportPlugin(ImportDialogs& dialogs, TargetOpener opener, QObject* parent)
    : ImportPlugin(parent), m_dialogs(dialogs), m_opener(std::move(opener))
{
}

bool LegacyImportPlugin::prepared()
{
    // Inputs first, so the person is not asked for a company in vain.
    if (DataSource().isEmpty() || Anno() == 0 || DataTarget().isEmpty())
        return false;
    if (Empresa().isEmpty())
        setEmpresa(SelectLegacyCompany(m_dialogs, DataSource()));
    // Still empty after the question: there was no company list or nobody chose, so the import
    // ends without an error.
    if (Empresa().isEmpty())
        return false;
    // A host can set the number itself and so skip the list, hence the check here for both ways.
    if (!isCompanyNumber(Empresa()))
        throw NvError(rt::InvalidArgument, QStringLiteral("El numero de empresa \"%1\" no es valido").arg(Empresa()),
                      QStringLiteral("PLOVJET4"));
    return true;
}

std::shared_ptr<db::Connection> LegacyImportPlugin::openTarget() const
{
    return m_opener(DataTarget());
}

QString LegacyImportPlugin::folder(const QString& name) const
{
    return legacyFolder(DataSource(), name);
}

}  // namespace nv::dataimport::legacy
