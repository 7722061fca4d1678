#pragma once

#include <QDate>
#include <QString>
#include <memory>

namespace nv {

class clsAnno;
class clsEmpresa;
namespace db {
class Connection;
class Recordset;
class Transaction;
}  // namespace db

// Where the copy run shows its rows: one row per document of the file, its
// control key, the document it copies and the outcome.
class ImportRows {
public:
    virtual ~ImportRows() = default;
    virtual void clearRows() = 0;
    // Answers the new row's index.
    virtual int addRow(const QString& control, const QString& documento) = 0;
    virtual void setDocumento(int row, const QString& documento) = 0;
    virtual void setResultado(int row, const QString& resultado) = 0;
    // Lets the window repaint between documents.
    virtual void processEvents() {}
    // `done` of the file's `total` documents have been looked at; a negative
    // `done` ends the run's progress.
    virtual void showProgress(int done, int total)
    {
        Q_UNUSED(done);
        Q_UNUSED(total);
    }
};

// The receiving side of the branch exchange: opens an exchange file, checks
// it whole before anything is written, and copies its documents into the
// working year, each in one transaction with what its check creates (a
// missing account or serial), committed only when the document is stored.
class ExchangeImport {
public:
    static const QString Exists;
    static const QString FailedCheck;
    static const QString SameNumber;
    static const QString Copied;
    static const QString NotCopied;
    static const QString Finished;
    static const QString BlankBranch;
    // The refusals of a file, raised with number RefusedFile when it is opened.
    static constexpr qint32 RefusedFile = static_cast<qint32>(0x80040240);
    static const QString Damaged;
    static const QString OtherCompany;
    static const QString OtherYear;
    static const QString Imported;

    explicit ExchangeImport(std::shared_ptr<clsAnno> year);
    ~ExchangeImport();
    ExchangeImport(const ExchangeImport&) = delete;
    ExchangeImport& operator=(const ExchangeImport&) = delete;

    // Opens the file read-only and checks it; on any failure the file is
    // closed and the error raised (the window shows its number and description).
    void open(const QString& path);
    void close();
    bool isOpen() const { return m_file != nullptr; }
    // The company's "backups" folder, where exchange files are kept; the
    // company's own folder while there is none.
    QString exchangeFolder() const;
    // The first warehouse code of the file's documents (not blank), proposed as the branch code.
    QString proposedBranch() const;

    // The click of "Importar": the copy run, then "proceso finalizado" with
    // the count of the file's documents that are not in the year.
    void importar(const QString& branch, ImportRows& rows);
    static QString finishedText(qint64 notCopied);

private:
    struct Tally {
        qint64 total = 0;   // the file's documents
        qint64 inYear = 0;  // copied now or before
    };
    void copyRun(const QString& branch, ImportRows& rows, Tally& tally);
    // Answers the outcome shown in the document's row.
    QString copyOne(const db::Recordset& document, int row, ImportRows& rows);
    // Checks and adds a document the year lacks, committing `tx` when it is stored; answers the outcome.
    QString store(const db::Recordset& document, int row, ImportRows& rows, db::Transaction& tx, QString& message);
    void check(const QString& path);
    clsEmpresa& company() const;

    std::shared_ptr<clsAnno> m_year;
    std::shared_ptr<db::Connection> m_file;
};

}  // namespace nv
