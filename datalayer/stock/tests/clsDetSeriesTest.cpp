/*
 * Tests the list of serials on a document line: access by position, removal, and the XML form. The
 * list keeps items in the order they were added, does not look for duplicates, and leaves out
 * nothing on account of a deletion mark. Loading adds to what is there instead of replacing it.
 */
#include "datalayer/stock/clsDetSeries.h"

#include "datalayer/frame/XmlNode.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

namespace nv::test {
namespace {

// The inner serial gets ten times the line's number, so a test can tell the two apart: item 2
// holds serial 20.
std::shared_ptr<clsDetSerie> lineSerial(qint32 id, const QString& serie, bool marked = false)
{
    auto item = std::make_shared<clsDetSerie>();
    item->setID_DETSERIE(id);
    item->setTAG_FOR_DELETE(marked);
    item->ID_SERIE()->setSerie(serie);
    item->ID_SERIE()->setID_SERIE(id * 10);
    return item;
}

TEST(DetSeriesTest, PositionsOfAList)
{
    clsDetSeries list;
    EXPECT_EQ(list.Count(), 0);
    // Positions outside the list give no object, and removing one does nothing.
    EXPECT_FALSE(list.Item(1));
    list.Remove(1);
    const auto first = list.add(lineSerial(1, u"A"_qs));
    const auto second = list.add(lineSerial(2, u"B"_qs, true));
    list.add(lineSerial(3, u"C"_qs));
    list.add(first);  // the same item twice is listed twice
    EXPECT_EQ(list.Count(), 4);  // marked items count
    EXPECT_FALSE(list.Item(0));
    EXPECT_FALSE(list.Item(5));

    // The later items move up one place, so C is now second. The removed item itself is untouched:
    // its mark and number stay as they were.
    list.Remove(2);
    EXPECT_EQ(list.Item(2)->ID_DETSERIE(), 3);
    EXPECT_TRUE(second->TAG_FOR_DELETE());
    EXPECT_EQ(second->ID_DETSERIE(), 2);
    EXPECT_EQ(list.Count(), 3);

    const clsDetRangoSerie range;
    EXPECT_EQ(range.ID_DETRANGO_SERIE(), 0);
    EXPECT_EQ(range.SerieInicial(), QString());
    EXPECT_FALSE(range.TAG_FOR_DELETE());
    EXPECT_EQ(clsDetSerie().ID_SERIE()->ID_SERIE(), 0);
}

TEST(DetSeriesTest, TheXmlFormAppendsToTheItemsHeld)
{
    clsDetSeries list;
    list.add(lineSerial(1, u"A"_qs));
    list.add(lineSerial(2, u"B"_qs, true));
    XmlNode xml;
    list.SaveXML(&xml);
    EXPECT_TRUE(xml.NodeXml().startsWith(u"<clsDetseries><clsDetSerie><ID_DETSERIE>1</ID_DETSERIE>"_qs));

    clsDetSeries loaded;
    // Held before the load, so the two items read must follow at positions 2 and 3.
    loaded.add(lineSerial(9, u"Z"_qs));
    XmlNode in;
    in.SetNodeXml(xml.NodeXml());
    loaded.LoadXML(&in);
    ASSERT_EQ(loaded.Count(), 3);
    EXPECT_EQ(loaded.Item(2)->ID_DETSERIE(), 1);
    EXPECT_EQ(loaded.Item(3)->ID_SERIE()->Serie(), u"B");
    EXPECT_EQ(loaded.Item(3)->ID_SERIE()->ID_SERIE(), 20);
    EXPECT_TRUE(loaded.Item(3)->TAG_FOR_DELETE());

    XmlNode empty;
    // An empty list still writes its node, so a reader finds the name it looks for.
    clsDetSeries().SaveXML(&empty);
    EXPECT_EQ(empty.NodeXml().trimmed(), u"<clsDetseries/>");
}

}  // namespace
}  // namespace nv::test
