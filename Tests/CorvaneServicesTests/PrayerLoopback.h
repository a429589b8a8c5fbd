#pragma once

#include "LoopbackHttpServer.h"
#include "TestCertificateAuthority.h"
#include "CorvaneServices/Networking/NetShared.h"

#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QSslConfiguration>
#include <QtTest/QTest>

/// An HTTPS loopback server whose test authority this process trusts (each test class runs in
/// a process of its own), for clients that keep the session's default TLS settings.
struct PrayerLoopback {
    TestCertificateAuthority authority;
    LoopbackHttpServer server;

    [[nodiscard]] bool start()
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setCaCertificates({authority.certificate()});
        QSslConfiguration::setDefaultConfiguration(configuration);
        NetShared::session().clearConnectionCache();
        return authority.isValid() && server.listenTls(authority);
    }

    /// The paths (with queries) asked, in order.
    [[nodiscard]] QStringList paths() const
    {
        QStringList asked;
        for (const LoopbackRequest &request : server.requests())
            asked.append(request.path);
        return asked;
    }
};
