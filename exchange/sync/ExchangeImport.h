#pragma once

#include <QDate>
#include <QString>
#include <memory>

namespace nv {

class clsAnno;
class clsEmpresa;
class ValidationMemo;
namespace db {
class Connection;
class Recordset;
}  // namespace db

// Where the copy run shows its rows: one row per document of the file looked
// at, its control key, the document it copies and the outcome. The rows of a
// group of documents come when the group commits.
class ImportRows {
public:
    virtual ~ImportRows() = default;
    virtual void clearRows() = 0;
    // For the document a refusal stopped the run at, `resultado` is the refusal's text.
    virtual void addRow(const QString& control, const QString& documento, const QString& resultado) = 0;
    // Lets the window repaint between groups.
    virtual void processEvents() {}
    // `done` of the file's `total` documents have been looked at; a negative
    // `done` ends the run's progress.
    virtual void showProgress(int done, int total)
    {
        Q_UNUSED(done);
        Q_UNUSED(total);
    }
};

// How many documents one transaction of the copy run holds at most: a group
// ends after `documents` or after `milliseconds`, whichever comes first, so
// that another workstation's save waits about one group.
struct ImportGroupLimits {
    int documents = 1000;
    int milliseconds = 250;
};

// The receiving side of the branch exchange: opens an exchange file, checks
// it whole before anything is written, and copies its documents into the
// working year in groups, one transaction each. A document goes with what its
// check creates (a missing account or serial) under a savepoint of its own:
// a refused one leaves nothing and the others of its group stay.
class ExchangeImport {
public:
    static const QString Exists;
    static const QString FailedCheck;
    static const QString SameNumber;
    static const QString Copied;
    static const QString NotCopied;
    static const QString Finished;
    // The closing message's advice when documents were not copied.
    static const QString OwnTypes;
    static const QString BlankBranch;
    // The refusals of a file, raised with number RefusedFile when it is opened.
    static constexpr qint32 RefusedFile = static_cast<qint32>(0x80040240);
    static const QString Damaged;
    static const QString OtherCompany;
    static const QString OtherYear;
    static const QString Imported;
    // Why a run stopped on a full disk, with the files it could not write.
    static const QString NoRoom;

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
    // The code of the branch that made the file, proposed as the branch code;
    // for a file that does not say it, the first warehouse code of its documents (not blank).
    QString proposedBranch() const;

    // The click of "Importar": the copy run, then "proceso finalizado" with
    // the count of the file's documents that are not in the year, and the
    // document a refusal stopped the run at.
    void importar(const QString& branch, ImportRows& rows);
    void setGroupLimits(const ImportGroupLimits& limits) { m_limits = limits; }

    // What the closing message says after a run.
    struct Tally {
        qint64 total = 0;       // the file's documents
        qint64 inYear = 0;      // copied now or before
        qint64 sameNumber = 0;  // refused for a number the year holds
        QString stoppedAt;      // the document a refusal stopped the run at, as its row shows it
        QString stoppedWhy;     // the refusal's text
    };
    static QString finishedText(const Tally& tally);

private:
    struct Outcome {
        QString day;        // the document's date as the row shows it
        QString documento;  // what the row shows in its second column
        QString resultado;
        QString message;    // shown once the group is committed
    };
    void copyRun(const QString& branch, ImportRows& rows, Tally& tally);
    // Checks and adds the document on the file's current row under a savepoint of its own.
    void copyOne(const db::Recordset& document, const QString& control, ValidationMemo& memo, Outcome& outcome);
    void check(const QString& path);
    clsEmpresa& company() const;

    std::shared_ptr<clsAnno> m_year;
    std::shared_ptr<db::Connection> m_file;
    ImportGroupLimits m_limits;
};

}  // namespace nv
