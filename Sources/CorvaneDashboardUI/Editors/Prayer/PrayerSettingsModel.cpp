/*
 * Presents the prayer feature's state to QML and passes the user's picks back to the feature.
 * Setting the feature also follows its state; recompute() then stores the next prayer's text and
 * symbol, while the other getters read the state at each call and leave the wording to
 * PrayerSettingsTexts and AdhanVoiceStatus. Without a state the getters fall back to empty, zero
 * or default values, and picks do nothing. Rows are meaningful only against the current state, so
 * a pick is translated with the same state that its picker shows.
 */
#include "PrayerSettingsModel.h"

#include "PrayerSettingsTexts.h"

#include "CorvaneFeatures/Prayer/AdhanVoiceStatus.h"

using namespace Qt::StringLiterals;

PrayerSettingsModel::PrayerSettingsModel(QObject *parent)
    : FollowingViewModel(parent)
{
}

void PrayerSettingsModel::setPrayer(PrayerFeature *prayer)
{
    if (m_prayer == prayer)
        return;
    // Stored before the state is followed, because recompute() takes the current time from
    // m_prayer and must not meet the previous feature there.
    m_prayer = prayer;
    // The feature and its state go together: following the state also tells of their end.
    if (!follow(m_state.slot(), prayer ? prayer->state() : nullptr))
        refresh();
    Q_EMIT prayerChanged();
}

PrayerState *PrayerSettingsModel::state() const
{
    return m_state.get();
}

void PrayerSettingsModel::recompute()
{
    // The next prayer is worked out when the schedule or the clock form changes, at the
    // feature's now; it has no timer of its own.
    const PrayerState *prayerState = state();
    // Both are tested because the feature is held by a QPointer, which turns null when the feature
    // is destroyed. Clearing the texts keeps a prayer of the former feature from staying on show.
    if (!prayerState || !m_prayer) {
        m_nextPrayer.clear();
        m_nextPrayerSymbol.clear();
        return;
    }
    // One moment serves both calls, so the text and the symbol describe the same prayer even when
    // a prayer time passes between them.
    const QDateTime now = m_prayer->now();
    m_nextPrayer = PrayerSettingsTexts::nextPrayer(prayerState->prayer(), now, prayerState->prayerUses24Hour());
    m_nextPrayerSymbol = PrayerSettingsTexts::nextPrayerSymbol(prayerState->prayer(), now);
}

bool PrayerSettingsModel::hasError() const
{
    const PrayerState *prayerState = state();
    // Presence decides, not the text: an error holding an empty string still counts, though
    // error() then looks the same as having none.
    return prayerState && prayerState->prayerError().has_value();
}

QString PrayerSettingsModel::error() const
{
    const PrayerState *prayerState = state();
    return prayerState ? prayerState->prayerError().value_or(QString()) : QString();
}

QString PrayerSettingsModel::timeZone() const
{
    const PrayerState *prayerState = state();
    return PrayerSettingsTexts::timeZone(prayerState ? prayerState->prayer() : std::nullopt);
}

QString PrayerSettingsModel::source() const
{
    const PrayerState *prayerState = state();
    return PrayerSettingsTexts::source(prayerState ? prayerState->prayer() : std::nullopt);
}

QDateTime PrayerSettingsModel::updatedAt() const
{
    const PrayerState *prayerState = state();
    return prayerState ? prayerState->prayerUpdatedAt().value_or(QDateTime()) : QDateTime();
}

QStringList PrayerSettingsModel::recordingNames() const
{
    const PrayerState *prayerState = state();
    return PrayerSettingsTexts::recordingNames(prayerState ? prayerState->selectedAdhanRecordingID() : std::nullopt);
}

int PrayerSettingsModel::recordingIndex() const
{
    const PrayerState *prayerState = state();
    return PrayerSettingsTexts::recordingIndex(prayerState ? prayerState->selectedAdhanRecordingID() : std::nullopt);
}

PrayerSettingsModel::Voice PrayerSettingsModel::voice() const
{
    const PrayerState *prayerState = state();
    if (!prayerState)
        return Missing;
    // A running download comes before the file check, so fetching a new recording shows as
    // Downloading even while an earlier sound file exists.
    if (prayerState->adhanDownloading())
        return Downloading;
    return PrayerSettingsTexts::soundSaved(prayerState->adhanSoundURL()) ? Saved : Missing;
}

