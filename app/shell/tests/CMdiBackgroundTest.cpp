/*
 * Tests the background painter in two ways. The plain tests call render with a size and compare
 * single pixels, which needs no window. The fixture tests give the painter the MDI area of a shown
 * window and read back the texture it set as the area's background, to see when it paints and at
 * what size. The last two go through createBackground, which decides from the settings whether
 * there is a painter at all and which picture it loads.
 */
#include "app/shell/CMdiBackground.h"
#include "controls/widgets/OleColor.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace nv {
namespace {

QColor pixel(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

// A picture whose every column has its own red value (column x: red 10 x).
QImage striped(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Red is 10 x and must stay within 255, so a picture may be at most 26 columns wide.
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y)
            image.setPixelColor(x, y, QColor(10 * x, 0, 200));
    }
    return image;
}

// The expected values fit 64 bands over 128 rows, two rows to a band, with a whole-number step of
// 255 / 64 = 3. Row 2 is in band 1: 255 - 3 = 252. Row 127 is in band 63: 255 - 63 x 3 = 66, so
// red and green never reach the 0 of the end colour.
TEST(CMdiBackground, GradientStepsStopShortOfTheEndColour)
{
    CMdiBackground background;
    background.setBackStyle(1);
    background.setColor(0, 0xFFFFFF);
    background.setColor(1, 0xFF0000);  // blue: the colour numbers hold blue in their third byte
    const QImage image = background.render(QSize(8, 128));

    EXPECT_EQ(pixel(image, 0, 0), QColor(255, 255, 255));
    EXPECT_EQ(pixel(image, 7, 1), QColor(255, 255, 255));
    EXPECT_EQ(pixel(image, 0, 2), QColor(252, 252, 255));
    EXPECT_EQ(pixel(image, 0, 127), QColor(66, 66, 255));
}

TEST(CMdiBackground, EqualOrSystemColoursGiveOneColour)
{
    CMdiBackground background;
    background.setBackStyle(1);  // default colours: the application workspace at both ends
    const QImage workspace = background.render(QSize(4, 64));
    // The lowest byte is red, so 0x336699 is red 0x99, green 0x66 and blue 0x33.
    background.setColor(0, 0x336699);
    background.setColor(1, 0x336699);
    const QImage equal = background.render(QSize(4, 64));
    for (int y = 0; y < 64; ++y) {
        EXPECT_EQ(pixel(workspace, 0, y), oleColor(olecolor::AppWorkspace)) << y;
        EXPECT_EQ(pixel(equal, 3, y), QColor(0x99, 0x66, 0x33)) << y;
    }
}

// No style is set, so this also holds the default to style 0. The white end colour must not show
// anywhere.
TEST(CMdiBackground, SolidStyleFillsWithTheStartColour)
{
    CMdiBackground background;
    background.setColor(0, 0x0000FF);
    background.setColor(1, 0xFFFFFF);
    const QImage image = background.render(QSize(5, 5));
    EXPECT_EQ(pixel(image, 4, 4), QColor(255, 0, 0));
}

