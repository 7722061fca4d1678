#include "platform/db/Catalogue.h"
#include "platform/db/tests/DbTestSupport.h"

#include <functional>
#include <string>

namespace nv::db::test {
namespace {

class RecordsetTest : public DbTest {
protected:
    void SetUp() override
    {
        m_db = create(QStringLiteral("año"), QString());
        TableDef marcas{QStringLiteral("Marcas"),
                        {{QStringLiteral("ID"), int(FieldType::Long), 0, FieldDef::AutoIncrement, {}},
                         {QStringLiteral("Codigo"), int(FieldType::Text), 4, 0, QStringLiteral("Space(4)")},
                         {QStringLiteral("Nombre"), int(FieldType::Text), 30, 0, {}},
                         {QStringLiteral("Importe"), int(FieldType::Currency), 0, 0, QStringLiteral("13")},
                         {QStringLiteral("Fecha"), int(FieldType::Date), 0, 0, QStringLiteral("Date()")},
                         {QStringLiteral("Activo"), int(FieldType::Boolean), 0, 0, QStringLiteral("True")},
                         {QStringLiteral("Nota"), int(FieldType::Memo), 0, 0, {}}},
                        {}};
        Catalogue(*m_db).createTable(marcas);
        for (const char16_t* code : {u"A", u"B", u"C"})
            Command(*m_db, QStringLiteral("INSERT INTO Marcas (Codigo, Nombre) VALUES (:c, :c)"))
                .bind(QStringLiteral("c"), QString::fromUtf16(code))
                .execute();
    }

    Recordset keyset(const QString& sql = QStringLiteral("SELECT * FROM Marcas ORDER BY Codigo"))
    {
        Recordset rs;
        rs.openKeyset(Command(*m_db, sql));
        return rs;
    }

    Recordset openAs(Recordset::Kind kind, const QString& sql)
    {
        Recordset rs;
        if (kind == Recordset::Kind::Static)
            rs.openStatic(Command(*m_db, sql));
        else
            rs.openKeyset(Command(*m_db, sql));
        return rs;
    }

    static QStringList codes(Recordset& rs)
    {
        QStringList result;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            result << rs.field(QStringLiteral("Codigo")).toString();
        return result;
    }

    std::shared_ptr<Connection> m_db;
};

TEST_F(RecordsetTest, MovesAndEndsLikeACursor)
{
    Recordset rs = keyset();
    EXPECT_EQ(rs.kind(), Recordset::Kind::Keyset);
    EXPECT_EQ(rs.recordCount(), 3);
    EXPECT_FALSE(rs.bof());
    EXPECT_EQ(codes(rs), (QStringList{u"A"_qs, u"B"_qs, u"C"_qs}));
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(errorOf([&] { rs.moveNext(); }).number(), rt::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs.field(QStringLiteral("Codigo")); }).number(), rt::NoCurrentRecord);
    rs.moveLast();
    rs.movePrevious();
    EXPECT_EQ(rs.field(QStringLiteral("codigo")).toString(), u"B");
    rs.movePrevious();
    rs.movePrevious();
    EXPECT_TRUE(rs.bof());

    Recordset empty = keyset(QStringLiteral("SELECT * FROM Marcas WHERE Codigo = 'Z'"));
    EXPECT_TRUE(empty.bof());
    EXPECT_TRUE(empty.eof());
    EXPECT_EQ(empty.recordCount(), 0);
    empty.addNew();  // the row being added is current
    EXPECT_FALSE(empty.bof() || empty.eof());
    EXPECT_EQ(errorOf([&] { empty.bookmark(); }).number(), rt::NoCurrentRecord);
    empty.cancelUpdate();
    EXPECT_TRUE(empty.bof() && empty.eof());
}

