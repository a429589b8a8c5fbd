/*
 * Checks how PanelPresentationFeature answers requests to expand, collapse, search and focus a
 * field. An expand request has two paths: with a listener on expandCommandRequested the feature
 * passes the request on and leaves its state alone, and without one it changes the state itself
 * and asks for a layout. PanelFlow holds the feature with spies for collapses and layout requests,
 * and a test that needs the first path connects its own listener. The search and focus tests run
 * through repeated calls to show that an equal value tells no one.
 */
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "CorvaneFeatures/PanelPresentation/PanelPresentationFeature.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace PanelPresentationFeatureTest {

namespace {

/// The feature and what it tells: its collapses and layout requests.
struct PanelFlow {
    // The members are initialised from top to bottom: the feature needs the context, and the spies
    // need the feature and the context's requests. They are destroyed in the reverse order, so the
    // spies go first.
    FeatureTestContext context;
    std::unique_ptr<PanelPresentationFeature> feature = std::make_unique<PanelPresentationFeature>(context.context());
    QSignalSpy collapses{feature.get(), &PanelPresentationFeature::collapsed};
    // Layout requests arrive on the context's shared requests object, not on the feature, so this
    // spy watches that object.
    QSignalSpy layouts{&context.requests, &FeatureRequests::layoutChangeRequested};

    [[nodiscard]] bool expanded() const { return feature->state()->isExpanded(); }
};

} // namespace

