/*
 * Turns the stores' state, the card's size and the time into the values the vitals card shows. The
 * static functions work from their arguments alone, while recompute() runs them for the followed
 * state and keeps the results for the getters. A new size goes through refresh(), a new time only
 * through updateText(), so a clock tick leaves the card and the console addresses alone. The
 * layout is not kept: it is worked out from the two sizes on each read.
 */
#include "StoreVitalsCardModel.h"

#include "CorvanePlatform/Localization/RelativeDateText.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The context is the literal "StoreVitalsCard", not the class name, so translations must be filed
// under it; without one the English text comes back.
QString vitalsText(const char *text)
{
    return QCoreApplication::translate("StoreVitalsCard", text);
}

// A missing rate becomes 0 with an empty gauge and "—" as its text; `hasRate` is what tells it
// from a measured 0. The caller decides `over`, and the status text, symbol and colour all follow
// that one flag, so they cannot disagree.
StoreVitalsMetric vitalsMetric(const QString &label, const std::optional<double> &rate, double limit, bool over)
{
    return {.label = label,
            .rate = rate.value_or(0),
            .rateText = StoreVitalsCardModel::rateText(rate),
            .hasRate = rate.has_value(),
            .limit = limit,
            .limitText = vitalsText("Limit %1").arg(StoreVitalsCardModel::rateText(limit)),
            .over = over,
            .status = over ? vitalsText("Over limit") : vitalsText("OK"),
            .statusSymbol = over ? u"exclamationmark.triangle.fill"_s : u"checkmark.circle.fill"_s,
            .statusColor = over ? u"red"_s : u"green"_s,
            .gaugeShare = StoreVitalsCardModel::gaugeShare(rate.value_or(0), limit)};
}

StoreVitalsFeedback vitalsFeedback(const std::optional<BetaFeedback> &feedback, const QString &source, const QString &symbol)
{
    if (!feedback)
        return {};
    // `source` fills its marker first, so it must not contain a marker such as "%2" itself; the
    // callers pass fixed names.
    return {.present = true,
            .source = source,
            .symbol = symbol,
            .total = QString::number(feedback->total()),
            .countsText = StoreVitalsCardModel::countsText(feedback->crashes, feedback->notes),
            .crashy = feedback->crashes > 0,
            .comment = feedback->latestComment.value_or(QString()),
            .summaryName = vitalsText("%1, %2 crashes · %3 notes").arg(source).arg(feedback->crashes).arg(feedback->notes)};
}

/// `segment` as one path segment: whatever the user typed cannot leave it.
QString vitalsSegment(const QString &segment)
{
    // The encoded bytes are plain ASCII, so reading them as Latin-1 loses nothing: "a/b" becomes
    // "a%2Fb".
    return QString::fromLatin1(QUrl::toPercentEncoding(segment));
}

bool vitalsConnected(const StoresState &state)
{
    return !state.gpAccounts().isEmpty() || !state.ascAccounts().isEmpty() || !state.fbAccounts().isEmpty();
}

} // namespace

void StoreVitalsCardModel::setWidth(double width)
{
    // The comparison is relative, so rounding noise from the layout triggers no refresh; against
    // the initial 0 only an exact 0 counts as equal.
    if (qFuzzyCompare(width, m_width))
        return;
    m_width = width;
    refresh();
}

void StoreVitalsCardModel::setHeight(double height)
{
    if (qFuzzyCompare(height, m_height))
        return;
    m_height = height;
    refresh();
}

StoreVitalsCardModel::StoreVitalsCardModel(QObject *parent)
    : FollowingViewModel(parent)
{
    // Gives the getters their values for no state: Setup, a default card and the consoles' general
    // addresses. The base constructor could not reach this override.
    recompute();
}

void StoreVitalsCardModel::setNow(const QDateTime &now)
{
    if (now == m_now)
        return;
    m_now = now;
    emit nowChanged();
    updateText();
}

// Without a state every output falls back to its empty form, so dropping the state leaves no old
// figures behind.
void StoreVitalsCardModel::recompute()
{
    const StoresState *state = m_state.get();
    m_content = state ? contentOf(*state) : Content::Setup;
    m_card = state ? cardOf(*state) : StoreVitalsContent{};
    updateText();
    m_playConsoleURL = playConsoleURLOf(state);
    m_testFlightURL = testFlightURLOf(state);
    m_firebaseURL = firebaseURLOf(state);
}

void StoreVitalsCardModel::updateText()
{
    const StoresState *state = m_state.get();
    const std::optional<QDateTime> updatedAt = state ? state->storeOps().vitalsUpdatedAt : std::nullopt;
    const QString text = updatedAt
        ? vitalsText("Updated %1").arg(RelativeDateText::describe(*updatedAt, m_now, RelativeDateText::Style::named))
        : QString();
    // A tick that leaves the wording as it was emits nothing, so bindings to the line are not run
    // again.
    if (text == m_updatedText)
        return;
    m_updatedText = text;
    emit updatedTextChanged();
}

