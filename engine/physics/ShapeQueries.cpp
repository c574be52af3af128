/*
 * Solves point and ray tests in closed form for boxes, spheres and capsules. Contains and Raycast
 * choose the formula by shape and report false for meshes. The capsule ray test builds on the
 * others: the segment distance rejects inside starts, and the sphere test handles the rounded
 * ends. The distance and normal are written only on a hit, so callers must not read them after a
 * false result.
 */
#include "engine/physics/ShapeQueries.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Projects p onto the line and clamps to the ends. For a=(0,0,0), b=(2,0,0), p=(3,1,0) the
// fraction 1.5 becomes 1, so the result is measured from b and is 2. A zero-length segment is
// treated as the point a.
float SegmentDistanceSq(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float s = len2 > 0.f ? std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
    const glm::vec3 q = a + ab * s;
    return glm::dot(p - q, p - q);
}

}  // namespace

bool ShapeQueries::Contains(Collider::Shape shape, const ColliderGeometry& g, const glm::vec3& p) {
    switch (shape) {
        case Collider::Shape::Box: {
            // Undoing the rotation turns the test into a comparison per axis; points exactly on a
            // face count as inside.
            const glm::vec3 local = glm::inverse(g.rotation) * (p - g.center);
            return glm::all(glm::lessThanEqual(glm::abs(local), g.halfExtents));
        }
        case Collider::Shape::Sphere: return glm::dot(p - g.center, p - g.center) <= g.radius * g.radius;
        case Collider::Shape::Capsule: {
            const glm::vec3 a = g.center - g.axis * g.halfSegment;
            const glm::vec3 b = g.center + g.axis * g.halfSegment;
            return SegmentDistanceSq(p, a, b) <= g.radius * g.radius;
        }
        case Collider::Shape::Mesh: return false;
    }
    return false;
}

bool ShapeQueries::Raycast(Collider::Shape shape, const ColliderGeometry& g, const glm::vec3& origin,
                           const glm::vec3& dir, float maxT, float& t, glm::vec3& normal) {
    switch (shape) {
        case Collider::Shape::Box: return RayBox(g, origin, dir, maxT, t, normal);
        case Collider::Shape::Sphere: return RaySphere(g.center, g.radius, origin, dir, maxT, t, normal);
        case Collider::Shape::Capsule: return RayCapsule(g, origin, dir, maxT, t, normal);
        case Collider::Shape::Mesh: return false;
    }
    return false;
}

// Works in the box's own space by intersecting the ray's intervals between the three pairs of
// faces. The latest entry is the hit, provided it comes before the earliest exit.
bool ShapeQueries::RayBox(const ColliderGeometry& g, const glm::vec3& o, const glm::vec3& d, float maxT, float& t,
                          glm::vec3& n) {
    const glm::quat inv = glm::inverse(g.rotation);
    const glm::vec3 lo = inv * (o - g.center);
    const glm::vec3 ld = inv * d;
    float tNear = -1e30f;
    float tFar = 1e30f;
    int nearAxis = 0;
    float nearSign = 0.f;
    for (int i = 0; i < 3; ++i) {
        const float h = g.halfExtents[i];
        // A ray parallel to this pair of faces never crosses them: it misses if it starts outside
        // them, otherwise the axis sets no limit. Dividing here could give infinity or NaN.
        if (std::fabs(ld[i]) < 1e-12f) {
            if (lo[i] < -h || lo[i] > h) return false;
            continue;
        }
        const float inv_d = 1.f / ld[i];
        float t0 = (-h - lo[i]) * inv_d;
        float t1 = (h - lo[i]) * inv_d;
        // Entry is through the negative face unless the swap shows the ray running the other way.
        // With half extent 1, a start at -3 heading +x gives 2 and 4, so the hit is at 2 with
        // normal -x.
        float sign = -1.f;
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.f;
        }
        // The strict comparison means that on an exact edge or corner hit the lower axis supplies
        // the normal.
        if (t0 > tNear) {
            tNear = t0;
            nearAxis = i;
            nearSign = sign;
        }
        tFar = std::min(tFar, t1);
        if (tNear > tFar) return false;
    }
    // Starting inside (or on the surface going in): a cast from within a shape does not see it.
    if (tNear < 0.f || tNear > maxT || nearSign == 0.f) return false;
    t = tNear;
    glm::vec3 ln(0.f);
    ln[nearAxis] = nearSign;
    n = g.rotation * ln;
    return true;
}

