/*
 * Tests the import of a branch's exchange file into the head office's year, from the checks on
 * opening to the closing message. Tests store documents at the branch, export them, run one
 * importer over the file into a recorded grid, and compare rows, messages, log and tables.
 * Importer, prompter and grid are shared, so answers are queued before a run and the file is
 * opened again after a stopped one. Others damage the file, kill the run or fill the disk, and
 * check that whole documents stay and a rerun copies the rest.
 */
#include "datalayer/company/DataFiles.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/company/clsLockDates.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/stock/clsArticulos.h"
#include "testsupport/ErrorOf.h"
#include "testsupport/FileSizeLimit.h"
#include "datalayer/company/tests/KillAt.h"
#include "exchange/sync/ExchangeFile.h"
#include "exchange/sync/ExchangeImport.h"
#include "exchange/sync/tests/ExchangeFixture.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>

namespace nv::test {
namespace {

// The grid as text: "control|documento|resultado" per row.
class RecordedRows : public ImportRows {
public:
    QStringList rows;
    void clearRows() override { rows.clear(); }
    void addRow(const QString& control, const QString& documento, const QString& resultado) override
    {
        rows.append(control + u'|' + documento + u'|' + resultado);
    }
    QStringList results() const
    {
        QStringList out;
        // Takes the text from the second bar to the end, so an outcome that itself held a bar
        // would still come back whole.
        for (const QString& row : rows)
            out << row.section(u'|', 2);
        return out;
    }
};

// Holds one importer for the whole test, so that reopening, rerunning and refusing are tried on an
// object that has already worked.
class ExchangeImportTest : public ExchangeTest {
protected:
    ExchangeImport& importer()
    {
        // Built at first use and then kept, which lets a test set the group limits before it opens
        // a file.
        if (!m_import)
            m_import = std::make_unique<ExchangeImport>(m_head.year().shared_from_this());
        return *m_import;
    }
    // Runs "Importar" with the messages answered; answers the grid's outcomes.
    QStringList importRun(int messages = 0)
    {
        // One answer more than the messages expected, for the closing one: importRun(3) queues
        // four, three refusals and the end of the run.
        for (int i = 0; i <= messages; ++i)
            m_prompter->thenAnswer(Prompter::Answer::Ok);
        m_rows = RecordedRows();
        importer().importar(u"01"_qs, m_rows);
        // Kept in a member because tests compare it after the run, when further questions may have
        // been asked.
        m_finished = m_prompter->asked().last().text;
        EXPECT_TRUE(m_finished.startsWith(ExchangeImport::Finished)) << m_finished.toStdString();
        // The closing message is plain information even when documents were refused or the run
        // stopped.
        EXPECT_EQ(m_prompter->asked().last().icon, Prompter::Icon::Information);
        return m_rows.results();
    }
    // The head office's rows of the tables an import writes, as one text.
    QString headFigures() const
    {
        // Counts rows, so it shows a document, account or series that appeared or went, but not a
        // changed balance. Tests that care about amounts read them separately.
        return scalar(m_head.yearConnection(),
                      u"SELECT (SELECT count(*) FROM Transaccion) || '/' || (SELECT count(*) FROM DetArticulos) || '/' ||"
                      " (SELECT count(*) FROM Cuentas) || '/' || (SELECT count(*) FROM Series) || '/' ||"
                      " (SELECT count(*) FROM DetDocumentos) || '/' || (SELECT count(*) FROM DetRangoSeries)"_qs)
            .textOr();
    }
    // `count` sales of one line of A1 on the 5th of March, exported; answers the file.
    QString exportSales(int count)
    {
        for (int n = 1; n <= count; ++n)
            branchDocument(u"01"_qs, QString::number(n), 5, u"C1"_qs, {u"A1:1"_qs});
        // The range is the single day on which the sales were stored, so the file holds exactly
        // these.
        return exportBranch(march(5), march(5));
    }
    const QString m_stock = u"SELECT Existencia FROM ControlBodegas WHERE CodigoArticulo = 'A1' AND Bodega = '01'"_qs;
    const QString m_balance = u"SELECT SaldoCliente FROM Cuentas WHERE Cuenta = 'C1        '"_qs;

    // Changes the exchange file as someone holding the key could.
    void tamper(const QString& path, const QString& sql) const
    {
        const auto file = inspect(path);
        file->executeScript(sql);
        // Closed before the importer opens the same file, so that the change is complete on disk.
        file->close();
    }

