#pragma once

#include <QtCore/QUrl>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QTcpServer>

/// A port on 127.0.0.1 that nothing listens on: a service that is down, or a machine offline,
/// as a client meets it (the connection is refused at once).
inline quint16 closedLoopbackPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

/// An address with `scheme` on that port.
inline QUrl closedLoopbackURL(const QString &scheme = QStringLiteral("http"))
{
    QUrl url;
    url.setScheme(scheme);
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(closedLoopbackPort());
    return url;
}
