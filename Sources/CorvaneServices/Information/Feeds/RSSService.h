#pragma once

#include "CorvaneModels/Information/FeedSnapshot.h"
#include "CorvanePlatform/Concurrency/CancellationToken.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "RSSServiceOptions.h"

#include <QCoro/QCoroTask>
#include <QtCore/QByteArrayView>
#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtCore/QUrl>

#include <optional>

/// Reads one news feed, RSS 2.0 or Atom: its title and its first twelve items. GUI thread.
/// Each call downloads once and parses once; the service keeps nothing between calls, and a
/// call pending when the service goes ends with nothing.
///
/// The readers are static and pure, usable from any thread.
class RSSService : public QObject
{
    Q_OBJECT

public:
    /// Items past this many are left out of a snapshot.
    static constexpr int maxItems = 12;

    explicit RSSService(RSSServiceOptions options = {}, QObject *parent = nullptr);
    ~RSSService() override;

    /// The feed read when the user has set none.
    [[nodiscard]] QUrl defaultFeed() const { return m_options.defaultFeed; }

    /// The feed at `url`; nothing when it cannot be fetched (status other than 200 included)
    /// or has no items.
    virtual QCoro::Task<std::optional<FeedSnapshot>> fetch(QUrl url);

    /// The feed document in `bytes`: what was read before any error counts.
    [[nodiscard]] static FeedSnapshot parse(QByteArrayView bytes);
    /// An item's date text as an instant, or none (see FeedDate::read).
    [[nodiscard]] static std::optional<QDateTime> parseDate(QStringView text);

protected:
    /// For stand-ins that answer without the network; they override fetch.
    explicit RSSService(QObject *parent);

private:
    RSSServiceOptions m_options;
    /// Cancelled when the service goes, which aborts its requests.
    CancellationToken m_stop;
    LivenessGuard m_liveness; ///< last: ends first
};
