#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariantList>

/// A prayer's icon as the lock-screen badge draws it: the path data of the vector file shipped
/// in the application's resources, each part either filled faintly or stroked, on a square of
/// `side` points. A file is read once and kept for the process; a missing or unreadable one
/// gives no parts (the badge then shows its symbol) and is read again on the next call. GUI
/// thread.
class PrayerGlyphArt
{
public:
    struct Part {
        QString path;
        double opacity = 1;
        bool stroked = false;
        double lineWidth = 0;
    };

    static constexpr double side = 256;

    /// The parts of the icon file `file` (a resource or file path), in drawing order.
    [[nodiscard]] static QList<Part> parts(const QString &file);
    /// parts() for QML: a list of {path, opacity, stroked, lineWidth}.
    [[nodiscard]] static QVariantList qmlParts(const QString &file);
    /// The shipped icon file of the icon named `name` (no extension).
    [[nodiscard]] static QString resourceFile(const QString &name);
};
