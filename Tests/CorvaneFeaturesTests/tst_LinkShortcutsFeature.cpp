/*
 * Runs the link shortcuts feature on replaceable parts: settings in memory or in a file, a
 * temporary picture folder, an opener that only records and previews that are scripted. A
 * LinksFlow owns these parts and builds the feature on them; tests then either call the feature or
 * write the state directly to set up a starting point that is not yet stored. Results are compared
 * on both sides, in the state the views read and in the stored keys. Previews arrive after the
 * call that asked for them, so tests wait for them before going on. Restarting replaces the
 * feature while the settings stay, which shows what a later launch reads.
 */
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "CorvaneFeatures/LinkShortcuts/LinkShortcutsFeature.h"
#include "CorvaneModels/Links/LinkShortcut.h"
#include "CorvaneModels/Qml/QmlValue.h"
#include "CorvanePlatform/Json/Json.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"
#include "CorvaneServices/Clipboard/ClipboardChangeCounter.h"
#include "CorvaneServices/Desktop/LinkOpener.h"
#include "CorvaneServices/Information/Previews/LinkPreviewService.h"

#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace LinkShortcutsFeatureTest {

namespace {

/// Keeps its pictures in a folder of the test; answers web links with a preview titled by the
/// host and counts every fetch.
class ScriptedLinkPreviews final : public LinkPreviewService
{
public:
    explicit ScriptedLinkPreviews(const QString &directory) : LinkPreviewService(directory) {}

    // The link is taken by value, so the coroutine owns its copy however long it lives.
    QCoro::Task<std::optional<LinkPreview>> fetch(QUrl url) override
    {
        fetched->append(url);
        if (url.scheme() != "https"_L1 && url.scheme() != "http"_L1)
            co_return std::nullopt;
        // Names a picture file but writes none; tests that watch a picture being deleted put the
        // file there themselves. The fixed time makes the stored date predictable.
        co_return LinkPreview{.title = url.host(), .imageFile = cacheName(url), .fetchedAt = FeatureTestContext::origin()};
    }

    /// Lives with the test, so the fetches stay readable after the feature is made anew.
    QList<QUrl> *fetched = nullptr;
};

/// The feature on test parts: settings in memory or in a file, the desktop's clipboard, an
/// opener that keeps what it was handed, and scripted previews; `restart()` makes it anew on
/// the same settings, as at the next launch, and reads them.
struct LinksFlow {
    // The settings, the folder, the clipboard, the lists and the opener are declared before the
    // feature, so they outlive it when the flow is destroyed.
    FeatureTestContext context;
    QTemporaryDir folder;
    ClipboardChangeCounter clipboard;
    QList<QUrl> opened;
    QList<QUrl> fetched;
    // Reports success for whatever it is given, so a refusal seen in a test was decided before the
    // link got here.
    LinkOpener opener{[this](const QUrl &url) {
        opened.append(url);
        return true;
    }};
    std::unique_ptr<LinkShortcutsFeature> feature;
    /// The workspace sentences asked for, in order; an empty text for a clearing.
    QStringList messages;

    // An empty path keeps the context's own settings. A file store has to be in place before
    // restart(), which hands the context to the feature and loads from it.
    explicit LinksFlow(const QString &path = {})
    {
        if (!path.isEmpty())
            context.settings = std::make_unique<SettingsStore>(path);
        restart();
    }

    void restart()
    {
        auto previews = std::make_unique<ScriptedLinkPreviews>(folder.path());
        // Set while the service is still at hand: the feature takes ownership below, and fetch()
        // writes through this pointer.
        previews->fetched = &fetched;
        // The new feature is complete before the assignment destroys the old one, so for a moment
        // both exist on the same settings.
        feature = std::make_unique<LinkShortcutsFeature>(context.context(), LinkShortcutsServices{
            .clipboard = clipboard,
            .links = [this]() -> const LinkOpener & { return opener; },
            .previews = std::move(previews),
        });
        // The feature is the connection's context object, so the connection ends with it. Without
        // that, each restart would add another connection and one message would be listed several
        // times.
        QObject::connect(&context.requests, &FeatureRequests::workspaceMessageRequested, feature.get(),
                         [this](const std::optional<QString> &message) { messages.append(message.value_or(QString())); });
        feature->load(SettingsReader(*context.settings));
    }

