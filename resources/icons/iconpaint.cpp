// Draws the program's icons (the window icon and one picture per toolbar
// command) into PNG files of the given folder. Drawn in a 32 x 32 grid and
// scaled to the file's size, so every picture is sharp at its size.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace {

const QColor Ink(60, 60, 60);
const QColor Paper(255, 255, 255);
const QColor PaperLine(150, 160, 175);
const QColor Green(46, 160, 67);
const QColor Red(210, 40, 40);
const QColor Folder(240, 190, 60);
const QColor FolderBack(205, 150, 35);
const QColor Blue(40, 100, 190);

// Widths are in grid units and scale with the painter: 1.2 gives 1.2 pixels in a 32-pixel file and
// 9.6 in a 256-pixel one. Round joins keep the sharp polygon corners from growing spikes.
QPen outline(const QColor& color = Ink, qreal width = 1.2)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A sheet of paper with a folded corner and a few lines of text.
void sheet(QPainter& p, const QRectF& r, bool lines = true)
{
    // The fold follows the width alone and is used in both directions, so the cut is always at 45
    // degrees; a sheet 18 wide gets about 5.1.
    const qreal fold = r.width() / 3.5;
    QPolygonF shape;
    shape << r.topLeft() << QPointF(r.right() - fold, r.top()) << QPointF(r.right(), r.top() + fold)
          << r.bottomRight() << r.bottomLeft();
    p.setPen(outline());
    p.setBrush(Paper);
    p.drawPolygon(shape);
    QPolygonF corner;
    corner << QPointF(r.right() - fold, r.top()) << QPointF(r.right() - fold, r.top() + fold)
           << QPointF(r.right(), r.top() + fold);
    p.setBrush(QColor(220, 220, 220));
    p.drawPolygon(corner);
    if (!lines)
        return;
    p.setPen(outline(PaperLine, 1.4));
    // Text starts 3 below the fold and stops 2 short of the bottom edge. For the 18 x 24 sheet at
    // y = 2 the lines fall at about 10.1, 13.6, 17.1 and 20.6; the next, 24.1, is past the limit
    // of 24.
    for (qreal y = r.top() + fold + 3; y < r.bottom() - 2; y += 3.5)
        p.drawLine(QPointF(r.left() + 2.5, y), QPointF(r.right() - 2.5, y));
}

void adicionar(QPainter& p)
{
    sheet(p, QRectF(4, 2, 18, 24));
    // The white rim separates the disc from the sheet it overlaps.
    p.setPen(outline(Qt::white, 1));
    p.setBrush(Green);
    p.drawEllipse(QPointF(23, 23), 7.5, 7.5);
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(23, 18.5), QPointF(23, 27.5));
    p.drawLine(QPointF(18.5, 23), QPointF(27.5, 23));
}

void abrir(QPainter& p)
{
    QPolygonF back;
    back << QPointF(2, 7) << QPointF(11, 7) << QPointF(14, 10) << QPointF(27, 10) << QPointF(27, 27)
         << QPointF(2, 27);
    p.setPen(outline());
    p.setBrush(FolderBack);
    p.drawPolygon(back);
    QPolygonF front;
    front << QPointF(7, 15) << QPointF(31, 15) << QPointF(26, 27) << QPointF(2, 27);
    // Drawn second to cover the back; both share the bottom left corner (2, 27), so the front
    // looks hinged there.
    p.setBrush(Folder);
    p.drawPolygon(front);
}

void eliminar(QPainter& p)
{
    // Both dark strokes are finished before the red ones start, otherwise a dark edge would cut
    // through the crossing. The width difference leaves a rim of (8 - 5.5) / 2 = 1.25 on each
    // side.
    for (const auto& [color, width] : {std::pair{Ink, 8.0}, std::pair{Red, 5.5}}) {
        p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7, 7), QPointF(25, 25));
        p.drawLine(QPointF(25, 7), QPointF(7, 25));
    }
}

void imprimir(QPainter& p)
{
    sheet(p, QRectF(9, 2, 14, 12), false);
    p.setPen(outline());
    p.setBrush(QColor(170, 175, 185));
    // The body starts at y = 11 and hides the lower end of the sheet, which reaches 14.
    p.drawRoundedRect(QRectF(2.5, 11, 27, 12), 2.5, 2.5);
    p.setBrush(QColor(110, 115, 125));
    p.drawRect(QRectF(7, 18, 18, 3));
    p.setBrush(Paper);
    // Starts inside the slot (y 18 to 21), so the page seems to come out of it.
    p.drawRect(QRectF(9, 20, 14, 9.5));
    p.setPen(outline(PaperLine, 1.4));
    p.drawLine(QPointF(11.5, 24), QPointF(20.5, 24));
    p.drawLine(QPointF(11.5, 27), QPointF(18, 27));
    p.setPen(Qt::NoPen);
    p.setBrush(Green);
    p.drawEllipse(QPointF(25.5, 14.5), 1.5, 1.5);
}

