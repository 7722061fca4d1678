/*
 * Exercises clsVelorAppConfig on real files in a temporary folder. The usual path is to write a
 * file, open it, change the document in memory, save, and compare the bytes read back, so the
 * expectations fix indentation and attribute order as well as content. Several tests also change
 * the file name between calls, since opening and saving both follow the name set last. Each test
 * gets a new fixture, so neither files nor a held document carry over.
 */
#include "library/clsVelorAppConfig.h"
#include "library/clsLibraryXML.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace nv {
namespace {

class AppConfigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Opening a QFile for writing creates the file but not its folder, so conf has to exist
        // before any test writes or saves there.
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("conf")));
        m_config.setAppName(QStringLiteral("norvanta"));
        m_config.setFilename(QStringLiteral("conf/norvanta.conf"));
    }

    // CfAppAddFile is given such full paths in these tests, while setFilename takes names relative
    // to the folder.
    QString path(const QString& relative) const { return m_dir.filePath(relative); }

    // The function returns void because ASSERT_TRUE needs that, and a failed assertion leaves only
    // this function, not the calling test. WriteOnly truncates, so a second write replaces the
    // earlier content, and the QFile destructor closes the file before anything reads it.
    void write(const QString& relative, const QByteArray& xml) const
    {
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xml);
    }

    QByteArray read(const QString& relative) const
    {
        QFile file(path(relative));
        // The marker keeps a file that cannot be opened apart from an empty one when bytes are
        // compared.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Opens a configuration file holding the given text.
    bool open(const QByteArray& xml)
    {
        // The text goes to a fixed name while CfAppOpen reads the name set last, so this helper
        // only fits while the name from SetUp is in force.
        write(QStringLiteral("conf/norvanta.conf"), xml);
        return m_config.CfAppOpen();
    }

    // Reads back the fixed name too. A failed save is recorded but does not stop the read, which
    // then returns whatever the file held before.
    QByteArray saved()
    {
        EXPECT_TRUE(m_config.CfAppSave());
        return read(QStringLiteral("conf/norvanta.conf"));
    }

    QTemporaryDir m_dir;
    // Must stay declared after m_dir: members are initialised in declaration order and this one
    // takes the folder's path.
    clsVelorAppConfig m_config{m_dir.path()};
};

// QDomDocument holds an XML declaration as a processing instruction node, so a declaration counts
// as the first node and is refused just like a comment.
TEST_F(AppConfigTest, OpenNeedsAFileWhoseFirstNodeIsTheApplicationsRoot)
{
    struct Case {
        const char* why;
        QByteArray xml;
        bool opens;
    } cases[] = {
        {"plain root", "<norvanta><S/></norvanta>", true},
        {"declaration first", "<?xml version=\"1.0\"?>\n<norvanta/>", false},
        {"comment first", "<!-- settings --><norvanta/>", false},
        {"instruction first", "<?style x?><norvanta/>", false},
        {"document type", "<!DOCTYPE norvanta><norvanta/>", false},
        {"root differs in case", "<Norvanta/>", false},
        {"not XML", "<norvanta><S></norvanta>", false},
    };
    // The same object serves all cases. The plain root comes first, so the refused case after it
    // starts with a document held and must lose it.
    for (const Case& c : cases) {
        EXPECT_EQ(open(c.xml), c.opens) << c.why;
        // A refused file leaves the object without a document.
        EXPECT_EQ(m_config.CfAppAddKey(u"S"_qs, u"K"_qs, u"p"_qs, u"v"_qs), c.opens) << c.why;
    }
}

TEST_F(AppConfigTest, WithoutAFileNothingIsHeldAndNothingIsWritten)
{
    // A separate object is needed because the fixture's one already has a file name.
    clsVelorAppConfig config(m_dir.path());
    config.setAppName(u"norvanta"_qs);
    EXPECT_FALSE(config.CfAppOpen());  // no file name
    config.setFilename(u"conf/absent.conf"_qs);
    EXPECT_FALSE(config.CfAppOpen());
    EXPECT_FALSE(config.CfAppSave());
    EXPECT_FALSE(config.CfAppAddKey(u"S"_qs, u"K"_qs, u"p"_qs, u"v"_qs));
    EXPECT_FALSE(config.CfAppDelete(u"S"_qs, u"K"_qs, u"p"_qs));
    EXPECT_FALSE(config.CfAppAddFile(path(u"conf/absent.conf"_qs)));
    // The refused save must not leave even an empty file behind.
    EXPECT_FALSE(QFile::exists(path(u"conf/absent.conf"_qs)));
}

