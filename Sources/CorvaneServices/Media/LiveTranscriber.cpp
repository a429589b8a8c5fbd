/*
 * Drives speech recognition as a chain of numbered segments over one open audio source. start()
 * opens the source, whose samples go straight to the recogniser, and begins the first segment.
 * Results come back queued to handleResult(), which replaces the current guess and, when a segment
 * ends, commits it and begins the next. stop(), the destructor and both failure paths tear down
 * through halt(), which leaves the text alone so stop() can still commit the last guess.
 */
#include "LiveTranscriber.h"

#include "CorvaneModels/Media/TranscriptText.h"
#include "CorvanePlatform/Concurrency/SleepClock.h"

#include <QtCore/QLocale>

#include <algorithm>
#include <utility>

namespace {

/// `localeID` as a locale, "en-US" and "en_US" alike; none for text that names no language.
std::optional<QLocale> transcriptLocale(const QString &localeID)
{
    QString name = localeID.trimmed();
    name.replace(u'-', u'_');
    const QLocale locale(name);
    // QLocale falls back to the C locale for a name it can't read, so this turns away unknown text
    // as well as "C" itself.
    if (name.isEmpty() || locale.language() == QLocale::C)
        return std::nullopt;
    return locale;
}

/// The English name of a locale for ordering the language list: "English (United States)".
QString transcriptLocaleDisplayName(const QString &localeID)
{
    const std::optional<QLocale> locale = transcriptLocale(localeID);
    if (!locale)
        return localeID;
    QString name = QLocale::languageToString(locale->language());
    if (locale->territory() != QLocale::AnyTerritory)
        name += QStringLiteral(" (") + QLocale::territoryToString(locale->territory()) + u')';
    return name;
}

} // namespace

LiveTranscriber::LiveTranscriber(std::unique_ptr<SpeechRecognizer> recognizer, std::unique_ptr<SpeechAudioSource> source,
                                 SleepClock &clock, QObject *parent)
    : QObject(parent)
    , m_recognizer(std::move(recognizer))
    , m_source(std::move(source))
    , m_clock(clock)
{
    // Results and audio failures come from worker threads; queued, they reach this object on
    // its own thread, and none is delivered once it is gone.
    connect(m_recognizer.get(), &SpeechRecognizer::result, this, &LiveTranscriber::handleResult, Qt::QueuedConnection);
    connect(m_source.get(), &SpeechAudioSource::failed, this, &LiveTranscriber::sourceFailed, Qt::QueuedConnection);
}

LiveTranscriber::~LiveTranscriber()
{
    halt();
}

QStringList LiveTranscriber::supportedLocales() const
{
    QStringList locales = m_recognizer->locales();
    std::stable_sort(locales.begin(), locales.end(), [](const QString &a, const QString &b) {
        return transcriptLocaleDisplayName(a) < transcriptLocaleDisplayName(b);
    });
    return locales;
}

bool LiveTranscriber::supportsOnDevice(const QString &localeID) const
{
    return modelLocale(localeID).has_value();
}

QString LiveTranscriber::startingLocale(const QString &localeID) const
{
    if (const std::optional<QString> named = modelLocale(localeID))
        return *named;
    const QStringList installed = supportedLocales();
    if (const std::optional<QLocale> wanted = transcriptLocale(localeID)) {
        // The list is already in display order, so "en_GB" with only "de_DE" and "en_US" installed
        // gives "en_US".
        const auto sameLanguage = std::ranges::find_if(installed, [&](const QString &model) {
            const std::optional<QLocale> locale = transcriptLocale(model);
            return locale && locale->language() == wanted->language();
        });
        if (sameLanguage != installed.end())
            return *sameLanguage;
    }
    return installed.isEmpty() ? localeID : installed.constFirst();
}

QString LiveTranscriber::join(QStringView first, QStringView second)
{
    return TranscriptText::join(first, second);
}

