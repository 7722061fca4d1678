/*
 * Runs statements with bound parameters against a new unencrypted database and reads back what was
 * stored, so that binding, conversion, row counts and error numbers are checked end to end. The
 * fixture makes one table before a test starts, and the test writes through a Command, whose bind
 * calls chain into execute. Results come back through query, scalar or columnTexts. Where the
 * storage form matters, the SELECT uses typeof, hex or a small expression, because a plain column
 * would be read by its declared type. Failures are caught with errorOf and compared by number, and
 * in some tests by text.
 */
#include "platform/db/tests/DbTestSupport.h"

#include "platform/db/ColumnTexts.h"

namespace nv::db::test {
namespace {

class CommandTest : public DbTest {
protected:
    void SetUp() override
    {
        m_db = create(QStringLiteral("a.nv1"), QString());
        // The declared types matter: a Value read from a plain column follows them, as Fecha shows
        // when it reads as a date. SQLite does not enforce VARCHAR(10), so a length limit has to
        // come from the size given to bind.
        exec(*m_db, QStringLiteral("CREATE TABLE Users (ID INTEGER PRIMARY KEY AUTOINCREMENT, \"User\" VARCHAR(10), "
                                   "Password TEXT, Nivel SMALLINT, Saldo CURRENCY, Fecha DATE, Activo BOOLEAN)"));
    }

