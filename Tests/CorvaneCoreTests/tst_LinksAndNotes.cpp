/*
 * Tests link shortcuts and notes on a whole model, where their results show up in other places:
 * the workspace message, the stored settings, the clipboard and the factory's list of opened
 * links. A fixture hands the model a preview service that answers without a network and keeps a
 * pointer to it, so the tests can see what was fetched. Notes are put straight into the state or
 * added through the feature, and the stored list is then compared to tell a write from a change in
 * memory.
 */
#include "CorvaneFeatures/Clipboard/ClipboardFeature.h"
#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h"
#include "CorvaneFeatures/LinkShortcuts/LinkShortcutsFeature.h"
#include "CorvaneFeatures/Notes/NotesFeature.h"
#include "ModelUnderTest.h"

#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Desktop/LinkOpener.h"
#include "CorvaneServices/Information/Previews/LinkPreviewService.h"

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
        // Gives the name of a cached picture without writing one, which is enough for tests that
        // compare the picture's address.
        co_return LinkPreview{.title = url.host(), .imageFile = cacheName(url), .fetchedAt = FakeAppModelFactory::origin()};
    }

    // In the order of the calls, repeats included, so a second fetch of the same link would show.
    QList<QUrl> fetched;
};

/// A model whose previews come from ScriptedLinkPreviews, handed in through the factory as the
/// application hands in its own.
struct LinksFixture {
    // The order of the members matters. The folder and the pointer are used while `test` is built,
    // so they come first; were `previews` declared after it, its null initializer would wipe out
    // the pointer just stored. Destruction runs the other way, so the folder is removed after the
    // model is gone.
    QTemporaryDir folder;
    ScriptedLinkPreviews *previews = nullptr;
    ModelUnderTest test{[this](FakeAppModelFactory &factory) {
        auto made = std::make_unique<ScriptedLinkPreviews>(folder.path());
        // The raw pointer is taken before ownership moves to the factory on the next line. It does
        // not own the service and must not be used once `test` is destroyed.
        previews = made.get();
        factory.linkPreviews = std::move(made);
    }};
    // Both references point into `test`, so they have to be declared after it.
    AbstractAppModel &model = *test.model;
    LinkShortcutsFeature &links = *model.linkShortcuts();
};

} // namespace

// The link shortcuts and the notes on the whole model: the links' sentences reach the
// workspace, their previews come from the factory's service and their links open through the
// factory's opener; the notes are kept as the model's settings.
class tst_LinksAndNotes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void linkSentencesReachTheWorkspace();
    void previewsComeFromTheFactorysService();
    void linksOpenThroughTheFactorysOpener();
    void copiedNoteKeepsItsSpaces();

    void notesKeepTheNewestDistinctFifty_data();
    void notesKeepTheNewestDistinctFifty();
    void removingAMissingNoteStillWrites();
    void clearingRemovesTheKey();
};

void tst_LinksAndNotes::linkSentencesReachTheWorkspace()
{
    LinksFixture fixture;
    QGuiApplication::clipboard()->setText(u"call me later"_s);

    QVERIFY(!fixture.links.addShortcutFromClipboard());
    QCOMPARE(fixture.model.dashboardNavigation()->state()->workspaceMessage(), u"Copy a link first — the clipboard holds no URL."_s);
    fixture.links.addShortcut(u"not a link"_s);
    QCOMPARE(fixture.model.dashboardNavigation()->state()->workspaceMessage(), u"not a link is not a link."_s);

    // An added link clears the sentence.
    fixture.links.addShortcut(u"example.com"_s);
    QCOMPARE(fixture.model.dashboardNavigation()->state()->workspaceMessage(), std::nullopt);
    QCOMPARE(fixture.model.defaults().stringList(u"shortcutLinks"_s), QStringList{u"https://example.com"_s});
}