void vistaPrevia(QPainter& p)
{
    sheet(p, QRectF(3, 2, 18, 24));
    p.setPen(QPen(QColor(110, 70, 30), 4, Qt::SolidLine, Qt::RoundCap));
    // The handle goes first so that the lens covers its inner end, which lies just within the lens
    // radius of 6.5.
    p.drawLine(QPointF(23.5, 23.5), QPointF(29, 29));
    p.setPen(outline(Ink, 2));
    // An alpha of 220 lets the text lines show faintly through the glass.
    p.setBrush(QColor(170, 215, 245, 220));
    p.drawEllipse(QPointF(19, 19), 6.5, 6.5);
}

void copiar(QPainter& p)
{
    sheet(p, QRectF(3, 2, 16, 20));
    sheet(p, QRectF(12, 10, 16, 20));
}

void pegar(QPainter& p)
{
    p.setPen(outline());
    p.setBrush(QColor(180, 125, 65));
    p.drawRoundedRect(QRectF(4, 5, 20, 25), 2, 2);
    p.setBrush(QColor(200, 200, 205));
    p.drawRoundedRect(QRectF(9, 2, 10, 6), 1.5, 1.5);
    sheet(p, QRectF(13, 11, 16, 19));
}

void filtrar(QPainter& p)
{
    QPolygonF funnel;
    funnel << QPointF(3, 5) << QPointF(29, 5) << QPointF(18.5, 17) << QPointF(18.5, 28) << QPointF(13.5, 25)
           << QPointF(13.5, 17);
    p.setPen(outline());
    p.setBrush(Blue);
    p.drawPolygon(funnel);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 195, 245));
    p.drawEllipse(QRectF(6, 5.5, 20, 3));
}

// Half of the refresh circle: an arc with its arrow head.
void arrowArc(QPainter& p, qreal startDegrees)
{
    const QRectF circle(5, 5, 22, 22);
    p.setPen(QPen(Green, 3.5, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. A
    // start of 20 gives 320 with a span of 2240, ending at 160 degrees.
    p.drawArc(circle, static_cast<int>(startDegrees * 16), 140 * 16);
    QPainterPath head;
    p.save();
    p.translate(circle.center());
    // Negated because rotate() turns clockwise while arc angles run counter-clockwise; the x axis
    // now passes through the end of the arc, at distance 11.
    p.rotate(-(startDegrees + 140));
    head.moveTo(11 - 5, 0);
    head.lineTo(11 + 5, 0);
    head.lineTo(11, 6);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Green);
    p.drawPath(head);
    p.restore();
}

void actualizar(QPainter& p)
{
    // Starting half a turn apart, the arcs cover 20 to 160 and 200 to 340 degrees, leaving two
    // gaps of 40.
    arrowArc(p, 20);
    arrowArc(p, 200);
}

void norvanta(QPainter& p)
{
    QLinearGradient background(0, 0, 32, 32);
    background.setColorAt(0, QColor(60, 130, 220));
    background.setColorAt(1, QColor(20, 60, 140));
    p.setPen(Qt::NoPen);
    p.setBrush(background);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    // A ledger's rising columns behind the "N".
    p.setBrush(QColor(255, 255, 255, 60));
    // The three columns share the base y = 27 (19 + 8, 14 + 13, 8 + 19), so only their heights
    // differ.
    p.drawRect(QRectF(5, 19, 5, 8));
    p.drawRect(QRectF(13.5, 14, 5, 13));
    p.drawRect(QRectF(22, 8, 5, 19));
    QPolygonF letter;
    letter << QPointF(7, 25) << QPointF(7, 7) << QPointF(11, 7) << QPointF(21, 19) << QPointF(21, 7)
           << QPointF(25, 7) << QPointF(25, 25) << QPointF(21, 25) << QPointF(11, 13) << QPointF(11, 25);
    p.setBrush(Qt::white);
    p.drawPolygon(letter);
}

// One output file: its Latin-1 name, its side in pixels, and a function that draws in grid units
// whatever that side is.
struct Picture {
    const char* file;
    int size;
    std::function<void(QPainter&)> draw;
};

bool paint(const QString& folder, const Picture& picture)
{
    QImage image(picture.size, picture.size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before painting.
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Dividing by 32.0 keeps the fraction for sizes that are not multiples of 32; 256 gives a
        // factor of 8.
        painter.scale(picture.size / 32.0, picture.size / 32.0);
        picture.draw(painter);
    }
    return image.save(folder + u'/' + QString::fromLatin1(picture.file), "PNG");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: iconpaint <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // mkpath() creates missing parents too and succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return 1;
    const std::vector<Picture> pictures{
        {"norvanta.png", 256, norvanta},  {"adicionar.png", 32, adicionar}, {"abrir.png", 32, abrir},
        {"eliminar.png", 32, eliminar},   {"imprimir.png", 32, imprimir},   {"vista-previa.png", 32, vistaPrevia},
        {"copiar.png", 32, copiar},       {"pegar.png", 32, pegar},         {"filtrar.png", 32, filtrar},
        {"actualizar.png", 32, actualizar},
    };
    for (const Picture& picture : pictures) {
        // The first failure ends the run with code 1; pictures written before it stay in the
        // folder.
        if (!paint(folder, picture)) {
            std::fprintf(stderr, "iconpaint: cannot write %s\n", picture.file);
            return 1;
        }
    }
    return 0;
}
