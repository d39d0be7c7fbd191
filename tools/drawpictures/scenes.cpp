/*
 * Renders three pictures with QPainter: an airliner in flight among clouds, an airliner parked on
 * an apron in front of a terminal, and a credit banner. Each scene is painted on a transparent
 * premultiplied canvas `oversample * scale` times larger than the layout size. The painter is
 * scaled so drawing uses picture-pixel coordinates, and finish smooths the canvas down at the end.
 * The apron and aircraft geometry goes through a Camera that projects world points in metres to
 * picture pixels; drawBox, paintPane, paintGroundStrip and the stairs share that camera and a
 * Light. Scenes are painted back to front, so whatever is drawn later covers what came before.
 */
#include "scenes.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

namespace {

// Everything is drawn this many times larger than the final pixels and scaled down at the end, for smooth edges.
constexpr int oversample = 4;

// A canvas for a picture of `size` picture pixels, each of them `samples` canvas pixels wide.
QImage canvas(QSize size, int samples)
{
    // The canvas is `samples` times larger each way; for example, 300 x 205 with samples 4 gives
    // 1200 x 820. It is filled transparent so that pixels no scene touches start with alpha 0.
    QImage image(size * samples, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Smooth scaling averages each block of oversampled pixels into one output pixel, and converting
// to RGB32 makes the result opaque. Callers pass `size * scale`, so the image is `scale` times the
// layout size.
QImage finish(const QImage &image, QSize size)
{
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
}

// Smallest rectangle holding every pixel that is not fully transparent.
QRect paintedBounds(const QImage &image)
{
    // The bounds start inverted, so the first hit sets all four edges, and right = -1 marks that
    // nothing was found. Alpha up to 8 counts as empty, so faint antialiasing haze does not widen
    // the box. Rows are read as QRgb, which needs a 32-bit format such as the layer renderAircraft
    // passes.
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) > 8) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // The two-corner QRect includes both corners, so the width is right - left + 1. A null QRect
    // is returned when nothing is painted, and QImage::copy treats a null rectangle as the whole
    // image.
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

void paintSky(QPainter &painter, const QRectF &area, double horizon, const QPointF &sun)
{
    // The gradient runs from the top of the area down to `horizon`; below that, the pad spread
    // repeats the palest stop.
    QLinearGradient sky(area.topLeft(), QPointF(area.left(), horizon));
    sky.setColorAt(0, QColor(34, 88, 170));
    sky.setColorAt(0.55, QColor(86, 146, 212));
    sky.setColorAt(1, QColor(192, 218, 238));
    painter.fillRect(area, sky);
    // The glow has a radius of 0.55 of the width around the sun. Callers put the sun above the top
    // edge (negative y), so only the fading outer part of the glow falls on the picture.
    QRadialGradient glow(sun, area.width() * 0.55);
    glow.setColorAt(0, QColor(255, 252, 235, 200));
    glow.setColorAt(0.15, QColor(255, 248, 225, 90));
    glow.setColorAt(1, QColor(255, 248, 225, 0));
    painter.fillRect(area, glow);
}

// A fair-weather cumulus: a heap of lit puffs on a flat, shaded base.
void paintCumulus(QPainter &painter, const QRectF &box, quint32 seed, double haze)
{
    // A fixed seed makes the same cloud every time. The puff count grows with width: a box 135
    // wide gets 14 + 22 = 36 puffs.
    Scatter rnd(seed);
    QPainterPath heap;
    // Winding fill makes overlapping circles form one union instead of cancelling where they
    // overlap.
    heap.setFillRule(Qt::WindingFill);
    std::vector<std::pair<QPointF, double>> puffs;
    const int count = 14 + int(box.width() / 6);
    for (int i = 0; i < count; ++i) {
        const double u = rnd.next(0.08, 0.92);
        // dome = sin(u·π) is 0 at the box ends and 1 in the middle, so central puffs are larger
        // and rise higher, which gives the heap its domed outline.
        const double dome = std::sin(u * M_PI);
        const double r = box.height() * rnd.next(0.22, 0.42) * (0.5 + 0.6 * dome);
        const double cx = box.left() + u * box.width();
        // Each puff's centre sits 0.6 r above the box bottom, so its lower 0.4 r hangs below the
        // bottom edge. It is then raised by a random share of dome · (height − 1.6 r).
        const double cy = box.bottom() - r * 0.6 - rnd.next(0, 1) * dome * (box.height() - r * 1.6);
        puffs.push_back({QPointF(cx, cy), r});
        heap.addEllipse(QPointF(cx, cy), r, r);
    }
    QPainterPath above;
    // The rectangle ends exactly at box.bottom() (its top is box.top() − h and it is 2h tall) and
    // reaches a full width past each side. Intersecting with it cuts off everything below the box
    // bottom, which gives the flat base, without trimming the sides.
    above.addRect(QRectF(box.left() - box.width(), box.top() - box.height(), box.width() * 3, box.height() * 2));
    const QPainterPath cloud = heap.intersected(above);

    painter.save();
    painter.setPen(Qt::NoPen);
    QLinearGradient body(QPointF(0, box.top()), QPointF(0, box.bottom()));
    body.setColorAt(0, mix(QColor(255, 255, 255), QColor(200, 218, 238), haze));
    body.setColorAt(0.6, mix(QColor(238, 242, 248), QColor(196, 214, 234), haze));
    body.setColorAt(1, mix(QColor(176, 188, 206), QColor(180, 200, 224), haze));
    painter.setBrush(body);
    painter.drawPath(cloud);
    // Clipping to the cloud outline keeps each puff's highlight and shading inside the cloud
    // rather than spilling into the sky.
    painter.setClipPath(cloud);
    for (const auto &[c, r] : puffs) {
        // The highlight is offset up and to the right, and the shading down and to the left. Both
        // fade as haze rises, and at haze 1 their alpha is 0.
        QRadialGradient lit(c + QPointF(r * 0.25, -r * 0.35), r * 1.1);
        lit.setColorAt(0, QColor(255, 255, 255, int(150 * (1 - haze))));
        lit.setColorAt(0.7, QColor(255, 255, 255, 0));
        painter.setBrush(lit);
        painter.drawEllipse(c, r, r);
        QRadialGradient shadow(c + QPointF(-r * 0.3, r * 0.5), r);
        shadow.setColorAt(0, QColor(120, 140, 170, int(40 * (1 - haze))));
        shadow.setColorAt(1, QColor(120, 140, 170, 0));
        painter.setBrush(shadow);
        painter.drawEllipse(c, r, r);
    }
    painter.restore();
}

// High thin cloud streaks.
void paintCirrus(QPainter &painter, const QRectF &box, quint32 seed)
{
    Scatter rnd(seed);
    painter.save();
    painter.setPen(Qt::NoPen);
    // Each of the ten streaks is a radial glow squashed vertically by h / w and tilted 6 degrees.
    // The translate, rotate, scale and translate sequence applies both about the streak's own
    // centre c. The inner save and restore stop the transforms from piling up from one streak to
    // the next.
    for (int i = 0; i < 10; ++i) {
        const QPointF c(box.left() + rnd.next(0, 1) * box.width(), box.top() + rnd.next(0, 1) * box.height());
        const double w = box.width() * rnd.next(0.15, 0.4), h = box.height() * rnd.next(0.05, 0.12);
        QRadialGradient g(c, w / 2);
        g.setColorAt(0, QColor(255, 255, 255, 70));
        g.setColorAt(1, QColor(255, 255, 255, 0));
        painter.setBrush(g);
        painter.save();
        painter.translate(c);
        painter.rotate(-6);
        painter.scale(1, h / w);
        painter.translate(-c);
        painter.drawEllipse(c, w / 2, w / 2);
        painter.restore();
    }
    painter.restore();
}

// Box blur of a premultiplied image, three passes each way: close to a Gaussian.
QImage blurred(const QImage &source, int radius)
{
    // Converting makes each pixel a 32-bit premultiplied value, which the QRgb pointer casts need.
    // Averaging premultiplied channels also keeps transparent edges from picking up false colour.
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width(), h = image.height();
    // A horizontal pass walks each row; a vertical pass walks each column through
    // scanLine(i)[line].
    auto pass = [&](bool horizontal) {
        const int lines = horizontal ? h : w, length = horizontal ? w : h;
        for (int line = 0; line < lines; ++line) {
            auto pixel = [&](int i) -> QRgb & {
                return horizontal ? reinterpret_cast<QRgb *>(image.scanLine(line))[i]
                                  : reinterpret_cast<QRgb *>(image.scanLine(i))[line];
            };
            // Results are written in place, so the line is read from this copy to keep the window
            // sums free of already-blurred values.
            std::vector<QRgb> copy(static_cast<size_t>(length));
            for (int i = 0; i < length; ++i)
                copy[size_t(i)] = pixel(i);
            int a = 0, r = 0, g = 0, b = 0, n = 0;
            // A running window sum: step i adds pixel i + radius and drops pixel i − radius − 1,
            // so output i averages [i − radius, i + radius], for example 9 pixels at radius 4. n
            // counts only the pixels inside the line, so edges average fewer pixels instead of
            // being darkened by padding.
            for (int i = -radius; i < length + radius; ++i) {
                const int in = i + radius, out = i - radius - 1;
                if (in >= 0 && in < length) {
                    const QRgb c = copy[size_t(in)];
                    a += qAlpha(c), r += qRed(c), g += qGreen(c), b += qBlue(c), ++n;
                }
                if (out >= 0 && out < length) {
                    const QRgb c = copy[size_t(out)];
                    a -= qAlpha(c), r -= qRed(c), g -= qGreen(c), b -= qBlue(c), --n;
                }
                if (i >= 0 && i < length && n > 0)
                    pixel(i) = qRgba(r / n, g / n, b / n, a / n);
            }
        }
    };
    // Three box passes each way approach a Gaussian.
    for (int k = 0; k < 3; ++k) {
        pass(true);
        pass(false);
    }
    return image;
}

// A strip painted on the ground between two points, `width` metres wide; the part behind the eye is cut off.
void paintGroundStrip(QPainter &painter, const Camera &camera, Vec3 a, Vec3 b, double width, const QColor &colour)
{
    // Ends whose nearness exceeds the limit are pulled back along the segment to the point where
    // the interpolated nearness equals the limit. For example, with na = 100 and nb = 60, the
    // fraction is 20 / 40 = 0.5, so a moves halfway toward b.
    const double limit = 80;
    const double na = camera.nearness(a), nb = camera.nearness(b);
    if (na > limit && nb > limit)
        return;
    if (na > limit)
        a = a + (b - a) * ((na - limit) / (na - nb));
    else if (nb > limit)
        b = b + (a - b) * ((nb - limit) / (nb - na));
    const Vec3 along = (b - a).normalized();
    // `along` turned a quarter turn in the ground plane gives the sideways half-width. The four
    // corners a ± side and b ± side make a strip centred on the line from a to b.
    const Vec3 side = Vec3{-along.y, along.x, 0} * (width / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(camera.project(std::vector<Vec3>{a - side, b - side, b + side, a + side}));
}

void paintTreeLine(QPainter &painter, double width, double horizon)
{
    // A fixed seed gives the same tree line on every run.
    Scatter rnd(3);
    QPainterPath trees;
    // The jagged top has a point every 2.5 px, 2.5 to 5 px above the horizon. The base sits 1 px
    // below the horizon, and the path runs to width + 4, so no sky shows through at the joins or
    // at the right edge.
    trees.moveTo(0, horizon + 1);
    for (double x = 0; x <= width + 4; x += 2.5)
        trees.lineTo(x, horizon - 2.5 - rnd.next(0, 2.5));
    trees.lineTo(width + 4, horizon + 1);
    trees.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(112, 134, 128));
    painter.drawPath(trees);
}

void paintApron(QPainter &painter, const Camera &camera, const QRectF &area, double horizon, double ground)
{
    QLinearGradient concrete(QPointF(0, horizon), QPointF(0, area.bottom()));
    concrete.setColorAt(0, QColor(176, 178, 176));
    concrete.setColorAt(0.25, QColor(160, 161, 158));
    concrete.setColorAt(1, QColor(128, 129, 127));
    // The concrete starts at the horizon, over the sky's bottom edge, and is darker toward the
    // viewer.
    painter.fillRect(QRectF(0, horizon, area.width(), area.bottom() - horizon), concrete);

    // Slab joints.
    const QColor joint(70, 70, 70, 70);
    // The slab joints form a 7.5 m grid of thin strips across the visible apron.
    for (double x = -300; x <= 200; x += 7.5)
        paintGroundStrip(painter, camera, Vec3{x, -200, ground}, Vec3{x, 66, ground}, 0.12, joint);
    for (double y = -60; y <= 66; y += 7.5)
        paintGroundStrip(painter, camera, Vec3{-300, y, ground}, Vec3{200, y, ground}, 0.12, joint);

    // Service road along the terminal, and the stand's markings.
    const QColor white(232, 232, 226), yellow(236, 190, 40), red(200, 40, 36);
    // The road has solid edge lines at y = 48 and y = 60, and a centre line at y = 54 made of 4.5
    // m dashes with 4.5 m gaps (a step of 9).
    paintGroundStrip(painter, camera, Vec3{-300, 48, ground}, Vec3{200, 48, ground}, 0.3, white);
    paintGroundStrip(painter, camera, Vec3{-300, 60, ground}, Vec3{200, 60, ground}, 0.3, white);
    for (double x = -300; x < 200; x += 9)
        paintGroundStrip(painter, camera, Vec3{x, 54, ground}, Vec3{x + 4.5, 54, ground}, 0.3, white);
    paintGroundStrip(painter, camera, Vec3{-300, 40, ground}, Vec3{200, 40, ground}, 0.6, red);
    // The yellow line runs along y = 0 to x = 8, then turns through a quarter circle of radius 30
    // around (8, −30) in 16 chords. With k = 16 it ends at (38, −30), and from there it runs
    // straight to (38, −90).
    paintGroundStrip(painter, camera, Vec3{-120, 0, ground}, Vec3{8, 0, ground}, 0.3, yellow);
    Vec3 previous{8, 0, ground};
    for (int k = 1; k <= 16; ++k) {
        const double a = M_PI / 2 * k / 16;
        const Vec3 next{8 + 30 * std::sin(a), -30 + 30 * std::cos(a), ground};
        paintGroundStrip(painter, camera, previous, next, 0.3, yellow);
        previous = next;
    }
    paintGroundStrip(painter, camera, previous, Vec3{38, -90, ground}, 0.3, yellow);
    // A short crossbar, 4.4 m long and 0.5 m wide, lies across the yellow line at x = −2.6.
    paintGroundStrip(painter, camera, Vec3{-2.6, -2.2, ground}, Vec3{-2.6, 2.2, ground}, 0.5, yellow);
    paintGroundStrip(painter, camera, Vec3{-90, -26, ground}, Vec3{40, -26, ground}, 0.3, white);
}

// Draws the faces of an axis-aligned box that look toward the eye.
void drawBox(QPainter &painter, const Camera &camera, const Light &light, const Vec3 &lo, const Vec3 &hi,
             const QColor &paint)
{
    // Five faces are listed, each with its outward normal: −y, +y, +x, −x and the top. There is no
    // bottom face, so boxes are meant to be seen from above their base.
    const std::vector<std::pair<Vec3, std::vector<Vec3>>> faces{
        {Vec3{0, -1, 0},
         {Vec3{lo.x, lo.y, lo.z}, Vec3{hi.x, lo.y, lo.z}, Vec3{hi.x, lo.y, hi.z}, Vec3{lo.x, lo.y, hi.z}}},
        {Vec3{0, 1, 0},
         {Vec3{lo.x, hi.y, lo.z}, Vec3{hi.x, hi.y, lo.z}, Vec3{hi.x, hi.y, hi.z}, Vec3{lo.x, hi.y, hi.z}}},
        {Vec3{1, 0, 0},
         {Vec3{hi.x, lo.y, lo.z}, Vec3{hi.x, hi.y, lo.z}, Vec3{hi.x, hi.y, hi.z}, Vec3{hi.x, lo.y, hi.z}}},
        {Vec3{-1, 0, 0},
         {Vec3{lo.x, lo.y, lo.z}, Vec3{lo.x, hi.y, lo.z}, Vec3{lo.x, hi.y, hi.z}, Vec3{lo.x, lo.y, hi.z}}},
        {Vec3{0, 0, 1},
         {Vec3{lo.x, lo.y, hi.z}, Vec3{hi.x, lo.y, hi.z}, Vec3{hi.x, hi.y, hi.z}, Vec3{lo.x, hi.y, hi.z}}},
    };
    for (const auto &[normal, corners] : faces) {
        Vec3 centre;
        for (const Vec3 &c : corners)
            centre = centre + c * 0.25;
        // A face is drawn only when its normal points toward the eye as seen from its centre. The
        // visible faces of one convex box never overlap, so they need no sorting; separate boxes
        // rely on the order in which they are drawn.
        if (normal.dot(camera.towardEye(centre)) > 0)
            drawPanel(painter, camera, light, corners, paint, 0.2);
    }
}

// Glass pane on a wall facing -y, reflecting the sky: lighter at the top.
void paintPane(QPainter &painter, const Camera &camera, double x0, double x1, double y, double z0, double z1)
{
    const QPolygonF pane =
        camera.project(std::vector<Vec3>{Vec3{x0, y, z0}, Vec3{x1, y, z0}, Vec3{x1, y, z1}, Vec3{x0, y, z1}});
    // The gradient runs between the projected top and bottom edges, so the tint follows the pane's
    // height on screen even under perspective.
    QLinearGradient glassTint(camera.project(Vec3{x0, y, z1}), camera.project(Vec3{x0, y, z0}));
    glassTint.setColorAt(0, QColor(150, 184, 206));
    glassTint.setColorAt(0.45, QColor(82, 118, 142));
    glassTint.setColorAt(1, QColor(44, 66, 84));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glassTint);
    painter.drawPolygon(pane);
}

void paintTerminal(QPainter &painter, const Camera &camera, const Light &light, double ground)
{
    const double front = 125, top = ground + 15;
    // Control tower behind the terminal.
    const double tx = -60, ty = 190;
    // The control tower is a 6 m shaft 36 m tall, a 12 m glazed cab from 36 to 41 m, and a 13 m
    // roof slab 1 m thick. The panes sit 0.02 m in front of the cab's −y face so they lie just
    // outside the wall. The step of 2 from tx − 5.6 gives six panes, each 1.6 m wide.
    drawBox(painter, camera, light, Vec3{tx - 3, ty - 3, ground}, Vec3{tx + 3, ty + 3, ground + 36},
            QColor(226, 224, 216));
    drawBox(painter, camera, light, Vec3{tx - 6, ty - 6, ground + 36}, Vec3{tx + 6, ty + 6, ground + 41},
            QColor(60, 86, 104));
    for (double x = tx - 5.6; x < tx + 6; x += 2.0)
        paintPane(painter, camera, x, x + 1.6, ty - 6.02, ground + 36.5, ground + 40.5);
    drawBox(painter, camera, light, Vec3{tx - 6.5, ty - 6.5, ground + 41}, Vec3{tx + 6.5, ty + 6.5, ground + 42},
            QColor(236, 236, 232));
    painter.setPen(QPen(QColor(70, 70, 74), 0.5));
    // The pen draws an 8 m mast straight up from the roof centre.
    painter.drawLine(camera.project(Vec3{tx, ty, ground + 42}), camera.project(Vec3{tx, ty, ground + 50}));

    // Hangars far off to the right.
    drawBox(painter, camera, light, Vec3{40, 260, ground}, Vec3{120, 320, ground + 18}, QColor(196, 200, 204));
    drawBox(painter, camera, light, Vec3{130, 262, ground}, Vec3{190, 320, ground + 14}, QColor(206, 204, 198));

    // The terminal: a long two-storey glass front under a white fascia, and a taller hall with the airport's name.
    const double left = -300, right = -20, hallLeft = -175, hallRight = -110;
    drawBox(painter, camera, light, Vec3{left, front, ground}, Vec3{right, front + 40, top}, QColor(214, 212, 204));
    // There are two rows of glazing, one per storey. The panes are 3.2 m wide every 3.6 m, and
    // each is set 0.02 m in front of the wall.
    for (double x = left + 1; x < right - 1; x += 3.6) {
        paintPane(painter, camera, x, x + 3.2, front - 0.02, ground + 1.0, ground + 5.6);
        paintPane(painter, camera, x, x + 3.2, front - 0.02, ground + 6.6, ground + 11.2);
    }
    // The fascia stands 1.4 m proud of the front and covers the wall from just above the upper
    // panes to 0.5 m above the roof.
    drawBox(painter, camera, light, Vec3{left - 1, front - 1.4, ground + 11.8}, Vec3{right + 1, front, top + 0.5},
            QColor(242, 242, 238));
    const double hallTop = ground + 24;
    drawBox(painter, camera, light, Vec3{hallLeft, front - 6, ground}, Vec3{hallRight, front - 1, hallTop},
            QColor(222, 220, 212));
    for (double x = hallLeft + 1.5; x < hallRight - 1.5; x += 2.6)
        paintPane(painter, camera, x, x + 2.2, front - 6.02, ground + 1.0, ground + 18.0);
    drawBox(painter, camera, light, Vec3{hallLeft - 1, front - 7.4, ground + 18.6},
            Vec3{hallRight + 1, front - 6, hallTop + 0.6}, QColor(244, 244, 240));
    // The text plane starts on the hall's fascia, 0.05 m in front of its face at front − 7.4. Its
    // x axis runs along +x and its y axis points down (−z), so text reads upright.
    const QTransform plane =
        camera.planeTransform(Vec3{hallLeft + 8, front - 7.45, ground + 22.9}, Vec3{1, 0, 0}, Vec3{0, 0, -1});
    painter.save();
    // Qt applies the leftmost factor first: font units are scaled by 0.026, then mapped onto the
    // plane, then through the painter's oversampling scale. A 150 px font therefore comes out 3.9
    // plane units tall.
    painter.setWorldTransform(QTransform::fromScale(0.026, 0.026) * plane * painter.worldTransform());
    QFont font("DejaVu Sans");
    font.setPixelSize(150);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(24, 62, 150));
    // The name text is painted at the plane origin, so its baseline starts 8 m in from the hall's
    // left edge.
    painter.drawText(QPointF(0, 0), QString::fromUtf8("АЭРОПОРТ"));
    painter.restore();
}

