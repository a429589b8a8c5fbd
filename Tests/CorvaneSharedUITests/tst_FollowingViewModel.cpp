/*
 * Tests that a view model built on FollowingViewModel recomputes when the source it follows
 * changes, is replaced or is destroyed. Sum adds two properties of a Source, and its counter
 * together with the changed signal shows how often it did so. The properties are plain members, so
 * a test assigns one first and then emits its notify signal by hand; the assignment alone tells
 * nobody.
 */
#include "CorvaneSharedUI/State/FollowingViewModel.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace FollowingViewModelTest {

class Source : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int first MEMBER first NOTIFY firstChanged)
    Q_PROPERTY(int second MEMBER second NOTIFY secondChanged)
    Q_PROPERTY(int constant MEMBER constant CONSTANT)

public:
    int first = 1;
    int second = 10;
    int constant = 100;

signals:
    void firstChanged();
    void secondChanged();
};

// The sum of the source's two notifying properties; 0 without a source.
class Sum : public FollowingViewModel
{
    Q_OBJECT

public:
    using FollowingViewModel::FollowingViewModel;

    void setSource(Source *source) { follow(m_source.slot(), source); }
    int sum = 0;
    int recomputed = 0;

protected:
    // Also runs once the source is gone, with get() returning null, so the null check is what
    // brings sum back to 0.
    void recompute() override
    {
        ++recomputed;
        const Source *source = m_source.get();
        sum = source ? source->first + source->second : 0;
    }

private:
    FollowedInput<Source> m_source;
};

class tst_FollowingViewModel : public QObject
{
    Q_OBJECT

private slots:
    void followsEveryNotifyingProperty()
    {
        Source source;
        Sum sum;
        QSignalSpy changed(&sum, &FollowingViewModel::changed);
        sum.setSource(&source);
        QCOMPARE(sum.sum, 11);
        source.first = 2;
        emit source.firstChanged();
        QCOMPARE(sum.sum, 12);
        source.second = 20;
        emit source.secondChanged();
        QCOMPARE(sum.sum, 22);
        // One for setSource and one for each of the two emits.
        QCOMPARE(changed.count(), 3);
    }

    void followsOnlyTheNewestSource()
    {
        Source old;
        Source next;
        next.first = 5;
        Sum sum;
        sum.setSource(&old);
        sum.setSource(&next);
        QCOMPARE(sum.sum, 15);
        const int before = sum.recomputed;
        emit old.firstChanged();
        QCOMPARE(sum.recomputed, before);
        // Setting the source that is already followed must not recompute.
        sum.setSource(&next);
        QCOMPARE(sum.recomputed, before);
    }

    void aDestroyedSourceEmptiesTheOutputs()
    {
        Sum sum;
        {
            // The inner block destroys the source while sum lives on.
            Source source;
            sum.setSource(&source);
            QCOMPARE(sum.sum, 11);
        }
        QCOMPARE(sum.sum, 0);
    }
};

} // namespace FollowingViewModelTest

QTEST_GUILESS_MAIN(FollowingViewModelTest::tst_FollowingViewModel)
#include "tst_FollowingViewModel.moc"
