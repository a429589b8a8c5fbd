/*
 * Works out the texts, account rows and form rules of a store account card from two inputs, the
 * store key and the accounts state. The key picks one row of a constant table; getters take
 * wording from that row or branch on its key to choose which of the state's account lists to read.
 * Derived values are not cached but computed on each call, and a change of either input is
 * announced by signals so that bindings read again. State texts about one store carry a "<store>:"
 * prefix, which a shared helper strips, giving an empty text for the other stores.
 */
#include "StoreAccountCardFigures.h"

#include "CorvanePlatform/State/StatePropertyWatch.h"

#include <QtCore/QUuid>

using namespace Qt::StringLiterals;

/// One store's card: its texts and what its form asks for.
struct StoreAccountCardFigures::Row {
    // Matched against the card's store, and also the prefix expected on state texts, as in
    // "gp:accepted".
    QString store;
    QString title;
    QString symbol;
    QString tint;
    // Singular and lower case: the status appends "s" for the plural and the add button puts "Add
    // " before it, so a noun with an irregular plural would not fit.
    QString noun;
    QString description;
    QString linkTitle;
    QString linkTarget;
    QString nameTitle;
    // In the order of canSubmit's `first` and `second`: two for asc, one for hw and fb, none for
    // gp.
    QStringList fieldTitles;
    QString secretTitle;
    // Chooses the wording of secretTitle as well as the kind of input.
    bool multiLineSecret;
    QString trackedPlaceholder; ///< empty: no tracked list
    QString addFailure;
    QString updateFailure;
};

