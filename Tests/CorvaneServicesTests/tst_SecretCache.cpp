#include "CorvaneServices/Secrets/InMemorySecretBackend.h"
#include "CorvaneServices/Secrets/SecretSlots.h"
#include "CorvaneServices/Secrets/SecretCache.h"

#include "CorvanePlatform/Concurrency/OneShotEvent.h"

#include <QCoro/QCoroTask>
#include <QtTest/QTest>

#include <optional>

using namespace Qt::StringLiterals;
namespace SecretCacheTest {

using State = CachedSecret::State;

namespace {

const QString service = u"com.corvane.native.asc"_s;
const QUuid identifier = QUuid::fromString(u"{0f8fad5b-d9cb-469f-a165-70867728950e}"_s);
const QString identifierText = u"0F8FAD5B-D9CB-469F-A165-70867728950E"_s;
const SecretItem storeItem{service, u"secret-"_s + identifierText};
const QString cacheKey = service + u'|' + identifierText;

/// A store that answers reads only once the test lets it.
class HeldSecretBackend final : public SecretBackend
{
public:
    OneShotEvent answered;
    std::optional<QByteArray> stored;

    QCoro::Task<SecretLookup> read(SecretItem) override
    {
        co_await answered.wait();
        if (!stored)
            co_return SecretLookup{SecretStatus::notFound, {}};
        co_return SecretLookup{SecretStatus::success, *stored};
    }
    QCoro::Task<SecretStatus> write(SecretItem, QByteArray) override { co_return SecretStatus::failed; }
    QCoro::Task<SecretStatus> remove(SecretItem) override { co_return SecretStatus::failed; }
};

CachedSecret cachedValue(const QString &text)
{
    return {State::value, text};
}

} // namespace

class tst_SecretCache : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_backend = std::make_unique<InMemorySecretBackend>();
        m_cache = std::make_unique<SecretCache>();
    }

    void itemAndCacheKeyNamesFollowTheStoredForm()
    {
        const SecretSlot keychain{service, {}, {}};
        QCOMPARE(keychain.item(identifier), storeItem);
        QCOMPARE(keychain.cacheKey(identifier), cacheKey);
        // A slot of one item keeps its account; the cache key drops the account's "secret-".
        QCOMPARE(SecretSlots::cloudflare.item(), (SecretItem{u"com.corvane.native.cloudflare"_s, u"secret-0C5D3C3E-0A2F-5A7A-3B7F-3F1E5B2A0E7E"_s}));
        QCOMPARE(SecretSlots::cloudflare.cacheKey(), u"com.corvane.native.cloudflare|0C5D3C3E-0A2F-5A7A-3B7F-3F1E5B2A0E7E"_s);
        QCOMPARE(SecretSlots::agentModelKey.cacheKey(), u"com.corvane.native.agent|gemini"_s);
        QCOMPARE(SecretCache::key(u"com.corvane.native.agent", u"gemini"), u"com.corvane.native.agent|gemini"_s);
    }

    void firstReadDecidesWhatIsCached_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("stored");
        QTest::addColumn<std::optional<SecretStatus>>("failure");
        QTest::addColumn<std::optional<QString>>("expected");
        QTest::addColumn<CachedSecret>("cachedAfter");

        QTest::newRow("missing item is cached as absent")
            << std::optional<QByteArray>() << std::optional<SecretStatus>() << std::optional<QString>()
            << CachedSecret{State::absent, {}};
        QTest::newRow("stored text is cached")
            << std::optional<QByteArray>("abc") << std::optional<SecretStatus>() << std::optional<QString>(u"abc"_s)
            << cachedValue(u"abc"_s);
        QTest::newRow("text beyond ASCII and a leading byte-order mark are kept")
            << std::optional<QByteArray>("\xEF\xBB\xBFp\xC3\xA4ss") << std::optional<SecretStatus>()
            << std::optional<QString>(u"\uFEFFp\u00E4ss"_s) << cachedValue(u"\uFEFFp\u00E4ss"_s);
        QTest::newRow("bytes that are not UTF-8 are not cached")
            << std::optional<QByteArray>("\xFF\xFEsecret") << std::optional<SecretStatus>() << std::optional<QString>()
            << CachedSecret{};
        QTest::newRow("locked keyring is not cached")
            << std::optional<QByteArray>("abc") << std::optional(SecretStatus::locked) << std::optional<QString>()
            << CachedSecret{};
        QTest::newRow("missing secret service is not cached")
            << std::optional<QByteArray>() << std::optional(SecretStatus::unavailable) << std::optional<QString>()
            << CachedSecret{};
        QTest::newRow("other store failure is not cached")
            << std::optional<QByteArray>("abc") << std::optional(SecretStatus::failed) << std::optional<QString>()
            << CachedSecret{};
    }

    void firstReadDecidesWhatIsCached()
    {
        QFETCH(std::optional<QByteArray>, stored);
        QFETCH(std::optional<SecretStatus>, failure);
        QFETCH(std::optional<QString>, expected);
        QFETCH(CachedSecret, cachedAfter);
        if (stored)
            m_backend->setItem(storeItem, *stored);
        m_backend->setFailure(failure);
        const SecretSlot keychain{service, {}, {}};

        QCOMPARE(QCoro::waitFor(keychain.read(identifier, *m_backend, *m_cache)), expected);
        QCOMPARE(m_backend->readCount(), 1);
        QCOMPARE(m_cache->cached(cacheKey), cachedAfter);

        // A cached answer is final; anything else asks the store again.
        QCOMPARE(QCoro::waitFor(keychain.read(identifier, *m_backend, *m_cache)), expected);
        QCOMPARE(m_backend->readCount(), cachedAfter.state == State::notCached ? 2 : 1);
    }

    void firstReadAfterUnlockingGivesTheSecret()
    {
        m_backend->setItem(storeItem, "abc");
        m_backend->setFailure(SecretStatus::locked);
        const SecretSlot keychain{service, {}, {}};
        QCOMPARE(QCoro::waitFor(keychain.read(identifier, *m_backend, *m_cache)), std::nullopt);

        m_backend->setFailure(std::nullopt);
        QCOMPARE(QCoro::waitFor(keychain.read(identifier, *m_backend, *m_cache)), std::optional(u"abc"_s));
        QCOMPARE(m_cache->cached(cacheKey), cachedValue(u"abc"_s));
    }

    void writtenTextIsStoredAndThenReadFromTheCache_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain text") << u"abc"_s;
        QTest::newRow("blanks are stored as they are") << u"  key \n"_s;
        QTest::newRow("multi-line key file") << u"-----BEGIN PRIVATE KEY-----\nMIGH\u00E9\n-----END PRIVATE KEY-----\n"_s;
    }

    void writtenTextIsStoredAndThenReadFromTheCache()
    {
        QFETCH(QString, text);
        const SecretSlot keychain{service, {}, {}};

        QVERIFY(QCoro::waitFor(keychain.write(identifier, text, *m_backend, *m_cache)));
        QCOMPARE(m_backend->item(storeItem), std::optional(text.toUtf8()));
        QCOMPARE(m_backend->itemCount(), 1);
        QCOMPARE(QCoro::waitFor(keychain.read(identifier, *m_backend, *m_cache)), std::optional(text));
        QCOMPARE(m_backend->readCount(), 0);

        // Writing again replaces the one item.
        QVERIFY(QCoro::waitFor(keychain.write(identifier, u"new"_s, *m_backend, *m_cache)));
        QCOMPARE(m_backend->itemCount(), 1);
        QCOMPARE(QCoro::waitFor(keychain.read(identifier, *m_backend, *m_cache)), std::optional(u"new"_s));
    }

    void writingEmptyTextDeletes_data()
    {
        QTest::addColumn<bool>("itemExists");
        QTest::addColumn<bool>("viaRemove");
        QTest::newRow("existing item, empty text") << true << false;
        QTest::newRow("existing item, remove") << true << true;
        QTest::newRow("no item, empty text") << false << false;
        QTest::newRow("no item, remove") << false << true;
    }

    void writingEmptyTextDeletes()
    {
        QFETCH(bool, itemExists);
        QFETCH(bool, viaRemove);
        const SecretSlot keychain{service, {}, {}};
        if (itemExists)
            QVERIFY(QCoro::waitFor(keychain.write(identifier, u"abc"_s, *m_backend, *m_cache)));

        const bool deleted = viaRemove ? QCoro::waitFor(keychain.remove(identifier, *m_backend, *m_cache))
                                       : QCoro::waitFor(keychain.write(identifier, QString(), *m_backend, *m_cache));
        QVERIFY(deleted);
        QCOMPARE(m_backend->item(storeItem), std::nullopt);
        QCOMPARE(m_cache->cached(cacheKey), (CachedSecret{State::absent, {}}));
        QCOMPARE(QCoro::waitFor(keychain.read(identifier, *m_backend, *m_cache)), std::nullopt);
        QCOMPARE(m_backend->readCount(), 0);
    }

    void failedWriteLeavesStoreAndCacheAsTheyWere_data()
    {
        QTest::addColumn<CachedSecret>("cachedBefore");
        QTest::addColumn<QString>("text");
        QTest::addColumn<SecretStatus>("failure");

        QTest::newRow("not cached, store refuses the add") << CachedSecret{} << u"new"_s << SecretStatus::failed;
        QTest::newRow("cached absent, keyring locked") << CachedSecret{State::absent, {}} << u"new"_s
                                                       << SecretStatus::locked;
        QTest::newRow("cached value, no secret service") << cachedValue(u"old"_s) << u"new"_s
                                                         << SecretStatus::unavailable;
        QTest::newRow("cached value, delete refused") << cachedValue(u"old"_s) << QString() << SecretStatus::failed;
    }

    void failedWriteLeavesStoreAndCacheAsTheyWere()
    {
        QFETCH(CachedSecret, cachedBefore);
        QFETCH(QString, text);
        QFETCH(SecretStatus, failure);
        if (cachedBefore.state == State::value)
            m_backend->setItem(storeItem, cachedBefore.value.toUtf8());
        if (cachedBefore.state != State::notCached)
            m_cache->set(cacheKey, cachedBefore.state == State::value ? std::optional(cachedBefore.value) : std::nullopt);
        const std::optional<QByteArray> storedBefore = m_backend->item(storeItem);
        m_backend->setWriteFailure(failure);

        const SecretSlot keychain{service, {}, {}};
        QVERIFY(!QCoro::waitFor(keychain.write(identifier, text, *m_backend, *m_cache)));
        QCOMPARE(m_cache->cached(cacheKey), cachedBefore);
        QCOMPARE(m_backend->item(storeItem), storedBefore);
    }

    void slotCopiesAndTemporariesShareOneCache()
    {
        // A call made through a temporary value must not depend on it after it is gone.
        QCoro::Task<bool> write = SecretSlot{service, {}, {}}.write(identifier, u"abc"_s, *m_backend, *m_cache);
        QVERIFY(QCoro::waitFor(std::move(write)));
        const SecretSlot copy = SecretSlot{service, {}, {}};
        QCOMPARE(QCoro::waitFor(copy.read(identifier, *m_backend, *m_cache)), std::optional(u"abc"_s));
        QCOMPARE(m_backend->readCount(), 0);
    }

    void plainAccountStoresShareTheCache()
    {
        const SecretItem agentItem{u"com.corvane.native.agent"_s, u"gemini"_s};
        const QString agentKey = SecretCache::key(agentItem.service, agentItem.account);
        m_backend->setItem(agentItem, "key-1");
        QCOMPARE(QCoro::waitFor(m_cache->read(agentKey, agentItem, *m_backend)), std::optional(u"key-1"_s));
        // Such a store writes its own item and then updates the entry; reads see the change.
        m_backend->setItem(agentItem, "key-2");
        m_cache->set(agentKey, u"key-2"_s);
        QCOMPARE(QCoro::waitFor(m_cache->read(agentKey, agentItem, *m_backend)), std::optional(u"key-2"_s));
        QCOMPARE(m_backend->readCount(), 1);
    }

    void cacheGoneWhileTheStoreAnswers_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("stored");
        QTest::newRow("a secret") << std::optional<QByteArray>("abc");
        QTest::newRow("no secret") << std::optional<QByteArray>();
    }

    void cacheGoneWhileTheStoreAnswers()
    {
        QFETCH(std::optional<QByteArray>, stored);
        HeldSecretBackend backend;
        backend.stored = stored;
        QCoro::Task<std::optional<QString>> read = m_cache->read(cacheKey, storeItem, backend);
        m_cache.reset(); // its owner went away while the keyring was asked
        backend.answered.set();
        const std::optional<QString> expected = stored ? std::optional(QString::fromUtf8(*stored)) : std::nullopt;
        QCOMPARE(QCoro::waitFor(std::move(read)), expected);
    }

private:
    std::unique_ptr<InMemorySecretBackend> m_backend;
    std::unique_ptr<SecretCache> m_cache;
};

} // namespace SecretCacheTest

QTEST_GUILESS_MAIN(SecretCacheTest::tst_SecretCache)
#include "tst_SecretCache.moc"
