#include "ModelUnderTest.h"

#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace LinksAndNotesTest {

namespace {

/// Keeps its pictures in a folder of the test; answers web links with a titled preview and
/// counts every fetch.
class ScriptedLinkPreviews final : public LinkPreviewService
{
public:
    explicit ScriptedLinkPreviews(const QString &directory) : LinkPreviewService(directory) { }

    QCoro::Task<std::optional<LinkPreview>> fetch(QUrl url) override
    {
        fetched.append(url);
        if (url.scheme() != "https"_L1 && url.scheme() != "http"_L1)
            co_return std::nullopt;
        co_return LinkPreview{.title = url.host(), .imageFile = cacheName(url), .fetchedAt = fetchedAt};
    }

    QList<QUrl> fetched;
    /// 2026-03-01 09:30 UTC: 794,050,200 seconds after the start of 2001.
    QDateTime fetchedAt = FakeAppModelFactory::origin();
};

/// A model whose previews come from ScriptedLinkPreviews.
struct LinksFixture {
    QTemporaryDir folder;
    ScriptedLinkPreviews *previews = nullptr;
    ModelUnderTest test{[this](FakeAppModelFactory &factory) {
        auto made = std::make_unique<ScriptedLinkPreviews>(folder.path());
        previews = made.get();
        factory.linkPreviews = std::move(made);
    }};
    AppModel &model = *test.model;

    [[nodiscard]] SettingsStore &store() const { return model.defaults(); }
    [[nodiscard]] QStringList storedLinks() const { return store().stringList(u"shortcutLinks"_s).value_or(QStringList{u"<absent>"_s}); }
};

QUrl link(const QString &text)
{
    return QUrl(text);
}

QList<QUrl> links(const QStringList &texts)
{
    QList<QUrl> result;
    for (const QString &text : texts)
        result.append(QUrl(text));
    return result;
}

QStringList texts(const QList<QUrl> &urls)
{
    QStringList result;
    for (const QUrl &url : urls)
        result.append(url.toString());
    return result;
}

} // namespace

class tst_LinksAndNotes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addingKeepsTheNewestTwenty_data();
    void addingKeepsTheNewestTwenty();
    void clipboardLinkIsAddedAndOtherTextRefused_data();
    void clipboardLinkIsAddedAndOtherTextRefused();
    void blankTitleRemovesTheTitle();
    void groupsListLinksInTheListOrder();
    void removingPrunesGroupsTitlesAndPreview();
    void removingWithoutPreviewLeavesStoredPreviewsAlone();
    void previewsAreFetchedOnceAndStoredAsTheyCome();
    void openingHandsOnlyWebAndMailLinksOn_data();
    void openingHandsOnlyWebAndMailLinksOn();
    void copiedLinkIsItsAbsoluteText();

    void notesKeepTheNewestDistinctFifty_data();
    void notesKeepTheNewestDistinctFifty();
    void removingAMissingNoteStillWrites();
    void clearingRemovesTheKey();
};

void tst_LinksAndNotes::addingKeepsTheNewestTwenty_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("after");

    QStringList twenty;
    for (int index = 1; index <= 20; ++index)
        twenty.append(u"https://site%1.example/"_s.arg(index));
    QTest::newRow("21st drops the oldest") << twenty << QStringList{u"https://new.example/"_s}
                                           << (QStringList{u"https://new.example/"_s} + twenty.first(19));
    QTest::newRow("present moves to the front")
        << QStringList{u"https://a.example/"_s, u"https://b.example/"_s, u"https://c.example/"_s}
        << QStringList{u"https://c.example/"_s}
        << QStringList{u"https://c.example/"_s, u"https://a.example/"_s, u"https://b.example/"_s};
    QTest::newRow("in turn, the last first")
        << QStringList{u"https://old.example/"_s} << QStringList{u"https://a.example/"_s, u"https://b.example/"_s}
        << QStringList{u"https://b.example/"_s, u"https://a.example/"_s, u"https://old.example/"_s};
    QTest::newRow("trailing slash is another link")
        << QStringList{u"https://a.example/x"_s} << QStringList{u"https://a.example/x/"_s}
        << QStringList{u"https://a.example/x/"_s, u"https://a.example/x"_s};
    QTest::newRow("nothing added still stores") << QStringList{u"https://a.example/"_s} << QStringList{}
                                                << QStringList{u"https://a.example/"_s};
}

