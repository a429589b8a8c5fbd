#pragma once

#include "DeliveryActivityPage.h"

#include "CorvaneModels/Business/CredentialCheck.h"
#include "CorvaneModels/Business/GitLabDetails.h"
#include "CorvaneModels/Business/GitLabProject.h"
#include "CorvanePlatform/Concurrency/CancellationToken.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArrayView>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <optional>
#include <utility>

struct WebRequest;

/// The GitHub, GitLab and Jira Cloud client of the delivery cards, band and detail views:
/// open-work counts, activity pages, GitLab project details and the credential checks of the
/// settings. Credentials come with every call and are sent only to the provider's own host
/// (never along a redirect to another); nothing is kept between calls.
///
/// Every failure (a refused address, a transport error, any status but 200, a body that does
/// not read, a cancelled token) is an absent result or false; nothing is thrown or retried.
/// Requests go out on the shared network session and its limits. Calls may overlap; destroying
/// the client cancels what is in flight and those calls end empty.
class DeliveryService : public QObject
{
    Q_OBJECT

public:
    /// A delivery provider.
    enum class Service { github, gitlab, jira };

    /// The user's open GitLab work; a count is absent when its own request failed.
    struct GitLabActivity {
        std::optional<qint64> assigned; ///< open merge requests assigned to the user
        std::optional<qint64> reviews;  ///< open merge requests the user is asked to review
        std::optional<qint64> authored; ///< open merge requests the user created
        std::optional<qint64> issues;   ///< open issues assigned to the user

        /// True when at least one count is absent.
        [[nodiscard]] bool hasFailure() const { return !assigned || !reviews || !authored || !issues; }

        friend bool operator==(const GitLabActivity &, const GitLabActivity &) = default;
    };

    /// The user's open GitHub work; established all together or not at all.
    struct GitHubCounts {
        qint64 prs = 0;           ///< open pull requests the user authored
        qint64 issues = 0;        ///< open issues assigned to the user
        qint64 notifications = 0; ///< entries of the notification list

        friend bool operator==(const GitHubCounts &, const GitHubCounts &) = default;
    };

    /// Where the providers are reached.
    struct Hosts {
        QUrl gitHubAPI = QUrl(QStringLiteral("https://api.github.com"));
        /// The web pages rows of the notification inbox open.
        QUrl gitHubWeb = QUrl(QStringLiteral("https://github.com"));
        /// Every Jira Cloud site is a host directly below this domain.
        QString jiraCloudDomain = QStringLiteral("atlassian.net");
        /// Requests for a host named here go to the scheme, host and port given instead (a
        /// server standing in for a provider); empty in the application.
        QHash<QString, QUrl> reroutes;
    };

    /// The public GitLab service, the host of a count that names none.
    static constexpr QLatin1StringView publicGitLab{"https://gitlab.com"};
    /// The user agent of every request.
    static constexpr QLatin1StringView userAgent{"Corvane/1.0"};

    /// A client of the providers' public hosts.
    explicit DeliveryService(QObject *parent = nullptr);
    explicit DeliveryService(Hosts hosts, QObject *parent = nullptr);
    ~DeliveryService() override;

    [[nodiscard]] static QString rawValue(Service service);
    /// The provider of exactly "github", "gitlab" or "jira"; none for any other text.
    [[nodiscard]] static std::optional<Service> fromRawValue(QStringView raw);
    /// "Github", "Gitlab", "Jira".
    [[nodiscard]] static QString title(Service service);
    [[nodiscard]] static QList<Service> allCases();

    /// The Jira Cloud site the user typed, as typed (trimmed): https, a host directly below
    /// `domain`, no user, port, query or fragment, no path but "/". None when refused.
    [[nodiscard]] static std::optional<QUrl> jiraBaseURL(QStringView text,
                                                          QStringView domain = u"atlassian.net");
    /// The GitLab the user typed, as https with its host in lower case, its port and no path;
    /// "https://" is put in front of a bare host. None when refused (http, a path, a query…).
    [[nodiscard]] static std::optional<QUrl> gitlabBaseURL(QStringView text);
    /// The "owner/repository" text the user typed, trimmed; none unless both parts are made of
    /// ASCII letters, digits, "-", "_" and "." and neither is "." or "..".
    [[nodiscard]] static std::optional<QString> githubRepository(QStringView text);
    /// The issue search for `query` asking for one result; invalid when none can be formed.
    [[nodiscard]] static QUrl githubSearchURL(const QString &query,
                                             const QUrl &api = QUrl(QStringLiteral("https://api.github.com")));
    /// The "total_count" of a search answer; none when the body does not read as one.
    [[nodiscard]] static std::optional<qint64> parseSearchTotal(QByteArrayView body);
    /// The length of a JSON array body; none when the body is not an array.
    [[nodiscard]] static std::optional<qint64> parseCount(QByteArrayView body);
    /// "Basic " and the Base64 of "email:token".
    [[nodiscard]] static QByteArray jiraAuthorization(const QString &email, const QString &token);