/// The panel's presentation on its feature: the expansion asked of the shell or changed here,
/// the search palette's notices once each way, the band field's focus, and a state the views
/// cannot write.
class tst_PanelPresentationFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An empty request means toggle. A collapse is counted only when the panel goes from expanded
    // to compact, so "collapse while compact" expects 0.
    void expandWithNobodyListeningChangesTheStateItself_data()
    {
        QTest::addColumn<bool>("from");
        QTest::addColumn<std::optional<bool>>("request");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<int>("collapses");

        QTest::newRow("toggle opens") << false << std::optional<bool>() << true << 0;
        QTest::newRow("toggle closes") << true << std::optional<bool>() << false << 1;
        QTest::newRow("expand") << false << std::optional<bool>(true) << true << 0;
        QTest::newRow("expand while expanded") << true << std::optional<bool>(true) << true << 0;
        QTest::newRow("collapse") << true << std::optional<bool>(false) << false << 1;
        QTest::newRow("collapse while compact") << false << std::optional<bool>(false) << false << 0;
    }

    void expandWithNobodyListeningChangesTheStateItself()
    {
        QFETCH(bool, from);
        QFETCH(std::optional<bool>, request);
        QFETCH(bool, expected);
        QFETCH(int, collapses);
        PanelFlow f;
        // Sets the starting point. PanelFlow starts compact, so a row that starts compact stores
        // an equal value and a row that starts expanded makes a change; neither may ask for a
        // layout.
        f.feature->storeExpanded(from);
        QCOMPARE(f.layouts.count(), 0); // storing alone asks for nothing

        // PanelFlow leaves expandCommandRequested without a spy, since a spy is a connection too
        // and would be a listener.
        f.feature->requestExpand(request);

        QCOMPARE(f.expanded(), expected);
        QCOMPARE(f.collapses.count(), collapses);
        // A layout for every change, none for an equal value.
        QCOMPARE(f.layouts.count(), from == expected ? 0 : 1);
        // The request is traced once in each row, also where it changes nothing.
        QCOMPARE(f.context.traced, QStringList{u"requestExpand"_s});
    }

    // The listener here merely records and never answers with storeExpanded(), so the panel must
    // still be compact after all three requests.
    void expandWithTheShellListeningOnlyAsksIt()
    {
        PanelFlow f;
        QList<std::optional<bool>> asked;
        connect(f.feature.get(), &PanelPresentationFeature::expandCommandRequested,
                [&asked](std::optional<bool> expand) { asked.append(expand); });

        f.feature->requestExpand(std::optional<bool>());
        f.feature->requestExpand(std::optional<bool>(true));
        f.feature->requestExpand(std::optional<bool>(false));

        // The empty value arrives as it was given and is not resolved into true or false. The
        // extra parentheses keep the macro from splitting the list at its commas.
        QCOMPARE(asked, (QList<std::optional<bool>>{std::nullopt, true, false}));
        QVERIFY(!f.expanded());
        QCOMPARE(f.layouts.count(), 0);
    }

    // The methods are named by text, so a renamed one still compiles here and fails when the test
    // runs. The invalid QVariant in the toggle row marks a call without an argument.
    void aViewsRequestExpandsCollapsesOrToggles_data()
    {
        QTest::addColumn<QByteArray>("call");
        QTest::addColumn<QVariant>("given");
        QTest::addColumn<std::optional<bool>>("asked");

        QTest::newRow("expand") << QByteArray("requestExpanded") << QVariant(true) << std::optional<bool>(true);
        QTest::newRow("collapse") << QByteArray("requestExpanded") << QVariant(false) << std::optional<bool>(false);
        QTest::newRow("toggle") << QByteArray("requestToggle") << QVariant() << std::optional<bool>();
    }

    void aViewsRequestExpandsCollapsesOrToggles()
    {
        QFETCH(QByteArray, call);
        QFETCH(QVariant, given);
        QFETCH(std::optional<bool>, asked);
        // A listener is connected below, so the request is passed on and can be read in the form
        // the shell would get it.
        PanelFlow f;
        QList<std::optional<bool>> received;
        connect(f.feature.get(), &PanelPresentationFeature::expandCommandRequested,
                [&received](std::optional<bool> expand) { received.append(expand); });

        // Through the meta-object, as a view calls it.
        if (given.isValid())
            QVERIFY(QMetaObject::invokeMethod(f.feature.get(), call.constData(), Q_ARG(bool, given.toBool())));
        else
            QVERIFY(QMetaObject::invokeMethod(f.feature.get(), call.constData()));

        // Exactly one command for one call; for the toggle that command is the empty value.
        QCOMPARE(received, QList<std::optional<bool>>{asked});
    }

    // Five calls, two notices: closing a closed palette is silent, the toggle opens it, opening it
    // again is silent, the toggle closes it, and the last close is silent.
    void searchTellsOnceEachWay()
    {
        PanelFlow f;
        QStringList notices;
        connect(f.feature.get(), &PanelPresentationFeature::searchOpened, [&notices] { notices.append(u"opened"_s); });
        connect(f.feature.get(), &PanelPresentationFeature::searchClosed, [&notices] { notices.append(u"closed"_s); });

        f.feature->closeSearch();
        QCOMPARE(notices, QStringList());
        f.feature->toggleSearch();
        QVERIFY(f.feature->state()->searchPresented());
        f.feature->openSearch();
        f.feature->toggleSearch();
        QVERIFY(!f.feature->state()->searchPresented());
        f.feature->closeSearch();

        QCOMPARE(notices, (QStringList{u"opened"_s, u"closed"_s}));
        // The palette changes no layout of its own: the panel controller sizes it.
        QCOMPARE(f.layouts.count(), 0);
    }

    // The field starts unfocused, so the first false is no change. Two calls with true count once,
    // and going back to false makes the second notice.
    void fieldFocusNotifiesOnlyOnChange()
    {
        PanelFlow f;
        QSignalSpy focus(f.feature->state(), &PanelPresentationState::devToolsFieldFocusedChanged);

        f.feature->setDevToolsFieldFocused(false);
        QCOMPARE(focus.count(), 0);
        f.feature->setDevToolsFieldFocused(true);
        f.feature->setDevToolsFieldFocused(true);
        QCOMPARE(focus.count(), 1);
        QVERIFY(f.feature->state()->devToolsFieldFocused());
        f.feature->setDevToolsFieldFocused(false);
        QCOMPARE(focus.count(), 2);
    }

    void viewsCannotWriteTheState()
    {
        PanelFlow f;
        // The panel starts compact, so true is the value that would show if the assignment got
        // through.
        ReadOnlyStateCheck::assignFromView(f.feature->state(), "PanelPresentationState", "state.isExpanded = true");
        QVERIFY(!f.expanded());
    }
};

} // namespace PanelPresentationFeatureTest

QTEST_MAIN(PanelPresentationFeatureTest::tst_PanelPresentationFeature)
#include "tst_PanelPresentationFeature.moc"
