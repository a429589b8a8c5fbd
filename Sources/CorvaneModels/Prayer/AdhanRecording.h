#pragma once

#include <QtCore/QHashFunctions>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>

/// An adhan recording the user can download and choose; the choice is stored as its `id`.
struct AdhanRecording {
    QString id;
    /// The name shown in the list.
    QString name;
    /// Where the MP3 file is downloaded from.
    QUrl url;

    friend bool operator==(const AdhanRecording &, const AdhanRecording &) = default;

    /// The built-in recordings, in the order they are offered.
    [[nodiscard]] static const QList<AdhanRecording> &prayTimes();
};

[[nodiscard]] size_t qHash(const AdhanRecording &recording, size_t seed = 0) noexcept;
