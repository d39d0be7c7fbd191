/*
 * Implements the camera, lighting and drawing primitives the scenes are built from. Camera rotates
 * a point by yaw about z and then by pitch, giving a screen-right coordinate, a screen-up
 * coordinate and a depth toward the eye; perspective scales these by eye/(eye - depth). Nothing
 * here sorts across calls: drawBody orders only its own cross-sections, and everything else covers
 * whatever was painted before it. Each drawer saves and restores the painter, and drawBody and
 * drawWheel compose their plane transforms with the painter's current world transform.
 */
#include "render3d.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <algorithm>

Camera::Camera(double yawDegrees, double pitchDegrees, double pixelsPerMetre, QPointF origin, double distance)
    : cy(std::cos(yawDegrees * M_PI / 180))
    , sy(std::sin(yawDegrees * M_PI / 180))
    , cp(std::cos(pitchDegrees * M_PI / 180))
    , sp(std::sin(pitchDegrees * M_PI / 180))
    , scale(pixelsPerMetre)
    , eye(distance)
    , centre(origin)
{}

QPointF Camera::project(const Vec3 &p) const
{
    const double xr = p.x * cy - p.y * sy;
    const double yr = p.x * sy + p.y * cy;
    const double v = yr * sp + p.z * cp;
    const double d = -yr * cp + p.z * sp;
    // Caps the depth so a point at or behind the eye cannot divide by zero or flip sign. For
    // example, eye 100 and d 20 give f = 100/80 = 1.25.
    const double f = eye > 0 ? eye / std::max(eye - d, 0.01 * eye) : 1.0;
    return centre + QPointF(xr, -v) * (scale * f);
}

double Camera::nearness(const Vec3 &p) const
{
    const double yr = p.x * sy + p.y * cy;
    return -yr * cp + p.z * sp;
}

Vec3 Camera::towardEye(const Vec3 &p) const
{
    // Unit direction in which nearness() grows by exactly 1 per metre; with perspective the eye
    // stands at view * eye.
    const Vec3 view{-cp * sy, -cp * cy, sp};
    if (eye <= 0)
        return view;
    return (view * eye - p).normalized();
}

QTransform Camera::planeTransform(const Vec3 &origin, const Vec3 &axisA, const Vec3 &axisB) const
{
    const QPointF o = project(origin);
    const QPointF a = project(origin + axisA) - o;
    const QPointF b = project(origin + axisB) - o;
    // The first column is where local (1,0) lands and the second where (0,1) lands, so a unit
    // circle in local coordinates maps to the projected circle.
    return QTransform(a.x(), a.y(), b.x(), b.y(), o.x(), o.y());
}

QPolygonF Camera::project(const std::vector<Vec3> &points) const
{
    QPolygonF polygon;
    polygon.reserve(qsizetype(points.size()));
    for (const Vec3 &p : points)
        polygon << project(p);
    return polygon;
}

double Camera::horizonY() const
{
    // Limit of project() for level points receding from the eye: v/(eye - d) tends to sp/cp, so
    // the horizon lies eye·tan(pitch) metres' worth of pixels above the origin.
    return centre.y() - scale * eye * sp / cp;
}

QColor shade(const QColor &paint, const Vec3 &normal, const Vec3 &toEye, const Light &light, double gloss)
{
    const Vec3 n = normal.normalized();
    const double lambert = std::max(0.0, n.dot(light.sun));
    // Hemispheric ambient term: 0 for a normal pointing straight down and 1 for one pointing
    // straight up, blending the ground colour into the sky colour.
    const double up = 0.5 + 0.5 * n.z;
    const double facing = std::clamp(n.dot(toEye), 0.0, 1.0);
    const Vec3 half = (light.sun + toEye).normalized();
    const double highlight = light.specular * gloss * std::pow(std::max(0.0, n.dot(half)), light.shininess);
    // Rim light grows toward the silhouette, where the normal turns away from the eye.
    const double rim = 0.18 * gloss * std::pow(1 - facing, 3);

    auto channel = [&](double base, double skyC, double groundC) {
        const double ambient = light.ambient * (groundC + (skyC - groundC) * up) / 215.0;
        double c = base / 255.0 * (ambient + light.diffuse * lambert);
        // The highlight and rim are added on top of the paint, so they lighten every channel.
        c += highlight + rim * (skyC / 255.0);
        return int(std::clamp(c, 0.0, 1.0) * 255 + 0.5);
    };
    return QColor(channel(paint.red(), light.sky.red(), light.ground.red()),
                  channel(paint.green(), light.sky.green(), light.ground.green()),
                  channel(paint.blue(), light.sky.blue(), light.ground.blue()));
}