namespace {

const QString storeCardGoogleKeys = u"https://console.cloud.google.com/iam-admin/serviceaccounts"_s;

// The texts name the system keyring where the cards' first wording named another platform's.
const QList<StoreAccountCardFigures::Row> &storeCardTable()
{
    // Rows are filled by position, so the values must keep the order of Row's fields; swapping two
    // neighbouring strings would still compile. The asc row has to stay first because row() falls
    // back to it.
    static const QList<StoreAccountCardFigures::Row> table{
        {u"asc"_s, u"App Store Connect"_s, u"apple.logo"_s, u"accent"_s, u"team"_s,
         u"Live build status, App Store review state, and ratings for every team you add below \u2014 add as many as you like. The private key stays in the system keyring; only the team name, Issuer ID, and Key ID are stored. Sales reports need a separate vendor-scoped endpoint and aren't included yet."_s,
         u"Create an API key in App Store Connect"_s, u"https://appstoreconnect.apple.com/access/integrations/api"_s,
         u"Team name"_s, {u"Issuer ID"_s, u"Key ID"_s}, u"Private key (.p8 file contents)"_s, true, {},
         u"Check the Issuer ID, Key ID, and key \u2014 or this team is already added."_s,
         u"Check the Issuer ID and Key ID."_s},
        {u"gp"_s, u"Google Play"_s, u"play.rectangle.fill"_s, u"green"_s, u"team"_s,
         u"Release track status and ratings for every team you add below \u2014 add as many as you like, each tracking its own package names by hand (Play has no API to list your apps). The service-account key stays in the system keyring; only the team name is stored."_s,
         u"Create a service account key in Google Cloud Console"_s, storeCardGoogleKeys, u"Team name"_s, {},
         u"Service account key (.json file contents)"_s, true, u"Package name (com.example.app)"_s,
         u"Check the service account key \u2014 it should be the full downloaded .json contents."_s,
         u"Check the service account key \u2014 it should be the full downloaded .json contents."_s},
        {u"hw"_s, u"Huawei AppGallery"_s, u"square.grid.3x1.folder.badge.plus"_s, u"red"_s, u"team"_s,
         u"Release status for every team you add below \u2014 add as many as you like, each tracking its own App IDs by hand. The client secret stays in the system keyring; only the team name and client ID are stored. Star ratings aren't available \u2014 AGC's public API has no documented reviews endpoint."_s,
         u"Manage API clients in AppGallery Connect"_s,
         u"https://developer.huawei.com/consumer/en/service/josp/agc/index.html"_s, u"Team name"_s,
         {u"Client ID"_s}, u"Client secret"_s, false, u"App ID"_s,
         u"Check the client ID and secret \u2014 or this team is already added."_s, u"Check the client ID."_s},
        {u"fb"_s, u"Firebase"_s, u"flame.fill"_s, u"orange"_s, u"project"_s,
         u"The latest build distributed to testers for the apps in every project you add below \u2014 add as many as you like. The service-account key stays in the system keyring; only the project name and ID are stored. No build-review status or ratings \u2014 App Distribution has neither."_s,
         u"Create a service account key in Google Cloud Console"_s, storeCardGoogleKeys, u"Project name"_s,
         {u"Project ID"_s}, u"Service account key (.json file contents)"_s, true, {},
         u"Check the project ID and service account key \u2014 or this project is already added."_s,
         u"Check the project ID and service account key."_s},
    };
    return table;
}

QString storeCardUuid(const QUuid &id)
{
    // Upper case without braces is the text form of an id given to the view; storeCardAccount
    // parses it back, so letter case does not matter on return.
    return id.toString(QUuid::WithoutBraces).toUpper();
}

// Keeps the list's order. An empty `selected` equals no id, so without a selection no row is
// marked, and neither is one when the selected account has left the list.
template <typename Account>
QList<StoreAccountRow> storeCardRows(const QList<Account> &accounts, const std::optional<QUuid> &selected)
{
    QList<StoreAccountRow> rows;
    for (const Account &account : accounts)
        rows.append({.id = storeCardUuid(account.id), .name = account.name, .selected = selected == account.id});
    return rows;
}

/// The account with the selected id, else the first, as the model's own lookup.
template <typename Account>
std::optional<Account> storeCardFollowed(const QList<Account> &accounts, const std::optional<QUuid> &selected)
{
    for (const Account &account : accounts) {
        if (account.id == selected)
            return account;
    }
    // Reached with no selection or one that matches nothing. With accounts A and B and a selected
    // id of neither, the result is A; constFirst needs the list to be non-empty, hence this test.
    if (accounts.isEmpty())
        return std::nullopt;
    return accounts.constFirst();
}

// Has no fallback to the first account, unlike storeCardFollowed: an edit form must not be filled
// from an account other than the one asked for.
template <typename Account>
std::optional<Account> storeCardAccount(const QList<Account> &accounts, const QString &id)
{
    // Text that is not a UUID parses to the null id, which matches no account with a real id.
    const QUuid wanted(id);
    for (const Account &account : accounts) {
        if (account.id == wanted)
            return account;
    }
    return std::nullopt;
}

// Line breaks count as blank here, unlike in trimBlanks, so a key editor holding only empty lines
// is treated as empty.
bool storeCardBlankOverLines(const QString &text)
{
    return text.trimmed().isEmpty();
}

} // namespace

StoreAccountCardFigures::StoreAccountCardFigures(QObject *parent)
    : QObject(parent)
{
}

void StoreAccountCardFigures::setAccounts(StoresState *accounts)
{
    if (m_accounts == accounts)
        return;
    m_accounts = accounts;
    // The slot is named as text, so renaming stateTouched means changing this string too; the
    // compiler would not notice a mismatch.
    StatePropertyWatch::follow(m_connections, accounts, this, "stateTouched()");
    Q_EMIT accountsChanged();
    // The account rows, status and problems notify through `changed`, not accountsChanged, so both
    // signals are needed.
    Q_EMIT changed();
}

void StoreAccountCardFigures::setStore(const QString &store)
{
    if (m_store == store)
        return;
    m_store = store;
    Q_EMIT storeChanged();
    // State-derived properties depend on the store too: going from "gp" to "hw" switches the
    // account list although the state itself did not change.
    Q_EMIT changed();
}

void StoreAccountCardFigures::stateTouched()
{
    Q_EMIT changed();
}

// An unknown store key gives the asc row. Callers therefore branch on row().store rather than
// m_store, which keeps texts and account lists on the same store. The reference points into the
// static table and stays valid.
const StoreAccountCardFigures::Row &StoreAccountCardFigures::row() const
{
    for (const Row &row : storeCardTable()) {
        if (row.store == m_store)
            return row;
    }
    return storeCardTable().constFirst();
}

