/*
 * Builds shapes as functions from a point to a signed distance. Primitives measure the point
 * directly, while the combining methods wrap other shapes and alter either the point going in or
 * the distance coming out. The closures hold their inputs by value, so a shape outlives the
 * variables it was built from and can be nested freely. Nothing is computed until a shape is
 * called, once for each point asked about.
 */
#include "tools/spritegen/Sdf.h"

#include <algorithm>
#include <cmath>

namespace spritegen {
namespace {

constexpr float kPi = 3.14159265358979f;

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// With y downwards a positive angle turns clockwise on screen: (1, 0) by 90 degrees becomes (0,
// 1).
Vec2 Turn(Vec2 v, float degrees) {
    const float r = degrees * kPi / 180.f, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

Shape Sdf::Circle(Vec2 centre, float radius) {
    return [=](Vec2 p) { return Length(p - centre) - radius; };
}

Shape Sdf::Ellipse(Vec2 centre, float rx, float ry) {
    // Close enough to the true distance near the edge, which is all the edge blending reads.
    return [=](Vec2 p) {
        const Vec2 q = p - centre;
        const float k = Length({q.x / rx, q.y / ry});
        // k is 1 on the edge. Scaling by the smaller radius is exact on the short axis and
        // understates the long one: with radii 30 and 10, a point 33 px along x gives 0.1 * 10 =
        // 1. Both radii must be above zero.
        return (k - 1.f) * std::min(rx, ry);
    };
}

Shape Sdf::Box(Vec2 centre, Vec2 half, float round, float degrees) {
    return [=](Vec2 p) {
        const Vec2 q0 = Turn(p - centre, -degrees);
        // The point is turned back instead of the box, and abs folds the four corners into one.
        // `half` includes the rounding: with half 10 and round 3, a point 12 px to the right gives
        // q = (5, -7) and a distance of 5 - 3 = 2.
        const Vec2 q{std::abs(q0.x) - half.x + round, std::abs(q0.y) - half.y + round};
        const Vec2 outside{std::max(q.x, 0.f), std::max(q.y, 0.f)};
        return Length(outside) + std::min(std::max(q.x, q.y), 0.f) - round;
    };
}

Shape Sdf::Rect(float left, float top, float right, float bottom, float round) {
    return Box({(left + right) * 0.5f, (top + bottom) * 0.5f}, {(right - left) * 0.5f, (bottom - top) * 0.5f}, round);
}

Shape Sdf::Capsule(Vec2 a, Vec2 b, float radius) {
    return [=](Vec2 p) {
        const Vec2 pa = p - a, ba = b - a;
        const float len2 = Dot(ba, ba);
        // h is the nearest place along the stroke, 0 at a and 1 at b; equal ends make a circle.
        const float h = len2 > 0.f ? std::clamp(Dot(pa, ba) / len2, 0.f, 1.f) : 0.f;
        return Length(pa - ba * h) - radius;
    };
}

Shape Sdf::Polygon(std::vector<Vec2> v) {
    return [v = std::move(v)](Vec2 p) {
        // Needs at least one point. Squared distances are compared and the root is taken once at
        // the end.
        float d = Dot(p - v[0], p - v[0]);
        float sign = 1.f;
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
            const Vec2 e = v[j] - v[i], w = p - v[i];
            const Vec2 b = w - e * std::clamp(Dot(w, e) / Dot(e, e), 0.f, 1.f);
            d = std::min(d, Dot(b, b));
            const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
            // The sign flips for each edge crossed by a horizontal ray from the point, so an odd
            // count means inside. The half-open y test keeps a shared corner from counting twice.
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
        }
        return sign * std::sqrt(d);
    };
}

Shape Sdf::Ring(Vec2 centre, float radius, float halfWidth) {
    return [=](Vec2 p) { return std::abs(Length(p - centre) - radius) - halfWidth; };
}

Shape Sdf::Star(Vec2 centre, float outer, float inner, int points, float degrees) {
    std::vector<Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        const float a = (degrees + 180.f * static_cast<float>(i) / static_cast<float>(points)) * kPi / 180.f;
        const float r = (i % 2 == 0) ? outer : inner;
        // Angles run clockwise from the top, so vertex 0 is an outer tip pointing up; with 5
        // points the vertices are 36 degrees apart.
        v.push_back({centre.x + r * std::sin(a), centre.y - r * std::cos(a)});
    }
    return Polygon(std::move(v));
}

Shape Sdf::Pie(Vec2 centre, float radius, float fromDegrees, float toDegrees) {
    // A fan polygon fine enough that its straight edges read as the arc.
    std::vector<Vec2> v{centre};
    // One step for each 6 degrees: a half disc gets 30 edges, and a narrow slice still gets 2.
    const int steps = std::max(2, static_cast<int>(std::abs(toDegrees - fromDegrees) / 6.f));
    for (int i = 0; i <= steps; ++i) {
        const float a = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps)) *
                        kPi / 180.f;
        v.push_back({centre.x + radius * std::sin(a), centre.y - radius * std::cos(a)});
    }
    return Polygon(std::move(v));
}

Shape Sdf::Union(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::min(a(p), b(p)); };
}

Shape Sdf::Intersect(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), b(p)); };
}

Shape Sdf::Subtract(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), -b(p)); };
}

Shape Sdf::Grow(Shape a, float margin) {
    return [a = std::move(a), margin](Vec2 p) { return a(p) - margin; };
}

Shape Sdf::Outline(Shape a, float halfWidth) {
    return [a = std::move(a), halfWidth](Vec2 p) { return std::abs(a(p)) - halfWidth; };
}

Shape Sdf::Rotate(Shape a, Vec2 pivot, float degrees) {
    // Turning the shape means asking the original about the point turned the other way; Move works
    // likewise.
    return [a = std::move(a), pivot, degrees](Vec2 p) { return a(pivot + Turn(p - pivot, -degrees)); };
}

Shape Sdf::Move(Shape a, Vec2 offset) {
    return [a = std::move(a), offset](Vec2 p) { return a(p - offset); };
}

}  // namespace spritegen
