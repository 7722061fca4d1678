#include "controls/widgets/UiErrors.h"

#include "platform/errors/RecordingErrorReporter.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace nv {
namespace {

TEST(HandlerBoundary, EveryExceptionOfAHandlerGoesToTheErrorService)
{
    const auto reporter = std::make_shared<RecordingErrorReporter>();
    const ErrorReporterScope scope(reporter);
    struct Case {
        std::function<void()> handler;
        qint32 number;
    };
    const Case cases[] = {
        {[] { throw NvError(91, QStringLiteral("sin objeto"), QStringLiteral("clsPrueba")); }, 91},
        {[] { throw std::runtime_error("fallo"); }, rt::InternalError},
        {[] { throw std::bad_alloc(); }, rt::InternalError},
        {[] { throw 42; }, rt::InternalError},
    };
    for (const Case& c : cases)
        EXPECT_NO_THROW(runGuarded(QStringLiteral("txtCodigo"), c.handler));

    ASSERT_EQ(reporter->reports().size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(reporter->reports()[i].number, cases[i].number) << i;
        EXPECT_EQ(reporter->reports()[i].procedure, QStringLiteral("txtCodigo"));
        EXPECT_FALSE(reporter->reports()[i].fromDataLayer);
    }
    EXPECT_EQ(reporter->reports()[0].source, QStringLiteral("clsPrueba"));
    EXPECT_EQ(reporter->reports()[1].description, QStringLiteral("Error interno: fallo"));
    EXPECT_EQ(reporter->reports()[3].description, QStringLiteral("Error interno"));
}

}  // namespace
}  // namespace nv