// Passenger stairs on a truck, standing at the forward door on the port side.
void paintStairs(QPainter &painter, const Camera &camera, const Light &light, double ground, double doorAt, double sill)
{
    // The truck is 1.7 m wide and centred on x = −doorAt. With the call's doorAt of 3.9, it spans
    // x from −4.75 to −3.05.
    const double x0 = -doorAt - 0.85, x1 = -doorAt + 0.85;
    const QColor body(236, 236, 230), cab(222, 112, 32), steel(150, 154, 160);
    // Four wheels sit 0.15 m outside each side, in pairs at y = −5.4 and y = −10.6.
    for (double y : {-5.4, -10.6})
        for (double x : {x0 - 0.15, x1 + 0.15})
            drawWheel(painter, camera, light, Vec3{x, y, ground + 0.45}, 0.45, 0.3, Vec3{1, 0, 0});
    drawBox(painter, camera, light, Vec3{x0, -12.2, ground + 0.5}, Vec3{x1, -6.2, ground + 1.2}, body);
    drawBox(painter, camera, light, Vec3{x0, -6.2, ground + 0.5}, Vec3{x1, -3.9, ground + 2.5}, cab);
    // The cab window is on the +x side, 0.01 m off the cab face, so it is drawn over the face
    // rather than in its plane.
    const QPolygonF window =
        camera.project(std::vector<Vec3>{Vec3{x1 + 0.01, -5.9, ground + 1.6}, Vec3{x1 + 0.01, -4.2, ground + 1.6},
                                         Vec3{x1 + 0.01, -4.2, ground + 2.3}, Vec3{x1 + 0.01, -5.9, ground + 2.3}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 56, 72));
    painter.drawPolygon(window);

    // Platform at the door, the flight of steps down to the back of the truck, and the rails.
    const Vec3 topNear{x1, -2.2, sill}, topFar{x0, -2.2, sill};
    const Vec3 landingNear{x1, -3.9, sill}, landingFar{x0, -3.9, sill};
    const Vec3 footNear{x1, -12.0, ground + 1.3}, footFar{x0, -12.0, ground + 1.3};
    drawPanel(painter, camera, light, {topFar, topNear, landingNear, landingFar}, steel);
    drawPanel(painter, camera, light, {landingFar, landingNear, footNear, footFar}, steel);
    painter.setPen(QPen(QColor(90, 92, 98), 0.25));
    // Thirteen tread lines split the flight into 14 equal steps.
    for (int k = 1; k < 14; ++k) {
        const double t = k / 14.0;
        painter.drawLine(camera.project(landingNear + (footNear - landingNear) * t),
                         camera.project(landingFar + (footFar - landingFar) * t));
    }
    // A side stringer, 0.45 m deep, runs under the near edge of the flight.
    drawPanel(painter, camera, light,
              {landingNear, footNear, footNear - Vec3{0, 0, 0.45}, landingNear - Vec3{0, 0, 0.45}}, body);
    painter.setPen(QPen(QColor(240, 240, 236), 0.35));
    const Vec3 rail{0, 0, 1.0};
    // On each side, the handrail runs 1 m above the platform and the flight. Posts stand at t = 0,
    // 0.25, 0.5, 0.75 and 1; these steps are exact in binary, so the loop includes 1.0. One more
    // post stands at the platform's door end.
    for (double x : {x0, x1}) {
        const Vec3 a{x, -2.4, sill}, b{x, -3.9, sill}, c{x, -12.0, ground + 1.3};
        painter.drawLine(camera.project(a + rail), camera.project(b + rail));
        painter.drawLine(camera.project(b + rail), camera.project(c + rail));
        for (double t = 0; t <= 1.0; t += 0.25)
            painter.drawLine(camera.project(b + (c - b) * t), camera.project(b + (c - b) * t + rail));
        painter.drawLine(camera.project(a), camera.project(a + rail));
    }
}

