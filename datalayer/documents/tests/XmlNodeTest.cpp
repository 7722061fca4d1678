/*
 * Checks how XmlNode builds, walks and replaces XML, and how data items save themselves to a node
 * and load back from it. The XmlNodeTest cases work on the cursor alone: creating, entering and
 * leaving nodes, and what a failed call leaves in place. The ItemXmlTest cases pass the text of
 * one node to a second one, so that loading depends on the XML and not on shared objects, and they
 * record reported errors instead of showing them.
 */
#include "datalayer/frame/XmlNode.h"
#include "datalayer/cash/clsFlujos.h"
#include "datalayer/stock/clsMarcas.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "platform/errors/ErrorReporter.h"
#include "platform/errors/RecordingErrorReporter.h"

#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

namespace nv::test {
namespace {

TEST(XmlNodeTest, BuildsNestedNodesAndReadsValuesBack)
{
    XmlNode xml;
    xml.CreateNode(u"clsDetalles"_qs);
    xml.EnterNode(u"clsDetalles"_qs);
    xml.CreateNode(u"linea"_qs);
    xml.CreateNode(u"linea"_qs);
    // CreateNode leaves the cursor where it was, which is why both nodes became siblings and this
    // step is needed to write inside one.
    xml.EnterNode(u"linea"_qs);  // the last one of that name
    xml.WriteValue(u"Cantidad"_qs, u"2"_qs);
    EXPECT_EQ(xml.NodeName(), u"linea");
    EXPECT_EQ(xml.ReadValue(u"Cantidad"_qs), u"2");
    EXPECT_EQ(xml.ReadValue(u"Falta"_qs), QString());
    xml.EnterNode(u"Falta"_qs);
    EXPECT_EQ(xml.NodeName(), u"linea") << "entering a missing node stays put";
    // Two calls climb from linea to the top; the third finds nothing above and must stay there,
    // where the name is empty and NodeXml gives the whole text.
    xml.LeaveNode();
    xml.LeaveNode();
    xml.LeaveNode();
    EXPECT_EQ(xml.NodeName(), QString());
    EXPECT_EQ(xml.NodeXml(), u"<clsDetalles><linea/><linea><Cantidad>2</Cantidad></linea></clsDetalles>");

    // The lambda turns the raised error into its number, or 0 when nothing is raised. The cursor
    // is at the top and a root exists, so a second root has to be refused.
    EXPECT_EQ(
        [&] {
            try {
                xml.CreateNode(u"otraRaiz"_qs);
            } catch (const NvError& e) {
                return e.number();
            }
            return 0;
        }(),
        rt::InvalidArgument);
}

TEST(XmlNodeTest, SetNodeXmlReplacesTheCurrentNodeAndRefusesBrokenText)
{
    XmlNode xml;
    xml.SetNodeXml(u"<a><b>1</b><c>&lt;x&amp;y&gt;</c></a>"_qs);
    xml.EnterNode(u"a"_qs);
    EXPECT_EQ(xml.ReadValue(u"c"_qs), u"<x&y>");
    xml.EnterNode(u"b"_qs);
    // The cursor is on b, so b itself is replaced and the cursor ends on d; its parent then has d
    // and no longer b.
    xml.SetNodeXml(u"<d>2</d>"_qs);
    EXPECT_EQ(xml.NodeName(), u"d");
    xml.LeaveNode();
    EXPECT_EQ(xml.ReadValue(u"d"_qs), u"2");
    EXPECT_EQ(xml.ReadValue(u"b"_qs), QString());

    // The text is rejected before the cursor or the node changes, so the name is still a.
    EXPECT_THROW(xml.SetNodeXml(u"<roto>"_qs), NvError);
    EXPECT_EQ(xml.NodeName(), u"a");
}

// The reporter is declared before the scope because members are built in order and the scope takes
// it.
class ItemXmlTest : public ::testing::Test {
protected:
    std::shared_ptr<RecordingErrorReporter> m_reporter = std::make_shared<RecordingErrorReporter>();
    ErrorReporterScope m_scope{m_reporter};
};

TEST_F(ItemXmlTest, ABrandRoundTripsThroughItsNode)
{
    clsMarca saved;
    saved.setMarca(u"05"_qs);
    saved.setNombre(u"Peña & Hijos <S.A.>"_qs);
    saved.setUser(u"ana"_qs);
    saved.setDateEdit(QDate(2024, 2, 29));
    XmlNode out;
    EXPECT_EQ(saved.SaveXML(&out), 0);
    // The ampersand and the opening bracket are escaped while the closing one stays as typed, and
    // the date is written day first.
    EXPECT_EQ(out.NodeXml(), u"<clsMarca><Marca>05</Marca><Nombre>Peña &amp; Hijos &lt;S.A.>"
                             "</Nombre><User>ana</User><DateEdit>29/02/2024</DateEdit></clsMarca>");

    XmlNode in;
    in.SetNodeXml(out.NodeXml());
    clsMarca loaded;
    EXPECT_EQ(loaded.LoadXML(&in), 0);
    EXPECT_EQ(loaded.Marca(), u"05");
    EXPECT_EQ(loaded.Nombre(), saved.Nombre());
    EXPECT_EQ(loaded.User(), u"ana");
    EXPECT_EQ(loaded.DateEdit(), QDate(2024, 2, 29));

    // A node of another class is not read; no node object does nothing.
    clsFlujo other;
    XmlNode again;
    again.SetNodeXml(out.NodeXml());
    other.LoadXML(&again);
    EXPECT_EQ(other.Flujo(), QString());
    EXPECT_EQ(saved.SaveXML(nullptr), 0);
    EXPECT_EQ(loaded.LoadXML(nullptr), 0);
}

TEST_F(ItemXmlTest, ADocumentTypeCarriesItsCashFlowConceptAsANestedNode)
{
    auto flujo = std::make_shared<clsFlujo>();
    flujo->setFlujo(u"01"_qs);
    flujo->setNombre(u"Ventas"_qs);
    clsTipoTransaccion saved;
    saved.setCodigo(u"70"_qs);
    saved.setNaturaleza(1);
    saved.setAppcxc(true);
    saved.setDefFlujoEfectivo(flujo);
    XmlNode out;
    saved.SaveXML(&out);

    XmlNode in;
    in.SetNodeXml(out.NodeXml());
    clsTipoTransaccion loaded;
    loaded.LoadXML(&in);
    EXPECT_EQ(loaded.Codigo(), u"70");
    EXPECT_EQ(loaded.Naturaleza(), 1);
    EXPECT_TRUE(loaded.Appcxc());
    EXPECT_FALSE(loaded.Appcxp());
    // An assertion that stops the test, since the next line dereferences the pointer.
    ASSERT_NE(loaded.DefFlujoEfectivo(), nullptr);
    EXPECT_EQ(loaded.DefFlujoEfectivo()->Nombre(), u"Ventas");
}

TEST_F(ItemXmlTest, AValueThatDoesNotConvertIsReportedAndRaisedWithTheMethodsSource)
{
    XmlNode in;
    in.SetNodeXml(u"<clsFlujo><Flujo>01</Flujo><TipoMovimiento>muchos</TipoMovimiento></clsFlujo>"_qs);
    clsFlujo flujo;
    try {
        flujo.LoadXML(&in);
        FAIL() << "no error raised";
    } catch (const NvError& e) {
        EXPECT_EQ(e.number(), rt::TypeMismatch);
        EXPECT_EQ(e.source(), u"clsFlujo.LoadXML");
    }
    // One report exactly: the failure must not be logged again on its way out.
    ASSERT_EQ(m_reporter->reports().size(), 1);
    EXPECT_EQ(m_reporter->reports()[0].procedure, u"clsFlujo.LoadXML");
}

}  // namespace
}  // namespace nv::test
