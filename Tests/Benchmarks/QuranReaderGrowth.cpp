// The Quran reader's growth from its card, frame by frame, on the software renderer the panel
// uses where there is no graphics processor: each frame sets the reader to the next size of
// the growth and draws it (layout, the Mushaf page's lines broken anew, its shadow, painting).
// Frames of the reader at rest at its full size, each painted whole (the window's colour
// changes by a shade, so the software renderer repaints everything), are the baseline.
// Reports QBENCHMARK figures per frame; asserts nothing.
#include "FeatureTestContext.h"

#include "CorvaneFeatures/Quran/QuranFeature.h"
#include "CorvaneModels/Quran/QuranPageAyah.h"
#include "CorvaneServices/Quran/QuranFont.h"
#include "CorvaneServices/Quran/QuranOfflineStore.h"
#include "CorvaneServices/Quran/QuranService.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr QSizeF card{232, 113};
constexpr QSizeF whole{680, 600};
/// Frames of one growth at 60 a second: the spring settles in about 0.4 s.
constexpr int frames = 24;

/// One printed page of surah 2: 12 ayahs of 14 words, about as many as a page holds.
QList<QuranPageAyah> onePage()
{
    const QStringList words = u"وَإِذْ قَالَ رَبُّكَ لِلْمَلَـٰٓئِكَةِ إِنِّى جَاعِلٌ فِى ٱلْأَرْضِ خَلِيفَةً قَالُوٓا۟ أَتَجْعَلُ فِيهَا مَن يُفْسِدُ فِيهَا"_s
                                  .split(u' ');
    QList<QuranPageAyah> ayahs;
    for (qint64 number = 1; number <= 12; ++number)
        ayahs.append(QuranPageAyah{.number = number, .text = words.join(u' '), .page = 2, .globalNumber = 7 + number});
    return ayahs;
}

void runFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

class bench_QuranReaderGrowth : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QuranFont::registerFont();
        // The reader's feature, shown as it stands: none of its operations runs.
        QuranState &state = *m_quran.state();
        state.setQuranSurahNumber(2);
        state.setQuranAyahNumber(1);
        state.setQuranMushafPage(2);
        state.setQuranFontSize(30);
        state.setQuranTranslation(u"And when your Lord said to the angels, I will make upon the earth a successor."_s);
        state.setQuranPage(onePage());
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\nimport Corvane.PanelUI\nQuranReader { }\n", QUrl());
        m_made.reset(component.createWithInitialProperties({{u"quran"_s, QVariant::fromValue(&m_quran)}}));
        m_reader = qobject_cast<QQuickItem *>(m_made.get());
        QVERIFY2(m_reader, qPrintable(component.errorString()));
        m_window.setColor(Qt::black);
        m_window.resize(whole.toSize());
        m_reader->setParentItem(m_window.contentItem());
        m_reader->setSize(whole);
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
        runFor(200);
    }

    void frame_data()
    {
        QTest::addColumn<bool>("growing");
        QTest::newRow("growing, laid out at each frame's size") << true;
        QTest::newRow("at rest at its full size, painted whole") << false;
    }

    // One frame per iteration, going round one growth.
    void frame()
    {
        QFETCH(bool, growing);
        m_reader->setSize(whole);
        m_reader->setProperty("growing", growing);
        int step = 0;
        QBENCHMARK {
            const double t = double(step % frames) / (frames - 1);
            if (growing)
                m_reader->setSize(card + (whole - card) * t);
            else
                m_window.setColor(step % 2 == 0 ? QColor(1, 1, 1) : QColor(Qt::black));
            m_window.grabWindow();
            ++step;
        }
        m_reader->setSize(whole);
        m_reader->setProperty("growing", false);
        m_window.setColor(Qt::black);
    }

private:
    FeatureTestContext m_context;
    QuranService m_text{QUrl(), QUrl()};
    QuranOfflineStore m_offline{QString()};
    QuranFeature m_quran{m_context.context(), QuranServices{
        .text = [this]() -> QuranService & { return m_text; },
        .offline = [this]() -> QuranOfflineStore & { return m_offline; },
        .makePlayer = [] { return std::unique_ptr<StreamPlayer>(); },
    }};
    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_made;
    QQuickItem *m_reader = nullptr;
    QQuickWindow m_window;
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    bench_QuranReaderGrowth bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "QuranReaderGrowth.moc"
