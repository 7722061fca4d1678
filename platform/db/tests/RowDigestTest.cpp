/*
 * Pins the exact bytes addRowsToDigest feeds to a hash, the agreement of Sha256 with Qt's own
 * SHA-256, and the rules by which recordVersions tells a changed record from an unchanged one.
 * Expected digests are put together by hand with number() and sha256(), so they do not lean on the
 * code under test. The version test alters one small database step by step, and its comparisons
 * depend on the state the step before left.
 */
#include "platform/db/RowDigest.h"
#include "platform/db/tests/DbTestSupport.h"

#include <QCryptographicHash>
#include <QtEndian>
#include <cstring>

namespace nv::db::test {
namespace {

QByteArray number(qint64 value)
{
    // Big-endian order gives the same bytes on every host. A number takes eight bytes, so
    // number(1) is seven zero bytes and then 01.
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
    // A real is hashed by its bit pattern, not its printed form; memcpy reads those bits without
    // breaking the aliasing rules.
    qint64 bits = 0;
    std::memcpy(&bits, &real, sizeof bits);
    const QByteArray ano = QStringLiteral("Año").toUtf8();
    // A value is its type number, then its content; text and blob put their byte length first.
    // "Año" is four bytes in UTF-8, so it gives 3, 4 and the bytes. NULL is a bare 5, which keeps
    // it apart from an empty text (3, 0) and an empty blob (4, 0). Nothing marks where a row ends.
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
    // `at` moves on by the old piece before the next size is worked out. Sizes run 1, 4, 13, 40,
    // 121, 364, 92 and stay within 1 to 1001, so the cuts fall at uneven offsets; std::min trims
    // the last one.
    for (qsizetype at = 0, piece = 1; at < whole.size(); at += piece, piece = piece * 3 % 1001 + 1)
        hash.addData(QByteArrayView(whole).sliced(at, std::min(piece, whole.size() - at)));
    EXPECT_EQ(hash.result().toHex(), sha256(whole).toHex());
    Sha256 empty;
    EXPECT_EQ(empty.result().toHex(), sha256({}).toHex());
}

// A record's version moves with any column of its row or of its lines, and
// with nothing else; a record that is gone has none.
TEST_F(RowDigestTest, ARecordsVersionMovesWithEveryColumnOfItsRowAndLines)
{
    auto db = create(QStringLiteral("versiones.nv1"));
    exec(*db, QStringLiteral("CREATE TABLE h (k TEXT, a, b);"
                             "CREATE TABLE l (id INTEGER PRIMARY KEY, k TEXT, q);"
                             "INSERT INTO h VALUES ('A', 1, 'x'), ('B', 2, 'y'), ('C ', 3, 'z');"
                             "INSERT INTO l (k, q) VALUES ('A', 5), ('B', 6), ('B', 7)"));
    const RecordSource source{QStringLiteral("h"), QStringLiteral("k"), {{QStringLiteral("l"), QStringLiteral("k")}}};
    const QStringList keys{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C ")};
    const QHash<QString, QByteArray> before = recordVersions(*db, source, keys);
    ASSERT_EQ(before.size(), 3);
    EXPECT_NE(before.value(QStringLiteral("A")), before.value(QStringLiteral("B")));
    EXPECT_EQ(recordVersions(*db, source, keys), before) << "read again, nothing moved";
    struct Case {
        const char* change;
        const char* moved;  // the one record whose version moves; "" none
    };
    const Case cases[] = {
        {"UPDATE h SET b = 'x2' WHERE k = 'A'", "A"},
        {"UPDATE l SET q = 8 WHERE q = 7", "B"},
        {"INSERT INTO l (k, q) VALUES ('C ', 1)", "C "},
        {"INSERT INTO l (k, q) VALUES ('Z', 1)", ""},
        {"DELETE FROM l WHERE k = 'A'", "A"},
    };
    // Rolls forward with each case, so a change is judged against the state just before it.
    // Compared with `before`, A would still count as moved in every later case.
    QHash<QString, QByteArray> seen = before;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        exec(*db, QString::fromLatin1(c.change));
        const QHash<QString, QByteArray> now = recordVersions(*db, source, keys);
        ASSERT_EQ(now.size(), 3);
        // Checks both directions: the named record must move and the other two must not. An empty
        // `moved` equals no key, so the line added for 'Z' must leave all three alone.
        for (const QString& key : keys)
            EXPECT_EQ(now.value(key) != seen.value(key), key == QLatin1String(c.moved)) << key.toStdString();
        seen = now;
    }
    // A column postings move is left out where the source says so.
    RecordSource unmoved = source;
    // The table declares this column as a, so the name has to match whatever its letter case.
    unmoved.moved = QStringList{QStringLiteral("A")};
    const QHash<QString, QByteArray> kept = recordVersions(*db, unmoved, keys);
    exec(*db, QStringLiteral("UPDATE h SET a = a + 1"));
    EXPECT_EQ(recordVersions(*db, unmoved, keys), kept);
    // The same update does move the version when the column is not left out, so the equality above
    // is owed to `moved` alone.
    EXPECT_NE(recordVersions(*db, source, keys).value(QStringLiteral("A")), seen.value(QStringLiteral("A")));
    exec(*db, QStringLiteral("DELETE FROM h WHERE k = 'B'"));
    const QHash<QString, QByteArray> gone = recordVersions(*db, source, keys);
    EXPECT_FALSE(gone.contains(QStringLiteral("B"))) << "lines without their row are no record";
    EXPECT_EQ(gone.size(), 2);
    EXPECT_TRUE(recordVersions(*db, source, {QStringLiteral("C")}).isEmpty()) << "keys compare as stored";
}

}  // namespace
}  // namespace nv::db::test
