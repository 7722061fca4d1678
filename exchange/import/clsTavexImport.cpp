#include "exchange/import/clsTavexImport.h"

#include "exchange/import/ImportPlugin.h"
#include "exchange/import/ImportSettings.h"
#include "library/IniFile.h"
#include "library/clsLibraryString.h"
#include "platform/components/ComponentRegistry.h"
#include "runtime/NvError.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <limits>

namespace nv::dataimport {

namespace {

const QString Source = QStringLiteral("clsTavexImport.ImportarDatos");
constexpr qint32 CannotCreateComponent = 429;

QString bagText(const clsParameters& bag, const QString& name, bool& found)
{
    const ParameterRef item = bag.Item(name);
    found = item != nullptr;
    return found ? item->Value().textOr() : QString();
}

int position(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw NvError(rt::TypeMismatch, QStringLiteral("La posicion \"%1\" no es valida").arg(text), Source);
    return value;
}

}  // namespace

const QString clsTavexImport::ComponentName = QStringLiteral("TavexImport.clsTavexImport");
const QString clsTavexImport::DefaultIni = QStringLiteral("Importar.ini");

clsTavexImport::clsTavexImport(ImportDialogs& dialogs, TargetOpener opener, QObject* parent)
    : QObject(parent), m_dialogs(dialogs), m_opener(std::move(opener))
{
}

clsTavexImport::~clsTavexImport() = default;

void clsTavexImport::ImportarDatos()
{
    if (INITavex.isEmpty())
        INITavex = DefaultIni;
    const QString iniPath = IniFile::resolvePath(QDir(ResourcePath).filePath(INITavex));
    if (!QFileInfo::exists(iniPath))
        return;
    const clsDataSources sources = readDataSources(iniPath);
    const clsTargetTables targets = readTargetTables(iniPath);
    if (targets.empty())
        throw NvError(rt::InvalidArgument, QStringLiteral("El archivo de configuracion no tiene destinos de importacion"),
                      Source);

    const std::optional<clsParameters> bag = m_dialogs.showWizard(targets, sources, StartPath);
    if (!bag)
        return;
    bool found = false;
    const QString targetIndex = bagText(*bag, QStringLiteral("TargetTypeIndex"), found);
    if (!found)
        return;
    const QString fileName = bagText(*bag, QStringLiteral("Filename"), found);
    if (!found)
        return;
    const int targetPosition = position(targetIndex);
    if (targetPosition < 0 || size_t(targetPosition) >= targets.size())
        throw NvError(rt::SubscriptOutOfRange, QStringLiteral("No existe el destino %1").arg(targetPosition + 1), Source);
    const clsTargetTable& target = targets[size_t(targetPosition)];
    if (target.FileType == 1) {
        runPlugin(target, fileName);
        return;
    }
    const QString sourceIndex = bagText(*bag, QStringLiteral("SourceTypeIndex"), found);
    if (!found)
        return;
    const int sourcePosition = position(sourceIndex);
    if (sourcePosition < 1 || size_t(sourcePosition) > sources.size())
        throw NvError(rt::SubscriptOutOfRange,
                      QStringLiteral("No existe el tipo de archivo %1").arg(sourcePosition), Source);
    runGeneric(target, sources[size_t(sourcePosition - 1)], fileName);
}

void clsTavexImport::runPlugin(const clsTargetTable& target, const QString& fileName)
{
    m_plugin = componentRegistry().create(target.FileName);
    auto* plugin = qobject_cast<ImportPlugin*>(m_plugin.get());
    if (!plugin)
        throw NvError(CannotCreateComponent,
                      QStringLiteral("No se puede crear el componente \"%1\"").arg(target.FileName), Source);
    plugin->setProperty("DataSource", clsLibraryString::GetPathInString(fileName));
    plugin->setProperty("DataTarget", DataTarget);
    bool ok = false;
    const int year = Anno.trimmed().toInt(&ok);
    if (!ok || year < std::numeric_limits<qint16>::min() || year > std::numeric_limits<qint16>::max())
        throw NvError(rt::Overflow, QStringLiteral("El año \"%1\" no es valido").arg(Anno), Source);
    plugin->setProperty("Anno", QVariant::fromValue(qint16(year)));
    plugin->Import(0);
    emit ImportEnded();
}

void clsTavexImport::runGeneric(const clsTargetTable& target, const clsDataSource& source, const QString& fileName)
{
    m_importer = std::make_unique<clsQuimbel>(m_dialogs, m_opener);
    clsQuimbel& importer = *m_importer;
    const ResourceDatabase resources(QDir(ResourcePath).filePath(target.FileName));
    importer.DataTarget = DataTarget;
    importer.RequireTable = resources.LoadRequiredFields();
    importer.DriverSource = source.Driver;
    const QString folder = clsLibraryString::GetPathInString(fileName);
    if (source.TypeDataSource == 0) {
        importer.DataSource = folder;
        importer.LinkProvider = source.ISAM ? source.LinkProvider : source.LinkProvider + folder;
        clsLibTable table;
        table.TableName = clsLibraryString::GetFileNameTrim(fileName);
        importer.AvailableTable = table;
    } else if (source.TypeDataSource == 1) {
        importer.DataSource = fileName;
        importer.LinkProvider = source.ISAM ? source.LinkProvider : source.LinkProvider + fileName;
        importer.AvailableTable = importer.UserSelectTable();
    }
    if (!importer.AvailableTable)
        return;
    importer.AvailableTable->Fields = importer.UserSelectFields();
    if (!importer.AvailableTable->Fields)
        return;
    importer.Querys = resources.LoadQueries();
    importer.Script = resources.LoadScript();
    importer.ImportDataSource();
    emit ImportEnded();
}

int sourceForPath(const clsDataSources& sources, const QString& path)
{
    for (size_t i = 0; i < sources.size(); ++i) {
        for (const QString& pattern : sources[i].Extension.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QRegularExpression matcher(QRegularExpression::wildcardToRegularExpression(pattern.trimmed()),
                                             QRegularExpression::CaseInsensitiveOption);
            if (matcher.match(QFileInfo(path).fileName()).hasMatch())
                return int(i + 1);
        }
    }
    return 0;
}

}  // namespace nv::dataimport