StoreVitalsCardModel::Content StoreVitalsCardModel::contentOf(const StoresState &state)
{
    const StoreOpsState &ops = state.storeOps();
    // Accounts are checked first, so figures still held after the last account is removed are not
    // shown.
    if (!vitalsConnected(state))
        return Content::Setup;
    // One reporting source is enough, and this comes before the busy check: a refresh keeps the
    // present figures in view, and Loading appears only when there are none.
    if (ops.playVitals || ops.testFlightFeedback || ops.firebaseFeedback)
        return Content::Data;
    return ops.vitalsBusy ? Content::Loading : Content::Empty;
}

StoreVitalsContent StoreVitalsCardModel::cardOf(const StoresState &state)
{
    const StoreOpsState &ops = state.storeOps();
    // Default vitals let both metrics be built without a report; `hasPlay` says whether they stand
    // for one.
    const PlayVitals vitals = ops.playVitals.value_or(PlayVitals{});
    // Designated initialisers must keep the order in which StoreVitalsContent declares its fields,
    // so a new field goes to the same place in both.
    StoreVitalsContent card{
        .connected = vitalsConnected(state),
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
    // The order here is the order of the rows. With only Firebase reporting, the list holds that
    // one row.
    for (const StoreVitalsFeedback &feedback : {card.testFlight, card.firebase}) {
        if (feedback.present)
            card.feedback.append(feedback);
    }
    return card;
}

// Lower bounds are inclusive: 199 by 150 is Tall, 200 by 150 Large, 320 by 149 Roomy and 319 by
// 149 Wide. Before any size is set, 0 by 0 gives Small.
StoreVitalsCardModel::Layout StoreVitalsCardModel::layoutFor(double width, double height)
{
    if (width < 200)
        return height >= 150 ? Layout::Tall : Layout::Small;
    if (height >= 150)
        return Layout::Large;
    return width >= 320 ? Layout::Roomy : Layout::Wide;
}

double StoreVitalsCardModel::gaugeShare(double rate, double limit)
{
    // The limit sits at the middle of the gauge: with a limit of 0.01, a rate of 0.005 fills 0.25,
    // 0.01 fills 0.5, and 0.02 or more fills it all. The floor of 0.0001 avoids a division by zero
    // for a limit of 0.
    return std::clamp(rate / std::max(2 * limit, 0.0001), 0.0, 1.0);
}

QString StoreVitalsCardModel::rateText(std::optional<double> rate)
{
    if (!rate)
        return u"—"_s;
    const QLocale locale;
    // The rate is a share, so 0.0109 is shown as 1.09; the decimal sign and the percent sign come
    // from the default locale.
    return locale.toString(*rate * 100, 'f', 2) + locale.percent();
}

QString StoreVitalsCardModel::countsText(qint64 crashes, qint64 notes)
{
    if (crashes + notes == 0)
        return vitalsText("No feedback");
    // Once there is a crash both numbers are shown, even for no notes: "2 crashes · 0 notes".
    if (crashes > 0)
        return vitalsText("%1 crashes · %2 notes").arg(crashes).arg(notes);
    return vitalsText("%1 notes").arg(notes);
}

QString StoreVitalsCardModel::playConsoleURLOf(const StoresState *state)
{
    // A missing state and an unknown developer id both end as an empty id, and so at the console's
    // start page.
    const QString developer = state ? state->storeOps().playDeveloperID : QString();
    if (developer.isEmpty())
        return u"https://play.google.com/console"_s;
    return u"https://play.google.com/console/developers/"_s + vitalsSegment(developer) + u"/app-list"_s;
}

QString StoreVitalsCardModel::testFlightURLOf(const StoresState *state)
{
    const QString home = u"https://appstoreconnect.apple.com"_s;
    if (!state || state->ascApps().isEmpty())
        return home;
    // The tracked app: the selected one, else the first.
    QString app = state->ascApps().constFirst().id;
    // A selected id that is not in the list changes nothing, so the first app stays: with apps 1
    // and 2 and 3 selected, the page is that of app 1.
    for (const ASCApp &candidate : state->ascApps()) {
        if (state->selectedASCAppID() && candidate.id == *state->selectedASCAppID())
            app = candidate.id;
    }
    return home + u"/apps/"_s + vitalsSegment(app) + u"/testflight"_s;
}

QString StoreVitalsCardModel::firebaseURLOf(const StoresState *state)
{
    const QString home = u"https://console.firebase.google.com"_s;
    if (!state || state->fbAccounts().isEmpty())
        return home;
    // The selection names an account, while the address needs that account's project, hence the
    // lookup. The first account's project stays when nothing selected matches.
    QString project = state->fbAccounts().constFirst().projectID;
    for (const FirebaseAccount &account : state->fbAccounts()) {
        if (state->selectedFBAccountID() && account.id == *state->selectedFBAccountID())
            project = account.projectID;
    }
    return home + u"/project/"_s + vitalsSegment(project) + u"/appdistribution"_s;
}

#include "moc_StoreVitalsCardModel.cpp"
