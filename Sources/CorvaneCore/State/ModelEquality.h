#pragma once

#include "CorvaneStateA/StateEquality.h"

#include <QtGui/QImage>

/// The change test of the model's own properties: the holders' (StateEquality), and images by
/// identity, so a write of the same image object is no change while a new image with the same
/// pixels is one, without comparing pixels on every write.
namespace ModelEquality {

using StateEquality::same;

[[nodiscard]] inline bool same(const QImage &a, const QImage &b)
{
    return a.cacheKey() == b.cacheKey();
}

/// Stores `value` and tells whether observers must be told (see StateEquality::replace).
template <typename T>
[[nodiscard]] bool replace(T &stored, const T &value)
{
    const bool changed = !same(stored, value);
    stored = value;
    return changed;
}

} // namespace ModelEquality
