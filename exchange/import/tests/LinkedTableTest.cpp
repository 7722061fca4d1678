/*
 * Writes a small DBF file, stages it through LinkedTable in the temp schema of an in-memory
 * database, and reads it back as text.
 */
#include "exchange/import/LinkedTable.h"
#include "exchange/import/TableSource.h"
#include "exchange/import/tests/ImportFixture.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace nv::dataimport::test {
namespace {

// The lowest byte comes first. The cast to unsigned keeps the two's complement of a negative
// value: -10000 gives F0 D8 and then six bytes FF.
QByteArray le64(qint64 value)
{
    QByteArray bytes(8, '\0');
    for (int i = 0; i < 8; ++i)
        bytes[i] = char((quint64(value) >> (8 * i)) & 0xFF);
    return bytes;
}

using LinkedTableTest = ImportFixture;

// A Visual FoxPro currency field holds ten-thousandths; staged, it reads as the
// amount, as the same figure in a numeric field does.
TEST_F(LinkedTableTest, ACurrencyFieldIsStagedAsTheAmountItHolds)
{
    // Each record joins 8 binary bytes for MONTO and 10 characters for SALDO, so the padding
    // blanks count.
    write(u"MONTOS.DBF"_qs, dbf::test::dbfTable(0x30, 0x03, {{"MONTO", 'Y', 8}, {"SALDO", 'N', 10, 4}},
                                                 {le64(123455) + "   12.3455", le64(-10000) + "   -1.0000",
                                                  le64(1) + "    0.0001"},
                                                 263));
    const auto source = openTableSource(u"DBF"_qs, {}, folder.path());
    const auto connection = db::Connection::openMemory();
    const LinkedTable staged(*connection, *source, u"montos"_qs, u"montos"_qs);
    db::Recordset rows;
    rows.openStatic(db::Command(*connection, u"SELECT MONTO, SALDO FROM temp.montos"_qs));
    QStringList read;
    for (; !rows.eof(); rows.moveNext())
        read << rows.field(0).toString() + u'|' + rows.field(1).toString();
    // 123455 ten-thousandths read as 12.3455. The currency drops its trailing zeros, while the
    // numeric field keeps the text it was stored with, hence -1 beside -1.0000.
    EXPECT_EQ(read, (QStringList{u"12.3455|12.3455"_qs, u"-1|-1.0000"_qs, u"0.0001|0.0001"_qs}));
}

}  // namespace
}  // namespace nv::dataimport::test