TEST_F(RecordsetTest, FieldsAreFoundWithoutRegardToCaseAndUnknownOnesAreAnError)
{
    Recordset rs = keyset();
    EXPECT_EQ(rs.fieldNames(),
              (QStringList{u"ID"_qs, u"Codigo"_qs, u"Nombre"_qs, u"Importe"_qs, u"Fecha"_qs, u"Activo"_qs, u"Nota"_qs}));
    EXPECT_EQ(rs.field(QStringLiteral("NOMBRE")), rs.field(QStringLiteral("nombre")));
    EXPECT_TRUE(rs.hasField(QStringLiteral("importe")));
    EXPECT_EQ(errorOf([&] { rs.field(QStringLiteral("Nada")); }).number(), dberr::ItemNotFound);
    EXPECT_EQ(errorOf([&] { rs.setField(QStringLiteral("Nada"), 1); }).number(), dberr::ItemNotFound);

    // By position, as rows written one after another find their columns once.
    const int nombre = rs.fieldIndex(QStringLiteral("NOMBRE"));
    EXPECT_EQ(nombre, 2);
    EXPECT_EQ(errorOf([&] { rs.fieldIndex(QStringLiteral("Nada")); }).number(), dberr::ItemNotFound);
    for (const int outside : {-1, 7})
        EXPECT_EQ(errorOf([&] { rs.setField(outside, 1); }).number(), dberr::ItemNotFound);
    rs.addNew();
    rs.setField(rs.fieldIndex(QStringLiteral("codigo")), QStringLiteral("D"));
    rs.setField(nombre, QStringLiteral("Por posición"));
    EXPECT_EQ(rs.field(QStringLiteral("Nombre")).toString(), u"Por posición");
    rs.update();
    EXPECT_EQ(keyset(QStringLiteral("SELECT * FROM Marcas WHERE Codigo = 'D'")).field(nombre).toString(),
              u"Por posición");
}

TEST_F(RecordsetTest, AKeysetSeesOthersChangesOnRevisitAndTheirInsertsOnlyAfterRequery)
{
    Recordset rs = keyset();
    auto other = reopen(QStringLiteral("año"), QString());
    exec(*other, QStringLiteral("UPDATE Marcas SET Nombre = 'Nuevo' WHERE Codigo = 'B'; "
                                "INSERT INTO Marcas (Codigo) VALUES ('AA'); DELETE FROM Marcas WHERE Codigo = 'C'"));
    rs.moveNext();
    EXPECT_EQ(rs.field(QStringLiteral("Nombre")).toString(), u"Nuevo");
    rs.moveNext();
    EXPECT_EQ(errorOf([&] { rs.field(QStringLiteral("Nombre")); }).number(), dberr::RowDeleted);
    EXPECT_EQ(errorOf([&] { rs.setField(QStringLiteral("Nombre"), QStringLiteral("x")); }).number(),
              dberr::RowDeleted);
    EXPECT_EQ(rs.recordCount(), 3);

    rs.requery();
    EXPECT_EQ(codes(rs), (QStringList{u"A"_qs, u"AA"_qs, u"B"_qs}));
}

TEST_F(RecordsetTest, RowsReadInAWindowStillShowLaterChangesWhenRevisitedOrWrittenHere)
{
    for (int i = 0; i < 40; ++i)
        exec(*m_db, QStringLiteral("INSERT INTO Marcas (Codigo, Nombre) VALUES ('Z%1', 'fila')").arg(i, 2, 10,
                                                                                                     QLatin1Char('0')));
    Recordset rs = keyset(QStringLiteral("SELECT * FROM Marcas ORDER BY ID"));
    for (int i = 0; i < 10; ++i) {  // the scan reads windows ahead of the position
        rs.field(0);
        rs.moveNext();
    }
    const qint64 visited = rs.bookmark() - 5;
    const qint64 ahead = rs.bookmark() + 1;
    auto other = reopen(QStringLiteral("año"), QString());
    exec(*other, QStringLiteral("UPDATE Marcas SET Nombre = 'otra' WHERE ID IN (%1, %2)").arg(visited).arg(ahead));
    exec(*m_db, QStringLiteral("UPDATE Marcas SET Nombre = 'aquí' WHERE ID = %1").arg(ahead + 1));
    rs.moveNext();
    EXPECT_EQ(rs.field(QStringLiteral("Nombre")).toString(), u"otra") << "a write here drops the window read before";
    rs.moveNext();
    EXPECT_EQ(rs.field(QStringLiteral("Nombre")).toString(), u"aquí");
    rs.setBookmark(visited);
    EXPECT_EQ(rs.field(QStringLiteral("Nombre")).toString(), u"otra") << "a row visited again is read again";
    EXPECT_EQ(rs.recordCount(), 43);
}

