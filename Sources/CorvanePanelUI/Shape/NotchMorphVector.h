/*
 * Carries the outline's six numbers as one value, so that an animation can blend two outlines with
 * plain arithmetic. The compound operators and scale() work in place; the free operators take
 * their first operand by value and leave the caller's vector untouched.
 */
#pragma once

#include <QtCore/QtGlobal>

/// The six numbers of the chassis outline that animate together: four corner radii, the
/// outward flare and the inset. A vector for interpolation: it adds, subtracts and scales
/// component by component.
struct NotchMorphVector {
    // The order counts: NotchMorphShape::animatableData() fills these fields by position.
    qreal topLeading = 0;
    qreal topTrailing = 0;
    qreal bottomLeading = 0;
    qreal bottomTrailing = 0;
    qreal bloom = 0;
    qreal inset = 0;

    [[nodiscard]] static constexpr NotchMorphVector zero() { return {}; }

    NotchMorphVector &operator+=(const NotchMorphVector &other)
    {
        topLeading += other.topLeading;
        topTrailing += other.topTrailing;
        bottomLeading += other.bottomLeading;
        bottomTrailing += other.bottomTrailing;
        bloom += other.bloom;
        inset += other.inset;
        return *this;
    }
    // The negated copy is complete before the sum starts, so subtracting a vector from itself
    // gives zero.
    NotchMorphVector &operator-=(const NotchMorphVector &other) { return *this += other * -1.0; }
    void scale(double factor)
    {
        topLeading *= factor;
        topTrailing *= factor;
        bottomLeading *= factor;
        bottomTrailing *= factor;
        bloom *= factor;
        inset *= factor;
    }
    [[nodiscard]] double magnitudeSquared() const
    {
        return topLeading * topLeading + topTrailing * topTrailing + bottomLeading * bottomLeading
            + bottomTrailing * bottomTrailing + bloom * bloom + inset * inset;
    }

    friend NotchMorphVector operator+(NotchMorphVector a, const NotchMorphVector &b) { return a += b; }
    friend NotchMorphVector operator-(NotchMorphVector a, const NotchMorphVector &b) { return a -= b; }
    // Interpolating radius 10 to 20 at a quarter, a + (b - a) * 0.25 gives 12.5.
    friend NotchMorphVector operator*(NotchMorphVector v, double factor)
    {
        v.scale(factor);
        return v;
    }
    friend bool operator==(const NotchMorphVector &, const NotchMorphVector &) = default;
};
