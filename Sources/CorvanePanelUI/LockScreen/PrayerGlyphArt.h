#pragma once

#include "PrayerGlyphPart.h"

#include <QtCore/QList>
#include <QtCore/QString>

/// A prayer's icon as the lock-screen badge draws it: the path data of the vector file shipped
/// in the application's resources, each part either filled faintly or stroked, on a square of
/// `side` points. A file is read once and kept for the process; a missing or unreadable one
/// gives no parts (the badge then shows its symbol) and is read again on the next call. GUI
/// thread.
class PrayerGlyphArt
{
public:
    using Part = PrayerGlyphPart;

    static constexpr double side = 256;

    /// The parts of the icon file `file` (a resource or file path), in drawing order.
    [[nodiscard]] static QList<Part> parts(const QString &file);
    /// The shipped icon file of the icon named `name` (no extension).
    [[nodiscard]] static QString resourceFile(const QString &name);
};
