/*
 * Checks the picked colours from the hex code through the recent list to the clipboard and the
 * settings, with a scripted picker in place of the desktop's. A test queues answers in the fixture
 * and calls the feature, which takes one answer per pick, and the fixture records the workspace
 * messages. Picks are answered through a coroutine, so tests wait for a signal, a message or the
 * pick count before comparing.
 */
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "AsyncTestSupport.h"

#include "CorvaneFeatures/ColorPicker/ColorPickerFeature.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtGui/QClipboard>
#include <QtGui/QColor>
#include <QtGui/QGuiApplication>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <deque>

using namespace Qt::StringLiterals;

namespace ColorPickerFeatureTest {

namespace {

/// The feature over a desktop picker that answers each pick with the next queued answer.
struct PickerFlow {
    // The context, the queue and the counter come before the feature because its constructor takes
    // the context and its picker lambda uses the other two.
    FeatureTestContext context;
    std::deque<ColorPickerPortal::Pick> answers;
    int picks = 0;
    ColorPickerFeature feature{context.context(), [this]() -> QCoro::Task<ColorPickerPortal::Pick> {
        ++picks;
        // With nothing queued the answer is a default Pick, the same one the tests use for a
        // cancelled pick. The front is copied before it is popped, because popping destroys it.
        ColorPickerPortal::Pick answer = answers.empty() ? ColorPickerPortal::Pick{} : answers.front();
        if (!answers.empty())
            answers.pop_front();
        co_return answer;
    }};
    QStringList messages;

    PickerFlow()
    {
        // A request without a text is not recorded, so `messages` holds just what the workspace
        // was asked to say.
        QObject::connect(&context.requests, &FeatureRequests::workspaceMessageRequested,
                         [this](const std::optional<QString> &message) {
                             if (message)
                                 messages.append(*message);
                         });
    }

    [[nodiscard]] QList<QString> colors() const { return feature.state()->pickedColors(); }
    // Read from the settings and not from the feature, so a test can compare what is stored with
    // what is shown.
    [[nodiscard]] std::optional<QStringList> stored() const
    {
        return context.settings->stringList(u"pickedColors"_s);
    }
};

} // namespace

/// The colour picker on its feature: the recent list, what a pick does with each answer of the
/// desktop's picker, and a state the views cannot write.
class tst_ColorPickerFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hex_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("code");
        QTest::newRow("white") << QColor::fromRgbF(1, 1, 1) << u"#FFFFFF"_s;
        // 0.5 × 255 is 127.5, which has to become 128, or 80 in hex; cutting the fraction off
        // would give 7F.
        QTest::newRow("half rounds up") << QColor::fromRgbF(0.5f, 0, 1) << u"#8000FF"_s;
        // Channels are limited to the range 0 to 1 first: 1.4 gives FF, 0.2 × 255 is 51 or 33 in
        // hex, and -0.3 gives 00.
        QTest::newRow("above one counts as one") << QColor::fromRgbF(1.4f, 0.2f, -0.3f) << u"#FF3300"_s;
    }

    void hex()
    {
        QFETCH(QColor, color);
        QFETCH(QString, code);
        QCOMPARE(ColorPickerFeature::hex(color), std::optional(code));
    }

    void pickedColoursMoveToTheFrontAndKeepEight()
    {
        PickerFlow f;
        f.context.settings->set(u"pickedColors"_s, QStringList{u"#111111"_s, u"#222222"_s});
        QSignalSpy picked(&f.feature, &ColorPickerFeature::colorPicked);
        f.feature.loadPickedColorsIfNeeded();
        // The colour is already second in the stored list, so picking it moves it to the front and
        // adds no second entry.
        f.feature.applyPickedColor(u"#222222"_s);
        QCOMPARE(f.colors(), (QList<QString>{u"#222222"_s, u"#111111"_s}));
        QCOMPARE(QGuiApplication::clipboard()->text(), u"#222222"_s);
        QCOMPARE(picked.size(), 1);
        // Adds "#333333" to "#999999", seven new colours on top of two. That makes nine for a list
        // of eight, and the oldest, "#111111", falls off the end.
        for (int i = 3; i <= 9; ++i)
            f.feature.applyPickedColor(u"#%1%1%1"_s.arg(i * 11));
        QCOMPARE(f.colors().size(), ColorPickerFeature::pickedColorLimit);
        QCOMPARE(f.colors().constFirst(), u"#999999"_s);
        QVERIFY(!f.colors().contains(u"#111111"_s));
        QCOMPARE(f.stored(), std::optional(QStringList(f.colors())));
        f.feature.clearPickedColors();
        QVERIFY(f.colors().isEmpty());
        // Clearing removes the key itself and doesn't store an empty list.
        QVERIFY(!f.context.settings->contains(u"pickedColors"_s));
    }

    void aPickMergesWithTheStoredListAndEachAnswerIsHandled()
    {
        PickerFlow f;
        // The stored list is not loaded by the test, so the pick has to read it before adding its
        // own colour; otherwise "#112233" would be lost.
        f.context.settings->set(u"pickedColors"_s, QStringList{u"#112233"_s});
        QSignalSpy picked(&f.feature, &ColorPickerFeature::colorPicked);

        // Picked: first in the list, before the one stored, and copied.
        f.answers.push_back({.color = QColor::fromRgbF(1, 0.5, 0)});
        f.feature.pickColor();
        QTRY_COMPARE(picked.size(), 1);
        QCOMPARE(f.colors(), (QList<QString>{u"#FF8000"_s, u"#112233"_s}));
        QCOMPARE(QGuiApplication::clipboard()->text(), u"#FF8000"_s);

        // Cancelled: nothing changes and nothing is said.
        f.answers.push_back({});
        f.feature.pickColor();
        // Something that doesn't happen can't be waited for. The test waits until the picker was
        // asked and then lets the event loop settle, so a late change would be seen.
        QTRY_COMPARE(f.picks, 2);
        AsyncTestSupport::settle();
        QCOMPARE(f.colors(), (QList<QString>{u"#FF8000"_s, u"#112233"_s}));
        QCOMPARE(picked.size(), 1);
        QVERIFY(f.messages.isEmpty());

        // No picker on this desktop: the workspace says so; the list stays.
        f.answers.push_back({.available = false});
        f.feature.pickColor();
        QTRY_COMPARE(f.messages, QStringList{ColorPickerPortal::unavailableMessage()});
        QCOMPARE(f.colors().size(), 2);
        QCOMPARE(picked.size(), 1);
    }

    void theStateIsReadOnlyToViews()
    {
        PickerFlow f;
        f.feature.applyPickedColor(u"#FF0000"_s);
        ReadOnlyStateCheck::assignFromView(f.feature.state(), "ColorPickerState", "state.pickedColors = []");
        QCOMPARE(f.colors(), QList<QString>{u"#FF0000"_s});
    }
};

} // namespace ColorPickerFeatureTest

// The clipboard needs a GUI application, so this uses QTEST_MAIN and not the guiless form.
QTEST_MAIN(ColorPickerFeatureTest::tst_ColorPickerFeature)
#include "tst_ColorPickerFeature.moc"