// A pipe nobody writes to would keep the read waiting for ever: like a folder
// or a missing file, it is no file to open or merge.
TEST_F(AppConfigTest, OnlyARegularFileIsReadOrMerged)
{
    // A document is held first, so that a false below comes from the other file and not from
    // having nothing to merge into.
    ASSERT_TRUE(open("<norvanta/>"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(u"conf/pipe.conf"_qs)).constData(), 0600), 0);
    for (const QString& other : {path(u"conf/pipe.conf"_qs), path(u"conf"_qs), path(u"conf/absent.conf"_qs)}) {
        SCOPED_TRACE(other.toStdString());
        EXPECT_FALSE(m_config.CfAppAddFile(other));
    }
    // The same pipe is now the configuration's own file, which takes the opening path instead of
    // the merging one.
    m_config.setFilename(u"conf/pipe.conf"_qs);
    EXPECT_FALSE(m_config.CfAppOpen());
}

TEST_F(AppConfigTest, AMissingFileKeepsTheDocumentHeldButABrokenOneDropsIt)
{
    ASSERT_TRUE(open("<norvanta/>"));
    m_config.setFilename(u"conf/other.conf"_qs);
    EXPECT_FALSE(m_config.CfAppOpen());
    // Adding a key succeeds only with a document held, so this shows that the one read from
    // norvanta.conf survived the failed open.
    EXPECT_TRUE(m_config.CfAppAddKey(u"S"_qs, u"K"_qs, u"p"_qs, u"v"_qs));

    // The file now exists but does not parse, and the held document goes. Were it kept, the save
    // below would write the contents of norvanta.conf over other.conf.
    write(u"conf/other.conf"_qs, "<norvanta><broken></norvanta>");
    EXPECT_FALSE(m_config.CfAppOpen());
    EXPECT_FALSE(m_config.CfAppAddKey(u"S"_qs, u"K"_qs, u"p"_qs, u"v"_qs));
    EXPECT_FALSE(m_config.CfAppSave());
    EXPECT_EQ(read(u"conf/other.conf"_qs), QByteArray("<norvanta><broken></norvanta>"));
}

TEST_F(AppConfigTest, AddKeyChangesEveryKeyOfThatNameOrAppendsOne)
{
    ASSERT_TRUE(open("<norvanta>\n"
                     "  <UserSettings LogoShow=\"1\" LogoFilename=\"logo.png\"/>\n"
                     "  <S>\n"
                     "    <K1 PropName=\"p\" PropValue=\"old\"/>\n"
                     "    <!-- second copy -->\n"
                     "    <K3 PropValue=\"x\" PropName=\"p\"/>\n"
                     "    <K4 PropName=\"q\"/>\n"
                     "  </S>\n"
                     "</norvanta>\n"));
    EXPECT_TRUE(m_config.CfAppAddKey(u"S"_qs, u"K2"_qs, u"p"_qs, u"v"_qs));      // both p keys, no K2
    EXPECT_TRUE(m_config.CfAppAddKey(u"S"_qs, u"K5"_qs, u"r"_qs, u"new"_qs));    // appended to S
    EXPECT_TRUE(m_config.CfAppAddKey(u"T"_qs, u"Key"_qs, u"a"_qs, u"b"_qs));     // new last section
    EXPECT_TRUE(m_config.CfAppAddKey(u"S"_qs, u"Other"_qs, u"q"_qs, u"1"_qs));   // PropValue added
    // A name with a blank is no valid XML element name. The call fails without leaving a trace:
    // the saved text has neither a new section nor a new key from these two calls.
    EXPECT_FALSE(m_config.CfAppAddKey(u"bad name"_qs, u"K"_qs, u"z"_qs, u"1"_qs));
    EXPECT_FALSE(m_config.CfAppAddKey(u"S"_qs, u"bad name"_qs, u"z"_qs, u"1"_qs));
    // K3 was read with PropValue first and is written with PropName first, while UserSettings
    // keeps LogoShow before LogoFilename, which alphabetical order would swap. The comment inside
    // S survives the changes.
    EXPECT_EQ(saved(), QByteArray("<norvanta>\n"
                                  "  <UserSettings LogoShow=\"1\" LogoFilename=\"logo.png\"/>\n"
                                  "  <S>\n"
                                  "    <K1 PropName=\"p\" PropValue=\"v\"/>\n"
                                  "    <!-- second copy -->\n"
                                  "    <K3 PropName=\"p\" PropValue=\"v\"/>\n"
                                  "    <K4 PropName=\"q\" PropValue=\"1\"/>\n"
                                  "    <K5 PropName=\"r\" PropValue=\"new\"/>\n"
                                  "  </S>\n"
                                  "  <T>\n"
                                  "    <Key PropName=\"a\" PropValue=\"b\"/>\n"
                                  "  </T>\n"
                                  "</norvanta>\n"));
}

