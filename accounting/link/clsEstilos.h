#pragma once

#include "accounting/link/clsEstilo.h"
#include "platform/errors/DataEnums.h"
#include "security/SecurityTypes.h"

#include <QList>
#include <QObject>
#include <memory>

namespace nv {

class clsEmpresa;
namespace db {
class Connection;
}

// One row of the template list: code and name.
struct EstiloListRow {
    QString estilo;
    QString nombre;
};

// The posting templates of one company (tables Estilos and EstiloItems of the
// company file) and the link settings its documents are posted with.
//
// The store belongs to one company and reads its rights and audit user from
// that company alone. Every write is one transaction; new line ids are copied
// back into the line objects once stored; events follow the commit.
// Refusals set SONotRight and are raised without a report; other failures are
// reported as data-operation failures, leave SOProcessCancel and are raised.
class clsEstilos : public QObject {
    Q_OBJECT
public:
    using EstiloPtr = std::shared_ptr<clsEstilo>;

    explicit clsEstilos(QObject* parent = nullptr);
    ~clsEstilos() override;

    // Account taken when a template yields a blank account.
    const QString& UseCuentaIfNotDefine() const { return m_useCuentaIfNotDefine; }
    void setUseCuentaIfNotDefine(const QString& value) { m_useCuentaIfNotDefine = value; }
    // Account of the balancing line of an unbalanced entry.
    const QString& UseCuentaPartidaNoCuadra() const { return m_useCuentaPartidaNoCuadra; }
    void setUseCuentaPartidaNoCuadra(const QString& value) { m_useCuentaPartidaNoCuadra = value; }
    // How ordinary cash documents' entries are numbered (0 to 3).
    qint16 TipoCorrelativoEfectivo() const { return m_tipoCorrelativoEfectivo; }
    void setTipoCorrelativoEfectivo(qint16 value) { m_tipoCorrelativoEfectivo = value; }
    // 1: sale amounts are worked from the price rounded to four decimals.
    qint16 EmuleBadRound() const { return m_emuleBadRound; }
    void setEmuleBadRound(qint16 value) { m_emuleBadRound = value; }
    // Reads EmuleBadRound from the workstation's setting "Settings"/"EnlaceEmuleBadRound" (0 when unset).
    void readRoundingSetting();

    StatusObjectEnum Status() const { return m_status; }
    const std::shared_ptr<db::Connection>& Connection() const { return m_connection; }
    // The company given to Connect; none before.
    std::shared_ptr<clsEmpresa> company() const { return m_company.lock(); }

    // Once: binds the store to the company's file and logged-in user and reads
    // the workstation's rounding setting. A second call answers false and
    // changes nothing; a failure is reported and answers false.
    bool Connect(const std::shared_ptr<clsEmpresa>& company);
    // Connect, then the link settings from the company's "EnlaceContable" section.
    static std::shared_ptr<clsEstilos> openFor(const std::shared_ptr<clsEmpresa>& company);
    // Copies the company's settings of section "EnlaceContable" in again.
    void readCompanySettings(const clsEmpresa& company);

    // Stores a new template with its lines; a code already stored raises 457.
    EstiloPtr add(const EstiloPtr& xItem);
    EstiloPtr Paste(const EstiloPtr& xItem) { return add(xItem); }
    // A new template named xNombre under the next free code.
    void Append(const QString& xNombre);
    // Rewrites the stored template: header, changed and new lines; lines with
    // a blank account lose their rows. A template not stored raises 0x8004020E.
    bool Update(const EstiloPtr& xItem);
    // Deletes the template and its lines and answers 1; not stored: 0x8004020E.
    // Started from a list that showed it as version `shown`, refused
    // (dataerr::ChangedSinceShown) inside its transaction when the stored
    // template is no longer that one; an empty `shown` is not compared.
    qint16 Remove(const QString& xItem, const QByteArray& shown = {});
    // Where a template is stored, for its version (db::recordVersions): its row and its lines.
    static db::RecordSource records();
    // The template of that code with its lines in the order first stored; none when there is none.
    EstiloPtr Item(const QString& xItem);
    bool Find(const QString& xString);
    // The next free two-digit code: one past the greatest, or the first free
    // one after "99"; none free raises 0x80040225.
    QString getCorrelat();
    // Every template's code and name, by code.
    QList<EstiloListRow> GETRecordSet();
    // The templates held in memory: the store keeps none.
    qint32 Count() const { return 0; }

    // The logged-in user may do `action` ("Add", "Edit", "Del"); otherwise
    // tells "No tiene suficientes derechos" and answers false.
    bool CheckRight(const QString& action) const;

Q_SIGNALS:
    void NewItem(const std::shared_ptr<nv::clsEstilo>& item);
    void ChangeItem(const std::shared_ptr<nv::clsEstilo>& item);
    void RemoveItem(const std::shared_ptr<nv::clsEstilo>& item);

private:
    db::Connection& connection() const;
    UserRights rights() const;
    QString userCode() const;
    // Writes the header row (insert or update) and every line; answers the new line ids by line.
    void writeTemplate(const clsEstilo& xItem, bool insert, QList<std::pair<clsEstiloItem*, qint32>>& newIds);
    QList<QString> storedCodes();

    std::weak_ptr<clsEmpresa> m_company;
    std::shared_ptr<db::Connection> m_connection;
    QString m_useCuentaIfNotDefine;
    QString m_useCuentaPartidaNoCuadra;
    qint16 m_tipoCorrelativoEfectivo = 0;
    qint16 m_emuleBadRound = 0;
    StatusObjectEnum m_status = StatusObjectEnum::SONormal;
};

}  // namespace nv
