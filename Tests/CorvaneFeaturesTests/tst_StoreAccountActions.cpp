/*
 * Drives the account actions of a StoresFeature and checks what they leave behind in the settings,
 * the keyring, the model state and the count of refreshes. The helpers form the common path:
 * accountActionModel seeds a store, accountActionAdd runs the matching add, and
 * accountActionStoredList and accountActionSecret read the result back. accountActionStore turns a
 * store code into the names these checks need, which lets one test body serve several stores. Some
 * effects arrive after the action has returned, so they are polled with the QTRY macros, and
 * AsyncTestSupport::settle runs before a check that nothing further has started. Each test
 * function builds its own harness.
 */
#include "StoresFeatureHarness.h"

#include <QCoro/QCoroTask>
#include <QtCore/QJsonArray>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace StoreAccountActionsTest {

namespace {

/// One store's names as the actions and the stored form use them.
struct AccountActionStore {
    // The code that picks the store in this file's helpers and in the model's generic calls, such
    // as removeStoreAccount; it also prefixes the outcome and problem texts, as in "hw:refused".
    QString store;
    // Settings key of the account list, a JSON array with one object per account.
    QString listKey;
    // Settings key of the selected account's ID. It is absent, not empty, while no account is
    // selected.
    QString selectionKey;
    // Keyring service under which this store's secrets are filed, one item per account.
    QString service;
    // The name under which the harness counts this store's refreshes.
    QString refresh;
};

// Maps a store code to its names. Anything other than "gp", "hw" or "fb" falls through to the App
// Store Connect names, so a mistyped code gives no error here; accountActionAdd falls back the
// same way, and the two must stay in step.
AccountActionStore accountActionStore(const QString &store)
{
    if (store == u"gp"_s)
        return {store, u"gpAccounts"_s, u"gpSelectedAccount"_s, SecretSlots::googlePlay.service.toString(), u"refreshGooglePlay"_s};
    if (store == u"hw"_s)
        return {store, u"hwAccounts"_s, u"hwSelectedAccount"_s, SecretSlots::appGallery.service.toString(), u"refreshHuaweiAppGallery"_s};
    if (store == u"fb"_s)
        return {store, u"fbAccounts"_s, u"fbSelectedAccount"_s, SecretSlots::firebase.service.toString(),
                u"refreshFirebaseDistribution"_s};
    return {store, u"ascAccounts"_s, u"ascSelectedAccount"_s, SecretSlots::appStoreConnect.service.toString(), u"refreshAppStoreConnect"_s};
}

/// A model whose store `existing` (when given) already lists one selected account: team A
/// ("issuer-1", "KEYA"), the Play account, the AppGallery client "client-1" or the Firebase
/// project "proj-1".
StoresHarness accountActionModel(const QString &existing = {})
{
    // The lambda takes its own copy of `existing`. An empty value matches none of the branches,
    // which leaves the store without accounts. Each branch writes the selection next to the
    // account, since update() and the removal tests rely on the seeded account being the selected
    // one.
    return StoresHarness([existing](StoreSetUp &factory) {
        if (existing == u"asc"_s) {
            StoresHarness::addTeams(factory, {storeFixtureTeam(storeTeamA, u"KEYA"_s)});
            factory.defaults().set(u"ascSelectedAccount"_s, storeFixtureUUID(storeTeamA));
        } else if (existing == u"gp"_s) {
            StoresHarness::addPlayAccount(factory, {u"com.example.one"_s});
            factory.defaults().set(u"gpSelectedAccount"_s, storeFixtureUUID(storePlayAccount));
        } else if (existing == u"hw"_s) {
            StoresHarness::addGalleryAccount(factory, {u"101"_s});
            factory.defaults().set(u"hwSelectedAccount"_s, storeFixtureUUID(storeGalleryAccount));
        } else if (existing == u"fb"_s) {
            StoresHarness::addFirebaseProject(factory);
            factory.defaults().set(u"fbSelectedAccount"_s, storeFixtureUUID(storeFirebaseAccount));
        }
    });
}

/// The add action of `store` with the card's fields, awaited.
std::optional<QUuid> accountActionAdd(StoresFeature &model, const QString &store, const QString &name, const QString &first,
                                      const QString &second, const QString &secret)
{
    // The stores take different fields: Play uses neither `first` nor `second`, AppGallery reads
    // `first` as the client ID, Firebase reads it as the project ID, and App Store Connect takes
    // issuer ID and key ID. waitFor runs an event loop until the task ends, so the caller gets the
    // final answer; nullopt means the add was refused.
    if (store == u"gp"_s)
        return QCoro::waitFor(model.googlePlay()->addAccount(name, secret));
    if (store == u"hw"_s)
        return QCoro::waitFor(model.appGallery()->addAccount(name, first, secret));
    if (store == u"fb"_s)
        return QCoro::waitFor(model.firebase()->addAccount(name, first, secret));
    return QCoro::waitFor(model.appStore()->addAccount(name, first, second, secret));
}

// Reads the list from the settings, not from the model, so a change that was never saved shows up
// as a failure.
QJsonArray accountActionStoredList(const StoresHarness &store, const QString &key)
{
    // A key that was never written gives empty bytes, which parse to a null document and then to
    // an empty array. Callers can therefore compare sizes without asking first whether the key
    // exists.
    return QJsonDocument::fromJson(store.defaults().data(key).value_or(QByteArray())).array();
}

// Looks up the account's secret under "secret-" plus its ID. Nullopt means the keyring has no such
// item, which differs from an item holding an empty text, and the removal tests depend on that
// difference.
std::optional<QString> accountActionSecret(const StoresHarness &store, const QString &service, const QUuid &id)
{
    const std::optional<QByteArray> bytes =
        store.context->secrets.item({service, u"secret-"_s + storeFixtureUUID(id)});
    if (!bytes)
        return std::nullopt;
    return QString::fromUtf8(*bytes);
}

// Google service-account JSON that serves as the secret for both Play and Firebase.
QString accountActionKeyFile()
{
    return StoreFixtureKeys::shared().googleKeyFile;
}

} // namespace

