#pragma once

#include "KnockMotionProviding.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QList>
#include <QtCore/QString>

#include <mutex>
#include <optional>
#include <thread>

/// Replays recorded motion samples, as fast as they can be taken, on a thread of its own.
/// The recording is plain text, one sample a line: "timestamp,x,y,z" (seconds, then the three
/// axes in units of standard gravity); blank lines and lines starting with '#' are skipped.
/// A recording with any other line is refused whole, so the provider is then unavailable.
class KnockReplayProvider final : public KnockMotionProviding
{
public:
    explicit KnockReplayProvider(QList<MotionSample> samples);
    ~KnockReplayProvider() override;

    /// Reads a recording; none when the file cannot be read or a line is malformed.
    [[nodiscard]] static std::optional<QList<MotionSample>> read(const QString &path);
    /// Parses the text of a recording; none when a line is malformed.
    [[nodiscard]] static std::optional<QList<MotionSample>> parse(QByteArrayView text);

    /// True when there is at least one sample to replay.
    [[nodiscard]] bool isAvailable() const override;
    void start(SampleCallback onSample) override;
    void stop() override;

    /// Waits until every sample of the current run was delivered; true at once when stopped.
    void waitUntilFinished();

private:
    const QList<MotionSample> m_samples;
    std::mutex m_lock;
    std::jthread m_thread;
    bool m_running = false; ///< started and not stopped, even when every sample was delivered
};
