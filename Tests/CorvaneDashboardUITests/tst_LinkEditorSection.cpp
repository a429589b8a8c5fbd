#include "LinkShortcutsFeatureFixture.h"

#include "CorvaneDashboardUI/Editors/LinkShortcuts/LinkEditorFigures.h"
#include "CorvaneDashboardUI/Editors/ModuleEditorDrafts.h"
#include "CorvaneModels/Qml/QmlValue.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace LinkEditorSectionTest {

namespace {

const QString linkEditorFolder = u"qrc:/qt-project.org/imports/Corvane/DashboardUI/Editors/LinkShortcuts/"_s;

/// The items below `item` on screen named `name`, in drawing order.
QList<QQuickItem *> linkItemsNamed(QQuickItem *item, const QString &name)
{
    QList<QQuickItem *> found;
    for (QQuickItem *child : item->childItems()) {
        if (child->objectName() == name)
            found.append(child);
        found.append(linkItemsNamed(child, name));
    }
    return found;
}

ShortcutGroup linkGroup(const QString &name, const QStringList &urls)
{
    ShortcutGroup group;
    group.name = name;
    group.urls = urls;
    return group;
}

/// Two groups (a link listed in both, as stored data may have it) and links in none, on a link
/// shortcuts feature of the views' tests.
struct LinkFixture {
    LinkShortcutsFeatureFixture links{{}, nullptr};
    LinkShortcutsState &state = *links.state();
    LinkFixture()
    {
        state.setShortcuts({QUrl(u"https://a.example/"_s), QUrl(u"https://b.example/"_s), QUrl(u"https://c.example/"_s)});
        state.setShortcutGroups({linkGroup(u"Work"_s, {u"https://c.example/"_s, u"https://a.example/"_s}),
                                 linkGroup(u"Home"_s, {u"https://a.example/"_s})});
        state.setShortcutTitles({{u"https://b.example/"_s, u"Bee"_s}});
    }
};

} // namespace

// The link shortcuts section over a link shortcuts feature with groups: what each group shows,
// and what its controls do to the groups.
class tst_LinkEditorSection : public QObject
{
    Q_OBJECT

private slots:
    void figures()
    {
        LinkFixture fixture;
        LinkEditorFigures figures;
        figures.setState(&fixture.state);
        QCOMPARE(figures.savedLinks(), u"3 of 20"_s);
        const QList<LinkEditorGroup> groups = figures.groups();
        QCOMPARE(groups.size(), 2);
        // A group's links follow the saved list's order, not the order they were put in.
        QCOMPARE(groups.at(0).links, (QStringList{u"https://a.example/"_s, u"https://c.example/"_s}));
        QCOMPARE(figures.group(1), groups.at(1));
        QCOMPARE(figures.group(2), LinkEditorGroup());
        QCOMPARE(figures.ungrouped(), QStringList{u"https://b.example/"_s});
        QCOMPARE(figures.ungroupedHeader(), u"Ungrouped"_s);
        // A link in two groups shows the first.
        QCOMPARE(figures.groupID(u"https://a.example/"_s), QmlValue::toQml(fixture.state.shortcutGroups().at(0).id));
        QCOMPARE(figures.groupTip(u"https://a.example/"_s), u"Group: Work"_s);
        QCOMPARE(figures.groupTip(u"https://b.example/"_s), u"Group: Ungrouped"_s);
        QCOMPARE(figures.title(u"https://b.example/"_s), u"Bee"_s);
        QCOMPARE(figures.groupOptions().size(), 3);
        QCOMPARE(figures.groupOptions().at(0), (SettingsChoice{QString(), u"Ungrouped"_s}));
        QCOMPARE(figures.groupOptions().at(1), (SettingsChoice{groups.at(0).id, groups.at(0).name}));

        fixture.state.setShortcutGroups({});
        QCOMPARE(figures.ungroupedHeader(), QString());
        QCOMPARE(figures.ungrouped().size(), 3);
    }

    void groupControls()
    {
        LinkFixture fixture;
        QQmlEngine engine;
        ModuleEditorDrafts drafts;
        QQmlComponent component(&engine, QUrl(linkEditorFolder + u"ShortcutsEditorSection.qml"_s));
        std::unique_ptr<QObject> made(component.createWithInitialProperties(
            {{u"linkShortcuts"_s, QVariant::fromValue(fixture.links.feature())}, {u"drafts"_s, QVariant::fromValue(&drafts)}}));
        QVERIFY2(made, qPrintable(component.errorString()));
        auto *section = qobject_cast<QQuickItem *>(made.get());

        const QList<QQuickItem *> boxes = linkItemsNamed(section, u"groupBox"_s);
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(linkItemsNamed(boxes.at(0), u"groupName"_s).value(0)->property("text").toString(), u"Work"_s);
        QCOMPARE(linkItemsNamed(boxes.at(0), u"linkAddress"_s).size(), 2);
        QCOMPARE(linkItemsNamed(section, u"ungroupedHeader"_s).value(0)->property("text").toString(), u"Ungrouped"_s);

        QQuickItem *name = linkItemsNamed(boxes.at(0), u"groupName"_s).value(0);
        name->setProperty("text", u"Office "_s);
        QMetaObject::invokeMethod(name, "textEdited");
        QCOMPARE(fixture.state.shortcutGroups().at(0).name, u"Office"_s);

        // The chooser of the ungrouped link puts it in Home, and out of the box of links in none.
        QQuickItem *ungroupedBox = linkItemsNamed(section, u"ungroupedBox"_s).value(0);
        QQuickItem *chooser = linkItemsNamed(ungroupedBox, u"groupChooser"_s).value(0);
        QVERIFY(chooser);
        QCOMPARE(chooser->property("selection").toString(), QString());
        // Its own title fills its field; the link's name is the prompt.
        QQuickItem *title = linkItemsNamed(ungroupedBox, u"linkTitle"_s).value(0);
        QCOMPARE(title->property("text").toString(), u"Bee"_s);
        QCOMPARE(title->property("placeholderText").toString(), u"b.example"_s);
        const QString home = QmlValue::toQml(fixture.state.shortcutGroups().at(1).id);
        QMetaObject::invokeMethod(chooser, "picked", Q_ARG(QString, home));
        QCOMPARE(fixture.state.shortcutGroups().at(1).urls, (QStringList{u"https://a.example/"_s, u"https://b.example/"_s}));
        QTRY_VERIFY(!linkItemsNamed(section, u"ungroupedBox"_s).value(0)->isVisible());

        // Removing the group keeps its links: they are in no group again.
        QMetaObject::invokeMethod(linkItemsNamed(boxes.at(1), u"removeGroup"_s).value(0), "clicked");
        QCOMPARE(fixture.state.shortcutGroups().size(), 1);
        QCOMPARE(fixture.state.shortcuts().size(), 3);
        QTRY_VERIFY(linkItemsNamed(section, u"ungroupedBox"_s).value(0)->isVisible());
    }
};

} // namespace LinkEditorSectionTest

QTEST_MAIN(LinkEditorSectionTest::tst_LinkEditorSection)
#include "tst_LinkEditorSection.moc"
