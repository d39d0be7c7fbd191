/*
 * Paints three airliner models in perspective through a Camera and a Light, and casts their
 * shadows on the ground. Each model is built from the profile structs Fuselage, Livery, Wing,
 * Nacelle and Fin, whose geometry uses s as the distance back from the nose, placed at world x =
 * −s, with y across the aircraft (positive on the far side) and z up. Drawing keeps the painter's
 * order: far-side parts, then the fuselage with its painted sides, then near-side parts, so each
 * later call covers the earlier ones. drawAirliner, groundLevel, airlinerLength and
 * drawGroundShadow pick a model by AirlinerModel; the Tu-204 and Il-86 descriptions are built
 * afresh on each call.
 */
#include "airliner.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

namespace {

const QColor liveryBlue(22, 60, 142);
const QColor liveryRed(206, 30, 42);
const QColor hullWhite(246, 247, 250);
const QColor bellyGrey(190, 196, 204);
const QColor metal(196, 201, 208);
const QColor wingGrey(200, 204, 210);
const QColor glass(34, 44, 62);

double radians(double degrees)
{
    return degrees * M_PI / 180;
}

// Fuselage profile, measured from the nose tip backwards (s in metres).
struct Fuselage
{
    double length;
    double radius;
    double noseLength;
    double noseShape; // superellipse exponent of the nose: 2 is round, less is sharper
    double noseDroop; // nose tip below the axis, in radii
    double tailLength;
    double tailEnd;  // radius at the end of the tail cone, in radii
    double tailLift; // 1 keeps the top line straight over the cone

    // Nose: a superellipse quarter rising from 0 at the tip to radius at noseLength. Tu-154
    // (radius 1.9, noseLength 6, noseShape 1.75), s = 3: q = 0.5, 1 − 0.5^1.75 ≈ 0.703, and its
    // 1/1.75 power ≈ 0.82, so about 1.55 m.
    double radiusAt(double s) const
    {
        if (s < noseLength) {
            const double q = std::clamp(s / noseLength, 0.0, 1.0);
            return radius * std::pow(1 - std::pow(1 - q, noseShape), 1 / noseShape);
        }
        const double tailStart = length - tailLength;
        if (s > tailStart) {
            const double q = std::clamp((s - tailStart) / tailLength, 0.0, 1.0);
            // The tail cone narrows by q^1.6 to tailEnd radii at the end; the Tu-154's cone starts
            // at 47.9 − 12.5 = 35.4 m and ends at 0.30 · 1.9 = 0.57 m.
            return radius * (1 - (1 - tailEnd) * std::pow(q, 1.6));
        }
        return radius;
    }
    // At the nose the axis drops by noseDroop radii at the tip (−0.42 · 1.9 ≈ −0.80 m for the
    // Tu-154), fading quadratically to 0 at noseLength. Over the tail cone it rises by tailLift
    // times the radius lost. Tu-154 at 47.9 m: centre (1.9 − 0.57) · 0.95 ≈ 1.26, top ≈ 1.83,
    // bottom ≈ 0.69.
    double centreAt(double s) const
    {
        if (s < noseLength) {
            const double q = std::clamp(s / noseLength, 0.0, 1.0);
            return -noseDroop * radius * (1 - q) * (1 - q);
        }
        if (s > length - tailLength)
            return (radius - radiusAt(s)) * tailLift;
        return 0;
    }
    double topAt(double s) const { return centreAt(s) + radiusAt(s); }
    double bottomAt(double s) const { return centreAt(s) - radiusAt(s); }
};

// Paint scheme of the fuselage sides.
struct Livery
{
    // Windows are centred at firstWindow plus whole pitches, none past lastWindow; noWindows lists
    // (from, to) spans of s where windows are left out.
    double firstWindow = 0, lastWindow = 0, windowPitch = 1;
    double windowLow = 0.24, windowHigh = 0.44; // window band, in radii above the axis
    std::vector<std::pair<double, double>> noWindows;
    struct Door
    {
        double at, width, top, bottom; // top and bottom in radii above the axis
    };
    std::vector<Door> doors;
    // The span of s glazed at the flight deck, split into three panes.
    double cockpitFrom = 0, cockpitTo = 0;
    double cheatlineRise = 0; // where the cheatline starts sweeping up to the tail
    QString title, registration, type;
};

// Picks the paint at station s and at an angle around the hull, where sin(angle) is the height
// above the local axis as a fraction of the local radius. Cockpit glazing returns at once. Belly
// grey and the cheatline then set a base paint. A door outline or door interior returns next, and
// windows are tried last, so a door keeps the cheatline but hides any window behind it.
QColor fuselagePaint(const Fuselage &f, const Livery &l, double s, double angle)
{
    const double h = std::sin(angle);
    // radiusAt is 0 at the nose tip; the floor keeps r, and the window's v that divides by it,
    // finite.
    const double r = std::max(f.radiusAt(s), 0.01);
    const double metres = h * r; // height above the local axis

    // Cockpit glazing: a windscreen and two side windows on each side.
    if (s > l.cockpitFrom - 0.6 && s < l.cockpitTo + 0.1) {
        // Glazing heights are in metres: from 0.30 of the local radius up to 0.55 m above that.
        const double low = 0.30 * r, high = 0.30 * r + 0.55;
        const double span = l.cockpitTo - l.cockpitFrom;
        // The lower edge spans cockpitFrom to cockpitTo. For each metre higher, the front edge
        // moves 0.55 m aft and the back edge 0.35 m forward, so the glazing slants in at both
        // ends.
        const double front = l.cockpitFrom + (metres - low) * 0.55;
        const double back = l.cockpitTo - (metres - low) * 0.35;
        if (metres > low && metres < high && s > front && s < back) {
            // post is the distance into the current third of the span, and it paints a frame near
            // either end of that third. Tu-154: span 1.7, a third ≈ 0.567, so s = 2.15 gives post
            // ≈ 0.033 < 0.07, a frame.
            const double post = std::fmod(s - l.cockpitFrom, span / 3);
            if (post < 0.07 || span / 3 - post < 0.05)
                return QColor(225, 228, 232);
            // The blend factor runs from 0 at the lower edge of the glass to 1 at the upper.
            return mix(QColor(20, 28, 44), QColor(92, 120, 160), (metres - low) / (high - low));
        }
    }

    QColor paint = hullWhite;
    // The belly grey starts below h = −0.45.
    if (h < -0.45)
        paint = mix(hullWhite, bellyGrey, smoothStep(-0.45, -0.6, h));

    // Cheatline: a blue band under the windows with a red pinstripe, both sweeping up at the tail.
    const double rise = 0.55 * smoothStep(l.cheatlineRise, f.length, s);
    // Both edges are in radii, compared with h. The lower edge moves up 1.2 times as far as the
    // upper, so the band narrows where it rises: rise 0.2 gives 0.12 to 0.37 against −0.12 to 0.17
    // at rise 0.
    const double cheatTop = 0.17 + rise, cheatBottom = -0.12 + rise * 1.2;
    // The pinstripe lies 0.04 to 0.09 radii below the band, leaving a 0.04 strip of base paint
    // between them.
    if (h < cheatTop && h > cheatBottom)
        paint = liveryBlue;
    else if (h <= cheatBottom && h > cheatBottom - 0.09 && h < cheatBottom - 0.04)
        paint = liveryRed;

    // Passenger doors: thin grey outlines.
    for (const Livery::Door &door : l.doors) {
        // Door top and bottom scale by the full f.radius, not the local r; each outline edge is
        // 0.11 m wide.
        const double ds = std::abs(s - door.at), half = door.width / 2;
        const double top = door.top * f.radius, bottom = door.bottom * f.radius;
        const bool edgeS = ds < half && ds > half - 0.11 && metres < top && metres > bottom;
        const bool edgeH =
            ds < half && ((metres < top && metres > top - 0.11) || (metres > bottom && metres < bottom + 0.11));
        // An outline point returns at once; inside a door the base paint returns, so no window
        // shows through.
        if (edgeS || edgeH)
            return mix(paint, QColor(110, 116, 126), 0.55);
        if (ds < half && metres < top && metres > bottom)
            return paint;
    }

    // Cabin windows with rounded corners.
    if (s > l.firstWindow - 0.3 && s < l.lastWindow + 0.3 && h > l.windowLow - 0.05 && h < l.windowHigh + 0.05) {
        bool gap = false;
        for (const auto &[from, to] : l.noWindows)
            gap = gap || (s > from && s < to);
        // index picks the nearest window. Tu-154, s = 6.1: round((6.1 − 5.6) / 0.51) = 1, centre
        // 6.11, u ≈ −0.07.
        const double index = std::round((s - l.firstWindow) / l.windowPitch);
        const double centre = l.firstWindow + index * l.windowPitch;
        // u spans ±1 over 0.3 m of s and v spans ±1 over the window band; |u|³ + |v|³ < 1 cuts a
        // window with rounded corners.
        const double u = (s - centre) / 0.15;
        const double v = (metres - (l.windowLow + l.windowHigh) / 2 * r) / ((l.windowHigh - l.windowLow) / 2 * r);
        // centre ≤ lastWindow + 0.01 stops a rounded index from adding a window past the last one.
        if (!gap && centre <= l.lastWindow + 0.01 && std::pow(std::abs(u), 3) + std::pow(std::abs(v), 3) < 1)
            return mix(glass, QColor(80, 104, 140), 0.5 - 0.5 * v);
    }
    return paint;
}

// sampleBody is fed x from −length to 0, and each lambda turns x back into s = −x. The paint
// closure holds copies of f and l, not references to the caller's objects.
Body fuselageBody(const Camera &camera, const Fuselage &f, const Livery &l)
{
    Body body = sampleBody(
        camera, -f.length, 0, [&](double x) { return f.radiusAt(-x); }, [&](double x) { return f.centreAt(-x); }, 3.0);
    body.paint = [f, l](double x, double angle) { return fuselagePaint(f, l, -x, angle); };
    return body;
}

// Text painted on the fuselage side, `height` metres tall, baseline at height z, starting at s.
void drawSideText(QPainter &painter, const Camera &camera, const Fuselage &f, double s, double z, double height,
                  const QString &text, const QColor &colour, bool bold, bool italic)
{
    // y is the near-side (negative y) point of the full-radius circle at height z; 0.02 m further
    // out sets the text just outside the hull.
    const double y = -std::sqrt(std::max(0.0, f.radius * f.radius - z * z));
    // Plane axes: text x runs along +x, toward the nose, and text y along −z, so the glyphs stand
    // upright on a baseline at z.
    const QTransform plane = camera.planeTransform(Vec3{-s, y - 0.02, z}, Vec3{1, 0, 0}, Vec3{0, 0, -1});
    painter.save();
    // 100 font units become `height` metres; the scale applies first, then the plane, then the
    // painter's own transform.
    painter.setWorldTransform(QTransform::fromScale(height / 100.0, height / 100.0) * plane * painter.worldTransform());
    QFont font("DejaVu Sans");
    font.setPixelSize(135);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QPointF(0, 0), text);
    painter.restore();
}