/// The store accounts' add, edit and remove and the tracked package names and App IDs,
/// through the model with an in-memory keyring: the checks before any change, the names,
/// the selection, the refreshes they start, what is stored and what the keyring holds.
class tst_StoreAccountActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs each private slot as a test, and a slot named with the suffix _data fills the
    // rows for the slot it is named after. The two names must change together, or the test loses
    // its rows.
    void add_data();
    void add();
    void refusedKeyringWriteAddsNothing_data();
    void refusedKeyringWriteAddsNothing();
    void storedListsAreGolden();
    void update_data();
    void update();
    void removeSelectsFirstRemaining_data();
    void removeSelectsFirstRemaining();
    void removeLastLeavesNoSelection();
    void refusedKeyringKeepsTheAccount_data();
    void refusedKeyringKeepsTheAccount();
    void trackedIDs_data();
    void trackedIDs();
    void cardSubmissionReportsOutcome();
};

// `existing` is the store seeded beforehand, empty for none, and `store` is the one added to;
// wherever both are set they are equal. `storedName`, `selectsNew` and `refreshes` describe the
// result of an accepted add. A refused row leaves them at empty, false and 0.
void tst_StoreAccountActions::add_data()
{
    const QString pem = StoreFixtureKeys::shared().appStorePEM;
    const QString keyFile = accountActionKeyFile();
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("store");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("secret");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<bool>("selectsNew");
    QTest::addColumn<int>("refreshes");

    // The blanks and line breaks around the fields are there to be trimmed. The empty name becomes
    // "Team 1" because no team is listed yet, and with nothing selected the new team takes the
    // selection and starts one refresh.
    QTest::newRow("first App Store team is Team 1, selected and refreshed")
        << QString() << u"asc"_s << QString() << u" issuer-9 "_s << u"\nKEY9 "_s << u"\n"_s + pem << true << u"Team 1"_s
        << true << 1;
    QTest::newRow("second App Store team keeps the selection, no refresh")
        << u"asc"_s << u"asc"_s << u"Ops"_s << u"issuer-1"_s << u"KEYB"_s << pem << true << u"Ops"_s << false << 0;
    // Issuer and key ID are compared after trimming: " issuer-1" and "KEYA " become the pair of
    // the seeded team A. The different name does not help, as the name is no part of the
    // comparison.
    QTest::newRow("App Store team with a listed issuer and key ID, trimmed, is refused")
        << u"asc"_s << u"asc"_s << u"Other"_s << u" issuer-1"_s << u"KEYA "_s << pem << false << QString() << false << 0;
    // The comparison respects case, so "ISSUER-1" is a new issuer. One team is listed already,
    // which makes the default name "Team 2".
    QTest::newRow("App Store IDs differing in case are another team")
        << u"asc"_s << u"asc"_s << QString() << u"ISSUER-1"_s << u"KEYA"_s << pem << true << u"Team 2"_s << false << 0;
    QTest::newRow("App Store team without a key is refused")
        << QString() << u"asc"_s << QString() << u"issuer-9"_s << u"KEY9"_s << u" \n\t"_s << false << QString() << false << 0;
    QTest::newRow("App Store team without a key ID is refused")
        << QString() << u"asc"_s << QString() << u"issuer-9"_s << u"  "_s << pem << false << QString() << false << 0;
    // Only a name that is empty as typed gets a number. Three blanks are not empty, so no default
    // is chosen, and trimming afterwards leaves an empty stored name.
    QTest::newRow("a name of blanks is stored empty, not numbered")
        << QString() << u"asc"_s << u"   "_s << u"issuer-9"_s << u"KEY9"_s << pem << true << QString() << true << 1;
    // A new Play account tracks no packages yet, and unlike the first App Store team or Firebase
    // project it starts no refresh. The first AppGallery team below behaves the same way.
    QTest::newRow("first Play team is selected without a refresh")
        << QString() << u"gp"_s << QString() << QString() << QString() << u"\n\n"_s + keyFile << true << u"Team 1"_s << true << 0;
    QTest::newRow("Play key without private_key is refused")
        << QString() << u"gp"_s << QString() << QString() << QString()
        << uR"({"client_email":"deck@example.iam.gserviceaccount.com"})"_s << false << QString() << false << 0;
    // Play has no ID field to compare, and the key itself is not checked against the listed
    // accounts, so the same key may be added again.
    QTest::newRow("the same Play key is a second team")
        << u"gp"_s << u"gp"_s << QString() << QString() << QString() << keyFile << true << u"Team 2"_s << false << 0;
    QTest::newRow("first AppGallery team is selected without a refresh")
        << QString() << u"hw"_s << QString() << u" client-9 "_s << QString() << u" secret "_s << true << u"Team 1"_s << true << 0;
    // The trimmed client ID alone decides: "client-1 " matches the seeded client although name and
    // secret differ.
    QTest::newRow("AppGallery client already listed is refused")
        << u"hw"_s << u"hw"_s << u"Again"_s << u"client-1 "_s << QString() << u"other"_s << false << QString() << false << 0;
    QTest::newRow("AppGallery team without a secret is refused")
        << QString() << u"hw"_s << QString() << u"client-9"_s << QString() << u"  "_s << false << QString() << false << 0;
    QTest::newRow("first Firebase project is Project 1, selected and refreshed")
        << QString() << u"fb"_s << QString() << u" proj-9 "_s << QString() << keyFile << true << u"Project 1"_s << true << 1;
    QTest::newRow("second Firebase project is Project 2, no refresh")
        << u"fb"_s << u"fb"_s << QString() << u"proj-9"_s << QString() << keyFile << true << u"Project 2"_s << false << 0;
    QTest::newRow("Firebase project already listed is refused")
        << u"fb"_s << u"fb"_s << u"Again"_s << u"proj-1"_s << QString() << keyFile << false << QString() << false << 0;
    QTest::newRow("Firebase key that is not JSON is refused")
        << QString() << u"fb"_s << QString() << u"proj-9"_s << QString() << u"not json"_s << false << QString() << false << 0;
}