void tst_LinksAndNotes::addingKeepsTheNewestTwenty()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, added);
    QFETCH(QStringList, after);
    LinksFixture fixture;
    fixture.model.setShortcuts(links(before));
    fixture.model.setWorkspaceMessage(u"earlier"_s);

    fixture.model.addShortcuts(links(added));

    QCOMPARE(texts(fixture.model.shortcuts()), after);
    QCOMPARE(fixture.storedLinks(), after);
    QCOMPARE(fixture.model.workspaceMessage(), std::nullopt);
}

void tst_LinksAndNotes::clipboardLinkIsAddedAndOtherTextRefused_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("bare domain") << u"example.com/page"_s << QStringList{u"https://example.com/page"_s};
    QTest::newRow("full link") << u"https://news.example/a?b=1"_s << QStringList{u"https://news.example/a?b=1"_s};
    QTest::newRow("prose") << u"call me later"_s << QStringList{};
    QTest::newRow("local file") << u"file:///etc/passwd"_s << QStringList{};
    QTest::newRow("empty") << QString() << QStringList{};
}

void tst_LinksAndNotes::clipboardLinkIsAddedAndOtherTextRefused()
{
    QFETCH(QString, clipboard);
    QFETCH(QStringList, after);
    LinksFixture fixture;
    QGuiApplication::clipboard()->setText(clipboard);

    const bool added = fixture.model.addShortcutFromClipboard();

    QCOMPARE(added, !after.isEmpty());
    QCOMPARE(texts(fixture.model.shortcuts()), after);
    if (after.isEmpty()) {
        QCOMPARE(fixture.model.workspaceMessage(), u"Copy a link first — the clipboard holds no URL."_s);
        QVERIFY(!fixture.store().contains(u"shortcutLinks"_s));
    }
}

void tst_LinksAndNotes::blankTitleRemovesTheTitle()
{
    LinksFixture fixture;
    const QUrl page = link(u"https://a.example/"_s);
    fixture.model.renameShortcut(page, u"  Daily read \n"_s);
    QCOMPARE(fixture.model.shortcutTitles().value(u"https://a.example/"_s), u"Daily read"_s);
    QCOMPARE(fixture.store().map(u"shortcutTitles"_s)->value(u"https://a.example/"_s).toString(), u"Daily read"_s);

    fixture.model.renameShortcut(page, u" \t\n"_s);
    QVERIFY(fixture.model.shortcutTitles().isEmpty());
    QCOMPARE(fixture.store().map(u"shortcutTitles"_s), QVariantMap());
}

void tst_LinksAndNotes::groupsListLinksInTheListOrder()
{
    LinksFixture fixture;
    fixture.model.setShortcuts(links({u"https://a.example/"_s, u"https://b.example/"_s, u"https://c.example/"_s}));
    ShortcutGroup group;
    group.name = u"Work"_s;
    group.urls = {u"https://c.example/"_s, u"https://gone.example/"_s, u"https://a.example/"_s};
    fixture.model.setShortcutGroups({group});

    QCOMPARE(texts(fixture.model.shortcutsIn(group)), (QStringList{u"https://a.example/"_s, u"https://c.example/"_s}));
    QCOMPARE(texts(fixture.model.ungroupedShortcuts()), QStringList{u"https://b.example/"_s});
}

