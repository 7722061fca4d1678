#pragma once

#include "printing/preview/clsVirtualPrinter.h"
#include "printing/statements/DesignStore.h"
#include "printing/statements/StatementEvaluator.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace nv::db {
class Connection;
class Recordset;
}  // namespace nv::db

namespace nv::statements {

// Prints a statement design ("Balance", "Resultado") over a balances set:
// every cell evaluated, laid out line by line on a page model and previewed.
// With CLEAR_EMPTY_ROW set, lines whose cells come out empty close up.
class clsDEEFPrintEF : public QObject {
    Q_OBJECT
    Q_PROPERTY(qint16 CLEAR_EMPTY_ROW READ CLEAR_EMPTY_ROW WRITE setCLEAR_EMPTY_ROW)
public:
    static const QString ComponentName;
    static constexpr qint32 LineHeight = 240;

    explicit clsDEEFPrintEF(QObject* parent = nullptr);
    explicit clsDEEFPrintEF(PrintServices services, QObject* parent = nullptr);

    qint16 CLEAR_EMPTY_ROW() const { return m_clearEmptyRow; }
    void setCLEAR_EMPTY_ROW(qint16 value) { m_clearEmptyRow = value; }
    // The company printed above the heading; empty: none.
    void setCompanyName(const QString& name) { m_companyName = name; }
    // The pages' name, proposed for the file they print to and the preview's title.
    void setDocumentName(const QString& name) { m_documentName = name; }

    // Reads the design `xFileName` from the company file and the balances
    // (CodigoCuenta, NombreCuenta, Saldos, salant) from `xRsData`, and shows
    // the preview; returns when it is closed. A design that cannot be read
    // is reported once and nothing is shown.
    void PrintPreview(const QString& xFileName, const std::shared_ptr<db::Connection>& xCnRT, db::Recordset& xRsData,
                      const QString& xHeader, EnumVPOrientation xOrientation);
    void PrintPreview(const QString& xFileName, const std::shared_ptr<db::Connection>& xCnRT, const Balances& balances,
                      const QString& xHeader, EnumVPOrientation xOrientation);

    // Lays the statement out on `page` without showing it.
    void compose(clsVirtualPrinter& page, const std::vector<StoredCell>& cells, const Balances& balances,
                 const QString& header, EnumVPOrientation orientation) const;

    static Balances readBalances(db::Recordset& rows);

private:
    PrintServices m_services;
    qint16 m_clearEmptyRow = 0;
    QString m_companyName;
    QString m_documentName;
};

}  // namespace nv::statements
