#pragma once

#include <QtCore/QString>

/// Why the desktop did not take a picture.
struct DesktopPictureError
{
    enum class Kind {
        /// A file could not be read or written.
        fileSystem,
        /// The desktop's settings refused the change or could not be reached.
        refused,
    };

    Kind kind = Kind::refused;
    /// English text for the log.
    QString description;

    friend bool operator==(const DesktopPictureError &, const DesktopPictureError &) = default;
};