void tst_LinksAndNotes::removingPrunesGroupsTitlesAndPreview()
{
    LinksFixture fixture;
    fixture.model.addShortcuts(links({u"https://keep.example/"_s, u"https://drop.example/"_s}));
    QTRY_COMPARE(fixture.model.linkPreviews().size(), 2);
    const QString picture = fixture.folder.filePath(LinkPreviewService::cacheName(link(u"https://drop.example/"_s)));
    QFile file(picture);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    ShortcutGroup first;
    first.name = u"One"_s;
    first.urls = {u"https://drop.example/"_s};
    ShortcutGroup second;
    second.name = u"Two"_s;
    second.urls = {u"https://keep.example/"_s, u"https://drop.example/"_s};
    fixture.model.setShortcutGroups({first, second});
    fixture.model.renameShortcut(link(u"https://drop.example/"_s), u"Dropped"_s);

    fixture.model.removeShortcut(link(u"https://drop.example/"_s));

    QCOMPARE(fixture.storedLinks(), QStringList{u"https://keep.example/"_s});
    QVERIFY(fixture.model.shortcutTitles().isEmpty());
    QCOMPARE(fixture.model.shortcutGroups().size(), 2);
    QCOMPARE(fixture.model.shortcutGroups().at(0).name, u"One"_s);
    QCOMPARE(fixture.model.shortcutGroups().at(0).urls, QList<QString>());
    QCOMPARE(fixture.model.shortcutGroups().at(1).urls, QList<QString>{u"https://keep.example/"_s});
    const auto groups = Json::decodeBytes<QList<ShortcutGroup>>(*fixture.store().data(u"shortcutGroups"_s));
    QVERIFY(groups);
    QCOMPARE(groups.value(), fixture.model.shortcutGroups());
    QCOMPARE(fixture.model.linkPreviews().keys(), QList<QString>{u"https://keep.example/"_s});
    const auto stored = Json::decodeBytes<QMap<QString, LinkPreview>>(*fixture.store().data(u"linkPreviews"_s));
    QVERIFY(stored);
    QCOMPARE(stored.value().keys(), QList<QString>{u"https://keep.example/"_s});
    QVERIFY(!QFile::exists(picture));
}

void tst_LinksAndNotes::removingWithoutPreviewLeavesStoredPreviewsAlone()
{
    LinksFixture fixture;
    fixture.model.setShortcuts(links({u"https://a.example/"_s, u"https://b.example/"_s}));
    fixture.model.setLinkPreviews({{u"https://a.example/"_s, LinkPreview{.title = u"A"_s, .fetchedAt = fixture.previews->fetchedAt}}});

    fixture.model.removeShortcut(link(u"https://b.example/"_s));

    QVERIFY(!fixture.store().contains(u"linkPreviews"_s));
    QCOMPARE(fixture.model.linkPreviews().size(), 1);
    QCOMPARE(fixture.storedLinks(), QStringList{u"https://a.example/"_s});
}

void tst_LinksAndNotes::previewsAreFetchedOnceAndStoredAsTheyCome()
{
    LinksFixture fixture;
    fixture.model.addShortcuts(links({u"https://a.example/"_s, u"myapp://open"_s}));
    QTRY_COMPARE(fixture.previews->fetched.size(), 2);
    AsyncTestSupport::settle();

    // The stored form: members named by the link, dates in seconds since 2001, absent ones left out.
    const QJsonObject stored = QJsonDocument::fromJson(*fixture.store().data(u"linkPreviews"_s)).object();
    QCOMPARE(stored.keys(), QStringList{u"https://a.example/"_s});
    const QJsonObject preview = stored.value(u"https://a.example/"_s).toObject();
    QCOMPARE(preview.value(u"title"_s).toString(), u"a.example"_s);
    QCOMPARE(preview.value(u"fetchedAt"_s).toDouble(), 794050200.0);

    // A link with a preview is not fetched again; one without is, on every later add.
    fixture.previews->fetched.clear();
    fixture.model.addShortcuts(links({u"https://b.example/"_s}));
    QTRY_COMPARE(fixture.previews->fetched.size(), 2);
    AsyncTestSupport::settle();
    QCOMPARE(texts(fixture.previews->fetched), (QStringList{u"https://b.example/"_s, u"myapp://open"_s}));
    QCOMPARE(fixture.model.linkPreviews().size(), 2);
}

