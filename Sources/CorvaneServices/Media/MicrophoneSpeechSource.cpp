#include "MicrophoneSpeechSource.h"

#include "SpeechSampleConverter.h"

#include <QtCore/QLoggingCategory>
#include <QtMultimedia/QAudioDevice>
#include <QtMultimedia/QAudioSource>
#include <QtMultimedia/QMediaDevices>

#include <mutex>
#include <utility>

namespace {

Q_LOGGING_CATEGORY(lcMicrophoneSpeech, "com.corvane.native.Transcriber")

/// Bytes of one chunk handed to the sink: 1,024 frames of 16-bit mono.
constexpr qsizetype microphoneChunkBytes = 1024 * 2;

} // namespace

/// What the audio thread hands its chunks through; closing it under its lock guarantees that
/// no chunk reaches the sink afterwards.
struct MicrophoneSpeechSource::Delivery {
    std::mutex mutex;
    Sink sink;
    bool open = true;
    QPointer<MicrophoneSpeechSource> owner;

    void deliver(const QByteArray &chunk)
    {
        const std::lock_guard lock(mutex);
        if (open && sink)
            sink(chunk);
    }

    void close()
    {
        const std::lock_guard lock(mutex);
        open = false;
        sink = nullptr;
    }

    [[nodiscard]] bool isOpen()
    {
        const std::lock_guard lock(mutex);
        return open;
    }
};

namespace {

/// Lives on the audio thread: reads the input and cuts it into speech chunks.
class MicrophoneSpeechReader final : public QObject
{
public:
    MicrophoneSpeechReader(const QAudioDevice &device, const QAudioFormat &format, std::function<void(const QByteArray &)> deliver,
                           std::function<void()> fail)
        : m_device(device)
        , m_format(format)
        , m_converter(format)
        , m_deliver(std::move(deliver))
        , m_fail(std::move(fail))
    {
    }

    void begin()
    {
        m_input = new QAudioSource(m_device, m_format, this);
        // About 1,024 frames a read at the device's rate.
        m_input->setBufferSize(m_format.bytesForFrames(1024) * 4);
        QObject::connect(m_input, &QAudioSource::stateChanged, this, [this](QAudio::State state) {
            if (state == QAudio::StoppedState && m_input->error() != QAudio::NoError)
                broke();
        });
        QIODevice *stream = m_input->start();
        if (!stream || m_input->error() != QAudio::NoError) {
            broke();
            return;
        }
        QObject::connect(stream, &QIODevice::readyRead, this, [this, stream] { read(stream); });
    }

private:
    void read(QIODevice *stream)
    {
        m_speech += m_converter.convert(stream->readAll());
        qsizetype at = 0;
        while (m_speech.size() - at >= microphoneChunkBytes) {
            m_deliver(m_speech.sliced(at, microphoneChunkBytes));
            at += microphoneChunkBytes;
        }
        m_speech.remove(0, at);
    }

    void broke()
    {
        if (m_broken)
            return;
        m_broken = true;
        qCWarning(lcMicrophoneSpeech) << "the audio input stopped:" << (m_input ? m_input->error() : QAudio::OpenError);
        m_fail();
    }

    QAudioDevice m_device;
    QAudioFormat m_format;
    SpeechSampleConverter m_converter;
    std::function<void(const QByteArray &)> m_deliver;
    std::function<void()> m_fail;
    QAudioSource *m_input = nullptr;
    QByteArray m_speech;
    bool m_broken = false;
};

} // namespace

MicrophoneSpeechSource::MicrophoneSpeechSource(QObject *parent)
    : SpeechAudioSource(parent)
{
}

MicrophoneSpeechSource::~MicrophoneSpeechSource()
{
    close();
    if (m_thread) {
        m_thread->quit();
        m_thread->wait();
        // Its own deleteLater needs another turn of the event loop, which never comes when
        // the application is quitting.
        delete m_thread.data();
    }
}

bool MicrophoneSpeechSource::open(Sink sink)
{
    if (m_delivery)
        return false;
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull())
        return false;
    QAudioFormat format = SpeechSampleConverter::speechFormat();
    if (!device.isFormatSupported(format))
        format = device.preferredFormat();
    if (!format.isValid() || format.sampleFormat() == QAudioFormat::Unknown)
        return false;

    // An earlier input still winding down finishes on its own thread.
    if (m_thread) {
        m_thread->quit();
        m_thread->wait();
    }

    auto delivery = std::make_shared<Delivery>();
    delivery->sink = std::move(sink);
    delivery->owner = this;
    m_delivery = delivery;

    auto *thread = new QThread;
    thread->setObjectName(QStringLiteral("Corvane.transcriber-audio"));
    auto *reader = new MicrophoneSpeechReader(
        device, format, [delivery](const QByteArray &chunk) { delivery->deliver(chunk); },
        [delivery] {
            if (!delivery->isOpen())
                return;
            QMetaObject::invokeMethod(delivery->owner, [delivery] {
                if (delivery->owner && delivery->isOpen())
                    Q_EMIT delivery->owner->failed();
            });
        });
    reader->moveToThread(thread);
    connect(thread, &QThread::finished, reader, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(thread, &QThread::started, reader, [reader] { reader->begin(); });
    m_thread = thread;
    thread->start();
    return true;
}

void MicrophoneSpeechSource::close()
{
    if (!m_delivery)
        return;
    m_delivery->close();
    m_delivery.reset();
    // The thread's end deletes the reader and its input there, then the thread itself.
    if (m_thread)
        m_thread->quit();
}

#include "moc_MicrophoneSpeechSource.cpp"
