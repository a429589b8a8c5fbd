#include "CorvaneFeatures/CompactWave/CompactWaveFeature.h"
#include "CorvaneFeatures/Media/MediaFeature.h"
#include "MediaFakes.h"

#include "CorvaneFeatures/FeatureRegistry.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace MediaViewsOnTheModelTest {

namespace {

constexpr auto mediaViews = R"(
import QtQuick
import Corvane.PanelUI
import Corvane.Core
import Corvane.Features

Column {
    id: column
    required property MediaFeature nowPlaying
    required property CompactWaveState look
    width: 680
    MediaHeader { objectName: "header"; width: 680; height: 78; nowPlaying: column.nowPlaying; look: column.look }
    TrackDetailsBand { objectName: "band"; width: 680; height: 146; nowPlaying: column.nowPlaying; look: column.look }
}
)";

QString textOf(QObject *root, const QString &name)
{
    QObject *item = root->findChild<QObject *>(name);
    return item ? item->property("text").toString() : u"(missing %1)"_s.arg(name);
}

} // namespace

/// The header and the track details over the central model's media feature: the track it shows, the
/// artwork it holds, and the commands and the panel height the views ask of it.
class tst_MediaViewsOnTheModel : public QObject
{
    Q_OBJECT

private slots:
    void theViewsShowTheModelsTrackAndDriveIt();
};

void tst_MediaViewsOnTheModel::theViewsShowTheModelsTrackAndDriveIt()
{
    MediaFixture fixture;
    AbstractAppModel &model = fixture.model();
    fixture.show(track(u"Song"_s, true, 30));

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(mediaViews, QUrl(u"qrc:/onmodel/Views.qml"_s));
    std::unique_ptr<QObject> root(component.createWithInitialProperties({{u"nowPlaying"_s, QVariant::fromValue(model.media())},
                                                                         {u"look"_s, QVariant::fromValue(model.compactWave()->state())}}));
    QVERIFY2(root, qPrintable(component.errorString()));

    QCOMPARE(textOf(root.get(), u"headerTitle"_s), u"Song"_s);
    QCOMPARE(textOf(root.get(), u"headerDetail"_s), u"Artist · Spotify"_s);
    QCOMPARE(textOf(root.get(), u"bandDetail"_s), u"Artist · Album"_s);
    QCOMPARE(textOf(root.get(), u"elapsedText"_s), u"0:30"_s);
    QCOMPARE(textOf(root.get(), u"totalText"_s), u"3:20"_s);

    // The artwork the model holds reaches the views.
    QImage cover(64, 48, QImage::Format_RGB32);
    cover.fill(Qt::red);
    model.media()->state()->setArtwork(cover);
    auto *header = root->findChild<QQuickItem *>(u"header"_s);
    QVERIFY(header->findChild<QObject *>(u"artworkImage"_s)->property("loaded").toBool());

    // The artwork opens the details and asks the panel to fit once.
    QObject *artwork = header->findChild<QObject *>(u"headerArtwork"_s);
    const int layoutChanges = fixture.layoutChanges; // the now-playing banner asked for its own
    QVERIFY(QMetaObject::invokeMethod(artwork, "toggleDetails"));
    QVERIFY(model.media()->state()->showsTrackDetails());
    QCOMPARE(fixture.layoutChanges, layoutChanges + 1);

    // The play button pauses; a release on the scrubber seeks once.
    QVERIFY(QMetaObject::invokeMethod(header->findChild<QObject *>(u"headerPlay"_s), "activate"));
    QVERIFY(!model.media()->state()->media().isPlaying);
    QObject *slider = root->findChild<QObject *>(u"scrubberSlider"_s);
    QVERIFY(slider->property("visible").toBool());
    QVERIFY(QMetaObject::invokeMethod(slider, "commit", Q_ARG(double, 0.5)));
    QCOMPARE(model.media()->state()->media().position, 100.0);
    QCOMPARE(textOf(root.get(), u"elapsedText"_s), u"1:40"_s);
    AsyncTestSupport::settle();
    QList<PlayerCommand> sent;
    for (const auto &command : std::as_const(fixture.media->sent))
        sent.append(command.command);
    QCOMPARE(sent, (QList<PlayerCommand>{{PlayerCommand::Toggle{}}, {PlayerCommand::Seek{100}}}));
}

} // namespace MediaViewsOnTheModelTest

QTEST_MAIN(MediaViewsOnTheModelTest::tst_MediaViewsOnTheModel)
#include "tst_MediaViewsOnTheModel.moc"