void tst_LinksAndNotes::openingHandsOnlyWebAndMailLinksOn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("opens");

    QTest::newRow("https") << u"https://a.example/page"_s << true;
    QTest::newRow("http") << u"http://a.example/"_s << true;
    QTest::newRow("mailto") << u"mailto:me@a.example"_s << true;
    QTest::newRow("smb share") << u"smb://server/share"_s << false;
    QTest::newRow("custom scheme") << u"myapp://do-something"_s << false;
    QTest::newRow("javascript") << u"javascript:alert(1)"_s << false;
}

void tst_LinksAndNotes::openingHandsOnlyWebAndMailLinksOn()
{
    QFETCH(QString, text);
    QFETCH(bool, opens);
    LinksFixture fixture;
    const QUrl url = link(text);

    fixture.model.openShortcut(url);

    QCOMPARE(fixture.test.factory->openedLinks, opens ? QList<QUrl>{url} : QList<QUrl>());
    if (opens)
        QCOMPARE(fixture.model.workspaceMessage(), std::nullopt);
    else
        QCOMPARE(fixture.model.workspaceMessage(), LinkOpener::message(LinkOpener::Error::notAllowed));
}

void tst_LinksAndNotes::copiedLinkIsItsAbsoluteText()
{
    LinksFixture fixture;
    fixture.model.copyShortcut(link(u"https://a.example/a b"_s));
    QCOMPARE(QGuiApplication::clipboard()->text(), u"https://a.example/a%20b"_s);
    fixture.model.notes()->copyNote(u"  keep the spaces "_s);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"  keep the spaces "_s);
}

void tst_LinksAndNotes::notesKeepTheNewestDistinctFifty_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("writes");

    QStringList fifty;
    for (int index = 1; index <= 50; ++index)
        fifty.append(u"note %1"_s.arg(index));
    QTest::newRow("trimmed") << QStringList{u"b"_s} << u"  a \n"_s << QStringList{u"a"_s, u"b"_s} << true;
    QTest::newRow("already first") << QStringList{u"a"_s, u"b"_s} << u"a"_s << QStringList{u"a"_s, u"b"_s} << false;
    QTest::newRow("further down moves up") << QStringList{u"a"_s, u"b"_s} << u"b"_s << QStringList{u"b"_s, u"a"_s}
                                           << true;
    QTest::newRow("51st pushes out the oldest") << fifty << u"new"_s << (QStringList{u"new"_s} + fifty.first(49))
                                                << true;
    QTest::newRow("only blanks") << QStringList{u"a"_s} << u" \n\t "_s << QStringList{u"a"_s} << false;
}

void tst_LinksAndNotes::notesKeepTheNewestDistinctFifty()
{
    QFETCH(QStringList, before);
    QFETCH(QString, added);
    QFETCH(QStringList, after);
    QFETCH(bool, writes);
    ModelUnderTest test;
    test.model->notes()->state()->setNotes(before);

    test.model->notes()->addNote(added);

    QCOMPARE(QStringList(test.model->notes()->state()->notes()), after);
    QCOMPARE(test.model->defaults().stringList(u"notes"_s), writes ? std::optional<QStringList>(after) : std::nullopt);
}

void tst_LinksAndNotes::removingAMissingNoteStillWrites()
{
    ModelUnderTest test;
    test.model->notes()->state()->setNotes({u"a"_s, u" b"_s, u"a"_s});
    test.model->notes()->removeNote(u"b"_s);
    QCOMPARE(test.model->defaults().stringList(u"notes"_s), (QStringList{u"a"_s, u" b"_s, u"a"_s}));
    test.model->notes()->removeNote(u"a"_s);
    QCOMPARE(test.model->defaults().stringList(u"notes"_s), QStringList{u" b"_s});
}

void tst_LinksAndNotes::clearingRemovesTheKey()
{
    ModelUnderTest test;
    test.model->notes()->addNote(u"a"_s);
    QVERIFY(test.model->defaults().contains(u"notes"_s));
    test.model->notes()->clearNotes();
    QVERIFY(test.model->notes()->state()->notes().isEmpty());
    QVERIFY(!test.model->defaults().contains(u"notes"_s));
}

} // namespace LinksAndNotesTest

QTEST_MAIN(LinksAndNotesTest::tst_LinksAndNotes)
#include "tst_LinksAndNotes.moc"
