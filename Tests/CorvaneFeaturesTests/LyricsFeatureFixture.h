#pragma once

#include "FeatureFixture.h"

#include "CorvaneFeatures/Lyrics/LyricsFeature.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvaneServices/Media/LyricsService.h"

#include <QtCore/QVariantMap>

/// A lyrics search that never answers; each one asked for is told to `asked` as
/// "lyrics ARTIST - TITLE".
class PendingLyricsService final : public LyricsService
{
public:
    PendingLyricsService(SleepClock &clock, std::function<void(const QString &)> asked)
        : m_clock(clock)
        , m_asked(std::move(asked))
    {
    }
    QCoro::Task<std::optional<QList<LyricLine>>> lyrics(QString artist, QString title) override
    {
        m_asked(QStringLiteral("lyrics ") + artist + QStringLiteral(" - ") + title);
        co_await neverAnswered(m_clock);
        co_return QList<LyricLine>();
    }

private:
    SleepClock &m_clock;
    std::function<void(const QString &)> m_asked;
};

/// The lyrics feature the views are handed in their tests, read from empty settings and then its
/// state set from `fields` (the
/// state's property names, in the form QML reads them; the lines also as plain objects of time
/// and text, numbered in order). The playback position it times the lines by is `position`, and whether a track
/// is there is `mediaAvailable`, both the test's to set; a seek asked for is told through
/// `called` as "seek SECONDS".
class LyricsFeatureFixture : public FeatureFixture
{
    Q_OBJECT
    Q_PROPERTY(LyricsFeature *feature READ feature CONSTANT)
    Q_PROPERTY(LyricsState *state READ state CONSTANT)
    Q_PROPERTY(double position MEMBER m_position NOTIFY positionChanged)
    Q_PROPERTY(bool mediaAvailable MEMBER m_mediaAvailable NOTIFY mediaAvailableChanged)

public:
    LyricsFeatureFixture(const QVariantMap &fields, QObject *parent)
        : FeatureFixture(parent)
        , m_service(m_context.clock, [this](const QString &text) { Q_EMIT called(text); })
        , m_feature(context(), LyricsServices{
              .lyrics = m_service,
              .position = [this](const QDateTime &) { return m_position; },
              .mediaAvailable = [this] { return m_mediaAvailable; },
          })
    {
        // The launch defaults first, as the settings of a fresh install give them.
        m_feature.load(SettingsReader(*m_context.settings));
        connect(&m_feature, &LyricsFeature::seekRequested, this,
                [this](double seconds) { Q_EMIT called(QStringLiteral("seek ") + QString::number(seconds)); });
        for (auto field = fields.cbegin(); field != fields.cend(); ++field) {
            if (field.key() == QLatin1StringView("position"))
                m_position = field.value().toDouble();
            else if (field.key() == QLatin1StringView("mediaAvailable"))
                m_mediaAvailable = field.value().toBool();
            else
                assign(field.key(), field.value());
        }
    }

    ~LyricsFeatureFixture() override { releasePendingWaits(); }

    [[nodiscard]] LyricsFeature *feature() { return &m_feature; }
    [[nodiscard]] LyricsState *state() { return m_feature.state(); }

Q_SIGNALS:
    void positionChanged();
    void mediaAvailableChanged();

private:
    bool assignState(QLatin1StringView name, const QVariant &value) override
    {
        if (name == QLatin1StringView("lyrics"))
            return m_feature.state()->assign(name, linesOf(value));
        return m_feature.state()->assign(name, value);
    }

    /// The lines of a list of lyric lines, or of plain objects of time and text as a test
    /// writes them, numbered in order; anything else as it is.
    static QVariant linesOf(const QVariant &value)
    {
        if (value.metaType() != QMetaType::fromType<QVariantList>())
            return value;
        QList<LyricLine> lines;
        for (const QVariant &entry : value.toList()) {
            if (entry.metaType() == QMetaType::fromType<LyricLine>()) {
                lines.append(entry.value<LyricLine>());
                continue;
            }
            const QVariantMap fields = entry.toMap();
            lines.append({.id = lines.size(),
                          .time = fields.value(QStringLiteral("time")).toDouble(),
                          .text = fields.value(QStringLiteral("text")).toString()});
        }
        return QVariant::fromValue(lines);
    }

    double m_position = 0;
    bool m_mediaAvailable = false;
    PendingLyricsService m_service;
    LyricsFeature m_feature;
};

/// Makes the fixtures, as the singleton LyricsFixtures of Corvane.FeatureFixtures; each lives
/// as long as the engine.
class LyricsFeatureFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE LyricsFeatureFixture *make(const QVariantMap &fields) { return new LyricsFeatureFixture(fields, this); }
};
