#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

/// The keys Corvane reads from the [Desktop Entry] group of an installed application's
/// desktop entry file, with their escapes (\s, \n, \t, \r, \\) resolved. A key the file
/// does not give is empty.
struct DesktopEntry {
    /// The untranslated Name=.
    QString name;
    /// A theme icon name or an absolute file path.
    QString icon;
    /// The command line, still quoted as the file writes it.
    QString exec;
    QString startupWMClass;
    /// The user deleted the application: the entry masks entries of the same identifier in
    /// later folders and stands for no application.
    bool hidden = false;
    /// The Categories= list ("TerminalEmulator", "Development", …), empty items left out.
    QStringList categories;
    /// Terminal=true: the program runs inside a terminal, which opening it opens.
    bool terminal = false;

    friend bool operator==(const DesktopEntry &, const DesktopEntry &) = default;
};