TEST_F(RecordsetTest, AScanInAnotherOrderThanTheRowIdsReadsEachRowInItsPlace)
{
    // Codes run against the ids, so each window reads scattered rows.
    for (int i = 0; i < 300; ++i)
        exec(*m_db, QStringLiteral("INSERT INTO Marcas (Codigo, Nombre) VALUES ('%1', 'n%1')").arg(999 - 3 * i));
    Recordset rs = keyset(QStringLiteral("SELECT Nombre, Codigo FROM Marcas WHERE ID > 3 ORDER BY Codigo"));
    auto other = reopen(QStringLiteral("año"), QString());
    exec(*other, QStringLiteral("DELETE FROM Marcas WHERE Codigo = '501'"));
    int read = 0;
    int gone = 0;
    for (; !rs.eof(); rs.moveNext(), ++read) {
        try {
            EXPECT_EQ(rs.field(0).toString(), u'n' + rs.field(1).toString().trimmed());
        } catch (const NvError& error) {
            EXPECT_EQ(error.number(), dberr::RowDeleted);
            ++gone;
        }
    }
    EXPECT_EQ(read, 300);
    EXPECT_EQ(gone, 1);
}

TEST_F(RecordsetTest, IdsThatRunOnAndThenJumpReadEachRowInItsPlace)
{
    // In code order the ids run on in three blocks, each jumping to the next
    // inside a window: 44-243, then 4-43, then 244-303.
    const auto insert = [&](QChar letter, int from, int count) {
        for (int i = from; i < from + count; ++i)
            exec(*m_db, QStringLiteral("INSERT INTO Marcas (Codigo, Nombre) VALUES ('%1%2', 'n%1%2')")
                            .arg(letter)
                            .arg(i, 3, 10, QLatin1Char('0')));
    };
    insert(u'K', 100, 40);
    insert(u'B', 0, 200);
    insert(u'M', 0, 60);
    Recordset rs = keyset(QStringLiteral("SELECT Nombre, Codigo FROM Marcas WHERE ID > 3 ORDER BY Codigo"));
    auto other = reopen(QStringLiteral("año"), QString());
    exec(*other, QStringLiteral("DELETE FROM Marcas WHERE Codigo = 'K120'"));
    QStringList read;
    int gone = 0;
    for (; !rs.eof(); rs.moveNext()) {
        try {
            EXPECT_EQ(rs.field(0).toString(), u'n' + rs.field(1).toString());
            read << rs.field(1).toString();
        } catch (const NvError& error) {
            EXPECT_EQ(error.number(), dberr::RowDeleted);
            ++gone;
        }
    }
    EXPECT_EQ(gone, 1);
    ASSERT_EQ(read.size(), 299);
    EXPECT_EQ(read.first(), u"B000");
    EXPECT_EQ(read[199], u"B199");
    EXPECT_EQ(read[200], u"K100");
    EXPECT_EQ(read[219], u"K119");
    EXPECT_EQ(read[220], u"K121");
    EXPECT_EQ(read.last(), u"M059");
}

TEST_F(RecordsetTest, AWholeTableComesInItsPrimaryKeysOrderWhateverIndexIsSmaller)
{
    // Stored out of key order, with a narrow index the engine would rather scan.
    TableDef zonas{QStringLiteral("Zonas"),
                   {{QStringLiteral("Codigo"), int(FieldType::Text), 10, 0, {}},
                    {QStringLiteral("Orden"), int(FieldType::Byte), 0, 0, {}}},
                   {{QStringLiteral("PrimaryKey"), true, true, {QStringLiteral("Codigo")}},
                    {QStringLiteral("Orden"), false, false, {QStringLiteral("Orden")}}}};
    Catalogue(*m_db).createTable(zonas);
    TableDef notas{QStringLiteral("Notas"),
                   {{QStringLiteral("Codigo"), int(FieldType::Text), 10, 0, {}},
                    {QStringLiteral("Orden"), int(FieldType::Byte), 0, 0, {}}},
                   {{QStringLiteral("Orden"), false, false, {QStringLiteral("Orden")}}}};
    Catalogue(*m_db).createTable(notas);
    for (const QString& table : {QStringLiteral("Zonas"), QStringLiteral("Notas")})
        exec(*m_db, QStringLiteral("INSERT INTO %1 (Codigo, Orden) VALUES ('B', 1), ('C', 3), ('A', 2)").arg(table));

    Recordset zonasRows = keyset(QStringLiteral("SELECT * FROM Zonas"));
    EXPECT_EQ(codes(zonasRows), (QStringList{u"A"_qs, u"B"_qs, u"C"_qs}));
    // Without a primary key, the order the rows were stored in.
    Recordset notasRows = keyset(QStringLiteral("SELECT * FROM Notas"));
    EXPECT_EQ(codes(notasRows), (QStringList{u"B"_qs, u"C"_qs, u"A"_qs}));
    // A condition or an order of the query's own is left to the query.
    Recordset ordered = keyset(QStringLiteral("SELECT * FROM Zonas WHERE Orden > 0 ORDER BY Orden"));
    EXPECT_EQ(codes(ordered), (QStringList{u"B"_qs, u"A"_qs, u"C"_qs}));
}

