/*
 * Drives AirDropFeature through its calls and checks the queue and the sentence it leaves on its
 * state. Each test builds its own AirDropFlow, so nothing carries over from one test to the next.
 * The flow gives the feature a file panel that answers from a field, and the tests read the
 * outcome back through pending() and status(). Staging, removing and sending are checked right
 * after the call, while the panel's answer needs the event loop to run first.
 */
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "AsyncTestSupport.h"

#include "CorvaneFeatures/AirDrop/AirDropFeature.h"
#include "CorvaneServices/Devices/AirDropService.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace AirDropFeatureTest {

namespace {

const QString idle = u"Drop files here to AirDrop them."_s;

// Makes local file URLs under /tmp without creating the files, so the tests rest on the URLs
// alone.
QList<QUrl> files(const QStringList &names)
{
    QList<QUrl> list;
    for (const QString &name : names)
        list.append(QUrl::fromLocalFile(u"/tmp/"_s + name));
    return list;
}

/// The feature over a file panel that answers with `choice`, or as cancelled while it is none.
struct AirDropFlow {
    FeatureTestContext context;
    std::optional<QUrl> choice;
    QList<FilePanel> shown;
    // Declared last because it is built from `context` and its panel reads `choice` and `shown`;
    // being destroyed first, it never outlives them. The panel captures `this`, so a flow has to
    // stay where it was made.
    AirDropFeature feature{context.context(), [this](FilePanel panel) -> QCoro::Task<std::optional<QUrl>> {
        shown.append(panel);
        std::optional<QUrl> chosen = choice;
        co_return chosen;
    }};

    [[nodiscard]] QList<QUrl> pending() const { return feature.state()->airDropPending(); }
    [[nodiscard]] QString status() const { return feature.state()->airDropStatus(); }
};

} // namespace

/// AirDrop staging on its feature: the queue and its sentence, the file panel, the send this
/// system cannot make, and a state the views cannot write.
class tst_AirDropFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stagingCountsTheFiles_data()
    {
        QTest::addColumn<QStringList>("staged");
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<QStringList>("pending");
        QTest::addColumn<QString>("status");
        QTest::newRow("one file, singular") << QStringList() << QStringList{u"a"_s} << QStringList{u"a"_s}
                                            << u"1 item ready to send."_s;
        QTest::newRow("two onto three, plural")
            << QStringList{u"a"_s, u"b"_s, u"c"_s} << QStringList{u"d"_s, u"e"_s}
            << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s} << u"5 items ready to send."_s;
        QTest::newRow("the same file again changes nothing")
            << QStringList{u"a"_s} << QStringList{u"a"_s} << QStringList{u"a"_s} << u"1 item ready to send."_s;
        // With a staged, dropping b, a, c skips the a and appends b and c behind it: a, b, c, and
        // the sentence counts 3.
        QTest::newRow("only new files join, in order")
            << QStringList{u"a"_s} << QStringList{u"b"_s, u"a"_s, u"c"_s}
            << QStringList{u"a"_s, u"b"_s, u"c"_s} << u"3 items ready to send."_s;
        QTest::newRow("nothing dropped keeps the idle sentence") << QStringList() << QStringList() << QStringList()
                                                                 << idle;
    }

    void stagingCountsTheFiles()
    {
        QFETCH(QStringList, staged);
        QFETCH(QStringList, dropped);
        QFETCH(QStringList, pending);
        QFETCH(QString, status);
        AirDropFlow f;
        // Rows with nothing staged skip this call, so their drop is the first thing the feature
        // sees.
        if (!staged.isEmpty())
            f.feature.addAirDropPending(files(staged));
        f.feature.addAirDropPending(files(dropped));
        QCOMPARE(f.pending(), files(pending));
        QCOMPARE(f.status(), status);
        f.feature.clearAirDropPending();
        QVERIFY(f.pending().isEmpty());
        QCOMPARE(f.status(), idle);
    }

    void thePanelStagesWhatWasChosen()
    {
        AirDropFlow f;
        f.feature.openAirDropPicker();
        // Lets the cancelled panel finish; without it the checks below could pass before the panel
        // had answered.
        AsyncTestSupport::settle();
        QVERIFY(f.pending().isEmpty());
        QCOMPARE(f.status(), idle);

        f.choice = QUrl::fromLocalFile(u"/tmp/chosen"_s);
        f.feature.openAirDropPicker();
        QTRY_COMPARE(f.pending(), QList<QUrl>{*f.choice});
        QCOMPARE(f.status(), u"1 item ready to send."_s);
        // The cancelled panel counts as well, so two calls make two panels.
        QCOMPARE(f.shown.size(), 2);
        QCOMPARE(f.shown.constFirst().kind, FilePanel::Kind::open);
    }

    void removingAFileKeepsTheSentenceUntilNoneIsLeft()
    {
        AirDropFlow f;
        const QUrl a(u"file:///tmp/a.png"_s);
        const QUrl b(u"file:///tmp/b.png"_s);
        // Written straight to the state because addAirDropPending would drop the second a and put
        // its own sentence in place of "something".
        f.feature.state()->setAirDropPending({a, b, a});
        f.feature.state()->setAirDropStatus(u"something"_s);
        f.feature.removeAirDropPending(a);
        // One removal takes out both copies of a.
        QCOMPARE(f.pending(), QList<QUrl>{b});
        QCOMPARE(f.status(), u"something"_s);
        // A URL that is not in the queue leaves the sentence alone.
        f.feature.removeAirDropPending(QUrl(u"file:///tmp/other.png"_s));
        QCOMPARE(f.status(), u"something"_s);
        f.feature.removeAirDropPending(b);
        QVERIFY(f.pending().isEmpty());
        QCOMPARE(f.status(), idle);
    }

    void aSendSaysItIsUnavailableAndKeepsTheQueue()
    {
        AirDropFlow f;
        // Nothing staged: nothing to say.
        f.feature.sendAirDropPending();
        QCOMPARE(f.status(), idle);
        f.feature.addAirDropPending(files({u"a"_s, u"b"_s}));
        f.feature.sendAirDropPending();
        QCOMPARE(f.status(), AirDropService::unavailableMessage());
        // The refused send must not empty the queue, so the files are still there afterwards.
        QCOMPARE(f.pending(), files({u"a"_s, u"b"_s}));
        QCOMPARE(f.feature.state()->airDropCount(), 0);
    }

    void theStateIsReadOnlyToViews()
    {
        AirDropFlow f;
        f.feature.addAirDropPending(files({u"a"_s}));
        // The assignment would empty the queue if it took effect; one file is staged first so that
        // the check below can tell.
        ReadOnlyStateCheck::assignFromView(f.feature.state(), "AirDropState", "state.airDropPending = []");
        QCOMPARE(f.pending(), files({u"a"_s}));
    }
};

} // namespace AirDropFeatureTest

QTEST_MAIN(AirDropFeatureTest::tst_AirDropFeature)
#include "tst_AirDropFeature.moc"
