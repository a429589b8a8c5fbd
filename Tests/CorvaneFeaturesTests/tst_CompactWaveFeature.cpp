/*
 * Checks the look of the compact wave on its feature: what a launch reads, what each setter limits
 * and stores, and how a custom GIF is imported, replaced and removed. The fixture fills settings
 * in memory, loads the feature from them and gives it callbacks that read the fixture's own
 * fields, so a test steers it by setting a field. Tests compare the feature's state, the settings
 * and the files in a temporary folder side by side, because the three are allowed to differ, for
 * example after a reset.
 */
#include "CountedSpectrum.h"
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "CorvaneFeatures/CompactWave/CompactWaveFeature.h"
#include "CorvanePlatform/Settings/SettingsReader.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace CompactWaveFeatureTest {

namespace {

using Setter = std::function<void(CompactWaveFeature &)>;

/// A readable two-by-two GIF, padded with trailing bytes to `size` when that is larger.
QByteArray gif(qint64 size = 0)
{
    QByteArray bytes = QByteArray::fromHex("47494638396102000200f00000ff000000000021f90400000000002c"
                                           "00000000020002000002028451003b");
    // A size no larger than the image, such as the default 0, returns it unpadded. The larger
    // sizes let tests hit an exact file size or tell two copies apart.
    if (size > bytes.size())
        bytes.append(QByteArray(size - bytes.size(), '\0'));
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure. Empty content succeeds, since 0 bytes written equals a
    // size of 0, and the row with the empty file depends on that. The file is closed when `file`
    // goes out of scope.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

/// The feature on settings in memory, read from `stored` as a launch reads it, with a counting
/// spectrum, a playing flag the test sets, a file panel that answers `chosen` and Corvane's data
/// folder in a fresh temporary folder ("Corvane" in it, not yet made).
struct Wave {
    // The feature is declared last because its services refer to the spectrum, the flag, the
    // answer and the folder before it. On destruction it goes first, while they still exist.
    FeatureTestContext context;
    CountedSpectrum spectrum;
    bool playing = false;
    // No value stands for a cancelled file panel. The callback reads it when the panel is asked
    // for, so it can be set after construction.
    std::optional<QUrl> chosen;
    QTemporaryDir data;
    // The callbacks hold `this`, so the fixture has to stay where it was built.
    CompactWaveFeature feature{context.context(), CompactWaveServices{
        .spectrum = spectrum,
        .mediaPlaying = [this] { return playing; },
        .choose = [this](FilePanel) -> QCoro::Task<std::optional<QUrl>> { co_return chosen; },
        .supportFolder = [this] { return folder(); },
    }};

    explicit Wave(const QVariantMap &stored = {})
    {
        // The settings are filled before load(), which is what reads them; a value set later
        // wouldn't be part of the launch.
        for (auto entry = stored.cbegin(); entry != stored.cend(); ++entry)
            context.settings->set(entry.key(), entry.value());
        feature.load(SettingsReader(*context.settings));
    }

    // A reference to the live state, not a snapshot: after a setter call it shows the new values.
    [[nodiscard]] const CompactWaveState &state() const { return *feature.state(); }
    [[nodiscard]] SettingsStore &store() const { return *context.settings; }
    [[nodiscard]] QString folder() const { return data.filePath(u"Corvane"_s); }
    [[nodiscard]] QString storedImage() const { return data.filePath(u"Corvane/compact-wave.gif"_s); }
    /// A GIF of `size` bytes chosen from outside Corvane's folder.
    [[nodiscard]] QString outsideImage(const QString &name, qint64 size = 0) const
    {
        // The file lies beside the "Corvane" folder, not in it, so an import has to copy it. If
        // writing fails the path is empty, and the import then has no file to take.
        const QString path = data.filePath(name);
        return writeFile(path, gif(size)) ? path : QString();
    }
};

} // namespace

} // namespace CompactWaveFeatureTest

