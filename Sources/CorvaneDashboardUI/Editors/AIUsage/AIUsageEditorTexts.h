#pragma once

#include "AIUsageEditorRow.h"
#include "AIUsageProviderRow.h"

#include "CorvaneFeatures/AIUsage/AIUsageState.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// The rows of the AI usage section of the module editor: the Codex balance, the Claude token
/// counts and the other providers found, worked out from the meters and their history, as the
/// singleton `AIUsageEditorTexts` for QML. Provider names are compared exactly, letter case
/// included. An empty text means the row is left out.
class AIUsageEditorTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using Row = AIUsageEditorRow;

    explicit AIUsageEditorTexts(QObject *parent = nullptr);

    /// The first meter of `provider`; none when there is none.
    [[nodiscard]] static std::optional<AIUsageSnapshot> first(const QList<AIUsageSnapshot> &usage,
                                                              const QString &provider);
    /// The percentage points the provider spent over the history: the first sample's remaining
    /// minus the last's, never below 0; none without a sample.
    [[nodiscard]] static std::optional<double> spent24Hours(const QList<AIUsagePoint> &history,
                                                            const QString &provider);
    /// "42%", "42.5%": 0 to 1 fraction digits in the user's locale.
    [[nodiscard]] static QString percent(double value);
    /// The Codex block's rows below "5-hour balance", in order, for the moment `now`.
    [[nodiscard]] static QList<Row> codexRows(const AIUsageSnapshot &codex, const QList<AIUsagePoint> &history,
                                              const QDateTime &now);
    /// The providers listed under the detected ones: every meter but Codex's, in order.
    [[nodiscard]] static QList<AIUsageSnapshot> detected(const QList<AIUsageSnapshot> &usage);

    Q_INVOKABLE [[nodiscard]] static bool hasCodex(AIUsageState *state);
    /// The Codex meter's remainingText; empty without one.
    Q_INVOKABLE [[nodiscard]] static QString codexBalance(AIUsageState *state);
    /// codexRows() of the state's Codex meter; none without one.
    Q_INVOKABLE [[nodiscard]] static QList<AIUsageEditorRow> codexDetails(AIUsageState *state, const QDateTime &now);
    /// "12K tokens" of Claude's 5-hour and 7-day use; empty when unknown (the 5-hour one empty
    /// leaves the whole Claude block out).
    Q_INVOKABLE [[nodiscard]] static QString claudeUsed5h(AIUsageState *state);
    Q_INVOKABLE [[nodiscard]] static QString claudeUsed7d(AIUsageState *state);
    /// detected() as the section's rows.
    Q_INVOKABLE [[nodiscard]] static QList<AIUsageProviderRow> detectedRows(AIUsageState *state);
};
