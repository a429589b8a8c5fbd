/*
 * Checks how the delivery state starts, loads, changes and keeps its tokens hidden, on a feature
 * built over a client that answers nothing. Each test makes its own DeliveryStateFlow, so no state
 * carries over from one test to the next. Values enter along two paths: through the feature, which
 * reads the settings store and writes a choice back to it, or straight through the C++ setters of
 * the state. The results are then read from the getters, a change signal, the meta-object, or the
 * state left after a view tries an assignment.
 */
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "CorvaneFeatures/Delivery/DeliveryFeature.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvaneServices/Business/NullDeliveryService.h"

#include <QtCore/QMetaMethod>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace DeliveryStateTest {

namespace {

/// The feature on a client that answers nothing, every delivery module on.
struct DeliveryStateFlow {
    FeatureTestContext context;
    // Members are built in the order written and destroyed in reverse, so the context and the
    // client exist before the feature takes them and outlast it. Declaring the feature first would
    // hand it objects not yet constructed.
    NullDeliveryService client;
    DeliveryFeature feature{context.context(), DeliveryServices{.client = client, .enabledModules = [] {
                                return QSet<ModuleID>{ModuleID::github, ModuleID::gitlab, ModuleID::jira};
                            }}};

    // The flow being const does not make the state const, so a test may write through this
    // reference. The pointer is dereferenced unchecked: the feature must have its state from
    // construction on.
    [[nodiscard]] DeliveryState &state() const { return *feature.state(); }
};

} // namespace

/// The delivery state as the feature keeps it: where it starts, what the stored settings make
/// of it, that no credential reaches the meta-object, and that views cannot write it.
class tst_DeliveryState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsEmpty();
    void settingsAreRead();
    void tokensStayOutOfTheMetaObject();
    void tokensFollowTheChangeTestInCpp();
    void savedFlagsFollowTheTokens();
    void viewsCannotWriteTheState();
};

void tst_DeliveryState::startsEmpty()
{
    const DeliveryStateFlow flow;
    const DeliveryState &state = flow.state();
    QCOMPARE(state.jiraWorkspaceURL(), QString());
    QCOMPARE(state.deliveryGitHubRepository(), QString());
    // The host and the provider start with usable values, while the repository and e-mail start
    // empty and the project number at 0. Errors, time and counts start as nullopt, which is
    // distinct from an empty text or a zero.
    QCOMPARE(state.deliveryGitLabHost(), u"https://gitlab.com"_s);
    QCOMPARE(state.deliveryGitLabProjectID(), 0);
    QCOMPARE(state.deliveryProjectError(), std::nullopt);
    QCOMPARE(state.deliveryJiraEmail(), QString());
    QCOMPARE(state.deliveryError(), std::nullopt);
    QVERIFY(!state.deliverySyncing());
    QCOMPARE(state.deliveryUpdatedAt(), std::nullopt);
    QCOMPARE(state.deliverySelectedProvider(), u"gitlab"_s);
    QVERIFY(!state.deliveryGitLabDetails());
    QCOMPARE(state.deliveryCounts(), std::nullopt);
    for (const QString &token : {state.deliveryGitHubToken(), state.deliveryGitLabToken(), state.deliveryJiraToken()})
        QVERIFY(token.isEmpty());
    QVERIFY(!state.deliveryGitHubTokenSaved() && !state.deliveryGitLabTokenSaved() && !state.deliveryJiraTokenSaved());
}

void tst_DeliveryState::settingsAreRead()
{
    DeliveryStateFlow flow;
    SettingsStore &settings = *flow.context.settings;
    settings.set(u"jiraWorkspaceURL"_s, u"https://team.atlassian.net"_s);
    settings.set(u"deliveryGitHubRepository"_s, u"octo/app"_s);
    settings.set(u"deliveryGitLabHost"_s, u"https://git.example.org"_s);
    settings.set(u"deliveryGitLabProjectID"_s, 42);
    settings.set(u"deliverySelectedProvider"_s, u"jira"_s);
    // Each of the five stored values differs from the start value checked in startsEmpty, so a key
    // that load skipped would fail its comparison below.
    flow.feature.load(SettingsReader(settings));
    QCOMPARE(flow.state().jiraWorkspaceURL(), u"https://team.atlassian.net"_s);
    QCOMPARE(flow.state().deliveryGitHubRepository(), u"octo/app"_s);
    QCOMPARE(flow.state().deliveryGitLabHost(), u"https://git.example.org"_s);
    QCOMPARE(flow.state().deliveryGitLabProjectID(), 42);
    QCOMPARE(flow.state().deliverySelectedProvider(), u"jira"_s);

    // A choice in the band is stored at once, under the same key.
    flow.feature.setDeliverySelectedProvider(u"github"_s);
    // The store held "jira" until the call above, so finding "github" proves a write and not a
    // leftover.
    QCOMPARE(settings.string(u"deliverySelectedProvider"_s), std::optional<QString>(u"github"_s));
}