Body sampleBody(const Camera &camera, double fromX, double toX, const std::function<double(double)> &radius,
                const std::function<double(double)> &centreZ, double perPixel)
{
    Body body;
    const QPointF a = camera.project(Vec3{fromX, 0, 0});
    const QPointF b = camera.project(Vec3{toX, 0, 0});
    const double pixels = std::hypot(a.x() - b.x(), a.y() - b.y());
    // Uses at least 8 segments and count + 1 stations; a body spanning 150 pixels at perPixel 2
    // gets 301 stations.
    const int count = std::max(8, int(pixels * perPixel));
    for (int i = 0; i <= count; ++i) {
        const double x = fromX + (toX - fromX) * i / count;
        body.stations.push_back({x, radius(x), centreZ(x)});
    }
    return body;
}

void drawBody(QPainter &painter, const Camera &camera, const Light &light, const Body &body)
{
    const auto &st = body.stations;
    if (st.size() < 2)
        return;
    const int n = int(st.size());
    // Discs are painted far to near so each one covers the one behind it. When the last station is
    // at least as near as the first, stations go in ascending order, otherwise descending.
    const bool frontNearer = camera.nearness(Vec3{st.back().x, body.axisY, st.back().z}) >=
                             camera.nearness(Vec3{st.front().x, body.axisY, st.front().z});
    constexpr int stops = 360;
    const QTransform device = painter.worldTransform();
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int k = 0; k < n; ++k) {
        const int i = frontNearer ? k : n - 1 - k;
        const BodyStation &s = st[size_t(i)];
        if (s.radius <= 0)
            continue;
        const BodyStation &prev = st[size_t(std::max(i - 1, 0))];
        const BodyStation &next = st[size_t(std::min(i + 1, n - 1))];
        // The neighbour slope (one-sided at the ends) tilts the normal along x, so a narrowing
        // nose or tail shades like a cone rather than a cylinder.
        const double slope = (next.radius - prev.radius) / (next.x - prev.x);
        const Vec3 centre{s.x, body.axisY, s.z};

        QGradientStops gradient;
        gradient.reserve(stops + 1);
        for (int j = 0; j <= stops; ++j) {
            const double pos = double(j) / stops;
            double angle = -2 * M_PI * pos;
            // Wraps into [0, 2π): pos 0.25 gives −π/2, then 3π/2; pos 0 and pos 1 both give 0.
            angle += 2 * M_PI * std::ceil(-angle / (2 * M_PI));
            const double c = std::cos(angle), sn = std::sin(angle);
            const Vec3 normal{-slope, c, sn};
            const Vec3 point = centre + Vec3{0, s.radius * c, s.radius * sn};
            gradient.append({pos, shade(body.paint(s.x, angle), normal, camera.towardEye(point), light, body.gloss)});
        }
        QConicalGradient brush(QPointF(0, 0), 0);
        brush.setStops(gradient);
        // Maps the unit circle onto this station's circle in the y–z plane, so the gradient's
        // angle follows the angle around the axis.
        painter.setWorldTransform(camera.planeTransform(centre, Vec3{0, s.radius, 0}, Vec3{0, 0, s.radius}) * device);
        painter.setBrush(brush);
        painter.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    }
    painter.restore();
}

