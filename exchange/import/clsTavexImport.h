#pragma once

#include "exchange/import/clsQuimbel.h"

#include <QObject>

#include <memory>

namespace nv::dataimport {

class ImportPlugin;

// The import wizard a host creates by component name: it sets the five
// properties and calls ImportarDatos, which lists the settings file's targets,
// lets the person choose one and a source file, and runs a plug-in or a
// generic table import. Errors reach the caller.
class clsTavexImport : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString StartPath MEMBER StartPath)
    Q_PROPERTY(QString DataTarget MEMBER DataTarget)
    Q_PROPERTY(QString Anno MEMBER Anno)
    Q_PROPERTY(QString INITavex MEMBER INITavex)
    Q_PROPERTY(QString ResourcePath MEMBER ResourcePath)
public:
    static const QString ComponentName;  // "TavexImport.clsTavexImport"
    static const QString DefaultIni;     // "Importar.ini"

    clsTavexImport(ImportDialogs& dialogs, TargetOpener opener, QObject* parent = nullptr);
    ~clsTavexImport() override;

    QString StartPath;
    QString DataTarget;
    QString Anno;
    QString INITavex;
    QString ResourcePath;

    Q_INVOKABLE void ImportarDatos();

signals:
    // An import has run to its end (not raised when the person left the
    // wizard or its field choice without importing).
    void ImportEnded();

private:
    void runPlugin(const clsTargetTable& target, const QString& fileName);
    void runGeneric(const clsTargetTable& target, const clsDataSource& source, const QString& fileName);

    ImportDialogs& m_dialogs;
    TargetOpener m_opener;
    std::unique_ptr<clsQuimbel> m_importer;
    std::unique_ptr<QObject> m_plugin;
};

// The data source whose pattern matches the file's extension (a path typed
// without the open dialog); 0 when none does, else its position from 1.
int sourceForPath(const clsDataSources& sources, const QString& path);

}  // namespace nv::dataimport
