/*
 * Gives the import tests a fresh target database in a temporary folder, writers for the source
 * files and readers for the result. SetUp creates the Clientes table and closes the file;
 * importers and checks then reach it through opener(). The scripted dialogs stand in for a person:
 * they record what they were offered and return an answer the test set beforehand. The DBF and
 * SQLite sources hold the same two live customers, so their results can be compared.
 */
#include "exchange/import/tests/ImportFixture.h"

#include "platform/db/Catalogue.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QFile>

namespace nv::dataimport::test {

// Keeps the names of the last call only, while `asked` adds up the calls of all three dialogs.
std::optional<clsParameters> ScriptedImportDialogs::showWizard(const clsTargetTables& targets, const clsDataSources&,
                                                               const QString&)
{
    ++asked;
    wizardTargets.clear();
    for (const clsTargetTable& target : targets)
        wizardTargets << target.Name;
    return wizardAnswer;
}

QString ScriptedImportDialogs::selectTable(const QStringList& tables)
{
    ++asked;
    tablesOffered = tables;
    return tableAnswer;
}

std::optional<clsLibFields> ScriptedImportDialogs::selectFields(const clsLibFields& destination,
                                                                const QStringList& origin)
{
    ++asked;
    destinationOffered = destination;
    originOffered = origin;
    return fieldsAnswer;
}

void ImportFixture::SetUp()
{
    ASSERT_TRUE(folder.isValid());
    targetPath = folder.filePath(QStringLiteral("Empresa_2026"));
    db::OpenOptions options;
    options.create = true;
    options.presenceLock = false;
    const auto connection = db::Connection::open(targetPath, options);
    db::TableDef clientes;
    clientes.name = QStringLiteral("Clientes");
    // The limit of 6 characters matters to the tests: an overlong text is provoked by sending
    // names into Codigo.
    clientes.fields = {{QStringLiteral("Codigo"), int(db::FieldType::Text), 6, db::FieldDef::Required, {}},
                       {QStringLiteral("Nombre"), int(db::FieldType::Text), 20, 0, {}},
                       {QStringLiteral("Saldo"), int(db::FieldType::Currency), 0, 0, {}},
                       {QStringLiteral("Alta"), int(db::FieldType::Date), 0, 0, {}},
                       {QStringLiteral("Activo"), int(db::FieldType::Boolean), 0, 0, {}},
                       {QStringLiteral("Visitas"), int(db::FieldType::Integer), 0, 0, {}}};
    db::Catalogue(*connection).createTable(clientes);
    connection->close();
}

// The lambda captures nothing, so it stays valid whatever happens to the fixture.
TargetOpener ImportFixture::opener() const
{
    return [](const QString& path) {
        db::OpenOptions options;
        options.presenceLock = false;
        return db::Connection::shared(path, options);
    };
}

// Takes the importers' own way to the file. Temp tables and transactions belong to a connection,
// so the checks on them mean something only if shared() gives the one the import used.
std::shared_ptr<db::Connection> ImportFixture::target() const
{
    return opener()(targetPath);
}

// Uses EXPECT because ASSERT works only in functions returning void. The file is closed on return,
// so its bytes are on disk before an importer reads them.
QString ImportFixture::write(const QString& name, const QByteArray& bytes) const
{
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
}

// Sorted by Codigo, so the order of insertion does not matter; an empty table gives an empty list.
// Nulls print as "<null>" to tell them from empty texts.
QStringList ImportFixture::clientes() const
{
    QStringList rows;
    db::Recordset set;
    set.openStatic(db::Command(*target(), QStringLiteral("SELECT Codigo, Nombre, Saldo, Alta, Activo, Visitas "
                                                         "FROM Clientes ORDER BY Codigo")));
    for (; !set.eof(); set.moveNext()) {
        QStringList cells;
        // The 6 must match the number of columns in the SELECT.
        for (int i = 0; i < 6; ++i) {
            const Value value = set.field(i);
            cells << (value.isNull() ? QStringLiteral("<null>") : value.toString());
        }
        rows << cells.join(u'|');
    }
    return rows;
}

// Counts all temporary objects of the connection, indexes included, so 0 means nothing at all was
// left.
int ImportFixture::tempTables() const
{
    db::Recordset set;
    set.openStatic(db::Command(*target(), QStringLiteral("SELECT count(*) FROM sqlite_temp_master")));
    return int(set.field(0).toInt64());
}

// The live rows have 61 bytes: 8 + 30 + 10 + 8 + 1 + 4. C003 has one more, the leading '*' with
// which DBF marks a deleted record. 0xA4 is "ñ" in code page 850, and its literal is split because
// "\xA4a" would read the "a" as another hex digit.
QByteArray ImportFixture::customersDbf() const
{
    return dbf::test::dbfTable(0x03, 0x02,
                               {{"CODIGO", 'C', 8}, {"NOMBRE", 'C', 30}, {"SALDO", 'N', 10, 2}, {"ALTA", 'D', 8},
                                {"ACTIVO", 'L', 1}, {"VISITAS", 'N', 4}},
                               {QByteArray("C001    ") + QByteArray("Ana Pe\xA4" "a").leftJustified(30) +
                                    "   1234.56" + "20260110" + "T" + "  12",
                                QByteArray("C002    ") + QByteArray("Luis").leftJustified(30) + "     -0.05" +
                                    "        " + "F" + "    ",
                                QByteArray("*C003    ") + QByteArray("Borrado").leftJustified(30) + "      1.00" +
                                    "20260101" + "T" + "   1"});
}

// Call once per name: the CREATE TABLE statements fail on a file that already has these tables.
void ImportFixture::writeResources(const QString& name, const QStringList& queries) const
{
    db::OpenOptions options;
    options.create = true;
    options.presenceLock = false;
    const auto resources = db::Connection::open(folder.filePath(name), options);
    resources->executeScript(QStringLiteral(
        "CREATE TABLE Setting (requeryname TEXT, Script TEXT);"
        "INSERT INTO Setting VALUES ('Clientes', '');"
        "CREATE TABLE fields (FieldName TEXT, Requery INTEGER);"
        "INSERT INTO fields VALUES ('Codigo', 1), ('Nombre', 0), ('Saldo', 0);"
        "CREATE TABLE Queries (Name TEXT, Query TEXT);"));
    // Queries are named "1", "2" and so on in list order. Binding keeps quotes inside a query from
    // breaking the INSERT.
    for (qsizetype i = 0; i < queries.size(); ++i)
        db::Command(*resources, QStringLiteral("INSERT INTO Queries VALUES (:name, :query)"))
            .bind(QStringLiteral("name"), Value(QString::number(i + 1)))
            .bind(QStringLiteral("query"), Value(queries[i]))
            .execute();
    resources->close();
}

// saldo and alta are stored as text, so the import has to convert them to the target's currency
// and date. The returned path serves as the importer's DataSource.
QString ImportFixture::customersSqlite(const QString& name) const
{
    const QString path = folder.filePath(name);
    db::OpenOptions options;
    options.create = true;
    options.presenceLock = false;
    const auto connection = db::Connection::open(path, options);
    db::Command(*connection, QStringLiteral("CREATE TABLE clientes (codigo TEXT, nombre TEXT, saldo TEXT, alta TEXT, "
                                            "activo INTEGER, visitas INTEGER)"))
        .execute();
    db::Command(*connection, QStringLiteral("INSERT INTO clientes VALUES ('C001', 'Ana Peña', '1234.56', '2026-01-10', "
                                            "1, 12), ('C002', 'Luis', '-0.05', NULL, 0, NULL)"))
        .execute();
    connection->close();
    return path;
}

}  // namespace nv::dataimport::test