TEST_F(RecordsetTest, AKeysetReadWhenFirstWantedHoldsTheRowsThatExistedAtTheOpen)
{
    Recordset rs;
    rs.openKeyset(Command(*m_db, QStringLiteral("SELECT * FROM Marcas ORDER BY Codigo")),
                  Recordset::KeysetRead::WhenFirstWanted);
    auto other = reopen(QStringLiteral("año"), QString());
    exec(*other, QStringLiteral("INSERT INTO Marcas (Codigo) VALUES ('AA'); UPDATE Marcas SET Nombre = 'Nuevo' "
                                "WHERE Codigo = 'B'"));
    EXPECT_EQ(codes(rs), (QStringList{u"A"_qs, u"B"_qs, u"C"_qs}));
    rs.setBookmark(2);
    EXPECT_EQ(rs.field(QStringLiteral("Nombre")).toString(), u"Nuevo");
    rs.addNew();
    rs.setField(QStringLiteral("Codigo"), QStringLiteral("D"));
    rs.update();
    EXPECT_EQ(rs.recordCount(), 4) << "a row added here joins the set";
    rs.requery();
    EXPECT_EQ(codes(rs), (QStringList{u"A"_qs, u"AA"_qs, u"B"_qs, u"C"_qs, u"D"_qs}));
    EXPECT_EQ(errorOf([&] {
                  Recordset bad;
                  bad.openKeyset(Command(*m_db, QStringLiteral("SELECT * FROM Marcas a, Marcas b")),
                                 Recordset::KeysetRead::WhenFirstWanted);
              }).number(),
              dberr::CommandFailed);
}

TEST_F(RecordsetTest, ABookmarkReturnsToItsRow)
{
    Recordset rs = keyset();
    rs.moveNext();
    const qint64 mark = rs.bookmark();
    EXPECT_EQ(mark, rs.field(QStringLiteral("ID")).toInt64());  // the autonumber is the rowid
    rs.moveLast();
    rs.setBookmark(mark);
    EXPECT_EQ(rs.field(QStringLiteral("Codigo")).toString(), u"B");
    EXPECT_EQ(errorOf([&] { rs.setBookmark(999); }).number(), rt::InvalidArgument);
}

TEST_F(RecordsetTest, AddNewTakesTheTableDefaultsAndLeavesTheNewRowCurrent)
{
    Recordset rs = keyset();
    rs.addNew();
    EXPECT_EQ(rs.editMode(), EditMode::Add);
    rs.setField(QStringLiteral("Nombre"), QStringLiteral("Cuarta"));
    rs.update();
    EXPECT_EQ(rs.editMode(), EditMode::None);
    EXPECT_EQ(rs.bookmark(), 4);
    EXPECT_EQ(rs.field(QStringLiteral("ID")).toInt64(), 4);
    EXPECT_EQ(rs.field(QStringLiteral("Codigo")).toString(), u"    ");
    EXPECT_EQ(rs.field(QStringLiteral("Importe")).toCurrency(), Currency::fromInt(13));
    EXPECT_EQ(rs.field(QStringLiteral("Fecha")).toDate(), QDate::currentDate());
    EXPECT_EQ(rs.field(QStringLiteral("Activo")), Value(true));
    EXPECT_TRUE(rs.field(QStringLiteral("Nota")).isNull());
    EXPECT_EQ(rs.recordCount(), 4);
}

