#pragma once

class QImage;

/// A blur of our own that the software renderer can draw: three passes of a box filter in
/// each direction, close to a Gaussian of deviation `sigma` pixels. Works on a premultiplied
/// ARGB image (others are converted); a sigma below half a pixel leaves it alone.
void boxBlur(QImage &image, double sigma);
