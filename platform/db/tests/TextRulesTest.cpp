/*
 * Checks the text rules shared by the collation, the LIKE operator and the shortcut test
 * collatesAsCodeUnits: letter case is ignored, while accents and blanks count. The rules are tried
 * first through detail::compareText and then through SQLite, in equality, ordering, max() and a
 * unique index. The parts have to agree, because an index built under one order and searched under
 * another would miss rows.
 */
#include "platform/db/Catalogue.h"
#include "platform/db/detail/TextRules.h"
#include "platform/db/tests/DbTestSupport.h"

namespace nv::db::test {
namespace {

class TextRulesTest : public DbTest {
protected:
    void SetUp() override
    {
        m_db = create(QStringLiteral("a"), QString());
        // The clause puts the collation on the column itself, so the comparisons, ORDER BY and
        // index below follow it without naming it.
        exec(*m_db, QStringLiteral("CREATE TABLE Clientes (Nombre TEXT %1)").arg(textCollationClause()));
    }

    void insert(const QStringList& names)
    {
        for (const QString& name : names)
            Command(*m_db, QStringLiteral("INSERT INTO Clientes VALUES (:n)")).bind(QStringLiteral("n"), name).execute();
    }

    QStringList column(const QString& sql)
    {
        QStringList values;
        for (Recordset rs = query(*m_db, sql); !rs.eof(); rs.moveNext())
            values << rs.field(0).toString();
        return values;
    }