void tst_StoreAccountActions::add()
{
    QFETCH(QString, existing);
    QFETCH(QString, store);
    QFETCH(QString, name);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, secret);
    QFETCH(bool, accepted);
    QFETCH(QString, storedName);
    QFETCH(bool, selectsNew);
    QFETCH(int, refreshes);
    StoresHarness fixture = accountActionModel(existing);
    StoresFeature &model = fixture.stores();
    const AccountActionStore names = accountActionStore(store);
    // A seeded store lists exactly one account, so an accepted add must leave one more than this
    // and a refused add the same number.
    const qsizetype before = existing.isEmpty() ? 0 : 1;
    // Counting writes catches more than reading the keyring back would: a secret written and then
    // deleted again would also raise the count.
    const int writesBefore = fixture.context->secrets.writeCount();
    // Kept as an optional, so that a selection key that did not exist before must still be missing
    // after a refused add.
    const std::optional<QVariant> selectionBefore = fixture.defaults().value(names.selectionKey);

    const std::optional<QUuid> id = accountActionAdd(model, store, name, first, second, secret);
    // A mismatch ends the test here, so the code for the accepted case dereferences `id` only when
    // it holds a value.
    QCOMPARE(id.has_value(), accepted);
    const QJsonArray stored = accountActionStoredList(fixture, names.listKey);
    if (!accepted) {
        // Every check runs before the first change.
        QCOMPARE(fixture.context->secrets.writeCount(), writesBefore);
        QCOMPARE(stored.size(), before);
        QCOMPARE(fixture.defaults().value(names.selectionKey), selectionBefore);
        // A refresh could start after the add has returned. Settling first gives it the chance to
        // show up before the count is compared with 0.
        AsyncTestSupport::settle();
        QCOMPARE(fixture.count(names.refresh), 0);
        return;
    }
    QCOMPARE(stored.size(), before + 1);
    // New accounts are appended, so the added one is the last entry of the list.
    const QJsonObject added = stored.last().toObject();
    QCOMPARE(added.value(u"id"_s).toString(), storeFixtureUUID(*id));
    QCOMPARE(added.value(u"name"_s).toString(), storedName);
    // The secret is stored without the surrounding blanks: "\n\n" plus the key file ends up as the
    // key file alone, and " secret " as "secret".
    QCOMPARE(accountActionSecret(fixture, names.service, *id), secret.trimmed());
    // Both sides are booleans: in a row with `selectsNew` false the check is that the selection is
    // not the new ID.
    QCOMPARE(fixture.defaults().string(names.selectionKey) == storeFixtureUUID(*id), selectsNew);
    // The first check waits until the expected refresh has started. The second, after settling,
    // catches a surplus one; waiting alone would stop at the first match and miss it.
    if (refreshes > 0)
        QTRY_COMPARE(fixture.count(names.refresh), refreshes);
    AsyncTestSupport::settle();
    QCOMPARE(fixture.count(names.refresh), refreshes);
}