std::optional<TranscriberError> LiveTranscriber::start(const QString &localeID, bool onDeviceOnly)
{
    if (m_running)
        return std::nullopt;
    const std::optional<QString> locale = modelLocale(localeID);
    if (!locale)
        return TranscriberError::unavailable;

    // Keeps the recogniser's own spelling of the name, not the caller's, because beginSegment()
    // hands it back to the recogniser.
    m_localeID = *locale;
    m_onDeviceOnly = onDeviceOnly;
    m_committed.clear();
    m_partial.clear();
    m_recentErrors.clear();

    // The raw pointer stays valid for the callback: m_recognizer is declared before m_source and
    // so is destroyed after it.
    SpeechRecognizer *recognizer = m_recognizer.get();
    if (!m_source->open([recognizer](const QByteArray &samples) { recognizer->takeAudio(samples); }))
        return TranscriberError::audio;

    m_running = true;
    beginSegment();
    return std::nullopt;
}

QString LiveTranscriber::stop()
{
    if (m_running) {
        halt();
        m_committed = join(m_committed, m_partial);
        m_partial.clear();
        return m_committed;
    }
    return join(m_committed, m_partial);
}

void LiveTranscriber::beginSegment()
{
    // Numbers are never reused, even across restarts, so a late result can't match a newer
    // segment. The first is 1, which leaves 0 for idle.
    m_segment = ++m_lastSegment;
    m_recognizer->beginSegment(m_segment, m_localeID);
}

void LiveTranscriber::handleResult(quint64 segment, const QString &text, bool final, bool failure)
{
    // A queued result can arrive after stop() or after its segment has ended.
    if (!m_running || segment != m_segment)
        return;
    // An empty result keeps the previous guess, so a segment that ends without text still commits
    // what was last heard.
    if (!text.isEmpty()) {
        m_partial = text;
        Q_EMIT updated(m_committed, m_partial);
    }
    if (!final && !failure)
        return;

    m_committed = join(m_committed, m_partial);
    m_partial.clear();
    Q_EMIT updated(m_committed, QString());

    if (failure && text.isEmpty()) {
        const auto now = m_clock.now();
        // Failures exactly 10 seconds old drop out: at 0, 3, 6 and 10 seconds only three remain
        // and recognition goes on, while a fourth at 9 seconds ends it.
        m_recentErrors.removeIf([now](std::chrono::nanoseconds at) { return now - at >= failureWindow; });
        m_recentErrors.append(now);
        if (m_recentErrors.size() >= failureLimit) {
            // Stopped before the signal, so receivers already see isRunning() as false.
            stop();
            Q_EMIT this->failed(TranscriberError::recognitionFailed);
            return;
        }
    }

    m_recognizer->endAudio(m_segment);
    beginSegment();
}

void LiveTranscriber::halt()
{
    if (!m_running)
        return;
    // Cleared first so that results and source failures still queued are ignored. The source
    // closes before the recogniser is cancelled, which ends the supply of samples first.
    m_running = false;
    m_source->close();
    m_recognizer->endAudio(m_segment);
    m_recognizer->cancel();
    m_segment = 0;
}

void LiveTranscriber::sourceFailed()
{
    if (!m_running)
        return;
    stop();
    Q_EMIT failed(TranscriberError::audio);
}

std::optional<QString> LiveTranscriber::modelLocale(const QString &localeID) const
{
    const std::optional<QLocale> wanted = transcriptLocale(localeID);
    if (!wanted)
        return std::nullopt;
    for (const QString &installed : m_recognizer->locales()) {
        const std::optional<QLocale> locale = transcriptLocale(installed);
        // Comparing normalised names lets "en-US" match "en_US"; a bare "en" gets Qt's default
        // territory and matches it too.
        if (locale && locale->name() == wanted->name())
            return installed;
    }
    return std::nullopt;
}

#include "moc_LiveTranscriber.cpp"
