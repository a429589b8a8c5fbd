#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

/// An open or save panel that the application asks the user to answer; every file picker of
/// the application describes its panel with this and runs it through
/// ImageConverterService::presentModal().
struct FilePanel {
    enum class Kind {
        open,
        save,
    };

    Kind kind = Kind::open;
    /// Chooses one folder instead of one file.
    bool choosesDirectory = false;
    /// The file types offered; empty offers every file.
    QStringList mimeTypes;
    /// Save panels: the proposed file name.
    QString suggestedName;

    friend bool operator==(const FilePanel &, const FilePanel &) = default;
};