Light flightLight()
{
    return Light();
}

// Renders the aircraft alone on a transparent layer and returns it cut to its painted bounds.
QImage renderAircraft(AirlinerModel model, double pixelsPerMetre, double yaw, double pitch, const Light &light,
                      int samples)
{
    const double length = airlinerLength(model);
    // The layer is sized in picture pixels from the aircraft's length, with a margin of 40. For
    // example, a 40 m aircraft at 5 px/m gives 360 x 260. The aircraft is projected about a point
    // three quarters of the way across, at half height.
    const QSize layerSize(int(length * pixelsPerMetre * 1.6) + 40, int(length * pixelsPerMetre * 1.1) + 40);
    QImage layer(layerSize * samples, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    const QPointF origin(layerSize.width() * 0.75, layerSize.height() * 0.5);
    const Camera camera(yaw, pitch, pixelsPerMetre, origin);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(samples, samples);
    drawAirliner(painter, camera, light, model, false);
    painter.end();
    // The crop is measured in oversampled layer pixels, which match the canvas pixels the caller
    // composites in.
    return layer.copy(paintedBounds(layer));
}

} // namespace

QImage paintFlightPicture(AirlinerModel model, QSize size, int scale)
{
    // The seed depends on the model, so each model gets its own cloud layout, and the same one on
    // every run.
    const int samples = oversample * scale;
    QImage image = canvas(size, samples);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(samples, samples);
    const QRectF area(QPointF(0, 0), QSizeF(size));
    const quint32 seed = 17 + quint32(model) * 101;
    // With the horizon at the bottom of the area, the whole picture is sky. The sun sits above the
    // top edge, to the right.
    paintSky(painter, area, area.bottom(), QPointF(area.width() * 0.85, -area.height() * 0.1));
    paintCirrus(painter, QRectF(0, area.height() * 0.05, area.width(), area.height() * 0.25), seed);
    // This generator chooses the left edges of the first two cumulus banks. The clouds' own shapes
    // come from seed + 1, + 2 and + 3.
    Scatter rnd(seed);
    paintCumulus(
        painter,
        QRectF(area.width() * rnd.next(-0.1, 0.2), area.height() * 0.62, area.width() * 0.45, area.height() * 0.22),
        seed + 1, 0.45);
    paintCumulus(
        painter,
        QRectF(area.width() * rnd.next(0.55, 0.75), area.height() * 0.7, area.width() * 0.4, area.height() * 0.2),
        seed + 2, 0.35);
    // The last bank is wider than the picture and overhangs both edges. Its low haze leaves it the
    // brightest of the three.
    paintCumulus(painter, QRectF(-area.width() * 0.05, area.height() * 0.86, area.width() * 1.1, area.height() * 0.2),
                 seed + 3, 0.15);
    painter.end();

    // The aircraft fills most of the width, a little above the middle.
    // The larger the aircraft, the more of the width it takes.
    const double fit =
        0.93 * size.width() * std::pow(airlinerLength(model) / airlinerLength(AirlinerModel::Il86), 0.45);
    const Light light = flightLight();
    QImage aircraft = renderAircraft(model, 5.0, -22, 13, light, samples);
    // The first render at 5 px/m only measures the aircraft. Its cropped width scales with pixels
    // per metre, so this value makes the second render fit · samples canvas pixels wide. For
    // example, if the first render is 1000 px wide, with fit 279 and samples 4, the result is 5 ·
    // 279 · 4 / 1000 = 5.58.
    const double pixelsPerMetre = 5.0 * fit * samples / aircraft.width();
    aircraft = renderAircraft(model, pixelsPerMetre, -22, 13, light, samples);
    painter.begin(&image);
    // Reopening the painter drops the earlier scale, so this position is in canvas pixels. The
    // aircraft is centred across the width, with its centre at 47% of the height.
    const QPointF place((image.width() - aircraft.width()) / 2.0, image.height() * 0.47 - aircraft.height() / 2.0);
    painter.drawImage(place, aircraft);
    painter.end();
    return finish(image, size * scale);
}