QString StoreAccountCardFigures::title() const { return row().title; }
QString StoreAccountCardFigures::symbol() const { return row().symbol; }
QString StoreAccountCardFigures::tint() const { return row().tint; }
bool StoreAccountCardFigures::accentTint() const { return row().tint == u"accent"_s; }
QString StoreAccountCardFigures::description() const { return row().description; }
QString StoreAccountCardFigures::linkTitle() const { return row().linkTitle; }
QString StoreAccountCardFigures::linkTarget() const { return row().linkTarget; }
QString StoreAccountCardFigures::addTitle() const { return u"Add "_s + row().noun; }
QStringList StoreAccountCardFigures::fieldTitles() const { return row().fieldTitles; }
QString StoreAccountCardFigures::nameTitle() const { return row().nameTitle; }
bool StoreAccountCardFigures::multiLineSecret() const { return row().multiLineSecret; }
bool StoreAccountCardFigures::tracksIDs() const { return !row().trackedPlaceholder.isEmpty(); }
QString StoreAccountCardFigures::trackedPlaceholder() const { return row().trackedPlaceholder; }

QString StoreAccountCardFigures::keyFileTitle() const
{
    const QString &store = row().store;
    if (store == u"asc"_s)
        return u"Choose .p8 file\u2026"_s;
    if (store == u"gp"_s || store == u"fb"_s)
        return u"Choose .json file\u2026"_s;
    return {};
}

QString StoreAccountCardFigures::forThisStore(const QString &text) const
{
    // The colon is part of the match and is removed with the key: for gp, "gp:accepted" gives
    // "accepted", while on the hw card the same text gives an empty string.
    const QString prefix = row().store + u':';
    return text.startsWith(prefix) ? text.mid(prefix.size()) : QString();
}

QString StoreAccountCardFigures::keyFileLine() const
{
    if (!m_accounts)
        return {};
    const QString name = forThisStore(m_accounts->storeKeyFile());
    // Empty both when no file is named and when the file belongs to another store's card.
    // canSubmit relies on this to tell whether a key file can stand in for the secret.
    if (name.isEmpty())
        return {};
    return u"The key in \u201c"_s + name + u"\u201d is used while the field above is empty."_s;
}

QString StoreAccountCardFigures::keyFileProblem() const
{
    return m_accounts ? forThisStore(m_accounts->storeKeyFileProblem()) : QString();
}

QString StoreAccountCardFigures::removalProblem() const
{
    return m_accounts ? forThisStore(m_accounts->storeAccountRemovalProblem()) : QString();
}

QList<StoreAccountRow> StoreAccountCardFigures::rows() const
{
    if (!m_accounts)
        return {};
    const QString &store = row().store;
    if (store == u"gp"_s)
        return storeCardRows(m_accounts->gpAccounts(), m_accounts->selectedGPAccountID());
    if (store == u"hw"_s)
        return storeCardRows(m_accounts->hwAccounts(), m_accounts->selectedHWAccountID());
    if (store == u"fb"_s)
        return storeCardRows(m_accounts->fbAccounts(), m_accounts->selectedFBAccountID());
    // Also serves as the default branch, in line with row()'s fallback to asc.
    return storeCardRows(m_accounts->ascAccounts(), m_accounts->selectedASCAccountID());
}

QString StoreAccountCardFigures::status() const
{
    // Gives "No teams" for none, "1 team" for one and "2 teams" for two; Firebase says "project"
    // instead.
    const qsizetype count = rows().size();
    if (count == 0)
        return u"No "_s + row().noun + u's';
    return QString::number(count) + u' ' + row().noun + (count == 1 ? QString() : u"s"_s);
}

bool StoreAccountCardFigures::connected() const
{
    return !rows().isEmpty();
}

// Uses the followed account, so with no selection the first account's ids are listed. asc and fb
// track nothing and end at the empty list.
QStringList StoreAccountCardFigures::trackedIDs() const
{
    if (!m_accounts)
        return {};
    if (row().store == u"gp"_s) {
        if (const auto account = storeCardFollowed(m_accounts->gpAccounts(), m_accounts->selectedGPAccountID()))
            return account->packageNames;
    } else if (row().store == u"hw"_s) {
        if (const auto account = storeCardFollowed(m_accounts->hwAccounts(), m_accounts->selectedHWAccountID()))
            return account->appIDs;
    }
    return {};
}