// Qt needs this at global scope and before the first addColumn<Setter>(), which is why the test's
// namespace is closed above and opened again below.
Q_DECLARE_METATYPE(CompactWaveFeatureTest::Setter)

namespace CompactWaveFeatureTest {

/// The compact wave's look on its feature: the launch reading and the style's correction, every
/// setter's limit, key and stored form, the beat-reactive switch and the spectrum, the workspace
/// reset, the custom image's import and removal, and a state the views cannot write.
class tst_CompactWaveFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reading_data()
    {
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QByteArray>("property");
        // An invalid QVariant stands for an optional property that has no value.
        QTest::addColumn<QVariant>("expected");

        const auto row = [](const char *tag, const QVariantMap &stored, const char *property, const QVariant &expected) {
            QTest::newRow(tag) << stored << QByteArray(property) << expected;
        };
        // An empty store gives the keys' launch defaults.
        row("style by default", {}, "compactWaveStyle", u"equalizer"_s);
        row("tint by default, not the first case", {}, "compactWaveTint", u"lime"_s);
        row("speed by default", {}, "compactWaveSpeed", 1.0);
        row("strength by default", {}, "compactWaveIntensity", 0.8);
        row("beat-reactive by default", {}, "pcmReactiveEnabled", true);
        row("no image by default", {}, "customWaveGIFURL", QVariant());
        row("stored style", {{u"compactWaveStyle"_s, u"orbit"_s}}, "compactWaveStyle", u"orbit"_s);
        row("unknown tint is lime", {{u"compactWaveTint"_s, u"mauve"_s}}, "compactWaveTint", u"lime"_s);
        // Out-of-range numbers are moved to the nearest limit: a speed of 5.0 reads as 2.0, and a
        // strength of 0.1 as 0.3.
        row("speed above its range", {{u"compactWaveSpeed"_s, 5.0}}, "compactWaveSpeed", 2.0);
        row("strength below its range", {{u"compactWaveIntensity"_s, 0.1}}, "compactWaveIntensity", 0.3);
        row("beat-reactive off", {{u"pcmReactiveEnabled"_s, false}}, "pcmReactiveEnabled", false);
        row("missing image", {{u"customWaveGIFPath"_s, u"/nonexistent/wave.gif"_s}}, "customWaveGIFURL", QVariant());
    }

