#pragma once

#include <QtGui/QImage>

/// A decoded picture: `full` is the file's first image as stored (its orientation tag not
/// applied); `thumbnail` is a preview at most 240 pixels on its longer side, turned upright.
struct DecodedImage {
    QImage full;
    QImage thumbnail;

    friend bool operator==(const DecodedImage &, const DecodedImage &) = default;
};
