#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>

#include <memory>

class QMdiArea;

namespace nv {

// Paints the empty area of the main window behind its child windows: a solid
// colour or a vertical gradient of 64 bands, optionally with a picture on top,
// centred, tiled or stretched. The painting is done once into an image that
// becomes the area's background, again only on a property change (while
// `autoRefresh` is on), on `refresh` and when the area is resized (not while
// the main window is minimised).
class CMdiBackground : public QObject {
    Q_OBJECT
public:
    enum Position : qint16 { Centred = 1, Tiled = 2, Stretched = 3 };

    explicit CMdiBackground(QObject* parent = nullptr);
    ~CMdiBackground() override;

    bool autoRefresh() const { return m_autoRefresh; }
    // Turning it on repaints at once.
    void setAutoRefresh(bool autoRefresh);
    // 0 a solid start colour; any other value the gradient.
    qint16 backStyle() const { return m_backStyle; }
    void setBackStyle(qint16 style);
    QMdiArea* client() const;
    // Leaves the current area (its background stays as painted) and paints the new one.
    void setClient(QMdiArea* client);
    // Index 0 the start colour, 1 the end colour (colour numbers, see OleColor.h);
    // other indexes store nothing and read 0.
    quint32 color(int index) const;
    void setColor(int index, quint32 color);
    const QImage& graphic() const { return m_graphic; }
    void setGraphic(const QImage& graphic);
    // Centred, Tiled, Stretched; any other value leaves the picture out.
    qint16 graphicPosition() const { return m_graphicPosition; }
    void setGraphicPosition(qint16 position);

    void refresh();

    // The background as it is painted for an area of `size`.
    QImage render(QSize size) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void changed();
    void attach();
    void detach();
    void drawGradient(QImage& image) const;
    void drawGraphic(QImage& image) const;

    QPointer<QMdiArea> m_client;
    quint32 m_colors[2];
    qint16 m_backStyle = 0;
    qint16 m_graphicPosition = 0;
    QImage m_graphic;
    bool m_autoRefresh = false;
};

// The attributes of `UserSettings` in the workstation configuration that
// decide the main window's background.
struct BackgroundSettings {
    int logoShow = 0;            // 1: show the logo
    QString logoFilename;        // the logo's path, appended to the program folder as written
    int styleGradient = 0;       // 1: gradient background
    int styleGradientColor = 0;  // 1 blue, 2 workspace colour, 3 3-D highlight as the gradient's end
};

// The painter of the main window's client area as the configuration asks for
// it, painting already; none when it asks for neither a gradient nor a logo.
// A logo file that is missing or no picture gives an empty picture.
std::unique_ptr<CMdiBackground> createBackground(const BackgroundSettings& settings, QMdiArea* client,
                                                 const QString& programFolder);

}  // namespace nv