TEST_F(AppConfigTest, DeleteRemovesEveryKeyOfThatName)
{
    ASSERT_TRUE(open("<norvanta><S><A PropName=\"p\"/><B PropName=\"q\"/><C PropName=\"p\"/></S></norvanta>"));
    // Only PropName selects: no element is called "ignored", yet A and C go because both carry
    // "p". In the next call the element name B exists, but without a matching PropName nothing is
    // removed.
    EXPECT_TRUE(m_config.CfAppDelete(u"S"_qs, u"ignored"_qs, u"p"_qs));
    EXPECT_FALSE(m_config.CfAppDelete(u"S"_qs, u"B"_qs, u"absent"_qs));
    EXPECT_FALSE(m_config.CfAppDelete(u"Absent"_qs, u"B"_qs, u"q"_qs));
    EXPECT_EQ(saved(), QByteArray("<norvanta>\n  <S>\n    <B PropName=\"q\"/>\n  </S>\n</norvanta>\n"));
}

TEST_F(AppConfigTest, AddFileMergesTheKeysOfAnotherFileInOrder)
{
    ASSERT_TRUE(open("<norvanta><Old><K PropName=\"k\" PropValue=\"1\"/></Old></norvanta>"));
    // Only keys travel. The Style attribute and the comment of First are missing from the result,
    // and K2 finds "k" already in Old, so the existing K takes the value 9 and keeps its element
    // name.
    write(u"extra.conf"_qs,
          "<norvanta>\n"
          "  <First Style=\"x\"><A PropName=\"a\" PropValue=\"1\"/><!-- c --><B PropName=\"b\" PropValue=\"2\"/>"
          "</First>\n"
          "  <Second><C PropName=\"c\" PropValue=\"3\"/></Second>\n"
          "  <Old><K2 PropName=\"k\" PropValue=\"9\"/></Old>\n"
          "</norvanta>");
    EXPECT_TRUE(m_config.CfAppAddFile(path(u"extra.conf"_qs)));
    EXPECT_EQ(saved(), QByteArray("<norvanta>\n"
                                  "  <Old>\n"
                                  "    <K PropName=\"k\" PropValue=\"9\"/>\n"
                                  "  </Old>\n"
                                  "  <First>\n"
                                  "    <A PropName=\"a\" PropValue=\"1\"/>\n"
                                  "    <B PropName=\"b\" PropValue=\"2\"/>\n"
                                  "  </First>\n"
                                  "  <Second>\n"
                                  "    <C PropName=\"c\" PropValue=\"3\"/>\n"
                                  "  </Second>\n"
                                  "</norvanta>\n"));
}

