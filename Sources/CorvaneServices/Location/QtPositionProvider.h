#pragma once

#include "PositionProvider.h"

#include <functional>
#include <memory>

class QDBusConnection;
class QGeoPositionInfoSource;
class QIODevice;
class QThread;

/// Location fixes from QtPositioning: the desktop's location service (GeoClue 2), or a
/// recorded NMEA stream. The source lives on a thread of its own, since asking GeoClue may
/// block on the system bus; news is reported from that thread.
///
/// There is no "not determined" state on this system: a source that exists counts as
/// authorised, and GeoClue asks the user itself when a fix is requested. Its refusal comes
/// as failed(deniedErrorCode); GeoClue reports a missing service the same way, so a refusal
/// counts only when the service is present on the bus.
class QtPositionProvider : public PositionProvider
{
    Q_OBJECT

public:
    /// The fix must come within this time, in milliseconds.
    static constexpr int updateTimeoutMs = 12000;
    /// The code of failed() when no source could be used.
    static constexpr int unavailableErrorCode = 0;

    /// GeoClue 2, looked up on the system bus; noSource when QtPositioning lacks its plugin.
    explicit QtPositionProvider(QObject *parent = nullptr);
    /// GeoClue 2, with the presence of its service looked up on `registryBus` (tests).
    [[nodiscard]] static std::unique_ptr<QtPositionProvider> forGeoclue(const QDBusConnection &registryBus);
    /// Replays the NMEA sentences of `device` (which the provider then owns), for tests.
    [[nodiscard]] static std::unique_ptr<QtPositionProvider> fromNmea(std::unique_ptr<QIODevice> device);
    ~QtPositionProvider() override;

    [[nodiscard]] LocationAuthorization authorization() const override;
    void requestAuthorization() override;
    void requestLocation() override;

private:
    class Worker;
    using SourceFactory = std::function<QGeoPositionInfoSource *()>;

    QtPositionProvider(SourceFactory factory, bool available, bool isGeoclue, const QDBusConnection &registryBus);

    QThread *m_thread = nullptr;
    Worker *m_worker = nullptr; ///< lives on m_thread
    bool m_available = false;
};
