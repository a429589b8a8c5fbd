/*
 * Works out what a store module's editor section shows from two inputs, the module identifier and
 * the StoresState. The module is looked up in a static table, and the store code found there picks
 * the account and app lists to read; an empty code leads to the store-operation branches instead.
 * Getters cache nothing and read the state when called, so changed() is all that bindings need to
 * refresh. The account and app types differ per store, so templates and small overloads give them
 * one shape.
 */
#include "StoreEditorFigures.h"

#include "CorvanePlatform/State/StatePropertyWatch.h"

#include <QtCore/QUuid>

using namespace Qt::StringLiterals;

namespace {

// The texts name the system keyring where the modules' first wording named another platform's.
struct StoreEditorText {
    // The lookup key, compared exactly and with case: "appstore" but "googlePlay".
    QString module;
    QString store; ///< empty for a store-operation module
    QString description;
};

// Built on the first call and then kept unchanged, so the pointers storeEditorText() returns into
// it stay valid.
const QList<StoreEditorText> &storeEditorTexts()
{
    static const QList<StoreEditorText> texts{
        {u"appstore"_s, u"asc"_s,
         u"Live builds, TestFlight processing state, App Store review status, and recent customer ratings for the teams you add. Keys stay in the system keyring; only the team name, Issuer ID, and Key ID are stored. Sales and financial reports aren't wired up yet \u2014 they need a separate, vendor-scoped endpoint."_s},
        {u"googlePlay"_s, u"gp"_s,
         u"Release track status and ratings for the package names you add. The service-account key stays in the system keyring; only the team name is stored elsewhere. Play has no \"list my apps\" endpoint, so package names are added by hand."_s},
        {u"huaweiAppGallery"_s, u"hw"_s,
         u"Release status for the App IDs you add. The client secret stays in the system keyring; only the team name and client ID are stored elsewhere. Star ratings aren't available \u2014 AGC's public API has no documented reviews endpoint."_s},
        {u"firebaseDistribution"_s, u"fb"_s,
         u"The latest build distributed to testers for the apps in the Firebase projects you add. The service-account key stays in the system keyring; only the project name and ID are stored elsewhere."_s},
        {u"storeReviews"_s, {},
         u"The newest reviews for the app selected in each store, in one feed. Reply from the card; nothing is sent until you press Send reply. Replying needs an App Store Connect key with the Admin role, and the Reply to reviews permission in Play Console."_s},
        {u"releaseControl"_s, {},
         u"Google Play's production staged rollout and the App Store phased release for the selected apps. Every change \u2014 increase, halt, pause, resume or release to all \u2014 asks you to confirm first, because it changes what users get."_s},
        {u"storeVitals"_s, {},
         u"Yesterday's user-perceived crash and ANR rates from Google Play, against Google's bad-behavior thresholds (1.09% and 0.47%), plus the last 7 days of TestFlight and Firebase App Distribution tester feedback. Play vitals need the Play Developer Reporting API enabled for the service account's project."_s},
        {u"storeAccess"_s, {},
         u"Read-only list of who has access to your App Store Connect and Play Console teams, plus inviting testers to external TestFlight groups. Listing users needs admin-level keys, so add a separate admin key as its own team in Integrations and choose it here \u2014 the other store extensions keep using their own keys. AppGallery Connect has no public team API."_s},
    };
    return texts;
}

// Null when no row matches, as with the empty module before setModule() is called; store() and
// description() turn that into an empty string.
const StoreEditorText *storeEditorText(const QString &module)
{
    for (const StoreEditorText &text : storeEditorTexts()) {
        if (text.module == module)
            return &text;
    }
    return nullptr;
}

// Upper case without braces, where QUuid itself writes lower case. The rows of the access pickers
// and their chosen value both go through here; formatting one of them differently would leave the
// choice matching no row.
QString storeEditorUuid(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

// The account a summary module follows: the selected one if it is still listed, else the first.
// With accounts A and B, a selection of B gives B, while no selection or one of a removed account
// gives A. Only an empty list gives nullopt.
template <typename Account>
std::optional<Account> storeEditorFollowed(const QList<Account> &accounts, const std::optional<QUuid> &selected)
{
    for (const Account &account : accounts) {
        // Compares an id with an optional: an empty selection equals no account, so the loop runs
        // through to the fallback.
        if (account.id == selected)
            return account;
    }
    if (accounts.isEmpty())
        return std::nullopt;
    return accounts.constFirst();
}

// The identifier sits in a different field for each store; these overloads let the templates below
// use one name for it. The reference points into the app passed in, so it must not outlive that
// app.
const QString &storeEditorAppID(const ASCApp &app) { return app.id; }
const QString &storeEditorAppID(const GPApp &app) { return app.packageName; }
const QString &storeEditorAppID(const HWApp &app) { return app.appID; }
const QString &storeEditorAppID(const FBApp &app) { return app.id; }
QString storeEditorAppTitle(const ASCApp &app) { return app.name; }
QString storeEditorAppTitle(const GPApp &app) { return app.title; }
QString storeEditorAppTitle(const HWApp &app) { return app.name; }
// Adds the platform to tell apart same-named apps of a project: "Shop" on "ios" becomes "Shop ·
// ios".
QString storeEditorAppTitle(const FBApp &app) { return app.name + u" \u00B7 "_s + app.platform; }

/// The app's name in the source rows: Firebase's without its platform.
QString storeEditorSourceTitle(const FBApp &app) { return app.name; }
// Overload resolution prefers the plain FBApp function above to this template, so Firebase rows
// show the bare name and the other stores reuse their picker title.
template <typename App>
QString storeEditorSourceTitle(const App &app) { return storeEditorAppTitle(app); }

/// The app a store feeds the store-operation modules: the stored one, else the first.
template <typename App>
QString storeEditorSource(const QList<App> &apps, const std::optional<QString> &selected)
{
    // A stored identifier that is not in the list is passed over, and the first app's title is
    // shown below.
    for (const App &app : apps) {
        if (storeEditorAppID(app) == selected)
            return storeEditorSourceTitle(app);
    }
    if (apps.isEmpty())
        return u"Not connected"_s;
    return storeEditorSourceTitle(apps.constFirst());
}

// Builds a picker's values and titles side by side, so both lists have the same length and order.
// Row 0 has the empty value and the title `none`; two accounts therefore give three rows.
template <typename Account>
std::pair<QStringList, QStringList> storeEditorAccessChoices(const QList<Account> &accounts, const QString &none)
{
    QStringList values{QString()};
    QStringList titles{none};
    for (const Account &account : accounts) {
        values.append(storeEditorUuid(account.id));
        titles.append(account.name);
    }
    return {values, titles};
}

} // namespace

StoreEditorFigures::StoreEditorFigures(QObject *parent)
    : QObject(parent)
{
}

// Setting the same state again does nothing, so it is neither followed anew nor announced.
void StoreEditorFigures::setEditor(StoresState *editor)
{
    if (m_editor == editor)
        return;
    // Stored before the signals go out, so that bindings reading back see the new state. The
    // QPointer turns null when the state object is destroyed, which is why the getters test it on
    // each call.
    m_editor = editor;
    // The slot is named by a string the compiler does not check; renaming stateTouched() means
    // changing it here too.
    StatePropertyWatch::follow(m_connections, editor, this, "stateTouched()");
    Q_EMIT editorChanged();
    Q_EMIT changed();
}

// Needs both signals: moduleChanged() covers the texts and flags that depend on the module alone,
// changed() the figures that depend on module and state together, such as the status.
void StoreEditorFigures::setModule(const QString &module)
{
    if (m_module == module)
        return;
    m_module = module;
    Q_EMIT moduleChanged();
    Q_EMIT changed();
}

// Makes no difference between the parts of the state: a touch announces all state-dependent
// properties at once.
void StoreEditorFigures::stateTouched()
{
    Q_EMIT changed();
}

// Empty for a store-operation module and for one not in the table; the getters below treat the two
// alike.
QString StoreEditorFigures::store() const
{
    const StoreEditorText *text = storeEditorText(m_module);
    return text ? text->store : QString();
}

QString StoreEditorFigures::description() const
{
    const StoreEditorText *text = storeEditorText(m_module);
    return text ? text->description : QString();
}

// Firebase is organised by project, so it alone gets its own wording here and in the next two
// labels; an empty store code falls to the team wording.
QString StoreEditorFigures::countLabel() const
{
    return store() == u"fb"_s ? u"Projects"_s : u"Teams"_s;
}

QString StoreEditorFigures::selectedLabel() const
{
    return store() == u"fb"_s ? u"Selected project"_s : u"Selected team"_s;
}

QString StoreEditorFigures::manageTitle() const
{
    return store() == u"fb"_s ? u"Manage projects"_s : u"Manage teams"_s;
}

// "appstore" has the code "asc" and gives false, "storeVitals" has none and gives true, and
// "storeAccess" has none either but is ruled out by name.
bool StoreEditorFigures::showsSources() const
{
    return store().isEmpty() && m_module != u"storeAccess"_s;
}

bool StoreEditorFigures::showsReviewCountries() const
{
    return m_module == u"storeReviews"_s;
}

bool StoreEditorFigures::showsTeamAccess() const
{
    return m_module == u"storeAccess"_s;
}

// Zero also stands for a missing state and for modules without a store code; refreshEnabled()
// relies on this count for the summary modules.
qsizetype StoreEditorFigures::accountCount() const
{
    if (!m_editor)
        return 0;
    const QString s = store();
    if (s == u"asc"_s)
        return m_editor->ascAccounts().size();
    if (s == u"gp"_s)
        return m_editor->gpAccounts().size();
    if (s == u"hw"_s)
        return m_editor->hwAccounts().size();
    if (s == u"fb"_s)
        return m_editor->fbAccounts().size();
    return 0;
}

QString StoreEditorFigures::countText() const
{
    return QString::number(accountCount());
}

QString StoreEditorFigures::selectedName() const
{
    // Stays empty without a state, a store code or an account, and all three end as the dash
    // below. An account whose name is empty still counts as a name and shows as empty text.
    std::optional<QString> name;
    if (m_editor) {
        const QString s = store();
        // Generic because each store has its own account type. It copies the name out, so nothing
        // refers to the temporary account after the call.
        const auto nameOf = [](const auto &account) { return account ? std::optional(account->name) : std::nullopt; };
        if (s == u"asc"_s)
            name = nameOf(storeEditorFollowed(m_editor->ascAccounts(), m_editor->selectedASCAccountID()));
        else if (s == u"gp"_s)
            name = nameOf(storeEditorFollowed(m_editor->gpAccounts(), m_editor->selectedGPAccountID()));
        else if (s == u"hw"_s)
            name = nameOf(storeEditorFollowed(m_editor->hwAccounts(), m_editor->selectedHWAccountID()));
        else if (s == u"fb"_s)
            name = nameOf(storeEditorFollowed(m_editor->fbAccounts(), m_editor->selectedFBAccountID()));
    }
    return name.value_or(u"\u2014"_s);
}

namespace {

// Either list may be null and is then skipped, which lets appValues() and appTitles() share one
// loop and one order.
template <typename App>
void storeEditorOptions(const QList<App> &apps, QStringList *values, QStringList *titles)
{
    for (const App &app : apps) {
        if (values)
            values->append(storeEditorAppID(app));
        if (titles)
            titles->append(storeEditorAppTitle(app));
    }
}

} // namespace

// The identifiers behind the rows of appTitles(). Both getters must pick the same app list for a
// store, or a row would select a different app from the one it names.
QStringList StoreEditorFigures::appValues() const
{
    QStringList values;
    if (!m_editor)
        return values;
    const QString s = store();
    if (s == u"asc"_s)
        storeEditorOptions(m_editor->ascApps(), &values, nullptr);
    else if (s == u"gp"_s)
        storeEditorOptions(m_editor->gpApps(), &values, nullptr);
    else if (s == u"hw"_s)
        storeEditorOptions(m_editor->hwApps(), &values, nullptr);
    else if (s == u"fb"_s)
        storeEditorOptions(m_editor->fbApps(), &values, nullptr);
    return values;
}

// Row by row the counterpart of appValues(); empty without a state or for a store-operation
// module.
QStringList StoreEditorFigures::appTitles() const
{
    QStringList titles;
    if (!m_editor)
        return titles;
    const QString s = store();
    if (s == u"asc"_s)
        storeEditorOptions(m_editor->ascApps(), nullptr, &titles);
    else if (s == u"gp"_s)
        storeEditorOptions(m_editor->gpApps(), nullptr, &titles);
    else if (s == u"hw"_s)
        storeEditorOptions(m_editor->hwApps(), nullptr, &titles);
    else if (s == u"fb"_s)
        storeEditorOptions(m_editor->fbApps(), nullptr, &titles);
    return titles;
}

QString StoreEditorFigures::chosenApp() const
{
    if (!m_editor)
        return {};
    const QString s = store();
    std::optional<QString> stored;
    if (s == u"asc"_s)
        stored = m_editor->selectedASCAppID();
    else if (s == u"gp"_s)
        stored = m_editor->selectedGPAppID();
    else if (s == u"hw"_s)
        stored = m_editor->selectedHWAppID();
    else if (s == u"fb"_s)
        stored = m_editor->selectedFBAppID();
    // A stored identifier is returned as it is, without a look at the list. With "b" stored and
    // only "a" and "c" listed, the result is "b"; the first row counts only when nothing is
    // stored.
    if (stored)
        return *stored;
    const QStringList values = appValues();
    return values.isEmpty() ? QString() : values.constFirst();
}

QString StoreEditorFigures::status() const
{
    if (!m_editor)
        return {};
    const QString s = store();
    if (s == u"asc"_s)
        return m_editor->ascStatus();
    if (s == u"gp"_s)
        return m_editor->gpStatus();
    if (s == u"hw"_s)
        return m_editor->hwStatus();
    if (s == u"fb"_s)
        return m_editor->fbStatus();
    // Reached only with an empty store code. The store-operation modules share one StoreOpsState
    // and are told apart by module name, with team access as the remaining case.
    const StoreOpsState ops = m_editor->storeOps();
    if (m_module == u"storeReviews"_s)
        return ops.reviewsStatus;
    if (m_module == u"releaseControl"_s)
        return ops.releaseStatus;
    if (m_module == u"storeVitals"_s)
        return ops.vitalsStatus;
    return ops.accessStatus;
}

// Follows the same branches as status(), so the busy flag and the status line describe the same
// module; a new module needs a branch in both.
bool StoreEditorFigures::busy() const
{
    if (!m_editor)
        return false;
    const QString s = store();
    if (s == u"asc"_s)
        return m_editor->ascBusy();
    if (s == u"gp"_s)
        return m_editor->gpBusy();
    if (s == u"hw"_s)
        return m_editor->hwBusy();
    if (s == u"fb"_s)
        return m_editor->fbBusy();
    const StoreOpsState ops = m_editor->storeOps();
    if (m_module == u"storeReviews"_s)
        return ops.reviewsBusy;
    if (m_module == u"releaseControl"_s)
        return ops.releaseBusy;
    if (m_module == u"storeVitals"_s)
        return ops.vitalsBusy;
    return ops.accessBusy;
}

QString StoreEditorFigures::refreshTitle() const
{
    return busy() ? u"Refreshing\u2026"_s : u"Refresh now"_s;
}

bool StoreEditorFigures::refreshEnabled() const
{
    // A running refresh comes first and blocks another one, whatever the accounts. When idle,
    // "googlePlay" without accounts gives false, while "storeReviews" gives true without counting
    // any.
    if (busy())
        return false;
    // A summary module has nothing to refresh without an account.
    return store().isEmpty() || accountCount() > 0;
}

// The order is shared with sourceValues(), where each entry belongs to the label at the same
// position.
QStringList StoreEditorFigures::sourceLabels() const
{
    return {u"App Store"_s, u"Google Play"_s, u"AppGallery"_s, u"Firebase"_s};
}

QStringList StoreEditorFigures::sourceValues() const
{
    // Four entries even without a state, so every label keeps its value.
    if (!m_editor)
        return {u"Not connected"_s, u"Not connected"_s, u"Not connected"_s, u"Not connected"_s};
    return {storeEditorSource(m_editor->ascApps(), m_editor->selectedASCAppID()),
            storeEditorSource(m_editor->gpApps(), m_editor->selectedGPAppID()),
            storeEditorSource(m_editor->hwApps(), m_editor->selectedHWAppID()),
            storeEditorSource(m_editor->fbApps(), m_editor->selectedFBAppID())};
}

// Only the values are taken from the pair, so the title of row 0 can stay blank. Without a state
// that one row remains, as in ascAccessTitles().
QStringList StoreEditorFigures::ascAccessValues() const
{
    return m_editor ? storeEditorAccessChoices(m_editor->ascAccounts(), {}).first : QStringList{QString()};
}

QStringList StoreEditorFigures::ascAccessTitles() const
{
    const QString none = u"Same as the App Store card"_s;
    return m_editor ? storeEditorAccessChoices(m_editor->ascAccounts(), none).second : QStringList{none};
}

// With no account chosen the result is the empty string, which is the value of row 0 and so
// selects "Same as the App Store card".
QString StoreEditorFigures::ascAccessChosen() const
{
    const std::optional<QUuid> chosen = m_editor ? m_editor->storeOps().accessASCAccountID : std::nullopt;
    return chosen ? storeEditorUuid(*chosen) : QString();
}

// Built like the App Store picker, from the Play accounts; row 0 again has the empty value.
QStringList StoreEditorFigures::gpAccessValues() const
{
    return m_editor ? storeEditorAccessChoices(m_editor->gpAccounts(), {}).first : QStringList{QString()};
}

QStringList StoreEditorFigures::gpAccessTitles() const
{
    const QString none = u"Same as the Play Console card"_s;
    return m_editor ? storeEditorAccessChoices(m_editor->gpAccounts(), none).second : QStringList{none};
}

// Uses the same identifier format as gpAccessValues(), so a listed account matches its row; empty
// stands for the Play Console card's own team.
QString StoreEditorFigures::gpAccessChosen() const
{
    const std::optional<QUuid> chosen = m_editor ? m_editor->storeOps().accessGPAccountID : std::nullopt;
    return chosen ? storeEditorUuid(*chosen) : QString();
}

QString StoreEditorFigures::playDeveloperID() const
{
    return m_editor ? m_editor->storeOps().playDeveloperID : QString();
}

#include "moc_StoreEditorFigures.cpp"
