// Answers of the app stores' services (App Store Connect, Google Play, Firebase, AppGallery):
// any bytes read as each answer give a value or nothing, and a track any bytes describe is
// rewritten for a rollout change or left alone.

#include "CorvaneModels/Stores/PlayRolloutChange.h"
#include "CorvaneServices/Stores/ASCService.h"
#include "CorvaneServices/Stores/FBService.h"
#include "CorvaneServices/Stores/GPService.h"
#include "CorvaneServices/Stores/HWService.h"
#include "FuzzTarget.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

using namespace Qt::StringLiterals;

namespace {

const QDateTime readAt(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC);

void checkAppStoreConnect(QByteArrayView bytes)
{
    Q_UNUSED(ASCService::parseApps(bytes));
    Q_UNUSED(ASCService::parseLatestBuild(bytes, readAt));
    Q_UNUSED(ASCService::parseLatestVersion(bytes));
    Q_UNUSED(ASCService::parseReviewsSummary(bytes));
    Q_UNUSED(ASCService::parseCustomerReviews(bytes, u"123"_s, u"Notes"_s));
    const ReleaseRead<ASCPhasedRelease> phased = ASCService::parsePhasedRelease(bytes);
    FuzzTarget::check(!(phased.failed && phased.found), "a failed read found a release");
    Q_UNUSED(ASCService::parseFeedbackSubmissions(bytes, readAt.addDays(-7)));
    Q_UNUSED(ASCService::parseUsers(bytes));
    Q_UNUSED(ASCService::parseInvitations(bytes));
    Q_UNUSED(ASCService::parseBetaGroups(bytes));
}

void checkGooglePlay(QByteArrayView bytes)
{
    const ReleaseRead<PlayRollout> rollout = GPService::parseRollout(bytes, u"com.example.app"_s);
    FuzzTarget::check(!(rollout.failed && rollout.found), "a failed read found a rollout");
    Q_UNUSED(GPService::parseReviews(bytes, u"com.example.app"_s, u"Example"_s));
    if (const std::optional<QDate> day = GPService::parseFreshness(bytes)) {
        FuzzTarget::check(day->isValid(), "an invalid freshness day");
        Q_UNUSED(GPService::dayBefore(*day));
    }
    Q_UNUSED(GPService::parseMetric(bytes, u"userPerceivedCrashRate"_s));
    Q_UNUSED(GPService::parseUsers(bytes));
    Q_UNUSED(GPService::parseTitle(bytes));
    Q_UNUSED(GPService::parseTrackRelease(bytes, u"production"_s));
    Q_UNUSED(GPService::parseReviewsSummary(bytes));

    const QJsonDocument track = QJsonDocument::fromJson(bytes.toByteArray());
    if (track.isObject()) {
        for (const PlayRolloutChange &change : {PlayRolloutChange::toFraction(0.2), PlayRolloutChange::halting(),
                                                PlayRolloutChange::resuming(), PlayRolloutChange::completing()})
            Q_UNUSED(GPService::applying(change, track.object()));
    }
}

void checkFirebaseAndAppGallery(QByteArrayView bytes)
{
    Q_UNUSED(FBService::parseFeedback(bytes, readAt.addDays(-7)));
    Q_UNUSED(FBService::parseApps(bytes, u"android"_s));
    Q_UNUSED(FBService::parseLatestRelease(bytes, readAt));
    Q_UNUSED(HWService::parseReviews(bytes, u"C100"_s, u"Example"_s));
    Q_UNUSED(HWService::parseApp(bytes, u"C100"_s));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes = FuzzTarget::bytes(data, size);
    checkAppStoreConnect(bytes);
    checkGooglePlay(bytes);
    checkFirebaseAndAppGallery(bytes);
    return 0;
}