    std::shared_ptr<Connection> m_db;
};

TEST_F(CommandTest, QuotesAndSqlTextTravelAsPlainValues)
{
    // Pasted into the SQL, the first text would end the literal early and the second would drop
    // the table. The last looks like a parameter name and must still be stored as four letters
    // after a colon.
    const QStringList hostile{QStringLiteral("O'Brien"), QStringLiteral("x'); DROP TABLE Users; --"),
                              QStringLiteral("\" OR 1=1 --"), QStringLiteral(":User")};
    for (const QString& text : hostile)
        Command(*m_db, QStringLiteral("INSERT INTO Users (\"User\", Password) VALUES ('u', :p)"))
            .bind(QStringLiteral("p"), FieldType::Memo, text)
            .execute();
    // ID grows with insertion, so this order lets the result be compared with the list directly.
    Recordset rs = query(*m_db, QStringLiteral("SELECT Password FROM Users ORDER BY ID"));
    QStringList stored;
    for (; !rs.eof(); rs.moveNext())
        stored << rs.field(0).toString();
    EXPECT_EQ(stored, hostile);
}

TEST_F(CommandTest, TextIsStoredAsGivenWhateverItsLettersAndLength)
{
    // The null QString must be stored as empty text, not as Null. The last text is ASCII for 200
    // letters and ends in ñ, so a conversion that judged a text by its beginning would store it
    // wrongly.
    const QStringList texts{QString(), QStringLiteral("ana"), QString(300, u'x'), QStringLiteral("Ñandú cañón"),
                            QStringLiteral("caf\u00e9 \U0001F600"), QString(200, u'a') + QStringLiteral("ñ")};
    for (const QString& text : texts) {
        exec(*m_db, QStringLiteral("DELETE FROM Users"));
        Command(*m_db, QStringLiteral("INSERT INTO Users (Password) VALUES (:p)"))
            .bind(QStringLiteral("p"), FieldType::Memo, text)
            .execute();
        Recordset raw = query(*m_db, QStringLiteral("SELECT typeof(Password), hex(Password), Password FROM Users"));
        EXPECT_EQ(raw.field(0).toString(), u"text") << text.size();
        // hex shows the stored bytes, which must be the UTF-8 form: ñ is C3B1, and the emoji, two
        // UTF-16 units in a QString, takes four bytes.
        EXPECT_EQ(raw.field(1).toString(), QString::fromLatin1(text.toUtf8().toHex().toUpper())) << text.size();
        EXPECT_EQ(raw.field(2).toString(), text) << text.size();
    }
}

TEST_F(CommandTest, ColumnTextsGivesTheFirstColumnOfEveryRowInOrderAfterThePrefix)
{
    const QStringList texts{QStringLiteral("b"), QStringLiteral("Ñandú"), QStringLiteral("caf\u00e9 \U0001F600"),
                            QString(300, u'x')};
    for (const QString& text : texts)
        Command(*m_db, QStringLiteral("INSERT INTO Users (\"User\", Password) VALUES ('u', :p)"))
            .bind(QStringLiteral("p"), FieldType::Memo, text)
            .execute();
    // This row leaves Password Null and has the highest ID, so it comes first in the descending
    // query below.
    exec(*m_db, QStringLiteral("INSERT INTO Users (\"User\") VALUES ('v')"));
    // Both 'u' and 'v' satisfy the condition, so all five rows return. The second column is there
    // to show that it is left out of the list.
    Command select(*m_db, QStringLiteral("SELECT Password, ID FROM Users WHERE \"User\" >= :u ORDER BY ID DESC"));
    select.bind(QStringLiteral("u"), QStringLiteral("u"));
    QStringList expected{QStringLiteral("i")};
    // The test happens before the decrement, so i runs 3, 2, 1, 0 and the texts are expected in
    // reverse, after the Null row's lone prefix.
    for (qsizetype i = texts.size(); i-- > 0;)
        expected << QLatin1Char('i') + texts[i];
    EXPECT_EQ(columnTexts(select, QStringLiteral("i")), expected) << "a Null reads as the prefix alone";
    EXPECT_EQ(columnTexts(Command(*m_db, QStringLiteral("SELECT ID FROM Users WHERE ID <= 2 ORDER BY ID"))),
              (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    // No rows gives an empty list, not a list holding one empty text.
    EXPECT_TRUE(columnTexts(Command(*m_db, QStringLiteral("SELECT ID FROM Users WHERE ID < 0"))).isEmpty());
}

TEST_F(CommandTest, ExecuteAnswersTheRowsChangedAndTheNewRowId)
{
    Command insert(*m_db, QStringLiteral("INSERT INTO Users (\"User\") VALUES (:u)"));
    // A parameter may be named with its colon or without it: this run uses ":u", the next one "u",
    // and both set the same value.
    insert.bind(QStringLiteral(":u"), FieldType::Text, QStringLiteral("ana"), 10).execute();
    EXPECT_EQ(insert.lastInsertId(), 1);
    insert.bind(QStringLiteral("u"), FieldType::Text, QStringLiteral("luis"), 10).execute();
    EXPECT_EQ(insert.lastInsertId(), 2);

    Command change(*m_db, QStringLiteral("UPDATE Users SET Password = :p WHERE \"User\" = :u"));
    change.bind(QStringLiteral("p"), QStringLiteral("x"));
    // The value of p stays bound from one run to the next, so only u is given again. A condition
    // that matches no row answers 0 and is not an error.
    EXPECT_EQ(change.bind(QStringLiteral("u"), QStringLiteral("ana")).execute(), 1);
    EXPECT_EQ(change.bind(QStringLiteral("u"), QStringLiteral("nadie")).execute(), 0);
}

TEST_F(CommandTest, TypedParametersAreCheckedAndStoredInTheirStorageForm)
{
    // Values are converted to the declared FieldType on binding: the text "12" becomes an integer,
    // and the currency text 1234.5678 becomes the integer 12345678, that is, the amount times
    // 10000.
    Command(*m_db, QStringLiteral("INSERT INTO Users (Nivel, Saldo, Fecha, Activo) VALUES (:n, :s, :f, :a)"))
        .bind(QStringLiteral("n"), FieldType::Integer, Value(QStringLiteral("12")))
        .bind(QStringLiteral("s"), FieldType::Currency, Value(QStringLiteral("1234.5678")))
        .bind(QStringLiteral("f"), FieldType::Date, Value(QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9))))
        .bind(QStringLiteral("a"), FieldType::Boolean, Value(true))
        .execute();
    // Adding 0 or an empty text turns a column into an expression, which has no declared type in
    // SQLite. The reader then gives the stored number or text and not a currency, date or boolean.
    Recordset raw = query(*m_db, QStringLiteral("SELECT typeof(Nivel), Saldo + 0, Fecha || '', Activo + 0 FROM Users"));
    EXPECT_EQ(raw.field(0).toString(), u"integer");
    EXPECT_EQ(raw.field(1).toInt64(), 12345678);
    EXPECT_EQ(raw.field(2).toString(), u"2024-02-29 13:05:09");
    EXPECT_EQ(raw.field(3).toInt64(), 1);
}

TEST_F(CommandTest, DatesAreStoredAsIsoTextWithTheirTimeWhenTheyHaveOne)
{
    struct Case {
        QDateTime value;
        const char16_t* stored;
    };
    // Midnight is stored as the date alone, while one second past it brings the full time. Years
    // are padded to four digits, so 999 becomes 0999, and a five-digit year keeps all its digits.
    const Case cases[] = {
        {QDateTime(QDate(2024, 2, 29), QTime(0, 0)), u"2024-02-29"},
        {QDateTime(QDate(999, 1, 5), QTime(0, 0)), u"0999-01-05"},
        {QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)), u"2024-12-31 23:59:59"},
        {QDateTime(QDate(2024, 7, 1), QTime(0, 0, 1)), u"2024-07-01 00:00:01"},
        {QDateTime(QDate(12024, 7, 1), QTime(0, 0)), u"12024-07-01"},
    };
    for (const Case& c : cases) {
        exec(*m_db, QStringLiteral("DELETE FROM Users"));
        // No FieldType is given here, so the form comes from the Value itself, which holds a
        // QDateTime.
        Command(*m_db, QStringLiteral("INSERT INTO Users (Fecha) VALUES (:f)"))
            .bind(QStringLiteral("f"), Value(c.value))
            .execute();
        EXPECT_EQ(query(*m_db, QStringLiteral("SELECT Fecha || '' FROM Users")).field(0).toString(),
                  QString::fromUtf16(c.stored));
    }
}