    std::unique_ptr<ExchangeImport> m_import;
    RecordedRows m_rows;
    QString m_finished;  // the run's closing message
};

TEST_F(ExchangeImportTest, CopiesEveryDocumentWithWhatItNeedsAndARerunCopiesNothing)
{
    // The four documents differ in what they need at the office: a customer it lacks, a serial
    // number, a range of serials, and a payment that points to another document.
    const QString sale = branchDocument(u"01"_qs, u"1"_qs, 5, u"C1"_qs, {u"A1:2"_qs});
    branchDocument(u"07"_qs, u"2"_qs, 6, {}, {u"SER:1:S9"_qs});
    branchDocument(u"01"_qs, u"3"_qs, 7, u"C1"_qs, {u"RNG:3"_qs});
    branchReceipt(u"4"_qs, 8, sale);
    const QString path = exportBranch(march(1), march(31));

    importer().open(path);
    // The branch's own code, not the warehouse "01" its documents name.
    EXPECT_EQ(importer().proposedBranch(), u"02"_qs);
    EXPECT_EQ(importRun(), QStringList(4, ExchangeImport::Copied));
    EXPECT_EQ(m_finished, ExchangeImport::Finished) << "every document is in the year";
    // The row begins with the key under which the office stores the document: the branch's control
    // key with "B02C" before it, in 20 characters. The number follows the date in its
    // eight-character form.
    EXPECT_TRUE(m_rows.rows[0].startsWith(exchange::documentKey(u"02"_qs, sale) + u"|Venta "_qs +
                                          march(5).toString(u"dd/MM/yyyy"_qs) + u"        1|"_qs))
        << m_rows.rows[0].toStdString();
    // The customer existed at the branch alone, so this row was made by the import, once for the
    // three documents that name it.
    EXPECT_EQ(headCount(u"SELECT count(*) FROM Cuentas WHERE Cuenta = 'C1        '"_qs), 1);
    EXPECT_EQ(headCount(u"SELECT Existe FROM Series WHERE Serie = 'S9'"_qs), 1);
    // Three tickets sold from an unused range give 1 to 3, worked out at the office as at the
    // branch.
    EXPECT_EQ(scalar(m_head.yearConnection(), u"SELECT SerieInicial || '-' || SerieFinal FROM DetRangoSeries"_qs).textOr(),
              u"1-3"_qs);
    // The receipt's reference is translated as well. With the branch's bare control key it would
    // point to no document of the office, or to a wrong one.
    EXPECT_EQ(scalar(m_head.yearConnection(), u"SELECT Numero FROM DetDocumentos"_qs).textOr(),
              exchange::documentKey(u"02"_qs, sale));

    const QString copied = headFigures();
    const QString firstRow = m_rows.rows[0];
    // Runs again without opening the file anew: a finished run leaves it open, and the rows are
    // now found in the year.
    EXPECT_EQ(importRun(), QStringList(4, ExchangeImport::Exists));
    // A document already in the year is named as when it was copied.
    EXPECT_EQ(m_rows.rows[0].section(u'|', 0, 1), firstRow.section(u'|', 0, 1));
    EXPECT_EQ(m_finished, ExchangeImport::Finished);
    EXPECT_EQ(headFigures(), copied);
    const NvError again = errorOf([&] { importer().open(path); });
    EXPECT_EQ(again.description(), ExchangeImport::Imported);
    // A refused open also lets go of the file that was open before it.
    EXPECT_FALSE(importer().isOpen());
}

// The import posts each document from what it wrote, not from the rows read
// back: balances, stock, costs and last sales must come out as the branch's own
// saves left them, entries changing the average cost between the sales.
TEST_F(ExchangeImportTest, ImportedDocumentsPostAsTheBranchPostedThem)
{
    // Two articles on one sale, so that its lines have to be posted each to its own stock.
    const QString sale = branchDocument(u"01"_qs, u"1"_qs, 5, u"C1"_qs, {u"A1:2"_qs, u"RNG:3"_qs});
    // A1 comes twice in the same entry, with another article between. The second line must build
    // on the stock and average cost left by the first, not on those from before the document.
    branchDocument(u"07"_qs, u"2"_qs, 6, {}, {u"A1:5"_qs, u"SER:1:S9"_qs, u"A1:1"_qs});
    branchDocument(u"01"_qs, u"3"_qs, 7, u"C1"_qs, {u"A1:1"_qs});
    branchReceipt(u"4"_qs, 8, sale);
    // Joins balances, stock, costs, last sales and serials into one text for both sites. The dates
    // go through ifnull because joining a NULL would turn the whole text into NULL; the inner
    // ORDER BY keeps row order from making equal sites look different.
    const QString figures =
        u"SELECT (SELECT group_concat(x, ';') FROM (SELECT Codigo || trim(Numero) || '=' || Saldo AS x FROM "
        "Transaccion ORDER BY Codigo, Numero)) || '|' || (SELECT SaldoCliente FROM Cuentas WHERE Cuenta = "
        "'C1        ') || '|' || (SELECT group_concat(y, ';') FROM (SELECT CodigoArticulo || '=' || Existencia AS y "
        "FROM ControlBodegas ORDER BY CodigoArticulo)) || '|' || (SELECT group_concat(z, ';') FROM (SELECT "
        "CodigoArticulo || '=' || CostoPromedio || ',' || ifnull(FechaUltVenta, '') || ',' || ValorUltVenta || ',' || "
        "ifnull(FechaUltCompra, '') AS z FROM Articulos ORDER BY CodigoArticulo)) || '|' || (SELECT group_concat(Existe) "
        "FROM Series)"_qs;
    importer().open(exportBranch(march(1), march(31)));
    EXPECT_EQ(importRun(), QStringList(4, ExchangeImport::Copied));
    // Both sites started with the same stock and costs and hold no other documents, so equal texts
    // mean equal posting.
    EXPECT_EQ(scalar(m_head.yearConnection(), figures).textOr(), scalar(m_branch.yearConnection(), figures).textOr());
}

TEST_F(ExchangeImportTest, TextsEmptyOrAtTheirFullWidthArriveAsTheBranchStoredThem)
{
    // Each text column the exchange copies, with its width, in the tables it travels in.
    const struct {
        const char* table;
        const char* column;
        int width;
    } columns[] = {
        {"Transaccion", "Concepto", 255},      {"Transaccion", "Referencia", 50},  {"Transaccion", "Nombre", 50},
        {"Transaccion", "NumeroFin", 8},       {"DetArticulos", "Referencia", 50}, {"Cuentas", "Nombre", 50},
        {"Cuentas", "NombreComercial", 50},    {"Cuentas", "Nit", 14},             {"Cuentas", "Giro", 25},
        {"Cuentas", "Direccion", 50},          {"Cuentas", "Municipio", 25},       {"Cuentas", "Departamento", 25},
        {"Cuentas", "Telefono1", 20},          {"Cuentas", "Telefono2", 20},       {"Cuentas", "CuentaCliente", 12},
        {"Cuentas", "CuentaProveedor", 12},    {"Cuentas", "CuentaCliente2", 12},  {"Cuentas", "CuentaProveedor2", 12},
        {"Cuentas", "Contacto", 25},           {"Cuentas", "NRC", 10},
    };
    // Sale 1 to account CE with every text empty, sale 2 to CF with every text full, ending in a letter.
    const struct {
        const char* account;
        const char* numero;
        bool full;
    } cases[] = {{"CE", "1", false}, {"CF", "2", true}};
    // A full text is the width less one of "ñ" and a closing "Z": for width 8, seven and one. The
    // "ñ" takes two bytes in UTF-8, so a limit counted in bytes would cut it, and the final letter
    // shows whether the end was lost.
    const auto textOf = [](int width, bool full) {
        return full ? (QString(width - 1, u'ñ') + u'Z') : QString();
    };
    for (const auto& c : cases) {
        const QString account = QString::fromLatin1(c.account).leftJustified(10);
        m_branch.yearConnection().executeScript(
            u"INSERT INTO Cuentas (Cuenta, Nombre, SaldoCliente, SaldoProveedor, Vendedor, Zona, TipoCuenta) VALUES ('"_qs +
            account + u"', '', 0, 0, '01', '00', '00')"_qs);
        // The account was inserted by SQL, and the document below looks it up through this
        // collection.
        branchDocuments().Cuentas().Refresh();
        const QString control = branchDocument(u"01"_qs, QString::fromLatin1(c.numero), 5, account, {u"A1:1"_qs});
        for (const auto& column : columns) {
            const QString table = QString::fromLatin1(column.table);
            // The texts are written after the save, so the branch holds them exactly as given.
            // Table and column names cannot be bound as parameters and are put into the statement;
            // the values are bound.
            db::Command(m_branch.yearConnection(), u"UPDATE %1 SET %2 = :v WHERE %3 = :k"_qs.arg(
                                                      table, QString::fromLatin1(column.column),
                                                      table == u"Cuentas" ? u"Cuenta"_qs : u"CONTROL"_qs))
                .bind(u"v"_qs, Value(textOf(column.width, c.full)))
                .bind(u"k"_qs, Value(table == u"Cuentas" ? account : control))
                .execute();
        }
    }
    // Exported after the updates, since the file takes what the tables hold at that moment.
    importer().open(exportBranch(march(5), march(5)));
    EXPECT_EQ(importRun(), QStringList(2, ExchangeImport::Copied));
    for (const auto& c : cases) {
        const QString account = QString::fromLatin1(c.account).leftJustified(10);
        for (const auto& column : columns) {
            SCOPED_TRACE(std::string(c.account) + ' ' + column.table + '.' + column.column);
            const QString table = QString::fromLatin1(column.table);
            // Rows are found by account, because the control keys differ between the sites. A
            // document line has no account of its own and is reached through its document.
            const QString where = table == u"Cuentas" ? u"Cuenta = '"_qs + account + u"'"_qs
                                  : table == u"Transaccion"
                                      ? u"Cuenta = '"_qs + account + u"'"_qs
                                      : u"CONTROL IN (SELECT CONTROL FROM Transaccion WHERE Cuenta = '"_qs + account + u"')"_qs;
            const Value stored = scalar(m_head.yearConnection(),
                                        u"SELECT %1 FROM %2 WHERE %3"_qs.arg(QString::fromLatin1(column.column), table, where));
            // An empty text must not turn into NULL on its way, and the check below would not
            // notice, as both read as an empty text.
            EXPECT_FALSE(stored.isNull());
            // Blanks that pad are no content: an empty text stays empty, whatever blanks the office
            // stores for it as for its own saves; a full one arrives whole, the account's NRC as
            // the prefix of 7 its property keeps.
            const QString expected = textOf(column.width, c.full);
            if (!c.full)
                EXPECT_TRUE(stored.textOr().trimmed().isEmpty()) << stored.textOr().size();
            else
                EXPECT_EQ(stored.textOr(), qstrcmp(column.column, "NRC") == 0 ? expected.left(7) : expected);
        }
    }
}

TEST_F(ExchangeImportTest, ARefusedDocumentLeavesNothingAndTheRunGoesOn)
{
    // An article, a zone and a document type that the office does not have, one for each way in
    // which the check can refuse a document.
    m_branch.yearConnection().executeScript(
        u"INSERT INTO Articulos (CodigoArticulo, Nombre, Tipo, UseSerial) VALUES ('ZZ', 'Solo aqui', 1, 0);"
        "INSERT INTO ControlBodegas (CodigoArticulo, Bodega, Existencia) VALUES ('ZZ', '01', 100000);"
        "INSERT INTO Zonas (Zona, Nombre) VALUES ('ZZ', 'Solo aqui');"
        "INSERT INTO TipoTransaccion (Codigo, Nombre, Naturaleza, Gui) VALUES ('44', 'Solo aqui', 2, 1);"
        "INSERT INTO Cuentas (Cuenta, Nombre, SaldoCliente, SaldoProveedor, Vendedor, Zona, TipoCuenta)"
        " VALUES ('C2        ', 'Otro', 0, 0, '01', 'ZZ', '00')"_qs);
    clsTransacciones& documents = branchDocuments();
    documents.TipoTransacciones().Refresh();
    documents.Cuentas().Refresh();
    const struct {
        QString codigo;
        QString cuenta;
        QStringList lines;
        QString message;
    } cases[] = {
        // The account is made first, then the second line is refused: the account goes too.
        {u"01"_qs, u"C1"_qs, {u"A1:1"_qs, u"ZZ:1"_qs}, u"el codigo de articuloZZ no existe en doc#        1"_qs},
        {u"01"_qs, u"C2"_qs, {u"A1:1"_qs}, u"el codigo de zona ZZ no existe en doc#        2"_qs},
        {u"44"_qs, u"C1"_qs, {}, u"el tipo de documento 44 no existe en doc#        3"_qs},
    };
    // The number is counted up before use, so the cases are sales 1, 2 and 3, as their messages
    // say at the end.
    int number = 0;
    for (const auto& c : cases)
        branchDocument(c.codigo, QString::number(++number), 5, c.cuenta, c.lines);
    const QString path = exportBranch(march(5), march(5));
    const QString before = headFigures();
    importer().open(path);
    // Three refusals, each told in its own box, and the closing message; the run is not stopped by
    // them.
    EXPECT_EQ(importRun(3), QStringList(3, ExchangeImport::FailedCheck));
    // Numbering is not what refused them: no advice about it.
    EXPECT_EQ(m_finished, u"proceso finalizado\r\n3 documentos no se copiaron, su resultado en la lista dice por que"_qs);
    // Taken before the file was opened: equal counts show that the account made for the first
    // document was undone with it.
    EXPECT_EQ(headFigures(), before);
    QStringList shown;
    for (const auto& question : m_prompter->asked())
        shown << question.text;
    // Looks for each message among those shown without fixing its place between the others.
    for (const auto& c : cases)
        EXPECT_TRUE(shown.contains(c.message)) << c.message.toStdString();
}

TEST_F(ExchangeImportTest, ADocumentWithoutABookDateTravelsAndAFailedCheckIsLogged)
{
    const QString sale = branchDocument(u"01"_qs, u"1"_qs, 5, u"C1"_qs, {u"A1:2"_qs});
    branchReceipt(u"2"_qs, 6, sale);
    branchDocument(u"01"_qs, u"3"_qs, 7, u"C1"_qs, {u"A1:1"_qs});
    // Stored as the editors once stored them: no book date; and one row damaged at the branch.
    m_branch.yearConnection().executeScript(
        u"UPDATE Transaccion SET FechaLibro = NULL; UPDATE Transaccion SET Concepto = NULL WHERE trim(Numero) = '3'"_qs);
    // Exported after the damage, so the file is sound as a file and the fault lies in one
    // document's data. Opening it must succeed.
    const QString path = exportBranch(march(1), march(31));
    importer().open(path);
    // Both counts are taken here so that later checks see what this run adds, apart from the
    // export's own message.
    const qsizetype reported = m_reporter->reports().size();
    const qsizetype asked = m_prompter->asked().size();
    EXPECT_EQ(importRun(), (QStringList{ExchangeImport::Copied, ExchangeImport::Copied, ExchangeImport::FailedCheck}));
    // Gives 1 where the book date equals the document's date. "1,1" means that both copied
    // documents got a book date; one left NULL would drop out of the list.
    EXPECT_EQ(scalar(m_head.yearConnection(), u"SELECT group_concat(FechaLibro = Fecha, ',') FROM Transaccion"_qs).textOr(),
              u"1,1"_qs);
    const QString balance = u"SELECT Saldo FROM Transaccion WHERE Codigo = '01' AND trim(Numero) = '1'"_qs;
    // The receipt was applied to the sale, so its open balance must have come down at the office
    // as at the branch.
    EXPECT_EQ(headCount(balance), branchCount(balance));
    EXPECT_EQ(scalar(m_head.yearConnection(), u"SELECT Numero FROM DetDocumentos"_qs).textOr(),
              exchange::documentKey(u"02"_qs, sale));
    // The row shows no message of its own, the log names the cause.
    EXPECT_EQ(m_prompter->asked().size(), asked + 1) << "only the end of the run is told";
    // Stops the test when the log has not grown by exactly one, since the next lines read its last
    // entry.
    ASSERT_EQ(m_reporter->reports().size(), reported + 1);
    EXPECT_EQ(m_reporter->reports().last().description, u"Uso no válido de Null (Concepto) en doc# 3"_qs);
    EXPECT_TRUE(m_reporter->reports().last().fromDataLayer);
}

TEST_F(ExchangeImportTest, ADuplicateNumberAndAClosedDay)
{
    branchDocument(u"01"_qs, u"1"_qs, 5, u"C1"_qs, {u"A1:1"_qs});
    branchDocument(u"01"_qs, u"2"_qs, 6, u"C1"_qs, {u"A1:1"_qs});
    branchDocument(u"01"_qs, u"3"_qs, 7, u"C1"_qs, {u"A1:1"_qs});
    const QString path = exportBranch(march(5), march(7));
    // The head office has its own sale 1 and has closed the 6th.
    m_head.yearConnection().executeScript(
        u"INSERT INTO Transaccion (Control, Codigo, Numero, Fecha, Cuenta) VALUES ('                  77', '01', "
        "'       1', '"_qs + march(1).toString(Qt::ISODate) + u"', 'H1        ')"_qs);
    // The 6th is closed at the office alone, so the branch could store and export its sale of that
    // day.
    m_head.year().LockDates()->add(march(6));
    importer().open(path);
    // One box for the failure and one for the end. A number already taken shows in its row without
    // a box.
    const QStringList results = importRun(1);
    const QString closed = u"Esta fecha esta cerrada, no se admiten cambios"_qs;
    // Two rows for three documents: a closed day stops the run, so sale 3 gets no row.
    EXPECT_EQ(results, (QStringList{ExchangeImport::SameNumber, closed}));
    // The one refused and the two the stopped run did not reach; the document it stopped at, and why.
    EXPECT_EQ(m_finished, u"proceso finalizado\r\nLa importacion se detuvo en Venta "_qs + march(6).toString(u"dd/MM/yyyy"_qs) +
                              u" 2: "_qs + closed +
                              u"\r\n3 documentos no se copiaron\r\nCorrija la causa y elija de nuevo el archivo: los "
                              "documentos ya copiados se muestran como importados y se copian los demas"_qs);
    // The box before the closing one. Two line breaks make three lines, the last of them the
    // cause.
    const QString failure = m_prompter->asked().at(m_prompter->asked().size() - 2).text;
    EXPECT_EQ(failure.count(u"\r\n"_qs), 2) << failure.toStdString();
    EXPECT_TRUE(failure.endsWith(u"Esta fecha esta cerrada, no se admiten cambios"_qs)) << failure.toStdString();
    EXPECT_FALSE(importer().isOpen());
    // Just the office's own sale 1, put in above: the run left nothing behind.
    EXPECT_EQ(headCount(u"SELECT count(*) FROM Transaccion"_qs), 1);

    // The stopped run closed the file, so it is opened again once the day is free. Sale 1 still
    // clashes, while 2 and 3 go in.
    m_head.year().LockDates()->Remove(march(6));
    importer().open(path);
    EXPECT_EQ(importRun(), (QStringList{ExchangeImport::SameNumber, ExchangeImport::Copied, ExchangeImport::Copied}));
    // One document is told in the singular, and the advice about types of one's own appears
    // because a taken number was the reason.
    EXPECT_EQ(m_finished, u"proceso finalizado\r\n1 documento no se copio, su resultado en la lista dice por que\r\n"_qs + ExchangeImport::OwnTypes);
}

// A disk without room for the year stops the run at the first document,
// whether the check's new customer or the document's own add meets it: no
// technical box, one line in the log, and the closing message names the
// file, says what stays and how to go on.
TEST_F(ExchangeImportTest, AFullDiskIsToldPlainlyAndLoggedOnce)
{
    const QString path = exportSales(2);
    const QString full = u"El disco está lleno: no se pudo escribir el archivo "_qs;
    // In the first round the office lacks the customer, so adding it is the first write to fail;
    // in the second the customer is there and the document's own add fails.
    for (const char* meetsIt : {"the customer the check adds", "the document's add"}) {
        SCOPED_TRACE(meetsIt);
        importer().open(path);
        const QString figures = headFigures();
        const qsizetype reported = m_reporter->reports().size();
        const qsizetype asked = m_prompter->asked().size();
        QStringList results;
        {
            // The limit lasts for the run alone. The block ends before the checks and the insert
            // below, which has to be able to write.
            const FileSizeLimit noRoom(4096);
            results = importRun();
        }
        // The first document stops the run; the size is asserted before the row is read.
        ASSERT_EQ(results.size(), 1);
        EXPECT_TRUE(results[0].startsWith(full)) << results[0].toStdString();
        ASSERT_EQ(m_prompter->asked().size(), asked + 1) << "the closing message alone";
        EXPECT_TRUE(m_finished.contains(u"La importacion se detuvo en "_qs)) << m_finished.toStdString();
        EXPECT_TRUE(m_finished.contains(full + QFileInfo(m_head.year().FileName()).absoluteFilePath()))
            << m_finished.toStdString();
        EXPECT_TRUE(m_finished.contains(u"2 documentos no se copiaron"_qs)) << m_finished.toStdString();
        EXPECT_TRUE(m_finished.endsWith(u"se copian los demas"_qs)) << m_finished.toStdString();
        // The text for the user names the file, but not the class in which the write failed.
        EXPECT_FALSE(m_finished.contains(u"clsTransacciones"_qs)) << m_finished.toStdString();
        QStringList logged;
        for (qsizetype i = reported; i < m_reporter->reports().size(); ++i)
            logged << m_reporter->reports().at(i).procedure + u": "_qs + m_reporter->reports().at(i).source;
        // The error passes through more than one level on its way out and may be written to the
        // log by just one of them.
        EXPECT_EQ(logged.size(), 1) << "logged once: " << logged.join(u" | "_qs).toStdString();
        // Neither the customer nor the document may remain after the failed write.
        EXPECT_EQ(headFigures(), figures);
        // The next round finds the customer at the head office.
        m_head.yearConnection().executeScript(
            u"INSERT OR IGNORE INTO Cuentas (Cuenta, Nombre, SaldoCliente, SaldoProveedor, Vendedor, Zona, TipoCuenta)"
            " VALUES ('C1        ', 'Cliente', 0, 0, '01', '00', '00')"_qs);
        // The row was added by SQL, so the list of accounts is read again before the next round
        // looks for it.
        headDocuments().Cuentas().Refresh();
    }
    importer().open(path);
    // With room again, the same file and the same importer copy both documents: the failures left
    // nothing that stands in the way.
    EXPECT_EQ(importRun(), QStringList(2, ExchangeImport::Copied));
}

TEST_F(ExchangeImportTest, FilesThatAreNotThisCompanysPeriodAreRefusedWhole)
{
    branchDocument(u"01"_qs, u"1"_qs, 5, u"C1"_qs, {u"A1:1"_qs});
    const QString path = exportBranch(march(5), march(5));
    // Compared at the end, after all the refusals, to show that opening a file that is turned away
    // writes nothing to the year.
    const QString before = headFigures();
    const QString copy = path + u".copia"_qs;
    const QString nextYear = march(5).addYears(1).toString(Qt::ISODate);
    const struct {
        QString sql;  // applied to a copy of the file
        QString refusal;
    } cases[] = {
        {u"UPDATE Transaccion SET Numero = '       9'"_qs, ExchangeImport::Damaged},
        {u"DELETE FROM DetArticulos"_qs, ExchangeImport::Damaged},
        {u"CREATE VIEW v AS SELECT 1"_qs, ExchangeImport::Damaged},
        {u"ALTER TABLE Transaccion RENAME TO Otra"_qs, ExchangeImport::Damaged},
        {u"UPDATE nv_exchange SET Valor = 'x' WHERE Clave = 'Version'"_qs, ExchangeImport::Damaged},
        {u"UPDATE nv_exchange SET Valor = '9999' WHERE Clave = 'Nit'"_qs, ExchangeImport::OtherCompany},
        {u"UPDATE nv_exchange SET Valor = '"_qs + nextYear + u"' WHERE Clave IN ('Inicio', 'Fin')"_qs,
         ExchangeImport::OtherYear},
    };
    // Changed data or structure and an unknown version count as damage, while another NIT or
    // another year gets a refusal of its own, so the user learns which mistake it was.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql.toStdString());
        // QFile::copy does not overwrite, so the former case's copy must go first; otherwise its
        // change would still be there.
        QFile::remove(copy);
        QFile::copy(path, copy);
        tamper(copy, c.sql);
        const NvError refused = errorOf([&] { importer().open(copy); });
        EXPECT_EQ(refused.number(), ExchangeImport::RefusedFile);
        EXPECT_EQ(refused.description(), c.refusal);
        EXPECT_FALSE(importer().isOpen());
    }

