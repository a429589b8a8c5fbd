/*
 * Turns the stores' state into what the vitals card draws: one content record, plus the layout
 * name, gauge width, texts and console links. The card function picks the content mode, then
 * builds two Play metrics and two feedback blocks through the file-local helpers, which call back
 * into the shared text formatters. Nothing is kept between calls, so results follow the state and
 * arguments passed in. A null state is accepted throughout and gives the setup content, an empty
 * text or a console's home page.
 */
#include "StoreVitalsCardLogic.h"

#include "CorvanePlatform/Localization/RelativeDateText.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString vitalsText(const char *text)
{
    return QCoreApplication::translate("StoreVitalsCard", text);
}

// A missing rate is stored as 0 for the gauge but shown as a dash, so hasRate is what tells it
// from a measured zero. The verdict comes from the caller and isn't recomputed from rate and limit
// here.
StoreVitalsMetric vitalsMetric(const QString &label, const std::optional<double> &rate, double limit, bool over)
{
    return {.label = label,
            .rate = rate.value_or(0),
            .rateText = StoreVitalsCardLogic::rateText(rate ? QVariant(*rate) : QVariant()),
            .hasRate = rate.has_value(),
            .limit = limit,
            .limitText = vitalsText("Limit %1").arg(StoreVitalsCardLogic::rateText(limit)),
            .over = over,
            .status = over ? vitalsText("Over limit") : vitalsText("OK"),
            .statusSymbol = over ? u"exclamationmark.triangle.fill"_s : u"checkmark.circle.fill"_s,
            .statusColor = over ? u"red"_s : u"green"_s};
}

// Without feedback the result is default-built, and card() leaves it out of the list by testing
// present.
StoreVitalsFeedback vitalsFeedback(const std::optional<BetaFeedback> &feedback, const QString &source, const QString &symbol)
{
    if (!feedback)
        return {};
    return {.present = true,
            .source = source,
            .symbol = symbol,
            .total = QString::number(feedback->total()),
            .countsText = StoreVitalsCardLogic::countsText(feedback->crashes, feedback->notes),
            .crashy = feedback->crashes > 0,
            .comment = feedback->latestComment.value_or(QString()),
            .summaryName = vitalsText("%1, %2 crashes · %3 notes").arg(source).arg(feedback->crashes).arg(feedback->notes)};
}

/// `segment` as one path segment: whatever the user typed cannot leave it.
QString vitalsSegment(const QString &segment)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(segment));
}

} // namespace

StoreVitalsContent StoreVitalsCardLogic::card(StoresState *state)
{
    if (!state)
        return {.content = u"setup"_s};
    const StoreOpsState &ops = state->storeOps();
    const bool connected =
        !state->gpAccounts().isEmpty() || !state->ascAccounts().isEmpty() || !state->fbAccounts().isEmpty();
    // Any one of the three sources is enough to count as data.
    const bool hasData = ops.playVitals || ops.testFlightFeedback || ops.firebaseFeedback;
    QString content;
    // The order decides: no account wins even over leftover data, and data wins over a running
    // load, so a refresh keeps the figures on screen while busy reports it.
    if (!connected)
        content = u"setup"_s;
    else if (hasData)
        content = u"data"_s;
    else if (ops.vitalsBusy)
        content = u"loading"_s;
    else
        content = u"empty"_s;
    const PlayVitals vitals = ops.playVitals.value_or(PlayVitals{});
    StoreVitalsContent card{
        .content = content,
        .connected = connected,
        .busy = ops.vitalsBusy,
        .stale = ops.vitalsStale,
        .emptyText = ops.vitalsStatus.isEmpty() ? vitalsText("No vitals yet.") : ops.vitalsStatus,
        .hasPlay = ops.playVitals.has_value(),
        .crash = vitalsMetric(vitalsText("Crash rate"), vitals.userPerceivedCrashRate, PlayVitals::crashThreshold,
                              vitals.crashOverThreshold()),
        .anr = vitalsMetric(vitalsText("ANR rate"), vitals.userPerceivedANRRate, PlayVitals::anrThreshold,
                            vitals.anrOverThreshold()),
        .testFlight = vitalsFeedback(ops.testFlightFeedback, u"TestFlight"_s, u"airplane"_s),
        .firebase = vitalsFeedback(ops.firebaseFeedback, u"Firebase"_s, u"flame.fill"_s),
        .hasFeedback = ops.testFlightFeedback || ops.firebaseFeedback};
    // The list keeps this order, TestFlight before Firebase, and holds only the blocks that are
    // present.
    for (const StoreVitalsFeedback &feedback : {card.testFlight, card.firebase}) {
        if (feedback.present)
            card.feedback.append(feedback);
    }
    return card;
}

