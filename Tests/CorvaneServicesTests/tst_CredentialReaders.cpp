/*
 * Checks that each credential reader asks the secret store for exactly its own item and goes
 * through the shared cache. The table wraps readers of different shapes in one function type, so a
 * single slot can take each of them through a stored, a missing and a locked secret. Item names
 * and cache keys are spelled out in full, because a changed name would no longer find secrets
 * stored under the old one. The smart home credentials are tested apart, as they combine two items
 * and are complete only with both.
 */
#include "CorvaneServices/Secrets/InMemorySecretBackend.h"
#include "CorvaneServices/Secrets/SecretSlots.h"
#include "CorvaneServices/Secrets/TuyaCredentials.h"

#include <QCoro/QCoroTask>
#include <QtTest/QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace CredentialReadersTest {

namespace {

const QUuid account = QUuid::fromString(u"{0f8fad5b-d9cb-469f-a165-70867728950e}"_s);
// The item name carries the UUID in capitals and without braces, whereas QUuid itself prints lower
// case.
const QString accountItem = u"secret-0F8FAD5B-D9CB-469F-A165-70867728950E"_s;

using Reader = std::function<QCoro::Task<std::optional<QString>>(SecretBackend &, SecretCache &)>;

} // namespace

class tst_CredentialReaders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsItsOwnItemOnceThroughTheCache_data();
    void readsItsOwnItemOnceThroughTheCache();
    void smartHomeNeedsBothItems_data();
    void smartHomeNeedsBothItems();
};

void tst_CredentialReaders::readsItsOwnItemOnceThroughTheCache_data()
{
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("itemAccount");
    QTest::addColumn<QString>("cacheKey");

    // Binds the test account, so that a slot that needs an account fits the Reader signature. The
    // slot is captured by copy and doesn't depend on the reference passed in.
    const auto perAccount = [](const SecretSlot &slot) {
        return Reader([slot](SecretBackend &backend, SecretCache &cache) { return slot.read(account, backend, cache); });
    };
    // For slots whose account is built in, so that read takes no account.
    const auto fixed = [](const SecretSlot &slot) {
        return Reader([slot](SecretBackend &backend, SecretCache &cache) { return slot.read(backend, cache); });
    };
    // A cache key is the service, a bar and the bare UUID, without the "secret-" prefix of the
    // item name.
    const QString accountKey = u"|0F8FAD5B-D9CB-469F-A165-70867728950E"_s;

    QTest::newRow("App Store Connect key of an account")
        << perAccount(SecretSlots::appStoreConnect) << u"com.corvane.native.asc"_s << accountItem
        << u"com.corvane.native.asc"_s + accountKey;
    QTest::newRow("Google Play key of an account")
        << perAccount(SecretSlots::googlePlay) << u"com.corvane.native.googleplay"_s << accountItem
        << u"com.corvane.native.googleplay"_s + accountKey;
    QTest::newRow("AppGallery secret of an account")
        << perAccount(SecretSlots::appGallery) << u"com.corvane.native.huawei"_s << accountItem
        << u"com.corvane.native.huawei"_s + accountKey;
    QTest::newRow("Firebase key of an account")
        << perAccount(SecretSlots::firebase) << u"com.corvane.native.firebase"_s << accountItem
        << u"com.corvane.native.firebase"_s + accountKey;
    // From here on the expected account is a constant of the slot, not the test account above.
    QTest::newRow("analytics key, fixed account")
        << fixed(SecretSlots::googleAnalytics) << u"com.corvane.native.google-analytics"_s
        << u"secret-6A1B8C2E-4F3D-4E5A-9B7C-1D2E3F4A5B6C"_s
        << u"com.corvane.native.google-analytics|6A1B8C2E-4F3D-4E5A-9B7C-1D2E3F4A5B6C"_s;
    QTest::newRow("revenue token, fixed account")
        << fixed(SecretSlots::polar) << u"com.corvane.native.polar"_s
        << u"secret-3C5D7E9F-1A2B-4C3D-8E9F-0A1B2C3D4E5F"_s
        << u"com.corvane.native.polar|3C5D7E9F-1A2B-4C3D-8E9F-0A1B2C3D4E5F"_s;
    QTest::newRow("Cloudflare token, fixed account")
        << fixed(SecretSlots::cloudflare) << u"com.corvane.native.cloudflare"_s
        << u"secret-0C5D3C3E-0A2F-5A7A-3B7F-3F1E5B2A0E7E"_s
        << u"com.corvane.native.cloudflare|0C5D3C3E-0A2F-5A7A-3B7F-3F1E5B2A0E7E"_s;
    QTest::newRow("Meta token, fixed account")
        << fixed(SecretSlots::metaAds) << u"com.corvane.native.meta-ads"_s
        << u"secret-9B0C1D2E-3F4A-4B5C-8D6E-7F8A9B0C1D2E"_s
        << u"com.corvane.native.meta-ads|9B0C1D2E-3F4A-4B5C-8D6E-7F8A9B0C1D2E"_s;
    // This slot uses a plain word as its account: no prefix and no UUID, and the same word appears
    // in the cache key.
    QTest::newRow("delivery token under its plain account name")
        << Reader([](SecretBackend &backend, SecretCache &cache) {
               return SecretSlots::jiraEmail.read(backend, cache);
           })
        << u"com.corvane.native.delivery"_s << u"jiraEmail"_s << u"com.corvane.native.delivery|jiraEmail"_s;
}

