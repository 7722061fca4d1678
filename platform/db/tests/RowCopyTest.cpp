#include "platform/db/RowCopy.h"
#include "platform/db/Recordset.h"
#include "platform/db/tests/DbTestSupport.h"

#include "runtime/Currency.h"

namespace nv::db::test {
namespace {

class RowCopyTest : public DbTest {
protected:
    void SetUp() override
    {
        m_file = create(QStringLiteral("Empresa_2026"));
        exec(*m_file, QStringLiteral("CREATE TABLE Origen (a, b, c, d); "
                                     "INSERT INTO Origen VALUES (1, 2.5, 'uno', X'00FF'), (NULL, 3, 'dos', NULL), "
                                     "(7, '12', '', 1); "
                                     "CREATE TEMP TABLE Copia (a INTEGER, b CURRENCY, c TEXT, d)"));
    }

    QStringList copied() const
    {
        QStringList out;
        for (Recordset r = query(*m_file, QStringLiteral("SELECT quote(a) || '|' || quote(b) || '|' || quote(c) || "
                                                         "'|' || quote(d) FROM temp.Copia ORDER BY rowid"));
             !r.eof(); r.moveNext())
            out << r.field(0).toString();
        return out;
    }

    std::shared_ptr<Connection> m_file;
};

// Values cross as INSERT ... SELECT copies them (the target's affinity
// applied), a replaced place takes the caller's value, a place past the
// query's columns is the caller's alone, a row left out is not written and
// what was given for it goes with it, and the query's parameters are bound.
TEST_F(RowCopyTest, RowsCrossAsTheEngineHoldsThemWithTheCallersChanges)
{
    Command select(*m_file, QStringLiteral("SELECT a, b, c, d FROM Origen WHERE rowid >= :desde ORDER BY rowid"));
    select.bind(QStringLiteral("desde"), Value(qint64(1)));
    RowCopy rows(select);
    rows.into(QStringLiteral("INSERT INTO temp.Copia VALUES (?1, ?2, ?3, ?5)"));
    ASSERT_EQ(rows.columnCount(), 4);
    EXPECT_EQ(rows.columnName(2), u"c"_qs);
    QStringList seen;
    while (rows.next()) {
        const RowCopy::Stored a = rows.column(0);
        const RowCopy::Stored c = rows.column(2);
        seen << QStringLiteral("%1:%2:%3").arg(int(a.kind)).arg(a.integer).arg(QString::fromUtf8(c.text.toByteArray()));
        if (c.text == "dos") {
            rows.replace(1, Value(u"de una fila dejada"_qs));
            continue;
        }
        if (a.integer == 1)
            rows.replace(4, Value(u"e1"_qs));
        else
            rows.replace(1, Value(Currency::fromRaw(15000)));
        rows.write();
    }
    EXPECT_EQ(seen, (QStringList{u"1:1:uno"_qs, u"0:0:dos"_qs, u"1:7:"_qs}));
    EXPECT_EQ(copied(), (QStringList{u"1|2.5|'uno'|'e1'"_qs, u"7|15000|''|NULL"_qs}));

    exec(*m_file, QStringLiteral("DELETE FROM temp.Copia"));
    RowCopy again(Command(*m_file, QStringLiteral("SELECT a, b, c, d FROM Origen ORDER BY rowid DESC")));
    again.into(QStringLiteral("INSERT INTO temp.Copia VALUES (?, ?, ?, ?)"));
    while (again.next())
        again.write();
    // The text '12' becomes a number in the amount column, as the engine's own copy makes it.
    EXPECT_EQ(copied(), (QStringList{u"7|12|''|1"_qs, u"NULL|3|'dos'|NULL"_qs, u"1|2.5|'uno'|X'00FF'"_qs}));
}

// Each row takes its own values by position, as a command binds them; a
// place not given is Null.
TEST_F(RowCopyTest, AnInsertRunRowAfterRowTakesEachRowsValues)
{
    RowWrite insert(*m_file, QStringLiteral("INSERT INTO temp.Copia VALUES (?, ?, ?, ?)"));
    ASSERT_EQ(insert.placeCount(), 4);
    insert.set(0, Value(qint64(3)));
    insert.set(1, Value(Currency::fromRaw(25000)));
    insert.set(2, Value(QDate(2026, 3, 9)));
    insert.set(3, Value(u"año"_qs));
    insert.write();
    insert.set(2, Value(u"sola"_qs));
    insert.write();
    EXPECT_EQ(copied(), (QStringList{u"3|25000|'2026-03-09'|'año'"_qs, u"NULL|NULL|'sola'|NULL"_qs}));
}

// Row after row, each row's texts are stored as bound, however many rows
// pass, and a write answers the rows it changed.
TEST_F(RowCopyTest, AWriteRunRowAfterRowStoresEachRowsTextsAndAnswersItsChanges)
{
    RowWrite insert(*m_file, QStringLiteral("INSERT INTO temp.Copia (a, c) VALUES (?, ?)"));
    QStringList expected;
    for (int row = 1; row <= 40; ++row) {
        const QString text = QStringLiteral("fila %1 ").arg(row).repeated(row % 7 + 1);
        insert.set(0, Value(qint64(row)));
        insert.set(1, Value(text));
        ASSERT_EQ(insert.write(), 1);
        expected << QStringLiteral("%1|'%2'").arg(row).arg(text);
    }
    Recordset rows;
    rows.openStatic(Command(*m_file, QStringLiteral("SELECT a, c FROM temp.Copia ORDER BY a")));
    QStringList stored;
    for (; !rows.eof(); rows.moveNext())
        stored << QStringLiteral("%1|'%2'").arg(rows.field(0).toInt64()).arg(rows.field(1).toString());
    EXPECT_EQ(stored, expected);

    RowWrite update(*m_file, QStringLiteral("UPDATE temp.Copia SET c = ? WHERE a = ?"));
    update.set(0, Value(u"otra"_qs));
    update.set(1, Value(qint64(3)));
    EXPECT_EQ(update.write(), 1);
    update.set(0, Value(u"ninguna"_qs));
    update.set(1, Value(qint64(99)));
    EXPECT_EQ(update.write(), 0);
}

// Each value is checked against its column's declared type before the row
// is written, as a recordset's field is; a refused row leaves nothing.
TEST_F(RowCopyTest, ATableInsertChecksEachValueAsARecordsetFieldAndAnswersTheRowId)
{
    exec(*m_file, QStringLiteral("CREATE TABLE Medidas (Codigo VARCHAR(3), Nombre VARCHAR(5), Veces SMALLINT, Nota)"));
    TableInsert insert(*m_file, QStringLiteral("Medidas"),
                       {QStringLiteral("Codigo"), QStringLiteral("Nombre"), QStringLiteral("Veces"), QStringLiteral("Nota")});
    const auto row = [&](const QString& nombre, qint64 veces) {
        insert.set(0, Value(u"AB"_qs));
        insert.set(1, Value(nombre));
        insert.set(2, Value(veces));
        insert.set(3, Value(u"libre, sin tipo ni ancho"_qs));
        return insert.write();
    };
    EXPECT_EQ(row(u"ñandú"_qs, 3), 1);
    const struct {
        const char* what;
        QString nombre;
        qint64 veces;
        int error;
    } refused[] = {
        {"one character too many", u"seis c"_qs, 3, dberr::DataOverflow},
        {"a lone surrogate", u"a"_qs + QChar(0xD800), 3, dberr::DataOverflow},
        {"beyond a short integer", u"bien"_qs, 40000, rt::Overflow},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(errorOf([&] { row(c.nombre, c.veces); }).number(), c.error);
    }
    EXPECT_EQ(row(u"otra"_qs, -2), 2);
    Recordset stored = query(*m_file, QStringLiteral("SELECT group_concat(Codigo || '|' || Nombre || '|' || Veces || '|' "
                                                     "|| Nota, ';') FROM Medidas"));
    EXPECT_EQ(stored.field(0).toString(), u"AB|ñandú|3|libre, sin tipo ni ancho;AB|otra|-2|libre, sin tipo ni ancho"_qs);
}

// A row the engine refuses (a key taken, a rule of the table) leaves nothing
// of it, its trigger's work included, while the rows written before it in the
// same transaction stay and commit with the ones after it.
TEST_F(RowCopyTest, ARowTheEngineRefusesLeavesNothingOfItAndTheTransactionGoesOn)
{
    exec(*m_file, QStringLiteral("CREATE TABLE Claves (Codigo VARCHAR(3) PRIMARY KEY, Veces INTEGER CHECK (Veces > 0));"
                                 " CREATE TABLE Anotadas (Codigo); CREATE TRIGGER anota AFTER INSERT ON Claves "
                                 "BEGIN INSERT INTO Anotadas VALUES (NEW.Codigo); END"));
    Transaction write(*m_file);
    TableInsert insert(*m_file, QStringLiteral("Claves"), {QStringLiteral("Codigo"), QStringLiteral("Veces")});
    const auto row = [&](const char* codigo, qint64 veces) {
        insert.set(0, Value(QString::fromLatin1(codigo)));
        insert.set(1, Value(veces));
        return insert.write();
    };
    row("A", 1);
    EXPECT_EQ(errorOf([&] { row("A", 2); }).number(), dberr::IntegrityViolation) << "a key taken";
    EXPECT_EQ(errorOf([&] { row("B", 0); }).number(), dberr::IntegrityViolation) << "a rule of the table";
    row("C", 3);
    write.commit();
    EXPECT_EQ(scalar(*m_file, QStringLiteral("SELECT group_concat(Codigo || Veces, ',') FROM Claves")).toString(),
              u"A1,C3"_qs);
    EXPECT_EQ(scalar(*m_file, QStringLiteral("SELECT group_concat(Codigo, ',') FROM Anotadas")).toString(), u"A,C"_qs);
}

TEST_F(RowCopyTest, AnInsertOfOtherPlacesIsRefusedBeforeARowMoves)
{
    const NvError error = errorOf([&] {
        RowCopy rows(Command(*m_file, QStringLiteral("SELECT a, b FROM Origen")));
        rows.into(QStringLiteral("INSERT INTO temp.Copia (a) VALUES (?)"));
    });
    EXPECT_EQ(error.number(), dberr::CommandFailed);
    EXPECT_EQ(scalar(*m_file, QStringLiteral("SELECT count(*) FROM temp.Copia")).toInt64(), 0);
}

}  // namespace
}  // namespace nv::db::test
