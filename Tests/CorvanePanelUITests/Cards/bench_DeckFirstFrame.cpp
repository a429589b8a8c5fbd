// How long a full deck takes from creation to its first frame: all 48 card modules, three
// 1×1 cards to a row, with the engine warm, on the offscreen software renderer; beside it an
// empty window of the same size. Prints the medians in milliseconds.
#include "CardsDeckTarget.h"
#include "ScaledWaits.h"

#include <QtCore/QElapsedTimer>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QTest>

#include <algorithm>
#include <cstdio>

namespace {

double medianOf(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

/// Milliseconds from making `component`'s item in `window` to the window's next frame.
double firstFrame(QQuickWindow &window, QQmlComponent &component, CardsDeckTarget *target)
{
    QElapsedTimer clock;
    bool swapped = false;
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { swapped = true; });
    clock.start();
    QObject *made = component.createWithInitialProperties({{QStringLiteral("target"), QVariant::fromValue(target)}});
    auto *item = qobject_cast<QQuickItem *>(made);
    item->setParentItem(window.contentItem());
    window.update();
    // A frame that never comes counts as the whole wait, which the median then shows.
    const bool drawn = TestWait::until([&] { return swapped; }, 5000);
    if (!drawn)
        std::fprintf(stderr, "no frame within 5 s\n");
    const double elapsed = clock.nsecsElapsed() / 1e6;
    QObject::disconnect(connection);
    delete made;
    QTest::qWait(20);
    return elapsed;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    QQmlEngine engine;

    QVariantList rows;
    QStringList row;
    for (const ModuleID module : ModuleCatalog::allCases()) {
        if (ModuleCatalog::isBand(module))
            continue;
        row.append(ModuleCatalog::id(module));
        if (row.size() == 3) {
            rows.append(row);
            row.clear();
        }
    }
    if (!row.isEmpty())
        rows.append(row);
    CardsDeckTarget target;
    target.load(rows);

    QQmlComponent deck(&engine);
    deck.setData("import QtQuick\nimport Corvane.PanelUI\nimport Corvane.Features\n"
                 "NotchLayoutView { width: 380; features: FeatureRegistry {} }\n", QUrl());
    QQmlComponent empty(&engine);
    empty.setData("import QtQuick\nItem { property var target; width: 380; height: 2200 }\n", QUrl());
    if (!deck.isReady() || !empty.isReady()) {
        std::fprintf(stderr, "%s%s\n", qPrintable(deck.errorString()), qPrintable(empty.errorString()));
        return 1;
    }

    QQuickWindow window;
    window.setColor(Qt::black);
    window.resize(380, 2200);
    window.show();
    if (!TestWait::until([&] { return window.isExposed(); }, 5000)) {
        std::fprintf(stderr, "the window was never exposed\n");
        return 1;
    }

    // The first run warms the engine: types compiled, fonts and glyphs loaded.
    firstFrame(window, deck, &target);
    QList<double> deckTimes;
    QList<double> emptyTimes;
    const int runs = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 11;
    for (int i = 0; i < runs; ++i) {
        deckTimes.append(firstFrame(window, deck, &target));
        emptyTimes.append(firstFrame(window, empty, &target));
    }
    std::printf("cards %lld in %lld rows; median of %d runs: deck %.1f ms, empty window %.1f ms\n",
                static_cast<long long>(target.effectiveLayout().orderedModules().size()),
                static_cast<long long>(rows.size()), runs, medianOf(deckTimes), medianOf(emptyTimes));
    return 0;
}
