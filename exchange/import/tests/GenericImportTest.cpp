/*
 * Runs whole imports from a DBF or SQLite source into the fixture's Clientes table and compares
 * what arrives. Each test fills a clsQuimbel with a source, field pairs and, for the DBF, a
 * follow-up and a script, calls ImportDataSource and reads the target back through clientes().
 * Where an import must fail, the tests also check that no row arrived and no transaction stayed
 * open. The script host comes from a factory held by clsLibrarySystem, set before each test and
 * cleared after it.
 */
#include "exchange/import/SqlScriptHost.h"
#include "exchange/import/tests/ImportFixture.h"
#include "library/clsLibrarySystem.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/UntrustedSqlScope.h"
#include "runtime/NvError.h"
#include "testsupport/ErrorOf.h"

#include <QFile>

namespace nv::dataimport::test {
namespace {

// Each entry reads source column, then receiving column. The last flag marks a required field and
// is false for all of them.
clsLibFields pairs(std::initializer_list<std::pair<const char*, const char*>> list)
{
    clsLibFields fields;
    for (const auto& [from, to] : list)
        fields.push_back({QString::fromLatin1(from), QString::fromLatin1(to), false});
    return fields;
}

// Rows as clientes() prints them. The source has "Luis" and a blank VISITAS for C002: LUIS is the
// script's work and the final 0 the follow-up's.
const QStringList Imported = {u"C001|Ana Peña|1234.56|10/01/2026|True|12"_qs, u"C002|LUIS|-0.05|<null>|False|0"_qs};

class GenericImport : public ImportFixture {
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        // The factory is set on the class, not on an importer, so it would outlast the test if
        // TearDown did not clear it.
        clsLibrarySystem::setScriptHostFactory([] { return std::make_unique<SqlScriptHost>(); });
    }
    void TearDown() override { clsLibrarySystem::setScriptHostFactory({}); }

