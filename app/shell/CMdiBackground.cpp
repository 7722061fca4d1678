#include "app/shell/CMdiBackground.h"

#include "controls/widgets/OleColor.h"

#include <QEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QPainter>

namespace nv {

namespace {

constexpr int Bands = 64;

}  // namespace

CMdiBackground::CMdiBackground(QObject* parent)
    : QObject(parent), m_colors{olecolor::AppWorkspace, olecolor::AppWorkspace}
{
}

CMdiBackground::~CMdiBackground()
{
    detach();
}

void CMdiBackground::setAutoRefresh(bool autoRefresh)
{
    m_autoRefresh = autoRefresh;
    if (autoRefresh)
        refresh();
}

void CMdiBackground::setBackStyle(qint16 style)
{
    m_backStyle = style;
    changed();
}

quint32 CMdiBackground::color(int index) const
{
    return index == 0 || index == 1 ? m_colors[index] : 0;
}

void CMdiBackground::setColor(int index, quint32 color)
{
    if (index == 0 || index == 1)
        m_colors[index] = color;
    changed();
}

void CMdiBackground::setGraphic(const QImage& graphic)
{
    m_graphic = graphic;
    changed();
}

void CMdiBackground::setGraphicPosition(qint16 position)
{
    m_graphicPosition = position;
    changed();
}

QMdiArea* CMdiBackground::client() const
{
    return m_client;
}

void CMdiBackground::setClient(QMdiArea* client)
{
    detach();
    m_client = client;
    attach();
}

void CMdiBackground::changed()
{
    if (m_autoRefresh)
        refresh();
}

void CMdiBackground::attach()
{
    if (!m_client)
        return;
    m_client->viewport()->installEventFilter(this);
    m_client->window()->installEventFilter(this);
    refresh();
}

void CMdiBackground::detach()
{
    if (!m_client)
        return;
    m_client->viewport()->removeEventFilter(this);
    m_client->window()->removeEventFilter(this);
    m_client = nullptr;
}

bool CMdiBackground::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_client || m_client->window()->isMinimized())
        return false;
    const bool resized = event->type() == QEvent::Resize && watched == m_client->viewport();
    const bool restored = event->type() == QEvent::WindowStateChange && watched == m_client->window();
    if (resized || restored)
        refresh();
    return false;
}

void CMdiBackground::refresh()
{
    if (!m_client)
        return;
    m_client->setBackground(QPixmap::fromImage(render(m_client->viewport()->size())));
}

QImage CMdiBackground::render(QSize size) const
{
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    if (m_backStyle != 0)
        drawGradient(image);
    else
        image.fill(oleColor(m_colors[0]));
    drawGraphic(image);
    return image;
}

// Each channel steps from the start colour by (start - end) / 64, truncated,
// so the last band stops short of the end colour unless the difference
// divides evenly.
void CMdiBackground::drawGradient(QImage& image) const
{
    const QColor start = oleColor(m_colors[0]);
    const QColor end = oleColor(m_colors[1]);
    const int stepRed = (start.red() - end.red()) / Bands;
    const int stepGreen = (start.green() - end.green()) / Bands;
    const int stepBlue = (start.blue() - end.blue()) / Bands;
    QPainter painter(&image);
    const int height = image.height();
    for (int band = 0; band < Bands; ++band) {
        const int top = band * height / Bands;
        const int bottom = (band + 1) * height / Bands;
        const QColor colour(start.red() - band * stepRed, start.green() - band * stepGreen,
                            start.blue() - band * stepBlue);
        painter.fillRect(0, top, image.width(), bottom - top, colour);
    }
}

void CMdiBackground::drawGraphic(QImage& image) const
{
    const int w = m_graphic.width();
    const int h = m_graphic.height();
    if (m_graphic.isNull() || w == 0 || h == 0)
        return;
    QPainter painter(&image);
    switch (m_graphicPosition) {
    case Centred:  // a larger picture gets a negative offset and is cut at both edges
        painter.drawImage((image.width() - w) / 2, (image.height() - h) / 2, m_graphic);
        break;
    case Tiled:
        for (int column = 0; column <= image.width() / w; ++column) {
            for (int row = 0; row <= image.height() / h; ++row)
                painter.drawImage(w * column, h * row, m_graphic);
        }
        break;
    case Stretched:
        painter.drawImage(image.rect(), m_graphic);
        break;
    default:
        break;
    }
}

std::unique_ptr<CMdiBackground> createBackground(const BackgroundSettings& settings, QMdiArea* client,
                                                 const QString& programFolder)
{
    if (settings.styleGradient != 1 && settings.logoShow != 1)
        return nullptr;
    auto background = std::make_unique<CMdiBackground>();
    background->setClient(client);
    background->setAutoRefresh(true);
    if (settings.styleGradient == 1) {
        background->setBackStyle(1);
        static constexpr quint32 Ends[] = {0xFF0000u, olecolor::AppWorkspace, olecolor::Highlight3D};
        if (settings.styleGradientColor >= 1 && settings.styleGradientColor <= 3) {
            background->setColor(0, 0xFFFFFFu);
            background->setColor(1, Ends[settings.styleGradientColor - 1]);
        }
    }
    if (settings.logoShow == 1) {
        // The configured name is appended as written ("\logo.bmp"); backslashes are folder separators.
        QString path = programFolder + settings.logoFilename;
        path.replace(u'\\', u'/');
        QImage logo;
        if (QFileInfo(path).isFile())
            logo.load(path);
        background->setGraphicPosition(CMdiBackground::Centred);
        background->setGraphic(logo);
    }
    return background;
}

}  // namespace nv
