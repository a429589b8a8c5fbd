#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtGui/QImage>
#include <QtTest/QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace NotchDecorationsX11Test {

namespace {

// Far enough from grey, black and white to be a colour of the beam, or with a smaller
// `spread` of the soft glow, which only tints the grey.
bool tinted(QColor colour, int spread = 40)
{
    const int high = std::max({colour.red(), colour.green(), colour.blue()});
    const int low = std::min({colour.red(), colour.green(), colour.blue()});
    return high - low > spread;
}

constexpr int glowTint = 16;

} // namespace

/// What a user sees of the shoulders and the glow: the panel stack on a private X server with
/// a compositing manager and Mesa's OpenGL, photographed. The pictures stay in the build folder.
class tst_NotchDecorationsX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void expandedPanelGlowsInItsPalette();
    void hoveredCompactNotchRunsTheBeamAlongTheShoulders();
    void expandedPanelsBeamRunsInAWindowOverIt();

private:
    [[nodiscard]] QString run(const QString &program, const QStringList &arguments);
    [[nodiscard]] QMap<QString, QString> windowInfo(qint64 window);
    [[nodiscard]] QImage screenshot(const QString &name);
    /// Screenshots until `wanted` holds for one (the glow pulses, the dash travels).
    [[nodiscard]] QImage screenshotUntil(const QString &name, const std::function<bool(const QImage &)> &wanted);
    void send(const QByteArray &command);
    void stop(QProcess &process);

    QProcess m_xvfb;
    QProcess m_compositor;
    QProcess m_harness;
    QByteArray m_display;
    QList<qint64> m_windows; // panel, glow, left and right shoulder
    qint64 m_beamWindow = 0;
};

void tst_NotchDecorationsX11::initTestCase()
{
    for (const QString &tool : {u"Xvfb"_s, u"xwininfo"_s, u"xcompmgr"_s, u"xsetroot"_s, u"import"_s}) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QSKIP(qPrintable(tool + u" is not installed"_s));
    }
    m_xvfb.start(QStandardPaths::findExecutable(u"Xvfb"_s),
                 {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1920x1080x24"_s, u"-nolisten"_s, u"tcp"_s,
                  u"-noreset"_s});
    QVERIFY(m_xvfb.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(m_xvfb.canReadLine(), 10000);
    m_display = ':' + m_xvfb.readLine().trimmed();
    (void)run(u"xsetroot"_s, {u"-solid"_s, u"grey"_s});

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DISPLAY"_s, QString::fromLatin1(m_display));
    m_compositor.setProcessEnvironment(environment);
    m_compositor.start(QStandardPaths::findExecutable(u"xcompmgr"_s), {});
    QVERIFY(m_compositor.waitForStarted());

    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    environment.remove(u"QT_QUICK_BACKEND"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.insert(u"CORVANE_REDUCE_MOTION"_s, u"0"_s);
    m_harness.setProcessEnvironment(environment);
    // What the harness reports on failure (a QML error, a sanitizer's report) shows in this log.
    m_harness.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_harness.start(QStringLiteral(CORVANE_PANEL_HARNESS), {u"--shoulders"_s, u"--palette"_s, u"ember"_s});
    QVERIFY(m_harness.waitForStarted());
    for (bool ready = false; !ready;) {
        QVERIFY(m_harness.canReadLine() || m_harness.waitForReadyRead(30000));
        while (m_harness.canReadLine()) {
            const QByteArray line = m_harness.readLine().trimmed();
            ready = line == "ready";
            if (line.startsWith("panel ")) {
                for (const QByteArray &number : line.mid(6).split(' '))
                    m_windows.append(number.toLongLong());
            }
            if (line.startsWith("beam "))
                m_beamWindow = line.mid(5).toLongLong();
        }
    }
    QCOMPARE(m_windows.size(), 4);
    QVERIFY(m_beamWindow > 0);
}

void tst_NotchDecorationsX11::cleanupTestCase()
{
    stop(m_harness);
    stop(m_compositor);
    stop(m_xvfb);
}

void tst_NotchDecorationsX11::stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000))
        process.kill();
    process.waitForFinished(1000);
}

QString tst_NotchDecorationsX11::run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DISPLAY"_s, QString::fromLatin1(m_display));
    process.setProcessEnvironment(environment);
    process.start(QStandardPaths::findExecutable(program), arguments);
    if (!process.waitForFinished(20000))
        process.kill();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QMap<QString, QString> tst_NotchDecorationsX11::windowInfo(qint64 window)
{
    QMap<QString, QString> info;
    for (const QString &line : run(u"xwininfo"_s, {u"-id"_s, QString::number(window)}).split(u'\n')) {
        const qsizetype colon = line.indexOf(u':');
        if (colon > 0)
            info.insert(line.left(colon).trimmed(), line.mid(colon + 1).trimmed());
    }
    return info;
}

