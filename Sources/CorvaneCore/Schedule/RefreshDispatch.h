#pragma once

#include "CorvaneModels/Modules/ModuleID.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"

#include <QCoro/QCoroTask>
#include <QtCore/QLatin1StringView>

#include <functional>

class AIUsageFeature;
class BluetoothFeature;
class CalendarFeature;
class CameraFeature;
class ClickUpFeature;
class CloudflareFeature;
class DeliveryFeature;
class FootballFeature;
class LocationFeature;
class M3UFeature;
class MarketsFeature;
class MediaFeature;
class ModuleCatalogueFeature;
class NewsFeedFeature;
class PrayerFeature;
class RevenueFeature;
class SmartHomeFeature;
class StoresFeature;
class SystemSampler;
class SystemStatusFeature;
class TVRemoteFeature;
class UptimeFeature;
class VoiceMemoFeature;
class WeatherFeature;

/// The features a refresh reaches.
struct RefreshFeatures {
    ModuleCatalogueFeature &catalogue;
    MediaFeature &media;
    CalendarFeature &calendar;
    PrayerFeature &prayer;
    LocationFeature &location;
    WeatherFeature &weather;
    FootballFeature &football;
    MarketsFeature &markets;
    NewsFeedFeature &newsFeed;
    ClickUpFeature &clickUp;
    AIUsageFeature &aiUsage;
    DeliveryFeature &delivery;
    VoiceMemoFeature &voiceMemo;
    StoresFeature &stores;
    RevenueFeature &revenue;
    CloudflareFeature &cloudflare;
    M3UFeature &m3u;
    UptimeFeature &uptime;
    SmartHomeFeature &smartHome;
    TVRemoteFeature &tvRemote;
    SystemStatusFeature &systemStatus;
    BluetoothFeature &bluetooth;
    CameraFeature &camera;
    /// The machine's readings, made on first use.
    std::function<SystemSampler &()> systemSampler;
};

/// Refreshes outside the loops' own passes: one module's data as its card asks, everything
/// the enabled modules show, the machine's readings, the content that follows the calendar
/// date, the store-operation cards, and what a wake from sleep brings. Each refresh starts its
/// work and returns; the asynchronous ones run on as tasks of their own.
class RefreshDispatch
{
public:
    using Trace = std::function<void(QLatin1StringView)>;

    RefreshDispatch(RefreshFeatures features, Trace trace);
    ~RefreshDispatch();
    RefreshDispatch(const RefreshDispatch &) = delete;
    RefreshDispatch &operator=(const RefreshDispatch &) = delete;

    /// Refreshes one module's data; whether the module is enabled is the caller's business.
    void refresh(ModuleID module);
    /// Everything enabled modules show, the player and the machine's readings.
    void refreshAll();
    /// One sample of the machine: battery, free storage, memory, devices and camera.
    void refreshSystem();
    /// Calendar, then prayer, football and the markets without age tests.
    QCoro::Task<void> refreshDatedContent();
    /// Each enabled store-operation and business card's refresh, one after another.
    QCoro::Task<void> refreshVisibleStoreOps();
    /// After a sleep: the position estimate counts on from the wake, the current location is
    /// asked for again and everything is refreshed.
    void handleWake();

private:
    void trace(QLatin1StringView operation) const;

    RefreshFeatures m_features;
    Trace m_trace;
    LivenessGuard m_liveness; ///< last: ends first
};
