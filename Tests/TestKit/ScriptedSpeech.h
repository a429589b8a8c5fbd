#pragma once

#include "CorvaneServices/Media/SpeechAudioSource.h"
#include "CorvaneServices/Media/SpeechRecognizer.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QStringList>

#include <memory>
#include <utility>

// A recogniser and an input for live-transcriber tests: the test scripts the results and
// reads what the transcriber asked of both.

/// What the transcriber told its recogniser and its input, shared with the test so it can be
/// read after the transcriber (which owns both) is gone.
struct TranscriberLog {
    QList<quint64> begun;
    QStringList begunLocales;
    QList<quint64> ended;
    int cancels = 0;
    QByteArray audio;
    int opens = 0;
    int closes = 0;
    bool inputWorks = true;
    SpeechAudioSource::Sink sink;
};

/// A recogniser whose results the test emits through its result() signal.
class ScriptedRecognizer final : public SpeechRecognizer
{
public:
    ScriptedRecognizer(std::shared_ptr<TranscriberLog> log, QStringList locales)
        : m_log(std::move(log))
        , m_locales(std::move(locales))
    {
    }

    [[nodiscard]] QStringList locales() const override { return m_locales; }
    void beginSegment(quint64 segment, const QString &localeID) override
    {
        m_log->begun.append(segment);
        m_log->begunLocales.append(localeID);
    }
    void takeAudio(const QByteArray &samples) override { m_log->audio += samples; }
    void endAudio(quint64 segment) override { m_log->ended.append(segment); }
    void cancel() override { ++m_log->cancels; }

private:
    std::shared_ptr<TranscriberLog> m_log;
    QStringList m_locales;
};

/// An input that records opens and closes and fails to open when told to.
class RecordingInput final : public SpeechAudioSource
{
public:
    explicit RecordingInput(std::shared_ptr<TranscriberLog> log)
        : m_log(std::move(log))
    {
    }

    [[nodiscard]] bool open(Sink sink) override
    {
        ++m_log->opens;
        if (!m_log->inputWorks)
            return false;
        m_log->sink = std::move(sink);
        return true;
    }
    void close() override
    {
        ++m_log->closes;
        m_log->sink = nullptr;
    }
    void breakDown() { Q_EMIT failed(); }

private:
    std::shared_ptr<TranscriberLog> m_log;
};
