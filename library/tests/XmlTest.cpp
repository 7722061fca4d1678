/*
 * Checks the XML helpers, which read and set attributes and find elements in a Qt DOM, and the
 * writer that gives attributes a stable order. The helper tests parse a short literal, call
 * clsLibraryXML on its nodes and compare either the result or the error number. OrderedXmlWriter
 * needs two steps: learn takes the source bytes, and write later prints the possibly changed
 * document.
 */
#include "library/clsLibraryXML.h"
#include "library/OrderedXmlWriter.h"
#include "runtime/NvError.h"

#include <QDomDocument>
#include <QDomElement>
#include <gtest/gtest.h>

namespace nv {
namespace {

QDomDocument parse(const QString& xml)
{
    QDomDocument document;
    EXPECT_TRUE(document.setContent(xml));
    return document;
}

// Gives the number of the NvError that the call raises, or 0 if it returns normally. Exceptions of
// other types pass through and fail the test.
qint32 errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const NvError& e) {
        return e.number();
    }
    return 0;
}

TEST(LibraryXml, GetAttributeComparesNamesExactly)
{
    const QDomDocument document =
        parse(u"<norvanta><UserSettings LogoShow=\"1\" LogoFilename=\"\"/>text</norvanta>"_qs);
    const QDomNode settings = document.documentElement().firstChild();
    struct Case {
        QString name, expected;
    } cases[] = {
        {u"LogoShow"_qs, u"1"_qs},
        {u"logoshow"_qs, QString()},   // letter case counts
        {u"LogoFilename"_qs, QString()},  // empty value reads like a missing one
        {u"Missing"_qs, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clsLibraryXML::XMLGetAttribute(settings, c.name), c.expected) << c.name.toStdString();

    // A null node and a text node carry no attributes, and asking either for one raises instead of
    // giving an empty string.
    EXPECT_EQ(errorOf([] { clsLibraryXML::XMLGetAttribute(QDomNode(), u"a"_qs); }), rt::ObjectNotSet);
    const QDomNode text = document.documentElement().lastChild();
    EXPECT_EQ(errorOf([&] { clsLibraryXML::XMLGetAttribute(text, u"a"_qs); }), rt::ObjectNotSet);
}

TEST(LibraryXml, GetNodeFindsTheFirstElementOfTheList)
{
    // A comment with the text "lrfmt" stands before the element of that name, and the declaration
    // is a node named "xml". Neither may be returned, since only elements count.
    const QDomDocument document = parse(
        u"<?xml version=\"1.0\"?><!--lrfmt--><lrfmt><col n=\"1\"/><!--col--><col n=\"2\"/>t</lrfmt>"_qs);
    EXPECT_EQ(clsLibraryXML::XMLGetNode(u"lrfmt"_qs, document.childNodes()).nodeName(), u"lrfmt"_qs);
    EXPECT_TRUE(clsLibraryXML::XMLGetNode(u"xml"_qs, document.childNodes()).isNull());  // the declaration
    EXPECT_TRUE(clsLibraryXML::XMLGetNode(u"LRFMT"_qs, document.childNodes()).isNull());
    const QDomNodeList columns = document.documentElement().childNodes();
    EXPECT_EQ(clsLibraryXML::XMLGetNode(u"col"_qs, columns).toElement().attribute(u"n"_qs), u"1"_qs);
    EXPECT_TRUE(clsLibraryXML::XMLGetNode(u"col"_qs, QDomNodeList()).isNull());
    // Only the list itself is searched, not the children of its nodes.
    EXPECT_TRUE(clsLibraryXML::XMLGetNode(u"col"_qs, document.childNodes()).isNull());
}

TEST(LibraryXml, AddAttributeSetsOrReplaces)
{
    QDomDocument document = parse(u"<lrfmt ListMaxLineas=\"10\">t</lrfmt>"_qs);
    // QDomElement is a handle to shared data, so attributes set through this constant copy change
    // the document itself and show up here.
    const QDomElement root = document.documentElement();
    EXPECT_EQ(clsLibraryXML::XMLAddAttribute(u"ListMaxLineas"_qs, u"25"_qs, root), 0);
    EXPECT_EQ(clsLibraryXML::XMLAddAttribute(u"Caption"_qs, u"Lista"_qs, root), 0);
    // One attribute was replaced and one added, so 1 + 1 = 2; a duplicate ListMaxLineas would make
    // it 3.
    EXPECT_EQ(root.attributes().count(), 2);
    EXPECT_EQ(root.attribute(u"ListMaxLineas"_qs), u"25"_qs);
    EXPECT_EQ(root.attribute(u"Caption"_qs), u"Lista"_qs);

    // A null node is reported by the return value -1, whereas a text node or an invalid name
    // raises.
    EXPECT_EQ(clsLibraryXML::XMLAddAttribute(u"a"_qs, u"b"_qs, QDomNode()), -1);
    EXPECT_EQ(errorOf([&] { clsLibraryXML::XMLAddAttribute(u"no name"_qs, u"b"_qs, root); }), rt::InvalidArgument);
    EXPECT_EQ(errorOf([&] { clsLibraryXML::XMLAddAttribute(u"a"_qs, u"b"_qs, root.firstChild()); }),
              rt::ObjectNotSet);
    EXPECT_EQ(root.attributes().count(), 2);
}

TEST(LibraryXml, XmlNamesFollowTheStandard)
{
    // Letters outside ASCII are allowed. Digits, hyphens and dots may follow the first character
    // but not start the name, which is why "x-1.b" passes and "1a", "-a" and ".a" below do not.
    for (const char16_t* good : {u"a", u"_x", u"Año", u"x-1.b", u"ns:key", u"Ω"})
        EXPECT_TRUE(isXmlName(good)) << QString::fromUtf16(good).toStdString();
    for (const char16_t* bad : {u"", u"1a", u"-a", u"a b", u"a=b", u"a<", u"a\"", u".a"})
        EXPECT_FALSE(isXmlName(bad)) << QString::fromUtf16(bad).toStdString();
}

TEST(OrderedXmlWriter, KeepsAttributesInTheOrderTheyWereMet)
{
    const QByteArray source =
        "<norvanta><UserSettings LogoShow=\"1\" LogoFilename=\"a.png\" StyleGradient=\"0\"/>"
        "<S><K PropName=\"p\" PropValue=\"v\"/><!-- note --></S></norvanta>";
    QDomDocument document;
    ASSERT_TRUE(document.setContent(source));
    OrderedXmlWriter writer;
    // The DOM does not preserve the order of attributes, so the writer takes it from the source
    // text. StyleGradient therefore stays last, where sorting by name would put LogoFilename
    // first.
    writer.learn(source);
    // These two are set after learning, so the writer has no recorded order for them. They are
    // added as Zeta, Alfa and expected in alphabetical order.
    document.documentElement().lastChild().toElement().setAttribute(u"Zeta"_qs, u"1"_qs);
    document.documentElement().lastChild().toElement().setAttribute(u"Alfa"_qs, u"2"_qs);
    // Compares bytes, so the indentation of two spaces per level, the kept comment and the final
    // line break are part of the expected output.
    EXPECT_EQ(writer.write(document),
              QByteArray("<norvanta>\n"
                         "  <UserSettings LogoShow=\"1\" LogoFilename=\"a.png\" StyleGradient=\"0\"/>\n"
                         "  <S Alfa=\"2\" Zeta=\"1\">\n"
                         "    <K PropName=\"p\" PropValue=\"v\"/>\n"
                         "    <!-- note -->\n"
                         "  </S>\n"
                         "</norvanta>\n"));
}

}  // namespace
}  // namespace nv
