// corvane-agent-driver: the desktop driver of Corvane's computer-use agent on X11.
//   corvane-agent-driver mcp                 serves the agent on standard input and output
//   corvane-agent-driver permissions grant   exits 0 when the desktop can be seen and operated,
//                                            else 1 with the reason as its last output line
#include "DesktopTools.h"
#include "DriverServer.h"
#include "X11Desktop.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>

#include <csignal>
#include <cstdio>

int main(int argc, char **argv)
{
    // A client that goes away must not end the driver in the middle of a write.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);

    QString why;
    std::unique_ptr<X11Desktop> desktop = X11Desktop::open(&why);
    if (arguments == QStringList{QStringLiteral("permissions"), QStringLiteral("grant")}) {
        if (desktop && !desktop->canSendInput())
            why = QStringLiteral("The X server does not offer the XTEST extension: input cannot be sent.");
        if (!desktop || !desktop->canSendInput()) {
            std::printf("%s\n", why.toUtf8().constData());
            return 1;
        }
        std::printf("The desktop can be seen and operated.\n");
        return 0;
    }
    if (arguments != QStringList{QStringLiteral("mcp")}) {
        std::fprintf(stderr, "usage: corvane-agent-driver mcp | permissions grant\n");
        return 2;
    }
    DesktopTools tools(std::move(desktop), why);
    DriverServer server(tools);
    return server.run();
}
