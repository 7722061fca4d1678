/*
 * Checks how fitSchema judges a data file against the schema the program expects: what it reports
 * as foreign, and which statements it lists to bring an index up to date. SetUp builds a file
 * through Catalogue and QueryStore, programSchema() describes the same objects from the same table
 * definitions, and each case then makes one change and compares the verdict. The two sides must be
 * kept in step, since an object added to one alone would turn up as a difference in every case.
 */
#include "platform/db/Catalogue.h"
#include "platform/db/QueryStore.h"
#include "platform/db/SchemaCheck.h"
#include "platform/db/tests/DbTestSupport.h"

namespace nv::db::test {
namespace {

// The text ends in a semicolon, which SQLite does not keep in the stored text of a view, so the
// view has to match in spite of it.
const QString VistaText = QStringLiteral("SELECT Codigo FROM Lineas;");
// Serves both to create the trigger and as the only text programSchema() accepts for it, so the
// two cannot drift apart.
const QString Trigger = QStringLiteral("CREATE TRIGGER \"Cuenta\" AFTER INSERT ON \"Lineas\" BEGIN "
                                       "UPDATE \"Total\" SET n = n + 1; END");

// A file as the program makes it: catalogue tables of every field type, a
// stored query kept as a view, a copy of a query's result, a trigger.
class SchemaCheckTest : public DbTest {
protected:
    void SetUp() override
    {
        m_db = create(QStringLiteral("anno"));
        Catalogue catalogue(*m_db);
        for (const TableDef& table : tables())
            catalogue.createTable(table);
        // These rows go in before the trigger exists, so the insert into Lineas does not count in
        // Total. CREATE TABLE AS keeps column names and a basic type but no defaults or
        // constraints; x and y come from expressions and so cover columns that copy no table
        // column.
        exec(*m_db, u"INSERT INTO Lineas (Codigo) VALUES ('A'); INSERT INTO Total (n) VALUES (0);"
                    "CREATE TABLE \"copia20240101120000\" AS SELECT l.*, t.*, l.Codigo || 1 AS x, NULL AS y FROM "
                    "Lineas l, Total t"_qs);
        QueryStore(*m_db, QueryStore::Layout::DataFile).save(QStringLiteral("Vista"), VistaText);
        // A view cannot hold a parameter such as :id. The name is also absent from storedQueries
        // in programSchema(), and the unchanged file must still show nothing foreign.
        QueryStore(*m_db, QueryStore::Layout::DataFile).save(QStringLiteral("ConValor"),
                                                             QStringLiteral("SELECT * FROM Lineas WHERE ID = :id"));
        exec(*m_db, Trigger + u"; CREATE INDEX \"Lineas.Valor\" ON Lineas (abs(Valor))"_qs);
    }

    // The tables as the program defines them.
    static QList<TableDef> tables()
    {
        const auto field = [](const char* name, FieldType type, int size = 0, int attributes = 0,
                              const char* value = "") {
            return FieldDef{QString::fromLatin1(name), int(type), size, attributes, QString::fromLatin1(value)};
        };
        // The cases below search the generated SQL for pieces that come from these fields:
        // Space(12) becomes a literal of twelve blanks, size 12 a length check, Byte a TINYINT
        // column and Memo a TEXT column with the NVTEXT collation. A change here can leave
        // remakeLineas() without the text it looks for. Foto stands last, so it can be cut out
        // together with the comma before it.
        return {{QStringLiteral("Lineas"),
                 {field("ID", FieldType::Long, 0, FieldDef::AutoIncrement),
                  field("Codigo", FieldType::Text, 12, FieldDef::Required, "Space(12)"),
                  field("Nota", FieldType::Memo),
                  field("Valor", FieldType::Currency),
                  field("Cantidad", FieldType::Integer, 0, 0, "-1"),
                  field("Tasa", FieldType::Double, 0, 0, "0.13"),
                  field("Activa", FieldType::Boolean, 0, 0, "True"),
                  field("Nivel", FieldType::Byte),
                  field("Factor", FieldType::Single),
                  field("Alta", FieldType::Date, 0, 0, "Date()"),
                  field("Cambio", FieldType::Date, 0, 0, "Now()"),
                  field("Nombre", FieldType::Text, 20, 0, "\"Sin 'nombre'\""),
                  field("Foto", FieldType::Binary)},
                 {{QStringLiteral("PrimaryKey"), true, true, {QStringLiteral("ID")}},
                  {QStringLiteral("Codigo"), false, true, {QStringLiteral("Codigo")}},
                  {QStringLiteral("Doble"), false, false, {QStringLiteral("Nombre"), QStringLiteral("Nivel")}}}},
                {QStringLiteral("Total"), {field("n", FieldType::Long)}, {}}};
    }