// Below 200 wide only the height matters; from 200 up, a height of 150 wins over the width. So
// 180×160 is tall, 400×160 large, 320×100 roomy and 250×100 wide.
QString StoreVitalsCardLogic::layout(double width, double height)
{
    if (width < 200)
        return height >= 150 ? u"tall"_s : u"small"_s;
    if (height >= 150)
        return u"large"_s;
    return width >= 320 ? u"roomy"_s : u"wide"_s;
}

double StoreVitalsCardLogic::gaugeWidth(double rate, double limit, double width)
{
    // The full width stands for twice the limit, so a rate at its limit fills half: rate 0.01,
    // limit 0.01, width 200 gives 100. The small floor avoids dividing by zero, and higher rates
    // stop at full width.
    const double share = std::clamp(rate / std::max(2 * limit, 0.0001), 0.0, 1.0);
    // Even a zero rate keeps a 3-wide sliver visible.
    return std::max(3.0, share * width);
}

QString StoreVitalsCardLogic::rateText(const QVariant &rate)
{
    if (!rate.isValid() || rate.isNull())
        return u"—"_s;
    // The rate is a fraction, so 0.0109 reads 1.09% in an English locale; separator and percent
    // sign follow the locale.
    const QLocale locale;
    return locale.toString(rate.toDouble() * 100, 'f', 2) + locale.percent();
}

QString StoreVitalsCardLogic::countsText(qint64 crashes, qint64 notes)
{
    if (crashes + notes == 0)
        return vitalsText("No feedback");
    // Crashes are named only when there are some: 0 and 3 gives "3 notes".
    if (crashes > 0)
        return vitalsText("%1 crashes · %2 notes").arg(crashes).arg(notes);
    return vitalsText("%1 notes").arg(notes);
}

QString StoreVitalsCardLogic::updatedText(StoresState *state, const QDateTime &now)
{
    if (!state || !state->storeOps().vitalsUpdatedAt)
        return {};
    return vitalsText("Updated %1")
        .arg(RelativeDateText::describe(*state->storeOps().vitalsUpdatedAt, now, RelativeDateText::Style::named));
}

QString StoreVitalsCardLogic::playConsoleURL(StoresState *state)
{
    const QString developer = state ? state->storeOps().playDeveloperID : QString();
    if (developer.isEmpty())
        return u"https://play.google.com/console"_s;
    // Encoding turns a slash in the id into %2F, so it can't add a path level.
    return u"https://play.google.com/console/developers/"_s + vitalsSegment(developer) + u"/app-list"_s;
}

QString StoreVitalsCardLogic::testFlightURL(StoresState *state)
{
    const QString home = u"https://appstoreconnect.apple.com"_s;
    if (!state || state->ascApps().isEmpty())
        return home;
    // The tracked app: the selected one, else the first.
    QString app = state->ascApps().constFirst().id;
    // The first app stays chosen when nothing is selected or the selected id isn't in the list.
    for (const ASCApp &candidate : state->ascApps()) {
        if (state->selectedASCAppID() && candidate.id == *state->selectedASCAppID())
            app = candidate.id;
    }
    return home + u"/apps/"_s + vitalsSegment(app) + u"/testflight"_s;
}

QString StoreVitalsCardLogic::firebaseURL(StoresState *state)
{
    const QString home = u"https://console.firebase.google.com"_s;
    if (!state || state->fbAccounts().isEmpty())
        return home;
    // Same fallback as for TestFlight, but accounts are matched by id while the link takes the
    // project id.
    QString project = state->fbAccounts().constFirst().projectID;
    for (const FirebaseAccount &account : state->fbAccounts()) {
        if (state->selectedFBAccountID() && account.id == *state->selectedFBAccountID())
            project = account.projectID;
    }
    return home + u"/project/"_s + vitalsSegment(project) + u"/appdistribution"_s;
}
