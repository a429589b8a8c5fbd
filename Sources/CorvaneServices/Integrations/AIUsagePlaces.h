#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

/// Where the usage meters look: the user's home folder (the assistants' logs and their
/// command-line tools in ~/.local/bin), the root of the system's tool folders, and the XDG
/// folders of installed applications' desktop entries. Tests point all three at fixtures.
struct AIUsagePlaces {
    QString home;
    QString root = QStringLiteral("/");
    /// The "applications" folders to look in, earlier folders masking later ones.
    QStringList applicationFolders;

    /// The user's real places: home, "/", and $XDG_DATA_HOME and $XDG_DATA_DIRS (or their
    /// defaults) with "/applications".
    [[nodiscard]] static AIUsagePlaces standard();
    /// `home` and `root` with the default XDG folders below them.
    [[nodiscard]] static AIUsagePlaces below(const QString &home, const QString &root);

    /// `relative` below the home folder (".codex/sessions").
    [[nodiscard]] QString inHome(const QString &relative) const;
    /// An absolute system path below the root ("/usr/bin/gh").
    [[nodiscard]] QString inRoot(const QString &absolute) const;

    friend bool operator==(const AIUsagePlaces &, const AIUsagePlaces &) = default;
};
