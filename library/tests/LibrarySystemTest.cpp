#include "library/clsLibrarySystem.h"
#include "runtime/NvError.h"

#include <QHash>
#include <QStringList>
#include <gtest/gtest.h>

namespace nv {
namespace {

// What the fake host was asked to do, shared with the test.
struct HostLog {
    QStringList steps;
    QList<Value> arguments;
};

// A host whose "script" declares procedures one per line: "name" runs fine,
// "name!" raises when run; a line "syntax error" does not compile.
class FakeHost : public ScriptHost {
public:
    FakeHost(HostLog& log, bool failReset) : m_log(log), m_failReset(failReset) {}

    void addCode(const QString& source) override
    {
        m_log.steps << u"add"_qs;
        for (const QString& line : source.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (line == u"syntax error")
                throw NvError(1002, u"syntax"_qs);
            m_procedures.insert(QString(line).remove(QLatin1Char('!')), line.endsWith(QLatin1Char('!')));
        }
    }
    bool hasProcedure(const QString& name) const override { return m_procedures.contains(name); }
    void run(const QString& name, const QList<Value>& arguments) override
    {
        m_log.steps << u"run "_qs + name;
        m_log.arguments = arguments;
        if (m_procedures.value(name))
            throw NvError(500, u"raised by the script"_qs);
    }
    void reset() override
    {
        m_log.steps << u"reset"_qs;
        if (m_failReset)
            throw NvError(501, u"reset"_qs);
    }

private:
    HostLog& m_log;
    bool m_failReset;
    QHash<QString, bool> m_procedures;
};

class LibrarySystemTest : public ::testing::Test {
protected:
    void install(bool failReset = false)
    {
        clsLibrarySystem::setScriptHostFactory(
            [this, failReset] { return std::make_unique<FakeHost>(m_log, failReset); });
    }
    void TearDown() override { clsLibrarySystem::setScriptHostFactory({}); }

    HostLog m_log;
};

TEST_F(LibrarySystemTest, AnswersAsTheContractSays)
{
    struct Case {
        const char* why;
        QString procedure, source;
        int values;
        bool failReset;
        qint16 answer;
        QStringList steps;
    } cases[] = {
        {"runs", u"Main"_qs, u"Main"_qs, 1, false, 1, {u"add"_qs, u"run Main"_qs, u"reset"_qs}},
        {"no values", u"Main"_qs, u"Main"_qs, 0, false, 1, {u"add"_qs, u"run Main"_qs, u"reset"_qs}},
        {"three values", u"Main"_qs, u"Main"_qs, 3, false, 1, {u"add"_qs, u"run Main"_qs, u"reset"_qs}},
        {"four values", u"Main"_qs, u"Main"_qs, 4, false, -1, {u"add"_qs, u"reset"_qs}},
        {"missing", u"Other"_qs, u"Main"_qs, 1, false, -1, {u"add"_qs}},
        {"no compile", u"Main"_qs, u"Main\nsyntax error"_qs, 1, false, -1, {u"add"_qs}},
        {"raises", u"Main"_qs, u"Main!"_qs, 1, false, -1, {u"add"_qs, u"run Main"_qs, u"reset"_qs}},
        {"reset fails", u"Main"_qs, u"Main"_qs, 1, true, -1, {u"add"_qs, u"run Main"_qs, u"reset"_qs}},
    };
    for (const Case& c : cases) {
        install(c.failReset);
        m_log = {};
        QList<Value> values;
        for (int i = 0; i < c.values; ++i)
            values << Value(i);
        EXPECT_EQ(clsLibrarySystem::ExecuteSub(c.procedure, c.source, values), c.answer) << c.why;
        EXPECT_EQ(m_log.steps, c.steps) << c.why;
    }
}

TEST_F(LibrarySystemTest, AnObjectReachesTheProcedureAsTheSameInstance)
{
    install();
    const auto connection = std::make_shared<QString>(u"database connection"_qs);
    EXPECT_EQ(clsLibrarySystem::ExecuteSub(u"Main"_qs, u"Main"_qs, {Value::object(connection)}), 1);
    ASSERT_EQ(m_log.arguments.size(), 1);
    EXPECT_EQ(m_log.arguments[0].toObject<QString>(), connection);
}

TEST_F(LibrarySystemTest, WithoutAHostTheCallRaises)
{
    try {
        clsLibrarySystem::ExecuteSub(u"Main"_qs, u"Main"_qs, {});
        FAIL() << "no error";
    } catch (const NvError& e) {
        EXPECT_EQ(e.number(), 429);
        EXPECT_EQ(e.source(), u"clsLibrarySystem.ExecuteSub"_qs);
    }
}

}  // namespace
}  // namespace nv
