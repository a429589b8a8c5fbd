#include "CuaDriverOutput.h"

#include <QtCore/QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

CuaDriverOutput::CuaDriverOutput(QObject *parent) : QObject(parent)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
        m_readFd = fds[0];
        m_writeFd = fds[1];
        // The child writes as to any pipe: blocking, so it waits while we are behind.
        ::fcntl(m_writeFd, F_SETFL, ::fcntl(m_writeFd, F_GETFL) & ~O_NONBLOCK);
    }
}

CuaDriverOutput::~CuaDriverOutput()
{
    close();
}

std::function<void()> CuaDriverOutput::childSetup() const
{
    const int writeFd = m_writeFd;
    // dup2 leaves the copy open across exec; both pipe ends themselves close there.
    return [writeFd] { ::dup2(writeFd, STDOUT_FILENO); };
}

void CuaDriverOutput::start()
{
    if (m_writeFd >= 0) {
        ::close(m_writeFd);
        m_writeFd = -1;
    }
    if (m_readFd < 0 || m_notifier)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(m_readFd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &CuaDriverOutput::readAvailable);
}

void CuaDriverOutput::readAvailable()
{
    char buffer[256 * 1024];
    const ssize_t n = ::read(m_readFd, buffer, sizeof buffer);
    if (n > 0) {
        emit received(QByteArray(buffer, n));
        return;
    }
    if (n < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    close();
    emit ended();
}

void CuaDriverOutput::close()
{
    m_notifier.reset();
    for (int *fd : {&m_readFd, &m_writeFd})
        if (*fd >= 0) {
            ::close(*fd);
            *fd = -1;
        }
}

#include "moc_CuaDriverOutput.cpp"