TEST_F(AppConfigTest, AddFileMergesNothingFromFilesWithoutKeys)
{
    const QByteArray original = "<norvanta><S><K PropName=\"k\" PropValue=\"1\"/></S></norvanta>";
    ASSERT_TRUE(open(original));
    struct Case {
        const char* why;
        // A section without keys counts as nothing merged, and it is not created empty either.
        QByteArray xml;
    } cases[] = {
        {"sections with attributes only", "<norvanta><UserSettings LogoShow=\"0\"/><Empty></Empty></norvanta>"},
        {"other application", "<other><S><K PropName=\"k\" PropValue=\"2\"/></S></other>"},
        {"declaration first", "<?xml version=\"1.0\"?><norvanta><S><K PropName=\"k\" PropValue=\"2\"/></S></norvanta>"},
        {"not XML", "<norvanta><S>"},
    };
    for (const Case& c : cases) {
        write(u"extra.conf"_qs, c.xml);
        EXPECT_FALSE(m_config.CfAppAddFile(path(u"extra.conf"_qs))) << c.why;
    }
    EXPECT_FALSE(m_config.CfAppAddFile(path(u"absent.conf"_qs)));
    // One save after all the cases is enough, since changes add up in memory: a value 2 or a
    // UserSettings section from any of them would show here.
    EXPECT_EQ(saved(), QByteArray("<norvanta>\n  <S>\n    <K PropName=\"k\" PropValue=\"1\"/>\n  </S>\n</norvanta>\n"));
}

TEST_F(AppConfigTest, DeepNestingIsRefusedAndALargeMergeFindsEachKeyDirectly)
{
    // The root adds a level, so a depth of MaxXmlDepth - 1 makes exactly MaxXmlDepth nested
    // elements.
    const auto nested = [](int depth) {
        return "<norvanta>" + QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth) + "</norvanta>";
    };
    EXPECT_TRUE(open(nested(MaxXmlDepth - 1)));
    EXPECT_FALSE(open(nested(200000)));

    // Many sections, each key new and then each one changed: the merge finds each key directly.
    constexpr int Sections = 20000;
    // S0 exists beforehand with an old value, so the first merge changes one key and adds 19999,
    // and the second changes all 20000. Scanning the sections for each key would cost about 200
    // million name comparisons in that second merge.
    ASSERT_TRUE(open("<norvanta><S0><K PropName=\"k\" PropValue=\"old\"/></S0></norvanta>"));
    QByteArray extra = "<norvanta>";
    for (int i = 0; i < Sections; ++i)
        extra += "<S" + QByteArray::number(i) + "><K PropName=\"k\" PropValue=\"" + QByteArray::number(i) +
                 "\"/></S" + QByteArray::number(i) + ">";
    write(u"extra.conf"_qs, extra + "</norvanta>");
    EXPECT_TRUE(m_config.CfAppAddFile(path(u"extra.conf"_qs)));
    EXPECT_TRUE(m_config.CfAppAddFile(path(u"extra.conf"_qs)));
    const QByteArray text = saved();
    EXPECT_EQ(text.count("<K "), Sections) << "a key merged twice is changed, not added again";
    EXPECT_TRUE(text.contains("<S0>\n    <K PropName=\"k\" PropValue=\"0\"/>"));
    EXPECT_TRUE(text.contains("<S19999>\n    <K PropName=\"k\" PropValue=\"19999\"/>"));
}

TEST_F(AppConfigTest, SaveWritesWhereTheFileNameNowPoints)
{
    ASSERT_TRUE(open("<norvanta/>"));
    m_config.setFilename(u"conf\\copy.conf"_qs);  // a name written with the other platform's separator
    EXPECT_TRUE(m_config.CfAppSave());
    // With "/" as separator a backslash is an ordinary file name character, so finding the copy
    // inside conf shows that the name was converted.
    EXPECT_EQ(read(u"conf/copy.conf"_qs), QByteArray("<norvanta/>\n"));
    // Saving does not create missing folders.
    m_config.setFilename(u"nofolder/norvanta.conf"_qs);
    EXPECT_FALSE(m_config.CfAppSave());

    // The saved file opens again: no declaration is put before the root.
    m_config.setFilename(u"conf/copy.conf"_qs);
    EXPECT_TRUE(m_config.CfAppOpen());
}

}  // namespace
}  // namespace nv
