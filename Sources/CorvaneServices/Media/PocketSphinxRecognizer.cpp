#include "PocketSphinxRecognizer.h"

#include "CorvanePlatform/Core/EngineLibrary.h"
#include "SpeechEngine.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>

#include <optional>
#include <utility>

#ifndef CORVANE_POCKETSPHINX_MODELDIR
#define CORVANE_POCKETSPHINX_MODELDIR "/usr/share/pocketsphinx/model"
#endif

namespace {

/// Guesses go out at most this often, in samples of audio decoded.
constexpr qsizetype pocketSphinxGuessInterval = SpeechRecognizer::sampleRate / 4;

struct PocketSphinxFiles {
    QString acousticModel;
    QString languageModel;
    QString dictionary;
};

/// The files of the model `name` ("en-us") in `folder`, when all of them are there.
std::optional<PocketSphinxFiles> pocketSphinxFiles(const QString &folder, const QString &name)
{
    const QDir dir(QDir(folder).filePath(name));
    PocketSphinxFiles files{dir.filePath(name), dir.filePath(name + QStringLiteral(".lm.bin")),
                            dir.filePath(QStringLiteral("cmudict-") + name + QStringLiteral(".dict"))};
    if (!QFileInfo(files.acousticModel).isDir() || !QFileInfo(files.languageModel).isFile()
        || !QFileInfo(files.dictionary).isFile())
        return std::nullopt;
    return files;
}

/// "en-us" → "en_US"; empty when the folder names no language.
QString pocketSphinxLocaleName(const QString &modelName)
{
    QString name = modelName;
    name.replace(u'-', u'_');
    const QLocale locale(name);
    if (locale.language() == QLocale::C || !name.contains(u'_'))
        return {};
    return locale.name();
}

} // namespace

/// One loaded decoder of the speech engine; worker thread only.
struct PocketSphinxRecognizer::Decoder {
    QString model;
    const SpeechEngine *engine = nullptr;
    SpeechEngine::Decoder *decoder = nullptr;

    Decoder() = default;
    Decoder(const Decoder &) = delete;
    Decoder &operator=(const Decoder &) = delete;
    ~Decoder() { unload(); }

    void unload()
    {
        if (decoder)
            engine->closeDecoder(decoder);
        decoder = nullptr;
        model.clear();
    }

    /// False when the model's files are missing or do not load, or the engine is unavailable.
    bool load(const QString &folder, const QString &name)
    {
        unload();
        const std::optional<PocketSphinxFiles> files = pocketSphinxFiles(folder, name);
        if (!files)
            return false;
        // Loaded with the first model, so a session that never transcribes never loads it.
        engine = EngineLibrary::engine<SpeechEngine>("speech");
        if (!engine)
            return false;
        decoder = engine->openDecoder(files->acousticModel, files->languageModel, files->dictionary);
        if (!decoder)
            return false;
        model = name;
        return true;
    }
};

PocketSphinxRecognizer::PocketSphinxRecognizer(QString modelFolder, QObject *parent)
    : SpeechRecognizer(parent)
    , m_modelFolder(std::move(modelFolder))
{
}

PocketSphinxRecognizer::~PocketSphinxRecognizer()
{
    {
        const std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    if (m_worker.joinable())
        m_worker.join();
}

QString PocketSphinxRecognizer::defaultModelFolder()
{
    return QStringLiteral(CORVANE_POCKETSPHINX_MODELDIR);
}

QStringList PocketSphinxRecognizer::locales() const
{
    QStringList locales;
    const QStringList names = QDir(m_modelFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        const QString locale = pocketSphinxLocaleName(name);
        if (!locale.isEmpty() && !locales.contains(locale) && pocketSphinxFiles(m_modelFolder, name))
            locales.append(locale);
    }
    return locales;
}

QString PocketSphinxRecognizer::modelName(const QString &localeID) const
{
    const QStringList names = QDir(m_modelFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        if (pocketSphinxLocaleName(name) == QLocale(QString(localeID).replace(u'-', u'_')).name()
            && pocketSphinxFiles(m_modelFolder, name))
            return name;
    }
    return {};
}

void PocketSphinxRecognizer::beginSegment(quint64 segment, const QString &localeID)
{
    const QString model = modelName(localeID);
    {
        const std::lock_guard lock(m_mutex);
        m_segment = segment;
        m_model = model;
        ++m_generation;
    }
    // The worker starts with the first segment, so a transcript never begun costs no thread.
    if (!m_worker.joinable())
        m_worker = std::thread([this] { run(); });
    m_wake.notify_all();
}

void PocketSphinxRecognizer::takeAudio(const QByteArray &samples)
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_segment == 0)
            return;
        m_pending.append(samples);
    }
    m_wake.notify_all();
}

