#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QVariant>
#include <QtQml/qqmlregistration.h>

/// What the system monitor card shows for the model's recent samples (a list of SystemSample
/// handed over as it is, oldest first), as the singleton `SystemMonitorCardLogic`.
class SystemMonitorCardLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// From this level on a value and its bar or sparkline turn orange.
    static constexpr double hotLevel = 85;

    using QObject::QObject;

    Q_INVOKABLE [[nodiscard]] static int count(const QVariant &samples);
    /// The newest sample's used memory, "8.0 GB"; empty without samples.
    Q_INVOKABLE [[nodiscard]] static QString memoryText(const QVariant &samples);
    /// The newest sample's processor and memory levels in per cent; 0 without samples.
    Q_INVOKABLE [[nodiscard]] static double cpu(const QVariant &samples);
    Q_INVOKABLE [[nodiscard]] static double memory(const QVariant &samples);
    /// "85%": the level rounded half away from zero.
    Q_INVOKABLE [[nodiscard]] static QString percentText(double level);
    /// Judged on the unrounded level: 84.6 shows "85%" but is not hot.
    Q_INVOKABLE [[nodiscard]] static bool isHot(double level) { return level >= hotLevel; }
    /// The level bar's fill width in a track `width` wide, full from 100 on.
    Q_INVOKABLE [[nodiscard]] static double barWidth(double level, double width);
    Q_INVOKABLE [[nodiscard]] static QList<double> cpuHistory(const QVariant &samples);
    Q_INVOKABLE [[nodiscard]] static QList<double> downHistory(const QVariant &samples);
    /// The download sparkline's top: the largest rate, at least 1.
    Q_INVOKABLE [[nodiscard]] static double downCeiling(const QVariant &samples);
    /// The newest sample's rates, "1.0 MB/s" or "512 KB/s".
    Q_INVOKABLE [[nodiscard]] static QString downText(const QVariant &samples);
    Q_INVOKABLE [[nodiscard]] static QString upText(const QVariant &samples);
    /// The sparkline's points in a `width` by `height` frame, the ceiling on the top edge and
    /// anything above it too; none for fewer than two values or a ceiling of 0 or less.
    Q_INVOKABLE [[nodiscard]] static QList<QPointF> sparkline(const QList<double> &values, double ceiling,
                                                             double width, double height);
};
