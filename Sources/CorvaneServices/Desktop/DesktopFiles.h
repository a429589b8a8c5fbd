#pragma once

#include <QtCore/QUrl>

/// What the desktop does with the user's own files: open one in its default application, or
/// show it in the file manager. The model makes one on first use through its factory.
class DesktopFiles
{
public:
    virtual ~DesktopFiles();

    /// Opens a local file with the application the desktop chose for it; false when none took it.
    virtual bool open(const QUrl &file) = 0;
    /// Shows a local file selected in the file manager; without one, opens the file's folder.
    /// Returns at once; the desktop answers later.
    virtual void reveal(const QUrl &file) = 0;

protected:
    DesktopFiles() = default;
    DesktopFiles(const DesktopFiles &) = delete;
    DesktopFiles &operator=(const DesktopFiles &) = delete;
};