// Engine nacelle along x with its intake at distance `front` from the aircraft's nose.
struct Nacelle
{
    double front = 0, y = 0, z = 0, length = 1, radius = 1;
    double exhaust = 0.62; // exhaust radius, in radii
    double maxAt = 0.5;    // fraction of the length where the nacelle starts to narrow
    QColor paint = hullWhite;
};

// d runs back from the intake. The first 0.6 m is the lip, widening from 0.84 to 1 radius. From
// maxAt of the length, the radius narrows quadratically to exhaust radii at the end. Tu-154 side
// engine (radius 0.88, length 7.6, maxAt 0.35, exhaust 0.7): d = 0 gives 0.74 m and d = 7.6 gives
// 0.62 m.
double nacelleRadius(const Nacelle &n, double d)
{
    if (d < 0.6)
        return n.radius * (0.84 + 0.16 * std::sqrt(std::clamp(d / 0.6, 0.0, 1.0)));
    const double q = std::clamp((d / n.length - n.maxAt) / (1 - n.maxAt), 0.0, 1.0);
    return n.radius * (1 - (1 - n.exhaust) * q * q);
}

void drawNacelle(QPainter &painter, const Camera &camera, const Light &light, const Nacelle &n)
{
    // The body spans x from −(front + length) to −front, with its radius read at d = −x − front;
    // the axis's y is set on the Body afterwards.
    Body body = sampleBody(
        camera, -(n.front + n.length), -n.front, [&](double x) { return nacelleRadius(n, -x - n.front); },
        [&](double) { return n.z; }, 3.0);
    body.axisY = n.y;
    // The first 0.4 m is polished metal and the last 0.25 m is dark; the rest takes the nacelle's
    // paint.
    body.paint = [n](double x, double) {
        const double d = -x - n.front;
        if (d < 0.4)
            return metal;
        if (d > n.length - 0.25)
            return QColor(120, 120, 124);
        return n.paint;
    };
    drawBody(painter, camera, light, body);

    // Intake face: polished lip, dark duct, fan and spinner.
    const Vec3 face{-n.front, n.y, n.z};
    const double r = nacelleRadius(n, 0);
    painter.save();
    // The face plane's axes are r long in y and z, so radius 1 in the plane is the lip, and the
    // discs below are fractions of it: lip 1, duct 0.86, fan 0.72, spinner 0.22.
    painter.setWorldTransform(camera.planeTransform(face, Vec3{0, r, 0}, Vec3{0, 0, r}) * painter.worldTransform());
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade(metal, Vec3{1, -0.3, 0.3}, camera.towardEye(face), light));
    painter.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    painter.setBrush(QColor(26, 28, 33));
    painter.drawEllipse(QPointF(0, 0), 0.86, 0.86);
    QRadialGradient fan(QPointF(0.15, 0.2), 0.8);
    fan.setColorAt(0, QColor(98, 102, 110));
    fan.setColorAt(1, QColor(40, 42, 48));
    painter.setBrush(fan);
    painter.drawEllipse(QPointF(0.05, 0.08), 0.72, 0.72);
    QRadialGradient spinner(QPointF(-0.02, 0.02), 0.25);
    spinner.setColorAt(0, QColor(225, 228, 232));
    spinner.setColorAt(1, QColor(110, 114, 120));
    painter.setBrush(spinner);
    painter.drawEllipse(QPointF(0.06, 0.1), 0.22, 0.22);
    painter.restore();
}

