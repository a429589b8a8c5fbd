/*
 * Turns the stores' state into one store's summary card: header texts, the tracked-app menu and
 * one page per account. A new stores object, store key or moment, or a change in the followed
 * state, leads to recompute(), which rebuilds everything from scratch and emits changed. There
 * framePages() chooses each page's kind, filling the selected account's page from liveOf() and the
 * others from cachedOf(). The getters flatten the kept pages for QML through shownPage(), and the
 * two select calls hand the user's choice to the stores instead of changing anything here.
 */
#include "StoreSummaryFigures.h"

#include "CorvaneModels/Stores/ASCBuildProcessingState.h"
#include "CorvaneModels/Stores/GPReleaseStatus.h"
#include "CorvanePlatform/Localization/RelativeDateText.h"
#include "CorvanePlatform/State/StatePropertyWatch.h"

#include <QtCore/QLocale>


using namespace Qt::StringLiterals;

namespace {

const QString dotSeparator = u" · "_s;

// One decimal, with a point in every locale, since asprintf() does not use the user's: 4.66 gives
// "4.7". No rating gives an empty text, not a zero.
QString ratingText(std::optional<double> rating)
{
    return rating ? QString::asprintf("%.1f", *rating) : QString();
}

// Leaves out empty parts, so a missing half leaves no dangling separator: "Build 12" and "" give
// just "Build 12".
QString joined(const QStringList &parts, const QString &separator)
{
    QStringList present;
    for (const QString &part : parts)
        if (!part.isEmpty())
            present.append(part);
    return present.join(separator);
}

// An absent value gives an empty text instead of a bare prefix, which lets joined() drop it.
QString prefixed(const QString &prefix, const std::optional<QString> &value, const QString &suffix = {})
{
    return value ? prefix + *value + suffix : QString();
}

// The same form without braces as the page ids made in framePages(), so the selected id can be
// compared with accountIDs().
QString idText(const std::optional<QUuid> &id)
{
    return id ? id->toString(QUuid::WithoutBraces) : QString();
}

QString buildDot(ASCBuildProcessingState state)
{
    switch (state) {
    case ASCBuildProcessingState::processing:
        return u"orange"_s;
    case ASCBuildProcessingState::failed:
    case ASCBuildProcessingState::invalid:
        return u"red"_s;
    case ASCBuildProcessingState::valid:
        return u"green"_s;
    }
    // Reached only by a value outside the named states, which gets the neutral colour instead of
    // undefined behaviour.
    return u"secondary"_s;
}

QString releaseDot(GPReleaseStatus status)
{
    switch (status) {
    case GPReleaseStatus::inProgress:
        return u"orange"_s;
    case GPReleaseStatus::completed:
        return u"green"_s;
    // Named instead of covered by a default, so that a compiler can warn here when a status is
    // added.
    case GPReleaseStatus::draft:
    case GPReleaseStatus::halted:
        break;
    }
    return u"secondary"_s;
}

/// The tracked app: the stored choice when listed, else the first app, else none.
template <typename App>
std::optional<App> trackedApp(const QList<App> &apps, const std::optional<QString> &chosen)
{
    // A stored choice that is not in the list, for example an app that is gone, falls through to
    // the first app instead of leaving the card without one.
    if (chosen)
        for (const App &app : apps)
            if (app.id() == *chosen)
                return app;
    if (apps.isEmpty())
        return std::nullopt;
    return apps.constFirst();
}

// The App Store and Firebase apps keep their id as a field.
struct ASCAppRef {
    // A reference, not a copy, so the wrapped app has to outlive the wrapper. The wrapper exists
    // to offer the id() call that trackedApp() and appItems() make.
    const ASCApp &app;
    [[nodiscard]] const QString &id() const { return app.id; }
};

} // namespace

StoreSummaryFigures::StoreSummaryFigures(QObject *parent)
    : QObject(parent)
{
}

void StoreSummaryFigures::setStores(StoresFeature *stores)
{
    if (stores == m_stores)
        return;
    m_stores = stores;
    // Moves the watch to the new state before anything is announced; with no stores it is given a
    // null state.
    rewatch();
    emit storesChanged();
    recompute();
}

void StoreSummaryFigures::setStore(const QString &store)
{
    if (store == m_store)
        return;
    // The watch is tied to the state object and not to the store key, so a new key needs only a
    // recompute.
    m_store = store;
    emit storeChanged();
    recompute();
}