TEST_F(RecordsetTest, UpdateWritesOnlyTheAssignedColumnsAndCancelKeepsTheRow)
{
    Recordset rs = keyset();
    auto other = reopen(QStringLiteral("año"), QString());
    rs.setField(QStringLiteral("Nombre"), QStringLiteral("Primera"));
    EXPECT_EQ(rs.editMode(), EditMode::InProgress);
    EXPECT_EQ(rs.field(QStringLiteral("Nombre")).toString(), u"Primera");
    exec(*other, QStringLiteral("UPDATE Marcas SET Nota = 'de otro' WHERE Codigo = 'A'"));
    rs.update();
    EXPECT_EQ(rs.field(QStringLiteral("Nota")).toString(), u"de otro");
    EXPECT_EQ(scalar(*other, QStringLiteral("SELECT Nombre FROM Marcas WHERE Codigo = 'A'")).toString(), u"Primera");

    rs.setField(QStringLiteral("Nombre"), QStringLiteral("Descartado"));
    rs.cancelUpdate();
    EXPECT_EQ(rs.editMode(), EditMode::None);
    EXPECT_EQ(rs.field(QStringLiteral("Nombre")).toString(), u"Primera");

    rs.addNew();
    rs.cancelUpdate();
    EXPECT_EQ(rs.field(QStringLiteral("Codigo")).toString(), u"A");
    EXPECT_EQ(rs.recordCount(), 3);
}

TEST_F(RecordsetTest, WritesOneAfterAnotherStoreEachTheColumnsAssignedToIt)
{
    Recordset rs = keyset();
    rs.addNew();
    rs.setField(QStringLiteral("Codigo"), QStringLiteral("D"));
    rs.update();
    rs.addNew();
    rs.setField(QStringLiteral("Codigo"), QStringLiteral("E"));
    rs.setField(QStringLiteral("Nombre"), QStringLiteral("Ele"));
    rs.update();
    rs.addNew();
    rs.setField(QStringLiteral("Nombre"), QStringLiteral("Efe"));
    rs.setField(QStringLiteral("Codigo"), QStringLiteral("F"));
    rs.update();
    rs.setField(QStringLiteral("Nota"), QStringLiteral("nota de F"));
    rs.update();
    rs.setField(QStringLiteral("Nombre"), QStringLiteral("Efe dos"));
    rs.update();
    const auto row = [this](const char* code) {
        return scalar(*m_db, QStringLiteral("SELECT Codigo || '|' || coalesce(Nombre, '-') || '|' || "
                                            "coalesce(Nota, '-') FROM Marcas WHERE Codigo = '%1'")
                                 .arg(QLatin1String(code)))
            .toString();
    };
    EXPECT_EQ(row("D"), u"D|-|-");
    EXPECT_EQ(row("E"), u"E|Ele|-");
    EXPECT_EQ(row("F"), u"F|Efe dos|nota de F");
}

TEST_F(RecordsetTest, MovingSavesAPendingEditAndClosingRefusesOne)
{
    Recordset rs = keyset();
    rs.setField(QStringLiteral("Nombre"), QStringLiteral("Guardado"));
    rs.moveNext();
    EXPECT_EQ(scalar(*m_db, QStringLiteral("SELECT Nombre FROM Marcas WHERE Codigo = 'A'")).toString(), u"Guardado");
    rs.setField(QStringLiteral("Nombre"), QStringLiteral("Pendiente"));
    EXPECT_EQ(errorOf([&] { rs.close(); }).number(), dberr::CommandFailed);
    rs.cancelUpdate();
    rs.close();
    EXPECT_FALSE(rs.isOpen());
}

TEST_F(RecordsetTest, ADeletedRowStaysCurrentUntilAMoveThatGoesToTheNextRow)
{
    Recordset rs = keyset();
    rs.moveNext();
    rs.deleteCurrent();
    EXPECT_EQ(errorOf([&] { rs.field(QStringLiteral("Codigo")); }).number(), dberr::RowDeleted);
    EXPECT_EQ(rs.recordCount(), 2);
    rs.moveNext();
    EXPECT_EQ(rs.field(QStringLiteral("Codigo")).toString(), u"C");
    rs.movePrevious();
    EXPECT_EQ(rs.field(QStringLiteral("Codigo")).toString(), u"A");
    EXPECT_EQ(codes(rs), (QStringList{u"A"_qs, u"C"_qs}));
}

TEST_F(RecordsetTest, NullStaysDistinctFromEmptyText)
{
    Recordset rs = keyset();
    rs.setField(QStringLiteral("Nota"), QString());
    rs.moveNext();
    rs.setField(QStringLiteral("Nota"), Value::null());
    rs.update();
    rs.moveFirst();
    EXPECT_TRUE(rs.field(QStringLiteral("Nota")).isText());
    EXPECT_EQ(rs.field(QStringLiteral("Nota")).toString(), u"");
    rs.moveNext();
    EXPECT_TRUE(rs.field(QStringLiteral("Nota")).isNull());
    EXPECT_EQ(scalar(*m_db, QStringLiteral("SELECT count(*) FROM Marcas WHERE Nota IS NULL")).toInt64(), 2);
}