TEST_F(CommandTest, StoredDateTextsReadAsDatesOnlyWhenTheyAreDates)
{
    const QDate day(2024, 2, 29);
    const struct {
        const char* stored;
        QDate date;  // invalid: the text reads as text
        QTime time;
    } cases[] = {
        {"2024-02-29", day, QTime(0, 0)},
        {"2024-02-29 23:59:59", day, QTime(23, 59, 59)},
        {"2024-02-29T08:05:00", day, QTime(8, 5)},
        {"2024-02-29 08:05:00.250", day, QTime(8, 5)},
        {"+024-02-29", QDate(24, 2, 29), QTime(0, 0)},
        {"2023-02-29", {}, {}},
        {"2024-13-01", {}, {}},
        {"2024-02-29 24:00:00", {}, {}},
        {"2024-02-29 08:05", {}, {}},
        {"12024-07-01", {}, {}},
        {"mañana", {}, {}},
    };
    for (const auto& c : cases) {
        exec(*m_db, QStringLiteral("DELETE FROM Users"));
        // Binding as Memo sends the characters as they are. A date binding would format the value
        // itself, and the malformed texts could not be stored.
        Command(*m_db, QStringLiteral("INSERT INTO Users (Fecha) VALUES (CAST(:f AS TEXT))"))
            .bind(QStringLiteral("f"), FieldType::Memo, QString::fromUtf8(c.stored))
            .execute();
        const Value read = query(*m_db, QStringLiteral("SELECT Fecha FROM Users")).field(0);
        // An assertion, not an expectation: the branches below pick their conversion by the
        // expected date, so a wrong kind must end the test here. Among the cases, 2023-02-29 stays
        // text because 2023 is no leap year, a time without seconds stays text, and a fraction of
        // a second is dropped.
        ASSERT_EQ(read.isDate(), c.date.isValid()) << c.stored;
        if (c.date.isValid()) {
            EXPECT_EQ(read.toDateTime().date(), c.date) << c.stored;
            EXPECT_EQ(read.toDateTime().time(), c.time) << c.stored;
        } else {
            EXPECT_EQ(read.toString(), QString::fromUtf8(c.stored));
        }
    }
}

