#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/NewsFeed/NewsFeedFeature.h"
#include "CorvaneServices/Information/Feeds/RSSService.h"

#include <QtCore/QVariantMap>

/// A feed reader that never answers, so a load a view starts stays running and the band keeps
/// what the test gave it. Its built-in feed is "https://news.example/world.xml".
class PendingRSSService final : public RSSService
{
public:
    explicit PendingRSSService(SleepClock &clock)
        : RSSService(RSSServiceOptions{.defaultFeed = QUrl(QStringLiteral("https://news.example/world.xml"))})
        , m_clock(clock)
    {
    }

    QCoro::Task<std::optional<FeedSnapshot>> fetch(QUrl) override
    {
        co_await neverAnswered(m_clock);
        co_return std::nullopt;
    }

private:
    SleepClock &m_clock;
};

/// The news feed feature the views are handed in their tests, its state set from `fields` (the
/// state's property names, in the form QML reads them), its reader never answering. `called`
/// tells each operation by name ("refreshRSS", "setRSSFeed", "typeRSSFeed") and each link it
/// is asked to open as "open <link>".
class NewsFeedFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(NewsFeedFeature *feature READ feature CONSTANT)
    Q_PROPERTY(NewsFeedState *state READ state CONSTANT)

public:
    NewsFeedFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_service(m_context.clock)
        , m_feature(context(), [this]() -> RSSService & { return m_service; })
    {
        for (auto field = fields.cbegin(); field != fields.cend(); ++field)
            assign(field.key(), field.value());
        tellAs(QStringLiteral("open"), &m_context.requests, &FeatureRequests::webPageRequested);
    }

    ~NewsFeedFeatureFixture() override { releasePendingWaits(); }

    [[nodiscard]] NewsFeedFeature *feature() { return &m_feature; }
    [[nodiscard]] NewsFeedState *state() { return m_feature.state(); }

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        if (name == QLatin1StringView("rssItems"))
            return m_feature.state()->assign(name, listOf<FeedItem>(value));
        return m_feature.state()->assign(name, value);
    }

    PendingRSSService m_service;
    NewsFeedFeature m_feature;
};

/// Makes the fixtures, as the singleton NewsFeedFixtures of Corvane.FeatureFixtures; each lives
/// as long as the engine.
class NewsFeedFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE NewsFeedFeatureFixture *make(const QVariantMap &fields) { return new NewsFeedFeatureFixture(fields, this); }
};
