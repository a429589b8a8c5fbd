#pragma once

#include "CorvaneFeatures/Kit/Feature.h"
#include "CorvaneFeatures/Kit/FeatureBuild.h"
#include "CorvaneFeatures/ClickUp/ClickUpState.h"
#include "CorvaneFeatures/Kit/FeatureContext.h"
#include "CorvaneModels/Business/CredentialCheck.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Concurrency/TaskHandle.h"

#include <QCoro/QCoroTask>
#include <QtCore/QObject>
#include <QtQmlIntegration/qqmlintegration.h>

class ClickUpService;
class SettingsReader;

/// ClickUp: the token and its check, the saved view, the task reload and the parts of the band
/// that show. The one writer of its state; the band, the task browser and the ClickUp settings
/// read the state and call these operations.
class ClickUpFeature : public QObject, public Feature
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application with its services.")
    Q_PROPERTY(ClickUpState *state READ state CONSTANT FINAL)

public:
    [[nodiscard]] QLatin1StringView featureName() const override { return QLatin1StringView("clickUp"); }
    /// Made from its services and the features it needs (ClickUpFeature+Registration.cpp).
    [[nodiscard]] static ClickUpFeature *make(FeatureBuild<ClickUpFeature> &build);
    /// Its part of a full refresh, while a token is in.
    [[nodiscard]] FeatureRefresh refreshes() override;

    ClickUpFeature(FeatureContext context, ClickUpService &service, QObject *parent = nullptr);
    ~ClickUpFeature() override;

    [[nodiscard]] ClickUpState *state() const { return m_state; }

    /// Reads the stored view and the band's parts; the token comes later, with the credentials.
    void load(const SettingsReader &read) override;
    /// Takes the token the credential store holds, without reloading.
    void applyStoredToken(const QString &token);
    /// Reads the stored credentials once into the secrets cache, for the start's credentials load.
    QCoro::Task<void> readStoredSecrets() override;
    /// Takes what the credentials load left in the cache.
    void applyStoredSecrets() override;
    /// The refresh loop's step: reloads whenever a token is stored, whatever the modules.
    void refreshIfConnected();
    /// Forgets the token's latest check, as when the Integrations page is left.
    Q_INVOKABLE void forgetClickUpCheck();
    /// Whether ClickUp accepts the stored token, refuses it, or cannot be reached; changes nothing.
    QCoro::Task<CredentialCheck> verifyClickUp();
    /// The tasks of the chosen workspace, or every task when no workspace is chosen.
    [[nodiscard]] QList<ClickUpTask> visibleClickUpTasks() const;

    /// Reloads the ClickUp tasks of the saved view, or of every workspace when none is set; a
    /// running reload is overtaken.
    Q_INVOKABLE void refreshClickUp();
    /// Stores the trimmed token in the keyring and reloads, or, when empty, deletes it and
    /// clears what it loaded; then checks it.
    Q_INVOKABLE void saveClickUpToken(const QString &text);
    /// Scopes ClickUp to a view given by ID or link (empty: everything assigned); text that
    /// names no view sets the error and keeps the view.
    Q_INVOKABLE void saveClickUpViewID(const QString &text);
    /// Puts the stored token on the clipboard, marked as a secret; nothing without one.
    Q_INVOKABLE void copyClickUpToken();
    /// Shows or hides one part of the band by its raw value and stores the set.
    Q_INVOKABLE void setClickUpElementVisible(const QString &element, bool visible);
    /// Lists the tasks of the workspace named `name` only; empty lists every workspace's.
    Q_INVOKABLE void setClickUpWorkspaceFilter(const QString &name);
    /// Asks for a Dashboard page (the views' way to the ClickUp settings).
    Q_INVOKABLE void openDashboardPage(const QString &section) { m_context.requests.openDashboardPage(section); }
    /// Asks for a task's web page in the browser.
    Q_INVOKABLE void openWebPage(const QString &text) { m_context.requests.openWebPage(text); }

private:
    /// Empties what a token or view loaded, when the other one's tasks are not these.
    void forgetLoaded();

    FeatureContext m_context;
    ClickUpService &m_service;
    ClickUpState *m_state;
    TaskHandle m_task;
    /// The tag of the latest token check: an answer with another tag is dropped.
    quint64 m_checkTag = 0;
    LivenessGuard m_liveness; ///< last: ends first
};