bool StoreAccountCardFigures::showsTracked() const
{
    return tracksIDs() && connected();
}

QString StoreAccountCardFigures::secretTitle(bool editing) const
{
    if (!editing)
        return row().secretTitle;
    if (row().multiLineSecret)
        return row().secretTitle + u" \u2014 leave blank to keep the current one"_s;
    return row().secretTitle + u" (leave blank to keep the current one)"_s;
}

QString StoreAccountCardFigures::failureText(bool editing) const
{
    return editing ? row().updateFailure : row().addFailure;
}

QString StoreAccountCardFigures::primaryTitle(bool editing) const
{
    return editing ? u"Save changes"_s : addTitle();
}

bool StoreAccountCardFigures::canSubmit(bool editing, const QString &first, const QString &second,
                                        const QString &secret) const
{
    const QString &store = row().store;
    const bool keyFileRead = !keyFileLine().isEmpty();
    // An edit may leave the secret blank to keep the current one, and a key file replaces typed
    // text, so only an add without a file can lack it. The hw secret is a single line, trimmed of
    // spaces and tabs only; the others also ignore line breaks.
    const bool secretMissing = !editing && !keyFileRead
        && (store == u"hw"_s ? trimBlanks(secret).isEmpty() : storeCardBlankOverLines(secret));
    // gp has no fields besides the name, so its edits can always be submitted. The name is not an
    // argument and is not checked for any store.
    if (store == u"gp"_s)
        return !secretMissing;
    if (store == u"asc"_s)
        return !trimBlanks(first).isEmpty() && !trimBlanks(second).isEmpty() && !secretMissing;
    return !trimBlanks(first).isEmpty() && !secretMissing;
}

bool StoreAccountCardFigures::canAddTracked(const QString &entry)
{
    return !trimBlanks(entry).isEmpty();
}

// An id that is no longer listed, or a missing state, gives default values rather than an error.
StoreAccountEditValues StoreAccountCardFigures::editValues(const QString &id) const
{
    if (!m_accounts)
        return {};
    const QString &store = row().store;
    if (store == u"gp"_s) {
        if (const auto account = storeCardAccount(m_accounts->gpAccounts(), id))
            return {.name = account->name};
    } else if (store == u"hw"_s) {
        if (const auto account = storeCardAccount(m_accounts->hwAccounts(), id))
            return {.name = account->name, .first = account->clientID};
    } else if (store == u"fb"_s) {
        if (const auto account = storeCardAccount(m_accounts->fbAccounts(), id))
            return {.name = account->name, .first = account->projectID};
    } else if (const auto account = storeCardAccount(m_accounts->ascAccounts(), id)) {
        return {.name = account->name, .first = account->issuerID, .second = account->keyID};
    }
    return {};
}

StoreAccountCardFigures::Outcome StoreAccountCardFigures::outcome(const QString &submission) const
{
    // Another store's submission becomes empty here and ends as None, as does any unknown word;
    // only the exact lower-case words count.
    const QString outcome = forThisStore(submission);
    if (outcome == u"pending"_s)
        return Outcome::Pending;
    if (outcome == u"accepted"_s)
        return Outcome::Accepted;
    return outcome == u"refused"_s ? Outcome::Refused : Outcome::None;
}

QString StoreAccountCardFigures::editTip(const QString &name)
{
    return u"Edit "_s + name;
}

QString StoreAccountCardFigures::removeTip(const QString &name)
{
    return u"Remove "_s + name;
}

// For a tab, a space, "a b", a space and a line break, `start` stops at 2 and `end` stays at 7,
// since the break is not a blank; the inner and trailing spaces survive. Text of blanks alone lets
// `start` reach `end` and gives an empty result.
QString StoreAccountCardFigures::trimBlanks(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (start < end && blank(text.at(start)))
        ++start;
    while (end > start && blank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

#include "moc_StoreAccountCardFigures.cpp"
#include "moc_StoreAccountEditValues.cpp"
#include "moc_StoreAccountRow.cpp"
