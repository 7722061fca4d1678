#pragma once

#include "exchange/sync/ExchangeFile.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

namespace nv {

class clsAnno;
class clsEmpresa;
class clsUser;

// The branch export: writes the journal entries and/or documents of a period
// of the company's year file, with the master rows they use, into a new
// exchange file in "backups" beside the company file. All or nothing: the file
// is built under a work name in one transaction and takes its name only when
// complete; a failure leaves the old file (or none). The year file is only read.
//
// Created by name as "TQSINC16.clsSincExport" by the daily close, which sets
// the properties and calls SincExportData without a window.
class clsSincExport : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint32 InclRecords READ InclRecords WRITE setInclRecords)
    Q_PROPERTY(QDate InitDate READ InitDate WRITE setInitDate)
    Q_PROPERTY(QDate Enddate READ Enddate WRITE setEnddate)
    Q_PROPERTY(QString PathHide READ PathHide WRITE setPathHide)
public:
    static const QString ComponentName;

    explicit clsSincExport(QObject* parent = nullptr);
    ~clsSincExport() override;

    const std::shared_ptr<clsEmpresa>& Empresa() const { return m_empresa; }
    void setEmpresa(std::shared_ptr<clsEmpresa> company) { m_empresa = std::move(company); }
    // The caller's working year and user: kept, not used by the export.
    const std::shared_ptr<clsAnno>& Anno() const { return m_anno; }
    void setAnno(std::shared_ptr<clsAnno> year) { m_anno = std::move(year); }
    void setUser(std::shared_ptr<clsUser> user) { m_user = std::move(user); }
    // For callers that create the component by name: a clsEmpresa* and a clsAnno*.
    Q_INVOKABLE void setEmpresaObject(void* company);
    Q_INVOKABLE void setAnnoObject(void* year);

    qint32 InclRecords() const { return m_inclRecords; }
    void setInclRecords(qint32 value) { m_inclRecords = value; }
    const QDate& InitDate() const { return m_initDate; }
    void setInitDate(const QDate& value) { m_initDate = value; }
    const QDate& Enddate() const { return m_endDate; }
    void setEnddate(const QDate& value) { m_endDate = value; }
    // A folder that receives a copy of the finished file; empty: none.
    const QString& PathHide() const { return m_pathHide; }
    void setPathHide(const QString& value) { m_pathHide = value; }

    // Runs the export; failures are reported under "clsSincExport". A blank
    // branch code exports nothing and is only logged (a single-site company's
    // daily close). Always 0.
    Q_INVOKABLE qint16 SincExportData();

    // The message that ends an export: the counts and the folder of the file.
    static QString exportedText(qint64 entries, qint64 documents, const QString& folder);

    // The company's branch code as stored ("System" / "ID").
    QString branchCode() const;
    // The entry and document counts of the last export that finished.
    qint64 entriesCopied() const { return m_entries; }
    qint64 documentsCopied() const { return m_documents; }

private:
    // The refusal of the period or the branch code, checked before any write.
    std::optional<QString> refusal(const QString& branch) const;
    void exportNow();

    std::shared_ptr<clsEmpresa> m_empresa;
    std::shared_ptr<clsAnno> m_anno;
    std::shared_ptr<clsUser> m_user;
    qint32 m_inclRecords = exchange::InclRecAll;
    QDate m_initDate;
    QDate m_endDate;
    QString m_pathHide;
    qint64 m_entries = 0;
    qint64 m_documents = 0;
};

}  // namespace nv