void tst_StoreAccountActions::refusedKeyringWriteAddsNothing_data()
{
    QTest::addColumn<QString>("store");
    QTest::newRow("App Store Connect") << u"asc"_s;
    QTest::newRow("Google Play") << u"gp"_s;
    QTest::newRow("AppGallery") << u"hw"_s;
    QTest::newRow("Firebase") << u"fb"_s;
}

// An account listed without its secret could never sign in: the add is refused instead.
void tst_StoreAccountActions::refusedKeyringWriteAddsNothing()
{
    QFETCH(QString, store);
    StoresHarness fixture = accountActionModel();
    StoresFeature &model = fixture.stores();
    // Set after the model is built, so that the add is the step that meets the locked keyring.
    fixture.context->secrets.setWriteFailure(SecretStatus::locked);
    // Each store needs a secret that passes its own checks: a PEM for App Store Connect, any text
    // for AppGallery, service-account JSON for the other two. With a secret refused by those
    // checks the add would end before it reached the keyring, and the test would prove nothing
    // about a failed write.
    const QString secret = store == u"asc"_s ? StoreFixtureKeys::shared().appStorePEM
        : store == u"hw"_s                   ? u"secret"_s
                                             : accountActionKeyFile();
    QCOMPARE(accountActionAdd(model, store, u"Team"_s, u"id-1"_s, u"key-1"_s, secret), std::nullopt);
    // Checks that the key does not exist at all, which is stricter than an empty list: a list
    // written and then emptied again would fail here.
    QVERIFY(!fixture.defaults().contains(accountActionStore(store).listKey));
    QVERIFY(!fixture.defaults().contains(accountActionStore(store).selectionKey));
}

// Pins the stored JSON of the four stores member by member. Renaming a member such as "issuerID"
// or "packageNames" would leave accounts already saved under the old name unreadable by the new
// one, so a failure here points to a change of the saved format.
void tst_StoreAccountActions::storedListsAreGolden()
{
    StoresHarness fixture = accountActionModel();
    StoresFeature &model = fixture.stores();
    const QString keyFile = accountActionKeyFile();
    const QUuid asc = *accountActionAdd(model, u"asc"_s, u" Apps "_s, u" issuer "_s, u"K1"_s,
                                        StoreFixtureKeys::shared().appStorePEM);
    const QUuid gp = *accountActionAdd(model, u"gp"_s, QString(), {}, {}, keyFile);
    // No account is named in the call: the package goes to the selected one, which is the Play
    // account just added. It is trimmed on the way in, as the expected list shows. The same holds
    // for the App ID below.
    model.googlePlay()->addPackage(u" com.example.app "_s);
    const QUuid hw = *accountActionAdd(model, u"hw"_s, u"Gallery"_s, u"client"_s, {}, u"s"_s);
    model.appGallery()->addAppID(u"101"_s);
    const QUuid fb = *accountActionAdd(model, u"fb"_s, QString(), u"proj"_s, {}, keyFile);

    // Takes `text` by value because it replaces "@ID" with the ID generated in this run. Both
    // sides are compared as parsed JSON, so spacing and the order of members do not matter, while
    // a missing, extra or renamed member does.
    const auto golden = [&](const QString &key, QString text, const QUuid &id) {
        text.replace(u"@ID"_s, storeFixtureUUID(id));
        const QByteArray stored = fixture.defaults().data(key).value_or(QByteArray());
        QCOMPARE(QJsonDocument::fromJson(stored), QJsonDocument::fromJson(text.toUtf8()));
        // The keys as the stored form names them, and nothing of a secret.
        QVERIFY(!stored.contains("BEGIN"));
        QVERIFY(!stored.contains("private_key"));
    };
    golden(u"ascAccounts"_s, uR"([{"id":"@ID","name":"Apps","issuerID":"issuer","keyID":"K1"}])"_s, asc);
    golden(u"gpAccounts"_s, uR"([{"id":"@ID","name":"Team 1","packageNames":["com.example.app"]}])"_s, gp);
    golden(u"hwAccounts"_s, uR"([{"id":"@ID","name":"Gallery","clientID":"client","appIDs":["101"]}])"_s, hw);
    golden(u"fbAccounts"_s, uR"([{"id":"@ID","name":"Project 1","projectID":"proj"}])"_s, fb);
    QCOMPARE(fixture.defaults().string(u"fbSelectedAccount"_s), storeFixtureUUID(fb));
}

