// The Quran reader: its settings, opening and closing it, and its choices by raw text.
#include "CorvaneFeatures/Quran/QuranFeature.h"

#include "CorvaneModels/Settings/SettingKeys.h"
#include "CorvanePlatform/Settings/SettingsReader.h"

using namespace Qt::StringLiterals;

QuranFeature::QuranFeature(FeatureContext context, QuranServices services, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
    , m_services(std::move(services))
    , m_state(new QuranState(this))
{
}

QuranFeature::~QuranFeature()
{
    // Runs while every member still exists: m_player is destroyed only after this body, so
    // disconnecting first keeps anything it emits while going down from reaching a half-destroyed
    // feature. It is null until a recitation has needed one.
    m_liveness.end();
    if (m_player)
        m_player->disconnect(this);
}

void QuranFeature::load(const SettingsReader &read)
{
    // Values go straight into the state, not through this class's own setters, which would store
    // them again and start a text load or restart the recitation.
    m_state->setQuranTranslationEdition(read.value(SettingKeys::quranTranslation));
    m_state->setQuranReciter(read.value(SettingKeys::quranReciter));
    m_state->setQuranBookmarks(read.value(SettingKeys::quranBookmarks));
    // Dark unless the stored theme is exactly the parchment one.
    m_state->setQuranDarkPage(read.optionalText(SettingKeys::quranTheme) != u"parchment"_s);
    m_state->setQuranSurahNumber(read.value(SettingKeys::quranSurahNumber));
    m_state->setQuranAyahNumber(read.value(SettingKeys::quranAyahNumber));
    m_state->setQuranFontSize(read.value(SettingKeys::quranFontSize));
}

void QuranFeature::setQuranExpanded(bool expanded)
{
    // Read before the write below; afterwards both values would be equal and neither opening nor
    // closing would do its work.
    const bool previous = m_state->quranExpanded();
    m_state->setQuranExpanded(expanded);
    if (expanded != previous) {
        if (expanded) {
            loadQuranSurahs();
            // Closing leaves the text in the state, so reopening with text present starts no
            // second load.
            if (m_state->quranArabic().isEmpty())
                startQuranAyahLoad();
        } else {
            // Closing pauses and keeps the item, so play resumes the same ayah.
            if (m_player)
                m_player->pause();
            m_state->setQuranPlaying(false);
        }
    }
    Q_EMIT quranExpandedWritten();
}

void QuranFeature::toggleQuranExpanded()
{
    m_context.traceOperation("toggleQuranExpanded"_L1);
    setQuranExpanded(!m_state->quranExpanded());
}

void QuranFeature::openQuranReader(bool verseOfDay)
{
    m_context.traceOperation("openQuranReader"_L1);
    // The verse is selected before the reader opens, so a load started by opening is already for
    // that verse's surah.
    if (verseOfDay)
        goToQuranVerseOfDay();
    // The check matters because a toggle on an open reader would close it and pause the
    // recitation.
    if (!m_state->quranExpanded())
        toggleQuranExpanded();
    Q_EMIT panelExpansionRequested();
}

void QuranFeature::chooseQuranTranslation(const QString &edition)
{
    m_context.traceOperation("chooseQuranTranslation"_L1);
    // An unknown text gives an empty optional, so the setter never runs and the current edition
    // stays stored and shown.
    if (const std::optional<QuranTranslation> chosen = fromRaw<QuranTranslation>(edition))
        setQuranTranslationEdition(*chosen);
}

void QuranFeature::chooseQuranReciter(const QString &reciter)
{
    m_context.traceOperation("chooseQuranReciter"_L1);
    if (const std::optional<QuranReciter> chosen = fromRaw<QuranReciter>(reciter))
        setQuranReciter(*chosen);
}

#include "moc_QuranFeature.cpp"
