/*
 * Drives the Quran reader feature from outside and checks its state, its stored settings, the
 * files it keeps and the requests it sends. The reader... functions compute predictable texts from
 * surah and ayah numbers, and both the server's replies and the expected values come from them. A
 * ReaderFixture joins a feature to temporary settings, a temporary cache folder and fake players,
 * while one HTTPS server is shared by the whole test class. That server must be listening before a
 * fixture asks for its address, and its routes and request log are renewed before each test.
 */
#include "CorvaneFeatures/Quran/QuranFeature.h"

#include "FakeStreamPlayer.h"
#include "FeatureTestContext.h"
#include "LoopbackHttpServer.h"
#include "ReadOnlyStateCheck.h"
#include "ScaledWaits.h"
#include "TestCertificateAuthority.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Quran/QuranCache.h"
#include "CorvaneServices/Quran/QuranOfflineStore.h"
#include "CorvaneServices/Quran/QuranService.h"

#include <QCoro/QCoroTask>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtNetwork/QSslConfiguration>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace QuranFeatureTest {

namespace {

using Position = std::pair<qint64, qint64>;

/// The texts the reader's server holds: surah 1 has 7 ayahs on page 1, surah 2 has 8 on
/// pages 2 and 3, surah 114 has 6 on page 604, every other surah 5 on a page of its own.
qint64 readerAyahCount(qint64 surah)
{
    return surah == 1 ? 7 : surah == 2 ? 8 : surah == 114 ? 6 : 5;
}

// Surah 2 turns its page between ayahs 4 and 5, which the paging tests rely on. The made-up pages
// run from 103 for surah 3 to 213 for surah 113, so they meet neither pages 1 to 3 nor page 604.
qint64 readerPage(qint64 surah, qint64 ayah)
{
    return surah == 1 ? 1 : surah == 2 ? (ayah <= 4 ? 2 : 3) : surah == 114 ? 604 : 100 + surah;
}

/// Global numbers: the two first surahs as in the Quran, the others made up but in range.
qint64 readerGlobal(qint64 surah, qint64 ayah)
{
    // Surah 2 ends at 7 + 8 = 15 and surah 3 starts at 20 + 15 + 1 = 36. Later surahs advance by
    // 5, the ayah count of all but the last, so no two ayahs share a number; the highest is 20 +
    // 570 + 6 = 596.
    return surah == 1 ? ayah : surah == 2 ? 7 + ayah : 20 + surah * 5 + ayah;
}

// The text carries its own surah and ayah, so comparing it tells exactly which ayah the reader
// shows and whether a new surah's text has replaced the old one.
QString readerArabic(qint64 surah, qint64 ayah)
{
    return u"آية %1:%2"_s.arg(surah).arg(ayah);
}

QString readerTranslation(qint64 surah, qint64 ayah)
{
    return u"Verse %1:%2"_s.arg(surah).arg(ayah);
}

// A count below 114 gives the incomplete lists that the surah list test stores and serves. The
// full list agrees with readerAyahCount, so lengths learnt from it match those of the served
// texts.
QList<QuranSurah> readerSurahs(qsizetype count = 114)
{
    QList<QuranSurah> surahs;
    for (qint64 number = 1; number <= count; ++number)
        surahs.append(QuranSurah{.number = number, .name = u"سورة %1"_s.arg(number),
                                 .englishName = u"Name %1"_s.arg(number),
                                 .englishNameTranslation = u"Meaning %1"_s.arg(number),
                                 .numberOfAyahs = readerAyahCount(number), .revelationType = u"Meccan"_s});
    return surahs;
}

// Used three ways: encoded as the server's reply, written to disk as a stored entry, and compared
// with what is read back.
QuranSurahDetail readerSurah(qint64 surah)
{
    QuranSurahDetail detail{.number = surah, .englishName = u"Name %1"_s.arg(surah),
                            .englishNameTranslation = u"Meaning %1"_s.arg(surah),
                            .numberOfAyahs = readerAyahCount(surah), .ayahs = {}};
    for (qint64 ayah = 1; ayah <= readerAyahCount(surah); ++ayah)
        detail.ayahs.append(QuranAyah{.number = readerGlobal(surah, ayah), .numberInSurah = ayah,
                                      .text = readerArabic(surah, ayah), .page = readerPage(surah, ayah)});
    return detail;
}

// The stored form of a translation, a map from the ayah's number in its surah to the text.
// translationReply holds the same texts in the form the service sends.
QuranTranslationText readerTranslations(qint64 surah)
{
    QuranTranslationText translation;
    for (qint64 ayah = 1; ayah <= readerAyahCount(surah); ++ayah)
        translation.texts.insert(ayah, readerTranslation(surah, ayah));
    return translation;
}

/// The service's envelope around a value in its stored form.
LoopbackResponse readerReply(const QByteArray &data)
{
    // The data goes in unescaped, so it has to be complete JSON already.
    return LoopbackResponse::json(R"({"code":200,"status":"OK","data":)" + data + "}");
}

// The service sends a translation as an array of ayah objects, not as the map that
// QuranTranslationText holds, so the reply is assembled here instead of being encoded from
// readerTranslations. The texts are inserted without escaping, which works because "Verse 2:1" and
// its like contain no quotes or backslashes.
LoopbackResponse translationReply(qint64 surah)
{
    QByteArray ayahs;
    for (qint64 ayah = 1; ayah <= readerAyahCount(surah); ++ayah) {
        if (!ayahs.isEmpty())
            ayahs += ',';
        ayahs += R"({"number":)" + QByteArray::number(readerGlobal(surah, ayah)) + R"(,"numberInSurah":)"
            + QByteArray::number(ayah) + ",\"text\":\"" + readerTranslation(surah, ayah).toUtf8() + "\"}";
    }
    return readerReply(R"({"ayahs":[)" + ayahs + "]}");
}

/// Every surah's text and its English translation; the surah list only when `list` is given.
void serveReader(LoopbackHttpServer &server, std::optional<QList<QuranSurah>> list)
{
    for (qint64 surah = 1; surah <= 114; ++surah) {
        server.route("GET", u"/v1/surah/%1/quran-uthmani"_s.arg(surah),
                     readerReply(Json::encodeBytes(readerSurah(surah))));
        server.route("GET", u"/v1/surah/%1/en.asad"_s.arg(surah), translationReply(surah));
    }
    if (list)
        server.route("GET", u"/v1/surah"_s, readerReply(Json::encodeBytes(*list)));
}

/// The Quran feature on a text client that talks to `server`, an offline copy in a folder of
/// its own and players that are fakes the test drives; `settings` are written before it reads
/// them.
struct ReaderFixture {
    // Members are built in this order and destroyed in reverse. The folder must exist before the
    // offline store takes its path, and the feature comes last so that it goes first, while the
    // services its callbacks refer to are still alive.
    QTemporaryDir cache;
    FeatureTestContext context;
    // Pointers to players handed over to the feature, which own nothing here. The list also shows
    // whether a player has been made at all.
    QList<FakeStreamPlayer *> players;
    QuranService service;
    QuranOfflineStore offline;
    std::unique_ptr<QuranFeature> feature;