QImage tst_NotchDecorationsX11::screenshot(const QString &name)
{
    const QString path = QDir::current().absoluteFilePath(name);
    (void)run(u"import"_s, {u"-window"_s, u"root"_s, path});
    return QImage(path);
}

QImage tst_NotchDecorationsX11::screenshotUntil(const QString &name, const std::function<bool(const QImage &)> &wanted)
{
    QImage shot;
    (void)TestWait::until([&] {
        shot = screenshot(name);
        return !shot.isNull() && wanted(shot);
    }, 30000);
    qInfo().noquote() << "screenshot:" << QDir::current().absoluteFilePath(name);
    return shot;
}

void tst_NotchDecorationsX11::send(const QByteArray &command)
{
    m_harness.write(command + '\n');
    QVERIFY(m_harness.waitForBytesWritten(5000));
}

void tst_NotchDecorationsX11::expandedPanelGlowsInItsPalette()
{
    send("expand");
    QTRY_COMPARE_WITH_TIMEOUT(windowInfo(m_windows.at(0)).value(u"Width"_s), u"680"_s, 20000);
    // The glow window: the panel and 16 points (spread 10 + 6) beyond it on each side and below.
    const QMap<QString, QString> glow = windowInfo(m_windows.at(1));
    QCOMPARE(glow.value(u"Map State"_s), u"IsViewable"_s);
    QCOMPARE(glow.value(u"Width"_s), u"712"_s);
    QCOMPARE(glow.value(u"Absolute upper-left X"_s), u"604"_s);

    // Just below the panel's bottom edge (y 420) and beside its left edge (x 620), once the
    // chassis has grown to fill the panel.
    const QImage shot = screenshotUntil(u"notch-glow-expanded.png"_s, [](const QImage &image) {
        return tinted(image.pixelColor(960, 424), glowTint) && tinted(image.pixelColor(616, 300), glowTint)
            && image.pixelColor(960, 200) == QColor(Qt::black) && image.pixelColor(640, 400) == QColor(Qt::black);
    });
    QCOMPARE(shot.size(), QSize(1920, 1080));
    const QColor grey = shot.pixelColor(10, 700);
    QVERIFY(!tinted(grey) && grey != QColor(Qt::black));
    // Ember: red over green over blue, below and beside the panel.
    for (const QPoint point : {QPoint(960, 424), QPoint(616, 300), QPoint(1303, 300)}) {
        const QColor colour = shot.pixelColor(point);
        QVERIFY2(colour.red() > colour.green() && colour.green() >= colour.blue() && tinted(colour, glowTint),
                 qPrintable(colour.name() + u" at "_s + QString::number(point.x()) + u','
                            + QString::number(point.y())));
    }
    // Inside the panel: black (the glow is cut off there); far away: the root's grey.
    QCOMPARE(shot.pixelColor(960, 200), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(960, 520), grey);
    QCOMPARE(shot.pixelColor(400, 200), grey);
}

void tst_NotchDecorationsX11::hoveredCompactNotchRunsTheBeamAlongTheShoulders()
{
    send("collapse");
    QTRY_COMPARE_WITH_TIMEOUT(windowInfo(m_windows.at(0)).value(u"Width"_s), u"220"_s, 20000);
    // The shoulders: 14 × 10 with 8.25 points of padding for the beam's glow all round.
    for (const qint64 window : {m_windows.at(2), m_windows.at(3)}) {
        const QMap<QString, QString> info = windowInfo(window);
        QCOMPARE(info.value(u"Map State"_s), u"IsViewable"_s);
        QVERIFY2(qAbs(info.value(u"Width"_s).toInt() - 30) <= 1, qPrintable(info.value(u"Width"_s)));
        QVERIFY2(qAbs(info.value(u"Height"_s).toInt() - 26) <= 1, qPrintable(info.value(u"Height"_s)));
    }

    // The black flares beside the notch (x 850 to 1069): the left one from x 840 to 854.
    QImage shot = screenshotUntil(u"notch-shoulders-compact.png"_s, [](const QImage &image) {
        return image.pixelColor(848, 1) == QColor(Qt::black) && image.pixelColor(1072, 1) == QColor(Qt::black);
    });
    const QColor grey = shot.pixelColor(10, 700);
    QCOMPARE(shot.pixelColor(848, 1), QColor(Qt::black)); // left flare, top
    QCOMPARE(shot.pixelColor(1072, 1), QColor(Qt::black)); // right flare, top
    QCOMPARE(shot.pixelColor(841, 9), grey);                // under the left flare's curve
    QCOMPARE(shot.pixelColor(1078, 9), grey);
    QCOMPARE(shot.pixelColor(820, 5), grey);                // beyond the shoulders

    // Hovered, the beam runs along both flares in the accent colour (yellow-green).
    send("hover");
    const auto beamPixels = [](const QImage &image, int from, int to) {
        int count = 0;
        for (int y = 0; y < 26; ++y) {
            for (int x = from; x < to; ++x) {
                const QColor colour = image.pixelColor(x, y);
                count += tinted(colour) && colour.green() > colour.blue() + 40 ? 1 : 0;
            }
        }
        return count;
    };
    shot = screenshotUntil(u"notch-beam-hovered.png"_s, [&](const QImage &image) {
        return beamPixels(image, 826, 862) > 0 && beamPixels(image, 1058, 1094) > 0;
    });
    QVERIFY(beamPixels(shot, 826, 862) > 0);
    QVERIFY(beamPixels(shot, 1058, 1094) > 0);

    // Unhovered, both flares are plain again; the notch between them (x 850 to 1069) keeps its
    // own content (the artwork wing's glyph is drawn with coloured edges, the resting wave's last
    // bar reaches x 1060), so only the flares beside it are read.
    send("unhover");
    const auto flareBeamPixels = [&](const QImage &image) {
        return beamPixels(image, 826, 850) + beamPixels(image, 1070, 1094);
    };
    shot = screenshotUntil(u"notch-shoulders-unhovered.png"_s,
                           [&](const QImage &image) { return flareBeamPixels(image) == 0; });
    QCOMPARE(flareBeamPixels(shot), 0);
    QCOMPARE(shot.pixelColor(848, 1), QColor(Qt::black));
}