// Solves the quadratic for a unit direction, which is why no division by its squared length
// appears. With radius 1 at the origin and a start at (-3,0,0) heading +x: cc=8, b=-3, h=1, hit=2.
bool ShapeQueries::RaySphere(const glm::vec3& c, float r, const glm::vec3& o, const glm::vec3& d, float maxT,
                             float& t, glm::vec3& n) {
    const glm::vec3 oc = o - c;
    const float cc = glm::dot(oc, oc) - r * r;
    if (cc <= 0.f) return false;
    const float b = glm::dot(oc, d);
    // The start is outside by now, so a ray heading away from the centre cannot hit.
    if (b > 0.f) return false;
    const float h = b * b - cc;
    if (h < 0.f) return false;
    const float hit = -b - std::sqrt(h);
    if (hit < 0.f || hit > maxT) return false;
    t = hit;
    n = glm::normalize(o + d * hit - c);
    return true;
}

bool ShapeQueries::RayCapsule(const ColliderGeometry& g, const glm::vec3& o, const glm::vec3& d, float maxT,
                              float& t, glm::vec3& n) {
    const glm::vec3 a = g.center - g.axis * g.halfSegment;
    const glm::vec3 b = g.center + g.axis * g.halfSegment;
    const float r = g.radius;
    if (SegmentDistanceSq(o, a, b) <= r * r) return false;
    const glm::vec3 ba = b - a;
    const glm::vec3 oa = o - a;
    const float baba = glm::dot(ba, ba);
    const float bard = glm::dot(ba, d);
    const float baoa = glm::dot(ba, oa);
    const float rdoa = glm::dot(d, oa);
    const float oaoa = glm::dot(oa, oa);
    // Shrinks to zero as the ray lines up with the axis; dividing by it would then be unstable, so
    // such rays go straight to the end balls, as do capsules with no segment.
    const float qa = baba - bard * bard;
    // The side wall: an infinite cylinder cut to the segment's length.
    if (baba > 0.f && qa > 1e-9f * baba) {
        const float qb = baba * rdoa - baoa * bard;
        const float qc = baba * oaoa - baoa * baoa - r * r * baba;
        const float h = qb * qb - qa * qc;
        // The infinite cylinder encloses both end balls, so missing it rules them out too.
        if (h < 0.f) return false;
        const float hit = (-qb - std::sqrt(h)) / qa;
        // Position along the axis, scaled so that 0 is a and baba is b. For a segment from
        // (0,-1,0) to (0,1,0), radius 0.5, and a start at (-3,0,0) heading +x, hit is 2.5 and y is
        // 2 of 4: the side wall.
        const float y = baoa + hit * bard;
        if (y > 0.f && y < baba) {
            if (hit < 0.f || hit > maxT) return false;
            t = hit;
            const glm::vec3 p = o + d * hit;
            n = glm::normalize(p - (a + ba * (y / baba)));
            return true;
        }
    }
    // Otherwise the ray enters through one of the end balls: the nearer entry wins.
    float best = 1e30f;
    glm::vec3 bestN(0.f);
    float tc;
    glm::vec3 nc;
    // tc and nc are set only when the sphere test succeeds, so the order of the two conditions
    // matters.
    if (RaySphere(a, r, o, d, maxT, tc, nc) && tc < best) best = tc, bestN = nc;
    if (RaySphere(b, r, o, d, maxT, tc, nc) && tc < best) best = tc, bestN = nc;
    if (best > maxT) return false;
    t = best;
    n = bestN;
    return true;
}

}  // namespace eng
