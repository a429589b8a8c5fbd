#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/Updates/UpdatesFeature.h"
#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Desktop/LinkOpener.h"
#include "CorvaneServices/Identity/UpdateNoticeSource.h"

#include <QtCore/QVariantMap>

/// Answers every check with the notice it was last given.
class GivenUpdateNotices final : public UpdateNoticeSource
{
public:
    QCoro::Task<std::optional<AppUpdateInfo>> latestNotice() override
    {
        // A copy: the task would move from a member handed back as it is.
        co_return std::optional<AppUpdateInfo>(notice);
    }

    std::optional<AppUpdateInfo> notice;
};

/// The update check the views are handed in their tests, on test parts: `announce` has a check
/// find a release, as the repeating check would. `called` tells each operation by name and each
/// link the desktop is handed as "open <address>".
class UpdatesFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(UpdatesFeature *feature READ feature CONSTANT)
    Q_PROPERTY(UpdatesState *state READ state CONSTANT)

public:
    UpdatesFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_opener([this](const QUrl &url) {
            Q_EMIT called(QStringLiteral("open ") + url.toString());
            return true;
        })
        , m_feature(context(), UpdatesServices{
              .notices = [this]() -> UpdateNoticeSource & { return m_notices; },
              .links = [this]() -> const LinkOpener & { return m_opener; },
          })
    {
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
    }

    [[nodiscard]] UpdatesFeature *feature() { return &m_feature; }
    [[nodiscard]] UpdatesState *state() { return m_feature.state(); }

    /// A silent check that finds `version` with its download address and notes.
    Q_INVOKABLE void announce(const QString &version, const QString &link, const QString &notes)
    {
        m_notices.notice = AppUpdateInfo{version, link.isEmpty() ? std::nullopt : std::optional(QUrl(link)), notes,
                                         false};
        Async::detach(m_feature.checkForUpdates(false));
    }

    /// The menu's "Check for Updates…": a check that reports being current and failures too;
    /// with no notice given, the source answers nothing, as when it cannot be reached.
    Q_INVOKABLE void checkFromMenu() { Async::detach(m_feature.checkForUpdates(true)); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        return m_feature.state()->assign(name, value);
    }

    GivenUpdateNotices m_notices;
    LinkOpener m_opener;
    UpdatesFeature m_feature;
};

/// Makes the fixtures, as the singleton UpdatesFixtures of Corvane.FeatureFixtures; each lives
/// as long as the engine.
class UpdatesFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE UpdatesFeatureFixture *make(const QVariantMap &fields) { return new UpdatesFeatureFixture(fields, this); }
};
