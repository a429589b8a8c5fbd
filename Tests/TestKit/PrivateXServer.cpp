#include "PrivateXServer.h"

#include <QtCore/QByteArray>
#include <QtCore/QStandardPaths>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

pid_t startPrivateXServer(QByteArrayView screenSize)
{
    const QByteArray xvfb = QStandardPaths::findExecutable(u"Xvfb"_s).toLocal8Bit();
    const QByteArray screen = screenSize.toByteArray();
    int pipeFds[2];
    if (xvfb.isEmpty() || ::pipe(pipeFds) != 0)
        return 0;
    const pid_t child = ::fork();
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::close(pipeFds[0]);
        const QByteArray fd = QByteArray::number(pipeFds[1]);
        // Without -noreset the server resets each time its last client leaves and refuses
        // connections meanwhile, so a test that connects right after another window closed
        // would find no display on a busy machine.
        ::execl(xvfb.constData(), "Xvfb", "-displayfd", fd.constData(), "-screen", "0", screen.constData(),
                "-nolisten", "tcp", "-noreset", static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    QByteArray display;
    char c = 0;
    while (::read(pipeFds[0], &c, 1) == 1 && c != '\n')
        display.append(c);
    ::close(pipeFds[0]);
    if (display.isEmpty())
        return 0;
    qputenv("DISPLAY", ':' + display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    return child;
}