// Wing or tailplane half. b runs outwards from the root, f from the leading (0) to the trailing edge (1).
struct Wing
{
    double rootS = 0; // leading edge at the root, distance from the aircraft's nose
    double rootY = 0, rootZ = 0;
    double rootChord = 1, tipChord = 1, span = 1, sweep = 0, dihedral = 0;
    double kink = 0, kinkChord = 0; // trailing-edge kink: fraction of the span and the chord there
    double thickness = 0.45;
    QColor paint = wingGrey;

    // Linear in the span fraction q, with a break at kink when kink > 0; b outside 0..span is
    // clamped. Tu-204 (root 8.2, kink 0.3 at 4.9, tip 1.5, span 19.4): b = 2.91 gives 8.2 − 3.3 ·
    // 0.5 = 6.55 m.
    double chordAt(double b) const
    {
        const double q = std::clamp(b / span, 0.0, 1.0);
        if (kink > 0 && q < kink)
            return rootChord + (kinkChord - rootChord) * q / kink;
        if (kink > 0)
            return kinkChord + (tipChord - kinkChord) * (q - kink) / (1 - kink);
        return rootChord + (tipChord - rootChord) * q;
    }
    // The leading edge moves back by tan(sweep) and up by tan(dihedral) per metre of span; f moves
    // back along the local chord. side is +1 or −1 and mirrors only y.
    Vec3 at(double b, double f, int side) const
    {
        const double x = -(rootS + b * std::tan(radians(sweep)) + f * chordAt(b));
        return Vec3{x, side * (rootY + b), rootZ + b * std::tan(radians(dihedral))};
    }
    // The spanwise stations where the outline bends. The polygons in drawWing and castShadow are
    // built from these alone, so each wing is flat between them.
    std::vector<double> breaks() const
    {
        if (kink > 0)
            return {0, kink * span, span};
        return {0, span};
    }
};

// Shades by the direction toward the eye at the polygon's centroid. corners must not be empty,
// because the average divides by their count.
void fillLit(QPainter &painter, const Camera &camera, const Light &light, const std::vector<Vec3> &corners,
             const QColor &paint, Vec3 normal, double gloss)
{
    Vec3 centroid;
    for (const Vec3 &c : corners)
        centroid = centroid + c;
    centroid = centroid * (1.0 / double(corners.size()));
    painter.setBrush(shade(paint, normal, camera.towardEye(centroid), light, gloss));
    painter.drawPolygon(camera.project(corners));
}

void drawWing(QPainter &painter, const Camera &camera, const Light &light, const Wing &w, int side)
{
    const std::vector<double> bs = w.breaks();
    // A polygon out along every break at chord fraction f0, then back along the breaks in reverse
    // at f1. drop lowers it by the thickness, which tapers to 35% at the tip, so drop 1 gives the
    // underside.
    auto strip = [&](double f0, double f1, double drop) {
        std::vector<Vec3> pts;
        for (double b : bs)
            pts.push_back(w.at(b, f0, side) - Vec3{0, 0, drop * w.thickness * (1 - 0.65 * b / w.span)});
        for (auto it = bs.rbegin(); it != bs.rend(); ++it)
            pts.push_back(w.at(*it, f1, side) - Vec3{0, 0, drop * w.thickness * (1 - 0.65 * *it / w.span)});
        return pts;
    };
    // The upper surface's normal leans against the dihedral: side 1 lies at positive y and gets a
    // negative y component.
    const double tilt = std::sin(radians(w.dihedral)) * -side;
    painter.save();
    painter.setPen(Qt::NoPen);
    // Leading edge and underside, then the upper surface in chordwise strips curving over the aerofoil.
    fillLit(painter, camera, light, strip(0, 1, 1), w.paint, Vec3{0.7, 0, -0.7}, 0.5);
    fillLit(painter, camera, light, strip(0, 1, 0), w.paint, Vec3{0.2, tilt, 1}, 0.7);
    constexpr int strips = 10;
    for (int k = 0; k < strips; ++k) {
        const double f0 = double(k) / strips, f1 = double(k + 1) / strips;
        // Normal x runs from about 0.71 on the first strip (mid-chord 0.05) to −0.08 on the last
        // (0.95), so the surface faces forward near the leading edge and turns over the aerofoil.
        const double slope = 0.9 * std::pow(1 - (f0 + f1) / 2, 2.5) - 0.08;
        // Each strip reaches 1% of the chord into the next, so no seam shows between neighbours.
        fillLit(painter, camera, light, strip(f0, std::min(1.0, f1 + 0.01), 0), w.paint, Vec3{slope, tilt, 1}, 0.8);
    }
    // Control surface hinge lines.
    QPen line(QColor(0, 0, 0, 60), 0.35);
    painter.setPen(line);
    painter.setBrush(Qt::NoBrush);
    QPolygonF hinge;
    // The hinge line runs at 74% of the chord from 6% to 95% of the span; two cuts run from it to
    // the trailing edge, at split and at 72%.
    for (double q = 0.06; q <= 0.95; q += 0.02)
        hinge << camera.project(w.at(q * w.span, 0.74, side));
    painter.drawPolyline(hinge);
    // Without a kink, the inner cut sits at 40% of the span.
    const double split = w.kink > 0 ? w.kink : 0.4;
    painter.drawLine(camera.project(w.at(split * w.span, 0.74, side)), camera.project(w.at(split * w.span, 1, side)));
    painter.drawLine(camera.project(w.at(0.72 * w.span, 0.74, side)), camera.project(w.at(0.72 * w.span, 1, side)));
    painter.restore();
}