void StoreSummaryFigures::setNow(const QDateTime &now)
{
    if (now == m_now)
        return;
    m_now = now;
    recompute();
}

void StoreSummaryFigures::rewatch()
{
    // The slot is passed by name as a string, so a rename of recompute() has to be repeated here
    // by hand; the compiler does not check it.
    StatePropertyWatch::follow(m_connections, m_stores ? m_stores->state() : nullptr, this, "recompute()");
}

QString StoreSummaryFigures::symbol() const
{
    if (m_store == u"gp"_s)
        return u"play.rectangle.fill"_s;
    if (m_store == u"hw"_s)
        return u"square.grid.3x1.folder.badge.plus"_s;
    if (m_store == u"fb"_s)
        return u"flame.fill"_s;
    return u"apple.logo"_s;
}

QString StoreSummaryFigures::title() const
{
    if (m_store == u"gp"_s)
        return u"PLAY CONSOLE"_s;
    if (m_store == u"hw"_s)
        return u"APPGALLERY"_s;
    if (m_store == u"fb"_s)
        return u"FIREBASE"_s;
    return u"APP STORE"_s;
}

QString StoreSummaryFigures::noAccountTitle() const
{
    return m_store == u"fb"_s ? tr("No project connected") : tr("No team connected");
}

QString StoreSummaryFigures::noAccountHint() const
{
    if (m_store == u"gp"_s || m_store == u"fb"_s)
        return tr("Add a service account in Settings.");
    if (m_store == u"hw"_s)
        return tr("Add a client ID/secret in Settings.");
    return tr("Add an API key in Settings.");
}

QString StoreSummaryFigures::appCountText() const
{
    // Goes through the locale for its digits and group separators: 1234 apps read "1,234" in US
    // English. Zero decimals keep the converted count a whole number.
    return QLocale().toString(double(m_apps.size()), 'f', 0);
}

QStringList StoreSummaryFigures::accountIDs() const
{
    // In page order, so position i here belongs to entry i of pages().
    QStringList ids;
    for (const Page &page : m_pages)
        ids.append(page.id);
    return ids;
}

namespace {

StoreSummaryPage shownPage(const StoreSummaryFigures::Page &page)
{
    using Line = StoreSummaryFigures::Line;
    StoreSummaryPage shown{.id = page.id, .name = page.name, .kind = page.kind};
    // framePages() fills at most one of `cached` and `live`. Placeholder and status pages have
    // neither and keep just id, name and kind.
    if (page.cached) {
        shown.appName = page.cached->appName;
        shown.primary = page.cached->primary;
        shown.secondary = page.cached->secondary;
        shown.rating = page.cached->rating;
    }
    if (page.live) {
        const StoreSummaryFigures::Live &live = *page.live;
        shown.title = live.title;
        shown.showsIcon = live.showsIcon;
        shown.iconURL = live.iconURL;
        // An optional line becomes a flag and a plain value, so the QML side tests hasUpper or
        // hasFooter before it uses the line.
        shown.hasUpper = live.upper.has_value();
        shown.upper = live.upper.value_or(Line{});
        shown.lower = live.lower;
        shown.hasFooter = live.footer.has_value();
        shown.footer = live.footer.value_or(Line{});
        shown.rating = live.rating;
    }
    return shown;
}

} // namespace

QList<StoreSummaryPage> StoreSummaryFigures::pages() const
{
    QList<StoreSummaryPage> out;
    out.reserve(m_pages.size());
    for (const Page &page : m_pages)
        out.append(shownPage(page));
    return out;
}

StoreSummaryPage StoreSummaryFigures::firstPage() const
{
    return m_pages.isEmpty() ? StoreSummaryPage{} : shownPage(m_pages.constFirst());
}

QString StoreSummaryFigures::storeKey() const
{
    // As the header's texts: anything but the other three is the App Store.
    if (m_store == u"gp"_s || m_store == u"hw"_s || m_store == u"fb"_s)
        return m_store;
    return u"asc"_s;
}

void StoreSummaryFigures::selectAccount(const QString &id)
{
    if (id.isEmpty() || !m_stores)
        return;
    // Sends the normalised key and not m_store, so an unknown key acts on the App Store, just as
    // the header shows it. The card changes once the state reports the new selection.
    m_stores->selectStoreAccount(storeKey(), id);
}