void tst_LinksAndNotes::previewsComeFromTheFactorysService()
{
    LinksFixture fixture;
    fixture.links.addShortcuts({QUrl(u"https://a.example/"_s)});

    // The fetch runs on its own after the link is added, so the test waits for the preview before
    // it looks at what was asked and stored.
    QTRY_COMPARE(fixture.links.state()->linkPreviews().size(), 1);
    QCOMPARE(fixture.previews->fetched, QList<QUrl>{QUrl(u"https://a.example/"_s)});
    QVERIFY(fixture.model.defaults().contains(u"linkPreviews"_s));
    // The preview stores just a file name; the full path is put together from the service's
    // folder.
    QCOMPARE(fixture.links.shortcutPreviewImage(QUrl(u"https://a.example/"_s)),
             QUrl::fromLocalFile(fixture.folder.filePath(LinkPreviewService::cacheName(QUrl(u"https://a.example/"_s)))));
}

void tst_LinksAndNotes::linksOpenThroughTheFactorysOpener()
{
    LinksFixture fixture;
    const QUrl page(u"https://a.example/page"_s);
    fixture.links.openShortcut(page);
    QCOMPARE(fixture.test.factory->openedLinks, QList<QUrl>{page});
    QCOMPARE(fixture.model.dashboardNavigation()->state()->workspaceMessage(), std::nullopt);

    // The refused link leaves the list as the first call made it, and the reason goes to the
    // workspace message.
    fixture.links.openShortcut(QUrl(u"smb://server/share"_s));
    QCOMPARE(fixture.test.factory->openedLinks, QList<QUrl>{page});
    QCOMPARE(fixture.model.dashboardNavigation()->state()->workspaceMessage(), LinkOpener::message(LinkOpener::Error::notAllowed));
}

void tst_LinksAndNotes::copiedNoteKeepsItsSpaces()
{
    ModelUnderTest test;
    // Copying takes the text as it is, while adding a note trims it, as the "trimmed" row below
    // shows.
    test.model->notes()->copyNote(u"  keep the spaces "_s);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"  keep the spaces "_s);
}

// The newest note comes first. Each row holds the list before, the text added, the list after and
// whether the settings are written; the rows that change nothing expect no write.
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
    // "note 50" is last and so the oldest. The new note goes in front of "note 1" to "note 49",
    // which keeps the list at fifty.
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
    // Set on the state alone, which does not write the settings. That is why a row without a write
    // can expect the key to be missing.
    test.model->notes()->state()->setNotes(before);

    test.model->notes()->addNote(added);

    QCOMPARE(QStringList(test.model->notes()->state()->notes()), after);
    QCOMPARE(test.model->defaults().stringList(u"notes"_s), writes ? std::optional<QStringList>(after) : std::nullopt);
}

void tst_LinksAndNotes::removingAMissingNoteStillWrites()
{
    ModelUnderTest test;
    // One note appears twice and another begins with a space, to show how a note to remove is
    // matched.
    test.model->notes()->state()->setNotes({u"a"_s, u" b"_s, u"a"_s});
    // "b" does not match " b", so nothing is removed. The list is stored all the same, and as it
    // came from the state alone, finding it in the settings proves the write.
    test.model->notes()->removeNote(u"b"_s);
    QCOMPARE(test.model->defaults().stringList(u"notes"_s), (QStringList{u"a"_s, u" b"_s, u"a"_s}));
    // Both notes equal to "a" go, not just the first.
    test.model->notes()->removeNote(u"a"_s);
    QCOMPARE(test.model->defaults().stringList(u"notes"_s), QStringList{u" b"_s});
}

void tst_LinksAndNotes::clearingRemovesTheKey()
{
    ModelUnderTest test;
    test.model->notes()->addNote(u"a"_s);
    // Makes sure the key was there, so that its absence below is the work of the clearing.
    QVERIFY(test.model->defaults().contains(u"notes"_s));
    test.model->notes()->clearNotes();
    QVERIFY(test.model->notes()->state()->notes().isEmpty());
    // The key itself is removed, where storing an empty list would have left it in place.
    QVERIFY(!test.model->defaults().contains(u"notes"_s));
}

} // namespace LinksAndNotesTest

QTEST_MAIN(LinksAndNotesTest::tst_LinksAndNotes)
#include "tst_LinksAndNotes.moc"