    std::shared_ptr<Connection> m_db;
};

TEST_F(TextRulesTest, LetterCaseNeverDecidesButAccentsAndBlanksDo)
{
    struct Case {
        QString a;
        QString b;
        // Only the sign is fixed; compareText may return any positive or negative number, so the
        // results are reduced to -1, 0 or 1 before comparing.
        int expected;  // sign
    };
    // Ñ is a letter of its own after every N, so "NZ" comes before "ña". Other accents stay with
    // their base letter: "a", "á", "b". Digits are compared as characters, so "10" precedes "9",
    // and a text that is the start of another comes first.
    const Case cases[] = {
        {u"ÑANDU"_qs, u"ñandu"_qs, 0},   {u"Árbol"_qs, u"árbol"_qs, 0}, {u"ab"_qs, u"AB"_qs, 0},
        {u"a"_qs, u"á"_qs, -1},          {u"á"_qs, u"b"_qs, -1},        {u"nube"_qs, u"ñandu"_qs, -1},
        {u"ñu"_qs, u"oso"_qs, -1},       {u"NZ"_qs, u"ña"_qs, -1},      {u"AB"_qs, u"AB "_qs, -1},
        {u" AB"_qs, u"AB"_qs, -1},       {u"10"_qs, u"9"_qs, -1},       {u"Z"_qs, u"árbol"_qs, 1},
        {u"cañon"_qs, u"canon"_qs, 1},   {u"Über"_qs, u"uber"_qs, 1},   {u""_qs, u" "_qs, -1},
        // After a shared run of padding and digits, as keys and codes have.
        {u"     12ñ"_qs, u"     12n"_qs, 1}, {u"     12Ñ"_qs, u"     12ña"_qs, -1},
        {u"  xxé"_qs, u"  xxe"_qs, 1},       {u"  xxé"_qs, u"  xxf"_qs, -1},  {u"  xx"_qs, u"  xxa"_qs, -1},
        {u"     12"_qs, u"     13"_qs, -1},  {u"   A7"_qs, u"   a7"_qs, 0},
    };
    for (const Case& c : cases) {
        const int forward = detail::compareText(c.a, c.b);
        // The swapped call must give the opposite sign; sorting and index searches break on a
        // comparison that is not symmetric.
        const int backward = detail::compareText(c.b, c.a);
        EXPECT_EQ((forward > 0) - (forward < 0), c.expected) << c.a.toStdString() << " vs " << c.b.toStdString();
        EXPECT_EQ((backward > 0) - (backward < 0), -c.expected) << c.a.toStdString();
    }
}

TEST_F(TextRulesTest, TextsThatCollateAsCodeUnitsAreOrderedAsTheirCodeUnitsAre)
{
    // Every ASCII character alone, then pairs and padded keys of those it accepts.
    QStringList texts;
    // Starts at 1, leaving NUL out, which gives 127 one-character texts.
    for (char16_t c = 1; c < 0x80; ++c)
        texts << QString(QChar(c));
    QStringList accepted;
    for (const QString& text : texts) {
        if (collatesAsCodeUnits(text))
            accepted << text;
    }
    // The count is 95. The six signs lie between Z and a in ASCII, so a letter falls before or
    // after them depending on the case it is folded to, and code unit order cannot be relied on
    // for them.
    EXPECT_EQ(accepted.size(), 127 - 26 - 6) << "no small letter nor any of [\\]^_`";
    for (const QString& refused : {u"a"_qs, u"_"_qs, u"`"_qs, u"[1"_qs, u"     12\u00d1"_qs, u"\u00e9"_qs})
        EXPECT_FALSE(collatesAsCodeUnits(refused)) << refused.toStdString();
    // A separate copy, because the loop appends to `accepted` and must not walk a list that is
    // growing.
    const QStringList firsts = accepted;
    for (const QString& first : firsts) {
        for (const QString& second : {u" "_qs, u"0"_qs, u"9"_qs, u"A"_qs, u"Z"_qs, u"-"_qs, u"~"_qs, u"@"_qs})
            accepted << first + second;
    }
    accepted << u"           10"_qs << u"            9"_qs << u"W          1"_qs << u"W         10"_qs;
    // 95 single characters, 760 pairs and 4 padded keys make 859 texts, each compared with every
    // one, itself included. ASSERT stops at the first mismatch instead of reporting hundreds of
    // thousands.
    for (const QString& a : accepted) {
        ASSERT_TRUE(collatesAsCodeUnits(a)) << a.toStdString();
        for (const QString& b : accepted) {
            const int collated = detail::compareText(a, b);
            // QString::compare is case-sensitive by default and goes by code units, the plain
            // order that accepted texts promise to share.
            const int plain = QString::compare(a, b);
            ASSERT_EQ((collated > 0) - (collated < 0), (plain > 0) - (plain < 0))
                << a.toStdString() << " vs " << b.toStdString();
        }
    }
}

TEST_F(TextRulesTest, EqualityUniqueIndexesAndOrderFollowTheCollation)
{
    insert({u"oso"_qs, u"ÑANDU"_qs, u"nube"_qs, u"Nácar"_qs, u"naranja"_qs, u"ñandu"_qs, u"Árbol"_qs, u"zeta"_qs});
    EXPECT_EQ(scalar(*m_db, QStringLiteral("SELECT count(*) FROM Clientes WHERE Nombre = 'ñandu'")).toInt64(), 2);
    EXPECT_EQ(scalar(*m_db, QStringLiteral("SELECT count(*) FROM Clientes WHERE Nombre = 'arbol'")).toInt64(), 0);
    const QStringList sorted = column(QStringLiteral("SELECT Nombre FROM Clientes ORDER BY Nombre"));
    // "Nácar" stands before "naranja" although á sorts after a: the later c against r decides
    // first, and the accent counts only when the letters are otherwise equal.
    EXPECT_EQ(sorted.mid(0, 4), (QStringList{u"Árbol"_qs, u"Nácar"_qs, u"naranja"_qs, u"nube"_qs}));
    // The two spellings are equal under the collation, so ORDER BY leaves their mutual order open;
    // lower case makes the check independent of it. The same goes for max() below.
    EXPECT_EQ(sorted.mid(4, 2).join(u',').toLower(), u"ñandu,ñandu");
    EXPECT_EQ(sorted.mid(6), (QStringList{u"oso"_qs, u"zeta"_qs}));
    EXPECT_EQ(scalar(*m_db, QStringLiteral("SELECT max(Nombre) FROM Clientes WHERE Nombre < 'o'")).toString().toLower(),
              u"ñandu");

    // Removes both spellings, since the unique index could not be created while two equal names
    // were stored.
    exec(*m_db, QStringLiteral("DELETE FROM Clientes WHERE Nombre = 'ÑANDU'"));
    exec(*m_db, QStringLiteral("CREATE UNIQUE INDEX u ON Clientes (Nombre)"));
    insert({u"ÑANDU"_qs});
    EXPECT_EQ(errorOf([&] { insert({u"ñandu"_qs}); }).number(), dberr::IntegrityViolation);
    EXPECT_NO_THROW(insert({u"ÑANDU "_qs}));  // a trailing blank makes another name
    // The check walks the index as well, so entries out of collation order or equal ones would
    // show up here.
    EXPECT_EQ(scalar(*m_db, QStringLiteral("PRAGMA integrity_check")).toString(), u"ok");
}

TEST_F(TextRulesTest, LikeFoldsCaseOfEveryLetterAndKeepsAccents)
{
    struct Case {
        QString text;
        QString pattern;
        bool matches;
    };
    // SQLite's own LIKE folds only ASCII letters, so the Ñ and Ú cases need the replacement. One _
    // stands for one character, not one byte: it takes á. "%iss%pi" splits mississippi into m,
    // iss, issip and pi, so the match must go on after a p that is not followed by i. With '!' as
    // escape, "!%" is a literal percent sign.
    const Case cases[] = {
        {u"ñandu"_qs, u"ÑAN%"_qs, true}, {u"Ñandú"_qs, u"%DÚ"_qs, true}, {u"nandu"_qs, u"ñan%"_qs, false},
        {u"árbol"_qs, u"_rbol"_qs, true}, {u"arbol"_qs, u"árbol"_qs, false}, {u"ab"_qs, u"a"_qs, false},
        {u"a%b"_qs, u"a!%b"_qs, true},   {u"axb"_qs, u"a!%b"_qs, false},  {u"mississippi"_qs, u"%iss%pi"_qs, true},
        {u""_qs, u"%"_qs, true},         {u"x"_qs, u""_qs, false},
    };
    for (const Case& c : cases) {
        Recordset rs;
        rs.openStatic(Command(*m_db, QStringLiteral("SELECT :t LIKE :p ESCAPE '!'"))
                          .bind(QStringLiteral("t"), c.text)
                          .bind(QStringLiteral("p"), c.pattern));
        EXPECT_EQ(rs.field(0).toInt64(), c.matches ? 1 : 0) << c.text.toStdString() << " LIKE " << c.pattern.toStdString();
    }
    EXPECT_TRUE(scalar(*m_db, QStringLiteral("SELECT NULL LIKE 'a'")).isNull());
}

}  // namespace
}  // namespace nv::db::test
