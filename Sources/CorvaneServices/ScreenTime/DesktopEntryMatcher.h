#pragma once

#include "FrontmostApp.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

/// Finds the desktop entry of a window's application from its WM_CLASS and executable, so
/// screen time is counted per installed application ("org.gnome.Nautilus", "firefox-esr").
/// The entries are read once, on first use.
class DesktopEntryMatcher
{
public:
    /// Reads the "applications" folders of `dataDirs` (earlier folders win); by default the
    /// user's and the system's XDG data folders.
    explicit DesktopEntryMatcher(QStringList dataDirs = standardDataDirs());

    [[nodiscard]] static QStringList standardDataDirs();

    /// The application of a window. Matched, in order: StartupWMClass equal to the class or
    /// instance; a desktop identifier equal to the class or instance, or ending in "." and
    /// it; an entry whose command is `executable`. Without a match the class names it.
    /// None when the window has neither class nor instance.
    [[nodiscard]] std::optional<FrontmostApp> match(const QString &instance, const QString &wmClass,
                                                    const QString &executable = {});

private:
    struct Entry {
        QString id;
        QString name;
        QString wmClass;
        QString executable;
    };

    void load();

    QStringList m_dataDirs;
    bool m_loaded = false;
    QList<Entry> m_entries;
};
