#pragma once

#include <QtCore/QString>

#include <optional>

/// The application whose window is in front, as the window system reports it.
struct FrontmostApp {
    /// Desktop-entry identifier (for example "org.gnome.Nautilus"); empty when unknown.
    QString bundleID;
    /// The application's display name, when known.
    std::optional<QString> name;
    /// An ordinary application window; panels, docks, desktops and pop-ups are not.
    bool isRegular = true;

    friend bool operator==(const FrontmostApp &, const FrontmostApp &) = default;
};