TEST_F(CommandTest, OversizeAndOutOfRangeValuesAreRefusedBeforeTheyRun)
{
    struct Case {
        FieldType type;
        int size;
        Value value;
        qint32 number;
    };
    // Each value lies just or well outside its type: eleven letters for a size of ten, 40000 above
    // the signed 16-bit limit of 32767, a negative Byte, and 2 to the 40th, past 32 bits. Text
    // that is no number gives a type mismatch, not an overflow.
    const Case cases[] = {
        {FieldType::Text, 10, Value(QStringLiteral("12345678901")), dberr::DataOverflow},
        {FieldType::Integer, 0, Value(qint64(40000)), rt::Overflow},
        {FieldType::Byte, 0, Value(qint64(-1)), rt::Overflow},
        {FieldType::Long, 0, Value(qint64(1) << 40), rt::Overflow},
        {FieldType::Currency, 0, Value(QStringLiteral("abc")), rt::TypeMismatch},
    };
    for (const Case& c : cases) {
        Command command(*m_db, QStringLiteral("INSERT INTO Users (Password) VALUES (:v)"));
        // Only bind runs inside errorOf, so the refusal has to come from bind itself, before the
        // statement is executed.
        EXPECT_EQ(errorOf([&] { command.bind(QStringLiteral("v"), c.type, c.value, c.size); }).number(), c.number);
    }
    // Ten letters for a size of ten: the limit itself is allowed.
    EXPECT_NO_THROW(Command(*m_db, QStringLiteral("SELECT :v"))
                        .bind(QStringLiteral("v"), FieldType::Text, Value(QStringLiteral("1234567890")), 10));
}

TEST_F(CommandTest, EveryParameterMustBeBoundAndExist)
{
    // Names are checked when the command runs, not when they are bound, since a bind call cannot
    // know which others will follow. An unbound parameter is an error here, where SQLite itself
    // would take it as Null.
    Command missing(*m_db, QStringLiteral("INSERT INTO Users (\"User\", Password) VALUES (:u, :p)"));
    missing.bind(QStringLiteral("u"), QStringLiteral("ana"));
    EXPECT_EQ(errorOf([&] { missing.execute(); }).number(), dberr::CommandFailed);

    Command unknown(*m_db, QStringLiteral("SELECT 1"));
    unknown.bind(QStringLiteral("nada"), 1);
    EXPECT_EQ(errorOf([&] { unknown.execute(); }).number(), dberr::CommandFailed);
    // The row with the missing password must not have been written in part.
    EXPECT_EQ(scalar(*m_db, QStringLiteral("SELECT count(*) FROM Users")).toInt64(), 0);
}

TEST_F(CommandTest, EveryTextOfOneRunIsStoredAsBoundHoweverManyAndLongTheyAre)
{
    // Together past the room a statement keeps for the texts of one run: the
    // first texts are read in place, the rest copied; a letter beyond ASCII
    // anywhere is converted.
    exec(*m_db, QStringLiteral("CREATE TABLE Texts (a, b, c, d, e, f, g, h)"));
    Command insert(*m_db, QStringLiteral("INSERT INTO Texts VALUES (:a, :b, :c, :d, :e, :f, :g, :h)"));
    const QString names = QStringLiteral("abcdefgh");
    // The two runs put texts of very different lengths in the same positions, such as 300 letters
    // and then one for e, so that anything left from the first run would show in the second.
    const QList<QStringList> runs{
        {QString(100, u'a'), QString(100, u'b'), QString(60, u'c'), QStringLiteral("d"), QString(300, u'e'),
         QStringLiteral("ñ"), QString(), QStringLiteral("h")},
        {QStringLiteral("caf\u00e9"), QString(255, u'x'), QStringLiteral("y"), QString(1, u'z'), QString(256, u'w'),
         QString(10, u'v'), QStringLiteral("u"), QString(200, u't')}};
    for (const QStringList& texts : runs) {
        for (int i = 0; i < names.size(); ++i)
            insert.bind(names.mid(i, 1), FieldType::Memo, texts[i]);
        insert.execute();
    }
    // The table has no key of its own; rowid follows insertion, so the rows line up with the runs.
    Recordset rows = query(*m_db, QStringLiteral("SELECT * FROM Texts ORDER BY rowid"));
    for (const QStringList& texts : runs) {
        ASSERT_FALSE(rows.eof());
        for (int i = 0; i < names.size(); ++i)
            EXPECT_EQ(rows.field(i).textOr(), texts[i]) << i;
        rows.moveNext();
    }
}