void tst_CredentialReaders::readsItsOwnItemOnceThroughTheCache()
{
    QFETCH(Reader, reader);
    QFETCH(QString, service);
    QFETCH(QString, itemAccount);
    QFETCH(QString, cacheKey);

    // Stored: found, cached under its key, and the store is asked once.
    InMemorySecretBackend backend;
    // Each of the three cases has its own store and cache, since an answer remembered from one
    // would hide the next.
    SecretCache cache;
    // The two bytes c3 a9 are one character in UTF-8. Decoding them as Latin-1 would give two and
    // fail the comparison.
    backend.setItem({service, itemAccount}, "s3cr\xc3\xa9t"_ba);
    QCOMPARE(QCoro::waitFor(reader(backend, cache)), std::optional<QString>(u"s3cr\u00e9t"_s));
    QCOMPARE(QCoro::waitFor(reader(backend, cache)), std::optional<QString>(u"s3cr\u00e9t"_s));
    // One entry after two reads: the second was answered by the cache. The outer parentheses keep
    // the commas inside the braces from splitting the macro's arguments.
    QCOMPARE(backend.readItems(), (QList<SecretItem>{{service, itemAccount}}));
    QCOMPARE(cache.cached(cacheKey), (CachedSecret{CachedSecret::State::value, u"s3cr\u00e9t"_s}));

    // Missing: none, remembered as absent.
    InMemorySecretBackend empty;
    SecretCache emptyCache;
    QVERIFY(!QCoro::waitFor(reader(empty, emptyCache)));
    QVERIFY(!QCoro::waitFor(reader(empty, emptyCache)));
    // Absence is cached as well, so the second read doesn't reach the store.
    QCOMPARE(empty.readCount(), 1);
    QCOMPARE(emptyCache.cached(cacheKey).state, CachedSecret::State::absent);

    // A locked keyring: none, and nothing cached, so a later read asks again.
    InMemorySecretBackend locked;
    SecretCache lockedCache;
    locked.setFailure(SecretStatus::locked);
    QVERIFY(!QCoro::waitFor(reader(locked, lockedCache)));
    // notCached differs from the absent state above: a locked store doesn't tell whether the item
    // exists, so nothing may be remembered.
    QCOMPARE(lockedCache.cached(cacheKey).state, CachedSecret::State::notCached);
}

void tst_CredentialReaders::smartHomeNeedsBothItems_data()
{
    QTest::addColumn<bool>("clientStored");
    QTest::addColumn<bool>("secretStored");

    QTest::newRow("both") << true << true;
    QTest::newRow("client identifier only") << true << false;
    QTest::newRow("secret only") << false << true;
    QTest::newRow("neither") << false << false;
}

void tst_CredentialReaders::smartHomeNeedsBothItems()
{
    QFETCH(bool, clientStored);
    QFETCH(bool, secretStored);

    InMemorySecretBackend backend;
    SecretCache cache;
    const QString service = u"com.corvane.native.tuya"_s;
    // The two item names differ only in the last digit of their first group, 20 against 21, so
    // they are easily mixed up.
    if (clientStored)
        backend.setItem({service, u"secret-5A1C7E20-3B4D-4F6A-8C9E-0D1F2A3B4C5D"_s}, "client"_ba);
    if (secretStored)
        backend.setItem({service, u"secret-5A1C7E21-3B4D-4F6A-8C9E-0D1F2A3B4C5D"_s}, "hidden"_ba);

    // The stored values differ, so a reader that swapped the two items would fail in the row with
    // both.
    const std::optional<TuyaCredentials> read = QCoro::waitFor(TuyaCredentials::read(backend, cache));
    if (clientStored && secretStored)
        QVERIFY(read == (TuyaCredentials{u"client"_s, u"hidden"_s}));
    else
        QVERIFY(!read);
    // Both items are asked either way, so both are known to the cache afterwards.
    QCOMPARE(backend.readCount(), 2);
}

} // namespace CredentialReadersTest

QTEST_GUILESS_MAIN(CredentialReadersTest::tst_CredentialReaders)
#include "tst_CredentialReaders.moc"