// Fin outline points are (s, z): distance from the nose and height.
struct Fin
{
    std::vector<QPointF> outline;
    QPointF logo;
    double logoRadius = 1;
};

// The fin is flat, in a plane 0.15 m toward negative y from the centre line. Outline points (s, z)
// go in as (−s, −z); with the plane's axes (1,0,0) and (0,0,−1) they land at world x = −s and
// height z. The bounding box's centre gives one direction to the eye for all the fin's shading.
void drawFin(QPainter &painter, const Camera &camera, const Light &light, const Fin &fin)
{
    const Vec3 centre{0, -0.15, 0};
    const QTransform plane = camera.planeTransform(centre, Vec3{1, 0, 0}, Vec3{0, 0, -1});
    QPolygonF outline;
    double minS = 1e9, maxS = -1e9, minZ = 1e9, maxZ = -1e9;
    for (const QPointF &p : fin.outline) {
        outline << QPointF(-p.x(), -p.y());
        minS = std::min(minS, p.x());
        maxS = std::max(maxS, p.x());
        minZ = std::min(minZ, p.y());
        maxZ = std::max(maxZ, p.y());
    }
    const Vec3 toEye = camera.towardEye(Vec3{-(minS + maxS) / 2, 0, (minZ + maxZ) / 2});
    const Vec3 normal{0, -1, 0};
    painter.save();
    painter.setWorldTransform(plane * painter.worldTransform());
    painter.setPen(Qt::NoPen);

    // Blue fin, lighter toward the leading edge, with a red band near the root.
    QLinearGradient body(QPointF(-minS, -maxZ), QPointF(-maxS, -minZ));
    body.setColorAt(0, shade(QColor(40, 88, 180), normal, toEye, light));
    body.setColorAt(1, shade(QColor(16, 46, 118), normal, toEye, light));
    painter.setBrush(body);
    painter.drawPolygon(outline);
    QPainterPath clip;
    clip.addPolygon(outline);
    // Until setClipping(false), the bands and the logo are cut to the fin's outline.
    painter.setClipPath(clip);
    // bandZ sits 16% of the fin's height above its lowest point. The red band covers z from bandZ
    // to bandZ + 0.35, and a white line covers the 0.12 m below it. Both rects overhang the fin by
    // 1 m at each end, and the clip trims them.
    const double bandZ = minZ + (maxZ - minZ) * 0.16;
    painter.setBrush(shade(liveryRed, normal, toEye, light));
    painter.drawRect(QRectF(-maxS - 1, -bandZ - 0.35, maxS - minS + 2, 0.35));
    painter.setBrush(shade(hullWhite, normal, toEye, light));
    painter.drawRect(QRectF(-maxS - 1, -bandZ, maxS - minS + 2, 0.12));

    // Logo: a white disc with a red gull, its wings spread.
    const QPointF c(-fin.logo.x(), -fin.logo.y());
    const double r = fin.logoRadius;
    painter.setBrush(shade(hullWhite, normal, toEye, light, 0.3));
    painter.drawEllipse(c, r, r);
    QPainterPath gull;
    gull.moveTo(c + QPointF(-0.85 * r, -0.05 * r));
    gull.cubicTo(c + QPointF(-0.55 * r, -0.55 * r), c + QPointF(-0.2 * r, -0.4 * r), c + QPointF(0, 0.1 * r));
    gull.cubicTo(c + QPointF(0.2 * r, -0.4 * r), c + QPointF(0.55 * r, -0.55 * r), c + QPointF(0.85 * r, -0.05 * r));
    gull.cubicTo(c + QPointF(0.5 * r, -0.3 * r), c + QPointF(0.2 * r, -0.15 * r), c + QPointF(0, 0.45 * r));
    gull.cubicTo(c + QPointF(-0.2 * r, -0.15 * r), c + QPointF(-0.5 * r, -0.3 * r), c + QPointF(-0.85 * r, -0.05 * r));
    painter.setBrush(shade(liveryRed, normal, toEye, light, 0.3));
    painter.drawPath(gull);
    painter.setBrush(shade(liveryBlue, normal, toEye, light, 0.3));
    painter.drawEllipse(c + QPointF(0, 0.55 * r), 0.09 * r, 0.09 * r);
    painter.setClipping(false);

    painter.restore();
}

// A small winglet or fence standing on a wing tip.
void drawWinglet(QPainter &painter, const Camera &camera, const Light &light, const Wing &w, int side, double height)
{
    // A flat quad on the tip chord. Its top edge is `height` up, swept back by 0.9·height (0.3 m
    // more at the leading edge) and moved 0.35·height toward the fuselage (−side in y). Tu-204:
    // height 2.1 gives 1.89 m of sweep and 0.735 m inboard.
    const Vec3 le = w.at(w.span, 0, side), te = w.at(w.span, 1, side);
    const double sweep = height * 0.9;
    const double lean = -side * 0.35 * height;
    std::vector<Vec3> pts{le + Vec3{-0.1, 0, 0}, te, te + Vec3{-sweep * 0.45, lean, height},
                          le + Vec3{-sweep - 0.3, lean, height}};
    drawPanel(painter, camera, light, pts, QColor(40, 86, 176), 0.8);
}

// Main gear bogie: axles along y at the given stations, two wheels per axle.
void drawBogie(QPainter &painter, const Camera &camera, const Light &light, double ground, double y,
               const std::vector<double> &axles, double top)
{
    // axles must hold at least one station; the leg stands at mid, halfway between the first and
    // last. The wheels stand 0.45 m either side of y, touching the ground at their 0.55 m radius.
    // The +y wheels go first, so the leg and then the −y wheels cover them.
    const double radius = 0.55;
    const double mid = (axles.front() + axles.back()) / 2;
    // Far wheels, then the leg and beam, then the near wheels.
    for (double s : axles)
        drawWheel(painter, camera, light, Vec3{-s, y + 0.45, ground + radius}, radius, 0.38, Vec3{0, 1, 0});
    drawStrut(painter, camera, Vec3{-mid, y, top}, Vec3{-mid, y, ground + radius}, 0.28);
    drawStrut(painter, camera, Vec3{-axles.front(), y - 0.1, ground + radius},
              Vec3{-axles.back(), y - 0.1, ground + radius}, 0.16);
    for (double s : axles)
        drawWheel(painter, camera, light, Vec3{-s, y - 0.45, ground + radius}, radius, 0.38, Vec3{0, 1, 0});
}

