#include "CorvanePlatform/State/StatePropertyWatch.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace StatePropertyWatchTest {

/// A state with two notifying properties, a third on the first one's signal (as an optional's
/// presence flag is), and one signal that is no property's.
class WatchedState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int first MEMBER first NOTIFY firstChanged)
    Q_PROPERTY(bool hasFirst READ hasFirst NOTIFY firstChanged)
    Q_PROPERTY(int second MEMBER second NOTIFY secondChanged)

public:
    [[nodiscard]] bool hasFirst() const { return first != 0; }

    int first = 0;
    int second = 0;

Q_SIGNALS:
    void firstChanged();
    void secondChanged();
    void outcome();
};

/// A view's helper that follows one state.
class Follower : public QObject
{
    Q_OBJECT

public:
    enum class Way { everyProperty, listedSignals, ownEnding };

    explicit Follower(Way way) : m_way(way) { }

    void setState(WatchedState *state)
    {
        ++assignments;
        m_state = state;
        switch (m_way) {
        case Way::everyProperty:
            StatePropertyWatch::follow(m_connections, state, this, "touched()");
            StatePropertyWatch::letGo(m_connections, this, state);
            break;
        case Way::listedSignals:
            StatePropertyWatch::followSignals(m_connections, this, state, &WatchedState::firstChanged);
            break;
        case Way::ownEnding:
            // A helper following several states lets each go by its own setter.
            StatePropertyWatch::follow(m_connections, state, this, "touched()");
            StatePropertyWatch::whenEnded(m_connections, state, this, [this] { setState(nullptr); });
            break;
        }
        StatePropertyWatch::add(m_connections, state, &WatchedState::outcome, this, &Follower::outcomeArrived);
    }
    [[nodiscard]] WatchedState *state() const { return m_state; }

    int assignments = 0;
    int outcomes = 0;

public Q_SLOTS:
    void touched() { Q_EMIT changed(); }
    void outcomeArrived() { ++outcomes; }

Q_SIGNALS:
    void changed();

private:
    Way m_way;
    WatchedState *m_state = nullptr;
    QList<QMetaObject::Connection> m_connections;
};


class tst_StatePropertyWatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsOneStateAndLetsItGo_data();
    void followsOneStateAndLetsItGo();
};

void tst_StatePropertyWatch::followsOneStateAndLetsItGo_data()
{
    QTest::addColumn<Follower::Way>("way");
    // After firstChanged and secondChanged: one change each, however many properties share a signal.
    QTest::addColumn<int>("changesOfTheFirstState");

    QTest::newRow("every property of the state") << Follower::Way::everyProperty << 2;
    QTest::newRow("the listed change signals") << Follower::Way::listedSignals << 1;
    QTest::newRow("every property, let go by the helper's own action") << Follower::Way::ownEnding << 2;
}

void tst_StatePropertyWatch::followsOneStateAndLetsItGo()
{
    QFETCH(Follower::Way, way);
    QFETCH(int, changesOfTheFirstState);

    auto first = std::make_unique<WatchedState>();
    auto second = std::make_unique<WatchedState>();
    Follower follower(way);
    QSignalSpy changed(&follower, &Follower::changed);

    follower.setState(first.get());
    Q_EMIT first->firstChanged();
    Q_EMIT first->secondChanged();
    Q_EMIT first->outcome();
    QCOMPARE(changed.size(), changesOfTheFirstState);
    QCOMPARE(follower.outcomes, 1);

    // Handed another state: the first one is no longer heard.
    follower.setState(second.get());
    changed.clear();
    Q_EMIT first->firstChanged();
    Q_EMIT first->outcome();
    QCOMPARE(changed.size(), 0);
    QCOMPARE(follower.outcomes, 1);
    Q_EMIT second->firstChanged();
    QCOMPARE(changed.size(), 1);

    // The followed state ends: the helper is left without one, and hears nothing more.
    const int assignments = follower.assignments;
    second.reset();
    QCOMPARE(follower.assignments, assignments + 1);
    QCOMPARE(follower.state(), nullptr);
    // A state that ended after it was let go changes nothing.
    first.reset();
    QCOMPARE(follower.assignments, assignments + 1);
}

} // namespace StatePropertyWatchTest

QTEST_GUILESS_MAIN(StatePropertyWatchTest::tst_StatePropertyWatch)
#include "tst_StatePropertyWatch.moc"
