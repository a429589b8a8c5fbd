#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneFeatures/NewsFeed/NewsFeedState.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Concurrency/SleepClock.h"

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <functional>
#include <memory>

class RSSService;
class SettingsReader;

/// The news feed: the one RSS or Atom feed the user follows, its address (the built-in feed
/// until one is set) and its last loaded items. The one writer of its state; the feed band, the
/// deck's tap on the feed card and the feed's editor section read the state and call these
/// operations.
class NewsFeedFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its service.")
    Q_PROPERTY(NewsFeedState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("newsFeed"); }
    /// Made from its services and the features it needs (NewsFeedFeature+Registration.cpp).
    [[nodiscard]] static NewsFeedFeature *make(FeatureBuild<NewsFeedFeature> &build);
    [[nodiscard]] FeatureRefresh refreshes() override;

    /// `service` answers the feed reader, made on the first load; it outlives the feature.
    NewsFeedFeature(FeatureContext context, std::function<RSSService &()> service, QObject *parent = nullptr);
    ~NewsFeedFeature() override;

    [[nodiscard]] NewsFeedState *state() const { return m_state; }

    /// Reads the followed feed's address.
    void load(const SettingsReader &read) override;

    /// Takes the typed address (trimmed, "https://" put in front of one without a scheme),
    /// stores it and loads it; one without a host is refused with a sentence in rssStatus.
    Q_INVOKABLE void setRSSFeed(const QString &text);
    /// Takes the typed address as setRSSFeed() does, and loads it once the typing has paused
    /// for typingPause.
    Q_INVOKABLE void typeRSSFeed(const QString &text);
    /// Loads the followed feed, or the built-in one (which then becomes the followed one).
    Q_INVOKABLE void refreshRSS();
    /// Asks for an item's link to be opened outside the application.
    Q_INVOKABLE void openWebPage(const QString &text) { m_context.requests.openWebPage(text); }

    /// How long a typed address waits after its last edit before it is loaded, in seconds:
    /// every keystroke is stored, but only the finished address is fetched.
    static constexpr double typingPause = 1.0;

private:
    /// setRSSFeed() without its load; whether the address was taken.
    bool storeRSSFeed(const QString &text);
    QCoro::Task<void> fetchRSS(QUrl url, quint64 generation);

    FeatureContext m_context;
    std::function<RSSService &()> m_service;
    NewsFeedState *m_state;
    quint64 m_loadGeneration = 0; ///< a load overtaken by a newer one is dropped
    std::unique_ptr<SleepClock::Wake> m_typingWake;
    LivenessGuard m_liveness; ///< last: ends first
};