    explicit ReaderFixture(const LoopbackHttpServer &server,
                           const std::function<void(SettingsStore &)> &settings = {})
        : service(server.url(), server.url())
        , offline(cache.path())
    {
        if (settings)
            settings(defaults());
        // The callbacks capture this fixture by address, so it has to stay where it was built for
        // as long as the feature lives.
        feature = std::make_unique<QuranFeature>(context.context(), QuranServices{
            .text = [this]() -> QuranService & { return service; },
            .offline = [this]() -> QuranOfflineStore & { return offline; },
            .makePlayer = [this] {
                auto player = std::make_unique<FakeStreamPlayer>();
                players.append(player.get());
                return player;
            },
        });
        // Loading comes after the settings callback has run. Values a test writes later are not
        // part of what the feature starts from.
        feature->load(SettingsReader(defaults()));
    }

    [[nodiscard]] QuranFeature &quran() const { return *feature; }
    [[nodiscard]] QuranState &state() const { return *feature->state(); }
    [[nodiscard]] SettingsStore &defaults() const { return *context.settings; }
    // The path of a cache entry: its key with ".json" added, as in "surah-2.json".
    [[nodiscard]] QString file(const QString &key) const { return cache.filePath(key + u".json"_s); }
    [[nodiscard]] Position position() const
    {
        return {state().quranSurahNumber(), state().quranAyahNumber()};
    }

    // Runs the event loop until the coroutine has finished, so the state can be checked directly
    // afterwards.
    void loadText() const { QCoro::waitFor(quran().loadQuranAyah()); }
    void loadList() const { QCoro::waitFor(quran().loadQuranSurahList()); }
    /// Selects a surah and ayah and waits until the reader shows that ayah.
    [[nodiscard]] bool open(qint64 surah, qint64 ayah) const
    {
        // Selecting only starts the load, hence the wait. The text alone is not enough to wait
        // for: requiring an idle reader as well keeps a load still under way from disturbing the
        // checks that follow.
        quran().selectQuranSurah(surah, ayah);
        return TestWait::until([&] {
            return state().quranArabic() == readerArabic(surah, ayah) && !state().quranBusy();
        });
    }
    [[nodiscard]] QVariant setting(const QString &key) const { return defaults().value(key).value_or(QVariant()); }
    // An absent setting gives an invalid QVariant and so 0 here, which cannot be told from a
    // stored 0. Use contains() on the store where that difference matters.
    [[nodiscard]] qint64 stored(const QString &key) const { return setting(key).toLongLong(); }
};

} // namespace

