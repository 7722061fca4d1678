#pragma once

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryStore.h"
#include "platform/db/Recordset.h"
#include "platform/errors/RecordingErrorReporter.h"
#include "printing/preview/PrinterBackend.h"
#include "printing/preview/TextMeasurer.h"
#include "reports/engine/ReportServices.h"
#include "reports/engine/ScratchStore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace nv::report::test {

// Every character 100 twips wide, every line 200 high.
class FixedMeasurer : public TextMeasurer {
public:
    // Width depends on the length alone and ignores the font, so wrapping can be worked out by
    // hand: a text of 8 characters is 800 wide, in bold or not.
    double width(const StdFont&, const QString& text) const override { return 100.0 * double(text.size()); }
    double height(const StdFont&, const QString&) const override { return 200; }
};

// No printer at all; the tests that print bring their own backend.
class NoPrinters : public PrinterBackend {
public:
    QStringList printers() const override { return {}; }
    QString currentPrinter() const override { return {}; }
    std::optional<PrinterMargins> printerMargins(const QString&) const override { return std::nullopt; }
    // Throws instead of returning an empty job, so a test that reaches a real print by mistake
    // fails at once.
    std::unique_ptr<PrintJob> begin(const PrintTarget&, const PageSetup&) override
    {
        throw NvError(482, QStringLiteral("sin impresoras"));
    }
};

class NoPreviewHost : public PreviewHost {
public:
    void show(PreviewPages&) override {}
};

// A dialog whose answer the test writes: the button and the items.
class ScriptedDialog : public ReportDialog {
public:
    qint16 answer = 1;
    clsParameters items;
    int shown = 0;

    // Calls the run before returning, and only for answers 1 and 2. Any other answer leaves it
    // uncalled, which is how a test plays a dialog that was closed or cancelled.
    void showModal(const Run& run) override
    {
        ++shown;
        if (answer == 1 || answer == 2)
            run();
    }
    qint16 choice() const override { return answer; }
    const clsParameters& Parameters() const override { return items; }

    // Returns the dialog so that calls can be chained. The data type comes before the size here
    // but after it in CreateParameter, so the two are swapped on the way through.
    ScriptedDialog& item(const char* name, qint16 parType, const Value& value, qint16 dataType = 0, qint32 size = 0)
    {
        items.add(items.CreateParameter(QString::fromLatin1(name), parType, value, size, {}, dataType));
        return *this;
    }
};

// Records what a run shows or prints.
class RecordingOutput : public ReportOutput {
public:
    // Shares ownership of the pages, so a test can still read them after the run that made them
    // has ended. It stays null until something is previewed.
    std::shared_ptr<clsVirtualPrinter> previewed;
    QString title;
    int printed = 0;

    void preview(std::shared_ptr<clsVirtualPrinter> pages, const QString& caption) override
    {
        previewed = std::move(pages);
        title = caption;
    }
    void print(clsVirtualPrinter&) override { ++printed; }
};

// Makes new services on each call, so contexts share no state through them.
inline PrintServices testPrintServices()
{
    return {std::make_shared<FixedMeasurer>(), std::make_shared<NoPrinters>(), std::make_shared<NoPreviewHost>()};
}

// A preparation that copies the stored query of that name with the command's parameters.
inline ReportProcedure copyingQuery(const QString& query)
{
    return [query](ReportCommand& command, clsParameters&, ScratchStore& scratch) {
        return PreparedData{{scratch.copyQuery(query, command)}, {}};
    };
}

// Temporary tables are listed per connection, so this counts those of the given connection alone
// and must be asked on the one the scratch store used. A count query returns one row even when
// nothing matches, so the field can be read without an end check.
inline qint64 scratchTables(db::Connection& connection)
{
    db::Recordset rows;
    rows.openStatic(db::Command(connection, QStringLiteral("SELECT count(*) FROM sqlite_temp_master WHERE type = 'table' "
                                                           "AND name LIKE 'Temporal%'")));
    return rows.field(0).toInt64();
}

// A year file of its own with fixture stored queries over CTEs of values.
class ReportFixture : public ::testing::Test {
protected:
    // Declared before the connection on purpose. Members are built in this order and destroyed in
    // reverse, so the folder exists before the file is opened and is removed after the fixture
    // lets go of the connection.
    QTemporaryDir folder;
    std::shared_ptr<db::Connection> year = db::Connection::open(folder.filePath(QStringLiteral("year")), {QString(), true});
    std::shared_ptr<RecordingErrorReporter> reporter = std::make_shared<RecordingErrorReporter>();
    ErrorReporterScope reporterScope{reporter};

    // Creates the query table first if need be, so a test may call this at any point and any
    // number of times.
    void storeQuery(const QString& name, const QString& sql)
    {
        db::QueryStore store(*year, db::QueryStore::Layout::DataFile);
        store.ensureTable();
        store.save(name, sql);
    }

    // As a year file written before stored queries were checked may hold it.
    void storeUncheckedQuery(const QString& name, const QString& sql)
    {
        db::QueryStore(*year, db::QueryStore::Layout::DataFile).ensureTable();
        db::Command(*year, QStringLiteral("INSERT INTO NvQueryDefs (Ord, Name, SqlText) VALUES (0, :name, :sql)"))
            .bind(QStringLiteral("name"), Value(name))
            .bind(QStringLiteral("sql"), Value(sql))
            .execute();
    }

    // The fixed day makes the issue date predictable: 17 December 2026 prints as a Thursday. The
    // context shares ownership of the year connection with the fixture.
    ReportContext context(const QString& layouts = QStringLiteral(NV_LAYOUTS_DIR)) const
    {
        ReportContext c;
        c.year = year;
        c.companyName = QStringLiteral("Mi Tienda");
        c.currencyText = QStringLiteral("( En Dolares US$ )");
        c.today = QDate(2026, 12, 17);
        c.layoutFolder = layouts;
        c.printServices = testPrintServices();
        return c;
    }
};

}  // namespace nv::report::test