// ------------------------------------------------------------------------------------------------------------
// Tupolev Tu-154: three engines at the tail, T-tail, main gear pods on the wing.

const Fuselage tu154Body{47.9, 1.9, 6.0, 1.75, 0.42, 12.5, 0.30, 0.95};
// Ground lies this far below the fuselage's bottom: −1.9 − 1.75 = −3.65 m for the Tu-154.
constexpr double tu154GearHeight = 1.75;

Livery tu154Livery()
{
    Livery l;
    l.firstWindow = 5.6;
    l.lastWindow = 37.2;
    l.windowPitch = 0.51;
    // The window gaps cover the doors at 10.4 and 34.2, and the door at 3.9 stands ahead of the
    // first window. Each door is {at, width, top, bottom}.
    l.noWindows = {{9.6, 11.2}, {33.6, 34.8}};
    l.doors = {{3.9, 0.85, 0.52, -0.42}, {10.4, 0.85, 0.52, -0.42}, {34.2, 0.75, 0.5, -0.4}};
    l.cockpitFrom = 1.55;
    l.cockpitTo = 3.25;
    l.cheatlineRise = 32;
    l.title = "SKYVORN";
    l.registration = "RA-85612";
    l.type = QString::fromUtf8("Ту-154М");
    return l;
}

Wing tu154Wing()
{
    Wing w;
    w.rootS = 18.2;
    w.rootY = 1.5;
    w.rootZ = -1.05;
    w.rootChord = 7.4;
    w.tipChord = 1.9;
    w.span = 17.3;
    w.sweep = 38;
    w.dihedral = 1.5;
    w.thickness = 0.5;
    return w;
}

// Landing gear pod on the wing, sticking out behind the trailing edge.
Nacelle tu154GearPod(int side)
{
    // drawGearPod gives this pod its own profile rather than nacelleRadius.
    Nacelle pod;
    pod.front = 23.6;
    pod.y = side * 6.6;
    pod.z = -0.72;
    pod.length = 7.6;
    pod.radius = 0.5;
    pod.exhaust = 0.05;
    pod.maxAt = 0.45;
    pod.paint = wingGrey;
    return pod;
}

void drawGearPod(QPainter &painter, const Camera &camera, const Light &light, const Nacelle &pod)
{
    // Quarter-ellipse nose over the first 25% of the length, straight to 60%, then an elliptical
    // taper to 0 at the end. q = 0.125 gives √(1 − 0.5²) ≈ 0.87 radius. max(0, …) keeps the root
    // real at the ends.
    auto radius = [&](double d) {
        const double q = d / pod.length;
        if (q < 0.25)
            return pod.radius * std::sqrt(std::max(0.0, 1 - std::pow(1 - q / 0.25, 2)));
        if (q > 0.6)
            return pod.radius * std::sqrt(std::max(0.0, 1 - std::pow((q - 0.6) / 0.4, 2)));
        return pod.radius;
    };
    Body body = sampleBody(
        camera, -(pod.front + pod.length), -pod.front, [&](double x) { return radius(-x - pod.front); },
        [&](double) { return pod.z; }, 3.0);
    body.axisY = pod.y;
    body.paint = [](double, double) { return wingGrey; };
    drawBody(painter, camera, light, body);
}

Wing tu154Tailplane()
{
    Wing stab;
    stab.rootS = 43.1;
    stab.rootY = 0.2;
    // The fin's outline reaches radius + 6.3, so this tailplane sits near the fin's top.
    stab.rootZ = tu154Body.radius + 6.15;
    stab.rootChord = 3.9;
    stab.tipChord = 1.6;
    stab.span = 6.3;
    stab.sweep = 42;
    stab.dihedral = -1;
    stab.thickness = 0.25;
    return stab;
}

Nacelle tu154SideEngine(int side)
{
    Nacelle n;
    n.front = 34.6;
    n.y = side * 3.05;
    n.z = 0.75;
    n.length = 7.6;
    n.radius = 0.88;
    n.exhaust = 0.7;
    n.maxAt = 0.35;
    return n;
}

void drawTu154(QPainter &painter, const Camera &camera, const Light &light, bool gearDown)
{
    const Fuselage &f = tu154Body;
    const Livery l = tu154Livery();
    const Wing wing = tu154Wing();
    const double ground = -f.radius - tu154GearHeight;

    const Wing stab = tu154Tailplane();

    // Far side first.
    if (gearDown)
        drawBogie(painter, camera, light, ground, 6.6, {24.6, 25.7, 26.8}, -0.6);
    drawWing(painter, camera, light, wing, 1);
    drawGearPod(painter, camera, light, tu154GearPod(1));
    drawNacelle(painter, camera, light, tu154SideEngine(1));

    // The fuselage covers the far wing, pod and engine drawn before it.
    drawBody(painter, camera, light, fuselageBody(camera, f, l));
    // Title, type and registration go on the near side at s = 16.5, 7.2 and 33.0.
    drawSideText(painter, camera, f, 16.5, 0.98, 0.95, l.title, liveryBlue, true, true);
    drawSideText(painter, camera, f, 7.2, 1.0, 0.42, l.type, liveryBlue, true, false);
    drawSideText(painter, camera, f, 33.0, 0.98, 0.42, l.registration, QColor(40, 40, 48), false, false);

    // Centre engine intake on the spine, blending into the fin.
    Nacelle intake;
    intake.front = 34.9;
    intake.y = 0;
    // The centre intake sits on the spine, its axis 0.45 m above the top line.
    intake.z = f.radius + 0.45;
    intake.length = 4.2;
    intake.radius = 0.78;
    intake.exhaust = 0.85;
    intake.maxAt = 0.3;
    drawNacelle(painter, camera, light, intake);

    Fin fin;
    // The last two points follow topAt, so the fin's foot follows the tail cone as it sweeps up,
    // sunk 0.05 m into the hull.
    fin.outline = {{36.2, f.radius + 0.9}, {43.0, f.radius + 6.3},       {46.6, f.radius + 6.3},
                   {44.4, f.radius + 2.2}, {47.4, f.topAt(47.4) - 0.05}, {38.0, f.topAt(38.0) - 0.05}};
    fin.logo = QPointF(42.0, f.radius + 3.5);
    fin.logoRadius = 1.05;
    // The far half of the tailplane goes under the fin, the bullet fairing over the fin's top,
    // then the near half over both.
    drawWing(painter, camera, light, stab, 1);
    drawFin(painter, camera, light, fin);
    // Bullet fairing where the tailplane meets the fin.
    Nacelle bullet;
    bullet.front = 42.4;
    bullet.z = f.radius + 6.2;
    bullet.length = 4.9;
    bullet.radius = 0.32;
    bullet.exhaust = 0.2;
    bullet.maxAt = 0.5;
    bullet.paint = QColor(40, 88, 180);
    drawGearPod(painter, camera, light, bullet);
    drawWing(painter, camera, light, stab, -1);

    // Near side engine on its stub wing.
    const Nacelle side = tu154SideEngine(-1);
    // The stub wing carrying the near engine goes before the nacelle, so the engine covers its
    // end.
    drawPanel(painter, camera, light,
              {Vec3{-37.0, -1.6, 0.8}, Vec3{-40.0, -1.6, 0.7}, Vec3{-40.0, -2.6, 0.75}, Vec3{-37.4, -2.6, 0.85}},
              wingGrey);
    drawNacelle(painter, camera, light, side);

    // Nose gear: far wheel, strut, near wheel. Then the near bogie, all before the near wing and
    // pod, which cover their tops.
    if (gearDown) {
        drawWheel(painter, camera, light, Vec3{-4.6, 0.32, ground + 0.45}, 0.45, 0.3, Vec3{0, 1, 0});
        drawStrut(painter, camera, Vec3{-4.6, 0, -1.5}, Vec3{-4.6, 0, ground + 0.45}, 0.2);
        drawWheel(painter, camera, light, Vec3{-4.6, -0.32, ground + 0.45}, 0.45, 0.3, Vec3{0, 1, 0});
        drawBogie(painter, camera, light, ground, -6.6, {24.6, 25.7, 26.8}, -0.6);
    }
    drawWing(painter, camera, light, wing, -1);
    drawGearPod(painter, camera, light, tu154GearPod(-1));
}