TEST(CMdiBackground, PicturePositions)
{
    CMdiBackground background;
    background.setColor(0, 0x000000);

    // Centred and larger than the area: (10 - 13) / 2 = -1, so one column is cut
    // on the left and two on the right.
    background.setGraphic(striped(13, 4));
    background.setGraphicPosition(CMdiBackground::Centred);
    QImage image = background.render(QSize(10, 10));
    // With the picture starting at -1, column 0 shows picture column 1 (red 10) and column 9 shows
    // picture column 10 (red 100). Vertically it starts at (10 - 4) / 2 = 3.
    EXPECT_EQ(pixel(image, 0, 3).red(), 10);
    EXPECT_EQ(pixel(image, 9, 3).red(), 100);
    EXPECT_EQ(pixel(image, 0, 2), QColor(0, 0, 0)) << "rows above the centred picture keep the background";

    // Tiled: columns and rows 0 to 10 / 4 inclusive, the last ones cut at the edge.
    background.setGraphic(striped(4, 4));
    background.setGraphicPosition(CMdiBackground::Tiled);
    image = background.render(QSize(10, 10));
    // Tiles start at 0, 4 and 8. Column 8 is a tile's column 0, column 9 its column 1 (red 10),
    // and column 7 the column 3 of the tile before (red 30).
    EXPECT_EQ(pixel(image, 8, 8).red(), 0);
    EXPECT_EQ(pixel(image, 9, 9).red(), 10);
    EXPECT_EQ(pixel(image, 7, 0).red(), 30);

    background.setGraphic(striped(2, 1));
    background.setGraphicPosition(CMdiBackground::Stretched);
    image = background.render(QSize(10, 10));
    // The two columns spread over ten: the left edge shows column 0 and the right edge column 1,
    // while the single row reaches down to row 9.
    EXPECT_EQ(pixel(image, 0, 9).red(), 0);
    EXPECT_EQ(pixel(image, 9, 9).red(), 10);

    // Position 0 draws no picture, although one is still set.
    background.setGraphicPosition(0);
    image = background.render(QSize(10, 10));
    EXPECT_EQ(pixel(image, 5, 5), QColor(0, 0, 0));

    background.setGraphic(QImage());
    background.setGraphicPosition(CMdiBackground::Tiled);
    EXPECT_EQ(pixel(background.render(QSize(3, 3)), 1, 1), QColor(0, 0, 0)) << "an empty picture draws nothing";
}

// An index above 1 is ignored without an error and reads back as 0, and the two real colours keep
// their defaults.
TEST(CMdiBackground, ColourIndexesBeyondOneStoreNothing)
{
    CMdiBackground background;
    background.setColor(2, 0x123456);
    EXPECT_EQ(background.color(2), 0u);
    EXPECT_EQ(background.color(0), olecolor::AppWorkspace);
    EXPECT_EQ(background.color(1), olecolor::AppWorkspace);
}

