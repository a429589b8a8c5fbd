#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QUrl>
#include <QtGui/QImage>

#include <optional>

/// An animated image (normally a GIF) decoded once into small frames with their durations.
/// The frame to show is picked from the wall clock, so every view showing the same animation
/// shows the same frame and none needs a start time. Immutable once loaded; may be shared
/// between threads.
struct GIFAnimation {
    /// The longest side of a frame, in pixels, unless the caller asks otherwise.
    static constexpr int defaultMaxPixel = 128;
    /// Bounds on what a file may make the loader keep, so a hostile file cannot exhaust memory:
    /// decoding stops at whichever is reached first, keeping the frames before it.
    static constexpr int maxFrames = 1000;
    static constexpr qint64 maxTotalPixels = 16 * 1024 * 1024; ///< 64 MiB of 32-bit pixels
    /// Larger images are refused unless their format can decode straight to the small size.
    static constexpr qint64 maxSourcePixels = 64 * 1024 * 1024;

    /// Decoded frames in file order, each at most maxPixel on its longer side.
    QList<QImage> frames;
    /// How long each frame shows, in seconds; one per frame.
    QList<double> delays;
    /// Length of one loop in seconds: the sum of `delays`.
    double total = 0;

    friend bool operator==(const GIFAnimation &, const GIFAnimation &) = default;

    /// No frames, no delays, no length.
    [[nodiscard]] static GIFAnimation empty() { return {}; }

    /// Decodes the local file at `url`, scaling each frame down so its longer side is at most
    /// `maxPixel` pixels (smaller frames stay as they are). Gives `empty` when the file cannot
    /// be decoded. Synchronous; call it off the GUI thread.
    [[nodiscard]] static GIFAnimation load(const QUrl &url, int maxPixel = defaultMaxPixel);

    /// Seconds a frame shows for a delay given in milliseconds: none or zero (or less) is 0.1;
    /// anything up to 0.02 is 0.02, as browsers play very short delays.
    [[nodiscard]] static double frameDuration(int delayMilliseconds);

    /// The index of the frame to show at `at`, or none when there are no frames. A time at a
    /// frame's boundary belongs to the later frame.
    [[nodiscard]] std::optional<qsizetype> frameIndex(const QDateTime &at = QDateTime::currentDateTimeUtc()) const;
    /// The frame to show at `at`, or none when there are no frames.
    [[nodiscard]] std::optional<QImage> frame(const QDateTime &at = QDateTime::currentDateTimeUtc()) const;
};
