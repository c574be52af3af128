#pragma once
#include <functional>
#include <vector>

namespace spritegen {

// A point or offset in picture pixels: x to the right, y downwards, (0, 0) the top-left corner.
struct Vec2 {
    float x = 0.f;
    float y = 0.f;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
};

// A shape as its signed distance in pixels (negative inside), so one evaluation per pixel gives
// both a smooth edge and, by offsetting, an outline of any width.
using Shape = std::function<float(Vec2)>;

// The shape vocabulary the pictures are drawn with: primitives and how to combine them.
class Sdf {
public:
    [[nodiscard]] static Shape Circle(Vec2 centre, float radius);
    [[nodiscard]] static Shape Ellipse(Vec2 centre, float rx, float ry);
    // A rectangle given by its centre and half size, with rounded corners, turned by `degrees`.
    [[nodiscard]] static Shape Box(Vec2 centre, Vec2 half, float round = 0.f, float degrees = 0.f);
    // A rectangle given by its corners.
    [[nodiscard]] static Shape Rect(float left, float top, float right, float bottom, float round = 0.f);
    // A stroke from a to b with round ends.
    [[nodiscard]] static Shape Capsule(Vec2 a, Vec2 b, float radius);
    [[nodiscard]] static Shape Polygon(std::vector<Vec2> points);
    [[nodiscard]] static Shape Ring(Vec2 centre, float radius, float halfWidth);
    [[nodiscard]] static Shape Star(Vec2 centre, float outer, float inner, int points, float degrees = 0.f);
    // The slice of a disc between two angles (degrees, clockwise from the top).
    [[nodiscard]] static Shape Pie(Vec2 centre, float radius, float fromDegrees, float toDegrees);

    [[nodiscard]] static Shape Union(Shape a, Shape b);
    [[nodiscard]] static Shape Intersect(Shape a, Shape b);
    [[nodiscard]] static Shape Subtract(Shape a, Shape b);
    // Grows (positive) or shrinks the shape by a margin.
    [[nodiscard]] static Shape Grow(Shape a, float margin);
    // The band of the outline: `halfWidth` either side of the edge.
    [[nodiscard]] static Shape Outline(Shape a, float halfWidth);
    [[nodiscard]] static Shape Rotate(Shape a, Vec2 pivot, float degrees);
    [[nodiscard]] static Shape Move(Shape a, Vec2 offset);

    Sdf() = delete;
};

}  // namespace spritegen
