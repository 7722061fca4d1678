#include "platform/db/RowDigest.h"
#include "platform/db/tests/DbTestSupport.h"

#include <QCryptographicHash>
#include <QtEndian>
#include <cstring>

namespace nv::db::test {
namespace {

QByteArray number(qint64 value)
{
    const qint64 big = qToBigEndian(value);
    return QByteArray(reinterpret_cast<const char*>(&big), sizeof big);
}

QByteArray sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// Files sealed before keep their seal: the bytes fed and the digest are SHA-256 as Qt computes it.
class RowDigestTest : public DbTest {};

TEST_F(RowDigestTest, SealsRowsAsTypeLengthAndBytes)
{
    auto db = create(QStringLiteral("sello.nve"));
    exec(*db, QStringLiteral("CREATE TABLE t (a, b, c, d, e);"
                             "INSERT INTO t VALUES (-7, 2.5, 'Año', x'00ff', NULL), (0, NULL, '', x'', 3)"));
    double real = 2.5;
    qint64 bits = 0;
    std::memcpy(&bits, &real, sizeof bits);
    const QByteArray ano = QStringLiteral("Año").toUtf8();
    const QByteArray fed = number(1) + number(-7) + number(2) + number(bits) + number(3) + number(ano.size()) + ano +
                           number(4) + number(2) + QByteArray("\x00\xff", 2) + number(5) +
                           number(1) + number(0) + number(5) + number(3) + number(0) + number(4) + number(0) +
                           number(1) + number(3);
    Sha256 hash;
    EXPECT_EQ(addRowsToDigest(*db, QStringLiteral("SELECT * FROM t ORDER BY rowid"), hash), 2);
    EXPECT_EQ(hash.result().toHex(), sha256(fed).toHex());
}

TEST_F(RowDigestTest, PiecesGiveTheDigestOfTheWhole)
{
    QByteArray whole;
    for (int i = 0; i < 300000; ++i)
        whole += char(i * 31 + i / 7);
    Sha256 hash;
    for (qsizetype at = 0, piece = 1; at < whole.size(); at += piece, piece = piece * 3 % 1001 + 1)
        hash.addData(QByteArrayView(whole).sliced(at, std::min(piece, whole.size() - at)));
    EXPECT_EQ(hash.result().toHex(), sha256(whole).toHex());
    Sha256 empty;
    EXPECT_EQ(empty.result().toHex(), sha256({}).toHex());
}

}  // namespace
}  // namespace nv::db::test
