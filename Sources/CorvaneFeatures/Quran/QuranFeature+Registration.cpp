#include "CorvaneFeatures/Quran/QuranFeature.h"

#include "CorvaneFeatures/Kit/AppServices.h"
#include "CorvaneFeatures/PanelPresentation/PanelPresentationFeature.h"
#include "CorvaneServices/Media/StreamPlayer.h"
#include "CorvaneServices/Quran/QuranFont.h"

using namespace Qt::StringLiterals;

QuranFeature *QuranFeature::make(FeatureBuild<QuranFeature> &build)
{
    // The reader's text service and offline copy are made when it first asks for them.
    AppServices &services = build.services();
    auto *quran = new QuranFeature(build.context(), QuranServices{
        .text = [&services]() -> QuranService & { return services.quranService(); },
        .offline = [&services]() -> QuranOfflineStore & { return services.quranOfflineStore(); },
        .makePlayer = [&services] { return services.streamPlayer("quranAudioPlayer"); },
    }, build.owner());
    quran->m_afterFirstFrame = [&services, quran](std::function<void()> action) {
        services.afterFirstFrame(quran, std::move(action));
    };
    // The open reader sizes the panel.
    connect(quran, &QuranFeature::quranExpandedWritten, quran, [quran] { quran->m_context.requests.relayout(); });
    PanelPresentationFeature &panel = build.feature<PanelPresentationFeature>();
    connect(quran, &QuranFeature::panelExpansionRequested, &panel, [&panel] { panel.requestExpand(std::optional<bool>(true)); });
    return quran;
}

void QuranFeature::start()
{
    m_context.traceOperation("registerQuranFont"_L1);
    // A typeface added to the process makes every text laid out so far be laid out again, so
    // it comes after the notch's first frame; whoever needs it earlier registers it on asking.
    if (m_afterFirstFrame)
        m_afterFirstFrame([] { QuranFont::registerFont(); });
    else
        QuranFont::registerFont();
}