/// The Quran feature's operations, against a real HTTPS text server on 127.0.0.1, a real
/// offline folder and a fake player.
class tst_QuranFeature : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Without a valid authority there is no certificate to serve with, so the whole class
        // stops here with the reason. The client configuration has to be the default before any
        // fixture connects, or the TLS handshake would be refused.
        QVERIFY2(m_authority.isValid(), qPrintable(m_authority.errorString()));
        // This program alone trusts the test authority.
        QSslConfiguration::setDefaultConfiguration(m_authority.clientConfiguration());
        QVERIFY(m_server.listenTls(m_authority));
    }

    void init()
    {
        // Runs before every test and every data row. Tests replace routes with 404, 503 or altered
        // replies on the shared server, and registering the full set again keeps those from
        // reaching the next test. Clearing the log lets request counts start from 0.
        serveReader(m_server, readerSurahs());
        m_server.clearRequests();
    }

    void loading_data()
    {
        QTest::addColumn<QByteArray>("storedText"); // "" none, "valid", or the bytes of a broken file
        QTest::addColumn<bool>("storedTranslation");
        QTest::addColumn<QStringList>("requests");

        const QString text = u"/v1/surah/2/quran-uthmani"_s;
        const QString translation = u"/v1/surah/2/en.asad"_s;
        QTest::newRow("nothing stored: one request for each, both written") << QByteArray() << false
                                                                             << QStringList{text, translation};
        QTest::newRow("both stored: no request") << QByteArray("valid") << true << QStringList{};
        QTest::newRow("translation missing: only it is fetched") << QByteArray("valid") << false
                                                                  << QStringList{translation};
        // The translation is stored here, yet both requests are expected: when the text has to be
        // fetched, the translation is fetched with it. Compare the row above, where a readable
        // text leaves just the translation to ask for.
        QTest::newRow("broken text file: read as absent and fetched again")
            << QByteArray(R"({"number":2,"ayahs":[{"numberInSurah")") << true << QStringList{text, translation};
    }

    void loading()
    {
        QFETCH(QByteArray, storedText);
        QFETCH(bool, storedTranslation);
        QFETCH(QStringList, requests);

        ReaderFixture f(m_server, [](SettingsStore &s) { s.set(u"quranSurahNumber"_s, 2); });
        // A second view of the fixture's folder, used to put entries there before the load and to
        // read them back after it.
        const QuranCache disk(f.cache.path());
        if (storedText == "valid") {
            disk.write(readerSurah(2), u"surah-2");
        } else if (!storedText.isEmpty()) {
            QFile broken(f.file(u"surah-2"_s));
            QVERIFY(broken.open(QIODevice::WriteOnly));
            broken.write(storedText);
        }
        if (storedTranslation)
            disk.write(readerTranslations(2), u"en.asad-2");
        // Attached before the load, so that even a busy state that comes and goes within it is
        // counted.
        QSignalSpy busy(&f.state(), &QuranState::quranBusyChanged);

        f.loadText();

        QStringList paths;
        for (const LoopbackRequest &request : m_server.requests())
            paths.append(request.path);
        // The order in which the two requests arrive is not part of what is checked, so both lists
        // are sorted.
        paths.sort();
        requests.sort();
        QCOMPARE(paths, requests);
        QCOMPARE(f.state().quranArabic(), readerArabic(2, 1));
        QCOMPARE(f.state().quranTranslation(), readerTranslation(2, 1));
        QCOMPARE(f.state().quranMushafPage(), std::optional<qint64>(2));
        QCOMPARE(f.state().quranBusy(), false);
        QCOMPARE(f.state().quranError(), std::nullopt);
        // Served from disk, the reader never shows a busy state.
        QCOMPARE(busy.isEmpty(), requests.isEmpty());
        // What arrived is kept under the entries' own names, readable again.
        QTRY_COMPARE(disk.read<QuranSurahDetail>(u"surah-2"), std::optional(readerSurah(2)));
        QTRY_COMPARE(disk.read<QuranTranslationText>(u"en.asad-2"), std::optional(readerTranslations(2)));
        // The listing is sorted by name, so the translation comes first. Any further file left in
        // the folder would make this fail.
        QCOMPARE(QDir(f.cache.path()).entryList(QDir::Files), (QStringList{u"en.asad-2.json"_s, u"surah-2.json"_s}));
    }

    void offlineFailure()
    {
        ReaderFixture f(m_server, [](SettingsStore &s) { s.set(u"quranSurahNumber"_s, 3); });
        // Just the Arabic text fails; the translation route still answers. Even so the reader
        // shows the error, goes idle and leaves no entry behind, so a later load cannot take the
        // failure for a stored surah.
        m_server.route("GET", u"/v1/surah/3/quran-uthmani"_s, LoopbackResponse{.status = 503});
        f.loadText();
        QCOMPARE(f.state().quranArabic(), QString());
        QCOMPARE(f.state().quranBusy(), false);
        QCOMPARE(f.state().quranError(),
                 u"Couldn't load Surah 3 — check your connection. Surahs you've opened before work offline."_s);
        QVERIFY(!QFile::exists(f.file(u"surah-3"_s)));
    }

    void repeatedAyahNumbers()
    {
        ReaderFixture f(m_server, [](SettingsStore &s) { s.set(u"quranSurahNumber"_s, 4); });
        // The ayahs are now numbered 1, 1, 3, 4, 5, and the second has neither a page nor a global
        // number. Its text is still "4:2", so the checks below can tell it from the first.
        QuranSurahDetail repeated = readerSurah(4);
        repeated.ayahs[1].numberInSurah = 1;
        repeated.ayahs[1].page.reset();
        repeated.ayahs[1].number.reset();
        m_server.route("GET", u"/v1/surah/4/quran-uthmani"_s, readerReply(Json::encodeBytes(repeated)));
        f.loadText();
        // The first of the two ayahs numbered 1 is the one shown; the page lists both as sent.
        QCOMPARE(f.state().quranArabic(), readerArabic(4, 1));
        QCOMPARE(f.state().quranMushafPage(), std::optional<qint64>(104));
        // All 5 ayahs are listed, including the one without a page, and ayah 3 can still be
        // reached by its number.
        QCOMPARE(f.state().quranPage().size(), repeated.ayahs.size());
        QVERIFY(f.open(4, 3));
    }

    void surahList_data()
    {
        QTest::addColumn<qsizetype>("stored");  // entries in the offline list; 0 for none
        QTest::addColumn<qsizetype>("served");  // entries the service sends
        QTest::addColumn<qsizetype>("shown");
        QTest::addColumn<bool>("error");

        // QTest requires a value's type to match its column's exactly, hence the qsizetype casts.
        // In all four rows a list counts only when it has 114 entries, so shown is either 114 or
        // 0.
        QTest::newRow("served list shown and kept") << qsizetype(0) << qsizetype(114) << qsizetype(114) << false;
        QTest::newRow("stored list shown, served one of 113 ignored") << qsizetype(114) << qsizetype(113)
                                                                      << qsizetype(114) << false;
        QTest::newRow("nothing stored, 113 served: error") << qsizetype(0) << qsizetype(113) << qsizetype(0) << true;
        QTest::newRow("stored list of 113 ignored") << qsizetype(113) << qsizetype(113) << qsizetype(0) << true;
    }

    void surahList()
    {
        QFETCH(qsizetype, stored);
        QFETCH(qsizetype, served);
        QFETCH(qsizetype, shown);
        QFETCH(bool, error);

        ReaderFixture f(m_server);
        const QuranCache disk(f.cache.path());
        if (stored)
            disk.write(readerSurahs(stored), u"surahs");
        // Replaces the full list that init() has routed with one of the row's length.
        m_server.route("GET", u"/v1/surah"_s, readerReply(Json::encodeBytes(readerSurahs(served))));

        f.loadList();

        QCOMPARE(f.state().quranSurahs().size(), shown);
        QCOMPARE(f.state().quranError().has_value(), error);
        // One request even when a complete stored list is there: that list is shown, but the
        // service is asked all the same.
        QCOMPARE(m_server.requests().size(), 1);
        // A complete reply ends up on disk. An incomplete one leaves the entry at its earlier
        // length, and value_or turns an absent entry into 0 to match a row that stored nothing.
        if (served == 114)
            QTRY_COMPARE(disk.read<QList<QuranSurah>>(u"surahs"), std::optional(readerSurahs()));
        else
            QCOMPARE(disk.read<QList<QuranSurah>>(u"surahs").value_or(QList<QuranSurah>()).size(), stored);
        // Loaded once, the list is not asked for again.
        f.loadList();
        // After a success the second call sends nothing, so the total stays 1. After a failure the
        // list is still empty and is asked for again, making 2.
        QCOMPARE(m_server.requests().size(), shown ? 1 : 2);
    }

    void storedAyahBeyondTheSurah()
    {
        ReaderFixture f(m_server, [](SettingsStore &s) { s.set(u"quranAyahNumber"_s, 300); });
        f.loadText();
        // With no stored surah the reader starts at surah 1, which has 7 ayahs. Once its text has
        // given that length, ayah 300 becomes 7, and the corrected number is written back to the
        // settings too.
        QCOMPARE(f.position(), Position(1, 7));
        QCOMPARE(f.stored(u"quranAyahNumber"_s), 7LL);
        QCOMPARE(f.state().quranArabic(), readerArabic(1, 7));
    }

    void translationEdition()
    {
        ReaderFixture f(m_server);
        f.loadText();
        // Set before the edition changes, because the change itself starts the fetch.
        m_server.route("GET", u"/v1/surah/1/en.sahih"_s, LoopbackResponse{.status = 404});
        m_server.clearRequests();
        f.quran().setQuranTranslationEdition(QuranTranslation::sahih);
        // The old edition's text goes at once; the Arabic stays.
        QCOMPARE(f.state().quranTranslation(), QString());
        QCOMPARE(f.state().quranArabic(), readerArabic(1, 1));
        QCOMPARE(f.setting(u"quranTranslation"_s).toString(), u"en.sahih"_s);
        // Waiting for the request first keeps the idle check below from passing before the fetch
        // has begun. The count of 1 also shows that the Arabic text is not fetched again.
        QTRY_COMPARE(m_server.requests().size(), 1);
        QTRY_COMPARE(f.state().quranBusy(), false);
        // A translation that cannot be fetched leaves its place empty and is no error, unlike an
        // Arabic text that fails.
        QCOMPARE(f.state().quranTranslation(), QString());
        QCOMPARE(f.state().quranError(), std::nullopt);
    }

    void navigation_data()
    {
        QTest::addColumn<bool>("list");
        QTest::addColumn<qint64>("surah");
        QTest::addColumn<qint64>("ayah");
        QTest::addColumn<QString>("action");
        QTest::addColumn<qint64>("argument");
        QTest::addColumn<qint64>("expectedSurah");
        QTest::addColumn<qint64>("expectedAyah");

        // The rows in this loop run with and without the surah list, since a surah's length can
        // come from the list or from its loaded text. The results agree except for the verse of
        // the day, which goes to a surah whose text is not loaded yet.
        for (const bool list : {true, false}) {
            const char *with = list ? "with the list" : "without the list";
            // A page step lands on the first ayah of the target page: from 2:2 on page 2 forward
            // to 2:5, where page 3 begins, and in the next row from 2:6 back to 2:1.
            QTest::addRow("page forward within the surah, %s", with)
                << list << 2LL << 2LL << u"page"_s << 1LL << 2LL << 5LL;
            QTest::addRow("page back within the surah, %s", with)
                << list << 2LL << 6LL << u"page"_s << -1LL << 2LL << 1LL;
            // Crossing back into the surah before lands on its last ayah, 1:7, and not on the
            // start of its page. Crossing forward lands on ayah 1.
            QTest::addRow("page back from surah 2 to the last ayah of 1, %s", with)
                << list << 2LL << 3LL << u"page"_s << -1LL << 1LL << 7LL;
            QTest::addRow("page forward from surah 1 to 2, %s", with)
                << list << 1LL << 7LL << u"page"_s << 1LL << 2LL << 1LL;
            // At either end of the Quran the step does nothing at all: the position stays at 1:4
            // and does not move to the start of the page.
            QTest::addRow("page back before surah 1, %s", with)
                << list << 1LL << 4LL << u"page"_s << -1LL << 1LL << 4LL;
            QTest::addRow("page forward past surah 114, %s", with)
                << list << 114LL << 6LL << u"page"_s << 1LL << 114LL << 6LL;
            // A step of 0 goes to the start of the current page, so 2:6 becomes 2:5.
            QTest::addRow("page step of 0, %s", with) << list << 2LL << 6LL << u"page"_s << 0LL << 2LL << 5LL;
            QTest::addRow("surah 0, %s", with) << list << 2LL << 3LL << u"surah"_s << 0LL << 2LL << 3LL;
            QTest::addRow("surah 115, %s", with) << list << 2LL << 3LL << u"surah"_s << 115LL << 2LL << 3LL;
            QTest::addRow("another surah, %s", with) << list << 2LL << 3LL << u"surah"_s << 3LL << 3LL << 1LL;
            // A chosen ayah outside the surah is refused and the position stays, whereas a stored
            // one that is too large is lowered to the last ayah.
            QTest::addRow("ayah beyond the surah, %s", with) << list << 1LL << 3LL << u"ayah"_s << 8LL << 1LL << 3LL;
            QTest::addRow("ayah 0, %s", with) << list << 1LL << 3LL << u"ayah"_s << 0LL << 1LL << 3LL;
            // 24 April 2026 is day 114: surah 1, and day 24 limited to its length when known.
            QTest::addRow("verse of the day, %s", with)
                << list << 2LL << 3LL << u"day"_s << 54LL << 1LL << (list ? 7LL : 1LL);
        }
        // 1 March 2026 is day 60: surah 60 × 7 mod 114 + 1.
        QTest::addRow("verse of the day on the first day of the fixture")
            << true << 2LL << 3LL << u"day"_s << 0LL << 79LL << 1LL;
    }

    void navigation()
    {
        QFETCH(bool, list);
        QFETCH(qint64, surah);
        QFETCH(qint64, ayah);
        QFETCH(QString, action);
        QFETCH(qint64, argument);
        QFETCH(qint64, expectedSurah);
        QFETCH(qint64, expectedAyah);

        // Has to be in place before the fixture is used, so that the list stays unavailable for
        // the whole row.
        if (!list)
            m_server.route("GET", u"/v1/surah"_s, LoopbackResponse{.status = 404});
        // Starting elsewhere, so the start is selected and stored like any other surah.
        ReaderFixture f(m_server, [](SettingsStore &s) { s.set(u"quranSurahNumber"_s, 50); });
        if (list)
            f.loadList();
        QVERIFY(f.open(surah, ayah));
        QCOMPARE(f.position(), std::pair(surah, ayah));

        if (action == u"page") {
            f.quran().stepQuranPage(argument);
        } else if (action == u"surah") {
            f.quran().selectQuranSurah(argument);
        } else if (action == u"ayah") {
            f.quran().selectQuranAyah(argument);
        } else {
            // The clock counts in seconds and the argument in days. From 1 March, 54 days lead to
            // 24 April, day 60 + 54 = 114 of the year; 114 × 7 leaves no remainder modulo 114,
            // which gives surah 1.
            f.context.clock.advance(double(argument) * 86400);
            f.quran().goToQuranVerseOfDay();
        }

        // A new surah settles once its text is there (a too large ayah then drops to the last).
        QTRY_COMPARE(f.state().quranArabic(), readerArabic(expectedSurah, expectedAyah));
        QCOMPARE(f.position(), std::pair(expectedSurah, expectedAyah));
        QCOMPARE(f.stored(u"quranSurahNumber"_s), expectedSurah);
        QCOMPARE(f.stored(u"quranAyahNumber"_s), expectedAyah);
        QCOMPARE(f.state().quranMushafPage(), std::optional(readerPage(expectedSurah, expectedAyah)));
    }

    void positionAndSettings()
    {
        ReaderFixture f(m_server);
        // There is no position before a text has loaded. At 2:8 the global number is 7 + 8 = 15,
        // and the result is its share of 6236 in percent, about 0.24.
        QCOMPARE(f.quran().quranPosition(), std::nullopt);
        QVERIFY(f.open(2, 8));
        QCOMPARE(f.quran().quranPosition(), std::optional(15.0 / 6236.0 * 100.0));

        f.quran().updateQuranFontSize(50);
        // Sizes are held between 18 and 46, and the limited value is what gets stored, not the one
        // asked for.
        QCOMPARE(f.state().quranFontSize(), 46.0);
        QCOMPARE(f.setting(u"quranFontSize"_s).toDouble(), 46.0);
        f.quran().updateQuranFontSize(10);
        QCOMPARE(f.setting(u"quranFontSize"_s).toDouble(), 18.0);
    }

    void recitation()
    {
        ReaderFixture f(m_server);
        // Builds the address expected for a recording. It takes the global ayah number, which in
        // surah 1 equals the number within the surah.
        const auto address = [this](qint64 global, const char *reciter = "ar.alafasy") {
            return m_server.url(u"/quran/audio/128/%1/%2.mp3"_s.arg(QLatin1StringView(reciter)).arg(global));
        };

        // Before the surah's text, there is nothing to recite.
        f.quran().toggleQuranRecitation();
        QCOMPARE(f.state().quranError(), u"Recitation isn't available until this surah has loaded."_s);
        // A player is made only when there is something to recite, so a refused start leaves the
        // list empty.
        QVERIFY(f.players.isEmpty());
        QCOMPARE(f.state().quranPlaying(), false);

        QVERIFY(f.open(1, 6));
        f.quran().toggleQuranRecitation();
        QCOMPARE(f.players.size(), 1);
        FakeStreamPlayer &player = *f.players.first();
        // The fake keeps every source it was given, so the length of this list tells a fresh load
        // from a resumed item.
        QCOMPARE(player.sources, QList<QUrl>{address(6)});
        QVERIFY(player.playing);
        QCOMPARE(f.state().quranPlaying(), true);

        // The end of an ayah recites the next.
        Q_EMIT player.ended(player.current);
        QTRY_COMPARE(f.position(), Position(1, 7));
        QCOMPARE(player.sources.last(), address(7));
        QCOMPARE(f.stored(u"quranAyahNumber"_s), 7LL);
        QCOMPARE(f.state().quranArabic(), readerArabic(1, 7));

        // A late end of the ayah before changes nothing.
        Q_EMIT player.ended(player.current - 1);
        // Lets pending events run, so that a reaction to the late signal would show before the
        // count is checked. The two sources are those of ayahs 6 and 7.
        QTest::qWait(0);
        QCOMPARE(player.sources.size(), 2);

        // The end of the surah's last ayah ends the recitation, and the next surah does not start.
        Q_EMIT player.ended(player.current);
        QTRY_COMPARE(f.state().quranPlaying(), false);
        // Item 0 means that no item is loaded. The checks below use it to tell a stopped
        // recitation from a paused one, which keeps its item.
        QCOMPARE(player.current, StreamPlayer::Item(0));
        QCOMPARE(f.position(), Position(1, 7));

        // Closing the reader pauses and keeps the item; play then resumes it.
        f.quran().toggleQuranRecitation();
        // The finished recitation left no item to resume, so play loads ayah 7 again as a new
        // source.
        QCOMPARE(player.sources.last(), address(7));
        const qsizetype loaded = player.sources.size();
        // The first toggle opens the reader and the second closes it; it is the closing that
        // pauses.
        f.quran().toggleQuranExpanded();
        f.quran().toggleQuranExpanded();
        QCOMPARE(f.state().quranExpanded(), false);
        QCOMPARE(f.state().quranPlaying(), false);
        QVERIFY(!player.playing);
        QVERIFY(player.current != 0);
        f.quran().toggleQuranRecitation();
        QVERIFY(player.playing);
        QCOMPARE(player.sources.size(), loaded);

        // Another reciter restarts the ayah in its voice.
        f.quran().setQuranReciter(QuranReciter::reciterB);
        QCOMPARE(player.sources.last(), address(7, "ar.husary"));
        QCOMPARE(f.setting(u"quranReciter"_s).toString(), u"ar.husary"_s);
        QVERIFY(player.playing);

        // A recording that cannot play stops the recitation with a sentence.
        player.fail();
        QTRY_COMPARE(f.state().quranPlaying(), false);
        QVERIFY(f.state().quranError().has_value());
        QCOMPARE(player.current, StreamPlayer::Item(0));

        // Another surah drops the item.
        f.quran().toggleQuranRecitation();
        // The failure dropped the item but does not block another try: play starts the ayah
        // afresh.
        QVERIFY(player.playing);
        f.quran().selectQuranSurah(2);
        // Checked without waiting, so the old recitation has to stop within the selection itself
        // and not when surah 2's text arrives.
        QCOMPARE(f.state().quranPlaying(), false);
        QCOMPARE(player.current, StreamPlayer::Item(0));
    }

    void bookmarks()
    {
        ReaderFixture f(m_server, [](SettingsStore &s) {
            s.set(u"quranBookmarks"_s, QStringList{u"2:255"_s, u"1:1"_s, u"2:255"_s});
            s.set(u"quranSurahNumber"_s, 2);
            s.set(u"quranAyahNumber"_s, 255);
        });
        // No text is loaded in this test, so ayah 255 stays as stored although the served surah 2
        // has just 8 ayahs. Loading the text would lower it to 8 and change the key.
        QCOMPARE(f.quran().quranCurrentKey(), u"2:255"_s);
        QVERIFY(f.quran().isQuranAyahBookmarked());
        f.quran().toggleQuranBookmark();
        // One toggle removes the bookmark completely even though the settings held it twice.
        // Toggling again puts it at the front, before 1:1.
        QCOMPARE(f.state().quranBookmarks(), QList<QString>{u"1:1"_s});
        QCOMPARE(f.setting(u"quranBookmarks"_s).toStringList(), QStringList{u"1:1"_s});
        f.quran().toggleQuranBookmark();
        QCOMPARE(f.setting(u"quranBookmarks"_s).toStringList(), (QStringList{u"2:255"_s, u"1:1"_s}));

        // A feature made from those settings has the same bookmarks.
        ReaderFixture again(m_server, [&](SettingsStore &s) {
            s.set(u"quranBookmarks"_s, f.setting(u"quranBookmarks"_s));
        });
        QCOMPARE(again.state().quranBookmarks(), (QList<QString>{u"2:255"_s, u"1:1"_s}));
    }

    void bookmarkKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("title");
        QTest::addColumn<qint64>("surah"); // where opening it goes; 0 when it opens nothing
        QTest::addColumn<qint64>("ayah");

        // A key is split at its colons and pieces that are no numbers are dropped; exactly two
        // numbers must remain. "x:1:2" therefore means 1:2, and "::+3::4" gives 3:4 in its title,
        // while "1:2:3" and "7" are shown as they stand and open nothing.
        QTest::newRow("surah and ayah") << u"2:5"_s << u"Surah 2 2:5"_s << 2LL << 5LL;
        QTest::newRow("three numbers") << u"1:2:3"_s << u"1:2:3"_s << 0LL << 0LL;
        QTest::newRow("a piece that is no number") << u"x:1:2"_s << u"Surah 1 1:2"_s << 1LL << 2LL;
        QTest::newRow("empty pieces and a sign") << u"::+3::4"_s << u"Surah 3 3:4"_s << 3LL << 4LL;
        QTest::newRow("one number") << u"7"_s << u"7"_s << 0LL << 0LL;
        // The title is formed without a check of the range; opening the key is what refuses surah
        // 115.
        QTest::newRow("surah out of range") << u"115:1"_s << u"Surah 115 115:1"_s << 0LL << 0LL;
    }

    void bookmarkKeys()
    {
        QFETCH(QString, key);
        QFETCH(QString, title);
        QFETCH(qint64, surah);
        QFETCH(qint64, ayah);

        // No row leads to surah 9, so a position still at 9:1 shows that the key opened nothing.
        ReaderFixture f(m_server, [](SettingsStore &s) { s.set(u"quranSurahNumber"_s, 9); });
        QCOMPARE(f.quran().quranBookmarkTitle(key), title);
        f.quran().openQuranBookmark(key);
        if (!surah) {
            QCOMPARE(f.position(), Position(9, 1));
            return;
        }
        QTRY_COMPARE(f.state().quranArabic(), readerArabic(surah, ayah));
        QCOMPARE(f.position(), std::pair(surah, ayah));
    }

    void bookmarkTitleWithTheList()
    {
        ReaderFixture f(m_server);
        f.loadList();
        // The list supplies the name that otherwise reads "Surah 2". The ayah is not held against
        // the surah's length, so 255 stays in the title.
        QCOMPARE(f.quran().quranBookmarkTitle(u"2:255"_s), u"Name 2 2:255"_s);
    }

    void copying()
    {
        ReaderFixture f(m_server, [](SettingsStore &s) { s.set(u"quranSurahNumber"_s, 2); });
        f.quran().copyQuranAyah();
        // With neither text nor list loaded, the copy is just the reference line with an empty
        // name after the dot. Once both are there, the Arabic and the translation come before it
        // on lines of their own.
        QCOMPARE(QGuiApplication::clipboard()->text(), u"Quran 2:1 · "_s);
        f.loadList();
        QVERIFY(f.open(2, 3));
        f.quran().copyQuranAyah();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 readerArabic(2, 3) + u'\n' + readerTranslation(2, 3) + u"\nQuran 2:3 · Name 2"_s);
    }

    void readsItsSettings()
    {
        ReaderFixture f(m_server, [](SettingsStore &s) {
            s.set(u"quranTranslation"_s, u"en.sahih"_s);
            s.set(u"quranReciter"_s, u"ar.husary"_s);
            s.set(u"quranTheme"_s, u"parchment"_s);
            s.set(u"quranSurahNumber"_s, 200);
            s.set(u"quranAyahNumber"_s, 0);
            s.set(u"quranFontSize"_s, 60);
        });
        QCOMPARE(f.state().quranTranslationEdition(), QuranTranslation::sahih);
        QCOMPARE(f.state().quranReciter(), QuranReciter::reciterB);
        QCOMPARE(f.state().quranDarkPage(), false);
        // Numbers out of range are brought to the nearest valid one while the settings are read:
        // surah 200 becomes 114, ayah 0 becomes 1 and font size 60 becomes 46.
        QCOMPARE(f.position(), Position(114, 1));
        QCOMPARE(f.state().quranFontSize(), 46.0);
        // As views read them: the choices as their raw texts.
        QCOMPARE(f.state().property("quranTranslationEdition"), QVariant(u"en.sahih"_s));
        QCOMPARE(f.state().property("quranReciter"), QVariant(u"ar.husary"_s));

        // An empty store: the defaults, the page dark.
        ReaderFixture empty(m_server);
        QCOMPARE(empty.state().quranTranslationEdition(), QuranTranslation::english);
        QCOMPARE(empty.state().quranReciter(), QuranReciter::reciterA);
        QCOMPARE(empty.state().quranDarkPage(), true);
        QCOMPARE(empty.position(), Position(1, 1));
        // Starting from defaults must not write them, so the store stays empty until something is
        // chosen.
        QVERIFY(empty.defaults().keys().isEmpty());
    }

    void readingChoices()
    {
        ReaderFixture f(m_server);
        f.quran().setQuranDarkPage(false);
        QCOMPARE(f.setting(u"quranTheme"_s), QVariant(u"parchment"_s));
        // With the key removed, any write by the next call would put it back, which is how a
        // needless write is noticed.
        f.defaults().remove(u"quranTheme"_s);
        // The same page colours again store nothing.
        f.quran().setQuranDarkPage(false);
        QVERIFY(!f.defaults().contains(u"quranTheme"_s));
        f.quran().setQuranDarkPage(true);
        QCOMPARE(f.setting(u"quranTheme"_s), QVariant(u"dark"_s));

        // The section's choices by raw text; a text naming none changes nothing.
        f.quran().chooseQuranReciter(u"ar.husary"_s);
        QCOMPARE(f.state().quranReciter(), QuranReciter::reciterB);
        f.quran().chooseQuranReciter(u"nobody"_s);
        QCOMPARE(f.state().quranReciter(), QuranReciter::reciterB);
        f.quran().chooseQuranTranslation(u"fr.hamidullah"_s);
        QCOMPARE(f.state().quranTranslationEdition(), QuranTranslation::english);
        // The edition in use was never stored, so the absent key proves that the unknown text was
        // not written either.
        QVERIFY(!f.defaults().contains(u"quranTranslation"_s));
    }

    void openingAndClosing()
    {
        ReaderFixture f(m_server);
        QSignalSpy written(f.feature.get(), &QuranFeature::quranExpandedWritten);
        QSignalSpy changed(&f.state(), &QuranState::quranExpandedChanged);
        QSignalSpy panel(f.feature.get(), &QuranFeature::panelExpansionRequested);

        // Its own value again: nobody is told of a change, yet the panel lays out.
        f.quran().setQuranExpanded(false);
        // quranExpandedWritten follows each assignment, even of the same value, while
        // quranExpandedChanged follows real changes. Assigning closed to a closed reader also
        // starts no load.
        QCOMPARE(written.count(), 1);
        QCOMPARE(changed.count(), 0);
        QVERIFY(m_server.requests().isEmpty());

        // Opened from the section at today's verse: the list and the text load, the panel opens.
        f.quran().openQuranReader(true);
        QCOMPARE(f.state().quranExpanded(), true);
        QCOMPARE(panel.count(), 1);
        QCOMPARE(written.count(), 2);
        // Opening returns before its loads are done, so the list and the text are waited for. The
        // fixture's clock makes the verse of the day 79:1.
        QTRY_COMPARE(f.state().quranSurahs().size(), 114);
        QTRY_VERIFY(!f.state().quranArabic().isEmpty());
        QCOMPARE(f.position(), f.quran().quranVerseOfDay());
        // Opening an open reader keeps it open and asks for the panel again.
        f.quran().openQuranReader(false);
        QCOMPARE(f.state().quranExpanded(), true);
        QCOMPARE(panel.count(), 2);
        f.quran().toggleQuranExpanded();
        QCOMPARE(f.state().quranExpanded(), false);
        // Two changes in all, the first opening and the closing; the second opening added none.
        QCOMPARE(changed.count(), 2);
    }

    void viewsCannotAssignTheState()
    {
        ReaderFixture f(m_server);
        ReadOnlyStateCheck::assignFromView(&f.state(), "QuranState", "state.quranAyahNumber = 5");
        QCOMPARE(f.state().quranAyahNumber(), 1);
    }

private:
    // Shared by all tests of the class and declared before the server, so the authority outlives
    // it.
    TestCertificateAuthority m_authority;
    LoopbackHttpServer m_server;
};

} // namespace QuranFeatureTest

// The clipboard used in the copying test needs a GUI application object, which this macro creates
// when the program is built with Qt GUI.
QTEST_MAIN(QuranFeatureTest::tst_QuranFeature)
#include "tst_QuranFeature.moc"
