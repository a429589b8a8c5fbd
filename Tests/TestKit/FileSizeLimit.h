#pragma once

#include <QtCore/QtGlobal>

#include <csignal>
#include <sys/resource.h>

/// While it lives, this process can write no file beyond `bytes`: a longer write fails with
/// "File too large", as a full disk makes it fail, with no file system to mount. Files already
/// longer can still be read and replaced by shorter ones.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    [[nodiscard]] bool isActive() const { return m_active; }

private:
    rlimit m_previous{};
    struct sigaction m_previousAction{};
    bool m_active = false;
};