void tst_NotchDecorationsX11::expandedPanelsBeamRunsInAWindowOverIt()
{
    if (QStandardPaths::findExecutable(u"xdotool"_s).isEmpty())
        QSKIP("xdotool is not installed");
    send("expand");
    QTRY_COMPARE_WITH_TIMEOUT(windowInfo(m_windows.at(0)).value(u"Width"_s), u"680"_s, 20000);
    QCOMPARE(windowInfo(m_beamWindow).value(u"Map State"_s), u"IsUnMapped"_s);

    // The pointer resting on the panel: the beam's window lies exactly over it, and the pointer
    // still belongs to the panel beneath.
    (void)run(u"xdotool"_s, {u"mousemove"_s, u"--sync"_s, u"960"_s, u"200"_s});
    QTRY_COMPARE_WITH_TIMEOUT(windowInfo(m_beamWindow).value(u"Map State"_s), u"IsViewable"_s, 20000);
    const QMap<QString, QString> panel = windowInfo(m_windows.at(0));
    const QMap<QString, QString> beam = windowInfo(m_beamWindow);
    for (const QString &key : {u"Absolute upper-left X"_s, u"Absolute upper-left Y"_s, u"Width"_s, u"Height"_s})
        QCOMPARE(beam.value(key), panel.value(key));
    QVERIFY(run(u"xdotool"_s, {u"getmouselocation"_s}).contains(u"window:"_s + QString::number(m_windows.at(0))));

    // The accent's cyan runs along the panel's edge (x 620 to 1299, y 0 to 419), inside it,
    // where the ember glow outside it never reaches.
    const auto beamPixels = [](const QImage &image) {
        const auto beamColour = [&image](int x, int y) {
            const QColor colour = image.pixelColor(x, y);
            return tinted(colour) && colour.blue() > colour.red() + 40 ? 1 : 0;
        };
        int count = 0;
        for (int y = 0; y < 420; ++y) {
            for (const int x : {620, 621, 1298, 1299})
                count += beamColour(x, y);
        }
        for (int x = 620; x < 1300; ++x) {
            for (const int y : {0, 1, 418, 419})
                count += beamColour(x, y);
        }
        return count;
    };
    // The panel grown to its expanded size may show the desktop through it for a frame or two
    // before it has drawn itself again.
    const QImage shot = screenshotUntil(u"notch-beam-expanded.png"_s, [&](const QImage &image) {
        return beamPixels(image) > 0 && image.pixelColor(960, 200) == QColor(Qt::black);
    });
    QVERIFY(beamPixels(shot) > 0);
    QCOMPARE(shot.pixelColor(960, 200), QColor(Qt::black));

    // The pointer gone, so is the beam's window.
    (void)run(u"xdotool"_s, {u"mousemove"_s, u"--sync"_s, u"300"_s, u"700"_s});
    QTRY_COMPARE_WITH_TIMEOUT(windowInfo(m_beamWindow).value(u"Map State"_s), u"IsUnMapped"_s, 20000);
}

} // namespace NotchDecorationsX11Test

QTEST_GUILESS_MAIN(NotchDecorationsX11Test::tst_NotchDecorationsX11)
#include "tst_NotchDecorationsX11.moc"