QImage paintApronPicture(QSize size, int scale)
{
    constexpr AirlinerModel model = AirlinerModel::Tu154;
    const double ground = groundLevel(model);
    Light light;
    light.sun = Vec3{0.45, -0.5, 0.74}.normalized();
    light.ground = QColor(140, 140, 138);
    // Camera distances and the pixels per metre are scaled by unit, so the scene keeps its
    // proportions at any width; unit is 1 at a width of 406.
    const double unit = size.width() / 406.0; // pixels per picture pixel of the 406-wide original
    const Camera camera(-30, 4.5, 7.6 * unit, QPointF(size.width() * 0.83, size.height() * 0.7), 125);
    const double horizon = camera.horizonY();

    const int samples = oversample * scale;
    QImage image = canvas(size, samples);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(samples, samples);
    const QRectF area(QPointF(0, 0), QSizeF(size));
    // The sky reaches 2 px below the horizon so the tree line and the concrete overlap it with no
    // gap.
    paintSky(painter, QRectF(0, 0, area.width(), horizon + 2), horizon, QPointF(area.width() * 0.9, -10));
    paintCirrus(painter, QRectF(0, 4, area.width(), horizon * 0.4), 5);
    paintCumulus(painter, QRectF(area.width() * 0.02, horizon - 42, area.width() * 0.36, 40), 91, 0.55);
    paintCumulus(painter, QRectF(area.width() * 0.6, horizon - 30, area.width() * 0.3, 28), 77, 0.6);
    paintTreeLine(painter, area.width(), horizon);
    paintApron(painter, camera, area, horizon, ground);
    paintTerminal(painter, camera, light, ground);

    // Shadow, softened.
    {
        // The shadow is drawn on its own canvas-sized layer so it can be blurred by about one
        // picture pixel (radius = samples) before it is composited.
        QImage shadow(image.size(), QImage::Format_ARGB32_Premultiplied);
        shadow.fill(Qt::transparent);
        QPainter shade(&shadow);
        shade.scale(samples, samples);
        drawGroundShadow(shade, camera, light, model);
        shade.end();
        painter.save();
        // The shadow layer is already at canvas resolution, so it is drawn with the identity
        // transform, at half opacity.
        painter.resetTransform();
        painter.setOpacity(0.5);
        painter.drawImage(0, 0, blurred(shadow, samples));
        painter.restore();
    }
    // The aircraft goes over its shadow, and the stairs go over the aircraft.
    drawAirliner(painter, camera, light, model, true);
    paintStairs(painter, camera, light, ground, 3.9, -0.8);
    painter.end();
    return finish(image, size * scale);
}