    // Counts. Each is absent when it could not be established.

    /// Open pull requests, assigned issues and notifications: three requests one after the other.
    virtual QCoro::Task<std::optional<GitHubCounts>> githubCounts(QString token, CancellationToken cancel = {});
    /// Open merge requests assigned to the user.
    QCoro::Task<std::optional<qint64>> gitlabMRCount(QString token, QString host = QString(publicGitLab),
                                                     CancellationToken cancel = {});
    /// The four GitLab counts, asked for at once; always a value.
    virtual QCoro::Task<GitLabActivity> gitlabActivity(QString token, QString host, CancellationToken cancel = {});
    /// Assigned Jira issues whose status category is not Done, paged by token.
    virtual QCoro::Task<std::optional<qint64>> jiraIssueCount(QString email, QString token, QString workspace,
                                                              CancellationToken cancel = {});

    // Activity pages: at most 20 rows, one request each.

    /// "Actions" (runs of `repository`), "Inbox" (notifications), "Reviews", "Issues", and the
    /// user's own pull requests for any other category.
    QCoro::Task<std::optional<DeliveryActivityPage>> githubActivity(QString token, QString category,
                                                                    QString repository, CancellationToken cancel = {});
    /// "Reported", "Overdue", and the assigned issues for any other category.
    QCoro::Task<std::optional<DeliveryActivityPage>> jiraActivity(QString email, QString token, QString workspace,
                                                                  QString category, CancellationToken cancel = {});

    // GitLab projects and details.

    /// The projects the user is a member of, sorted by their full names; none when a page
    /// fails or there are 20 full pages.
    QCoro::Task<std::optional<QList<GitLabProject>>> gitlabProjects(QString host, QString token,
                                                                    CancellationToken cancel = {});
    /// The followed project's latest pipeline and its failed jobs (none followed below 1), and
    /// the user's reviews, issues and to-dos; failed parts are absent.
    virtual QCoro::Task<GitLabDetails> gitlabDetails(QString host, QString token, qint64 projectID,
                                                     CancellationToken cancel = {});
    /// How many approvals merge request `iid` of project `projectID` still needs (its
    /// "approvals_left"); none when the answer is refused or does not read as one.
    QCoro::Task<std::optional<qint64>> gitlabApprovalsLeft(QString host, QString token, qint64 projectID, qint64 iid,
                                                           CancellationToken cancel = {});

    // Credential checks: accepted when the provider answers 200, unreachable when no answer comes.

    QCoro::Task<CredentialCheck> githubProfileValid(QString token);
    QCoro::Task<CredentialCheck> gitlabProfileValid(QString token, QString host);
    QCoro::Task<CredentialCheck> jiraProfileValid(QString email, QString token, QString workspace);

private:
    /// A token cancelled when the caller's is or when this client goes, while it is kept.
    struct CallToken {
        CancellationToken token;
        CancellationRegistration link;
    };
    [[nodiscard]] CallToken callToken(const CancellationToken &caller) const;

    /// A GET of `url` carrying the secret header, asking for JSON; the body of a 200 answer.
    QCoro::Task<std::optional<QByteArray>> request(QUrl url, QByteArray header, QByteArray secret,
                                                   CancellationToken cancel);
    /// A GET of `url`; the body of a 200 answer. `request` carries the headers.
    QCoro::Task<std::optional<QByteArray>> fetch(WebRequest request);
    /// A GitLab API read: `path` below "api/v4/" of the host, with exactly `query`.
    QCoro::Task<std::optional<QByteArray>> gitlabGet(QString host, QString token, QString path,
                                                     QList<std::pair<QString, QString>> query,
                                                     CancellationToken cancel);
    /// The elements of a paged list: `base` (which holds a query) with "&page=N" from 1 until a
    /// page is shorter than `pageSize`; none when a page fails or page 20 is still full.
    QCoro::Task<std::optional<qint64>> arrayCount(QString base, QByteArray header, QByteArray secret,
                                                  qint64 pageSize, CancellationToken cancel);
    QCoro::Task<std::optional<qint64>> githubSearch(QString token, QString query, CancellationToken cancel);
    QCoro::Task<std::optional<qint64>> gitlabScopedCount(QString token, QString host, QString resource,
                                                         QString scope, CancellationToken cancel);
    /// Whether a GET with these headers is answered 200, answered otherwise, or not answered.
    QCoro::Task<CredentialCheck> profileValid(QUrl url, QList<std::pair<QByteArray, QByteArray>> headers,
                                   std::pair<QByteArray, QByteArray> secret);
    [[nodiscard]] QUrl rerouted(const QUrl &url) const;

    Hosts m_hosts;
    /// Cancelled on destruction, so requests in flight stop at once.
    CancellationToken m_stop;
    LivenessGuard m_liveness; // last: the first member destroyed
};
