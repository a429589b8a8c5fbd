#include "ModelUnderTest.h"

#include "CorvaneModels/Qml/QmlValue.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace ModuleEditorActionsTest {

// What the module editor's sections ask of the model, through the feature states the sections
// are handed, on a real model over fakes.
class tst_ModuleEditorActions : public QObject
{
    Q_OBJECT

    static QList<QUrl> urls(const QStringList &texts)
    {
        QList<QUrl> list;
        for (const QString &text : texts)
            list.append(QUrl(text));
        return list;
    }

private slots:
    void focusLength_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("minutes");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("keepsRunning");
        QTest::newRow("the length it has: the period runs on") << 1500.0 << 25.0 << 1500.0 << true;
        QTest::newRow("past 90 minutes clamps to the 90 it has") << 5400.0 << 120.0 << 5400.0 << true;
        QTest::newRow("under a minute clamps to the minute it has") << 60.0 << 0.5 << 60.0 << true;
        QTest::newRow("30 minutes ends the period") << 1500.0 << 30.0 << 1800.0 << false;
        QTest::newRow("under a minute is one minute") << 1500.0 << 0.5 << 60.0 << false;
        QTest::newRow("past 90 minutes is 90") << 1500.0 << 120.0 << 5400.0 << false;
    }

    void focusLength()
    {
        QFETCH(double, start);
        QFETCH(double, minutes);
        QFETCH(double, seconds);
        QFETCH(bool, keepsRunning);
        ModelUnderTest test;
        AppModel &model = *test.model;
        model.storeFocusDuration(start);
        FocusEditorState *focus = model.features()->focusEditor();
        focus->toggleFocus();
        QVERIFY(model.focusEnd());

        focus->setFocusLength(minutes);

        QCOMPARE(model.focusDuration(), seconds);
        QCOMPARE(focus->focusDuration(), seconds);
        QCOMPARE(model.focusEnd().has_value(), keepsRunning);
        QCOMPARE(focus->focusEnd().has_value(), keepsRunning);
        if (!keepsRunning)
            QCOMPARE(model.defaults().value(u"focusDuration"_s), QVariant(seconds));
    }

    void typedLinks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<QVariant>("message");
        QTest::newRow("a bare domain becomes a secure address")
            << u"example.com"_s << QStringList{u"https://example.com"_s, u"https://old.example/a"_s} << QVariant();
        QTest::newRow("a saved link moves to the front")
            << u"https://old.example/a"_s << QStringList{u"https://old.example/a"_s} << QVariant();
        QTest::newRow("text that is no link")
            << u"not a link"_s << QStringList{u"https://old.example/a"_s} << QVariant(u"not a link is not a link."_s);
        QTest::newRow("an empty field")
            << QString() << QStringList{u"https://old.example/a"_s} << QVariant(u" is not a link."_s);
    }

    void typedLinks()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, links);
        QFETCH(QVariant, message);
        ModelUnderTest test;
        AppModel &model = *test.model;
        model.setShortcuts(urls({u"https://old.example/a"_s}));
        model.setWorkspaceMessage(u"earlier"_s);

        model.features()->linkEditor()->addShortcut(text);

        QCOMPARE(model.shortcuts(), urls(links));
        QCOMPARE(model.features()->moduleEditor()->workspaceMessage(),
                 message.isValid() ? std::optional<QString>(message.toString()) : std::nullopt);
    }

    void groups()
    {
        ModelUnderTest test;
        AppModel &model = *test.model;
        LinkEditorState *links = model.features()->linkEditor();
        model.setShortcuts(urls({u"https://a.example/"_s, u"https://b.example/"_s}));

        links->addGroup(u"Work"_s);
        links->addGroup(u"   "_s);
        QCOMPARE(model.shortcutGroups().size(), 1);
        links->addGroup(u" work "_s);
        QCOMPARE(model.shortcutGroups().size(), 1);
        QCOMPARE(model.workspaceMessage(), std::optional<QString>(u"\"work\" already exists."_s));
        links->addGroup(u" Home "_s);
        QCOMPARE(model.shortcutGroups().size(), 2);
        QCOMPARE(model.shortcutGroups().at(1).name, u"Home"_s);
        QVERIFY(!model.workspaceMessage());

        const QString work = QmlValue::toQml(links->shortcutGroups().at(0).id);
        const QString home = QmlValue::toQml(links->shortcutGroups().at(1).id);
        // A blank name keeps the stored one.
        links->renameGroup(work, u"  "_s);
        QCOMPARE(model.shortcutGroups().at(0).name, u"Work"_s);
        links->renameGroup(work, u" Office "_s);
        QCOMPARE(model.shortcutGroups().at(0).name, u"Office"_s);

        // A link is in one group at most; no group takes it out of all.
        links->setShortcutGroup(QUrl(u"https://a.example/"_s), work);
        links->setShortcutGroup(QUrl(u"https://a.example/"_s), home);
        QCOMPARE(model.shortcutGroups().at(0).urls, QStringList());
        QCOMPARE(model.shortcutGroups().at(1).urls, QStringList{u"https://a.example/"_s});
        QVERIFY(model.defaults().data(u"shortcutGroups"_s).value_or(QByteArray()).contains("https://a.example/"));
        links->setShortcutGroup(QUrl(u"https://a.example/"_s), QString());
        QCOMPARE(model.shortcutGroups().at(1).urls, QStringList());

        // Removing a group keeps its links saved.
        links->setShortcutGroup(QUrl(u"https://b.example/"_s), home);
        links->removeGroup(home);
        QCOMPARE(model.shortcutGroups().size(), 1);
        QCOMPARE(model.shortcuts().size(), 2);
        QCOMPARE(model.ungroupedShortcuts().size(), 2);
    }

    void clearingLinksTakesGroupsAndTitles()
    {
        ModelUnderTest test;
        AppModel &model = *test.model;
        LinkEditorState *links = model.features()->linkEditor();
        links->addShortcut(u"https://a.example/page"_s);
        links->renameShortcut(QUrl(u"https://a.example/page"_s), u"Page"_s);
        links->addGroup(u"Work"_s);
        QVERIFY(model.defaults().contains(u"shortcutLinks"_s));

        links->clearShortcuts();

        QVERIFY(model.shortcuts().isEmpty());
        QVERIFY(model.shortcutTitles().isEmpty());
        QVERIFY(model.shortcutGroups().isEmpty());
        for (const QString &key : {u"shortcutLinks"_s, u"linkPreviews"_s, u"shortcutTitles"_s, u"shortcutGroups"_s})
            QVERIFY2(!model.defaults().contains(key), qPrintable(key));
        QVERIFY(links->shortcuts().isEmpty());
    }

    void aPendingEditorIsTakenOnce()
    {
        ModelUnderTest test;
        AppModel &model = *test.model;
        ModuleEditorState *editor = model.features()->moduleEditor();
        model.openModuleSettings(ModuleID::notes);
        QCOMPARE(editor->pendingModuleEditor(), std::optional<ModuleID>(ModuleID::notes));

        // What the Extensions page does before it shows the sheet.
        editor->setPendingModuleEditor(std::nullopt);

        QVERIFY(!model.pendingModuleEditor());
    }
};

} // namespace ModuleEditorActionsTest

QTEST_MAIN(ModuleEditorActionsTest::tst_ModuleEditorActions)
#include "tst_ModuleEditorActions.moc"