QImage paintBanner(QSize size, int scale)
{
    // Only the top-left 177 x 25 pixels are shown: everything that matters stays inside them.
    const QRectF shown(0, 0, std::min(177, size.width()), std::min(25, size.height()));
    const int samples = oversample * scale;
    QImage image = canvas(size, samples);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(samples, samples);
    QLinearGradient back(QPointF(0, 0), QPointF(size.width(), 0));
    back.setColorAt(0, QColor(16, 44, 112));
    back.setColorAt(0.6, QColor(34, 86, 170));
    back.setColorAt(1, QColor(70, 130, 205));
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), back);
    // The gloss lightens the upper half of the shown strip. It then steps sharply between 0.5 and
    // 0.51 and darkens toward the bottom.
    QLinearGradient gloss(QPointF(0, 0), QPointF(0, shown.height()));
    gloss.setColorAt(0, QColor(255, 255, 255, 70));
    gloss.setColorAt(0.5, QColor(255, 255, 255, 10));
    gloss.setColorAt(0.51, QColor(0, 0, 0, 0));
    gloss.setColorAt(1, QColor(0, 0, 0, 40));
    painter.fillRect(QRectF(0, 0, size.width(), shown.height()), gloss);
    // The red stripe runs from 2.2 to 1.0 above the bottom of the shown strip, which is 22.8 to 24
    // for a strip 25 high.
    painter.fillRect(QRectF(0, shown.bottom() - 2.2, size.width(), 1.2), QColor(206, 30, 42));

    // Contrail and a small airliner seen from above, climbing to the right.
    QLinearGradient trail(QPointF(2, 0), QPointF(16, 0));
    trail.setColorAt(0, QColor(255, 255, 255, 0));
    trail.setColorAt(1, QColor(255, 255, 255, 150));
    painter.setPen(QPen(QBrush(trail), 1.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(2, 18.5), QPointF(15, 14.2));
    painter.save();
    // The glyph's nose points along +x; rotating −18 degrees on the y-down canvas tilts it upward
    // to the right.
    painter.translate(20.5, 11.5);
    painter.rotate(-18);
    QPainterPath glyph;
    // The fuselage is a 16 x 2.6 rounded bar. The first closed outline adds swept wings spanning
    // ±8, and the second adds a tailplane spanning ±3.6. Winding fill keeps their overlap with the
    // fuselage filled.
    glyph.addRoundedRect(QRectF(-8, -1.3, 16, 2.6), 1.3, 1.3);
    glyph.moveTo(1.5, 0);
    glyph.lineTo(-2.5, -8);
    glyph.lineTo(-4.2, -8);
    glyph.lineTo(-2.2, 0);
    glyph.lineTo(-4.2, 8);
    glyph.lineTo(-2.5, 8);
    glyph.closeSubpath();
    glyph.moveTo(-5.5, 0);
    glyph.lineTo(-7.6, -3.6);
    glyph.lineTo(-8.6, -3.6);
    glyph.lineTo(-7.8, 0);
    glyph.lineTo(-8.6, 3.6);
    glyph.lineTo(-7.6, 3.6);
    glyph.closeSubpath();
    glyph.setFillRule(Qt::WindingFill);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255));
    painter.drawPath(glyph);
    painter.restore();
    painter.end();

    // The credit in crisp text, drawn at the final size.
    QImage banner = finish(image, size * scale);
    QPainter text(&banner);
    text.setRenderHint(QPainter::TextAntialiasing);
    if (scale != 1)
        text.scale(scale, scale);
    QFont font("DejaVu Sans");
    font.setPixelSize(13);
    font.setBold(true);
    font.setItalic(true);
    text.setFont(font);
    // A translucent black copy offset by 1 px right and down acts as a drop shadow under the white
    // text. Both boxes start clear of the aircraft glyph and end 4 px inside the shown width.
    text.setPen(QColor(0, 0, 0, 90));
    text.drawText(QRectF(35, 1, shown.width() - 38, shown.height() - 3), Qt::AlignLeft | Qt::AlignVCenter,
                  QStringLiteral("Skyvorn team"));
    text.setPen(QColor(255, 255, 255));
    text.drawText(QRectF(34, 0, shown.width() - 38, shown.height() - 3), Qt::AlignLeft | Qt::AlignVCenter,
                  QStringLiteral("Skyvorn team"));
    text.end();
    return banner;
}