// `first` is the issuer ID, client ID or project ID, and Play rows leave it empty. `storedName`
// and `storedField` are what the settings hold afterwards, so refused rows list the seeded values.
// `keyKept` tells whether the old secret must still be in the keyring.
void tst_StoreAccountActions::update_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("secret");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("storedField");
    QTest::addColumn<bool>("keyKept");

    const QString keyFile = accountActionKeyFile();
    QTest::newRow("App Store: empty key keeps the stored one, name trimmed")
        << u"asc"_s << u" Renamed "_s << u" issuer-2"_s << QString() << true << u"Renamed"_s << u"issuer-2"_s << true;
    QTest::newRow("App Store: empty issuer ID is refused")
        << u"asc"_s << u"Renamed"_s << u"  "_s << QString() << false << u"Team KEYA"_s << u"issuer-1"_s << true;
    // "{}" is valid JSON but has none of the members of a service-account key. The edit is all or
    // nothing: a bad key also holds back the new name, which would have been fine by itself.
    QTest::newRow("Play: unreadable key refuses the new name too")
        << u"gp"_s << u"Renamed"_s << QString() << u"{}"_s << false << u"Play"_s << QString() << true;
    // Names are treated differently per store: Play keeps " Renamed " with its blanks, whereas the
    // App Store row above stores "Renamed".
    QTest::newRow("Play: empty key and a name as typed, untrimmed")
        << u"gp"_s << u" Renamed "_s << QString() << QString() << true << u" Renamed "_s << QString() << true;
    // An empty name means no change here, so "Play" stays, while the new key is stored without its
    // leading line break.
    QTest::newRow("Play: a new key replaces the stored one")
        << u"gp"_s << QString() << QString() << u"\n"_s + keyFile << true << u"Play"_s << QString() << false;
    QTest::newRow("AppGallery: client ID trimmed, empty secret kept")
        << u"hw"_s << QString() << u" client-2 "_s << QString() << true << u"Gallery"_s << u"client-2"_s << true;
    QTest::newRow("AppGallery: empty client ID is refused")
        << u"hw"_s << u"Renamed"_s << u" "_s << u"new"_s << false << u"Gallery"_s << u"client-1"_s << true;
    QTest::newRow("Firebase: unreadable key refuses the project ID too")
        << u"fb"_s << QString() << u"proj-2"_s << u"nope"_s << false << u"Project"_s << u"proj-1"_s << true;
    QTest::newRow("Firebase: changed project ID, key kept")
        << u"fb"_s << QString() << u"proj-2"_s << QString() << true << u"Project"_s << u"proj-2"_s << true;
}

// The account edited is the selected one: an accepted edit clears the shown app state and
// refreshes; a refused one changes nothing.
void tst_StoreAccountActions::update()
{
    QFETCH(QString, store);
    QFETCH(QString, name);
    QFETCH(QString, first);
    QFETCH(QString, secret);
    QFETCH(bool, accepted);
    QFETCH(QString, storedName);
    QFETCH(QString, storedField);
    QFETCH(bool, keyKept);
    StoresHarness fixture = accountActionModel(store);
    StoresFeature &model = fixture.stores();
    const AccountActionStore names = accountActionStore(store);
    // The fixture IDs of the accounts that accountActionModel seeds, one per store.
    const QUuid id = store == u"asc"_s ? storeTeamA
        : store == u"gp"_s             ? storePlayAccount
        : store == u"hw"_s             ? storeGalleryAccount
                                       : storeFirebaseAccount;
    // Read before the edit, since rows with `keyKept` compare the secret afterwards with this
    // value. It must exist, or two missing secrets would count as equal.
    const std::optional<QString> keyBefore = accountActionSecret(fixture, names.service, id);
    QVERIFY(keyBefore);
    // Every store gets one shown app, so that the edited store's list has something to lose. An
    // empty list at the end then proves that the edit cleared it.
    model.state()->setAscApps({ASCApp{u"a1"_s, u"Alpha"_s, u"com.example.a1"_s}});
    model.state()->setGpApps({GPApp{u"com.example.one"_s, u"One"_s}});
    model.state()->setHwApps({HWApp{u"101"_s, u"Gallery app"_s}});
    model.state()->setFbApps({FBApp{u"fb1"_s, u"Firebase app"_s, u"ANDROID"_s}});
    // Emptied last, so that the refresh counts below concern the edit and not the set-up.
    fixture.context->traced.clear();

    bool result = false;
    // The App Store call repeats the key ID "KEYA" of the seeded team, so the issuer ID is the
    // only identifier that changes in its rows.
    if (store == u"asc"_s)
        result = QCoro::waitFor(model.appStore()->updateAccount(id, name, first, u"KEYA"_s, secret));
    else if (store == u"gp"_s)
        result = QCoro::waitFor(model.googlePlay()->updateAccount(id, name, secret));
    else if (store == u"hw"_s)
        result = QCoro::waitFor(model.appGallery()->updateAccount(id, name, first, secret));
    else
        result = QCoro::waitFor(model.firebase()->updateAccount(id, name, first, secret));
    QCOMPARE(result, accepted);

    // The edit happens in place: the account keeps its position and its ID, and with the ID the
    // name of its keyring item.
    const QJsonObject stored = accountActionStoredList(fixture, names.listKey).first().toObject();
    QCOMPARE(stored.value(u"id"_s).toString(), storeFixtureUUID(id));
    QCOMPARE(stored.value(u"name"_s).toString(), storedName);
    const QString field = store == u"asc"_s ? u"issuerID"_s : store == u"hw"_s ? u"clientID"_s : u"projectID"_s;
    // Play accounts have no such field, so there is nothing to compare for them.
    if (store != u"gp"_s)
        QCOMPARE(stored.value(field).toString(), storedField.isEmpty() ? stored.value(field).toString() : storedField);
    QCOMPARE(accountActionSecret(fixture, names.service, id), keyKept ? keyBefore : std::optional(secret.trimmed()));
    const bool appsCleared = store == u"asc"_s ? model.state()->ascApps().isEmpty()
        : store == u"gp"_s                     ? model.state()->gpApps().isEmpty()
        : store == u"hw"_s                     ? model.state()->hwApps().isEmpty()
                                               : model.state()->fbApps().isEmpty();
    // Clearing goes hand in hand with acceptance: after a refused edit the app set above must
    // still be shown.
    QCOMPARE(appsCleared, accepted);
    if (accepted)
        QTRY_COMPARE(fixture.count(names.refresh), 1);
    AsyncTestSupport::settle();
    QCOMPARE(fixture.count(names.refresh), accepted ? 1 : 0);
}

