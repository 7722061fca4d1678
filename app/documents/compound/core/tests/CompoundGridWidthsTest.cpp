#include "app/documents/compound/core/CompoundOpening.h"

#include "controls/grid/Grid.h"
#include "platform/errors/RecordingErrorReporter.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(CompoundGridWidthsTest, CustomIniShapesTheArticleColumnsAndReportsWhatItCannotRead)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(u"Custom.ini"_qs);
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[facturacion.grid]\ncol1=1500\ncol2=0,False\ncol3=*\ncol4=0\ncol5=ancho\ncol6=2000,True\n");
    file.close();
    Grid grid;
    grid.setBgColumnCount(8);
    for (qint16 col = 0; col < 8; ++col)
        grid.setColWidth(col, 900);
    auto reporter = std::make_shared<RecordingErrorReporter>();
    reporter->thenAnswer(ErrorReporter::Next);
    ErrorReporterScope scope(reporter);

    applyCompoundColumnWidths(grid, ini);

    QList<int> widths;
    for (qint16 col = 0; col < 8; ++col)
        widths << grid.colWidth(col);
    // Column 0 is never set; col5 is no number; col7 has no key.
    EXPECT_EQ(widths, (QList<int>{900, 1500, 0, 900, 900, 900, 2000, 900}));
    ASSERT_EQ(reporter->reports().size(), 1);
    EXPECT_EQ(reporter->reports().at(0).procedure, u"frmFacturacionCargo"_qs);

    // Without the file every column keeps its width.
    applyCompoundColumnWidths(grid, dir.filePath(u"none.ini"_qs));
    EXPECT_EQ(grid.colWidth(1), 1500);
}

}  // namespace
}  // namespace nv
