#pragma once

#include "CorvaneFeatures/AIUsage/AIUsageState.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtQmlIntegration/qqmlintegration.h>

/// What the coding-assistant hook settings show of the hook centre, through the AI usage
/// feature's state: whether the server listens, and the notices and outcomes it may hold.
class AgentHookSettingsModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AIUsageState *state READ state WRITE setState NOTIFY stateChanged FINAL)
    /// The server cannot listen: the status line warns.
    Q_PROPERTY(bool serverFailed READ serverFailed NOTIFY changed FINAL)
    /// Why the server cannot listen, else "Listening on " and its socket.
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed FINAL)
    Q_PROPERTY(QString statusSymbol READ statusSymbol NOTIFY changed FINAL)
    /// An assistant still posts to the retired port: why the hooks must be installed again.
    Q_PROPERTY(bool hasRetiredSnippetNotice READ hasRetiredSnippetNotice NOTIFY changed FINAL)
    Q_PROPERTY(QString retiredSnippetNotice READ retiredSnippetNotice NOTIFY changed FINAL)
    /// The token's file for the snippets could not be written: why.
    Q_PROPERTY(bool hasHeaderFileError READ hasHeaderFileError NOTIFY changed FINAL)
    Q_PROPERTY(QString headerFileError READ headerFileError NOTIFY changed FINAL)
    /// A test event was sent on the open page: its outcome.
    Q_PROPERTY(bool hasTestStatus READ hasTestStatus NOTIFY changed FINAL)
    Q_PROPERTY(QString testStatus READ testStatus NOTIFY changed FINAL)
    /// How any other tool posts to the server.
    Q_PROPERTY(QString genericHint READ genericHint NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] AIUsageState *state() const { return m_state.get(); }
    void setState(AIUsageState *state);

    [[nodiscard]] bool serverFailed() const;
    [[nodiscard]] QString statusText() const;
    [[nodiscard]] QString statusSymbol() const;
    [[nodiscard]] bool hasRetiredSnippetNotice() const;
    [[nodiscard]] QString retiredSnippetNotice() const;
    [[nodiscard]] bool hasHeaderFileError() const;
    [[nodiscard]] QString headerFileError() const;
    [[nodiscard]] bool hasTestStatus() const;
    [[nodiscard]] QString testStatus() const;
    [[nodiscard]] QString genericHint() const;

Q_SIGNALS:
    void stateChanged();

protected:
    void recompute() override {}

private:
    [[nodiscard]] std::optional<QString> serverError() const;

    FollowedInput<AIUsageState> m_state;
};
