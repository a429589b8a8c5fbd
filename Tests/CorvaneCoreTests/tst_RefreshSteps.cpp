/*
 * Checks that the refresh steps declared by two fake features come out of RefreshSteps sorted by
 * their order number, ties kept in registration order, and that a step bound to a module is
 * skipped while that module is off. Each fake's steps append their names to one shared list. The
 * test clears the list, runs the steps the filter lets through and compares the names. TestHost
 * supplies what making the features takes and aborts on anything beyond that.
 */
#include "CorvaneCore/Schedule/RefreshSteps.h"

#include "FeatureTestContext.h"

#include "CorvaneFeatures/Kit/FeatureSet.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace RefreshStepsTest {

/// The steps run, in order, by name.
QStringList &ran()
{
    // A function-local static, so the step closures and the test body reach the same list. It
    // outlives a data row, which is why the test clears it before running steps.
    static QStringList steps;
    return steps;
}

/// A feature declaring one step of a full refresh per entry of `steps`: {name, order, module}.
class StepFeature : public QObject, public Feature
{
    Q_OBJECT

public:
    struct Step {
        QString name;
        int order;
        std::optional<ModuleID> module;
    };

    StepFeature(QLatin1StringView name, QList<Step> steps, QObject *parent)
        : QObject(parent), m_name(name), m_steps(std::move(steps))
    {
    }

    [[nodiscard]] QLatin1StringView featureName() const override { return m_name; }
    [[nodiscard]] FeatureRefresh refreshes() override
    {
        FeatureRefresh refresh;
        for (const Step &step : m_steps) {
            // A step without a module gets an empty module list, which must run whatever is on.
            // The closure takes its own copy of the name, so it doesn't depend on this object.
            refresh.passes.append(PassStep::now(RefreshPass::all, step.order,
                                                step.module ? QList<ModuleID>{*step.module} : QList<ModuleID>{},
                                                [name = step.name] { ran().append(name); }));
        }
        return refresh;
    }

private:
    // A view, not a copy: the text must outlive the feature, which the literals passed by the
    // fakes do.
    QLatin1StringView m_name;
    QList<Step> m_steps;
};

class Weather : public StepFeature
{
    Q_OBJECT

public:
    // Declared with 20 before 5, so the expected order can't come from declaration order alone.
    // The 20 ties with the one in Prayer.
    Weather(FeatureContext, QObject *parent)
        : StepFeature("weather"_L1, {{u"weather"_s, 20, ModuleID::weather}, {u"weather first"_s, 5, std::nullopt}}, parent)
    {
    }
};

class Prayer : public StepFeature
{
    Q_OBJECT

public:
    Prayer(FeatureContext, QObject *parent)
        : StepFeature("prayer"_L1, {{u"prayer"_s, 20, ModuleID::prayer}, {u"prayer last"_s, 30, std::nullopt}}, parent)
    {
    }
};

class TestHost final : public FeatureHost
{
public:
    FeatureContext context() override { return test.context(); }
    QObject *owner() override { return &parent; }
    AppServices &services() override { qFatal("the fakes ask for no service"); }
    QObject *madeFeature(const QMetaObject &type) override { return made.find(type); }
    FeatureSchedule &schedule() override { qFatal("the fakes ask for no schedule"); }
    OneShotEvent &secretsReadyEvent() override { return ready; }
    bool secretsLoaded() const override { return false; }

    // Members are destroyed in reverse order, so `made` goes before the parent object and the
    // context it was given.
    FeatureTestContext test;
    QObject parent;
    OneShotEvent ready;
    FeatureSet made;
};

class tst_RefreshSteps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stepsRunByOrderThenListOrder_data()
    {
        QTest::addColumn<QSet<ModuleID>>("on");
        QTest::addColumn<QStringList>("steps");

        QTest::newRow("both modules on: by order, a tie in the list's order")
            << QSet<ModuleID>{ModuleID::weather, ModuleID::prayer}
            << QStringList{u"weather first"_s, u"weather"_s, u"prayer"_s, u"prayer last"_s};
        QTest::newRow("one module on: the other's step is left out")
            << QSet<ModuleID>{ModuleID::prayer} << QStringList{u"weather first"_s, u"prayer"_s, u"prayer last"_s};
        QTest::newRow("none on: only the steps of no module")
            << QSet<ModuleID>{} << QStringList{u"weather first"_s, u"prayer last"_s};
    }

    void stepsRunByOrderThenListOrder()
    {
        QFETCH(QSet<ModuleID>, on);
        QFETCH(QStringList, steps);

        TestHost host;
        const QList<FeatureRegistration> list{FeatureRegistration::of<Weather>("weather"_L1),
                                              FeatureRegistration::of<Prayer>("prayer"_L1)};
        host.made.make(list, host);
        const RefreshSteps declared(host.made, [&on](ModuleID module) { return on.contains(module); });

        ran().clear();
        for (const PassStep &step : declared.pass(RefreshPass::all)) {
            if (declared.runs(step))
                static_cast<void>(step.run());
        }
        QCOMPARE(ran(), steps);
        // Both fakes declare steps for `all` alone, so another pass must come back empty.
        QVERIFY(declared.pass(RefreshPass::storeOps).isEmpty());
    }
};

} // namespace RefreshStepsTest

QTEST_MAIN(RefreshStepsTest::tst_RefreshSteps)
#include "tst_RefreshSteps.moc"
