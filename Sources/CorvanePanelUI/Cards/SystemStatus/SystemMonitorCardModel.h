#pragma once

#include "CorvaneFeatures/SystemStatus/SystemStatusState.h"
#include "CorvaneServices/Monitor/SystemSample.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtCore/QList>
#include <QtQml/qqmlregistration.h>

/// What the system monitor card shows for the system status feature's recent samples (oldest
/// first): the newest sample's levels and texts, and the two histories its sparklines draw.
class SystemMonitorCardModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SystemStatusState *state READ state WRITE setState NOTIFY changed FINAL)

    Q_PROPERTY(bool hasSamples READ hasSamples NOTIFY changed FINAL)
    /// The newest sample's processor and memory levels in per cent; 0 without samples.
    Q_PROPERTY(double cpu READ cpu NOTIFY changed FINAL)
    Q_PROPERTY(double memory READ memory NOTIFY changed FINAL)
    /// The newest sample's used memory, "8.0 GB"; empty without samples.
    Q_PROPERTY(QString memoryText READ memoryText NOTIFY changed FINAL)
    /// Processor load in per cent, oldest first.
    Q_PROPERTY(QList<double> cpuHistory READ cpuHistory NOTIFY changed FINAL)
    /// Download rates, oldest first.
    Q_PROPERTY(QList<double> downHistory READ downHistory NOTIFY changed FINAL)
    /// The download sparkline's top: the largest rate, at least 1.
    Q_PROPERTY(double downCeiling READ downCeiling NOTIFY changed FINAL)
    /// The newest sample's rates, "1.0 MB/s" or "512 KB/s"; empty without samples.
    Q_PROPERTY(QString downText READ downText NOTIFY changed FINAL)
    Q_PROPERTY(QString upText READ upText NOTIFY changed FINAL)

public:
    /// From this level on a value and its bar or sparkline turn orange.
    static constexpr double hotLevel = 85;

    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] SystemStatusState *state() const { return m_state.get(); }
    void setState(SystemStatusState *state) { follow(m_state.slot(), state); }

    [[nodiscard]] bool hasSamples() const { return !m_samples.isEmpty(); }
    [[nodiscard]] double cpu() const { return hasSamples() ? m_samples.constLast().cpu : 0; }
    [[nodiscard]] double memory() const { return hasSamples() ? m_samples.constLast().memory : 0; }
    [[nodiscard]] QString memoryText() const;
    [[nodiscard]] QList<double> cpuHistory() const;
    [[nodiscard]] QList<double> downHistory() const;
    [[nodiscard]] double downCeiling() const;
    [[nodiscard]] QString downText() const;
    [[nodiscard]] QString upText() const;

    /// "85%": the level rounded half away from zero.
    Q_INVOKABLE [[nodiscard]] static QString percentText(double level);
    /// Judged on the unrounded level: 84.6 shows "85%" but is not hot.
    Q_INVOKABLE [[nodiscard]] static bool isHot(double level) { return level >= hotLevel; }
    /// The level bar's fill width in a track `width` wide, full from 100 on.
    Q_INVOKABLE [[nodiscard]] static double barWidth(double level, double width);

protected:
    void recompute() override;

private:
    FollowedInput<SystemStatusState> m_state;
    QList<SystemSample> m_samples;
};