// The window is really shown because the tests compare the painted size with the viewport's, which
// is settled by the layout. The window owns the area.
class BackgroundOnWindow : public testing::Test {
protected:
    void SetUp() override
    {
        area = new QMdiArea(&window);
        window.setCentralWidget(area);
        window.resize(300, 200);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The size of the image painted last, which may differ from the area's present size when no
    // repaint followed a change.
    QSize backgroundSize(QMdiArea* client) const { return client->background().texture().size(); }

    QMainWindow window;
    QMdiArea* area = nullptr;
};

TEST_F(BackgroundOnWindow, AssigningAClientPaintsItAndFollowsItsSize)
{
    CMdiBackground background;
    background.setColor(0, 0x00FF00);
    background.setClient(area);
    EXPECT_EQ(backgroundSize(area), area->viewport()->size());
    EXPECT_EQ(area->background().texture().toImage().pixelColor(0, 0), QColor(0, 255, 0));

    window.resize(400, 260);
    // Lets the pending layout and resize events reach the area before its background is measured.
    QCoreApplication::processEvents();
    EXPECT_EQ(backgroundSize(area), area->viewport()->size());
}

// Without automatic refresh a new colour is stored but not painted. Switching the refresh on
// paints at once, so changes made earlier appear without another call.
TEST_F(BackgroundOnWindow, PropertyChangesRepaintOnlyWithAutoRefresh)
{
    CMdiBackground background;
    background.setClient(area);
    background.setColor(0, 0x0000FF);
    EXPECT_NE(area->background().texture().toImage().pixelColor(0, 0), QColor(255, 0, 0));

    background.setAutoRefresh(true);
    EXPECT_EQ(area->background().texture().toImage().pixelColor(0, 0), QColor(255, 0, 0));

    // Black wipes the painted texture, so red can only come back through a new painting.
    area->setBackground(Qt::black);
    background.setColor(2, 0x00FF00);  // stores nothing, repaints all the same
    EXPECT_EQ(area->background().texture().toImage().pixelColor(0, 0), QColor(255, 0, 0));
}

// While the window is minimised its background keeps the old size, even if the window is resized.
// Restoring it has to bring the background up to the new size.
TEST_F(BackgroundOnWindow, MinimisedWindowIsRepaintedWhenRestored)
{
    CMdiBackground background;
    background.setClient(area);
    const QSize before = backgroundSize(area);
    window.showMinimized();
    window.resize(500, 400);
    QCoreApplication::processEvents();
    if (!window.isMinimized())
        GTEST_SKIP() << "the platform does not minimise windows";
    EXPECT_EQ(backgroundSize(area), before);

    window.showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(backgroundSize(area), area->viewport()->size());
}

TEST_F(BackgroundOnWindow, ANewClientReplacesTheOld)
{
    // Declared before the painter, so it is destroyed after it and the painter never outlives its
    // client.
    QMdiArea second;
    second.resize(50, 40);
    CMdiBackground background;
    background.setColor(0, 0x0000FF);
    background.setClient(area);
    background.setClient(&second);
    EXPECT_EQ(background.client(), &second);
    EXPECT_EQ(backgroundSize(&second), second.viewport()->size());

    const QSize old = backgroundSize(area);
    window.resize(420, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(backgroundSize(area), old) << "the old client is no longer followed but keeps its picture";
}

// One row of the table below: the settings, whether they give a painter, and the style, end colour
// and picture position expected of it. The last three are not looked at when no painter is
// expected.
struct ConfigCase {
    BackgroundSettings settings;
    bool painter;
    qint16 backStyle;
    quint32 end;
    qint16 position;
};

TEST_F(BackgroundOnWindow, ConfigurationDecidesThePainter)
{
    // A painter is made for a gradient (third setting 1) or a logo (first setting 1). The fourth
    // setting picks the gradient's end colour but does not bring about a painter by itself, as the
    // first row shows.
    const ConfigCase cases[] = {
        {{0, QString(), 0, 1}, false, 0, 0, 0},
        {{0, QString(), 1, 1}, true, 1, 0xFF0000u, 0},
        {{0, QString(), 1, 2}, true, 1, olecolor::AppWorkspace, 0},
        {{0, QString(), 1, 3}, true, 1, olecolor::Highlight3D, 0},
        {{0, QString(), 1, 4}, true, 1, olecolor::AppWorkspace, 0},  // no colour set
        {{1, QStringLiteral("\\missing.png"), 0, 0}, true, 0, olecolor::AppWorkspace, 1},
    };
    for (const ConfigCase& c : cases) {
        const auto background = createBackground(c.settings, area, QStringLiteral("/nonexistent"));
        ASSERT_EQ(background != nullptr, c.painter);
        if (!background)
            continue;
        EXPECT_TRUE(background->autoRefresh());
        EXPECT_EQ(background->client(), area);
        EXPECT_EQ(background->backStyle(), c.backStyle);
        EXPECT_EQ(background->color(1), c.end);
        EXPECT_EQ(background->graphicPosition(), c.position);
        // Holds for the logo row too: a picture that cannot be read leaves the painter in place,
        // without a graphic.
        EXPECT_TRUE(background->graphic().isNull());
    }
}

TEST_F(BackgroundOnWindow, LogoIsReadFromTheProgramFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(striped(6, 6).save(folder.filePath(QStringLiteral("logo.png"))));
    BackgroundSettings settings;
    settings.logoShow = 1;
    // The name is appended to the folder as it stands, and its backslash serves as the separator:
    // folder "/tmp/a" gives "/tmp/a/logo.png". Without it the path would be "/tmp/alogo.png".
    settings.logoFilename = QStringLiteral("\\logo.png");
    const auto background = createBackground(settings, area, folder.path());
    EXPECT_EQ(background->graphic().size(), QSize(6, 6));

    settings.logoFilename = QStringLiteral("logo.png");  // no separator: the names run together
    EXPECT_TRUE(createBackground(settings, area, folder.path())->graphic().isNull());
}

}  // namespace
}  // namespace nv
