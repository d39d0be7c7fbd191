#pragma once
// A small painter's-algorithm renderer for the pictures: a camera that projects model space (metres; x
// forward, y to starboard, z up) onto the picture, bodies of revolution drawn as stacks of shaded
// cross-sections, and flat panels.
#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>
#include <QTransform>
#include <cmath>
#include <functional>
#include <vector>

struct Vec3
{
    double x = 0, y = 0, z = 0;
    Vec3 operator+(const Vec3 &o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3 &o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(double k) const { return {x * k, y * k, z * k}; }
    double dot(const Vec3 &o) const { return x * o.x + y * o.y + z * o.z; }
    Vec3 cross(const Vec3 &o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    double length() const { return std::sqrt(dot(*this)); }
    Vec3 normalized() const
    {
        const double l = length();
        return l > 0 ? *this * (1 / l) : *this;
    }
};

// Looks at the model's port side. Yaw turns the nose toward the viewer (negative) or away; pitch raises the
// eye above the model's horizontal plane. distance 0 is a parallel projection, otherwise the eye stands that
// many metres from the model's origin.
class Camera
{
public:
    Camera(double yawDegrees, double pitchDegrees, double pixelsPerMetre, QPointF origin, double distance = 0);

    QPointF project(const Vec3 &p) const;
    // Distance toward the eye from the plane through the origin; larger is nearer.
    double nearness(const Vec3 &p) const;
    Vec3 towardEye(const Vec3 &p) const;
    // The affine map from a plane's local coordinates (a, b) to the picture: origin + a * axisA + b * axisB.
    // Exact for the parallel projection, a close fit near `origin` with perspective.
    QTransform planeTransform(const Vec3 &origin, const Vec3 &axisA, const Vec3 &axisB) const;
    QPolygonF project(const std::vector<Vec3> &points) const;
    // Height of the horizon line in the picture (perspective only).
    double horizonY() const;

private:
    double cy, sy, cp, sp, scale, eye;
    QPointF centre;
};

struct Light
{
    Vec3 sun = Vec3{0.35, -0.4, 0.85}.normalized();
    QColor sky = QColor(205, 220, 240);
    QColor ground = QColor(105, 110, 120);
    double ambient = 0.62;
    double diffuse = 0.5;
    double specular = 0.35;
    double shininess = 30;
};

// Lit colour of a surface with the given paint, outward normal and direction to the eye.
QColor shade(const QColor &paint, const Vec3 &normal, const Vec3 &toEye, const Light &light, double gloss = 1.0);

// A body of revolution around an axis parallel to x: at every station a circle of the given radius around
// (x, axisY, z). Stations ascend in x.
struct BodyStation
{
    double x, radius, z;
};

struct Body
{
    double axisY = 0;
    std::vector<BodyStation> stations;
    // Paint at a point of the surface: x, and the angle around the axis (0 starboard, pi/2 top, pi port,
    // 3pi/2 bottom).
    std::function<QColor(double x, double angle)> paint;
    double gloss = 1.0;
};

// Samples a radius/centre-height profile into stations, about `perPixel` stations per picture pixel.
Body sampleBody(const Camera &camera, double fromX, double toX, const std::function<double(double)> &radius,
                const std::function<double(double)> &centreZ, double perPixel = 2.0);

void drawBody(QPainter &painter, const Camera &camera, const Light &light, const Body &body);

// A flat panel, lit by its normal (flipped to face the eye), filled with a single paint.
void drawPanel(QPainter &painter, const Camera &camera, const Light &light, const std::vector<Vec3> &corners,
               const QColor &paint, double gloss = 0.6);

// A tyre on its rim; `axle` is the unit direction of the axle.
void drawWheel(QPainter &painter, const Camera &camera, const Light &light, const Vec3 &centre, double radius,
               double width, const Vec3 &axle);

// A round polished strut between two points, `width` metres thick.
void drawStrut(QPainter &painter, const Camera &camera, const Vec3 &from, const Vec3 &to, double width);

// Deterministic pseudo-random numbers for scenery, the same on every run and platform.
class Scatter
{
public:
    explicit Scatter(quint32 seed)
        : state(seed ? seed : 1)
    {}
    double next(double low, double high);

private:
    quint32 state;
};

double smoothStep(double edge0, double edge1, double x);
QColor mix(const QColor &a, const QColor &b, double t);
