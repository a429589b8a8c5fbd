/*
 * Drives the quick-launch feature through its public calls and checks what comes out: the launcher
 * command it would run, the messages it asks the workspace to show, the application list in its
 * state and the JSON stored under quickLaunchApps. Each test builds a QuickLaunchFlow, whose
 * callbacks record launches and panel requests instead of carrying them out; tests that look
 * entries up write a tree of desktop files first. In the data tables an empty expected entry or
 * identifier means that nothing is started or pinned. Panel answers come from a coroutine, so
 * those checks wait on the event loop, while the others compare right after the call.
 */
#include "DesktopEntryTree.h"
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "AsyncTestSupport.h"

#include "CorvaneFeatures/QuickLaunch/QuickLaunchFeature.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace QuickLaunchFeatureTest {

namespace {

/// The desktop entries the tests look up: one in the user's folder shadowing the system's, one
/// in a vendor sub-folder, one without a name, a hidden one, one outside the tree's folders and
/// a file that is no desktop entry.
struct QuickLaunchEntries : DesktopEntryTree {
    // Paths are relative to the tree, and path() gives the form the assertions compare.
    // org.example.Mail stands in both the home and the system folder under different names, so
    // reading Mail rather than Old Mail shows which file won.
    QuickLaunchEntries()
        : DesktopEntryTree({
              {u"home/applications/org.example.Mail.desktop"_s, "[Desktop Entry]\nName=Mail\nExec=mail\n"},
              {u"system/applications/org.example.Mail.desktop"_s, "[Desktop Entry]\nName=Old Mail\nExec=mail\n"},
              {u"system/applications/org.example.Editor.desktop"_s,
               "[Desktop Entry]\nType=Application\nName=Editor\nExec=editor %F\n"},
              {u"system/applications/vendor/editor.desktop"_s, "[Desktop Entry]\nName=Editor\nExec=edit %F\n"},
              {u"system/applications/nameless.desktop"_s, "[Desktop Entry]\nExec=x\n"},
              {u"system/applications/gone.desktop"_s, "[Desktop Entry]\nName=Gone\nHidden=true\n"},
              {u"elsewhere/stray.desktop"_s, "[Desktop Entry]\nName=Stray\nExec=stray\n"},
              {u"system/applications/notes.txt"_s, "[Desktop Entry]\nName=Notes\n"},
          })
    {
    }
};

// Both arguments are strings, name first, so a swapped call still compiles and shows up as a
// failed comparison.
QuickLaunchApp app(const QString &name, const QString &id)
{
    return QuickLaunchApp{.name = name, .bundleID = id};
}

/// The feature over the desktop's entries, its launches and its file panel recorded.
struct QuickLaunchFlow {
    // Declared before the feature, which is built from it: members are destroyed in reverse order,
    // so the feature goes first.
    FeatureTestContext context;
    QList<QStringList> launches;
    // What the launch callback returns. It is read at each call, so a test may set it after the
    // flow is built.
    bool launcherStarts = true;
    QList<FilePanel> panels;
    // The panel's answer; without a value it stands for a cancelled panel.
    std::optional<QUrl> chosen;
    QStringList messages;
    std::unique_ptr<QuickLaunchFeature> feature;

    // The callbacks capture this, so a flow has to stay where it was built.
    QuickLaunchFlow()
    {
        feature = std::make_unique<QuickLaunchFeature>(context.context(), QuickLaunchServices{
            .launch = [this](const QString &program, const QStringList &arguments) {
                // Program and arguments are joined into one row, so a start of gio with launch and
                // a path is recorded as {gio, launch, path}. The row is added before the result is
                // returned, so a failed start is recorded too.
                launches.append(QStringList{program} + arguments);
                return launcherStarts;
            },
            .choose = [this](FilePanel panel) -> QCoro::Task<std::optional<QUrl>> {
                // Recorded before the answer is given, which lets a test wait for the panel even
                // when nothing is chosen.
                panels.append(panel);
                const std::optional<QUrl> answer = chosen;
                co_return answer;
            },
        });
        QObject::connect(&context.requests, &FeatureRequests::workspaceMessageRequested,
                         [this](const std::optional<QString> &message) {
                             // A message request without a value carries no text to show, so it is
                             // left out and messages holds just the sentences, in order.
                             if (message)
                                 messages.append(*message);
                         });
    }

