#include "CorvaneFeatures/Agent/AgentFeature.h"
#include "CorvaneFeatures/DashboardNavigation/DashboardNavigationFeature.h"
#include "CorvaneFeatures/DeckLayout/DeckLayoutFeature.h"
#include "PanelOnModel.h"

#include "ModelUnderTest.h"

#include "CorvanePanelUI/Root/NotchContentChoice.h"
#include "CorvaneServices/Secrets/SecretSlots.h"

#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtGui/QAccessible>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace AgentComposerOnModelTest {

// The agent's composer on the real model and panel: opened the way the hold-Tab gesture and
// the menu open it, a task typed and sent with Return, and the run's transcript and status
// shown, once the run has moved to the notch's pill, by the composer the pill opens again; the
// close button takes the composer away.
namespace {

const QString missingDriver = u"Install Cua Driver, then choose its executable in Agent settings."_s;

QStringList textsOf(QQuickItem *root, const QString &name)
{
    QStringList texts;
    if (root->objectName() == name && root->isVisible())
        texts.append(root->property("text").toString());
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children)
        texts.append(textsOf(child, name));
    return texts;
}

void click(PanelOnModel &panel, QQuickItem *item)
{
    QVERIFY(item);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&panel.controller.panel(), Qt::LeftButton, {}, centre.toPoint());
}

} // namespace

class tst_AgentComposerOnModel : public QObject
{
    Q_OBJECT

private slots:
    void aTaskTypedInTheComposerRuns()
    {
        PanelOnModel panel({}, std::make_unique<PlainPanelWindowSystem>(true), [](FakeAppModelFactory &factory) {
            enableModules(factory.defaults(), {u"computerAgent"_s});
            factory.agentDriverPath = u"/nonexistent/cua-driver"_s;
            factory.secrets.setItem(SecretSlots::agentModelKey.item(), "gemini-key");
        });
        // The application delegate's callbacks, as it sets them.
        panel.shell.setOnOpen([&panel] { panel.controller.presentAgent(); });
        panel.shell.setOnClose([&panel] { panel.controller.dismissAgent(); });
        panel.shell.setOnPresentationChange([&panel] { panel.controller.refreshLayout(true); });

        // What hold-Tab and the menu's "Computer Agent" call.
        panel.shell.open();
        QVERIFY(panel.shell.composerVisible());
        QVERIFY(panel.controller.panelState().agentPresented());
        QVERIFY(QTest::qWaitForWindowExposed(&panel.controller.panel()));
        QQuickItem *root = panel.controller.rootView();
        QTRY_VERIFY(findItemNamed(root, u"promptField"_s) != nullptr);
        QQuickItem *field = findItemNamed(root, u"promptField"_s);
        panel.controller.panel().requestActivate();
        field->forceActiveFocus();
        QTRY_VERIFY(field->hasActiveFocus());
        QCOMPARE(panel.textOf(u"promptPlaceholder"_s), u"What would you like me to do?"_s);

        for (const char key : QByteArray("Open Notes"))
            QTest::keyClick(&panel.controller.panel(), key);
        QTRY_COMPARE(panel.model.agent()->state()->agentDraft(), u"Open Notes"_s);
        QTest::keyClick(&panel.controller.panel(), Qt::Key_Return);

        // The run takes the composer away and goes on under the agent's pill.
        QTRY_COMPARE(panel.model.agent()->state()->agentRunState(), u"failed"_s);
        QTRY_VERIFY(!panel.controller.panelState().agentPresented());
        QQuickItem *loader = findItemNamed(root, u"contentLoader"_s);
        QTRY_COMPARE(NotchContent::Kind(loader->property("kind").toInt()), NotchContent::Kind::AgentPill);
        QTRY_VERIFY(findItemNamed(root, u"agentTrailing"_s) != nullptr);
        QCOMPARE(findItemNamed(root, u"agentTrailing"_s)->property("symbol").toString(), u"exclamationmark"_s);

        // The pill opens the composer again, with the run's transcript and status.
        click(panel, findItemNamed(root, u"agentLeading"_s));
        QTRY_VERIFY(panel.controller.panelState().agentPresented());
        QTRY_COMPARE(textsOf(root, u"transcriptText"_s), (QStringList{u"Open Notes"_s, missingDriver}));
        QCOMPARE(textsOf(root, u"transcriptRole"_s), (QStringList{u"You"_s, u"Agent"_s}));
        QCOMPARE(panel.textOf(u"status"_s), missingDriver);
        // The draft went with the submission; the composer grew for its transcript.
        QTRY_COMPARE(findItemNamed(root, u"promptField"_s)->property("text").toString(), QString());
        QTRY_COMPARE(panel.controller.panelState().targetHeight(), 360.0);

        click(panel, findItemNamed(root, u"closeButton"_s));
        QTRY_VERIFY(!panel.controller.panelState().agentPresented());
        QVERIFY(!panel.model.agent()->state()->agentComposerVisible());
        // The failure was read in the composer: its flag has left the collapsed notch.
        QVERIFY(!panel.model.agent()->state()->agentCompactStatus());
        QCOMPARE(panel.model.agent()->state()->agentStatus(), missingDriver);
        QTRY_VERIFY(NotchContent::Kind(loader->property("kind").toInt()) != NotchContent::Kind::AgentPill);
    }

    void theGearOpensTheAgentsSettings()
    {
        PanelOnModel panel({}, std::make_unique<PlainPanelWindowSystem>(true), [](FakeAppModelFactory &factory) {
            enableModules(factory.defaults(), {u"computerAgent"_s});
        });
        panel.shell.setOnOpen([&panel] { panel.controller.presentAgent(); });
        panel.shell.setOnClose([&panel] { panel.controller.dismissAgent(); });
        panel.shell.open();
        QVERIFY(QTest::qWaitForWindowExposed(&panel.controller.panel()));
        QQuickItem *root = panel.controller.rootView();
        QTRY_VERIFY(findItemNamed(root, u"settingsButton"_s) != nullptr);
        QQuickItem *gear = findItemNamed(root, u"settingsButton"_s);
        // Pressed once the composer's header has come in.
        QTRY_COMPARE(gear->width(), 26.0);
        QSignalSpy dashboard(panel.model.dashboardNavigation(), &DashboardNavigationFeature::dashboardRequested);

        // Pressed as assistive technology presses it.
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(gear);
        QVERIFY(button && button->actionInterface());
        QCOMPARE(button->text(QAccessible::Name), u"Agent settings"_s);
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

        // The Dashboard comes forward on the computer agent's editor, and the composer goes.
        QTRY_COMPARE(dashboard.count(), 1);
        QCOMPARE(panel.model.deckLayout()->state()->pendingModuleEditor(), std::optional<ModuleID>(ModuleID::computerAgent));
        QCOMPARE(panel.model.dashboardNavigation()->state()->dashboardSection(), DashboardSection::extensions);
        QTRY_VERIFY(!panel.model.agent()->state()->agentComposerVisible());
    }
};

} // namespace AgentComposerOnModelTest

QTEST_MAIN(AgentComposerOnModelTest::tst_AgentComposerOnModel)
#include "tst_AgentComposerOnModel.moc"
