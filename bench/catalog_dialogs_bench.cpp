// Saving a new warehouse through the warehouse dialog in a working year of N
// articles (20,000 by default), each with its stock row, on an encrypted
// company on disk: "Guardar" writes the warehouse and a zero stock row for
// every article in one transaction. Beside it, bare SQLite inserting the same
// rows in one transaction on the same connection in the same run, and their
// ratio. The goal is within 1.3 times the bare insert.
//     catalog_dialogs_bench [articles]
#include "app/catalogs/LedgerCatalogDialogs.h"
#include "app/shell/MainSystem.h"
#include "bench/BenchSize.h"
#include "bench/BenchArticles.h"
#include "bench/BenchFigure.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/stock/clsArticulos.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/errors/ErrorReporter.h"
#include "platform/errors/RecordingErrorReporter.h"
#include "testsupport/DataFixtures.h"

#include <sqlcipher/sqlite3.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace nv;
using bench::millisecondsOf;
using bench::printFigure;

constexpr int Rounds = 5;

void exec(sqlite3* handle, const char* sql)
{
    if (sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "bare: %s\n", sqlite3_errmsg(handle));
}

// The same rows written by bare statements in one transaction.
double bareSave(sqlite3* handle, const QByteArray& code)
{
    return millisecondsOf([&] {
        exec(handle, "BEGIN IMMEDIATE");
        for (const char* sql : {"INSERT INTO Bodegas (Bodega, Nombre, Ubicacion, Cuenta1, Cuenta2, Cuenta3, IDContab, "
                                "User, DateEdit) VALUES (?, 'Bodega de prueba', ' ', '            ', '            ', "
                                "'            ', '', 'Supervisor', '2026-01-01')",
                                "INSERT INTO ControlBodegas (CodigoArticulo, Bodega, Existencia) "
                                "SELECT CodigoArticulo, ?, 0 FROM Articulos"}) {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr);
            sqlite3_bind_text(statement, 1, code.constData(), int(code.size()), SQLITE_STATIC);
            if (sqlite3_step(statement) != SQLITE_DONE)
                std::fprintf(stderr, "bare: %s\n", sqlite3_errmsg(handle));
            sqlite3_finalize(statement);
        }
        exec(handle, "COMMIT");
    });
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = int(bench::sizeArgument(argc, argv, 1, 20000, 50));
    auto reporter = std::make_shared<RecordingErrorReporter>();
    ErrorReporterScope quiet(reporter);
    test::TestInstallation installation;
    test::TestCompany company(installation);
    db::Connection& year = company.yearConnection();
    bench::writeArticles(year, count, {QStringLiteral("01")});
    MainSystem& state = basMainSystem();
    state.gEmpresa = company.companyPtr();
    state.gAnno = company.year().shared_from_this();
    clsBodegas& warehouses = clsTransacciones::of(company.year()).Articulos().Bodegas();

    frmOPenBodegas dialog;
    dialog.setCollection(warehouses);
    double project = 1e300;
    double bare = 1e300;
    qint64 written = 0;
    for (int round = 0; round < Rounds; ++round) {
        QString code;
        double saving = 0;
        QTimer::singleShot(0, [&] {
            QWidget* shown = QApplication::activeModalWidget();
            if (!shown)
                return;
            code = shown->findChild<AutoText*>(QStringLiteral("txtCodigo"))->text();
            shown->findChild<AutoText*>(QStringLiteral("txtNombre"))->setText(QStringLiteral("Bodega de prueba"));
            auto* save = shown->findChild<QPushButton*>(QStringLiteral("Command1"));
            saving = millisecondsOf([&] { save->click(); });
        });
        dialog.Add();
        project = std::min(project, saving);
        written = test::scalar(year, QStringLiteral("SELECT COUNT(*) FROM ControlBodegas WHERE Bodega = '%1'").arg(code))
                      .toInt64();
        warehouses.Remove(code);

        bare = std::min(bare, bareSave(year.nativeHandle(), "Z9"));
        exec(year.nativeHandle(), "DELETE FROM ControlBodegas WHERE Bodega = 'Z9'; DELETE FROM Bodegas WHERE Bodega = 'Z9'");
    }
    std::printf("A new warehouse in a year of %d articles (%lld stock rows written), best of %d, goal within 1.3x:\n",
                count, static_cast<long long>(written), Rounds);
    printFigure("saving a new warehouse (frmOPenBodegas)", project, bare);
    state.gEmpresa.reset();
    state.gAnno.reset();
    return written == count && reporter->reports().isEmpty() ? 0 : 1;
}