void StoreSummaryFigures::selectApp(const QString &id)
{
    if (m_stores)
        m_stores->selectStoreApp(storeKey(), id);
}

QString StoreSummaryFigures::versionColor(const QString &appStoreState)
{
    if (appStoreState == u"READY_FOR_SALE"_s)
        return u"green"_s;
    // Built once, at the first call. The comparison is exact and case-sensitive, and a state in
    // neither list gets the neutral colour.
    static const QStringList red{u"REJECTED"_s, u"DEVELOPER_REJECTED"_s, u"METADATA_REJECTED"_s, u"INVALID_BINARY"_s};
    if (red.contains(appStoreState))
        return u"red"_s;
    static const QStringList orange{u"IN_REVIEW"_s, u"WAITING_FOR_REVIEW"_s, u"PROCESSING_FOR_APP_STORE"_s};
    if (orange.contains(appStoreState))
        return u"orange"_s;
    return u"secondary"_s;
}

QString StoreSummaryFigures::capitalised(const QString &text)
{
    QString out = text.toLower();
    bool start = true;
    for (QChar &c : out) {
        if (start && c.isLetter())
            c = c.toUpper();
        // Only white space starts a new word: "closed TESTING" gives "Closed Testing", "open-beta"
        // gives "Open-beta", and "2nd" stays as it is because the digit ends the start.
        start = c.isSpace();
    }
    return out;
}

QString StoreSummaryFigures::loadableIcon(const std::optional<QUrl> &url)
{
    // Store replies name the icon; only web addresses are loaded, never local or inline data.
    if (!url || !url->isValid())
        return {};
    const QString scheme = url->scheme().toLower();
    return scheme == u"http"_s || scheme == u"https"_s ? url->toString() : QString();
}

