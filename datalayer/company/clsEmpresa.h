#pragma once

#include "security/SecurityTypes.h"

#include "runtime/Currency.h"
#include "platform/install/InstallPaths.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace nv {

namespace db {
class Connection;
}
class clsAnnos;
class clsUser;
class clsUsers;
class CompanyRebuild;

// One company file: its setup fields and option slots, its connection, its
// working years, its users and the logged-in user, and the operations that
// create, open, close, upgrade, repair and compact company files.
//
// The object reads the program's schema file (Norvanta.INI in the resource
// folder of the installation) when it is created; the installation's secrets
// (the database password of every company and year file, the first user's
// initial password) are read when a file is first created or opened.
class clsEmpresa : public std::enable_shared_from_this<clsEmpresa> {
public:
    static constexpr int AttribCount = 30;
    // The concept a new company's posting templates ship with: the template
    // editor's hint, shown in the empty box, never an entry's concept.
    static const QString PostingConceptHint;

    // A new company object with the defaults of a new company. A schema file
    // whose version keys are not numbers makes it fail (reported, then raised
    // with the source "clsEmpresa").
    static std::shared_ptr<clsEmpresa> create(const InstallPaths& paths = installPaths());
    ~clsEmpresa();
    clsEmpresa(const clsEmpresa&) = delete;
    clsEmpresa& operator=(const clsEmpresa&) = delete;

    // Held for the transactions-server hook of the documents; nothing sets it.
    bool ServerInstance() const { return m_serverInstance; }
    void setServerInstance(bool value) { m_serverInstance = value; }

    // Setup texts. Assigning an empty text stores the column's width in blanks.
    const QString& Nombre() const { return m_nombre; }
    void setNombre(const QString& value);
    const QString& Direccion() const { return m_direccion; }
    void setDireccion(const QString& value);
    const QString& Municipio() const { return m_municipio; }
    void setMunicipio(const QString& value);
    const QString& Nit() const { return m_nit; }
    void setNit(const QString& value);
    const QString& NRC() const { return m_nrc; }
    void setNRC(const QString& value);
    const QString& Giro() const { return m_giro; }
    void setGiro(const QString& value);
    qint16 Moneda() const { return m_moneda; }
    void setMoneda(qint16 value) { m_moneda = value; }
    const QString& FormatoCuenta() const { return m_formatoCuenta; }
    void setFormatoCuenta(const QString& value);
    const QString& LibroLegal() const { return m_libroLegal; }
    void setLibroLegal(const QString& value);
    Currency TazaImpuesto() const { return m_tazaImpuesto; }
    void setTazaImpuesto(Currency value) { m_tazaImpuesto = value; }
    const QString& FileName() const { return m_fileName; }
    void setFileName(const QString& value) { m_fileName = value; }
    // The legacy connection prefix kept in the setup row; it names no part of any connection.
    const QString& ConnectionString() const { return m_connectionString; }
    void setConnectionString(const QString& value) { m_connectionString = value; }
    qint32 Years() const { return m_years; }
    // Outside 16 bits raises the overflow error (6) and keeps the old value.
    void setYears(qint32 value);
    const QString& ConceptoLegal() const { return m_conceptoLegal; }
    void setConceptoLegal(const QString& value);

    const std::shared_ptr<clsAnnos>& Annos() const { return m_annos; }
    void setAnnos(std::shared_ptr<clsAnnos> value);
    const std::shared_ptr<clsUsers>& Users() const { return m_users; }
    const std::shared_ptr<clsUser>& User() const { return m_user; }
    // The rights stored for the logged-in user; none while nobody is logged in.
    UserRights StoredRights() const;
    // Reads the stored rights at each call while the company lives (none
    // after), without keeping it alive.
    static std::function<UserRights()> storedRightsOf(const std::shared_ptr<clsEmpresa>& company);
    // The company file while the company is open (one handle serves as connection and database).
    const std::shared_ptr<db::Connection>& Connection() const { return m_connection; }
    const std::shared_ptr<db::Connection>& Database() const { return m_connection; }

    // Option slots Attrib1 to Attrib30; another index raises 9.
    qint16 Attrib(int index) const;
    void setAttrib(int index, qint16 value);

    float DBFVersion() const { return m_dbfVersion; }
    void setDBFVersion(float value) { m_dbfVersion = value; }
    float qdfVersion() const { return m_qdfVersion; }
    void setqdfVersion(float value) { m_qdfVersion = value; }

    const QString& inipath() const { return m_inipath; }
    void setinipath(const QString& value);
    const QString& Tag() const { return m_tag; }
    void setTag(const QString& value) { m_tag = value; }
    qint16 ActiveIndex() const { return m_activeIndex; }
    void setActiveIndex(qint16 value) { m_activeIndex = value; }

