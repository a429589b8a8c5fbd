#pragma once

#include "CorvaneFeatures/AIUsage/AIUsageState.h"
#include "CorvanePanelUI/CardKit/ViewModelInput.h"
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtGui/QColor>
#include <QtQml/qqmlregistration.h>

/// The coding assistant's pill in the collapsed notch: the current session's title, summary,
/// state colour and mark, following the usage state. Without a session it reads as one that
/// runs, with empty texts.
class AgentHookPillModel : public FollowingViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AIUsageState *state READ state WRITE setState NOTIFY changed FINAL)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY changed FINAL)
    Q_PROPERTY(bool hasSession READ hasSession NOTIFY changed FINAL)
    /// The assistant waits for the user.
    Q_PROPERTY(bool waiting READ waiting NOTIFY changed FINAL)
    /// The source's title: "Claude", "Codex".
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    /// Title, project and detail, the absent ones left out, joined with " · ".
    Q_PROPERTY(QString summary READ summary NOTIFY changed FINAL)
    Q_PROPERTY(QString dismissLabel READ dismissLabel NOTIFY changed FINAL)
    Q_PROPERTY(QColor tint READ tint NOTIFY changed FINAL)
    /// The trailing mark.
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed FINAL)
    /// The terminal symbol pulses while the assistant works, unless motion is reduced.
    Q_PROPERTY(bool pulses READ pulses NOTIFY changed FINAL)

public:
    using FollowingViewModel::FollowingViewModel;

    [[nodiscard]] AIUsageState *state() const { return m_state.get(); }
    void setState(AIUsageState *state) { follow(m_state.slot(), state); }
    [[nodiscard]] bool reduceMotion() const { return m_reduceMotion; }
    void setReduceMotion(bool reduce) { if (storeInput(m_reduceMotion, reduce)) refresh(); }

    [[nodiscard]] bool hasSession() const { return m_hasSession; }
    [[nodiscard]] bool waiting() const { return m_waiting; }
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString summary() const { return m_summary; }
    [[nodiscard]] QString dismissLabel() const { return m_dismissLabel; }
    [[nodiscard]] QColor tint() const { return m_tint; }
    [[nodiscard]] QString symbol() const { return m_symbol; }
    [[nodiscard]] bool pulses() const { return m_pulses; }

protected:
    void recompute() override;

private:
    FollowedInput<AIUsageState> m_state;
    bool m_reduceMotion = false;
    bool m_hasSession = false;
    bool m_waiting = false;
    QString m_title;
    QString m_summary;
    QString m_dismissLabel;
    QColor m_tint;
    QString m_symbol;
    bool m_pulses = false;
};