namespace {

using Figures = StoreSummaryFigures;

// Each store's live view and cached summary.
Figures::Live liveOf(const StoresState &state, const ASCApp &app)
{
    Figures::Live live;
    live.title = app.name;
    live.showsIcon = true;
    // Only the name comes from `app`; build, version and reviews are read from the state.
    const auto &build = state.ascLatestBuild();
    live.iconURL = build ? Figures::loadableIcon(build->iconURL) : QString();
    if (build)
        live.upper = Figures::Line{QObject::tr("Build %1 · %2").arg(build->version, label(build->processingState)),
                                   buildDot(build->processingState), {}};
    else
        live.upper = Figures::Line{state.ascStatus(), {}, {}};
    if (const auto &version = state.ascLatestVersion())
        live.footer = Figures::Line{QObject::tr("v%1 · %2").arg(version->versionString, version->stateLabel()), {},
                                    Figures::versionColor(version->appStoreState)};
    if (const auto &reviews = state.ascReviews())
        live.rating = ratingText(reviews->averageRating);
    return live;
}

// The unnamed moment keeps this overload callable in the same way as the others from framePages();
// only Firebase's uses it.
Figures::Cached cachedOf(const ASCAccountSummary &summary, const QDateTime &)
{
    // App name, primary line, secondary line, rating. All four are texts, so a swapped pair would
    // still compile.
    return {summary.appName,
            joined({prefixed(u"Build "_s, summary.buildVersion), summary.buildStateLabel.value_or(QString())}, dotSeparator),
            joined({prefixed(u"v"_s, summary.versionString), summary.versionStateLabel.value_or(QString())}, dotSeparator),
            ratingText(summary.rating)};
}

Figures::Live liveOf(const StoresState &state, const GPApp &app)
{
    Figures::Live live;
    live.title = app.title;
    const auto &release = state.gpLatestRelease();
    // The release decides both lines: with one, track and status above and the build below;
    // without one, the status text above and no footer.
    if (release) {
        live.upper = Figures::Line{QObject::tr("%1 · %2").arg(Figures::capitalised(release->track),
                                                                gpReleaseStatusLabel(release->status)),
                                   releaseDot(release->status), {}};
        live.footer = Figures::Line{QObject::tr("Build %1").arg(release->versionCode), {}, {}};
    } else {
        live.upper = Figures::Line{state.gpStatus(), {}, {}};
    }
    if (const auto &reviews = state.gpReviews())
        live.rating = ratingText(reviews->averageRating);
    return live;
}

Figures::Cached cachedOf(const GPAccountSummary &summary, const QDateTime &)
{
    return {summary.appTitle,
            joined({summary.track ? Figures::capitalised(*summary.track) : QString(),
                    summary.statusLabel.value_or(QString())},
                   dotSeparator),
            prefixed(u"Build "_s, summary.versionCode), ratingText(summary.rating)};
}

QString hwReleaseText(const QString &version, bool isLive)
{
    return QObject::tr("v%1 · %2").arg(version, isLive ? u"Live"_s : u"Pending release"_s);
}

Figures::Live liveOf(const StoresState &state, const HWApp &app)
{
    Figures::Live live;
    live.title = app.name;
    live.showsIcon = true;
    live.iconURL = Figures::loadableIcon(app.iconURL);
    // The release is read from the app itself; the state only supplies the status text when there
    // is no version number.
    if (app.versionNumber)
        live.lower.append({hwReleaseText(*app.versionNumber, app.isLive()),
                           app.isLive() ? u"green"_s : u"orange"_s, {}});
    else
        live.lower.append({state.hwStatus(), {}, {}});
    return live;
}

Figures::Cached cachedOf(const HWAccountSummary &summary, const QDateTime &)
{
    // Without a version number the whole line is empty, and whether the app is live is not shown
    // either.
    return {summary.appName, summary.versionNumber ? u"v"_s + *summary.versionNumber + dotSeparator
                                                         + (summary.isLive ? u"Live"_s : u"Pending release"_s)
                                                   : QString(),
            {}, {}};
}

QString distributed(const QDateTime &moment, const QDateTime &now)
{
    // The text is fixed when it is built, so "now" moves on only with the next recompute().
    return QObject::tr("Distributed %1").arg(RelativeDateText::describe(moment, now, RelativeDateText::Style::named));
}

QString fbTitle(const QString &name, const QString &platform)
{
    return QObject::tr("%1 · %2").arg(name, platform);
}

// Takes the moment as well, unlike the other live views, because its second line gives the age of
// the release.
Figures::Live liveOf(const StoresState &state, const FBApp &app, const QDateTime &now)
{
    Figures::Live live;
    live.title = fbTitle(app.name, app.platform);
    if (const auto &release = state.fbLatestRelease()) {
        live.lower.append({QObject::tr("v%1 (%2)").arg(release->displayVersion, release->buildVersion), {}, {}});
        live.lower.append({distributed(release->createTime, now), {}, u"faint"_s});
    } else {
        live.lower.append({state.fbStatus(), {}, {}});
    }
    return live;
}

Figures::Cached cachedOf(const FBAccountSummary &summary, const QDateTime &now)
{
    // "1.2" and "34" give "v1.2 (34)"; with the display version missing, "(34)" is left.
    return {fbTitle(summary.appName, summary.platform),
            joined({prefixed(u"v"_s, summary.displayVersion), prefixed(u"("_s, summary.buildVersion, u")"_s)}, u" "_s),
            summary.createTime ? distributed(*summary.createTime, now) : QString(), {}};
}

// The frame's page rule, the same for every store.
template <typename Account, typename Summary, typename MakeLive>
QList<Figures::Page> framePages(const QList<Account> &accounts, const std::optional<QUuid> &selected,
                                const QMap<QUuid, Summary> &summaries, bool tracked, const MakeLive &makeLive,
                                const QDateTime &now)
{
    // Keeps the order of the accounts. With A, B and C, B selected and a summary only for A, the
    // kinds are cached, live and placeholder; if B had no tracked app, its page would be status.
    QList<Figures::Page> pages;
    for (const Account &account : accounts) {
        Figures::Page page{account.id.toString(QUuid::WithoutBraces), account.name, StoreSummaryPageKind::none, {}, {}};
        // With no selection, every account takes this branch and no page is live.
        if (!selected || account.id != *selected) {
            const auto found = summaries.constFind(account.id);
            if (found != summaries.cend()) {
                page.kind = StoreSummaryPageKind::cached;
                page.cached = cachedOf(*found, now);
            } else {
                page.kind = StoreSummaryPageKind::placeholder;
            }
        } else if (tracked) {
            page.kind = StoreSummaryPageKind::live;
            // Called only when an app is tracked, as the callers' lambdas dereference their
            // optional without a test of their own.
            page.live = makeLive();
        } else {
            page.kind = StoreSummaryPageKind::status;
        }
        pages.append(page);
    }
    return pages;
}

// The title comes in as a function because the stores name it differently: `title` on a Play app,
// `name` on the others. The id is read through id(), so an app type without that call needs a
// wrapper.
template <typename App, typename Title>
QList<StoreSummaryApp> appItems(const QList<App> &apps, const Title &titleOf)
{
    QList<StoreSummaryApp> items;
    for (const App &app : apps)
        items.append({.id = app.id(), .title = titleOf(app)});
    return items;
}

} // namespace