    [[nodiscard]] QList<QuickLaunchApp> apps() const { return feature->state()->quickLaunchApps(); }
    /// The stored list, as the settings file holds it: [[name, bundleID]…].
    [[nodiscard]] QList<QStringList> stored() const
    {
        QList<QStringList> rows;
        // A key that was never stored becomes an empty byte array, which parses to an empty array
        // and gives no rows. A stored empty list therefore looks the same here; a test that must
        // tell them apart asks settings->contains().
        const QJsonArray list =
            QJsonDocument::fromJson(context.settings->data(u"quickLaunchApps"_s).value_or(QByteArray())).array();
        // A field missing from a row reads as an empty string, so a wrong key name fails the
        // comparison instead of stopping the test.
        for (const QJsonValue &row : list)
            rows.append({row[u"name"_s].toString(), row[u"bundleID"_s].toString()});
        return rows;
    }
};

} // namespace

/// Quick launch on its feature: the installed check and the start go by the desktop's entries,
/// the players other platforms name are found by the default music player and the client's entries,
/// the pinned list keeps four distinct applications in the user's order and is stored as it is
/// changed, and a desktop entry chosen in the panel is pinned by its identifier and name.
class tst_QuickLaunchFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this table with the test by the _data suffix, so both have to be renamed
    // together.
    void onlyAnInstalledEntryIsStarted_data()
    {
        QTest::addColumn<QString>("bundleID");
        QTest::addColumn<bool>("launcherStarts");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("entry");
        QTest::newRow("installed") << u"org.example.Editor"_s << true << true << u"system/applications/org.example.Editor.desktop"_s;
        QTest::newRow("the user's own before the system's") << u"org.example.Mail"_s << true << true
                                                            << u"home/applications/org.example.Mail.desktop"_s;
        // The entry is found and the launch is recorded, yet the user is told the same sentence as
        // for a missing application.
        QTest::newRow("installed, the launcher does not start") << u"org.example.Editor"_s << false << true
                                                                << u"system/applications/org.example.Editor.desktop"_s;
        // No file in the tree has this identifier, whereas the next row's file exists but is
        // marked Hidden=true, which counts as deleted.
        QTest::newRow("removed") << u"org.example.Gone"_s << true << false << QString();
        QTest::newRow("deleted by the user") << u"gone"_s << true << false << QString();
        QTest::newRow("not a desktop id") << u"org.example.Editor;reboot"_s << true << false << QString();
        // Seen from system/applications this path leads back to the real Editor entry, so a plain
        // check that the file exists would accept it.
        QTest::newRow("a path out of the folder") << u"../applications/org.example.Editor"_s << true << false << QString();
        // The file vendor/editor.desktop does exist, but its identifier is vendor-editor; a slash
        // is not accepted.
        QTest::newRow("a sub-folder") << u"vendor/editor"_s << true << false << QString();
        QTest::newRow("empty") << QString() << true << false << QString();
    }
    void onlyAnInstalledEntryIsStarted()
    {
        QFETCH(QString, bundleID);
        QFETCH(bool, launcherStarts);
        QFETCH(bool, installed);
        QFETCH(QString, entry);
        QuickLaunchEntries tree;
        QuickLaunchFlow f;
        f.launcherStarts = launcherStarts;

        // The name is Editor in all rows while the identifier varies, so the answer has to come
        // from the identifier alone.
        QCOMPARE(f.feature->quickLaunchInstalled(app(u"Editor"_s, bundleID)), installed);
        f.feature->launchQuickLaunch(bundleID);

        // The entry file is the launcher's one argument, never text for a shell.
        const QList<QStringList> launched = installed ? QList<QStringList>{{u"gio"_s, u"launch"_s, tree.path(entry)}}
                                                      : QList<QStringList>{};
        QCOMPARE(f.launches, launched);
        // Silence needs both an installed entry and a launcher that starts; if either fails,
        // exactly one message is expected.
        const QStringList told = installed && launcherStarts ? QStringList{}
                                                             : QStringList{u"That app is no longer installed."_s};
        QCOMPARE(f.messages, told);
        // The call is traced once whether or not anything was started.
        QCOMPARE(f.context.traced, QStringList{u"launchQuickLaunch"_s});
    }

    void openApplicationFindsTheNamedPlayer_data()
    {
        // The identifier asked for, the entries installed, the user's default music player (empty:
        // none) and the entry started (empty: none, and nothing said).
        QTest::addColumn<QString>("bundleID");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("musicDefault");
        QTest::addColumn<QString>("opened");
        // Holds both entries of the streaming client, so the rows using it also check which is
        // preferred: the package's entry comes before the Flatpak's.
        const QStringList all{u"org.example.Player"_s, u"spotify"_s, u"com.spotify.Client"_s};
        QTest::newRow("music: the default player") << u"com.apple.Music"_s << all << u"org.example.Player.desktop"_s
                                                   << u"org.example.Player"_s;
        // A player is installed here, but without a default none is picked in its place.
        QTest::newRow("music: no default player") << u"com.apple.Music"_s << all << QString() << QString();
        QTest::newRow("music: the default is not installed")
            << u"com.apple.Music"_s << QStringList{u"spotify"_s} << u"org.example.Player.desktop"_s << QString();
        QTest::newRow("spotify: the package's entry") << u"com.spotify.client"_s << all << QString() << u"spotify"_s;
        // The identifier asked for ends in a lower-case client and the entry in Client, so the
        // match cannot be a plain comparison of the two.
        QTest::newRow("spotify: the Flatpak's entry")
            << u"com.spotify.client"_s << QStringList{u"com.spotify.Client"_s} << QString() << u"com.spotify.Client"_s;
        // The default player is installed and set, yet it must not stand in for another
        // application that was asked for by name.
        QTest::newRow("spotify: not installed") << u"com.spotify.client"_s << QStringList{u"org.example.Player"_s}
                                                << u"org.example.Player.desktop"_s << QString();
        // The .desktop suffix is dropped before the lookup, so the entry started is
        // org.example.Player.
        QTest::newRow("a desktop entry") << u"org.example.Player.desktop"_s << all << QString() << u"org.example.Player"_s;
        QTest::newRow("an unknown identifier") << u"com.example.Unknown"_s << all << QString() << QString();
        // This path would reach an entry that is installed, so it must be refused for its form and
        // not for a missing file.
        QTest::newRow("not a plain identifier") << u"../applications/spotify.desktop"_s << all << QString() << QString();
    }
    void openApplicationFindsTheNamedPlayer()
    {
        QFETCH(QString, bundleID);
        QFETCH(QStringList, installed);
        QFETCH(QString, musicDefault);
        QFETCH(QString, opened);
        // The placeholder gives the tree an xdg folder without a mimeapps.list, so the system-wide
        // configuration names no default player.
        DesktopEntryTree tree({{u"xdg/.keep"_s, QByteArray()}});
        for (const QString &id : installed)
            tree.write(u"home/applications/"_s + id + u".desktop"_s, "[Desktop Entry]\nType=Application\nName=App\nExec=app %U\n");
        // The default is keyed by audio/mpeg. When musicDefault is empty no list is written at
        // all, which is the case of a user without a default.
        if (!musicDefault.isEmpty())
            tree.write(u"config/mimeapps.list"_s, "[Default Applications]\naudio/mpeg=" + musicDefault.toUtf8() + ";\n");
        // The default player is looked up in the tree's configuration only.
        const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
        const QByteArray savedConfigDirs = qgetenv("XDG_CONFIG_DIRS");
        qputenv("XDG_CONFIG_HOME", tree.path(u"config"_s).toUtf8());
        qputenv("XDG_CONFIG_DIRS", tree.path(u"xdg"_s).toUtf8());
        // A failed QCOMPARE returns from the test early, so the variables are put back by a guard
        // and not by closing lines. One that was unset comes back empty, which the XDG rules treat
        // alike. The flow is declared later and is thus destroyed while the tree's configuration
        // still applies.
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_CONFIG_HOME", savedConfig);
            qputenv("XDG_CONFIG_DIRS", savedConfigDirs);
        });
        QuickLaunchFlow f;

        f.feature->openApplication(bundleID);

        const QList<QStringList> launched =
            opened.isEmpty() ? QList<QStringList>{}
                             : QList<QStringList>{{u"gio"_s, u"launch"_s, tree.path(u"home/applications/"_s + opened + u".desktop"_s)}};
        QCOMPARE(f.launches, launched);
        // Unlike launchQuickLaunch(), a player that is not found is passed over without a message.
        QCOMPARE(f.messages, QStringList());
        QCOMPARE(f.context.traced, QStringList{u"openApplication"_s});
    }

    void pinningKeepsFourDistinctApplications()
    {
        QuickLaunchFlow f;
        // Six calls leave four applications: the second a is a duplicate, and e finds the four
        // places taken. The names are the identifiers in capitals.
        for (const QString &id : {u"a"_s, u"b"_s, u"a"_s, u"c"_s, u"d"_s, u"e"_s})
            f.feature->addQuickLaunch(app(id.toUpper(), id));

        const QList<QuickLaunchApp> four{app(u"A"_s, u"a"_s), app(u"B"_s, u"b"_s), app(u"C"_s, u"c"_s), app(u"D"_s, u"d"_s)};
        QCOMPARE(f.apps(), four);
        QCOMPARE(f.stored(), (QList<QStringList>{{u"A"_s, u"a"_s}, {u"B"_s, u"b"_s}, {u"C"_s, u"c"_s}, {u"D"_s, u"d"_s}}));
        // Removing b frees one place, so e, refused before, now fits and goes to the end: A, C, D,
        // E.
        f.feature->removeQuickLaunch(u"b"_s);
        f.feature->addQuickLaunch(app(u"E"_s, u"e"_s));
        QCOMPARE(f.apps().constLast(), app(u"E"_s, u"e"_s));
        QCOMPARE(f.apps().size(), 4);
    }

    void unpinningRemovesEveryEntryOfTheApplication()
    {
        QuickLaunchFlow f;
        // Set on the state directly, because addQuickLaunch() would refuse the second entry with
        // the same identifier.
        f.feature->state()->setQuickLaunchApps({app(u"Files"_s, u"org.gnome.Nautilus"_s), app(u"Editor"_s, u"org.example.Editor"_s),
                                                app(u"Files again"_s, u"org.gnome.Nautilus"_s),
                                                app(u"Terminal"_s, u"org.gnome.Terminal"_s)});

        f.feature->removeQuickLaunch(u"org.gnome.Nautilus"_s);

        // Both entries go although their names differ, and the remaining two keep their order.
        QCOMPARE(f.apps(), (QList<QuickLaunchApp>{app(u"Editor"_s, u"org.example.Editor"_s), app(u"Terminal"_s, u"org.gnome.Terminal"_s)}));
        QCOMPARE(f.stored(), (QList<QStringList>{{u"Editor"_s, u"org.example.Editor"_s}, {u"Terminal"_s, u"org.gnome.Terminal"_s}}));
        // Storing is traced as a step of its own after the removal, and once even though two
        // entries were removed.
        QCOMPARE(f.context.traced, (QStringList{u"removeQuickLaunch"_s, u"persistQuickLaunch"_s}));
    }

    void theStoredListReadsBack()
    {
        QuickLaunchFlow f;
        // The quotes in the name must survive being escaped in the JSON and read again.
        f.feature->addQuickLaunch(app(u"Editor \"2\""_s, u"org.example.Editor"_s));
        const QByteArray stored = f.context.settings->data(u"quickLaunchApps"_s).value_or(QByteArray());
        // QJsonObject returns its keys sorted, hence bundleID before name. The comparison also
        // fails if a row gains a further field.
        QCOMPARE(QJsonDocument::fromJson(stored).array().first().toObject().keys(), (QStringList{u"bundleID"_s, u"name"_s}));

        // A second context with its own settings, so the list can reach the new feature solely
        // through the copied bytes.
        FeatureTestContext later;
        later.settings->set(u"quickLaunchApps"_s, stored);
        // No services are given, since nothing below launches an application or opens a panel.
        QuickLaunchFeature again(later.context(), {});
        again.load(SettingsReader(*later.settings));
        // Migration runs on what load() has read and must leave a list of this form as it was.
        again.migrateQuickLaunchList();
        QCOMPARE(again.state()->quickLaunchApps(), f.apps());
    }

    void aChosenEntryIsPinned_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("id");
        QTest::newRow("the user's own entry, by its Name=")
            << u"home/applications/org.example.Mail.desktop"_s << u"Mail"_s << u"org.example.Mail"_s;
        // The folder below applications becomes part of the identifier, joined by a dash:
        // vendor/editor.desktop gives vendor-editor.
        QTest::newRow("an entry in a vendor folder") << u"system/applications/vendor/editor.desktop"_s << u"Editor"_s
                                                    << u"vendor-editor"_s;
        QTest::newRow("an entry without a name goes by its identifier")
            << u"system/applications/nameless.desktop"_s << u"nameless"_s << u"nameless"_s;
        // The identifier of this file belongs to the user's own Mail entry. Pinning it would show
        // Old Mail and start the other file.
        QTest::newRow("an entry masked by the user's own") << u"system/applications/org.example.Mail.desktop"_s
                                                           << QString() << QString();
        QTest::newRow("an entry the user deleted") << u"system/applications/gone.desktop"_s << QString() << QString();
        // A valid entry, but outside the applications folders it has no identifier to be started
        // by later.
        QTest::newRow("an entry outside the applications folders") << u"elsewhere/stray.desktop"_s << QString() << QString();
        QTest::newRow("a file that is no desktop entry") << u"system/applications/notes.txt"_s << QString() << QString();
        QTest::newRow("the panel cancelled") << QString() << QString() << QString();
    }
    void aChosenEntryIsPinned()
    {
        QFETCH(QString, entry);
        QFETCH(QString, name);
        QFETCH(QString, id);
        QuickLaunchEntries tree;
        QuickLaunchFlow f;
        // Set before the panel is asked for, as the callback reads it then. The row without an
        // entry leaves it unset, which cancels the panel.
        if (!entry.isEmpty())
            f.chosen = QUrl::fromLocalFile(tree.path(entry));

        f.feature->chooseQuickLaunchApplication();

        QTRY_COMPARE(f.panels.size(), 1);
        QCOMPARE(f.panels.first().mimeTypes, QStringList{u"application/x-desktop"_s});
        if (id.isEmpty()) {
            // Nothing announces a refusal, so pending work gets time to run; otherwise a late,
            // wrong pin would go unseen.
            AsyncTestSupport::settle();
            QVERIFY(f.apps().isEmpty());
            // The key must be absent altogether: a refused or cancelled choice does not store even
            // an empty list.
            QVERIFY(!f.context.settings->contains(u"quickLaunchApps"_s));
            return;
        }
        QTRY_COMPARE(f.apps(), QList<QuickLaunchApp>{app(name, id)});
        QCOMPARE(f.stored(), (QList<QStringList>{{name, id}}));
        // The identifier derived from the file must be one the installed check accepts, or the new
        // pin could not be started.
        QVERIFY(f.feature->quickLaunchInstalled(f.apps().constFirst()));
    }

    void viewsCannotWriteTheState()
    {
        QuickLaunchFlow f;
        // The string is the assignment tried on the state; afterwards the name must still have its
        // initial value.
        ReadOnlyStateCheck::assignFromView(f.feature->state(), "QuickLaunchState", "state.quickLaunchName = \"Files\"");
        QCOMPARE(f.feature->state()->quickLaunchName(), u"Shortcuts"_s);
    }
};

} // namespace QuickLaunchFeatureTest

// The test class is declared in this source file, so its moc output has to be included at the end.
QTEST_MAIN(QuickLaunchFeatureTest::tst_QuickLaunchFeature)
#include "tst_QuickLaunchFeature.moc"