QString PrayerSettingsModel::voiceTitle() const
{
    const PrayerState *prayerState = state();
    // The title without a state comes from the same function as the others, given nothing at all,
    // so its wording is kept in one place.
    if (!prayerState)
        return AdhanVoiceStatus::of(false, std::nullopt, std::nullopt, std::nullopt).title;
    return AdhanVoiceStatus::of(prayerState->adhanDownloading(), prayerState->adhanDownloadProgress(),
                                prayerState->adhanDownloadDetail(), prayerState->adhanSoundURL())
        .title;
}

QString PrayerSettingsModel::voiceDetail() const
{
    const PrayerState *prayerState = state();
    if (!prayerState)
        return {};
    return AdhanVoiceStatus::of(prayerState->adhanDownloading(), prayerState->adhanDownloadProgress(),
                                prayerState->adhanDownloadDetail(), prayerState->adhanSoundURL())
        .detail.value_or(QString());
}

bool PrayerSettingsModel::hasDownloadProgress() const
{
    const PrayerState *prayerState = state();
    return prayerState && prayerState->adhanDownloadProgress().has_value();
}

double PrayerSettingsModel::downloadProgress() const
{
    const PrayerState *prayerState = state();
    // An unknown fraction also reads as 0; hasDownloadProgress() tells it from a download that has
    // just begun.
    return prayerState ? prayerState->adhanDownloadProgress().value_or(0) : 0;
}

bool PrayerSettingsModel::hasDownloadMessage() const
{
    const PrayerState *prayerState = state();
    return prayerState && prayerState->adhanDownloadMessage().has_value();
}

QString PrayerSettingsModel::downloadMessage() const
{
    const PrayerState *prayerState = state();
    return prayerState ? prayerState->adhanDownloadMessage().value_or(QString()) : QString();
}

QString PrayerSettingsModel::soundFileLine() const
{
    const PrayerState *prayerState = state();
    return PrayerSettingsTexts::soundFileLine(prayerState ? prayerState->adhanSoundURL() : std::nullopt);
}

QList<PrayerCalculationPicker> PrayerSettingsModel::calculationPickers()
{
    const auto picker = [](PrayerCalculationPart::Part part, const QString &name) {
        return PrayerCalculationPicker{.part = part,
                                       .name = name,
                                       .label = PrayerSettingsTexts::calculationLabel(part),
                                       .titles = PrayerSettingsTexts::calculationTitles(part)};
    };
    // The order must stay that of PrayerCalculationPart::Part, since calculationIndexes() fills
    // its list in this order and is read by the part's number: HighLatitude is 2 and stands third.
    return {picker(PrayerCalculationPart::Method, u"method"_s), picker(PrayerCalculationPart::School, u"school"_s),
            picker(PrayerCalculationPart::HighLatitude, u"highLatitude"_s)};
}

QList<int> PrayerSettingsModel::calculationIndexes() const
{
    const PrayerState *prayerState = state();
    // Without a state the default options are used, so the list still has one entry for each
    // picker.
    const PrayerCalculationOptions calculation = prayerState ? prayerState->prayerCalculation() : PrayerCalculationOptions{};
    QList<int> indexes;
    for (const PrayerCalculationPicker &picker : calculationPickers())
        indexes.append(PrayerSettingsTexts::calculationIndex(calculation, picker.part));
    return indexes;
}

void PrayerSettingsModel::selectRecording(int row)
{
    // The row is read against the selection of this moment, as recordingNames() builds its rows.
    // With none selected, row 1 is the first recording; with one selected, row 1 is the second.
    if (PrayerState *prayerState = state(); prayerState && m_prayer)
        m_prayer->selectAdhanRecording(PrayerSettingsTexts::recordingID(prayerState->selectedAdhanRecordingID(), row));
}

void PrayerSettingsModel::chooseCalculation(PrayerCalculationPart::Part part, int row)
{
    // The current options are the starting point, so the other two parts keep their values. A row
    // outside the part's table hands the feature the options unchanged.
    if (PrayerState *prayerState = state(); prayerState && m_prayer)
        m_prayer->choosePrayerCalculation(PrayerSettingsTexts::calculationWith(prayerState->prayerCalculation(), part, row));
}

#include "moc_PrayerSettingsModel.cpp"
#include "moc_PrayerCalculationPart.cpp"
#include "moc_PrayerCalculationPicker.cpp"
