#include "KnockReplayProvider.h"

#include <QtCore/QFile>

#include <cmath>

KnockReplayProvider::KnockReplayProvider(QList<MotionSample> samples)
    : m_samples(std::move(samples))
{
}

KnockReplayProvider::~KnockReplayProvider()
{
    stop();
}

std::optional<QList<MotionSample>> KnockReplayProvider::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parse(file.readAll());
}

std::optional<QList<MotionSample>> KnockReplayProvider::parse(QByteArrayView text)
{
    QList<MotionSample> samples;
    const QList<QByteArray> lines = text.toByteArray().split('\n');
    for (const QByteArray &rawLine : lines) {
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split(',');
        if (fields.size() != 4)
            return std::nullopt;
        double values[4] = {};
        for (int i = 0; i < 4; ++i) {
            bool ok = false;
            values[i] = fields[i].trimmed().toDouble(&ok);
            if (!ok || !std::isfinite(values[i]))
                return std::nullopt;
        }
        samples.append(MotionSample{values[0], values[1], values[2], values[3]});
    }
    return samples;
}

bool KnockReplayProvider::isAvailable() const
{
    return !m_samples.isEmpty();
}

void KnockReplayProvider::start(SampleCallback onSample)
{
    const std::lock_guard guard(m_lock);
    if (m_running || m_samples.isEmpty() || !onSample)
        return;
    m_running = true;
    m_thread = std::jthread([this, onSample = std::move(onSample)](std::stop_token stop) {
        for (const MotionSample &sample : m_samples) {
            if (stop.stop_requested())
                return;
            onSample(sample);
        }
    });
}

void KnockReplayProvider::stop()
{
    std::jthread thread;
    {
        const std::lock_guard guard(m_lock);
        thread = std::move(m_thread);
        m_running = false;
    }
    if (thread.joinable()) {
        thread.request_stop();
        thread.join();
    }
}

void KnockReplayProvider::waitUntilFinished()
{
    const std::lock_guard guard(m_lock);
    if (m_thread.joinable())
        m_thread.join();
}