void StoreSummaryFigures::recompute()
{
    // Taken once, so all pages of one pass count from the same moment.
    const QDateTime now = m_now.isValid() ? m_now : QDateTime::currentDateTime();
    // Everything is cleared first, so that with no state the card ends up empty instead of keeping
    // the previous store's figures.
    m_busy = false;
    m_status.clear();
    m_apps.clear();
    m_selectedID.clear();
    m_pages.clear();
    StoresState *const state = m_stores ? m_stores->state() : nullptr;
    // The empty branch keeps the null state away from the ones below. storeKey() gives one of four
    // keys, so with a state exactly one of them runs.
    if (!state) {
    } else if (StoresState *const asc = state; storeKey() == u"asc"_s) {
        m_busy = asc->ascBusy();
        m_status = asc->ascStatus();
        m_selectedID = idText(asc->selectedASCAccountID());
        // App Store apps are wrapped because the two helpers below ask for id().
        QList<ASCAppRef> refs;
        for (const ASCApp &app : asc->ascApps())
            refs.append({app});
        m_apps = appItems(refs, [](const ASCAppRef &ref) { return ref.app.name; });
        const auto tracked = trackedApp(refs, asc->selectedASCAppID());
        m_pages = framePages(asc->ascAccounts(), asc->selectedASCAccountID(), asc->ascAccountSummaries(),
                             tracked.has_value(), [&] { return liveOf(*asc, tracked->app); }, now);
    } else if (StoresState *const gp = state; storeKey() == u"gp"_s) {
        m_busy = gp->gpBusy();
        m_status = gp->gpStatus();
        m_selectedID = idText(gp->selectedGPAccountID());
        m_apps = appItems(gp->gpApps(), [](const GPApp &app) { return app.title; });
        const auto tracked = trackedApp(gp->gpApps(), gp->selectedGPAppID());
        m_pages = framePages(gp->gpAccounts(), gp->selectedGPAccountID(), gp->gpAccountSummaries(),
                             tracked.has_value(), [&] { return liveOf(*gp, *tracked); }, now);
    } else if (StoresState *const hw = state; storeKey() == u"hw"_s) {
        m_busy = hw->hwBusy();
        m_status = hw->hwStatus();
        m_selectedID = idText(hw->selectedHWAccountID());
        m_apps = appItems(hw->hwApps(), [](const HWApp &app) { return app.name; });
        const auto tracked = trackedApp(hw->hwApps(), hw->selectedHWAppID());
        m_pages = framePages(hw->hwAccounts(), hw->selectedHWAccountID(), hw->hwAccountSummaries(),
                             tracked.has_value(), [&] { return liveOf(*hw, *tracked); }, now);
    } else if (StoresState *const fb = state; storeKey() == u"fb"_s) {
        m_busy = fb->fbBusy();
        m_status = fb->fbStatus();
        m_selectedID = idText(fb->selectedFBAccountID());
        m_apps.clear();
        // Done by hand because a Firebase app has its id as a field and no wrapper is used here.
        // The title includes the platform, which tells apart apps of the same name.
        for (const FBApp &app : fb->fbApps())
            m_apps.append({.id = app.id, .title = fbTitle(app.name, app.platform)});
        std::optional<FBApp> tracked;
        for (const FBApp &app : fb->fbApps())
            if (fb->selectedFBAppID() && app.id == *fb->selectedFBAppID())
                tracked = app;
        // The same fallback as trackedApp(): without a listed choice the first app is tracked, and
        // with no apps the selected account gets a status page.
        if (!tracked && !fb->fbApps().isEmpty())
            tracked = fb->fbApps().constFirst();
        m_pages = framePages(fb->fbAccounts(), fb->selectedFBAccountID(), fb->fbAccountSummaries(),
                             tracked.has_value(), [&] { return liveOf(*fb, *tracked, now); }, now);
    }
    // Emitted on every pass, also without a state or a difference, so a card that has just been
    // emptied is read again.
    emit changed();
}

#include "moc_StoreSummaryFigures.cpp"