    ProgramSchema programSchema(bool earlierVersion = false) const
    {
        ProgramSchema schema;
        schema.earlierVersion = earlierVersion;
        for (const TableDef& table : tables()) {
            // Keys are case-folded, for tables and indexes alike, while the entries keep the names
            // as written. operator[] creates the entry that the next lines fill.
            ProgramSchema::Table& made = schema.tables[table.name.toCaseFolded()];
            made.statement = Catalogue::tableStatement(table);
            for (const FieldDef& field : table.fields)
                made.columns << field.name;
            for (const NamedStatement& index : Catalogue::indexStatements(table))
                schema.indexes.insert(index.name.toCaseFolded(), {index.name, index.sql, {}});
        }
        // This index is on an expression, so it is added by hand next to those Catalogue derives
        // from the table. The last list holds the text of an earlier form, which is accepted but
        // answered with upgrade statements.
        schema.indexes.insert(QStringLiteral("lineas.valor"),
                              {QStringLiteral("Lineas.Valor"),
                               QStringLiteral("CREATE INDEX \"Lineas.Valor\" ON Lineas (abs(Valor))"),
                               {QStringLiteral("CREATE INDEX \"Lineas.Valor\" ON Lineas (Valor)")}});
        // The prefix only makes a table a candidate: copia20240101120001 passes it and is still
        // foreign because its column has a default.
        schema.isResultCopy = [](const QString& table) { return table.startsWith(QLatin1String("copia")); };
        // An empty list means the program has no trigger of that name, so whatever bears it is
        // foreign.
        schema.triggerStatements = [](const QString& trigger) {
            return trigger == QLatin1String("Cuenta") ? QStringList{Trigger} : QStringList();
        };
        // "Totales" may come with any text, as a custom query may.
        schema.storedQueries = QHash<QString, std::optional<QString>>{{QStringLiteral("vista"), VistaText},
                                                                      {QStringLiteral("totales"), std::nullopt}};
        return schema;
    }

    // Holds the kind and name of the object found, such as "tabla Otra", or is empty when the file
    // fits.
    QString foreign() const { return fitSchema(*m_db, programSchema()).foreign; }

    // Lineas made again with `from` of its statement replaced by `to`.
    void remakeLineas(const QString& from, const QString& to) const
    {
        QString sql = scalar(*m_db, u"SELECT sql FROM sqlite_master WHERE name = 'Lineas'"_qs).toString();
        // Stops a case from passing or failing on an unchanged table when the generated SQL no
        // longer holds `from`. The assertion leaves only this helper, not the test that called it.
        // The replacement below touches every occurrence of `from`.
        ASSERT_TRUE(sql.contains(from)) << sql.toStdString();
        sql.replace(from, to);
        // DROP TABLE takes the table's indexes and its trigger along, and only the table is made
        // again. The cases that expect "tabla Lineas" therefore need the table reported ahead of
        // its missing indexes.
        exec(*m_db, u"DROP TABLE Lineas; "_qs + sql);
    }

