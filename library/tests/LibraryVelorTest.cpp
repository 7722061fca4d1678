#include "library/LibraryVelor.h"

#include <gtest/gtest.h>

using nv::Value;

TEST(LibraryVelor, SumarCadenaCountsTheZerosBeforeTheNumber)
{
    struct Case { const char16_t* code; const char16_t* older; const char16_t* current; };
    const Case cases[] = {
        {u"F-0099", u"F-00100", u"F-0100"},
        {u"F-0010", u"F-0011", u"F-0011"},
        {u"F-0", u"F-01", u"F-1"},
        {u"F-9", u"F-10", u"F-10"},
        {u"F-", u"", u"F-"},
        {u"F-X1", u"", u"F-X2"},
        {u"A.0009", u"A.00010", u"A.0010"},
        {u"A.1-5", u"A.1-6", u"A.1-6"},
        {u"A12", u"A13", u"A13"},  // without separator both advance alike
        {u"99", u"100", u"100"},
        {u"", u"1", u"1"},
    };
    for (const auto& c : cases) {
        const QString code = QString::fromUtf16(c.code);
        EXPECT_EQ(nv::velor::clsLibraryString::SumarCadena(code), QString::fromUtf16(c.older)) << code.toStdString();
        EXPECT_EQ(nv::clsLibraryString::SumarCadena(code), QString::fromUtf16(c.current)) << code.toStdString();
    }
}

TEST(LibraryVelor, CreateParameterKeepsTheValueAsText)
{
    nv::velor::clsParameters bag;
    const auto asText = bag.CreateParameter(QStringLiteral("Archivo"), 1, Value(5));
    const auto asValue = bag.Create_Parameter(QStringLiteral("Archivo"), 1, Value(5));
    EXPECT_EQ(asText->Value(), Value(QStringLiteral("5")));
    EXPECT_EQ(asValue->Value(), Value(5));
    EXPECT_EQ(bag.CreateParameter(QStringLiteral("Vacio"), 1)->Value(), Value(QString()));
    EXPECT_TRUE(bag.Create_Parameter(QStringLiteral("Vacio"), 1)->Value().isMissing());

    // The older bag is the same bag: the library's look-ups read it.
    bag.add(asText);
    EXPECT_EQ(nv::velor::clsLibraryString::ValueInParameters(bag, Value(QStringLiteral("archivo"))),
              Value(QStringLiteral("5")));
    EXPECT_EQ(bag.Item(1), asText);
}

TEST(LibraryVelor, SharesTheOtherMembersWithTheCurrentInterface)
{
    using Older = nv::velor::clsLibraryString;
    EXPECT_EQ(Older::GetFileNameTrim(QStringLiteral("/datos/Import.ini")), QStringLiteral("Import"));
    EXPECT_EQ(Older::GetPathInString(QStringLiteral("/datos/Import.ini")), QStringLiteral("/datos"));
    EXPECT_EQ(Older::ReadParameter(QStringLiteral("a,b"), 2), QStringLiteral("b"));
    EXPECT_EQ(Older::NumberToString(nv::Currency::fromInt(21)), QStringLiteral("VEINTE Y UNO 00/100"));
}
