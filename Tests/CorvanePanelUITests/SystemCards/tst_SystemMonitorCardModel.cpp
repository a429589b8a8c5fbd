/*
 * Checks how samples in a SystemStatusState become the texts, levels and histories of
 * SystemMonitorCardModel, and how SystemSparklinePoints turns a history into a line. The tests
 * fill the state directly, attach it with setState and read the model's getters, with no QML
 * involved. Samples run from oldest to newest: the current values come from the last one, the
 * histories from the whole list. The sparkline is tested apart from the model, once as a static
 * function and once as an element with properties.
 */
#include "CorvanePanelUI/Cards/SystemStatus/SystemMonitorCardModel.h"
#include "CorvanePanelUI/Cards/SystemStatus/SystemSparklinePoints.h"
#include "CorvaneServices/Monitor/SystemSample.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace SystemMonitorCardModelTest {

/// What the system monitor card shows for the system status feature's samples: the newest
/// sample's rows, the histories and the sparklines drawn from them.
class tst_SystemMonitorCardModel : public QObject
{
    Q_OBJECT

private slots:
    // Uses two samples that differ in every value, so a row that read the older one would show a
    // wrong number.
    void monitorRows()
    {
        SystemStatusState state;
        state.setSystemSamples({{10, 40, 1, 100, 10}, {84.6, 90, 8589934592ULL, 0.5, 20}});
        SystemMonitorCardModel model;
        model.setState(&state);
        QVERIFY(model.hasSamples());
        QCOMPARE(model.memoryText(), u"8.0 GB"_s);
        // 84.6 is rounded to 85% for the text only; cpu() keeps the fraction, which the level
        // checks below depend on.
        QCOMPARE(SystemMonitorCardModel::percentText(model.cpu()), u"85%"_s);
        // The colour goes by the unrounded level.
        QVERIFY(!SystemMonitorCardModel::isHot(84.6));
        // The limit itself counts as hot: 85.0 is hot, while 84.6 is not although its text also
        // says 85%.
        QVERIFY(SystemMonitorCardModel::isHot(85.0));
        QVERIFY(SystemMonitorCardModel::isHot(model.memory()));
        QCOMPARE(model.cpuHistory(), (QList<double>{10, 84.6}));
        QCOMPARE(model.downHistory(), (QList<double>{100, 0.5}));
        // The ceiling is the largest rate in the history, max(100, 0.5) = 100, and not the newest
        // one, so the older peak still fits in the drawing.
        QCOMPARE(model.downCeiling(), 100.0);
        QCOMPARE(model.downText(), u"0 KB/s"_s);
        // The newest sample sends 20 bytes a second, far below one kilobyte, so the text rounds
        // down to 0 and stays in KB.
        QCOMPARE(model.upText(), u"0 KB/s"_s);
        // The level is held to 0…100 percent before it is scaled to the track: 120 fills all 50,
        // 50 gives 25, and -5 gives 0 and no negative width.
        QCOMPARE(SystemMonitorCardModel::barWidth(120, 50), 50.0);
        QCOMPARE(SystemMonitorCardModel::barWidth(50, 50), 25.0);
        QCOMPARE(SystemMonitorCardModel::barWidth(-5, 50), 0.0);
    }

    // With a state attached but no samples, texts are empty and numbers are 0. The ceiling is 1
    // instead, so that scaling by it never divides by zero.
    void nothingMeasuredYet()
    {
        SystemStatusState state;
        SystemMonitorCardModel model;
        model.setState(&state);
        QVERIFY(!model.hasSamples());
        QCOMPARE(model.memoryText(), QString());
        QCOMPARE(model.cpu(), 0.0);
        QCOMPARE(model.downText(), QString());
        QCOMPARE(model.cpuHistory(), QList<double>{});
        QCOMPARE(model.downCeiling(), 1.0);
        // Rates below a byte a second keep a ceiling of 1.
        state.setSystemSamples({{1, 1, 1, 0.2, 0}, {1, 1, 1, 0.4, 0}});
        QCOMPARE(model.downCeiling(), 1.0);
    }

    // The card's histories follow the samples the feature keeps.
    void followsTheSamples()
    {
        SystemStatusState state;
        SystemMonitorCardModel model;
        model.setState(&state);
        // The spy starts after setState, so it counts only what the new samples cause. Two samples
        // set in one call must give one signal, not one for each sample or each value.
        QSignalSpy changed(&model, &FollowingViewModel::changed);
        state.setSystemSamples({{10, 40, 1, 100, 10}, {84.6, 90, 8589934592ULL, 0.5, 20}});
        QCOMPARE(changed.size(), 1);
        QCOMPARE(model.cpuHistory(), (QList<double>{10, 84.6}));
        QCOMPARE(model.downCeiling(), 100.0);
    }

    // In a box 60 wide and 20 high, x is spread evenly from 0 to 60 and y is 20 - 20 * value /
    // ceiling, as y grows downwards. So 50 of 100 in the middle of three values lands on (30, 10),
    // and 150 of 100 is held at y = 0.
    void monitorSparkline_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<double>("ceiling");
        QTest::addColumn<QList<QPointF>>("points");

        QTest::newRow("one value: nothing") << QList<double>{50} << 100.0 << QList<QPointF>{};
        QTest::newRow("no ceiling: nothing") << QList<double>{1, 2} << 0.0 << QList<QPointF>{};
        QTest::newRow("under the ceiling") << QList<double>{0, 50, 100} << 100.0
                                           << QList<QPointF>{{0, 20}, {30, 10}, {60, 0}};
        QTest::newRow("above the ceiling on the top edge") << QList<double>{150, 25} << 100.0
                                                           << QList<QPointF>{{0, 0}, {60, 15}};
    }
    void monitorSparkline()
    {
        QFETCH(QList<double>, values);
        QFETCH(double, ceiling);
        QFETCH(QList<QPointF>, points);
        QCOMPARE(SystemSparklinePoints::sparkline(values, ceiling, 60, 20), points);

        // The sparkline's element: the same line, and the area under it closed along the
        // bottom; neither without a line.
        SystemSparklinePoints element;
        element.setValues(values);
        element.setCeiling(ceiling);
        element.setWidth(60);
        element.setHeight(20);
        QCOMPARE(element.points(), points);
        // The area is the line plus the bottom right and bottom left corners, in that order, so
        // the outline runs on from the line's last point without crossing itself.
        QCOMPARE(element.area(), (points.isEmpty() ? QList<QPointF>{} : points + QList<QPointF>{{60, 20}, {0, 20}}));
    }
};

} // namespace SystemMonitorCardModelTest

QTEST_MAIN(SystemMonitorCardModelTest::tst_SystemMonitorCardModel)
#include "tst_SystemMonitorCardModel.moc"