// ------------------------------------------------------------------------------------------------------------
// Airliners with their engines on pylons under the wings and a low tailplane: Tupolev Tu-204 (two engines,
// winglets) and Ilyushin Il-86 (four engines, wide body).

struct UnderwingJet
{
    Fuselage body{};
    Livery livery;
    Wing wing, tailplane;
    std::vector<QPointF> fin;
    QPointF logo;
    double logoRadius = 1;
    std::vector<Nacelle> engines; // port side; the starboard ones mirror them
    double wingletHeight = 0;
    double titleAt = 0, titleHeight = 1, titleZ = 0;
    double gearHeight = 1;
    double noseGearAt = 0;
    std::vector<double> mainGear; // axles of the main bogies
    double mainGearY = 0;
};

UnderwingJet tu204()
{
    UnderwingJet j;
    // Positional fields: length, radius, noseLength, noseShape, noseDroop, tailLength, tailEnd,
    // tailLift.
    j.body = Fuselage{46.1, 1.9, 6.4, 1.8, 0.4, 13.5, 0.17, 0.9};
    Livery &l = j.livery;
    l.firstWindow = 5.9;
    l.lastWindow = 39.6;
    l.windowPitch = 0.51;
    // These spans cover the doors at 15.4, 22.9 and 40.0.
    l.noWindows = {{14.6, 16.2}, {22.4, 23.4}, {39.0, 41.0}};
    l.doors = {{3.9, 0.85, 0.52, -0.42}, {15.4, 0.85, 0.52, -0.42}, {22.9, 0.55, 0.45, -0.05}, {40.0, 0.8, 0.5, -0.4}};
    l.cockpitFrom = 1.7;
    l.cockpitTo = 3.45;
    l.cheatlineRise = 30;
    l.title = "SKYVORN";
    l.registration = "RA-64017";
    l.type = QString::fromUtf8("Ту-204");
    j.titleAt = 17.5;
    j.titleHeight = 0.95;
    j.titleZ = 0.98;

    Wing &w = j.wing;
    w.rootS = 15.6;
    w.rootY = 1.5;
    w.rootZ = -1.1;
    w.rootChord = 8.2;
    w.kink = 0.3;
    w.kinkChord = 4.9;
    w.tipChord = 1.5;
    w.span = 19.4;
    w.sweep = 30;
    w.dihedral = 4;
    w.thickness = 0.55;
    j.wingletHeight = 2.1;

    Wing &t = j.tailplane;
    t.rootS = 40.0;
    t.rootY = 0.55;
    t.rootZ = 0.45;
    t.rootChord = 4.4;
    t.tipChord = 1.6;
    t.span = 7.2;
    t.sweep = 36;
    t.dihedral = 6;
    t.thickness = 0.3;

    const double top = j.body.radius;
    // The first and last points follow topAt, so the fin's foot follows the tail cone.
    j.fin = {
        {32.2, j.body.topAt(32.2) - 0.05}, {35.6, top + 0.8}, {41.9, top + 7.0}, {45.2, top + 7.0}, {46.0, top + 1.0},
        {46.0, j.body.topAt(46.0) - 0.05}};
    j.logo = QPointF(41.0, top + 3.8);
    j.logoRadius = 1.25;

    Nacelle engine;
    engine.front = 13.2;
    // A single engine at y = −6.3; drawUnderwingJet adds its mirror at +6.3.
    engine.y = -6.3;
    engine.z = -2.05;
    engine.length = 5.8;
    engine.radius = 1.12;
    engine.exhaust = 0.55;
    engine.maxAt = 0.45;
    j.engines = {engine};

    j.gearHeight = 1.7;
    j.noseGearAt = 4.4;
    j.mainGear = {22.4, 23.8};
    j.mainGearY = 3.7;
    return j;
}