void PocketSphinxRecognizer::endAudio(quint64)
{
    // The decoder ends utterances by itself; a segment the transcriber ends early is
    // dropped when the next one begins.
}

void PocketSphinxRecognizer::cancel()
{
    {
        const std::lock_guard lock(m_mutex);
        m_segment = 0;
        m_pending.clear();
        ++m_generation;
    }
    m_wake.notify_all();
}

void PocketSphinxRecognizer::run()
{
    Decoder decoder;
    bool uttOpen = false;
    // The segment the open utterance reports to. 0 after a final result: the utterance that
    // follows belongs to whichever segment the transcriber begins next.
    quint64 owner = 0;
    quint64 finished = 0; ///< the segment whose final result went out last
    quint64 failedLoad = 0; ///< the segment told that its model did not load
    bool heardSpeech = false;
    QString lastGuess;
    qsizetype sinceGuess = 0;
    quint64 seenGeneration = 0;

    auto closeUtterance = [&] {
        if (uttOpen)
            decoder.engine->endUtterance(decoder.decoder);
        uttOpen = false;
        owner = 0;
        heardSpeech = false;
        lastGuess.clear();
        sinceGuess = 0;
    };

    for (;;) {
        QByteArray chunk;
        quint64 live = 0;
        QString model;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [&] { return m_quit || !m_pending.isEmpty() || m_generation != seenGeneration; });
            if (m_quit)
                break;
            seenGeneration = m_generation;
            live = m_segment;
            model = m_model;
            if (!m_pending.isEmpty())
                chunk = m_pending.takeFirst();
        }

        if (live == 0) {
            closeUtterance();
            finished = 0;
            continue;
        }
        if (decoder.model != model || !decoder.decoder) {
            closeUtterance();
            if (model.isEmpty() || !decoder.load(m_modelFolder, model)) {
                decoder.unload();
                if (failedLoad != live) {
                    failedLoad = live;
                    Q_EMIT result(live, QString(), false, true);
                }
                continue;
            }
        }
        if (uttOpen && owner != 0 && owner != live)
            closeUtterance(); // a segment the transcriber ended before the decoder did
        if (!uttOpen) {
            if (!decoder.engine->startUtterance(decoder.decoder)) {
                Q_EMIT result(live, QString(), false, true);
                continue;
            }
            uttOpen = true;
            owner = 0;
        }
        if (owner == 0 && live != finished)
            owner = live;
        if (chunk.isEmpty())
            continue;

        const auto *samples = reinterpret_cast<const qint16 *>(chunk.constData());
        const qsizetype count = chunk.size() / 2;
        const SpeechEngine::Heard heard = decoder.engine->feed(decoder.decoder, samples, count);
        if (heard == SpeechEngine::Heard::Failed) {
            const quint64 broken = owner;
            closeUtterance();
            if (broken != 0) {
                finished = broken;
                Q_EMIT result(broken, QString(), false, true);
            }
            continue;
        }
        const bool inSpeech = heard == SpeechEngine::Heard::Speech;
        heardSpeech = heardSpeech || inSpeech;
        sinceGuess += count;
        if (owner == 0)
            continue; // the last segment's final went out; wait for the next before reporting

        if (heardSpeech && !inSpeech) {
            const QString text = decoder.engine->endUtterance(decoder.decoder);
            const quint64 ended = owner;
            uttOpen = false;
            closeUtterance();
            finished = ended;
            Q_EMIT result(ended, text, true, false);
            if (decoder.engine->startUtterance(decoder.decoder))
                uttOpen = true;
            continue;
        }
        if (sinceGuess >= pocketSphinxGuessInterval) {
            sinceGuess = 0;
            const QString guess = decoder.engine->guess(decoder.decoder);
            if (!guess.isEmpty() && guess != lastGuess) {
                lastGuess = guess;
                Q_EMIT result(owner, guess, false, false);
            }
        }
    }
    closeUtterance();
}

#include "moc_PocketSphinxRecognizer.cpp"
