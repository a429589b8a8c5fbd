/*
 * Measures two things a view pays for when it shows a C++ list, and checks the result after each
 * measurement. One benchmark calls a small QML function that reads a single element of a list
 * property, once per list length, so the timings of the rows can be compared. The other shows a
 * list model in a real window, adds one clip per iteration through `sync`, and uses signal spies
 * to count what the view was told. Timings are only reported; what fails a test is a wrong text, a
 * copied list or an unexpected signal.
 */
#include "CorvaneModels/Clipboard/ClipboardClip.h"
#include "SampleState/SampleState.h"
#include "CorvaneState/Qml/ValueListModel.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace QmlListBenchmarkTest {

// What a view pays for a list: reading one element of a long list costs about what it costs in
// a short one (a sequence reads the element, not the list), and adding one clip to a long
// history changes the rows of one clip in a ListView (no reset, no rebuilt delegates).
class tst_QmlListBenchmark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readOneElement_data();
    void readOneElement();
    void addOneClipToListView();
};

void tst_QmlListBenchmark::readOneElement_data()
{
    QTest::addColumn<int>("lines");
    QTest::newRow("5 lines") << 5;
    QTest::newRow("500 lines") << 500;
    QTest::newRow("5000 lines") << 5000;
}

void tst_QmlListBenchmark::readOneElement()
{
    QFETCH(int, lines);
    SampleState state;
    QList<BluetoothDevice> devices;
    // Each name holds its own index, so the text expected from any read follows from the index
    // alone.
    for (int i = 0; i < lines; ++i)
        devices.append(BluetoothDevice{.address = QString::number(i), .name = u"Line "_s + QString::number(i)});
    state.setDevices(devices);

    // A view imports the value types' module, which is what registers their lists as sequences.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml
        import Corvane.Models
        QtObject { function read(state, i) { return state.devices[i].name } })",
                      QUrl());
    std::unique_ptr<QObject> view(component.create());
    // `create` gives null when the QML does not compile or an import is not found; the component's
    // error text says which.
    QVERIFY2(view, qPrintable(component.errorString()));
    QJSValue read = engine.newQObject(view.get()).property(u"read"_s);
    // `newQObject` gives an object without a parent to the JavaScript garbage collector. Both
    // objects here already have an owner, the unique_ptr and the stack, so a collection would
    // delete them a second time.
    QJSEngine::setObjectOwnership(view.get(), QJSEngine::CppOwnership);
    QJSEngine::setObjectOwnership(&state, QJSEngine::CppOwnership);
    // The middle element: index 2 of 5, 250 of 500, 2500 of 5000.
    const QJSValueList arguments{engine.newQObject(&state), QJSValue(lines / 2)};
    QString text;
    // The function, its arguments and the state are ready before the loop, so only the call and
    // the conversion to text are timed.
    QBENCHMARK {
        text = read.call(arguments).toString();
    }
    QCOMPARE(text, u"Line "_s + QString::number(lines / 2));
    // Both lists share one buffer through implicit sharing. A copy made on the way would show as a
    // different address.
    QVERIFY2(state.devices().constData() == devices.constData(), "reading never detached the stored list");
}

void tst_QmlListBenchmark::addOneClipToListView()
{
    constexpr qsizetype limit = 500;
    const QDateTime start = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    QList<ClipboardClip> history;
    // 500 clips, one second apart, fill the history exactly to the limit, so each later addition
    // has to push one out.
    for (qsizetype i = 0; i < limit; ++i)
        history = ClipboardClip::adding(u"Clip "_s + QString::number(i), history, limit, start.addSecs(i));
    ValueListModelOf<ClipboardClip> model;
    model.sync(history);

    // Declared after the model, so the engine and the window are destroyed before it and never
    // refer to a model that is gone.
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(u"history"_s, &model);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        Window {
            width: 300; height: 400; visible: true
            ListView {
                objectName: "list"
                anchors.fill: parent
                model: history
                delegate: Item {
                    id: row
                    required property string text
                    width: 300; height: 20
                    Text { text: row.text }
                }
            }
        })",
                      QUrl());
    std::unique_ptr<QObject> window(component.create());
    QVERIFY2(window, qPrintable(component.errorString()));
    // The view has to be on screen first, or there would be no delegates for the model changes to
    // act on.
    QVERIFY(QTest::qWaitForWindowExposed(qobject_cast<QQuickWindow *>(window.get())));
    auto *list = window->findChild<QQuickItem *>(u"list"_s);
    QVERIFY(list);

    // The spies start after the first `sync`, so filling the model is not counted.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // QBENCHMARK decides itself how often the body runs, so the iterations are counted here. The
    // number also gives each clip a text and a time of its own, a day after the start and so later
    // than the whole initial history.
    int added = 0;
    QBENCHMARK {
        model.sync(ClipboardClip::adding(u"New clip "_s + QString::number(added), model.rows(), limit,
                                         start.addDays(1).addSecs(added)));
        ++added;
    }
    QCOMPARE(resets.count(), 0);
    QCOMPARE(inserted.count(), added); // the new clip at the top
    QCOMPARE(removed.count(), added); // the oldest clip, past the limit
    QCOMPARE(changed.count(), 0);
    // The arguments of `rowsInserted` are parent, first and last: first and last both 0 mean a
    // single row at the top.
    QCOMPARE(inserted.last().at(1).toInt(), 0);
    QCOMPARE(inserted.last().at(2).toInt(), 0);
    QCOMPARE(model.rowCount(), limit);
    QCOMPARE(list->property("count").toInt(), int(limit));
}

} // namespace QmlListBenchmarkTest

// The second benchmark opens a window, so a core application alone would not do.
QTEST_MAIN(QmlListBenchmarkTest::tst_QmlListBenchmark)
#include "tst_QmlListBenchmark.moc"
