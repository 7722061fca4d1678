/*
 * Checks how list layout files are read, refused and partly rewritten, and how a list behaves on
 * them. The tests on reading and faults derive a file from the shared sample, then load it
 * directly or bind it to a ctlListRecord. A fault takes two routes: load throws an NvError, while
 * Showme turns it into a prompt and an empty list. The last test runs the default layout against
 * the shared year database.
 */
#include "controls/lists/ListLayout.h"
#include "controls/lists/ctlListRecord.h"
#include "controls/lists/tests/ListsTestSupport.h"
#include "platform/install/InstallPaths.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTabBar>
#include <QTreeView>

namespace nv::test {
namespace {

class ListLayoutTest : public ListsTest {};

TEST_F(ListLayoutTest, ReadsTheFileAndWritesOnlyTheLineLimitBack)
{
    const QString path = writeLayout();
    // The second argument asks for the Tabs section as well; with false a file without Tabs still
    // loads.
    const ListLayout layout = ListLayout::load(path, true);
    EXPECT_EQ(layout.caption, u"Muestras"_qs);
    EXPECT_EQ(layout.key, u"Codigo"_qs);
    EXPECT_EQ(layout.lineLimit, 1000);
    ASSERT_EQ(layout.columns.size(), 5);
    EXPECT_EQ(layout.columns[2].field, u"Importe"_qs);
    EXPECT_EQ(layout.columns[2].widthPercent, 20);
    EXPECT_EQ(layout.columns[2].alignment, 1);
    ASSERT_EQ(layout.tabs.size(), 2);
    EXPECT_EQ(layout.tabs[0].tabFieldname, u"Grupo"_qs);
    EXPECT_EQ(layout.tabs[1].tabDefValue, u"'%'"_qs);
    EXPECT_TRUE(layout.filtersXml.startsWith(u"<Filters>"_qs));
    EXPECT_TRUE(layout.filtersXml.contains(u"fltName=\"Grupo\""_qs));

    // Zero and negative limits must survive the round trip as written, neither clamped nor
    // replaced by a default. Each pass rewrites the same file, so repeated saves are covered too.
    for (const qint32 limit : {250, 0, -3}) {
        ASSERT_TRUE(ListLayout::saveLineLimit(path, limit));
        const ListLayout again = ListLayout::load(path, true);
        EXPECT_EQ(again.lineLimit, limit);
        EXPECT_EQ(again.columns.size(), layout.columns.size());
        EXPECT_EQ(again.source, layout.source);
        EXPECT_EQ(again.tabs.size(), 2);
        EXPECT_EQ(again.filtersXml, layout.filtersXml);
    }

    // Saving only edits an existing file: on a missing path it returns false and leaves no new
    // file behind.
    const QString missing = m_dir.filePath(u"nada.conf"_qs);
    EXPECT_FALSE(ListLayout::saveLineLimit(missing, 5));
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(ListLayoutTest, MalformedFilesAreRefusedWithTheirFault)
{
    struct Case {
        const char* what;
        QList<std::pair<QString, QString>> changes;
    };
    // Each case spoils one thing in a valid sample. For instance 99999999999 is a well-formed
    // number but exceeds 2147483647, the largest qint32, and must be refused, not wrapped.
    const Case cases[] = {
        {"not XML", {{u"</lrfmt>"_qs, u""_qs}}},
        {"no lrfmt", {{u"<lrfmt "_qs, u"<LRFMT "_qs}, {u"</lrfmt>"_qs, u"</LRFMT>"_qs}}},
        {"columns in lower case", {{u"<Columns>"_qs, u"<columns>"_qs}, {u"</Columns>"_qs, u"</columns>"_qs}}},
        {"no Filters", {{u"<Filters>"_qs, u"<Filtros>"_qs}, {u"</Filters>"_qs, u"</Filtros>"_qs}}},
        {"no Tabs", {{u"<Tabs>"_qs, u"<Pestanas>"_qs}, {u"</Tabs>"_qs, u"</Pestanas>"_qs}}},
        {"limit no number", {{u"ListMaxLineas=\"1000\""_qs, u"ListMaxLineas=\"mil\""_qs}}},
        {"limit empty", {{u"ListMaxLineas=\"1000\""_qs, u"ListMaxLineas=\"\""_qs}}},
        {"limit too large", {{u"ListMaxLineas=\"1000\""_qs, u"ListMaxLineas=\"99999999999\""_qs}}},
        {"alignment out of range", {{u"ColAligment=\"1\" ColFieldname=\"Importe\""_qs, u"ColAligment=\"40000\" ColFieldname=\"Importe\""_qs}}},
        {"text among columns", {{u"<!-- comments between entries are allowed -->"_qs, u"texto"_qs}}},
    };
    for (const Case& c : cases) {
        const NvError error = errorOf([&] { ListLayout::load(writeLayout(c.changes), true); });
        EXPECT_NE(error.number(), 0) << c.what;
        EXPECT_TRUE(error.description().contains(u"layout.conf"_qs)) << c.what;
    }
    // The single list reads no Tabs.
    EXPECT_NO_THROW(ListLayout::load(writeLayout({{u"<Tabs>"_qs, u"<Otros>"_qs}, {u"</Tabs>"_qs, u"</Otros>"_qs}}), false));
}

TEST_F(ListLayoutTest, AMalformedFileGetsTheMessageAndTheDefaults)
{
    ctlListRecord list;
    bind(list, writeLayout());
    list.Showme();
    // The good load comes first, so the zero row, column and tab counts below prove that old
    // content was cleared.
    ASSERT_EQ(list.rows().rowCount(), 5);

    bind(list, writeLayout({{u"ListMaxLineas=\"1000\""_qs, u"ListMaxLineas=\"x\""_qs}}));
    // The answer is queued beforehand because the prompt is raised and answered inside Showme.
    m_prompts->thenAnswer(Prompter::Answer::Ok);
    list.Showme();
    ASSERT_EQ(m_prompts->asked().size(), 1);
    EXPECT_EQ(m_prompts->asked()[0].text, u"no se puede cargar configuracion del listado"_qs);
    EXPECT_EQ(m_prompts->asked()[0].title, QString());
    EXPECT_EQ(list.rows().rowCount(), 0);
    EXPECT_EQ(list.rows().columnCount(), 0);
    EXPECT_EQ(list.lineLimit(), 1000);
    EXPECT_EQ(list.tabStrip(0)->count(), 0);
    EXPECT_EQ(list.findChild<QLabel*>(u"Label1"_qs)->text(), u"Limitar lineas a 1000"_qs);
    // The fault is told through the prompt alone; the UI error handler must stay silent.
    EXPECT_TRUE(m_errors.isEmpty());

    bind(list, m_dir.filePath(u"falta.conf"_qs));
    m_prompts->thenAnswer(Prompter::Answer::Ok);
    list.Showme();
    EXPECT_EQ(m_prompts->asked().size(), 2);
}

TEST_F(ListLayoutTest, NamesResolveInTheResourceFolder)
{
    const QString resources = installPaths().resourceDir();
    // An empty name falls back to the default layout, a relative one is joined to the resource
    // folder with backslashes turned to slashes, and an absolute one passes unchanged.
    EXPECT_EQ(ListLayout::resolvePath({}), resources + u"/conf/lrfmt.conf"_qs);
    EXPECT_EQ(ListLayout::resolvePath(u"conf\\xlfact.conf"_qs), resources + u"/conf/xlfact.conf"_qs);
    EXPECT_EQ(ListLayout::resolvePath(u"/datos/x.conf"_qs), u"/datos/x.conf"_qs);
}

TEST_F(ListLayoutTest, TheShippedDefaultLayoutListsTheYearsJournal)
{
    const QString conf = installPaths().resourceFile(u"conf"_qs);
    QDir().mkpath(conf);
    // QFile::copy never overwrites, so a file already there would make it fail.
    QFile::remove(conf + u"/lrfmt.conf"_qs);
    ASSERT_TRUE(QFile::copy(QStringLiteral(NV_SOURCE_RESOURCES "/conf/lrfmt.conf"), conf + u"/lrfmt.conf"_qs));
    // Amounts are stored in ten-thousandths: 1000000 / 10000 gives the 100.00 expected in column
    // 4.
    exec(u"INSERT INTO Partidas (CONTROL, Partida, Tipo, Fecha, Congra, Cargos, Abonos) VALUES "
         "('P1', '       1', '1', '2024-03-05', 'Apertura', 1000000, 1000000)"_qs);

    ctlListRecord list;
    bind(list, {});
    list.Showme();
    EXPECT_TRUE(m_errors.isEmpty()) << (m_errors.isEmpty() ? std::string() : m_errors[0].description().toStdString());
    EXPECT_EQ(list.lrConfigFileName(), conf + u"/lrfmt.conf"_qs);
    EXPECT_EQ(list.tabStrip(1)->count(), 13);
    EXPECT_GE(list.tabStrip(0)->count(), 1);
    ASSERT_EQ(list.rows().rowCount(), 1);
    EXPECT_EQ(list.rows().keyAt(0), u"P1"_qs);
    EXPECT_EQ(list.rows().cell(0, 2), u"05/03/2024"_qs);
    EXPECT_EQ(list.rows().cell(0, 4), u"100.00"_qs);

    // Changing the tab refilters at once, without another Showme: the row dated 5 March vanishes
    // under April and returns under March.
    list.tabStrip(1)->setCurrentIndex(4);  // April
    EXPECT_EQ(list.rows().rowCount(), 0);
    list.tabStrip(1)->setCurrentIndex(3);  // March
    EXPECT_EQ(list.rows().rowCount(), 1);
    // The company outlives this test and SetUp rebuilds only Muestras, so the row added to
    // Partidas is removed here.
    exec(u"DELETE FROM Partidas WHERE CONTROL = 'P1'"_qs);
}

}  // namespace
}  // namespace nv::test