void drawPanel(QPainter &painter, const Camera &camera, const Light &light, const std::vector<Vec3> &corners,
               const QColor &paint, double gloss)
{
    if (corners.size() < 3)
        return;
    Vec3 centroid;
    for (const Vec3 &c : corners)
        centroid = centroid + c;
    centroid = centroid * (1.0 / double(corners.size()));
    Vec3 normal = (corners[1] - corners[0]).cross(corners[2] - corners[0]).normalized();
    const Vec3 toEye = camera.towardEye(centroid);
    if (normal.dot(toEye) < 0)
        normal = normal * -1;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade(paint, normal, toEye, light, gloss));
    painter.drawPolygon(camera.project(corners));
    painter.restore();
}

void drawWheel(QPainter &painter, const Camera &camera, const Light &light, const Vec3 &centre, double radius,
               double width, const Vec3 &axle)
{
    // Face axes: two directions across the axle.
    const Vec3 up{0, 0, 1};
    // For a near-vertical axle, the cross product with up would vanish, so x becomes the first
    // face axis.
    const Vec3 across = std::abs(axle.z) > 0.9 ? Vec3{1, 0, 0} : up.cross(axle).normalized();
    const Vec3 other = axle.cross(across).normalized();
    // Selects the axle end facing the eye; layers stack from the far face to this one.
    const double toward = axle.dot(camera.towardEye(centre)) >= 0 ? 1 : -1;
    painter.save();
    const QTransform device = painter.worldTransform();
    painter.setPen(Qt::NoPen);
    constexpr int layers = 6;
    for (int k = 0; k <= layers; ++k) {
        // Layer offsets run from −width/2 to +width/2, so the last layer is the near face and is
        // drawn lighter.
        const Vec3 c = centre + axle * (toward * width * (k / double(layers) - 0.5));
        painter.setWorldTransform(camera.planeTransform(c, across * radius, other * radius) * device);
        painter.setBrush(k == layers ? QColor(44, 44, 48) : QColor(28, 28, 31));
        painter.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    }
    // The hub sits 1 cm outside the near face, and its normal is tilted upward by 0.3 so it
    // catches overhead light.
    const Vec3 face = centre + axle * (toward * (width / 2 + 0.01));
    painter.setWorldTransform(camera.planeTransform(face, across * radius, other * radius) * device);
    painter.setBrush(shade(QColor(170, 172, 176), axle * toward + Vec3{0, 0, 0.3}, camera.towardEye(face), light));
    painter.drawEllipse(QPointF(0, 0), 0.55, 0.55);
    painter.setBrush(QColor(70, 72, 76));
    painter.drawEllipse(QPointF(0, 0), 0.18, 0.18);
    painter.restore();
}

void drawStrut(QPainter &painter, const Camera &camera, const Vec3 &from, const Vec3 &to, double width)
{
    const QPointF a = camera.project(from), b = camera.project(to);
    // The stroke width comes from how long one vertical metre projects at `from`, so thickness
    // follows the local perspective scale.
    const QPointF unit = camera.project(from + Vec3{0, 0, 1}) - a;
    const double px = width * std::hypot(unit.x(), unit.y());
    const QPointF along = b - a;
    const double length = std::hypot(along.x(), along.y());
    if (length <= 0)
        return;
    const QPointF normal(-along.y() / length * px / 2, along.x() / length * px / 2);
    QLinearGradient metal(a - normal, a + normal);
    metal.setColorAt(0, QColor(90, 92, 98));
    metal.setColorAt(0.4, QColor(215, 218, 222));
    metal.setColorAt(1, QColor(110, 112, 118));
    painter.save();
    painter.setPen(QPen(QBrush(metal), px, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(a, b);
    painter.restore();
}

double Scatter::next(double low, double high)
{
    // Xorshift with shifts 13/17/5 never turns a nonzero state into zero; this is why the
    // constructor maps seed 0 to 1. The result therefore lies in (low, high).
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return low + (high - low) * (state / 4294967296.0);
}

double smoothStep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    // Only RGB is interpolated; the result is always opaque.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}