void tst_StoreAccountActions::removeSelectsFirstRemaining_data()
{
    QTest::addColumn<bool>("removeSelected");
    QTest::newRow("removing the selected team selects the first remaining") << true;
    QTest::newRow("removing another team changes neither selection nor apps") << false;
}

void tst_StoreAccountActions::removeSelectsFirstRemaining()
{
    QFETCH(bool, removeSelected);
    // Team B, the second in the list, is selected. Removing B must move the selection to A, and
    // removing A must leave it on B, so the two rows expect different teams to be kept.
    StoresHarness fixture([](StoreSetUp &factory) {
        StoresHarness::addTeams(factory, {storeFixtureTeam(storeTeamA, u"KEYA"_s), storeFixtureTeam(storeTeamB, u"KEYB"_s)});
        factory.defaults().set(u"ascSelectedAccount"_s, storeFixtureUUID(storeTeamB));
    });
    StoresFeature &model = fixture.stores();
    model.state()->setAscApps({ASCApp{u"b1"_s, u"Beta"_s, u"com.example.b1"_s}});
    fixture.context->traced.clear();
    const QUuid removed = removeSelected ? storeTeamB : storeTeamA;
    const QUuid kept = removeSelected ? storeTeamA : storeTeamB;

    // The call is not awaited. The list, the selection and the shown apps are compared right after
    // it, so they must have changed by the time it returns; only the keyring item is given time to
    // disappear.
    model.appStore()->removeAccount(removed);
    QCOMPARE(model.state()->ascAccounts().size(), 1);
    QCOMPARE(model.state()->selectedASCAccountID(), kept);
    QCOMPARE(fixture.defaults().string(u"ascSelectedAccount"_s), storeFixtureUUID(kept));
    QCOMPARE(accountActionStoredList(fixture, u"ascAccounts"_s).size(), 1);
    QCOMPARE(model.state()->ascApps().isEmpty(), removeSelected);
    QTRY_VERIFY(!accountActionSecret(fixture, SecretSlots::appStoreConnect.service.toString(), removed));
    // The remaining team's secret must survive, which shows that the deletion is tied to the ID
    // and not to the whole service.
    QVERIFY(accountActionSecret(fixture, SecretSlots::appStoreConnect.service.toString(), kept));
    // Only a changed selection calls for new data. Removing the other team leaves the shown apps
    // valid, so the count must stay at 0.
    if (removeSelected)
        QTRY_COMPARE(fixture.count(u"refreshAppStoreConnect"_s), 1);
    AsyncTestSupport::settle();
    QCOMPARE(fixture.count(u"refreshAppStoreConnect"_s), removeSelected ? 1 : 0);
}

void tst_StoreAccountActions::refusedKeyringKeepsTheAccount_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<SecretStatus>("refusal");
    // Four stores times two refusals give eight rows. The store code is part of each row's name,
    // which keeps the names distinct.
    for (const QString &store : {u"asc"_s, u"gp"_s, u"hw"_s, u"fb"_s}) {
        QTest::addRow("%s, locked keyring", qPrintable(store)) << store << SecretStatus::locked;
        QTest::addRow("%s, no keyring running", qPrintable(store)) << store << SecretStatus::unavailable;
    }
}

