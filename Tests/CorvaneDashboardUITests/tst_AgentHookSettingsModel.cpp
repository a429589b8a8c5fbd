/*
 * Checks the view model that turns AIUsageState into the texts, symbols and flags of the hook
 * settings. Both tests attach a state with setState(), change it through its setters and read the
 * result back from the model. The state is declared before the model, so it outlives the model
 * that points to it.
 */
#include "CorvaneDashboardUI/Editors/AIUsage/AgentHookSettingsModel.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace AgentHookSettingsModelTest {

// The hook settings' model on the AI usage state: the status line follows the server error
// alone, and each optional notice shows exactly while the state holds it.
class tst_AgentHookSettingsModel : public QObject
{
    Q_OBJECT

private slots:
    void statusLine_data()
    {
        QTest::addColumn<std::optional<QString>>("error");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("listening") << std::optional<QString>() << false << u"Listening on /run/hooks.sock"_s
                                   << u"dot.radiowaves.left.and.right"_s;
        QTest::newRow("cannot listen") << std::optional(u"The socket's folder cannot be made."_s) << true
                                       << u"The socket's folder cannot be made."_s << u"exclamationmark.triangle.fill"_s;
        // Whether an error is present decides the warning, not its text: an empty string gives
        // failed = true, the warning symbol and a blank status line.
        QTest::newRow("an empty error still warns") << std::optional(QString()) << true << QString()
                                                    << u"exclamationmark.triangle.fill"_s;
    }

    void statusLine()
    {
        using Error = std::optional<QString>;
        QFETCH(Error, error);
        QFETCH(bool, failed);
        QFETCH(QString, text);
        QFETCH(QString, symbol);
        AIUsageState state;
        state.setAgentHookSocket(u"/run/hooks.sock"_s);
        AgentHookSettingsModel model;
        model.setState(&state);
        // Attached after the state and socket are set, so it records only what the error setter
        // causes. The "listening" row sets nullopt over nullopt, which is no change and must send
        // no signal.
        QSignalSpy changed(&model, &FollowingViewModel::changed);
        state.setAgentHookServerError(error);
        QCOMPARE(changed.isEmpty(), !error.has_value());
        QCOMPARE(model.serverFailed(), failed);
        QCOMPARE(model.statusText(), text);
        QCOMPARE(model.statusSymbol(), symbol);
    }

    void noticesFollowTheState()
    {
        AIUsageState state;
        AgentHookSettingsModel model;
        // Without a state the model must still answer, with false and empty text.
        QVERIFY(!model.hasTestStatus());
        QCOMPARE(model.genericHint(), QString());
        model.setState(&state);
        QVERIFY(!model.hasRetiredSnippetNotice());
        QVERIFY(!model.hasHeaderFileError());
        QVERIFY(!model.hasTestStatus());

        // Set after the model was attached, so the getters must follow later changes and not a
        // snapshot taken in setState().
        state.setAgentHookRetiredSnippetNotice(u"Install the hooks again."_s);
        state.setAgentHookHeaderFileError(u"The token file cannot be written."_s);
        state.setAgentHookTestStatus(u"Test event sent"_s);
        QVERIFY(model.hasRetiredSnippetNotice());
        QCOMPARE(model.retiredSnippetNotice(), u"Install the hooks again."_s);
        QVERIFY(model.hasHeaderFileError());
        QCOMPARE(model.headerFileError(), u"The token file cannot be written."_s);
        QVERIFY(model.hasTestStatus());
        QCOMPARE(model.testStatus(), u"Test event sent"_s);

        state.setAgentHookEndpoint(u"http://localhost/hook"_s);
        state.setAgentHookSocket(u"/run/hooks.sock"_s);
        // The hint adds a literal "/<name>" to the endpoint, as a placeholder for the reader to
        // fill in.
        QVERIFY(model.genericHint().contains(u"http://localhost/hook/<name>"_s));
        QVERIFY(model.genericHint().contains(u"/run/hooks.sock"_s));

        // Clearing the optional must drop both the flag and the old text.
        state.setAgentHookTestStatus(std::nullopt);
        QVERIFY(!model.hasTestStatus());
        QCOMPARE(model.testStatus(), QString());
    }
};

} // namespace AgentHookSettingsModelTest

// Runs on a core application alone, so these tests need no display.
QTEST_GUILESS_MAIN(AgentHookSettingsModelTest::tst_AgentHookSettingsModel)
#include "tst_AgentHookSettingsModel.moc"