TEST_F(RecordsetTest, TenAdditionsOfATenthSumToExactlyOne)
{
    exec(*m_db, QStringLiteral("DELETE FROM Marcas"));
    Recordset rs = keyset();
    Transaction tx(*m_db);
    for (int i = 0; i < 10; ++i) {
        rs.addNew();
        rs.setField(QStringLiteral("Importe"), 0.1);
        rs.update();
    }
    tx.commit();
    EXPECT_EQ(rs.field(QStringLiteral("Importe")).toCurrency(), Currency::fromRaw(1000));
    const Value sum = scalar(*m_db, QStringLiteral("SELECT SUM(Importe) FROM Marcas"));
    EXPECT_EQ(sum.toInt64(), 10000);  // ten-thousandths
    EXPECT_EQ(Currency::fromRaw(sum.toInt64()), Currency::fromInt(1));
    EXPECT_EQ(scalar(*m_db, QStringLiteral("SELECT count(*) FROM Marcas WHERE Importe = 1000")).toInt64(), 10);
}

TEST_F(RecordsetTest, ValuesComeBackInTheirOwnTypes)
{
    const QDateTime stamp(QDate(2024, 3, 3), QTime(9, 5, 7));
    Recordset rs = keyset();
    rs.setField(QStringLiteral("Importe"), Currency::parse(u"-12.3456").value());
    rs.setField(QStringLiteral("Fecha"), stamp);
    rs.setField(QStringLiteral("Activo"), false);
    rs.update();
    rs.moveNext();
    rs.setField(QStringLiteral("Fecha"), QDate(2024, 12, 31));
    rs.update();

    Recordset copy = query(*m_db, QStringLiteral("SELECT Importe, Fecha, Activo FROM Marcas ORDER BY ID"));
    EXPECT_EQ(copy.field(0), Value(Currency::fromRaw(-123456)));
    EXPECT_EQ(copy.field(1), Value(stamp));
    EXPECT_EQ(copy.field(2), Value(false));
    copy.moveNext();
    EXPECT_EQ(copy.field(1), Value(QDate(2024, 12, 31)));
    EXPECT_EQ(scalar(*m_db, QStringLiteral("SELECT Fecha FROM Marcas WHERE Codigo = 'B'")).toDate(), QDate(2024, 12, 31));
    EXPECT_EQ(scalar(*m_db, QStringLiteral("SELECT count(*) FROM Marcas WHERE Fecha = '2024-12-31'")).toInt64(), 1);
}

TEST_F(RecordsetTest, StoredDateTextsReadAsTheirDatesAndAnythingElseAsText)
{
    struct Case {
        const char16_t* stored;
        QDate date;  // invalid: the text comes back as text
        QTime time;
    };
    const Case cases[] = {
        {u"2024-02-29", {2024, 2, 29}, {0, 0}},
        {u"2000-02-29", {2000, 2, 29}, {0, 0}},
        {u"0001-01-01", {1, 1, 1}, {0, 0}},
        {u"1969-12-31 23:59:59", {1969, 12, 31}, {23, 59, 59}},
        {u"2024-03-03 09:05:07", {2024, 3, 3}, {9, 5, 7}},
        {u"2024-03-03T09:05:07", {2024, 3, 3}, {9, 5, 7}},
        {u"9999-12-31 23:59:59", {9999, 12, 31}, {23, 59, 59}},
        {u"2023-02-29", {}, {}},
        {u"1900-02-29", {}, {}},
        {u"0000-01-01", {}, {}},
        {u"2024-04-31", {}, {}},
        {u"2024-03-03 24:00:00", {}, {}},
        {u"2024-3-03", {}, {}},
    };
    for (const Case& c : cases) {
        const QString stored = QString::fromUtf16(c.stored);
        SCOPED_TRACE(stored.toStdString());
        Command(*m_db, QStringLiteral("UPDATE Marcas SET Fecha = :f WHERE Codigo = 'A'"))
            .bind(QStringLiteral("f"), stored)
            .execute();
        Recordset rs = keyset();
        const Value read = rs.field(QStringLiteral("Fecha"));
        if (!c.date.isValid()) {
            EXPECT_EQ(read, Value(stored));
            continue;
        }
        ASSERT_TRUE(read.isDate());
        const QDateTime expected(c.date, c.time, Qt::UTC);
        EXPECT_EQ(read.toDateTime(), expected);
        EXPECT_EQ(read.toDateTime().date(), c.date);
        EXPECT_EQ(read.toDateTime().time(), c.time);
        EXPECT_EQ(read.toDateTime().timeSpec(), Qt::UTC);
    }
}