// Unlisted with its key still in the keyring, an account could never be removed again: the
// key goes first, and the account only with it.
void tst_StoreAccountActions::refusedKeyringKeepsTheAccount()
{
    QFETCH(QString, store);
    QFETCH(SecretStatus, refusal);
    const AccountActionStore names = accountActionStore(store);
    StoresHarness fixture = accountActionModel(store);
    StoresFeature &model = fixture.stores();
    // The whole array is kept, so the later comparison also notices a changed name or field in the
    // account, not just its absence.
    const QJsonArray listed = accountActionStoredList(fixture, names.listKey);
    QCOMPARE(listed.size(), 1);
    const QString id = listed.first()[u"id"_s].toString();
    const QUuid uuid(id);
    QVERIFY(accountActionSecret(fixture, names.service, uuid));
    // The write failure covers deletions too, which is how the removal below comes to be refused.
    fixture.context->secrets.setWriteFailure(refusal);

    model.removeStoreAccount(store, id);
    // The problem text starts with the store code and a colon, such as "gp:". The refusal is known
    // only after the keyring has answered, so it is polled; the unchanged list is checked after
    // that, when a wrong removal would already have happened.
    QTRY_VERIFY(model.state()->storeAccountRemovalProblem().startsWith(store + u':'));
    QVERIFY(model.state()->storeAccountRemovalProblem().contains(u"keyring"_s));
    QCOMPARE(accountActionStoredList(fixture, names.listKey), listed);
    QCOMPARE(fixture.defaults().string(names.selectionKey), id);
    QVERIFY(accountActionSecret(fixture, names.service, uuid));

    // Once the keyring lets the key go, the same removal goes through and the line clears.
    fixture.context->secrets.setWriteFailure(std::nullopt);
    // Repeated with the same arguments: the refused attempt must leave nothing behind that blocks
    // a second one.
    model.removeStoreAccount(store, id);
    QTRY_COMPARE(accountActionStoredList(fixture, names.listKey).size(), 0);
    QCOMPARE(model.state()->storeAccountRemovalProblem(), QString());
    QVERIFY(!accountActionSecret(fixture, names.service, uuid));
    // The account was the only one, so its selection goes with it and the key is deleted, not set
    // to an empty text.
    QVERIFY(!fixture.defaults().contains(names.selectionKey));
}

void tst_StoreAccountActions::removeLastLeavesNoSelection()
{
    StoresHarness fixture = accountActionModel(u"fb"_s);
    StoresFeature &model = fixture.stores();
    fixture.context->traced.clear();
    model.firebase()->removeAccount(storeFirebaseAccount);
    QCOMPARE(model.state()->selectedFBAccountID(), std::nullopt);
    // The list key stays and holds an empty array, while the selection key disappears. Code that
    // reads the settings therefore meets both a missing list, before the first add, and an empty
    // one.
    QCOMPARE(fixture.defaults().data(u"fbAccounts"_s), QByteArray("[]"));
    QVERIFY(!fixture.defaults().contains(u"fbSelectedAccount"_s));
    QTRY_VERIFY(!accountActionSecret(fixture, SecretSlots::firebase.service.toString(), storeFirebaseAccount));
    AsyncTestSupport::settle();
    // With no account left there is nothing to fetch, so unlike a removal that selects another
    // team this one starts no refresh.
    QCOMPARE(fixture.count(u"refreshFirebaseDistribution"_s), 0);

    // After removing Team 1 of two, an unnamed team is a second "Team 2".
    StoresHarness teams([](StoreSetUp &factory) {
        StoresHarness::addTeams(factory, {ASCAccount{storeTeamA, u"Team 1"_s, u"i"_s, u"A"_s},
                                       ASCAccount{storeTeamB, u"Team 2"_s, u"i"_s, u"B"_s}});
    });
    // The default name counts the listed teams and does not look for a free number: after the
    // removal one team is left, 1 + 1 gives "Team 2", and the remaining team already has that
    // name. Names are thus not unique, and accounts must be told apart by ID.
    teams.stores().appStore()->removeAccount(storeTeamA);
    QVERIFY(accountActionAdd(teams.stores(), u"asc"_s, QString(), u"i"_s, u"C"_s, StoreFixtureKeys::shared().appStorePEM));
    QCOMPARE(teams.state().ascAccounts().last().name, u"Team 2"_s);
}

// The seeded accounts track "com.example.one" and "101". `stored` is the full list expected after
// the add, in order, and `refreshes` is 1 exactly where the list grows.
void tst_StoreAccountActions::trackedIDs_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<int>("refreshes");
    QTest::newRow("package typed with blanks is stored trimmed and refreshes")
        << u"gp"_s << u"  com.example.two \n"_s << QStringList{u"com.example.one"_s, u"com.example.two"_s} << 1;
    QTest::newRow("a listed package changes nothing")
        << u"gp"_s << u"com.example.one"_s << QStringList{u"com.example.one"_s} << 0;
    // Compared with case, like the App Store IDs: "COM.example.one" is not "com.example.one", so
    // it is appended.
    QTest::newRow("the same package in another case is another entry")
        << u"gp"_s << u"COM.example.one"_s << QStringList{u"com.example.one"_s, u"COM.example.one"_s} << 1;
    QTest::newRow("blanks only change nothing") << u"gp"_s << u" \t "_s << QStringList{u"com.example.one"_s} << 0;
    QTest::newRow("App ID appended") << u"hw"_s << u"202"_s << QStringList{u"101"_s, u"202"_s} << 1;
    // Trimming comes before the comparison: " 101" becomes "101", which is listed already.
    QTest::newRow("a listed App ID changes nothing") << u"hw"_s << u" 101"_s << QStringList{u"101"_s} << 0;
}

