#include "platform/db/RowCopy.h"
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
// applied), a replaced column takes the caller's value, a row left out is not
// written, and the query's own parameters are bound.
TEST_F(RowCopyTest, RowsCrossAsTheEngineHoldsThemWithTheCallersChanges)
{
    Command select(*m_file, QStringLiteral("SELECT a, b, c, d FROM Origen WHERE rowid >= :desde ORDER BY rowid"));
    select.bind(QStringLiteral("desde"), Value(qint64(1)));
    RowCopy rows(select, QStringLiteral("INSERT INTO temp.Copia VALUES (?, ?, ?, ?)"));
    ASSERT_EQ(rows.columnCount(), 4);
    QStringList seen;
    while (rows.next()) {
        const RowCopy::Stored a = rows.column(0);
        const RowCopy::Stored c = rows.column(2);
        seen << QStringLiteral("%1:%2:%3").arg(int(a.kind)).arg(a.integer).arg(QString::fromUtf8(c.text.toByteArray()));
        if (c.text == "dos")
            continue;
        if (a.integer == 7)
            rows.replace(1, Value(Currency::fromRaw(15000)));
        rows.write();
    }
    EXPECT_EQ(seen, (QStringList{u"1:1:uno"_qs, u"0:0:dos"_qs, u"1:7:"_qs}));
    EXPECT_EQ(copied(), (QStringList{u"1|2.5|'uno'|X'00FF'"_qs, u"7|15000|''|1"_qs}));

    exec(*m_file, QStringLiteral("DELETE FROM temp.Copia"));
    RowCopy again(Command(*m_file, QStringLiteral("SELECT a, b, c, d FROM Origen ORDER BY rowid DESC")),
                  QStringLiteral("INSERT INTO temp.Copia VALUES (?, ?, ?, ?)"));
    while (again.next())
        again.write();
    // The text '12' becomes a number in the amount column, as the engine's own copy makes it.
    EXPECT_EQ(copied(), (QStringList{u"7|12|''|1"_qs, u"NULL|3|'dos'|NULL"_qs, u"1|2.5|'uno'|X'00FF'"_qs}));
}

TEST_F(RowCopyTest, AnInsertOfOtherPlacesIsRefusedBeforeARowMoves)
{
    const NvError error = errorOf([&] {
        RowCopy rows(Command(*m_file, QStringLiteral("SELECT a, b FROM Origen")),
                     QStringLiteral("INSERT INTO temp.Copia (a) VALUES (?)"));
    });
    EXPECT_EQ(error.number(), dberr::CommandFailed);
    EXPECT_EQ(scalar(*m_file, QStringLiteral("SELECT count(*) FROM temp.Copia")).toInt64(), 0);
}

}  // namespace
}  // namespace nv::db::test