    // Another key, or no database at all: the engine's own refusal.
    QFile::remove(copy);
    {
        db::OpenOptions other;
        other.key = u"otra clave"_qs;
        other.create = true;
        other.presenceLock = false;
        // A sound database under another key. The temporary connection ends with the statement, so
        // the importer finds a closed file.
        db::Connection::open(copy, other)->executeScript(u"CREATE TABLE t (a)"_qs);
    }
    EXPECT_EQ(errorOf([&] { importer().open(copy); }).number(), dberr::WrongPassword);
    // A text file named as an exchange file, of a page's size or not, is damaged as other such files are.
    for (const qsizetype size : {qsizetype(700), qsizetype(4096)}) {
        QFile::remove(copy);
        QFile text(copy);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        // The two lines have 43 bytes, and a hundred repeats make 4300, enough to cut either size
        // from.
        text.write(QByteArray("Cuenta;Nombre;Saldo\r\nC1;Cliente uno;10.00\r\n").repeated(100).left(size));
        text.close();
        const NvError refused = errorOf([&] { importer().open(copy); });
        EXPECT_EQ(refused.number(), ExchangeImport::RefusedFile) << size;
        EXPECT_EQ(refused.description(), ExchangeImport::Damaged) << size;
    }
    EXPECT_EQ(headFigures(), before);
}

TEST_F(ExchangeImportTest, AnImportKilledAnywhereKeepsWholeDocumentsAndARerunCopiesTheRest)
{
    constexpr int Documents = 5;
    const QString path = exportSales(Documents);
    const QString& stock = m_stock;
    // Taken before the first kill; each copied sale takes one piece of A1, so the loss of stock
    // counts the documents posted.
    const qint64 before = headCount(stock);
    // Groups of two rows: a document already in the year takes a place in its group too.
    importer().setGroupLimits({2, 60000});
    // A document already in the year does not reach the "posted" step. In the last round 1 and 2
    // fill a group, 3 and 4 are the first and second posted, and the third is document 5, alone in
    // its group when the kill comes.
    const struct {
        const char* step;
        int occurrence;
        qint64 stored;  // documents in the year after the kill
    } kills[] = {
        {"exchange.posted", 2, 0},   // the first group posted, not committed
        {"exchange.grouped", 1, 2},  // the first group committed
        {"exchange.posted", 3, 4},   // the rerun: 1-2 there, 3-4 committed, 5 posted
    };
    for (const auto& kill : kills) {
        SCOPED_TRACE(kill.step);
        // Opened in each round, as someone would who starts again after a crash.
        importer().open(path);
        m_prompter->thenAnswer(Prompter::Answer::Ok);
        EXPECT_TRUE(killedAt(QString::fromLatin1(kill.step), kill.occurrence, [&] {
            // The grid belongs to the run that is killed; what counts afterwards is read from the
            // tables.
            RecordedRows rows;
            importer().importar(u"01"_qs, rows);
        }));
        // Every document whole, with its line, its stock and its account, none twice.
        EXPECT_EQ(headCount(u"SELECT count(*) FROM Transaccion"_qs), kill.stored);
        EXPECT_EQ(headCount(u"SELECT count(*) FROM DetArticulos"_qs), kill.stored);
        EXPECT_EQ(headCount(stock), before - kill.stored);
        EXPECT_EQ(headCount(u"SELECT count(*) FROM Cuentas WHERE Cuenta = 'C1        '"_qs), kill.stored > 0 ? 1 : 0);
    }
    // The killed runs never came to their closing message, so their answers are still queued. A
    // new prompter, set in place of the old, keeps them out of the last run.
    m_prompter = std::make_shared<ScriptedPrompter>();
    setPrompter(m_prompter);
    importer().open(path);
    QStringList expected(4, ExchangeImport::Exists);
    expected << ExchangeImport::Copied;
    EXPECT_EQ(importRun(), expected);
    EXPECT_EQ(m_finished, ExchangeImport::Finished);
    EXPECT_EQ(headCount(u"SELECT count(*) FROM DetArticulos"_qs), Documents);
    EXPECT_EQ(headCount(stock), before - Documents);
    // Five sales posted over several broken runs must give the customer the balance that the
    // branch reached in one go.
    EXPECT_EQ(headCount(m_balance), branchCount(m_balance));
}

TEST_F(ExchangeImportTest, ADocumentRefusedInsideAGroupLeavesTheOthersOfTheGroupCopied)
{
    m_branch.yearConnection().executeScript(
        u"INSERT INTO Articulos (CodigoArticulo, Nombre, Tipo, UseSerial) VALUES ('ZZ', 'Solo aqui', 1, 0);"
        "INSERT INTO ControlBodegas (CodigoArticulo, Bodega, Existencia) VALUES ('ZZ', '01', 100000)"_qs);
    // Sale 2 uses the new article, which the branch's collection has to know before the document
    // is built.
    branchDocuments().Articulos().Refresh();
    branchDocument(u"01"_qs, u"1"_qs, 5, u"C1"_qs, {u"A1:1"_qs});
    // Refused after its account was made: the account goes with it, the documents around it stay.
    branchDocument(u"01"_qs, u"2"_qs, 5, u"C1"_qs, {u"A1:1"_qs, u"ZZ:1"_qs});
    branchDocument(u"01"_qs, u"3"_qs, 5, u"C1"_qs, {u"A1:1"_qs});
    // The head office holds sale 4 already.
    branchDocument(u"01"_qs, u"4"_qs, 5, u"C1"_qs, {u"A1:1"_qs});
    branchDocument(u"01"_qs, u"5"_qs, 5, u"C1"_qs, {u"A1:1"_qs});
    // Puts a sale numbered 4 at the office by SQL, without lines, so that the branch's sale 4
    // meets a taken number.
    m_head.yearConnection().executeScript(
        u"INSERT INTO Transaccion (Control, Codigo, Numero, Fecha, Cuenta) VALUES ('                  77', '01', "
        "'       4', '"_qs + march(1).toString(Qt::ISODate) + u"', 'H1        ')"_qs);
    const QString path = exportBranch(march(5), march(5));
    // A limit of 100 puts the five documents into one group, so the refusal has to be undone
    // inside it without losing sale 1.
    importer().setGroupLimits({100, 60000});
    importer().open(path);
    // One box for the missing article; the taken number shows in its row alone.
    EXPECT_EQ(importRun(1), (QStringList{ExchangeImport::Copied, ExchangeImport::FailedCheck, ExchangeImport::Copied,
                                         ExchangeImport::SameNumber, ExchangeImport::Copied}));
    // Sales 1, 3 and 5 from the branch and the office's own 4. That one has no lines, so the next
    // count is 3.
    EXPECT_EQ(headCount(u"SELECT count(*) FROM Transaccion WHERE Codigo = '01'"_qs), 4);
    EXPECT_EQ(headCount(u"SELECT count(*) FROM DetArticulos"_qs), 3);
    // The account made for sale 1 is found again by the later ones. Undoing sale 2 must neither
    // remove it nor make it twice.
    EXPECT_EQ(headCount(u"SELECT count(*) FROM Cuentas WHERE Cuenta = 'C1        '"_qs), 1);
    // The refusal is told once the documents before it are stored, and the row shows it.
    EXPECT_EQ(m_prompter->asked().at(m_prompter->asked().size() - 2).text,
              u"el codigo de articuloZZ no existe en doc#        2"_qs);
    // Two were left out for different reasons. A single taken number among them is enough for the
    // advice about types to be added.
    EXPECT_EQ(m_finished, u"proceso finalizado\r\n2 documentos no se copiaron, su resultado en la lista dice por que\r\n"_qs +
                              ExchangeImport::OwnTypes);
}

// The rights are read once a group: one taken away between groups stops the
// run at the next document, and what the earlier groups copied stays.
TEST_F(ExchangeImportTest, ARightTakenAwayDuringAnImportCountsFromTheNextGroup)
{
    // Takes the right away from inside the run, through the call with which the import lets the
    // grid work off events. Repeating the update does no harm.
    struct Revoking : RecordedRows {
        db::Connection* company = nullptr;
        void processEvents() override
        {
            company->executeScript(u"UPDATE Users SET RightAppend = 0"_qs);
        }
    } rows;
    // The users and their rights are in the company's database, not in the year's.
    rows.company = &m_head.companyConnection();
    // Groups of one make the next document start a new group and read the rights again. In a
    // larger group the change would come into force later.
    importer().setGroupLimits({1, 60000});
    importer().open(exportSales(3));
    // Two answers, for the refusal and for the closing message. The run is called directly because
    // importRun would use its own grid.
    m_prompter->thenAnswer(Prompter::Answer::Ok);
    m_prompter->thenAnswer(Prompter::Answer::Ok);
    importer().importar(u"01"_qs, rows);
    const QString refused = u"No tiene derechos para adicionar registros"_qs;
    // The first was copied under the old right, the second refused, and the third not reached, so
    // it has no row.
    EXPECT_EQ(rows.results(), (QStringList{ExchangeImport::Copied, refused}));
    EXPECT_EQ(headCount(u"SELECT count(*) FROM Transaccion WHERE Codigo = '01'"_qs), 1);
    const QString closing = m_prompter->asked().last().text;
    EXPECT_TRUE(closing.startsWith(u"proceso finalizado\r\nLa importacion se detuvo en Venta "_qs)) << closing.toStdString();
    // The count of two takes in the refused document and the one that was not reached.
    EXPECT_TRUE(closing.contains(u" 2: "_qs + refused + u"\r\n2 documentos no se copiaron\r\n"_qs))
        << closing.toStdString();
    EXPECT_FALSE(closing.contains(ExchangeImport::OwnTypes));
}

TEST_F(ExchangeImportTest, ADocumentWhoseInnerWriteFailedAndWasPassedOverGoesInWhole)
{
    constexpr int Documents = 4;
    const QString path = exportSales(Documents);
    const qint64 before = headCount(m_stock);
    db::Connection& head = m_head.yearConnection();
    // Each third document posted: a write of its own level fails after it wrote, and the caller goes on.
    int posted = 0;
    QStringList undone;
    datafiles::setStepHook([&](const QString& step) {
        // The count goes up only at "exchange.posted", as the first condition cuts off the other
        // steps. Posts 3, 6, 9 and so on get the failing write.
        if (step != u"exchange.posted" || ++posted % 3 != 0)
            return;
        try {
            // The exception leaves the block before a commit, so the inner level is undone; the
            // catch then hides this from the import, which has to notice it by itself.
            db::Transaction inner(head);
            head.executeScript(u"INSERT INTO Zonas (Zona, Nombre) VALUES ('Z9', 'de la falla')"_qs);
            // Runs when the level is undone and notes the number of the post, which gives the test
            // a trace of how often the group was repeated.
            head.onRollback([&] { undone << QString::number(posted); });
            throw NvError(dberr::CommandFailed, u"falla"_qs, u"prueba"_qs);
        } catch (const NvError&) {
        }
    });
    importer().setGroupLimits({100, 60000});
    importer().open(path);
    EXPECT_EQ(importRun(), QStringList(Documents, ExchangeImport::Copied));
    // The hook holds references to local variables, so it is removed before they go out of scope.
    datafiles::setStepHook({});
    // The group ran again from its first document once the third had spoiled it.
    EXPECT_EQ(undone, (QStringList{u"3"_qs, u"6"_qs}));
    EXPECT_EQ(headCount(u"SELECT count(*) FROM Transaccion"_qs), Documents);
    EXPECT_EQ(headCount(u"SELECT count(*) FROM DetArticulos"_qs), Documents);
    EXPECT_EQ(headCount(u"SELECT count(*) FROM Zonas WHERE Zona = 'Z9'"_qs), 0) << "the failed write is undone";
    // Repeated posting must not count twice: the balance equals the branch's, and the stock falls
    // by four for four sales.
    EXPECT_EQ(headCount(m_balance), branchCount(m_balance));
    EXPECT_EQ(headCount(m_stock), before - Documents);
}

// 64 bytes turned over inside one page of a copy of the file.
void damagePage(const QString& path, qint64 page)
{
    constexpr qint64 PageSize = 4096;
    QFile file(path);
    // An assertion in a helper leaves the helper, not the test, but it marks the test as failed.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Pages count from 1, so page 3 is changed from (3 - 1) * 4096 + 1000 = 9192 on. The 64 bytes
    // lie well inside the page and touch no neighbour.
    const qint64 at = (page - 1) * PageSize + 1000;
    ASSERT_TRUE(file.seek(at));
    QByteArray bytes = file.read(64);
    // Inverting the bits changes each byte for certain, whereas writing a fixed pattern might
    // repeat what was there.
    for (char& byte : bytes)
        byte = char(~byte);
    // Reading moved the position on by 64 bytes; without going back the bytes would land after the
    // ones they replace.
    ASSERT_TRUE(file.seek(at));
    ASSERT_EQ(file.write(bytes), 64);
}

TEST_F(ExchangeImportTest, AFileWithADamagedPageIsRefusedWhereverThePageIs)
{
    const QString sale = branchDocument(u"01"_qs, u"1"_qs, 5, u"C1"_qs, {u"A1:2"_qs});
    branchDocument(u"07"_qs, u"2"_qs, 6, {}, {u"SER:1:S9"_qs});
    branchReceipt(u"3"_qs, 8, sale);
    const QString path = exportBranch(march(1), march(31));
    const QString copy = path + u".copia"_qs;
    // Starts from the good file each time, so exactly one page is damaged and the cases do not add
    // up.
    const auto damagedCopy = [&](qint64 page) {
        QFile::remove(copy);
        QFile::copy(path, copy);
        damagePage(copy, page);
    };
    qint64 pages = 0;
    QMap<QString, qint64> roots;
    {
        const auto file = inspect(path);
        pages = scalar(*file, u"PRAGMA page_count"_qs).toInt64();
        db::Recordset rows;
        // The schema table gives the first page of each table and index by name, which lets a case
        // aim at one of them without fixed page numbers.
        rows.openStatic(db::Command(*file, u"SELECT name, rootpage FROM sqlite_master"_qs));
        for (; !rows.eof(); rows.moveNext())
            roots.insert(rows.field(0).textOr(), rows.field(1).toInt64());
    }
    // A page of the schema past the first: one that opening the file already reads.
    qint64 schemaPage = 0;
    // Damages one page after another until opening the copy fails, and stops there. Page 1 is left
    // out because its damage shows as a wrong key.
    for (qint64 page = 2; page <= pages && !schemaPage; ++page) {
        damagedCopy(page);
        try {
            inspect(copy)->close();
        } catch (const NvError&) {
            schemaPage = page;
        }
    }
    ASSERT_GT(schemaPage, 0);
    const struct {
        const char* what;
        qint64 page;
    } cases[] = {
        {"a page of the schema", schemaPage},
        {"the articles", roots.value(u"Articulos"_qs)},
        {"an index of the articles, which no copy reads", roots.value(u"Articulos.Grupo"_qs)},
        {"an index of the documents", roots.value(u"Transaccion.Fecha"_qs)},
        {"the documents' lines", roots.value(u"DetArticulos"_qs)},
        {"the seal", roots.value(exchange::ManifestTable)},
        {"the last page", pages},
    };
    const QString before = headFigures();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A name not found in the map gives 0. This stops the test instead of letting it damage a
        // place outside the file.
        ASSERT_GT(c.page, 1);
        damagedCopy(c.page);
        const NvError refused = errorOf([&] { importer().open(copy); });
        EXPECT_EQ(refused.number(), ExchangeImport::RefusedFile) << refused.description().toStdString();
        EXPECT_EQ(refused.description(), ExchangeImport::Damaged);
        EXPECT_FALSE(importer().isOpen());
    }
    // The first page cannot be told from another installation's key: the engine's own refusal.
    damagedCopy(1);
    EXPECT_EQ(errorOf([&] { importer().open(copy); }).number(), dberr::WrongPassword);
    EXPECT_EQ(headFigures(), before);

    // The original was only copied from and still imports in full, so the refusals came from the
    // damage and left the importer usable.
    importer().open(path);
    EXPECT_EQ(importRun(), QStringList(3, ExchangeImport::Copied));
}

}  // namespace
}  // namespace nv::test