    std::shared_ptr<Connection> m_db;
};

TEST_F(SchemaCheckTest, WhatTheProgramMakesIsItsOwn)
{
    EXPECT_EQ(foreign(), QString());
    // A stored query's view whose table went away reads nothing, and is still the program's.
    QueryStore(*m_db, QueryStore::Layout::DataFile).save(QStringLiteral("Totales"), QStringLiteral("SELECT n FROM Total"));
    // A missing table is not foreign, unlike a missing index of the program. The trigger hangs on
    // Lineas, so it outlives Total although its body updates it.
    exec(*m_db, u"DROP TABLE Total"_qs);
    EXPECT_EQ(foreign(), QString());
}

TEST_F(SchemaCheckTest, AnythingElseIsNamed)
{
    // `object` is the exact report expected. It is UTF-16 so that the accent in "índice" survives
    // whatever encoding narrow strings have.
    const struct {
        const char* what;
        std::function<void()> change;
        const char16_t* object;
    } cases[] = {
        {"a default calling a function",
         [this] { remakeLineas(u"DEFAULT '            '"_qs, u"DEFAULT (upper('a'))"_qs); },
         u"tabla Lineas"},
        {"another literal in a check",
         [this] { remakeLineas(u"length(\"Codigo\") <= 12"_qs, u"length(\"Codigo\") <= 13"_qs); },
         u"tabla Lineas"},
        {"a check of its own",
         [this] {
             // The column keeps its name and type and gains only a check, so comparing column
             // names would not show the difference; the whole table statement has to match.
             remakeLineas(u"\"Foto\" BLOB"_qs, u"\"Foto\" BLOB CHECK (sqlcipher_export('otra') IS NULL)"_qs);
         },
         u"tabla Lineas"},
        {"another collation",
         [this] { remakeLineas(u"\"Nota\" TEXT COLLATE NVTEXT"_qs, u"\"Nota\" TEXT"_qs); },
         u"tabla Lineas"},
        {"a table of its own", [this] { exec(*m_db, u"CREATE TABLE Otra (x)"_qs); },
         u"tabla Otra"},
        {"a copy with a default",
         [this] { exec(*m_db, u"CREATE TABLE copia20240101120001 (x DEFAULT 1)"_qs); },
         u"tabla copia20240101120001"},
        {"a partial index",
         [this] {
             // Quoted just as the program writes its own indexes; the name and the WHERE clause
             // are what set it apart.
             exec(*m_db, u"CREATE INDEX \"Lineas.Parte\" ON \"Lineas\" (\"Nivel\") WHERE Nivel > 1"_qs);
         },
         u"índice Lineas.Parte"},
        {"an index on an expression",
         [this] { exec(*m_db, u"CREATE INDEX \"Lineas.Otro\" ON Lineas (lower(Nombre))"_qs); },
         u"índice Lineas.Otro"},
        {"a view of no stored query", [this] { exec(*m_db, u"CREATE VIEW Otra AS SELECT 1"_qs); },
         u"vista Otra"},
        {"a view with a stored-query row of its own under a name the program does not give",
         [this] { QueryStore(*m_db, QueryStore::Layout::DataFile).save(u"Otra"_qs, u"SELECT 1 AS Uno"_qs); },
         u"vista Otra"},
        {"a stored query's view reading otherwise",
         [this] { exec(*m_db, u"DROP VIEW Vista; CREATE VIEW \"Vista\" AS SELECT 2"_qs); },
         u"vista Vista"},
        {"a view of a stored query that copies the file",
         [this] {
             // The stored row and the view are changed together and agree with each other. They
             // are foreign all the same, because VistaText is the measure and not the row in the
             // file. The doubled quotes are SQL escaping, so both end up with the same text.
             exec(*m_db, u"UPDATE NvQueryDefs SET SqlText = 'SELECT sqlcipher_export(''otra'') AS x' WHERE Name = "
                           "'Vista'; DROP VIEW Vista; CREATE VIEW \"Vista\" AS SELECT sqlcipher_export('otra') AS x"_qs);
         },
         u"vista Vista"},
        {"a column of its own, quoted as the program quotes",
         [this] { remakeLineas(u"\"Foto\" BLOB"_qs, u"\"Foto\" BLOB, \"Otra\" INTEGER"_qs); }, u"tabla Lineas"},
        {"another default", [this] { remakeLineas(u"DEFAULT -1"_qs, u"DEFAULT 777"_qs); }, u"tabla Lineas"},
        {"a column the program does not define as the file does",
         [this] { remakeLineas(u"\"Nivel\" TINYINT"_qs, u"\"Nivel\" INTEGER"_qs); }, u"tabla Lineas"},
        {"a unique index of its own",
         [this] { exec(*m_db, u"CREATE UNIQUE INDEX \"Lineas.Uno\" ON \"Lineas\" (\"Nivel\")"_qs); },
         u"índice Lineas.Uno"},
        {"the program's index made unique",
         [this] {
             // Name, table and columns stay as the program has them; only UNIQUE differs.
             exec(*m_db, u"DROP INDEX \"Lineas.Doble\"; CREATE UNIQUE INDEX \"Lineas.Doble\" ON \"Lineas\" "
                           "(\"Nombre\", \"Nivel\")"_qs);
         },
         u"índice Lineas.Doble"},
        {"one of the program's indexes gone", [this] { exec(*m_db, u"DROP INDEX \"Lineas.Codigo\""_qs); },
         u"índice Lineas.Codigo"},
        {"a stored query rewritten with its view",
         [this] {
             // Again row and view agree, and the result even keeps the column name Codigo; only
             // the text shows that it reads Nota.
             exec(*m_db, u"UPDATE NvQueryDefs SET SqlText = 'SELECT Nota AS Codigo FROM Lineas' WHERE Name = 'Vista';"
                           "DROP VIEW Vista; CREATE VIEW \"Vista\" AS SELECT Nota AS Codigo FROM Lineas"_qs);
         },
         u"vista Vista"},
        {"a trigger of its own",
         [this] {
             exec(*m_db, u"CREATE TRIGGER Otro AFTER DELETE ON Lineas BEGIN DELETE FROM Total; END"_qs);
         },
         u"disparador Otro"},
        {"the program's trigger doing otherwise",
         [this] {
             // Same name, table and event as the expected trigger, with another body, so a match
             // by name alone would let it through.
             exec(*m_db, u"DROP TRIGGER Cuenta; CREATE TRIGGER \"Cuenta\" AFTER INSERT ON \"Lineas\" BEGIN "
                           "DELETE FROM \"Total\"; END"_qs);
         },
         u"disparador Cuenta"},
    };
    // Each case gets a newly built file, so one change cannot hide or cause the report of the
    // next. The connection is closed and let go before the file is removed, because some platforms
    // refuse to delete an open file. SetUp() is called by hand and fills m_db again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_db->close();
        m_db.reset();
        QFile::remove(path(QStringLiteral("anno")));
        SetUp();
        c.change();
        EXPECT_EQ(foreign(), QString::fromUtf16(c.object));
    }
}

// An index an earlier version made under the program's name is made again
// as this version makes it.
TEST_F(SchemaCheckTest, AnIndexOfAnEarlierVersionIsToBeMadeAgain)
{
    // This is word for word the earlier text listed in programSchema(), which is what makes it an
    // upgrade and not a foreign index.
    exec(*m_db, u"DROP INDEX \"Lineas.Valor\"; CREATE INDEX \"Lineas.Valor\" ON Lineas (Valor)"_qs);
    const SchemaFit fit = fitSchema(*m_db, programSchema());
    EXPECT_EQ(fit.foreign, QString());
    // The order matters: the name stays taken until the old index is dropped.
    EXPECT_EQ(fit.upgrades, (QStringList{u"DROP INDEX \"Lineas.Valor\""_qs,
                                         u"CREATE INDEX \"Lineas.Valor\" ON Lineas (abs(Valor))"_qs}));
    // Had the first call carried out the upgrade, the index would now match and the list would be
    // empty.
    EXPECT_EQ(fitSchema(*m_db, programSchema()).upgrades.size(), 2) << "the check itself writes nothing";
}

// A file an earlier version made is only read, to be rebuilt: its columns may
// be fewer or defined otherwise, but every object bears the program's names.
TEST_F(SchemaCheckTest, AFileOfAnEarlierVersionHoldsOnlyWhatTheProgramNames)
{
    // Lineas made again has lost its indexes and trigger, yet "fewer columns" expects an empty
    // report: for an earlier version, missing objects are no fault. The index on Nivel matches
    // neither the present text nor the listed earlier one and passes by its name. A column, index,
    // table or trigger with a name the program lacks is still reported.
    const struct {
        const char* what;
        std::function<void()> change;
        const char16_t* object;
    } cases[] = {
        {"fewer columns", [this] { remakeLineas(u", \"Foto\" BLOB"_qs, QString()); }, u""},
        {"another default", [this] { remakeLineas(u"DEFAULT -1"_qs, u"DEFAULT 777"_qs); }, u""},
        {"an index of another text",
         [this] { exec(*m_db, u"DROP INDEX \"Lineas.Valor\"; CREATE INDEX \"Lineas.Valor\" ON Lineas (Nivel)"_qs); },
         u""},
        {"a column of its own",
         [this] { remakeLineas(u"\"Foto\" BLOB"_qs, u"\"Foto\" BLOB, \"Otra\" INTEGER"_qs); }, u"tabla Lineas"},
        {"an index of its own",
         [this] { exec(*m_db, u"CREATE UNIQUE INDEX \"Lineas.Uno\" ON \"Lineas\" (\"Nivel\")"_qs); },
         u"índice Lineas.Uno"},
        {"a table of its own", [this] { exec(*m_db, u"CREATE TABLE Otra (x)"_qs); }, u"tabla Otra"},
        {"a trigger of its own",
         [this] { exec(*m_db, u"CREATE TRIGGER Otro AFTER DELETE ON Lineas BEGIN DELETE FROM Total; END"_qs); },
         u"disparador Otro"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_db->close();
        m_db.reset();
        QFile::remove(path(QStringLiteral("anno")));
        SetUp();
        c.change();
        // The flag is the only difference from the schema used above, where "another default" is
        // reported as "tabla Lineas".
        const SchemaFit fit = fitSchema(*m_db, programSchema(true));
        EXPECT_EQ(fit.foreign, QString::fromUtf16(c.object));
        EXPECT_EQ(fit.upgrades, QStringList()) << "the upgrade rebuilds every object";
    }
}

}  // namespace
}  // namespace nv::db::test