TEST_F(CommandTest, ALongListOfParametersBindsEachValueToItsName)
{
    // Named in the statement in one order, bound in the other, one name used twice in it.
    QStringList names;
    for (int i = 0; i < 40; ++i)
        names << QStringLiteral(":v%1").arg(i);
    // The name :v3 appears twice but is one parameter to SQLite, so one bound value must fill both
    // places.
    const QString sql = QStringLiteral("SELECT %1 || :v3").arg(names.join(QStringLiteral(" || ',' || ")));
    // Builds the same select each time: skip leaves out one value, with -1 leaving out none, and
    // extra adds a name that the statement lacks unless it is empty.
    const auto bound = [&](int skip, const QString& extra) {
        Command select(*m_db, sql);
        select.bind(QStringLiteral("v5"), QStringLiteral("stale"));  // bound again below: the last value holds
        for (int i = 39; i >= 0; --i)
            if (i != skip)
                select.bind(QStringLiteral("v%1").arg(i), QStringLiteral("x%1").arg(i));
        if (!extra.isEmpty())
            select.bind(extra, 1);
        return select;
    };
    QStringList expected;
    for (int i = 0; i < 40; ++i)
        expected << QStringLiteral("x%1").arg(i);
    Recordset rows;
    rows.openStatic(bound(-1, {}));
    // No comma stands before the repeated parameter, so the text ends in "x39x3".
    EXPECT_EQ(rows.field(0).toString(), expected.join(u',') + QStringLiteral("x3"));

    struct Case { int skip; const char* extra; const char* message; };
    // The last case binds 39 real names and one unknown, which makes 40 for 40 parameters, so
    // comparing counts would not find the error. The unknown name is reported before the missing
    // one.
    const Case cases[] = {
        {17, "", "Falta el valor del parámetro :v17"},
        {-1, "nada", "La instrucción no tiene el parámetro :nada"},
        {17, "nada", "La instrucción no tiene el parámetro :nada"},  // as a short list reports it
    };
    for (const Case& c : cases) {
        Recordset failing;
        const NvError error = errorOf([&] { failing.openStatic(bound(c.skip, QString::fromUtf8(c.extra))); });
        EXPECT_EQ(error.number(), dberr::CommandFailed);
        EXPECT_EQ(error.description(), QString::fromUtf8(c.message));
    }
}

TEST_F(CommandTest, ALongCommandRunAgainTakesItsNewValuesAndItsNewNames)
{
    exec(*m_db, QStringLiteral("CREATE TABLE Wide (a, b, c, d, e, f, g, h, i, j)"));
    Command insert(*m_db, QStringLiteral("INSERT INTO Wide VALUES (:a, :b, :c, :d, :e, :f, :g, :h, :i, :j)"));
    const QString columns = QStringLiteral("abcdefghij");
    for (int row = 0; row < 3; ++row) {
        // Binding runs from j back to a, against the order in the statement, so values must be
        // placed by name. Row 1 stores 100 in a and 109 in j.
        for (int c = columns.size() - 1; c >= 0; --c)
            insert.bind(columns.mid(c, 1), row * 100 + c);
        insert.execute();
    }
    EXPECT_EQ(scalar(*m_db, QStringLiteral("SELECT group_concat(a || '/' || j, ' ') FROM Wide")).toString(),
              QStringLiteral("0/9 100/109 200/209"));
    // A name bound after the runs is checked again, as on the first run.
    insert.bind(QStringLiteral("k"), 1);
    EXPECT_EQ(errorOf([&] { insert.execute(); }).description(),
              QStringLiteral("La instrucción no tiene el parámetro :k"));
    // The refused fourth run wrote nothing.
    EXPECT_EQ(scalar(*m_db, QStringLiteral("SELECT count(*) FROM Wide")).toInt64(), 3);
}

