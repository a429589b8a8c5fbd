// The deck a new user builds from the Extensions page, in the open panel on the application's
// model: 34 modules, nothing set up. A band that is not set up yet shows one sentence and a
// button and is no taller than they need; set up, it takes its full height again.
#include "CorvaneFeatures/SmartHome/SmartHomeFeature.h"
#include "CorvaneFeatures/VoiceMemo/VoiceMemoFeature.h"
#include "PanelOnModel.h"

#include "CorvaneModels/Home/TuyaState.h"
#include "CorvaneModels/Media/AudioRecording.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace {

const QStringList newUserModules{
    u"pdfEditor"_s, u"focus"_s, u"translate"_s, u"agentStatus"_s, u"calendar"_s, u"clipboard"_s,
    u"audioRecorder"_s, u"battery"_s, u"books"_s, u"screenTime"_s, u"clock"_s, u"keepAwake"_s,
    u"storage"_s, u"tvRemote"_s, u"liveTranscript"_s, u"lyrics"_s, u"aiUsage"_s, u"prayer"_s,
    u"clipboardHistory"_s, u"computerAgent"_s, u"smartHome"_s, u"systemMonitor"_s, u"colorPicker"_s,
    u"fileShelf"_s, u"stocks"_s, u"todo"_s, u"quickToggles"_s, u"crypto"_s, u"notes"_s, u"weather"_s,
    u"currency"_s, u"bigCalendar"_s, u"reminder"_s, u"qiblah"_s};

/// Saves the panel's picture under `name` in CORVANE_SCREENSHOT_DIR, when that is set.
void photograph(QQuickWindow &window, const QString &name)
{
    const QString folder = qEnvironmentVariable("CORVANE_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        window.grabWindow().save(QDir(folder).filePath(name));
}

} // namespace

class tst_DeckOnTheModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void unconfiguredBandsAreAsTallAsTheirPrompt()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString settings = folder.filePath(u"settings.json"_s);
        {
            SettingsStore store(settings);
            store.set(u"moduleOrder"_s, newUserModules);
            store.set(u"enabledModules"_s, newUserModules);
            store.set(u"lyricsExtensionMigrated"_s, true);
            QVERIFY(store.flush());
        }
        PanelOnModel panel(settings);
        QVERIFY(panel.expandUnderPointer());
        QQuickItem *root = panel.controller.rootView();
        QQuickItem *smartHome = nullptr;
        QTRY_VERIFY((smartHome = findItemNamed(root, u"band_smartHome"_s)));
        QQuickItem *calendar = findItemNamed(root, u"band_bigCalendar"_s);
        QQuickItem *memo = findItemNamed(root, u"band_audioRecorder"_s);
        QVERIFY(calendar && memo);

        // Nothing set up: each band holds its header and its one sentence (and button), no more:
        // below what it shows there is only the band's bottom inset.
        const struct {
            QQuickItem *band;
            const char *shown;
            qreal fullHeight;
        } prompts[] = {{smartHome, "smartHomeSetup", 150}, {calendar, "bigCalendarPrompt", 236},
                       {memo, "memoStatus", 176}};
        QQuickItem *deckScroller = findItemNamed(root, u"expandedScroller"_s);
        QVERIFY(deckScroller);
        for (const auto &[band, shown, fullHeight] : prompts) {
            // Rows out of view are not drawn: the band is scrolled to first.
            auto *content = deckScroller->property("contentItem").value<QQuickItem *>();
            const qreal range = std::max(0.0, deckScroller->property("contentHeight").toReal() - deckScroller->height());
            deckScroller->setProperty("contentY", std::clamp(band->mapToItem(content, QPointF(0, 0)).y(), 0.0, range));
            QQuickItem *prompt = findItemNamed(band, QString::fromLatin1(shown));
            QTRY_VERIFY2(prompt && prompt->isVisible(), shown);
            QTRY_VERIFY2(band->height() < fullHeight, qPrintable(u"%1: %2"_s.arg(QString::fromLatin1(shown)).arg(band->height())));
            const qreal promptTop = prompt->mapToItem(band, QPointF(0, 0)).y();
            const qreal bottom = promptTop + std::max(prompt->height(), prompt->implicitHeight());
            QVERIFY2(bottom <= band->height() + 0.5, shown);
            QVERIFY2(band->height() - bottom <= 16, qPrintable(u"%1: %2 below"_s.arg(QString::fromLatin1(shown)).arg(band->height() - bottom)));
        }
        deckScroller->setProperty("contentY", 0.0);
        photograph(panel.controller.panel(), u"deck-new-user-top.png"_s);
        // The rest of the deck, scrolled into view.
        if (QQuickItem *scroller = findItemNamed(root, u"expandedScroller"_s)) {
            QQuickWindow &window = panel.controller.panel();
            for (const qreal fraction : {0.35, 0.7, 1.0}) {
                const qreal range = scroller->property("contentHeight").toReal() - scroller->height();
                scroller->setProperty("contentY", std::max(0.0, range * fraction));
                QSignalSpy drawn(&window, &QQuickWindow::frameSwapped);
                window.update();
                QTRY_VERIFY(!drawn.isEmpty());
                photograph(window, u"deck-new-user-%1.png"_s.arg(int(fraction * 100)));
            }
        }

        // Set up, the bands take their own height again.
        TuyaState tuya = panel.model.smartHome()->state()->tuya();
        tuya.connected = true;
        TuyaDevice lamp;
        lamp.id = u"lamp"_s;
        lamp.name = u"Lamp"_s;
        lamp.online = true;
        tuya.devices = {lamp};
        panel.model.smartHome()->state()->setTuya(tuya);
        QTRY_COMPARE(smartHome->height(), 150.0);
        AudioRecording recording;
        recording.url = QUrl::fromLocalFile(folder.filePath(u"Memo.m4a"_s));
        recording.name = u"Memo"_s;
        panel.model.voiceMemo()->state()->setAudioRecordings({recording});
        QTRY_COMPARE(memo->height(), 176.0);
    }
};

QTEST_MAIN(tst_DeckOnTheModel)
#include "DeckOnTheModel.moc"