void tst_StoreAccountActions::trackedIDs()
{
    QFETCH(QString, store);
    QFETCH(QString, typed);
    QFETCH(QStringList, stored);
    QFETCH(int, refreshes);
    StoresHarness fixture = accountActionModel(store);
    StoresFeature &model = fixture.stores();
    const AccountActionStore names = accountActionStore(store);
    fixture.context->traced.clear();

    // Only the store is named, so the entry goes to its selected account. The stored list is read
    // straight afterwards without waiting.
    model.addStoreTrackedID(store, typed);
    const QString listField = store == u"gp"_s ? u"packageNames"_s : u"appIDs"_s;
    QStringList listed;
    for (const QJsonValue &value : accountActionStoredList(fixture, names.listKey).first().toObject().value(listField).toArray())
        listed.append(value.toString());
    QCOMPARE(listed, stored);
    if (refreshes > 0)
        QTRY_COMPARE(fixture.count(names.refresh), refreshes);
    // A refresh still running when the shown app changes below would rightly start again.
    QTRY_VERIFY(!(store == u"gp"_s ? model.state()->gpBusy() : model.state()->hwBusy()));
    AsyncTestSupport::settle();
    QCOMPARE(fixture.count(names.refresh), refreshes);

    // Removal compares exactly: the entry with blanks removes nothing; the shown app's
    // removal clears the shown app state, and neither refreshes.
    const QString first = stored.constFirst();
    // Adding trims but removing does not: " com.example.one" would be a duplicate when added, yet
    // matches no entry here, so the list must stay as it was.
    model.removeStoreTrackedID(store, u" "_s + first);
    QCOMPARE(store == u"gp"_s ? model.googlePlay()->selectedAccount()->packageNames : model.appGallery()->selectedAccount()->appIDs, stored);
    if (store == u"gp"_s) {
        // Makes the entry about to be removed the shown app. Without a selected app beforehand,
        // the later check for nullopt would hold whether or not the removal cleared anything.
        model.state()->setGpApps({GPApp{first, u"One"_s}});
        model.state()->setSelectedGPAppID(first);
    } else {
        model.state()->setHwApps({HWApp{first, u"App"_s}});
        model.state()->setSelectedHWAppID(first);
    }
    model.removeStoreTrackedID(store, first);
    QVERIFY(!(store == u"gp"_s ? model.googlePlay()->selectedAccount()->packageNames : model.appGallery()->selectedAccount()->appIDs).contains(first));
    QCOMPARE(store == u"gp"_s ? model.state()->selectedGPAppID() : model.state()->selectedHWAppID(), std::nullopt);
    AsyncTestSupport::settle();
    // The expected count is still the one from the add, so neither of the two removals may have
    // started a refresh.
    QCOMPARE(fixture.count(names.refresh), refreshes);
}

// The cards' path: each submission ends accepted or refused (a refusal by the checks at once).
void tst_StoreAccountActions::cardSubmissionReportsOutcome()
{
    StoresHarness fixture = accountActionModel(u"hw"_s);
    StoresFeature &model = fixture.stores();
    // An empty second argument asks for a new account, while an account ID asks for an edit. The
    // client "client-1" is seeded already, so this add is refused as a duplicate.
    model.submitStoreAccount(u"hw"_s, QString(), u"Again"_s, u"client-1"_s, QString(), u"secret"_s);
    QTRY_COMPARE(model.state()->storeAccountSubmission(), u"hw:refused"_s);

    // Keeping its own client ID is no duplicate for the edited account, and the empty secret
    // leaves the stored one in place. The expected outcomes alternate between refused and
    // accepted, so no wait can be satisfied by the text of the step before.
    model.submitStoreAccount(u"hw"_s, storeFixtureUUID(storeGalleryAccount), u"Renamed"_s, u"client-1"_s, QString(), {});
    QTRY_COMPARE(model.state()->storeAccountSubmission(), u"hw:accepted"_s);
    QCOMPARE(model.state()->hwAccounts().constFirst().name, u"Renamed"_s);

    // An edit of an account removed meanwhile is refused.
    model.removeStoreAccount(u"hw"_s, storeFixtureUUID(storeGalleryAccount));
    model.submitStoreAccount(u"hw"_s, storeFixtureUUID(storeGalleryAccount), u"Renamed"_s, u"client-1"_s, QString(), {});
    QTRY_COMPARE(model.state()->storeAccountSubmission(), u"hw:refused"_s);
    // The refused edit must not bring the removed account back as a new one.
    QVERIFY(model.state()->hwAccounts().isEmpty());
}

} // namespace StoreAccountActionsTest

// Provides a main function with a QCoreApplication and no GUI, which is enough for the event loops
// behind waitFor and the QTRY macros. The .moc include after it is needed because the Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(StoreAccountActionsTest::tst_StoreAccountActions)
#include "tst_StoreAccountActions.moc"
