/*
 * Puts one store of a StoresState into a fixed, filled condition so that QML tests can draw its
 * summary card. A short key picks the store, and the state's setters then take accounts,
 * selection, apps, latest release data and the other account's summary in turn. The object holds
 * no data of its own; everything lands in the state passed in, which must not be null. Stores
 * other than the chosen one are left as they were.
 */
#pragma once

// Fills one store of a stores state with the teams, apps and releases QML cannot make: two
// accounts, the first selected with two apps and live data, the second with a summary of its
// last load.
#include "CorvaneFeatures/Stores/StoresState.h"

#include <QtCore/QObject>

class StoreSummaryFixtures : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // An unknown key matches no branch and changes nothing, so a mistyped key shows up as an
    // unfilled card.
    Q_INVOKABLE static void fill(StoresState *state, const QString &store)
    {
        using namespace Qt::StringLiterals;
        // The same two IDs serve every store. Summaries are keyed by the second one, so it must
        // match the account's ID for the cached page to find its data.
        const QUuid first{u"{00000000-0000-0000-0000-000000000001}"_s};
        const QUuid second{u"{00000000-0000-0000-0000-000000000002}"_s};
        const QDateTime now = QDateTime::currentDateTime();
        if (store == u"asc"_s) {
            state->setAscAccounts({ASCAccount::make(u"Main"_s, u"i"_s, u"k"_s, first),
                                   ASCAccount::make(u"Side"_s, u"i"_s, u"k"_s, second)});
            state->setSelectedASCAccountID(first);
            state->setAscApps({ASCApp{u"1"_s, u"Notch"_s, u"b"_s}, ASCApp{u"2"_s, u"Dock"_s, u"c"_s}});
            ASCBuild build;
            build.version = u"42"_s;
            build.processingState = ASCBuildProcessingState::processing;
            state->setAscLatestBuild(build);
            state->setAscLatestVersion(ASCAppVersion{u"2.1"_s, u"WAITING_FOR_REVIEW"_s});
            state->setAscReviews(ASCReviewsSummary{4.57, 3, {}, {}});
            state->setAscAccountSummaries({{second, ASCAccountSummary{u"Dock"_s, u"7"_s, u"Ready"_s, u"1.0"_s, u"Ready for Sale"_s, 4.2}}});
        } else if (store == u"gp"_s) {
            state->setGpAccounts({GooglePlayAccount::make(u"Main"_s, {}, first), GooglePlayAccount::make(u"Side"_s, {}, second)});
            state->setSelectedGPAccountID(first);
            state->setGpApps({GPApp{u"com.notch"_s, u"Notch"_s}, GPApp{u"com.dock"_s, u"Dock"_s}});
            state->setGpLatestRelease(GPRelease{u"120"_s, GPReleaseStatus::completed, u"production"_s});
            state->setGpReviews(GPReviewsSummary{3.96, 5});
            state->setGpAccountSummaries({{second, GPAccountSummary{u"Dock"_s, u"beta"_s, u"Halted"_s, u"9"_s, {}}}});
        } else if (store == u"hw"_s) {
            state->setHwAccounts({HuaweiAccount::make(u"Main"_s, u"c"_s, {}, first), HuaweiAccount::make(u"Side"_s, u"d"_s, {}, second)});
            state->setSelectedHWAccountID(first);
            // Notch has equal latest and live versions, 2.0 and 2.0, which reads as live; Dock has
            // 1.1 and no live version.
            state->setHwApps({HWApp{u"1"_s, u"Notch"_s, std::nullopt, u"2.0"_s, u"2.0"_s}, HWApp{u"2"_s, u"Dock"_s, std::nullopt, u"1.1"_s, {}}});
            state->setHwAccountSummaries({{second, HWAccountSummary{u"Dock"_s, u"1.1"_s, false}}});
        } else if (store == u"fb"_s) {
            FirebaseAccount a;
            a.id = first;
            a.name = u"Main"_s;
            FirebaseAccount b;
            b.id = second;
            b.name = u"Side"_s;
            state->setFbAccounts({a, b});
            state->setSelectedFBAccountID(first);
            state->setFbApps({FBApp{u"1:1:android"_s, u"Notch"_s, u"Android"_s}, FBApp{u"1:1:ios"_s, u"Notch"_s, u"iOS"_s}});
            // Dates are relative to the moment of the call, so the release stays one day old
            // whenever the tests run.
            state->setFbLatestRelease(FBRelease{u"1.3"_s, u"57"_s, now.addDays(-1)});
            state->setFbAccountSummaries({{second, FBAccountSummary{u"Dock"_s, u"iOS"_s, u"1.2"_s, u"8"_s, now.addDays(-3)}}});
        }
    }
};