    void reading()
    {
        QFETCH(QVariantMap, stored);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, expected);
        const Wave w(stored);
        if (expected.isValid()) {
            QCOMPARE(w.state().property(property.constData()), expected);
        } else {
            // None: an optional's flag says so.
            QByteArray flag = "has" + property;
            flag[3] = char(QChar::toUpper(flag[3]));
            QCOMPARE(w.state().property(flag.constData()), QVariant(false));
        }
        // Reading writes nothing back.
        QCOMPARE(w.store().keys().size(), stored.size());
    }

    void aStoredImageIsReadAndItsStyleKept_data()
    {
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<QString>("style");
        QTest::newRow("the image is there") << true << u"customGIF"_s;
        QTest::newRow("the image is gone") << false << u"equalizer"_s;
    }

    void aStoredImageIsReadAndItsStyleKept()
    {
        QFETCH(bool, fileThere);
        QFETCH(QString, style);
        QTemporaryDir elsewhere;
        const QString path = elsewhere.filePath(u"wave.gif"_s);
        if (fileThere)
            QVERIFY(writeFile(path, gif()));
        Wave w({{u"compactWaveStyle"_s, u"customGIF"_s}, {u"customWaveGIFPath"_s, path}});
        // Correcting the style is a step of its own after loading. With the image missing,
        // "customGIF" has nothing to show and falls back to the equalizer.
        w.feature.correctWaveStyle();

        QCOMPARE(toRaw(w.state().compactWaveStyle()), style);
        QCOMPARE(w.state().customWaveGIFURL(), fileThere ? std::optional<QUrl>(QUrl::fromLocalFile(path)) : std::nullopt);
        // The store keeps the choice, so the image counts again once it is back.
        QCOMPARE(w.store().string(u"compactWaveStyle"_s), u"customGIF"_s);
        QCOMPARE(w.store().string(u"customWaveGIFPath"_s), path);
    }

    void settersStoreTheirKeyAndForm_data()
    {
        QTest::addColumn<Setter>("call");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        // Whether a second call with the same value writes again. The two switches do; styles,
        // tints and numbers are written just when they change.
        QTest::addColumn<bool>("writesAlways");

        const auto row = [](const char *tag, Setter call, const QString &key, const QVariant &stored,
                            bool writesAlways = false) {
            QTest::newRow(tag) << std::move(call) << key << stored << writesAlways;
        };
        row("style", [](CompactWaveFeature &f) { f.setCompactWaveStyle(CompactWaveStyle::ribbon); },
            u"compactWaveStyle"_s, u"ribbon"_s);
        row("style by raw text", [](CompactWaveFeature &f) { f.setCompactWaveStyle(u"pulse"_s); },
            u"compactWaveStyle"_s, u"pulse"_s);
        row("tint", [](CompactWaveFeature &f) { f.setCompactWaveTint(CompactWaveTint::pink); }, u"compactWaveTint"_s,
            u"pink"_s);
        row("tint by raw text", [](CompactWaveFeature &f) { f.setCompactWaveTint(u"albumAverage"_s); },
            u"compactWaveTint"_s, u"albumAverage"_s);
        // Setters limit as loading does: a speed of 0.1 is stored as 0.4, and a strength of 2 as
        // 1.0.
        row("speed below its range", [](CompactWaveFeature &f) { f.updateCompactWaveSpeed(0.1); },
            u"compactWaveSpeed"_s, 0.4);
        row("strength above its range", [](CompactWaveFeature &f) { f.updateCompactWaveIntensity(2); },
            u"compactWaveIntensity"_s, 1.0);
        row("beat-reactive switch", [](CompactWaveFeature &f) { f.setPCMReactiveEnabled(false); },
            u"pcmReactiveEnabled"_s, false, true);
        row("platform badge", [](CompactWaveFeature &f) { f.setShowMediaPlatformIcon(false); },
            u"showMediaPlatformIcon"_s, false, true);
    }

    void settersStoreTheirKeyAndForm()
    {
        QFETCH(Setter, call);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(bool, writesAlways);

        Wave w;
        call(w.feature);
        QCOMPARE(w.store().value(key), std::optional<QVariant>(stored));
        // QVariant compares numbers across types, so an int 1 equals a double 1.0. The type is
        // checked separately to catch a value stored in another form.
        QCOMPARE(w.store().value(key)->typeId(), stored.typeId());
        // The state's property carries the same name as the settings key, so the key serves for
        // both lookups.
        QCOMPARE(w.state().property(key.toLatin1().constData()), stored);

        // A value of another kind in its place shows whether the second, equal call writes.
        const QVariant marker(u"not written"_s);
        // For the ribbon row the state already holds "ribbon", so the second call must leave the
        // marker in place. For the beat-reactive row the second call has to put `false` back over
        // it.
        w.store().set(key, marker);
        call(w.feature);
        QCOMPARE(w.store().value(key), std::optional<QVariant>(writesAlways ? stored : marker));
    }

    void valuesThatNameNothingChangeNothing_data()
    {
        QTest::addColumn<Setter>("call");
        QTest::newRow("custom image style without an image")
            << Setter([](CompactWaveFeature &f) { f.setCompactWaveStyle(CompactWaveStyle::customGIF); });
        // Raw names are case-sensitive: "pulse" is a style, "Pulse" is not.
        QTest::newRow("unknown style") << Setter([](CompactWaveFeature &f) { f.setCompactWaveStyle(u"Pulse"_s); });
        QTest::newRow("unknown tint") << Setter([](CompactWaveFeature &f) { f.setCompactWaveTint(u"mauve"_s); });
        // NaN compares false with both limits, so limiting alone can let it through; it has to be
        // turned away before that.
        QTest::newRow("speed that is no number")
            << Setter([](CompactWaveFeature &f) { f.updateCompactWaveSpeed(std::nan("")); });
        QTest::newRow("strength that is no number")
            << Setter([](CompactWaveFeature &f) { f.updateCompactWaveIntensity(std::nan("")); });
    }

    void valuesThatNameNothingChangeNothing()
    {
        QFETCH(Setter, call);
        Wave w;
        call(w.feature);
        QCOMPARE(w.state().compactWaveStyle(), CompactWaveStyle::equalizer);
        QCOMPARE(w.state().compactWaveTint(), CompactWaveTint::lime);
        QCOMPARE(w.state().compactWaveSpeed(), 1.0);
        QCOMPARE(w.state().compactWaveIntensity(), 0.8);
        // An ignored value must not reach the settings either, not even as the default it left in
        // place.
        QCOMPARE(w.store().keys(), QStringList());
    }

    void beatReactiveSwitchStartsOrStopsTheSpectrumOnEveryCall_data()
    {
        QTest::addColumn<bool>("playing");
        QTest::newRow("nothing plays") << false;
        QTest::newRow("music plays") << true;
    }

    void beatReactiveSwitchStartsOrStopsTheSpectrumOnEveryCall()
    {
        QFETCH(bool, playing);
        Wave w;
        w.playing = playing;
        // The switch is on by default, so neither call changes its value, and yet each has to
        // start the spectrum again and pass on whether something plays.
        w.feature.setPCMReactiveEnabled(true);
        w.feature.setPCMReactiveEnabled(true);
        QCOMPARE(w.spectrum.starts, 2);
        QCOMPARE(w.spectrum.playingCalls, QList<bool>({playing, playing}));
        QCOMPARE(w.spectrum.stops, 0);
        w.feature.setPCMReactiveEnabled(false);
        QCOMPARE(w.spectrum.stops, 1);
        QCOMPARE(w.spectrum.starts, 2);
        QVERIFY(!w.state().pcmReactiveEnabled());
    }

    void resetRestoresTheLookAndKeepsTheImage()
    {
        Wave w;
        // The import also selects the custom image style, so the reset has a style to undo along
        // with the tint, speed and strength.
        w.feature.importCompactWaveGIF(w.outsideImage(u"wave.gif"_s));
        w.feature.setCompactWaveTint(CompactWaveTint::pink);
        w.feature.updateCompactWaveSpeed(1.9);
        w.feature.updateCompactWaveIntensity(0.4);
        w.feature.setShowMediaPlatformIcon(false);
        QCOMPARE(w.state().compactWaveStyle(), CompactWaveStyle::customGIF);
        // Taken just before the reset, to show that the reset neither adds nor removes a key.
        const QStringList keys = w.store().keys();

        w.feature.resetWave();
        QCOMPARE(w.state().compactWaveStyle(), CompactWaveStyle::equalizer);
        QCOMPARE(w.state().compactWaveTint(), CompactWaveTint::lime);
        QCOMPARE(w.state().compactWaveSpeed(), 1.0);
        QCOMPARE(w.state().compactWaveIntensity(), 0.8);
        // The image stays on disk and remembered; the badge is no part of the wave's look.
        QCOMPARE(w.state().customWaveGIFURL(), std::optional<QUrl>(QUrl::fromLocalFile(w.storedImage())));
        QVERIFY(QFile::exists(w.storedImage()));
        QVERIFY(!w.state().showMediaPlatformIcon());
        // The caller removes the keys; the reset itself writes none.
        QCOMPARE(w.store().keys(), keys);
        // After the reset the state shows lime while the store still says pink. The two agree
        // again once the caller has removed the keys.
        QCOMPARE(w.store().string(u"compactWaveTint"_s), u"pink"_s);
    }

    void importChecksTheImage_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QVariant>("message"); // invalid: accepted

        // 12 × 1024 × 1024 is 12582912, so the limit itself is accepted and one byte more is
        // refused.
        QTest::newRow("exactly 12 MB") << gif(12582912) << QVariant();
        QTest::newRow("one byte more") << gif(12582913) << QVariant(u"The GIF is larger than 12 MB."_s);
        // Starts with the signature of a GIF but holds no image, so checking the first bytes would
        // not be enough.
        QTest::newRow("not an image") << QByteArray("GIF89a but nothing more")
                                      << QVariant(u"The selected file is not a readable GIF."_s);
        QTest::newRow("empty file") << QByteArray() << QVariant(u"The selected file is not a readable GIF."_s);
    }

    void importChecksTheImage()
    {
        QFETCH(QByteArray, content);
        QFETCH(QVariant, message);
        Wave w;
        const QString path = w.data.filePath(u"wave.gif"_s);
        QVERIFY(writeFile(path, content));
        w.feature.importCompactWaveGIF(path);
        // A failed import in between leaves a message behind. The import after it has to clear
        // that message on success or put its own in its place, whichever the row expects.
        w.feature.importCompactWaveGIF(u"/nonexistent/before.gif"_s);
        QVERIFY(w.state().waveSettingsMessage());
        w.feature.importCompactWaveGIF(path);

        if (message.isValid()) {
            QCOMPARE(w.state().waveSettingsMessage(), std::optional<QString>(message.toString()));
            QVERIFY(!w.state().customWaveGIFURL());
            QCOMPARE(w.state().compactWaveStyle(), CompactWaveStyle::equalizer);
            QVERIFY(!QFile::exists(w.storedImage()));
            // Neither a refused copy nor a temporary file may stay in the folder. If the folder
            // was never made, the list is empty as well.
            QCOMPARE(QDir(w.folder()).entryList(QDir::Files), QStringList());
            QCOMPARE(w.store().keys(), QStringList());
        } else {
            QCOMPARE(w.state().waveSettingsMessage(), std::nullopt);
            QCOMPARE(w.state().customWaveGIFURL(), std::optional<QUrl>(QUrl::fromLocalFile(w.storedImage())));
            QCOMPARE(w.store().string(u"customWaveGIFPath"_s), w.storedImage());
            QCOMPARE(w.state().compactWaveStyle(), CompactWaveStyle::customGIF);
            QCOMPARE(w.store().string(u"compactWaveStyle"_s), u"customGIF"_s);
            // The file is copied byte for byte, padding included, not decoded and saved anew.
            QCOMPARE(QFileInfo(w.storedImage()).size(), content.size());
        }
        // The user's file is left as it was.
        QCOMPARE(QFileInfo(path).size(), content.size());
    }

    void importReplacesTheStoredImage()
    {
        Wave w;
        // The two sizes, 100 and 200 bytes, tell which image the stored file holds in the end.
        const QString first = w.outsideImage(u"first.gif"_s, 100);
        w.feature.importCompactWaveGIF(first);
        w.feature.importCompactWaveGIF(w.outsideImage(u"second.gif"_s, 200));
        QCOMPARE(QFileInfo(w.storedImage()).size(), 200);
        // The stored name is the same for every import, so the second image takes the place of the
        // first and nothing else is left beside it.
        QCOMPARE(QDir(w.folder()).entryList(QDir::Files), QStringList{u"compact-wave.gif"_s});
        QVERIFY(QFile::exists(first));
    }

    void importOfTheStoredImageItselfCopiesNothing()
    {
        Wave w;
        QVERIFY(QDir().mkpath(w.folder()));
        // The file is put where an import would store it, so source and target are the same.
        // Deleting the target before copying would destroy the image; the size of 300 shows it
        // survived.
        QVERIFY(writeFile(w.storedImage(), gif(300)));
        // Leaves a message for the next import to clear, which shows that it counts as a success
        // although nothing is copied.
        w.feature.importCompactWaveGIF(u"/nonexistent/before.gif"_s);
        w.feature.importCompactWaveGIF(w.storedImage());
        QCOMPARE(QFileInfo(w.storedImage()).size(), 300);
        QCOMPARE(w.state().compactWaveStyle(), CompactWaveStyle::customGIF);
        QCOMPARE(w.state().waveSettingsMessage(), std::nullopt);
    }

    void chosenImageIsImported_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::newRow("a file chosen") << true;
        QTest::newRow("the panel cancelled") << false;
    }

    void chosenImageIsImported()
    {
        QFETCH(bool, answered);
        Wave w;
        if (answered)
            w.chosen = QUrl::fromLocalFile(w.outsideImage(u"chosen.gif"_s));
        w.feature.chooseCompactWaveGIF();
        // The panel answers through a coroutine, so a chosen file is imported after the call may
        // have returned; the trace line tells when the import has run.
        QTRY_COMPARE(w.context.traced.contains(u"importCompactWaveGIF"_s), answered);
        QCOMPARE(w.state().compactWaveStyle(), answered ? CompactWaveStyle::customGIF : CompactWaveStyle::equalizer);
        QCOMPARE(QFile::exists(w.storedImage()), answered);
        // Cancelling the panel is no error and leaves no message.
        QCOMPARE(w.state().waveSettingsMessage(), std::nullopt);
    }

    void removeForgetsTheImage_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("the image shown gives way to the equalizer") << u"customGIF"_s << u"equalizer"_s;
        QTest::newRow("a drawn style stays") << u"spectrum"_s << u"spectrum"_s;
    }

    void removeForgetsTheImage()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        Wave w;
        const QString chosen = w.outsideImage(u"wave.gif"_s);
        w.feature.importCompactWaveGIF(chosen);
        // The import has just selected the image, so the second row needs this call to move to a
        // drawn style; in the first row the value stays the same.
        w.feature.setCompactWaveStyle(before);
        // Puts up a message, so the removal can be seen to clear it.
        w.feature.importCompactWaveGIF(u"/nonexistent/before.gif"_s);
        w.feature.removeCompactWaveGIF();
        QVERIFY(!QFile::exists(w.storedImage()));
        QVERIFY(!w.state().customWaveGIFURL());
        QVERIFY(!w.store().contains(u"customWaveGIFPath"_s));
        QCOMPARE(toRaw(w.state().compactWaveStyle()), after);
        // The fallback to the equalizer is stored too, unlike the correction at launch, because
        // here the image is given up for good.
        QCOMPARE(w.store().string(u"compactWaveStyle"_s), after);
        QCOMPARE(w.state().waveSettingsMessage(), std::nullopt);
        // Removal deletes the feature's own copy; the file the user chose stays.
        QVERIFY(QFile::exists(chosen));
    }

    void removeOnlyForgetsAnImageFromElsewhere()
    {
        QTemporaryDir elsewhere;
        const QString path = elsewhere.filePath(u"wave.gif"_s);
        QVERIFY(writeFile(path, gif()));
        // The path comes from the settings and not from an import, so it points outside the
        // feature's folder. Removing must forget it without deleting a file the feature didn't
        // make.
        Wave w({{u"customWaveGIFPath"_s, path}});
        w.feature.removeCompactWaveGIF();
        QVERIFY(!w.state().customWaveGIFURL());
        QVERIFY(QFile::exists(path));
    }

    void viewsCannotWriteTheState()
    {
        Wave w;
        // A speed of 2 is within the range, so a value that is still 1.0 afterwards means the
        // write was refused, not limited.
        ReadOnlyStateCheck::assignFromView(w.feature.state(), "CompactWaveState", "state.compactWaveSpeed = 2");
        QCOMPARE(w.state().compactWaveSpeed(), 1.0);
    }
};

} // namespace CompactWaveFeatureTest

// No test here needs a window or the clipboard, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(CompactWaveFeatureTest::tst_CompactWaveFeature)
#include "tst_CompactWaveFeature.moc"