UnderwingJet il86()
{
    UnderwingJet j;
    j.body = Fuselage{59.5, 3.15, 8.6, 1.9, 0.32, 17.0, 0.16, 0.85};
    Livery &l = j.livery;
    l.firstWindow = 8.2;
    l.lastWindow = 51.5;
    l.windowPitch = 0.51;
    l.windowLow = 0.26;
    l.windowHigh = 0.38;
    l.noWindows = {{5.0, 8.0}, {18.2, 20.0}, {35.6, 37.4}, {50.6, 52.0}};
    // The upper row reaches from 0.5 radii above the axis to 0.22 below it; the lower row lies
    // wholly below the axis, from −0.32 to −0.78 radii.
    l.doors = {{6.5, 1.05, 0.5, -0.22},   {19.1, 1.05, 0.5, -0.22},  {36.5, 1.05, 0.5, -0.22}, {51.3, 1.0, 0.5, -0.22},
               {11.4, 0.9, -0.32, -0.78}, {27.4, 0.9, -0.32, -0.78}, {43.6, 0.9, -0.32, -0.78}};
    l.cockpitFrom = 2.5;
    l.cockpitTo = 4.6;
    l.cheatlineRise = 40;
    l.title = "SKYVORN";
    l.registration = "RA-86095";
    l.type = QString::fromUtf8("Ил-86");
    j.titleAt = 23.0;
    j.titleHeight = 1.45;
    j.titleZ = 1.55;

    Wing &w = j.wing;
    w.rootS = 21.4;
    w.rootY = 2.5;
    w.rootZ = -1.9;
    w.rootChord = 10.8;
    w.kink = 0.3;
    w.kinkChord = 6.6;
    w.tipChord = 2.3;
    w.span = 21.5;
    w.sweep = 37;
    w.dihedral = 5;
    w.thickness = 0.7;

    Wing &t = j.tailplane;
    t.rootS = 51.2;
    t.rootY = 0.8;
    t.rootZ = 1.0;
    t.rootChord = 6.0;
    t.tipChord = 2.2;
    t.span = 9.6;
    t.sweep = 40;
    t.dihedral = 4;
    t.thickness = 0.4;

    const double top = j.body.radius;
    j.fin = {
        {41.8, j.body.topAt(41.8) - 0.05}, {45.6, top + 1.0}, {52.6, top + 8.6}, {56.7, top + 8.6}, {59.2, top + 1.0},
        {59.2, j.body.topAt(59.2) - 0.05}};
    j.logo = QPointF(51.9, top + 4.6);
    j.logoRadius = 1.6;

    Nacelle inner;
    inner.front = 18.4;
    inner.y = -8.4;
    inner.z = -3.75;
    inner.length = 6.4;
    inner.radius = 0.98;
    inner.exhaust = 0.66;
    inner.maxAt = 0.45;
    // The outer engine copies the inner one's shape and differs only in its station and position.
    Nacelle outer = inner;
    outer.front = 23.0;
    outer.y = -14.4;
    outer.z = -3.2;
    j.engines = {inner, outer};

    j.gearHeight = 1.9;
    j.noseGearAt = 6.0;
    j.mainGear = {29.6, 30.9, 32.2};
    j.mainGearY = 3.9;
    return j;
}

// Pylon from the top of a nacelle up to the wing's underside, in the nacelle's vertical plane.
void drawPylon(QPainter &painter, const Camera &camera, const Light &light, const Nacelle &n, const Wing &w)
{
    // b is the span station over the nacelle's centre line: Tu-204 gives |−6.3| − 1.5 = 4.8 m. The
    // panel stands in the plane y = n.y, rising from the nacelle's top (0.8 radius above its axis)
    // to just under the leading edge and 60% of the chord.
    const int side = n.y < 0 ? -1 : 1;
    const double b = std::abs(n.y) - w.rootY;
    const Vec3 le = w.at(b, 0, side), mid = w.at(b, 0.6, side);
    const double top = n.z + n.radius * 0.8;
    std::vector<Vec3> pts{Vec3{-(n.front + 0.9), n.y, top}, Vec3{le.x + 0.4, n.y, le.z - 0.25},
                          Vec3{mid.x, n.y, mid.z - 0.2}, Vec3{-(n.front + n.length * 0.8), n.y, top}};
    drawPanel(painter, camera, light, pts, QColor(222, 224, 228), 0.6);
}

// Takes a copy, so the listed engine is left as it is.
Nacelle mirrored(Nacelle n)
{
    n.y = -n.y;
    return n;
}

// The far tailplane goes first, because the fuselage covers its root. Far gear, pylons, engines,
// wing and winglet follow, then the fuselage, its text, the fin and the near tailplane, then the
// near gear, engines, wing and winglet.
void drawUnderwingJet(QPainter &painter, const Camera &camera, const Light &light, const UnderwingJet &j, bool gearDown)
{
    const Fuselage &f = j.body;
    const double ground = -f.radius - j.gearHeight;

    // Far side, hidden in part behind the fuselage.
    drawWing(painter, camera, light, j.tailplane, 1);
    if (gearDown)
        drawBogie(painter, camera, light, ground, j.mainGearY, j.mainGear, -f.radius);
    for (const Nacelle &engine : j.engines) {
        drawPylon(painter, camera, light, mirrored(engine), j.wing);
        drawNacelle(painter, camera, light, mirrored(engine));
    }
    drawWing(painter, camera, light, j.wing, 1);
    if (j.wingletHeight > 0)
        drawWinglet(painter, camera, light, j.wing, 1, j.wingletHeight);

    drawBody(painter, camera, light, fuselageBody(camera, f, j.livery));
    const Livery &l = j.livery;
    drawSideText(painter, camera, f, j.titleAt, j.titleZ, j.titleHeight, l.title, liveryBlue, true, true);
    // Type and registration stand at 1.05 times the title's baseline and 45% of its size, 2 m
    // behind the first window and 5.5 m ahead of the last.
    drawSideText(painter, camera, f, l.firstWindow + 2.0, j.titleZ * 1.05, j.titleHeight * 0.45, l.type, liveryBlue,
                 true, false);
    drawSideText(painter, camera, f, l.lastWindow - 5.5, j.titleZ * 1.05, j.titleHeight * 0.45, l.registration,
                 QColor(40, 40, 48), false, false);

    Fin fin;
    fin.outline = j.fin;
    fin.logo = j.logo;
    fin.logoRadius = j.logoRadius;
    drawFin(painter, camera, light, fin);
    drawWing(painter, camera, light, j.tailplane, -1);

    if (gearDown) {
        const double wheel = 0.45;
        drawWheel(painter, camera, light, Vec3{-j.noseGearAt, 0.32, ground + wheel}, wheel, 0.3, Vec3{0, 1, 0});
        // The strut starts 0.2 m above the hull's bottom at that station, inside the hull, so no
        // gap shows.
        drawStrut(painter, camera, Vec3{-j.noseGearAt, 0, f.bottomAt(j.noseGearAt) + 0.2},
                  Vec3{-j.noseGearAt, 0, ground + wheel}, 0.2);
        drawWheel(painter, camera, light, Vec3{-j.noseGearAt, -0.32, ground + wheel}, wheel, 0.3, Vec3{0, 1, 0});
        drawBogie(painter, camera, light, ground, -j.mainGearY, j.mainGear, -f.radius);
    }
    for (const Nacelle &engine : j.engines) {
        drawPylon(painter, camera, light, engine, j.wing);
        drawNacelle(painter, camera, light, engine);
    }
    drawWing(painter, camera, light, j.wing, -1);
    if (j.wingletHeight > 0)
        drawWinglet(painter, camera, light, j.wing, -1, j.wingletHeight);
}

} // namespace

