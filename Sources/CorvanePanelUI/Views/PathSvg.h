#pragma once

#include "CorvaneModels/Geometry/PathElement.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

/// The path as SVG path data ("M x y L x y C ... Z") for Qt Quick's PathSvg. With
/// `flipHeight`, y is turned over (h − y), from a y-up space into a drawing's y-down one.
[[nodiscard]] QString svgPathData(const QList<PathElement> &elements, std::optional<double> flipHeight = std::nullopt);
