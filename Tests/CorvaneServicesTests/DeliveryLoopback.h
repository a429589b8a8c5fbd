#pragma once

#include "CorvaneServices/Business/DeliveryService.h"
#include "CorvaneServices/Networking/NetShared.h"

#include "LoopbackHttpServer.h"
#include "TestCertificateAuthority.h"

#include <QtCore/QUrlQuery>
#include <QtNetwork/QSslConfiguration>

#include <memory>

namespace {

/// One TLS server on 127.0.0.1 standing in for GitHub's API, a GitLab and the Jira site
/// "team.atlassian.test" at once; the client trusts only the test authority.
struct DeliveryLoopback {
    TestCertificateAuthority authority;
    LoopbackHttpServer server;

    [[nodiscard]] bool start()
    {
        QSslConfiguration::setDefaultConfiguration(authority.clientConfiguration());
        // The session keeps connections open with the trust they were opened with: one kept for
        // an earlier server that had this port would refuse this authority's certificate.
        NetShared::session().clearConnectionCache();
        return authority.isValid() && server.listenTls(authority);
    }

    /// The GitLab host as a user types it.
    [[nodiscard]] QString gitlabHost() const { return server.url().authority(); }
    static QString jiraSite() { return QStringLiteral("https://team.atlassian.test"); }

    [[nodiscard]] DeliveryService::Hosts hosts() const
    {
        DeliveryService::Hosts hosts;
        hosts.gitHubAPI = server.url();
        hosts.gitHubWeb = QUrl(QStringLiteral("https://github.example"));
        hosts.jiraCloudDomain = QStringLiteral("atlassian.test");
        hosts.reroutes.insert(QStringLiteral("team.atlassian.test"), server.url());
        return hosts;
    }
    [[nodiscard]] std::unique_ptr<DeliveryService> client() const { return std::make_unique<DeliveryService>(hosts()); }

    /// The paths of the requests received so far, query included, decoded.
    [[nodiscard]] QStringList paths() const
    {
        QStringList paths;
        for (const LoopbackRequest &request : server.requests())
            paths.append(QUrl::fromPercentEncoding(request.path.toUtf8()));
        return paths;
    }
};

/// The value of `name` in the query of a request target.
inline QString deliveryQueryItem(const QString &target, const QString &name)
{
    return QUrlQuery(target.section(u'?', 1)).queryItemValue(name, QUrl::FullyDecoded);
}

/// A JSON array of `count` small objects.
inline QByteArray deliveryArray(qsizetype count)
{
    QByteArray body = "[";
    for (qsizetype index = 0; index < count; ++index)
        body += (index ? ",{\"id\":" : "{\"id\":") + QByteArray::number(index) + '}';
    return body + ']';
}

} // namespace