    // Makes a new company file at `xItem`'s FileName with its setup row, the
    // standard posting templates, the working year of the current calendar
    // year and the first user. Does not open it. A failure leaves no file it made.
    std::shared_ptr<clsEmpresa> Create(const std::shared_ptr<clsEmpresa>& xItem);
    // Rewrites the setup row (not the versions) from `xItem`'s fields.
    void Update(const clsEmpresa& xItem);
    // Opens the company file for the user: this object when opened, none when
    // the login is refused, the file is not a company file or its upgrade could
    // not run. A file made by a newer program is refused with an error.
    std::shared_ptr<clsEmpresa> OpenEmpresa(const QString& xEmpresa, const QString& xUser, const QString& xPassword);
    void CloseEmpresa();
    // Opens, as the company's opening does, the working years the company file
    // lists and this object has not opened (another workstation made them
    // since), each added after the others; the numbers opened, ascending.
    QList<qint16> openYearsMadeElsewhere();
    // Rebuilds the company file open in `xDatabase` (held alone by the caller)
    // and its year files into work files beside them, kept for the upgrade that
    // puts them in place; answers 1 or raises.
    qint16 UpdateDatabase(db::Connection& xDatabase);
    // -1 no such file, -2 in use, 0 the company file could not be repaired, 1 done,
    // RepairUnfinished when a year file could not be repaired or compacted.
    qint16 RepairEmpresa(const QString& xEmpresa);
    static constexpr qint16 RepairUnfinished = -3;
    // 1 repaired, -1 empty name or the repair failed.
    qint16 RepairDB(const QString& xFileName);
    // Why the last RepairDB failed, naming its file, or, after RepairEmpresa,
    // what it could not do to each year file (one line each); empty when all went.
    const QString& RepairFailure() const { return m_repairFailure; }
    // 1 compacted (the old file kept as path + "_" + stamp), -1 otherwise.
    qint16 CompactDB(const QString& xFileName);
    // Why the last CompactDB failed, naming its file; empty after one that did not.
    const QString& CompactFailure() const { return m_compactFailure; }
    bool GlobalPropertySet(const QString& pSection, const QString& pProperty, const QString& pValue);
    QString GlobalPropertyGet(const QString& pSection, const QString& pProperty,
                              const QString& pDefaultvalue = QString()) const;

    // Role requests of the collections before a write: `refused` becomes the
    // answer of the logged-in user's roles (true = refused). Always 0.
    qint32 RolRequestAdd(const QString& role, bool& refused, const QString& keyword,
                         const QStringList& keys = {}) const;
    qint32 RolRequestUpdate(const QString& role, bool& refused, const QString& keyword,
                            const QStringList& keys = {}) const;
    qint32 RolRequestAnular(const QString& role, bool& refused, const QString& keyword,
                            const QStringList& keys = {}) const;
    qint32 RolRequestRemove(const QString& role, bool& refused, const QString& keyword,
                            const QStringList& keys = {}) const;
    // Asks nothing: `refused` becomes false.
    qint32 RolRequestQuery(const QString& role, bool& refused, const QString& keyword,
                           const QStringList& keys = {}) const;

    // The installation this object works with.
    const InstallPaths& paths() const { return m_paths; }
    QString databasePassword() const;
    // The versions the program expects (from the schema file).
    float iniVersion() const { return m_iniVersion; }
    float iniQdfVersion() const { return m_iniQdfVersion; }
    float iniCustomQdfVersion() const { return m_iniCustomQdfVersion; }

    // The legacy connection prefix of new and opened companies.
    static const QString ConnectionPrefix;

private:
    // A repaired year file whose schema is not the program's is rebuilt as
    // the program makes it (filerepair::rebuildForeignYear); 1 done, -1 failed.
    qint16 RepairYearSchema(const QString& xFileName);
    struct StoredVersions;
    enum class SetupWrite { Insert, Update };

    explicit clsEmpresa(const InstallPaths& paths);
    void readProgramVersions();
    QString initialPassword() const;
    clsUsers& users() const;
    // Refuses the write (0x80040209) unless the logged-in user holds the edit right.
    void requireEditRight(const char16_t* procedure) const;
    db::Connection& openConnection(const char16_t* procedure) const;
    void writeSetup(db::Connection& connection, const clsEmpresa& from, SetupWrite write) const;
    void loadSetup();
    StoredVersions readStoredVersions(db::Connection& company) const;
    bool upgradeSchema(const QString& path);
    void refreshQueries(const QString& path, const QString& queryFile, const QString& versionColumn, float version);
    void openForWork(const QString& path, const QString& user);
    void releaseOpenFiles();

    InstallPaths m_paths;
    bool m_serverInstance = false;
    QString m_nombre;
    QString m_direccion;
    QString m_municipio;
    QString m_nit;
    QString m_nrc;
    QString m_giro;
    qint16 m_moneda = 1;
    QString m_formatoCuenta;
    QString m_libroLegal;
    Currency m_tazaImpuesto;
    QString m_fileName;
    QString m_connectionString;
    qint32 m_years = 0;
    QString m_conceptoLegal;
    std::array<qint16, AttribCount> m_attrib{};
    float m_dbfVersion = 0;
    float m_qdfVersion = 0;
    QString m_inipath;
    QString m_tag;
    qint16 m_activeIndex = 0;

    float m_iniVersion = 0;
    float m_iniQdfVersion = 0;
    float m_iniCustomQdfVersion = 0;
    mutable std::optional<QString> m_databasePassword;

    std::shared_ptr<clsAnnos> m_annos;
    std::shared_ptr<clsUsers> m_users;
    std::shared_ptr<clsUser> m_user;
    std::shared_ptr<db::Connection> m_connection;
    std::unique_ptr<CompanyRebuild> m_pendingRebuild;
    QString m_repairFailure;
    QString m_compactFailure;
};

}  // namespace nv