TEST_F(RecordsetTest, OversizeTextIsRefusedWhateverPathItTakes)
{
    Recordset rs = keyset();
    EXPECT_EQ(errorOf([&] { rs.setField(QStringLiteral("Codigo"), QStringLiteral("ABCDE")); }).number(),
              dberr::DataOverflow);
    const NvError raw = errorOf([&] { exec(*m_db, QStringLiteral("UPDATE Marcas SET Codigo = 'ABCDE'")); });
    EXPECT_EQ(raw.number(), dberr::DataOverflow);
    EXPECT_EQ(scalar(*m_db, QStringLiteral("SELECT max(length(Codigo)) FROM Marcas")).toInt64(), 1);
}

TEST_F(RecordsetTest, TextWidthsCountEveryCharacterOnEveryPathAndTextMustBeValidUnicode)
{
    const QString nulThenLong = QStringLiteral("ab") + QChar(u'\0') + QString(100000, u'x');
    const QString smiles30 = QString::fromUcs4(std::u32string(30, U'\U0001F600').c_str(), 30);
    const QString loneSurrogate = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b");
    struct Case {
        const char* what;
        QString value;
        bool stored;
    };
    const Case cases[] = {
        {"a NUL does not hide the rest", nulThenLong, false},
        {"a character outside the BMP counts once", smiles30, true},
        {"one character too many", smiles30 + u'x', false},
        {"a lone surrogate is no text", loneSurrogate, false},
    };
    using Write = std::function<void(const QString&)>;
    const std::pair<const char*, Write> paths[] = {
        {"typed bind", [&](const QString& v) {
             Command(*m_db, QStringLiteral("UPDATE Marcas SET Nombre = :v WHERE Codigo = 'A'"))
                 .bind(QStringLiteral("v"), FieldType::Text, Value(v), 30).execute(); }},
        {"untyped bind", [&](const QString& v) {
             Command(*m_db, QStringLiteral("UPDATE Marcas SET Nombre = :v WHERE Codigo = 'A'"))
                 .bind(QStringLiteral("v"), Value(v)).execute(); }},
        {"keyset update", [&](const QString& v) {
             Recordset rs = keyset();
             rs.setField(QStringLiteral("Nombre"), Value(v));
             rs.update(); }},
    };
    for (const auto& [pathName, write] : paths) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(pathName) + ": " + c.what);
            exec(*m_db, QStringLiteral("UPDATE Marcas SET Nombre = 'A' WHERE Codigo = 'A'"));
            if (c.stored) {
                write(c.value);
                EXPECT_EQ(scalar(*m_db, QStringLiteral("SELECT Nombre FROM Marcas WHERE Codigo = 'A'")).toString(),
                          c.value);
            } else {
                EXPECT_EQ(errorOf([&] { write(c.value); }).number(), dberr::DataOverflow);
                EXPECT_EQ(scalar(*m_db, QStringLiteral("SELECT Nombre FROM Marcas WHERE Codigo = 'A'")).toString(),
                          QStringLiteral("A"));
            }
        }
    }
}

TEST_F(RecordsetTest, AStaticRecordsetIsMaterialisedAndReadOnly)
{
    Recordset rs;
    rs.openStatic(Command(*m_db, QStringLiteral("SELECT Codigo, count(*) AS n FROM Marcas WHERE Codigo >= :c "
                                                "GROUP BY Codigo ORDER BY Codigo"))
                      .bind(QStringLiteral("c"), QStringLiteral("B")));
    exec(*m_db, QStringLiteral("DELETE FROM Marcas"));
    EXPECT_EQ(rs.kind(), Recordset::Kind::Static);
    EXPECT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.field(QStringLiteral("N")).toInt64(), 1);
    rs.moveNext();
    EXPECT_EQ(rs.bookmark(), 2);
    EXPECT_EQ(rs.field(0).toString(), u"C");
    EXPECT_EQ(errorOf([&] { rs.setField(QStringLiteral("Codigo"), QStringLiteral("x")); }).number(),
              dberr::CommandFailed);
    EXPECT_EQ(errorOf([&] { rs.addNew(); }).number(), dberr::CommandFailed);
    rs.setBookmark(1);
    EXPECT_EQ(rs.field(0).toString(), u"B");
    rs.requery();
    EXPECT_TRUE(rs.eof());
}

