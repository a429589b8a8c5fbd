#pragma once

#include "AIUsagePlaces.h"
#include "CodexToolTiming.h"

#include "CorvaneModels/AIUsage/AIUsageSnapshot.h"
#include "CorvanePlatform/Concurrency/LivenessGuard.h"
#include "CorvanePlatform/Concurrency/OneShotEvent.h"
#include "CorvanePlatform/Concurrency/SerialExecutor.h"
#include "CorvaneServices/HookMonitor/AIUsageService.h"

#include <QtCore/QObject>

#include <memory>
#include <optional>

/// Reads, on this computer only, which AI coding assistants are installed and how much of
/// their allowance is used: Codex's rate-limit answer, the session logs of Codex and Claude
/// Code, Antigravity's conversations, and installed tools and applications. Sends nothing
/// over the network and keeps nothing between calls.
///
/// The files are read on a worker thread; Codex's tool runs as a child process watched from
/// the GUI thread. One reading runs at a time: calls that arrive while one runs share the
/// next, so each caller gets a reading that started after its call.
class LocalAIUsageService final : public QObject, public AIUsageService
{
    Q_OBJECT

public:
    explicit LocalAIUsageService(AIUsagePlaces places, CodexToolTiming timing = {}, QObject *parent = nullptr);
    ~LocalAIUsageService() override;

    /// Codex, Claude and Antigravity (each when found), then Cursor, Gemini, Copilot, Windsurf,
    /// Zed, Kiro and OpenCode (each when installed); empty when none is. Never fails.
    QCoro::Task<QList<AIUsageSnapshot>> usage() override;

    /// Codex's rate-limit windows from its tool; none without the tool or a usable answer.
    QCoro::Task<std::optional<AIUsageSnapshot>> codexUsage();

private:
    struct Reading {
        OneShotEvent done;
        QList<AIUsageSnapshot> snapshots;
    };

    QCoro::Task<QList<AIUsageSnapshot>> read(LivenessToken alive);

    const AIUsagePlaces m_places;
    const CodexToolTiming m_timing;
    SerialExecutor m_executor;
    /// The reading waiting for its turn, which new callers join.
    std::shared_ptr<Reading> m_next;
    LivenessGuard m_liveness;
};
