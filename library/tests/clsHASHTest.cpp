#include "library/clsHASH.h"
#include "runtime/NvError.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using Member = QString (*)(const QString&);

struct NamedMember {
    const char* name;
    Member member;
    bool md5;
};

const NamedMember kMembers[] = {
    {"HashMD5AA1", &nv::clsHASH::HashMD5AA1, true},   {"HashMD5AA2", &nv::clsHASH::HashMD5AA2, true},
    {"HashMD5AB1", &nv::clsHASH::HashMD5AB1, true},   {"HashMD5AB2", &nv::clsHASH::HashMD5AB2, true},
    {"HashSHA1AA1", &nv::clsHASH::HashSHA1AA1, false}, {"HashSHA1AA2", &nv::clsHASH::HashSHA1AA2, false},
};

struct Vector {
    QString text;
    const char* md5;
    const char* sha1;
};

// "a" repeated, ending in "ñ" (byte 0xF1), of the given length.
QString lengthText(int length)
{
    return length == 0 ? QString() : QString(length - 1, QLatin1Char('a')) + QChar(0xF1);
}

// Expected digests from coreutils md5sum/sha1sum over the Windows-1252 bytes of each text.
const std::vector<Vector>& vectors()
{
    static const std::vector<Vector> table = {
        {QString(), "D41D8CD98F00B204E9800998ECF8427E", "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"},
        {QStringLiteral("abc"), "900150983CD24FB0D6963F7D28E17F72", "A9993E364706816ABA3E25717850C26C9CD0D89D"},
        {QStringLiteral("The quick brown fox jumps over the lazy dog"), "9E107D9D372BB6826BD81D3542A419D6",
         "2FD4E1C67A2D28FCED849EE1BB76E7391B93EB12"},
        // 0x61 0xF1 0x6F: one byte per character, never UTF-8.
        {QStringLiteral("año"), "2FCA8F2D3BEFB163AE8C4FE9D1B40D88", "6B867312E3192236A3548CC49201E7F07112E01B"},
        {QStringLiteral("€"), "8D39DD7EEF115EA6975446EF4082951F", "C78EBD3C85A39A596D9F5CFD2B8D240BC1B9C125"},
        // A character outside the code page is digested as "?".
        {QStringLiteral("Ω"), "D1457B72C3FB323A2671125AEF3EAB5D", "5BAB61EB53176449E25C2C82F172B82CB13FFB9D"},
        // Lengths where the length field moves into a further block, and the longest accepted text.
        {lengthText(55), "B32892E62A82D19FE763701458A6CC5D", "875401D5782CADB940166E327D355D81F85A71BD"},
        {lengthText(56), "C8345481893E1B22AB91ACBA3DB4548F", "7B2922AAA85070CBADEF1F209968C23FA7BFE0FE"},
        {lengthText(63), "B7CAAD426746D25B92646D2394AA3243", "AF9C9CF64E6FAFB7394CDB1546940FD006947990"},
        {lengthText(64), "06144C55AE68E5AF423CEA032FF5A327", "CA5E6187C540B90003703DA047610CF5D915F5EB"},
        {lengthText(119), "6EEA9F1DACFA8931C2BD0F49B780E587", "FED3F50A00D2797FFB291DF83E6172784DC44C6D"},
        {lengthText(120), "1B563CCD6768B77F7AB22B0026FC67BD", "FB6E98A689B892D7D3FA60027CF895F8E876A99E"},
        {lengthText(4095), "DC1AD3742B0DC16C7886C46C4187C85E", "D4A86ABB007EDF9B17ECA6247CB9AEA4126841AC"},
    };
    return table;
}

}  // namespace

TEST(clsHASH, EveryMemberGivesTheStandardDigestOfTheCodePageBytes)
{
    for (const Vector& v : vectors()) {
        for (const NamedMember& m : kMembers) {
            SCOPED_TRACE(testing::Message() << m.name << " of " << v.text.size() << " characters "
                                            << v.text.left(12).toStdString());
            EXPECT_EQ(m.member(v.text), QLatin1String(m.md5 ? v.md5 : v.sha1));
        }
    }
}

TEST(clsHASH, AMissingTextIsTheEmptyText)
{
    EXPECT_EQ(nv::clsHASH::HashMD5AB2(), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
    EXPECT_EQ(nv::clsHASH::HashSHA1AA1(), QStringLiteral("DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"));
}

TEST(clsHASH, MembersAgreeAndWriteOnlyCapitalDigitsUpToTheLimit)
{
    const QRegularExpression md5Form(QStringLiteral("^[0-9A-F]{32}$"));
    const QRegularExpression sha1Form(QStringLiteral("^[0-9A-F]{40}$"));
    for (int length = 0; length <= 4095; length += 7) {
        const QString text = lengthText(length);
        const QString md5 = nv::clsHASH::HashMD5AA1(text);
        const QString sha1 = nv::clsHASH::HashSHA1AA1(text);
        ASSERT_TRUE(md5Form.match(md5).hasMatch()) << length;
        ASSERT_TRUE(sha1Form.match(sha1).hasMatch()) << length;
        for (const NamedMember& m : kMembers)
            ASSERT_EQ(m.member(text), m.md5 ? md5 : sha1) << m.name << " at " << length;
    }
}

TEST(clsHASH, ATextOverTheLimitRaisesOverflow)
{
    const QString tooLong(4096, QLatin1Char('x'));
    for (const NamedMember& m : kMembers) {
        try {
            m.member(tooLong);
            ADD_FAILURE() << m.name << " digested 4,096 characters";
        } catch (const nv::NvError& e) {
            EXPECT_EQ(e.number(), nv::rt::Overflow) << m.name;
        }
    }
}
