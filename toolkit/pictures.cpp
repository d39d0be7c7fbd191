#include "toolkit/pictures.h"

#include "toolkit/jpeg.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>

namespace {
QString pictureFile(const QString &path, int scale)
{
    return scale == 2 ? path + QStringLiteral("@2x.jpg") : path + QStringLiteral(".jpg");
}

QString cacheKey(const QString &path, int scale)
{
    return QStringLiteral("skyvorn-picture:%1@%2").arg(path).arg(scale);
}

QPixmap decodePicture(const QString &path, int scale)
{
    QImage image = loadJpegResource(pictureFile(path, scale));
    if (image.isNull())
        return {};
    QPixmap pixmap = QPixmap::fromImage(std::move(image)); // takes the decoded pixels over, no copy
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}
} // namespace

int pictureScaleFor(qreal devicePixelRatio)
{
    return devicePixelRatio > 1.0 ? 2 : 1;
}

QPixmap gamePicture(const QString &path, int scale)
{
    const QString key = cacheKey(path, scale);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = decodePicture(path, scale);
    if (pixmap.isNull() && scale == 2)
        pixmap = gamePicture(path, 1);
    if (!pixmap.isNull())
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

PictureBox::PictureBox(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setScaledContents(false);
}

void PictureBox::showPicture(const QString &path)
{
    m_path = path;
    m_scale = 0;
    drawForScreen();
}

void PictureBox::showPictureOf(const PictureBox *other)
{
    showPicture(other->picturePath());
}

void PictureBox::drawForScreen()
{
    if (m_path.isEmpty())
        return;
    const int scale = pictureScaleFor(screenPixelRatio(this));
    if (scale == m_scale)
        return;
    m_scale = scale;
    setPixmap(gamePicture(m_path, scale));
}

bool PictureBox::event(QEvent *event)
{
    if (mayChangePixelRatio(event))
        drawForScreen();
    return QLabel::event(event);
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    // Pixel for pixel (100 % and 200 %) the label draws the picture as it is. Between them (125 %, 150 %) the
    // 2x picture is drawn smaller, and filtered so: unfiltered, whole rows of its fine detail drop out.
    const QPixmap picture = pixmap();
    if (picture.isNull() || picture.devicePixelRatio() == devicePixelRatioF()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(contentsRect().topLeft(), picture);
}

qreal screenPixelRatio(const QWidget *widget)
{
    // The widget's own ratio follows its window's screen; QWindow::devicePixelRatio() still gives the old
    // screen's while the window is told of a move.
    if (widget->window()->windowHandle())
        return widget->devicePixelRatioF();
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

bool mayChangePixelRatio(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
        return true;
    default:
        return false;
    }
}
