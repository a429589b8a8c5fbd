#pragma once

#include "CorvaneFeatures/AirDrop/AirDropState.h"
#include "CorvaneFeatures/NewsFeed/NewsFeedState.h"

#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtCore/QVariant>
#include <QtQml/qqmlregistration.h>

/// The figures and labels of the tool band sections of the module editor, worked out from the
/// values the sections read, as the singleton `ToolBandEditorTexts` for QML.
class ToolBandEditorTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ToolBandEditorTexts(QObject *parent = nullptr);

    /// Whether a speed test is under way (locating, downloading or uploading), by the phase's
    /// raw value.
    Q_INVOKABLE [[nodiscard]] static bool speedTestRunning(const QString &phase);
    /// Whether the phase has figures to show: the test ended, well or not.
    Q_INVOKABLE [[nodiscard]] static bool speedTestFinished(const QString &phase);
    /// "946 Mbps": whole megabits in the user's locale.
    Q_INVOKABLE [[nodiscard]] static QString megabits(double mbps);
    /// "13 ms", halves rounded away from zero; "—" when nothing was measured.
    Q_INVOKABLE [[nodiscard]] static QString ping(double milliseconds);
    /// "Auto-detect" for exactly "auto", else the code as stored.
    Q_INVOKABLE [[nodiscard]] static QString sourceLanguage(const QString &code);
    /// The output format's name, by its raw value.
    Q_INVOKABLE [[nodiscard]] static QString formatName(const QString &format);
    Q_INVOKABLE [[nodiscard]] static bool formatIsLossy(const QString &format);
    /// "89%": the fraction dropped.
    Q_INVOKABLE [[nodiscard]] static QString quality(double percent);
    /// The saved file's name; empty when none was saved.
    Q_INVOKABLE [[nodiscard]] static QString savedName(const QUrl &saved);
    /// How many staged files and feed items there are.
    Q_INVOKABLE [[nodiscard]] static int stagedCount(AirDropState *state);
    Q_INVOKABLE [[nodiscard]] static int feedItemCount(NewsFeedState *state);
    /// The feed's title, or "—" while it has none.
    Q_INVOKABLE [[nodiscard]] static QString feedTitle(const QString &title);
};