    [[nodiscard]] LinkShortcutsState &state() const { return *feature->state(); }
    [[nodiscard]] SettingsStore &store() const { return *context.settings; }
    // The marker tells a key that gives no list from a stored list that is empty.
    [[nodiscard]] QStringList storedLinks() const
    {
        return store().stringList(u"shortcutLinks"_s).value_or(QStringList{u"<absent>"_s});
    }
};

using Titles = QMap<QString, QString>;

// Parses each text as it stands; a bare domain is not completed to a web address here, so tests
// pass full links.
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

// Leaves the id as ShortcutGroup gives it; the tests that use these groups find them by name or
// position.
ShortcutGroup group(const QString &name, const QStringList &urls)
{
    ShortcutGroup made;
    made.name = name;
    made.urls = urls;
    return made;
}

} // namespace

// The link shortcuts on their own: what adding, renaming, grouping, removing and clearing make
// of the lists and their stored keys, the previews as they come, opening and copying, the
// clipboard's offer, and what a later launch reads back.
class tst_LinkShortcutsFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addingKeepsTheNewestTwenty_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("after");

        QStringList twenty;
        for (int index = 1; index <= 20; ++index)
            twenty.append(u"https://site%1.example/"_s.arg(index));
        // The list runs newest first, so site20 is the oldest. The new link and the first 19 make
        // 20 again, and site20 is gone.
        QTest::newRow("21st drops the oldest") << twenty << QStringList{u"https://new.example/"_s}
                                               << (QStringList{u"https://new.example/"_s} + twenty.first(19));
        // The third link moves to the front and the other two keep their order; the list stays at
        // three, with no duplicate.
        QTest::newRow("present moves to the front")
            << QStringList{u"https://a.example/"_s, u"https://b.example/"_s, u"https://c.example/"_s}
            << QStringList{u"https://c.example/"_s}
            << QStringList{u"https://c.example/"_s, u"https://a.example/"_s, u"https://b.example/"_s};
        // Links go in one at a time, each at the front: a before old, then b before a. The last
        // one given ends up first.
        QTest::newRow("in turn, the last first")
            << QStringList{u"https://old.example/"_s} << QStringList{u"https://a.example/"_s, u"https://b.example/"_s}
            << QStringList{u"https://b.example/"_s, u"https://a.example/"_s, u"https://old.example/"_s};
        // The two addresses differ only in the final slash and are both kept, so links are not
        // normalised before they are compared.
        QTest::newRow("trailing slash is another link")
            << QStringList{u"https://a.example/x"_s} << QStringList{u"https://a.example/x/"_s}
            << QStringList{u"https://a.example/x/"_s, u"https://a.example/x"_s};
        // An empty add changes no link but still writes the key and clears the sentence.
        QTest::newRow("nothing added still stores") << QStringList{u"https://a.example/"_s} << QStringList{}
                                                    << QStringList{u"https://a.example/"_s};
    }

    void addingKeepsTheNewestTwenty()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, added);
        QFETCH(QStringList, after);
        LinksFlow flow;
        // Set on the state and not through the feature, so the key is absent until addShortcuts()
        // writes it.
        flow.state().setShortcuts(links(before));

        flow.feature->addShortcuts(links(added));

        QCOMPARE(texts(flow.state().shortcuts()), after);
        QCOMPARE(flow.storedLinks(), after);
        // The workspace's sentence is cleared.
        QCOMPARE(flow.messages, QStringList{QString()});
    }

    void addingFromText_data()
    {
        // The message column also says whether the text is accepted: an empty message stands for
        // an add, any other for a refusal.
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("message");

        const QStringList old{u"https://old.example/a"_s};
        QTest::newRow("clipboard: bare domain") << u"clipboard"_s << u"example.com/page"_s
                                                << (QStringList{u"https://example.com/page"_s} + old) << QString();
        QTest::newRow("clipboard: full link") << u"clipboard"_s << u"https://news.example/a?b=1"_s
                                              << (QStringList{u"https://news.example/a?b=1"_s} + old) << QString();
        const QString noLink = u"Copy a link first — the clipboard holds no URL."_s;
        QTest::newRow("clipboard: prose") << u"clipboard"_s << u"call me later"_s << old << noLink;
        // A valid URL, but not one of the web, so it is refused like prose.
        QTest::newRow("clipboard: local file") << u"clipboard"_s << u"file:///etc/passwd"_s << old << noLink;
        QTest::newRow("clipboard: empty") << u"clipboard"_s << QString() << old << noLink;
        QTest::newRow("typed: a bare domain becomes a secure address")
            << u"typed"_s << u"example.com"_s << (QStringList{u"https://example.com"_s} + old) << QString();
        // The only saved link moves to where it already is. The list looks untouched, yet it
        // counts as an add: the sentence is cleared and the key is written.
        QTest::newRow("typed: a saved link moves to the front") << u"typed"_s << u"https://old.example/a"_s << old
                                                                << QString();
        QTest::newRow("typed: text that is no link")
            << u"typed"_s << u"not a link"_s << old << u"not a link is not a link."_s;
        // The sentence is the typed text followed by the refusal, so with an empty field it begins
        // with a space.
        QTest::newRow("typed: an empty field") << u"typed"_s << QString() << old << u" is not a link."_s;
    }

    void addingFromText()
    {
        QFETCH(QString, source);
        QFETCH(QString, text);
        QFETCH(QStringList, after);
        QFETCH(QString, message);
        LinksFlow flow;
        flow.state().setShortcuts(links({u"https://old.example/a"_s}));

        if (source == u"clipboard"_s) {
            QGuiApplication::clipboard()->setText(text);
            // Asking must have no effect of its own: the check below allows one message in all,
            // and that one belongs to the add.
            QCOMPARE(flow.feature->clipboardHoldsLink(), message.isEmpty());
            QCOMPARE(flow.feature->addShortcutFromClipboard(), message.isEmpty());
        } else {
            flow.feature->addShortcut(text);
        }

        // The clipboard refusals and the typed ones leave the old list exactly as it was.
        QCOMPARE(texts(flow.state().shortcuts()), after);
        // A refusal writes nothing; an add clears the sentence.
        QCOMPARE(flow.messages, QStringList{message});
        QCOMPARE(flow.store().contains(u"shortcutLinks"_s), message.isEmpty());
    }

    void blankTitleRemovesTheTitle()
    {
        LinksFlow flow;
        const QUrl page(u"https://a.example/"_s);
        // The page is not among the saved links; renaming does not ask for that. Spaces and the
        // line break around the title are trimmed in the state and in the store alike.
        flow.feature->renameShortcut(page, u"  Daily read \n"_s);
        QCOMPARE(flow.state().shortcutTitles().value(u"https://a.example/"_s), u"Daily read"_s);
        QCOMPARE(flow.store().map(u"shortcutTitles"_s)->value(u"https://a.example/"_s).toString(), u"Daily read"_s);

        flow.feature->renameShortcut(page, u" \t\n"_s);
        QVERIFY(flow.state().shortcutTitles().isEmpty());
        // The entry goes, but the key stays and holds an empty map. Clearing all shortcuts, in
        // contrast, removes the key.
        QCOMPARE(flow.store().map(u"shortcutTitles"_s), QVariantMap());
    }

    void displayTitleFallsBack()
    {
        LinksFlow flow;
        const LinkShortcut shortcut{QUrl(u"https://www.example.com/guides/setup"_s)};
        // With no title of its own and no preview, a link shows the title made from its address.
        // The steps below add the better sources one by one: first the preview's title, then the
        // user's.
        QCOMPARE(flow.feature->shortcutDisplayTitle(shortcut.url), shortcut.title());
        LinkPreview preview;
        preview.title = u"  Setup guide "_s;
        flow.state().setLinkPreviews({{shortcut.id(), preview}});
        QCOMPARE(flow.feature->shortcutDisplayTitle(shortcut.url), u"Setup guide"_s);
        // A user's title of spaces only counts as none, so the preview's title still shows.
        flow.state().setShortcutTitles({{shortcut.id(), u"   "_s}});
        QCOMPARE(flow.feature->shortcutDisplayTitle(shortcut.url), u"Setup guide"_s);
        flow.state().setShortcutTitles({{shortcut.id(), u" Mine "_s}});
        QCOMPARE(flow.feature->shortcutDisplayTitle(shortcut.url), u"Mine"_s);
        // A preview without a picture, and a link without a preview, have none to show.
        QCOMPARE(flow.feature->shortcutPreviewImage(shortcut.url), QUrl());
        QCOMPARE(flow.feature->shortcutPreviewImage(QUrl(u"https://elsewhere.example"_s)), QUrl());
        // No such file exists in the folder, and the address is given all the same: the lookup
        // goes by the preview's file name and not by what is on disk.
        preview.imageFile = LinkPreviewService::cacheName(shortcut.url);
        flow.state().setLinkPreviews({{shortcut.id(), preview}});
        QCOMPARE(flow.feature->shortcutPreviewImage(shortcut.url),
                 QUrl::fromLocalFile(flow.folder.filePath(*preview.imageFile)));
    }

    void groupsListLinksInTheListOrder()
    {
        LinksFlow flow;
        flow.state().setShortcuts(links({u"https://a.example/"_s, u"https://b.example/"_s, u"https://c.example/"_s}));
        // The group names c before a, and a link that is no longer saved. The result follows the
        // saved list, so it is a, then c, and the missing link is passed over.
        const ShortcutGroup work =
            group(u"Work"_s, {u"https://c.example/"_s, u"https://gone.example/"_s, u"https://a.example/"_s});
        flow.state().setShortcutGroups({work});

        QCOMPARE(texts(flow.feature->shortcutsIn(work)), (QStringList{u"https://a.example/"_s, u"https://c.example/"_s}));
        QCOMPARE(texts(flow.feature->ungroupedShortcuts()), QStringList{u"https://b.example/"_s});
        QCOMPARE(flow.feature->groupName(QUrl(u"https://c.example/"_s)), std::optional<QString>(u"Work"_s));
        QCOMPARE(flow.feature->groupName(QUrl(u"https://b.example/"_s)), std::nullopt);
    }

    void groups()
    {
        LinksFlow flow;
        // This name hides the links() helper for the rest of the test, which is why the lists of
        // URLs are written out.
        LinkShortcutsFeature &links = *flow.feature;
        const QUrl a(u"https://a.example/"_s);
        flow.state().setShortcuts({a, QUrl(u"https://b.example/"_s)});

        links.addGroup(u"Work"_s);
        // A blank name makes no group; the count stays at one.
        links.addGroup(u"   "_s);
        QCOMPARE(flow.state().shortcutGroups().size(), 1);
        // The name is trimmed and compared without regard to case, so it meets Work. The sentence
        // quotes the trimmed text as typed, in lower case.
        links.addGroup(u" work "_s);
        QCOMPARE(flow.state().shortcutGroups().size(), 1);
        QCOMPARE(flow.messages.last(), u"\"work\" already exists."_s);
        links.addGroup(u" Home "_s);
        QCOMPARE(flow.state().shortcutGroups().size(), 2);
        QCOMPARE(flow.state().shortcutGroups().at(1).name, u"Home"_s);
        // A successful add clears the sentence left by the refused one.
        QCOMPARE(flow.messages.last(), QString());

        // Groups are addressed by id in its QML text form. The ids hold through the renames below,
        // even once both groups are called Office, when a name could no longer tell them apart.
        const QString work = QmlValue::toQml(flow.state().shortcutGroups().at(0).id);
        const QString home = QmlValue::toQml(flow.state().shortcutGroups().at(1).id);
        // A blank name keeps the stored one; renaming checks no other name.
        links.renameGroup(work, u"  "_s);
        QCOMPARE(flow.state().shortcutGroups().at(0).name, u"Work"_s);
        links.renameGroup(work, u" Office "_s);
        QCOMPARE(flow.state().shortcutGroups().at(0).name, u"Office"_s);
        links.renameGroup(home, u"Office"_s);
        QCOMPARE(flow.state().shortcutGroups().at(1).name, u"Office"_s);

        // A link is in one group at most; no group takes it out of all.
        links.setShortcutGroup(a, work);
        QCOMPARE(links.groupName(a), std::optional<QString>(u"Office"_s));
        // Moving to another group also takes the link out of the first, so its list must be empty
        // afterwards.
        links.setShortcutGroup(a, home);
        QCOMPARE(flow.state().shortcutGroups().at(0).urls, QStringList());
        QCOMPARE(flow.state().shortcutGroups().at(1).urls, QStringList{u"https://a.example/"_s});
        // The decoded groups are compared whole, so the moved link has to have reached the store
        // as well as the state.
        const auto stored = Json::decodeBytes<QList<ShortcutGroup>>(*flow.store().data(u"shortcutGroups"_s));
        QVERIFY(stored);
        QCOMPARE(stored.value(), flow.state().shortcutGroups());
        // An empty id is how a view says no group.
        links.setShortcutGroup(a, QString());
        QCOMPARE(flow.state().shortcutGroups().at(1).urls, QStringList());

        // Removing a group keeps its links saved.
        links.setShortcutGroup(QUrl(u"https://b.example/"_s), home);
        links.removeGroup(home);
        QCOMPARE(flow.state().shortcutGroups().size(), 1);
        QCOMPARE(flow.state().shortcuts().size(), 2);
        // Both links are free again: the first was taken out by hand above, the second by the
        // removal of its group.
        QCOMPARE(links.ungroupedShortcuts().size(), 2);
        // Text that names no group changes nothing.
        links.removeGroup(u"not a group"_s);
        QCOMPARE(flow.state().shortcutGroups().size(), 1);
    }

    void removingPrunesGroupsTitlesAndPreview()
    {
        LinksFlow flow;
        const QUrl keep(u"https://keep.example/"_s);
        const QUrl drop(u"https://drop.example/"_s);
        flow.feature->addShortcuts({keep, drop});
        // Without this wait the removal could run before the previews arrive, and there would be
        // none to prune.
        QTRY_COMPARE(flow.state().linkPreviews().size(), 2);
        const QString picture = flow.folder.filePath(LinkPreviewService::cacheName(drop));
        // The scripted previews write no pictures, so an empty file is put under the cached name
        // for the removal to delete.
        QFile file(picture);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The link to be removed is in two groups, a state that setShortcutGroup() does not
        // produce, so the pruning has to look through every group.
        flow.state().setShortcutGroups({group(u"One"_s, {u"https://drop.example/"_s}),
                                        group(u"Two"_s, {u"https://keep.example/"_s, u"https://drop.example/"_s})});
        flow.feature->renameShortcut(drop, u"Dropped"_s);

        flow.feature->removeShortcut(drop);

        QCOMPARE(flow.storedLinks(), QStringList{u"https://keep.example/"_s});
        QVERIFY(flow.state().shortcutTitles().isEmpty());
        QCOMPARE(flow.state().shortcutGroups().size(), 2);
        QCOMPARE(flow.state().shortcutGroups().at(0).name, u"One"_s);
        // A group that loses its last link stays, with its name and an empty list.
        QCOMPARE(flow.state().shortcutGroups().at(0).urls, QList<QString>());
        QCOMPARE(flow.state().shortcutGroups().at(1).urls, QList<QString>{u"https://keep.example/"_s});
        const auto groups = Json::decodeBytes<QList<ShortcutGroup>>(*flow.store().data(u"shortcutGroups"_s));
        QVERIFY(groups);
        QCOMPARE(groups.value(), flow.state().shortcutGroups());
        QCOMPARE(flow.state().linkPreviews().keys(), QList<QString>{u"https://keep.example/"_s});
        const auto stored = Json::decodeBytes<QMap<QString, LinkPreview>>(*flow.store().data(u"linkPreviews"_s));
        QVERIFY(stored);
        QCOMPARE(stored.value().keys(), QList<QString>{u"https://keep.example/"_s});
        // The picture goes with the preview, or the folder would keep files that no saved link
        // refers to.
        QVERIFY(!QFile::exists(picture));
    }

    void removingWithoutPreviewLeavesStoredPreviewsAlone()
    {
        LinksFlow flow;
        flow.state().setShortcuts(links({u"https://a.example/"_s, u"https://b.example/"_s}));
        // Set on the state only, so the linkPreviews key is absent. Removing the link that has no
        // preview must not bring the key into being.
        flow.state().setLinkPreviews(
            {{u"https://a.example/"_s, LinkPreview{.title = u"A"_s, .fetchedAt = FeatureTestContext::origin()}}});

        flow.feature->removeShortcut(QUrl(u"https://b.example/"_s));

        QVERIFY(!flow.store().contains(u"linkPreviews"_s));
        QCOMPARE(flow.state().linkPreviews().size(), 1);
        QCOMPARE(flow.storedLinks(), QStringList{u"https://a.example/"_s});
        // Removing a link does not start a fetch for those that remain.
        QVERIFY(flow.fetched.isEmpty());
    }

    void previewsAreFetchedOnceAndStoredAsTheyCome()
    {
        LinksFlow flow;
        // The second link gets no preview from the scripted service, which keeps it a candidate
        // for the next fetch.
        flow.feature->addShortcuts(links({u"https://a.example/"_s, u"myapp://open"_s}));
        QTRY_COMPARE(flow.fetched.size(), 2);
        // The key appears when the first preview arrives, without waiting for each link to have
        // one.
        QTRY_VERIFY(flow.store().contains(u"linkPreviews"_s));

        // The stored form: members named by the link, dates in seconds since 2001, absent ones left out.
        const QJsonObject stored = QJsonDocument::fromJson(*flow.store().data(u"linkPreviews"_s)).object();
        // A link without a preview has no entry at all, not an empty one.
        QCOMPARE(stored.keys(), QStringList{u"https://a.example/"_s});
        const QJsonObject preview = stored.value(u"https://a.example/"_s).toObject();
        QCOMPARE(preview.value(u"title"_s).toString(), u"a.example"_s);
        // The stamp is the test context's fixed origin, so the exact number can be compared.
        QCOMPARE(preview.value(u"fetchedAt"_s).toDouble(), 794050200.0);

        // A link with a preview is not fetched again; one without is, on every later add.
        flow.fetched.clear();
        flow.feature->addShortcuts(links({u"https://b.example/"_s}));
        QTRY_COMPARE(flow.fetched.size(), 2);
        // The order is that of the saved list, newest first: b was just added, myapp stands
        // second, and a is skipped because it has a preview.
        QCOMPARE(texts(flow.fetched), (QStringList{u"https://b.example/"_s, u"myapp://open"_s}));
        // Three links are saved but only a and b can have a preview, so two is the final number.
        QTRY_COMPARE(flow.state().linkPreviews().size(), 2);
        // Forced, every link is fetched again.
        flow.fetched.clear();
        // The flag drops the check for an existing preview, so a and b are fetched again along
        // with myapp.
        flow.feature->refreshLinkPreviews(true);
        QTRY_COMPARE(flow.fetched.size(), 3);
    }

    void openingHandsOnlyWebAndMailLinksOn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("opens");

        QTest::newRow("https") << u"https://a.example/page"_s << true;
        QTest::newRow("http") << u"http://a.example/"_s << true;
        QTest::newRow("mailto") << u"mailto:me@a.example"_s << true;
        // The last three rows are well-formed addresses too; their scheme alone keeps them from
        // being opened.
        QTest::newRow("smb share") << u"smb://server/share"_s << false;
        QTest::newRow("custom scheme") << u"myapp://do-something"_s << false;
        QTest::newRow("javascript") << u"javascript:alert(1)"_s << false;
    }

    void openingHandsOnlyWebAndMailLinksOn()
    {
        QFETCH(QString, text);
        QFETCH(bool, opens);
        LinksFlow flow;
        const QUrl url(text);

        flow.feature->openShortcut(url);

        // A refused link must not reach the opener's handler, so the list stays empty.
        QCOMPARE(flow.opened, opens ? QList<QUrl>{url} : QList<QUrl>());
        // An opened link sends no message at all, not even a clearing, which would show here as an
        // empty text.
        QCOMPARE(flow.messages,
                 opens ? QStringList() : QStringList{LinkOpener::message(LinkOpener::Error::notAllowed)});
    }

    void copiedLinkIsItsAbsoluteText()
    {
        LinksFlow flow;
        flow.feature->copyShortcut(QUrl(u"https://a.example/a b"_s));
        // The copy is the encoded form, with the space as %20, so it can be pasted where a space
        // would end the link.
        QCOMPARE(QGuiApplication::clipboard()->text(), u"https://a.example/a%20b"_s);
    }

    void clearingTakesEverythingAndThePictures()
    {
        LinksFlow flow;
        // With no saved links, clearing leaves the groups alone.
        flow.feature->addGroup(u"Work"_s);
        // The list of links is empty here, and that alone decides: the call returns without
        // touching the group.
        flow.feature->clearShortcuts();
        QCOMPARE(flow.state().shortcutGroups().size(), 1);

        const QUrl page(u"https://a.example/page"_s);
        flow.feature->addShortcut(page.toString());
        // The preview has to be there first, since clearing is expected to take it and its
        // picture.
        QTRY_COMPARE(flow.state().linkPreviews().size(), 1);
        const QString picture = flow.folder.filePath(LinkPreviewService::cacheName(page));
        QFile file(picture);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        flow.feature->renameShortcut(page, u"Page"_s);

        flow.feature->clearShortcuts();

        QVERIFY(flow.state().shortcuts().isEmpty());
        QVERIFY(flow.state().shortcutTitles().isEmpty());
        // The group goes too, although the link was never put into it.
        QVERIFY(flow.state().shortcutGroups().isEmpty());
        QVERIFY(flow.state().linkPreviews().isEmpty());
        // The keys are removed and not written back empty, so the next launch finds nothing
        // stored. On a failure the key's name is printed.
        for (const QString &key : {u"shortcutLinks"_s, u"linkPreviews"_s, u"shortcutTitles"_s, u"shortcutGroups"_s})
            QVERIFY2(!flow.store().contains(key), qPrintable(key));
        QVERIFY(!QFile::exists(picture));
    }

    void theClipboardsLinkIsOffered_data()
    {
        QTest::addColumn<QString>("copied");
        // An empty address stands for no offer.
        QTest::addColumn<QUrl>("offered");

        // The text is completed to a secure address, as when a link is typed.
        QTest::newRow("a new link") << u"news.example/today"_s << QUrl(u"https://news.example/today"_s);
        QTest::newRow("a saved link is nothing to offer") << u"https://saved.example"_s << QUrl();
        QTest::newRow("prose withdraws the offer") << u"see you"_s << QUrl();
    }

    void theClipboardsLinkIsOffered()
    {
        QFETCH(QString, copied);
        QFETCH(QUrl, offered);
        LinksFlow flow;
        flow.state().setShortcuts({QUrl(u"https://saved.example"_s)});
        // An earlier offer is in place, so the rows that offer nothing show it being withdrawn and
        // not merely never made.
        flow.state().setSuggestedClipboardURL(QUrl(u"https://before.example"_s));

        flow.feature->offerClipboardLink(copied);

        QCOMPARE(flow.state().suggestedClipboardURL(), offered.isEmpty() ? std::nullopt : std::optional(offered));
        // Adding uses up the offer. With none, the call must change nothing: the saved link stays
        // first and alone. With one, the offered link goes to the front and makes two.
        flow.feature->addSuggestedClipboardLink();
        QCOMPARE(flow.state().suggestedClipboardURL(), std::nullopt);
        QCOMPARE(flow.state().shortcuts().constFirst(), offered.isEmpty() ? QUrl(u"https://saved.example"_s) : offered);
        QCOMPARE(flow.state().shortcuts().size(), offered.isEmpty() ? 1 : 2);
    }

    void theRenamePopoverHoldsThePanel()
    {
        LinksFlow flow;
        flow.feature->setSuppressAutoDismiss(true);
        QVERIFY(flow.state().suppressAutoDismiss());
        flow.feature->setSuppressAutoDismiss(false);
        QVERIFY(!flow.state().suppressAutoDismiss());
    }

    void readsBackAcrossARestart()
    {
        // Declared outside the block below, because the settings file has to outlive the first
        // flow. The pictures are in each flow's own folder.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(u"settings.json"_s);
        const QUrl a(u"https://a.example/"_s);
        const QUrl b(u"https://b.example/"_s);
        QList<ShortcutGroup> groups;
        {
            LinksFlow flow(path);
            // Added one after the other, so b ends up in front of a; the order read back below is
            // b, a.
            flow.feature->addShortcuts({a, b});
            QTRY_COMPARE(flow.state().linkPreviews().size(), 2);
            flow.feature->renameShortcut(a, u"Alpha"_s);
            flow.feature->addGroup(u"Work"_s);
            flow.feature->setShortcutGroup(b, QmlValue::toQml(flow.state().shortcutGroups().at(0).id));
            groups = flow.state().shortcutGroups();
            // Makes sure the file holds everything before the first flow ends and the second opens
            // the same path.
            QVERIFY(flow.store().flush());
        }
        LinksFlow next(path);
        QCOMPARE(next.state().shortcuts(), (QList<QUrl>{b, a}));
        QCOMPARE(next.state().shortcutTitles(), (QMap<QString, QString>{{u"https://a.example/"_s, u"Alpha"_s}}));
        QCOMPARE(next.state().shortcutGroups(), groups);
        // These are the keys of a sorted map, so a comes before b here, unlike in the list of
        // links. The previews are read back although the second flow's picture folder is new.
        QCOMPARE(next.state().linkPreviews().keys(), (QList<QString>{u"https://a.example/"_s, u"https://b.example/"_s}));
        QCOMPARE(next.state().linkPreviews().value(u"https://a.example/"_s).title, std::optional<QString>(u"a.example"_s));
    }

    void storedValuesThatDoNotReadAreKept_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");

        QTest::newRow("links that are no list") << u"shortcutLinks"_s << QVariant(42.0);
        // One value of the wrong type makes the whole map unreadable; the good entry is not taken
        // over alone.
        QTest::newRow("titles with a value that is no text")
            << u"shortcutTitles"_s << QVariant(QVariantMap{{u"https://a.example"_s, u"A"_s}, {u"https://b.example"_s, 3}});
        // The bytes are valid JSON, but a number stands where the name's text belongs.
        QTest::newRow("groups that do not decode") << u"shortcutGroups"_s << QVariant(QByteArray("[{\"name\":1}]"));
        QTest::newRow("previews that do not decode") << u"linkPreviews"_s << QVariant(QByteArray("{\"x\":{}}"));
    }

    void storedValuesThatDoNotReadAreKept()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        LinksFlow flow;
        flow.store().set(key, stored);
        // The value goes into the store first and a new feature then loads it, as at a launch.
        flow.restart();
        QVERIFY(flow.state().shortcuts().isEmpty());
        QVERIFY(flow.state().shortcutTitles().isEmpty());
        QVERIFY(flow.state().shortcutGroups().isEmpty());
        QVERIFY(flow.state().linkPreviews().isEmpty());
        // Loading falls back to empty lists but must not write them back, or a value it cannot
        // read would be lost.
        QVERIFY(flow.store().value(key) == std::optional<QVariant>(stored));
    }

    void aStoredLinkThatIsNoAddressIsDropped()
    {
        LinksFlow flow;
        // A space is not allowed in a host name, so the second text gives no valid address.
        const QStringList stored{u"https://b.example"_s, u"http://bad host"_s, u"https://a.example"_s};
        flow.store().set(u"shortcutLinks"_s, stored);
        flow.restart();
        // Only the bad entry is dropped, and the others keep their order. This differs from
        // titles, where one bad value refuses the whole map.
        QCOMPARE(flow.state().shortcuts(), (QList<QUrl>{QUrl(u"https://b.example"_s), QUrl(u"https://a.example"_s)}));
        // The store still has all three texts, so loading does not save the shortened list.
        QCOMPARE(flow.storedLinks(), stored);
    }

    void titlesNotifyOnlyWhenTheyChange_data()
    {
        QTest::addColumn<Titles>("stored");
        QTest::addColumn<Titles>("written");
        QTest::addColumn<int>("notifications");

        // The same words in two Unicode forms: here é is one character, while below it is an e
        // followed by a combining accent. As plain strings the two are unequal.
        const QString composed = u"Caf\u00e9 cr\u00e8me"_s;
        const QString decomposed = u"Cafe\u0301 cre\u0300me"_s;
        // The keys are canonically equal, so the write counts as no change and gives 0
        // notifications. A plain map comparison would give 1.
        QTest::newRow("a decomposed key") << Titles{{composed, u"Menu"_s}}
                                          << Titles{{decomposed, u"Menu"_s}} << 0;
        QTest::newRow("another title") << Titles{{u"https://a.example"_s, u"A"_s}}
                                       << Titles{{u"https://a.example"_s, u"B"_s}} << 1;
    }

    void titlesNotifyOnlyWhenTheyChange()
    {
        // The alias keeps the comma of the map type out of the macro's argument, where the
        // preprocessor would split it.
        QFETCH(Titles, stored);
        QFETCH(Titles, written);
        QFETCH(int, notifications);
        LinksFlow flow;
        // Comes before the spy, so the first write is not counted.
        flow.state().setShortcutTitles(stored);
        QSignalSpy changed(flow.feature->state(), &LinkShortcutsState::shortcutTitlesChanged);
        flow.state().setShortcutTitles(written);
        QCOMPARE(changed.count(), notifications);
    }

    void viewsCannotWriteTheState()
    {
        LinksFlow flow;
        // Gives the state some content, so the last check can show that the attempted write left
        // the links alone too.
        flow.feature->addShortcuts({QUrl(u"https://kept.example/"_s)});
        ReadOnlyStateCheck::assignFromView(flow.feature->state(), "LinkShortcutsState",
                                           "state.suppressAutoDismiss = true");
        QVERIFY(!flow.state().suppressAutoDismiss());
        QCOMPARE(flow.state().shortcuts(), QList<QUrl>{QUrl(u"https://kept.example/"_s)});
    }
};

} // namespace LinkShortcutsFeatureTest

QTEST_MAIN(LinkShortcutsFeatureTest::tst_LinkShortcutsFeature)
#include "tst_LinkShortcutsFeature.moc"