TEST_F(CommandTest, TextsRunRowAfterRowAmongManyOthersEachRunTheirOwnStatement)
{
    exec(*m_db, QStringLiteral("CREATE TABLE Runs (n INTEGER, kind TEXT)"));
    // One text kept and run again, one made anew each time with the same words, and
    // more distinct texts than the connection keeps prepared, one after another.
    const QString kept = QStringLiteral("INSERT INTO Runs (n, kind) VALUES (:n, 'kept')");
    for (int row = 0; row < 300; ++row) {
        Command(*m_db, kept).bind(QStringLiteral("n"), row).execute();
        // The words are equal on every pass but the string is built again, so a prepared statement
        // has to be matched by content and not by the string's address.
        Command(*m_db, QStringLiteral("INSERT INTO Runs (n, kind) VALUES (:n, '%1')").arg(QStringLiteral("made")))
            .bind(QStringLiteral("n"), row)
            .execute();
        // No n is below zero, so this changes nothing. Its text differs on every pass, which gives
        // 300 distinct statements to push others out of the prepared set.
        Command(*m_db, QStringLiteral("UPDATE Runs SET n = n + %1 WHERE n < 0").arg(row)).execute();
    }
    // The numbers 0 to 299 add up to 44850. A run that used another text's statement or an old
    // value would alter a count or a sum.
    EXPECT_EQ(scalar(*m_db, QStringLiteral("SELECT group_concat(kind || ':' || c || ':' || s, ' ') FROM "
                                           "(SELECT kind, count(*) AS c, sum(n) AS s FROM Runs GROUP BY kind ORDER BY kind)"))
                  .toString(),
              QStringLiteral("kept:300:44850 made:300:44850"));
}

TEST_F(CommandTest, EngineErrorsAreClassifiedAndNeverAsLockConflicts)
{
    exec(*m_db, QStringLiteral("CREATE UNIQUE INDEX u ON Users (\"User\")"));
    Command(*m_db, QStringLiteral("INSERT INTO Users (\"User\") VALUES ('ana')")).execute();
    struct Case {
        QString sql;
        qint32 number;
    };
    // The cases are a duplicate key, a missing table, a syntax error and two statements in one
    // text, which execute refuses even though both are valid.
    for (const Case& c : {Case{QStringLiteral("INSERT INTO Users (\"User\") VALUES ('ana')"), dberr::IntegrityViolation},
                          Case{QStringLiteral("INSERT INTO Nada VALUES (1)"), dberr::CommandFailed},
                          Case{QStringLiteral("SELEC 1"), dberr::CommandFailed},
                          Case{QStringLiteral("SELECT 1; SELECT 2"), dberr::CommandFailed}}) {
        const NvError error = errorOf([&] { Command(*m_db, c.sql).execute(); });
        EXPECT_EQ(error.number(), c.number) << c.sql.toStdString();
        EXPECT_FALSE(isLockConflict(error));
        EXPECT_FALSE(error.description().isEmpty());
        // SQLite's English goes to the log only.
        EXPECT_FALSE(NvError::shownText(error.description()).contains(QStringLiteral("UNIQUE"))) << c.sql.toStdString();
        EXPECT_FALSE(NvError::shownText(error.description()).contains(QStringLiteral("syntax")));
    }
    // One description carries two parts: shownText gives the part for the user, and loggedText
    // must still hold the engine's own message for whoever reads the log.
    const NvError duplicate = errorOf([&] { Command(*m_db, QStringLiteral("INSERT INTO Users (\"User\") VALUES ('ana')")).execute(); });
    EXPECT_TRUE(NvError::loggedText(duplicate.description()).contains(QStringLiteral("UNIQUE constraint failed")));
}

}  // namespace
}  // namespace nv::db::test