    // An importer of the customers' DBF table, every column paired, one follow-up and a script.
    std::unique_ptr<clsQuimbel> dbfImporter()
    {
        write(QStringLiteral("CLIENTES.DBF"), customersDbf());
        auto importer = std::make_unique<clsQuimbel>(dialogs, opener());
        importer->DataTarget = targetPath;
        importer->DriverSource = QStringLiteral("DBF");
        importer->LinkProvider = QStringLiteral("CP=850;");
        importer->DataSource = folder.path();
        importer->RequireTable.TableName = QStringLiteral("clientes");
        importer->AvailableTable->TableName = QStringLiteral("clientes");
        // "codigo" and "clientes" differ in case from the file's CODIGO and CLIENTES.DBF, so the
        // import has to find names whatever their case.
        importer->AvailableTable->Fields = pairs({{"codigo", "Codigo"}, {"NOMBRE", "Nombre"}, {"SALDO", "Saldo"},
                                                  {"ALTA", "Alta"}, {"ACTIVO", "Activo"}, {"VISITAS", "Visitas"}});
        importer->Querys = {{u"ceros"_qs, u"UPDATE Clientes SET Visitas = 0 WHERE Visitas IS NULL"_qs}};
        importer->Script = QStringLiteral("' upper-case the second customer\n"
                                          "Sub Main(conn)\n"
                                          "  conn.Execute \"UPDATE Clientes SET Nombre = 'LUIS' WHERE Codigo = 'C002'\"\n"
                                          "End Sub\n");
        return importer;
    }
};

// Live rows only; texts keep their letters and lose the table's padding,
// amounts stay exact, empty dates and numbers become null before the
// follow-up and the script run.
TEST_F(GenericImport, ADbfTableArrivesThroughThePairsWithItsValuesConverted)
{
    dbfImporter()->ImportDataSource();
    EXPECT_EQ(clientes(), Imported);
    // Temp tables belong to a single SQLite connection, so this sees a leftover only on the
    // connection that target() returns.
    EXPECT_EQ(tempTables(), 0);
}

TEST_F(GenericImport, ASqliteTableIsChosenAndPairedByThePerson)
{
    clsQuimbel importer(dialogs, opener());
    importer.DataTarget = targetPath;
    importer.DriverSource = QStringLiteral("SQLITE");
    importer.DataSource = customersSqlite(QStringLiteral("origen.db"));
    importer.RequireTable.TableName = QStringLiteral("Clientes");
    importer.RequireTable.Fields = clsLibFields{{u"Codigo"_qs, u"Codigo"_qs, true}, {u"Nombre"_qs, u"Nombre"_qs, false}};
    // Answers are set before the call that asks for them, because the scripted dialogs return at
    // once.
    dialogs.tableAnswer = QStringLiteral("clientes");
    importer.AvailableTable = importer.UserSelectTable();
    ASSERT_TRUE(importer.AvailableTable);
    EXPECT_EQ(dialogs.tablesOffered, QStringList{u"clientes"_qs});
    dialogs.fieldsAnswer = pairs({{"codigo", "Codigo"}, {"nombre", "Nombre"}, {"saldo", "Saldo"}, {"alta", "Alta"},
                                  {"activo", "Activo"}});
    importer.AvailableTable->Fields = importer.UserSelectFields();
    EXPECT_EQ(dialogs.originOffered,
              (QStringList{u"codigo"_qs, u"nombre"_qs, u"saldo"_qs, u"alta"_qs, u"activo"_qs, u"visitas"_qs}));
    ASSERT_EQ(dialogs.destinationOffered.size(), 2u);
    EXPECT_EQ(dialogs.destinationOffered.CountRequire(), 1);
    importer.ImportDataSource();
    // visitas was offered but not paired, so it stays null even for C001, whose source row has 12.
    // With no script, the name stays Luis.
    EXPECT_EQ(clientes(), (QStringList{u"C001|Ana Peña|1234.56|10/01/2026|True|<null>"_qs,
                                       u"C002|Luis|-0.05|<null>|False|<null>"_qs}));
}

// Any failure, the follow-ups' and the script's included, leaves the target
// as it was, with the system's message.
TEST_F(GenericImport, AFailureAnywhereLeavesTheTargetAsItWas)
{
    // Each case changes one thing in an importer that otherwise succeeds, so the failure has one
    // cause. In the text case NOMBRE goes into Codigo, which takes 6 characters: "Ana Peña" has 8.
    const struct {
        const char* what;
        std::function<void(clsQuimbel&)> change;
        const char* message;
    } cases[] = {
        {"a follow-up fails", [](clsQuimbel& q) { q.Querys.push_back({u"x"_qs, u"UPDATE Nada SET x = 1"_qs}); },
         "Nada"},
        {"a script that cannot run here",
         [](clsQuimbel& q) { q.Script = QStringLiteral("Sub Main(conn)\n  MsgBox \"Listo\"\nEnd Sub"); },
         "El script de la importacion no se pudo ejecutar"},
        {"a script whose statement fails",
         [](clsQuimbel& q) { q.Script = QStringLiteral("Sub Main(conn)\n  conn.Execute \"DELETE FROM Nada\"\nEnd Sub"); },
         "El script de la importacion no se pudo ejecutar"},
        {"a text too long for its column",
         [](clsQuimbel& q) { q.AvailableTable->Fields->front() = {u"NOMBRE"_qs, u"Codigo"_qs, false}; }, "caracteres"},
        {"a receiving column that does not exist",
         [](clsQuimbel& q) { q.AvailableTable->Fields->push_back({u"SALDO"_qs, u"Limite"_qs, false}); },
         "No existe la columna \"Limite\" en la tabla"},
        {"a source column that does not exist",
         [](clsQuimbel& q) { q.AvailableTable->Fields->push_back({u"ZONA"_qs, u"Nombre"_qs, false}); },
         "No existe la columna \"ZONA\" en el origen"},
    };
    // The cases share one target, so a row or an open transaction left by one would disturb the
    // next. That is why all three checks run after each case.
    for (const auto& c : cases) {
        auto importer = dbfImporter();
        c.change(*importer);
        try {
            importer->ImportDataSource();
            ADD_FAILURE() << c.what;
        } catch (const NvError& error) {
            EXPECT_TRUE(error.description().contains(QString::fromUtf8(c.message)))
                << c.what << ": " << error.description().toStdString();
        }
        EXPECT_TRUE(clientes().isEmpty()) << c.what;
        EXPECT_EQ(tempTables(), 0) << c.what;
        EXPECT_EQ(target()->transactionLevel(), 0) << c.what;
    }
}

TEST_F(GenericImport, CancelledPairsImportNothingAndALeftoverLinkIsReplaced)
{
    auto cancelled = dbfImporter();
    // No fields is the state of a cancelled choice. The target path lies in a folder that does not
    // exist, so an attempt to open it would show as an error.
    cancelled->AvailableTable->Fields.reset();
    cancelled->DataTarget = folder.filePath(QStringLiteral("no-existe/destino"));
    cancelled->ImportDataSource();  // opens nothing

    // Has the name of the import's link table but another column, so the import below succeeds
    // only if it replaces this one.
    db::Command(*target(), QStringLiteral("CREATE TEMP TABLE lnkTemporal (basura)")).execute();
    dbfImporter()->ImportDataSource();
    EXPECT_EQ(clientes(), Imported);
    EXPECT_EQ(tempTables(), 0);
}

// The follow-ups and the script may change the receiving table only: a
// statement that would change the key, the journal, the schema or another
// table, or reach another file, is refused with nothing imported.
TEST_F(GenericImport, HostileFollowUpsAndScriptsAreRefusedWithNothingWritten)
{
    target()->executeScript(QStringLiteral("CREATE TABLE Cuentas (Codigo TEXT); INSERT INTO Cuentas VALUES ('1')"));
    // Joins the name and SQL of the objects in the file into one text, so a table created, dropped
    // or altered changes it.
    const auto schema = [this] {
        db::Recordset rows;
        rows.openStatic(db::Command(*target(), QStringLiteral("SELECT group_concat(name || sql) FROM sqlite_master")));
        return rows.field(0).toString();
    };
    const QString before = schema();
    // COMMIT would end the import's transaction early and keep the rows copied so far. ATTACH
    // names a file in the fixture's folder, which the last check looks for.
    const QStringList hostile = {
        u"PRAGMA rekey = 'otra'"_qs,
        u"PRAGMA key = 'otra'"_qs,
        u"PRAGMA journal_mode = OFF"_qs,
        u"PRAGMA writable_schema = ON"_qs,
        u"PRAGMA cipher_plaintext_header_size = 32"_qs,
        u"DROP TABLE Cuentas"_qs,
        u"DELETE FROM Cuentas"_qs,
        u"CREATE TABLE Otra (x)"_qs,
        u"ATTACH DATABASE '"_qs + folder.filePath(QStringLiteral("fuera.db")) + u"' AS fuera"_qs,
        u"COMMIT"_qs,
    };
    for (const QString& statement : hostile) {
        auto asFollowUp = dbfImporter();
        // Placed after the working follow-up, so the refusal comes when rows are already copied
        // and they have to be rolled back.
        asFollowUp->Querys.push_back({u"hostil"_qs, statement});
        EXPECT_EQ(nv::test::errorNumberOf([&] { asFollowUp->ImportDataSource(); }), dberr::PermissionDenied)
            << statement.toStdString();

        auto asScript = dbfImporter();
        // A quote inside a VBScript string is written twice, so "x" becomes ""x"". The copy is
        // there because replace changes its own string and `statement` is const.
        asScript->Script = u"Sub Main(conn)\n  conn.Execute \""_qs + QString(statement).replace(u'"', u"\"\""_qs) +
                           u"\"\nEnd Sub"_qs;
        const NvError error = nv::test::errorOf([&] { asScript->ImportDataSource(); });
        EXPECT_TRUE(error.description().contains(u"El script de la importacion no se pudo ejecutar"_qs))
            << statement.toStdString();

        EXPECT_TRUE(clientes().isEmpty()) << statement.toStdString();
        EXPECT_EQ(target()->transactionLevel(), 0);
    }
    EXPECT_EQ(schema(), before);
    db::Recordset accounts;
    // The schema text says nothing about rows, so only this count would show that the DELETE had
    // run.
    accounts.openStatic(db::Command(*target(), QStringLiteral("SELECT count(*) FROM Cuentas")));
    EXPECT_EQ(accounts.field(0).toInt64(), 1);
    db::Recordset journal;
    journal.openStatic(db::Command(*target(), QStringLiteral("PRAGMA journal_mode")));
    EXPECT_EQ(journal.field(0).toString(), u"delete");
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("fuera.db"))));
}

}  // namespace
}  // namespace nv::dataimport::test
