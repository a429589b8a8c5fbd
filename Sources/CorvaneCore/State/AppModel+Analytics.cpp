// The analytics band's figures: a token signed with the stored service-account key, then one
// snapshot of the property, every failure worded as one sentence. The property ID and the key
// are taken in AppModel+UtilityEditor.cpp.
#include "AppModel.h"

#include "AppModelFactory.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Business/BusinessEndpoints.h"
#include "CorvaneServices/Business/GAService.h"
#include "CorvaneServices/Secrets/GAKeychain.h"
#include "CorvaneServices/Stores/GoogleServiceAccountAuth.h"

using namespace Qt::StringLiterals;

QCoro::Task<void> AppModel::refreshGoogleAnalytics()
{
    trace("refreshGoogleAnalytics"_L1);
    const LivenessToken alive = m_liveness.token();
    co_await awaitSecrets();
    // One at a time: an overlapping refresh is dropped.
    if (!alive || m_gaBusy)
        co_return;
    m_gaBusy = true;
    const QString propertyID = gaPropertyID();
    std::optional<GoogleServiceAccountAuth::ServiceAccount> account;
    if (!propertyID.isEmpty()) {
        const std::optional<QString> key = co_await GAKeychain::read(m_factory->secretBackend(), m_factory->secretCache());
        if (!alive)
            co_return;
        if (key)
            account = GoogleServiceAccountAuth::parse(*key);
    }
    if (!account) {
        setGaStatus(u"Add your property ID and a service-account key in Settings."_s);
        m_gaBusy = false;
        co_return;
    }
    const BusinessEndpoints endpoints = m_factory->businessEndpoints();
    const GoogleServiceAccountAuth auth(endpoints.analyticsToken);
    const std::optional<QString> token = co_await auth.accessToken(*account, GAService::readOnlyScope.toString());
    if (!alive)
        co_return;
    if (!token) {
        setGaStatus(u"Couldn't sign in with this key — it may be revoked."_s);
        m_gaBusy = false;
        co_return;
    }
    const Expected<GASnapshot, GAService::Failure> result =
        co_await GAService::snapshot(propertyID, *token, endpoints.analytics);
    if (!alive)
        co_return;
    m_gaBusy = false;
    // A property chosen meanwhile must not show the old one's figures; its refresh was dropped
    // while this one ran, so it runs now.
    if (gaPropertyID() != propertyID) {
        Async::detach(refreshGoogleAnalytics());
        co_return;
    }
    if (!result) {
        // The figures already shown stay, under the sentence.
        setGaStatus(result.error() == GAService::Failure::unauthorized
                        ? u"No access — add "_s + account->clientEmail + u" as a Viewer on this property."_s
                        : u"Couldn't reach Google Analytics."_s);
        co_return;
    }
    setGaSnapshot(*result);
    setGaStatus(std::nullopt);
}