// One SQL text meeting a table dropped and made again with other columns (a
// staged outside table under one link name) answers the columns it has now.
TEST_F(RecordsetTest, ATableMadeAgainAnswersItsColumnsAsTheyAreNow)
{
    const QString sql = QStringLiteral("SELECT * FROM temp.Vinculo");
    for (const Recordset::Kind kind : {Recordset::Kind::Static, Recordset::Kind::Keyset}) {
        for (const bool rows : {false, true}) {
            SCOPED_TRACE(std::to_string(int(kind)) + (rows ? " with rows" : " empty"));
            const auto read = [&] {
                const Recordset rs = openAs(kind, sql);
                QStringList seen = rs.fieldNames();
                if (!rs.eof())
                    seen << rs.field(rs.fieldCount() - 1).toString();
                return seen;
            };
            exec(*m_db, QStringLiteral("DROP TABLE IF EXISTS temp.Vinculo; CREATE TEMP TABLE Vinculo (A, B)"));
            EXPECT_EQ(read(), (QStringList{u"A"_qs, u"B"_qs}));
            exec(*m_db, QStringLiteral("DROP TABLE temp.Vinculo; CREATE TEMP TABLE Vinculo (C, D, E)"));
            if (rows)
                exec(*m_db, QStringLiteral("INSERT INTO temp.Vinculo VALUES (1, 2, 'tres')"));
            EXPECT_EQ(read(), rows ? (QStringList{u"C"_qs, u"D"_qs, u"E"_qs, u"tres"_qs})
                                   : (QStringList{u"C"_qs, u"D"_qs, u"E"_qs}));
        }
    }
    exec(*m_db, QStringLiteral("DROP TABLE temp.Vinculo"));
}

// The same names with other declared types are other columns: a set opened
// after the change reads by the columns as they are.
TEST_F(RecordsetTest, ColumnsOfTheSameNamesMadeAgainReadByWhatTheyAreNow)
{
    const QString sql = QStringLiteral("SELECT A FROM temp.Vinculo");
    for (const Recordset::Kind kind : {Recordset::Kind::Static, Recordset::Kind::Keyset}) {
        SCOPED_TRACE(int(kind));
        const auto read = [&] { return openAs(kind, sql).field(0); };
        exec(*m_db, QStringLiteral("DROP TABLE IF EXISTS temp.Vinculo; CREATE TEMP TABLE Vinculo (A CURRENCY); "
                                   "INSERT INTO temp.Vinculo VALUES (12345)"));
        const Value before = read();
        EXPECT_EQ(before.type(), Value::Type::Currency);
        EXPECT_EQ(before.toCurrency(), Currency::fromRaw(12345));
        exec(*m_db, QStringLiteral("DROP TABLE temp.Vinculo; CREATE TEMP TABLE Vinculo (A INTEGER); "
                                   "INSERT INTO temp.Vinculo VALUES (12345)"));
        const Value now = read();
        EXPECT_EQ(now.type(), Value::Type::Integer);
        EXPECT_EQ(now.toInt64(), 12345);
    }
    exec(*m_db, QStringLiteral("DROP TABLE temp.Vinculo"));
}

TEST_F(RecordsetTest, AKeysetNeedsOneTable)
{
    Recordset rs;
    EXPECT_EQ(errorOf([&] { rs.openKeyset(Command(*m_db, QStringLiteral("SELECT 1"))); }).number(),
              dberr::CommandFailed);
    EXPECT_EQ(errorOf([&] {
                  rs.openKeyset(Command(*m_db, QStringLiteral("SELECT * FROM Marcas a, Marcas b")));
              }).number(),
              dberr::CommandFailed);
    EXPECT_FALSE(rs.isOpen());
    EXPECT_EQ(errorOf([&] { rs.moveNext(); }).number(), dberr::CommandFailed);
}

}  // namespace
}  // namespace nv::db::test
