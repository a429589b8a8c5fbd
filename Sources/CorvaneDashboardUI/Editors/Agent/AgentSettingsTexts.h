#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtQml/qqmlregistration.h>

/// The computer agent settings' texts and enabling rules, as the singleton
/// `AgentSettingsTexts` for QML.
class AgentSettingsTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// What the agent does with the desktop and with what it sees, above everything else.
    Q_INVOKABLE [[nodiscard]] static QString note();
    /// Why a risk-classifier token is worth having.
    Q_INVOKABLE [[nodiscard]] static QString jevNote();
    /// "Save key" and "Save token": typed text that is not blank, while no task exists.
    Q_INVOKABLE [[nodiscard]] static bool canSave(const QString &typed, bool active);
    /// The driver and actions rows wait for the task and for a running check.
    Q_INVOKABLE [[nodiscard]] static bool rowsEnabled(bool active, bool checking) { return !active && !checking; }
    Q_INVOKABLE [[nodiscard]] static QString checkTitle(bool checking);
    /// Where risk-classifier tokens are made, and how the driver is installed.
    Q_INVOKABLE [[nodiscard]] static QUrl jevTokenPage();
    Q_INVOKABLE [[nodiscard]] static QUrl driverInstallPage();
};
