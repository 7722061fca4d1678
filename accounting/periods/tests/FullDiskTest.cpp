#include "accounting/periods/clsPROCCalc.h"
#include "accounting/periods/tests/PeriodsFixture.h"
#include "testsupport/FileSizeLimit.h"

#include <QFileInfo>

namespace nv::test {
namespace {

// A disk with no room left for the year file (nor its journal): every write
// path says that the disk is full and which file it could not write, and
// leaves the file as it was.
class FullDiskTest : public PostedYearTest {};

TEST_F(FullDiskTest, EveryWritePathSaysSoAndNamesTheFile)
{
    postYear();
    const QDate day(2024, 1, 31);
    const auto sale = dated(u"01"_qs, u"       9"_qs, day, {u"A1:1:0:20"_qs});
    const auto paid = dated(u"01"_qs, u"      10"_qs, day, {u"A1:1:0:20"_qs});
    m_documents.add(paid);
    const auto receipt = dated(u"05"_qs, u"       9"_qs, day, {}, u"01"_qs);
    pay(receipt, u"IN"_qs, {{paid, 10}});
    const auto done = [](const std::function<void()>& run) {
        return [run] {
            run();
            return ProcResult{};
        };
    };
    const struct {
        const char* what;
        std::function<ProcResult()> run;
    } paths[] = {
        {"a sale", done([&] { m_documents.add(sale); })},
        {"a receipt applied to a sale", done([&] { m_documents.add(receipt); })},
        {"the customers' month close", [&] { return period(QDate(2024, 1, 1), day).CierreMensualCuentas(); }},
        {"the articles' month close", [&] { return period(QDate(2024, 1, 1), day).CierreMensualArticulos(); }},
        {"the recalculation", [&] {
             m_prompter->thenAnswer(Prompter::Answer::Ok);
             return clsPROCCalc().ReActualizar(year());
         }},
    };
    const QString full = u"El disco está lleno: no se pudo escribir el archivo "_qs
                         + QFileInfo(m_year.connection->path()).absoluteFilePath();
    for (const auto& path : paths) {
        SCOPED_TRACE(path.what);
        const QByteArray before = fileBytes();
        std::optional<NvError> failure;
        {
            const FileSizeLimit noRoom(4096);
            failure = failureOf(path.run);
        }
        ASSERT_TRUE(failure) << "the write is refused";
        EXPECT_TRUE(NvError::shownText(failure->description()).startsWith(full))
            << failure->description().toStdString();
        EXPECT_EQ(fileBytes(), before) << "nothing written";
    }
    // The recalculation's own message box shows the same.
    EXPECT_TRUE(m_prompter->asked().last().text.startsWith(full)) << m_prompter->asked().last().text.toStdString();
}

}  // namespace
}  // namespace nv::test