void drawAirliner(QPainter &painter, const Camera &camera, const Light &light, AirlinerModel model, bool gearDown)
{
    // save and restore keep the antialiasing hint from reaching the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    switch (model) {
    case AirlinerModel::Tu154:
        drawTu154(painter, camera, light, gearDown);
        break;
    case AirlinerModel::Tu204:
        drawUnderwingJet(painter, camera, light, tu204(), gearDown);
        break;
    case AirlinerModel::Il86:
        drawUnderwingJet(painter, camera, light, il86(), gearDown);
        break;
    }
    painter.restore();
}

// The fuselage axis is at z = 0, so the ground lies the radius plus the gear height below it:
// Tu-154 −3.65, Tu-204 −3.6, Il-86 −5.05. A model no case matches gets 0.
double groundLevel(AirlinerModel model)
{
    switch (model) {
    case AirlinerModel::Tu154:
        return -tu154Body.radius - tu154GearHeight;
    case AirlinerModel::Tu204: {
        const UnderwingJet j = tu204();
        return -j.body.radius - j.gearHeight;
    }
    case AirlinerModel::Il86: {
        const UnderwingJet j = il86();
        return -j.body.radius - j.gearHeight;
    }
    }
    return 0;
}

// 47.9, 46.1 and 59.5 m; 0 for a model no case matches.
double airlinerLength(AirlinerModel model)
{
    switch (model) {
    case AirlinerModel::Tu154:
        return tu154Body.length;
    case AirlinerModel::Tu204:
        return tu204().body.length;
    case AirlinerModel::Il86:
        return il86().body.length;
    }
    return 0;
}

namespace {

// Casts the shadow of an outline onto the ground, away from the sun.
QPolygonF shadowOutline(const Camera &camera, const Light &light, double ground, const std::vector<Vec3> &points)
{
    // Moves each point along the sun vector until its z equals ground, then projects it, so
    // light.sun.z must not be 0. Example: a point at z = 0 over ground −3.65 with sun (0.5, 0, 1)
    // moves by 3.65 times the vector, to x − 1.825.
    QPolygonF outline;
    for (const Vec3 &p : points)
        outline << camera.project(p - light.sun * ((p.z - ground) / light.sun.z));
    return outline;
}

// Wheels are listed as the ground contact points (x, y) with the length of the wheel group in z.
void castShadow(QPainter &painter, const Camera &camera, const Light &light, double ground, const Fuselage &f,
                const std::vector<Wing> &wings, const std::vector<Nacelle> &nacelles, const std::vector<Vec3> &wheels)
{
    // Wheel spots sit straight under the gear, not cast by the sun. Each is an ellipse of 24
    // corners, (length/2 + 0.6) along x and 1.2 across; the Tu-154's main group of length 2.2
    // gives 1.7 m.
    for (const Vec3 &w : wheels) {
        std::vector<Vec3> spot;
        for (int k = 0; k < 24; ++k) {
            const double a = 2 * M_PI * k / 24;
            spot.push_back(Vec3{w.x + std::cos(a) * (w.z / 2 + 0.6), w.y + std::sin(a) * 1.2, ground});
        }
        painter.drawPolygon(camera.project(spot));
    }
    // The hull's plan outline: its widest line at y = ±radiusAt and axis height, sampled every 0.5
    // m down one side and back up the other, then cast like the rest.
    std::vector<Vec3> hull;
    for (double s = 0; s <= f.length; s += 0.5)
        hull.push_back(Vec3{-s, -f.radiusAt(s), f.centreAt(s)});
    for (double s = f.length; s >= 0; s -= 0.5)
        hull.push_back(Vec3{-s, f.radiusAt(s), f.centreAt(s)});
    painter.drawPolygon(shadowOutline(camera, light, ground, hull));
    // Each wing's outline, leading edge out and trailing edge back, for both sides.
    for (const Wing &w : wings) {
        for (int side : {-1, 1}) {
            std::vector<Vec3> pts;
            for (double b : w.breaks())
                pts.push_back(w.at(b, 0, side));
            const std::vector<double> bs = w.breaks();
            for (auto it = bs.rbegin(); it != bs.rend(); ++it)
                pts.push_back(w.at(*it, 1, side));
            painter.drawPolygon(shadowOutline(camera, light, ground, pts));
        }
    }
    // Each nacelle is cast as a rectangle one diameter wide at axis height, once at y and once at
    // −y, so one listed side serves both.
    for (const Nacelle &n : nacelles) {
        for (double y : {n.y, -n.y}) {
            painter.drawPolygon(shadowOutline(camera, light, ground,
                                              {Vec3{-n.front, y - n.radius, n.z}, Vec3{-n.front, y + n.radius, n.z},
                                               Vec3{-n.front - n.length, y + n.radius, n.z},
                                               Vec3{-n.front - n.length, y - n.radius, n.z}}));
        }
    }
}

} // namespace

void drawGroundShadow(QPainter &painter, const Camera &camera, const Light &light, AirlinerModel model)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const double ground = groundLevel(model);
    switch (model) {
    case AirlinerModel::Tu154:
        // Wheel groups: the nose at 4.6 m with length 0, and the main bogies at their middle axle,
        // 25.7, with length 26.8 − 24.6 = 2.2.
        castShadow(painter, camera, light, ground, tu154Body, {tu154Wing(), tu154Tailplane()},
                   {tu154SideEngine(-1), tu154GearPod(-1)},
                   {Vec3{-4.6, 0, 0}, Vec3{-25.7, 6.6, 2.2}, Vec3{-25.7, -6.6, 2.2}});
        break;
    case AirlinerModel::Tu204:
    case AirlinerModel::Il86: {
        const UnderwingJet j = model == AirlinerModel::Tu204 ? tu204() : il86();
        // main is the x of the bogie's middle and bogie is its length: Tu-204 gives −(22.4 +
        // 23.8)/2 = −23.1 and 1.4.
        const double main = -(j.mainGear.front() + j.mainGear.back()) / 2;
        const double bogie = j.mainGear.back() - j.mainGear.front();
        castShadow(painter, camera, light, ground, j.body, {j.wing, j.tailplane}, j.engines,
                   {Vec3{-j.noseGearAt, 0, 0}, Vec3{main, j.mainGearY, bogie}, Vec3{main, -j.mainGearY, bogie}});
        break;
    }
    }
    painter.restore();
}