void tst_DeliveryState::tokensStayOutOfTheMetaObject()
{
    DeliveryStateFlow flow;
    DeliveryState &state = flow.state();
    // All three values contain "secret", the text the property scan further down searches for. A
    // token without it would slip through that scan unnoticed.
    state.setDeliveryGitHubToken(u"ghp-secret"_s);
    state.setDeliveryGitLabToken(u"glpat-secret"_s);
    state.setDeliveryJiraToken(u"jira-secret"_s);

    const QMetaObject *meta = state.metaObject();
    for (const char *token : {"deliveryGitHubToken", "deliveryGitLabToken", "deliveryJiraToken"}) {
        QCOMPARE(meta->indexOfProperty(token), -1);
        QVERIFY(!state.property(token).isValid());
        // No invokable getter or setter either, under any capitalisation: only the change
        // signal, which carries no value.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            // Counting from methodOffset covers the methods this class declares and leaves out
            // those inherited from QObject, such as deleteLater.
            const QMetaMethod method = meta->method(i);
            // mid(1) drops the first letter, so "deliveryJiraToken" is searched as
            // "eliveryJiraToken". That matches deliveryJiraTokenChanged and would also match
            // setDeliveryJiraToken, where the D is a capital; a match that is not a signal fails.
            if (method.name().contains(QByteArray(token).mid(1)))
                QCOMPARE(method.methodType(), QMetaMethod::Signal);
            if (method.methodType() == QMetaMethod::Signal)
                QCOMPARE(method.parameterCount(), 0);
        }
    }
    // Nothing QML or a debugging tool reads from the meta-object carries a token.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QVariant read = meta->property(i).read(&state);
        if (read.metaType() == QMetaType::fromType<QString>())
            QVERIFY(!read.toString().contains(u"secret"_s));
    }
    // Nor does the feature's own meta-object.
    for (const char *token : {"deliveryGitHubToken", "deliveryGitLabToken", "deliveryJiraToken"})
        QCOMPARE(flow.feature.metaObject()->indexOfProperty(token), -1);

    // A write through the key cannot reach the stored token (it only makes a dynamic property).
    state.setProperty("deliveryJiraToken", u"replaced"_s);
    QCOMPARE(state.deliveryJiraToken(), u"jira-secret"_s);
}

void tst_DeliveryState::tokensFollowTheChangeTestInCpp()
{
    DeliveryStateFlow flow;
    DeliveryState &state = flow.state();
    // The spy has to be connected before the first write, or that change would go uncounted.
    QSignalSpy changed(&state, &DeliveryState::deliveryJiraTokenChanged);
    state.setDeliveryJiraToken(u"t1"_s);
    // Writing the value already held emits nothing, which keeps the count at 1.
    state.setDeliveryJiraToken(u"t1"_s);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(state.deliveryJiraToken(), u"t1"_s);
    // Clearing counts as a change too: "t1" to empty brings the count to 2.
    state.setDeliveryJiraToken(QString());
    QCOMPARE(changed.count(), 2);
}

void tst_DeliveryState::savedFlagsFollowTheTokens()
{
    DeliveryStateFlow flow;
    DeliveryState &state = flow.state();
    state.setDeliveryGitLabToken(u"glpat"_s);
    // The flag follows the token setter with no separate call, and one provider's token leaves the
    // other two flags alone.
    QVERIFY(state.deliveryGitLabTokenSaved());
    QVERIFY(!state.deliveryGitHubTokenSaved() && !state.deliveryJiraTokenSaved());
    // An empty token means none is saved, so the flag drops back to false.
    state.setDeliveryGitLabToken(QString());
    QVERIFY(!state.deliveryGitLabTokenSaved());
}

void tst_DeliveryState::viewsCannotWriteTheState()
{
    DeliveryStateFlow flow;
    // The C++ setter gives the state a value worth keeping; if the view's assignment took effect,
    // the last comparison would see the other address.
    flow.state().setJiraWorkspaceURL(u"https://team.atlassian.net"_s);
    ReadOnlyStateCheck::assignFromView(flow.feature.state(), "DeliveryState",
                                       "state.jiraWorkspaceURL = \"https://evil.example\"");
    QCOMPARE(flow.state().jiraWorkspaceURL(), u"https://team.atlassian.net"_s);
}

} // namespace DeliveryStateTest

QTEST_GUILESS_MAIN(DeliveryStateTest::tst_DeliveryState)
#include "tst_DeliveryState.moc"
