#include "CorvaneFeatures/AirDrop/AirDropFeature.h"
#include "ModelUnderTest.h"

#include "CorvaneServices/Tools/ImageConverterService.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace AirDropStagingTest {

/// The AirDrop feature's file panel, as the running application opens it.
class tst_AirDropStaging : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void thePickerStagesWhatWasChosen()
    {
        // Empty means the panel was cancelled. The runner reads it by reference at each call, so
        // setting it later changes the next answer.
        std::optional<QUrl> answer;
        QList<FilePanel> shown;
        ImageConverterService::setPanelRunner([&](const FilePanel &panel) -> QCoro::Task<std::optional<QUrl>> {
            shown.append(panel);
            // A copy: the task takes its value by moving it.
            std::optional<QUrl> chosen = answer;
            co_return chosen;
        });
        ModelUnderTest test;
        test.settleAndForget();
        test.model->airDrop()->openAirDropPicker();
        AsyncTestSupport::settle();
        QVERIFY(test.model->airDrop()->state()->airDropPending().isEmpty());
        QCOMPARE(test.model->airDrop()->state()->airDropStatus(), u"Drop files here to AirDrop them."_s);

        // From here the same runner returns a file, which must be staged and counted in the
        // status.
        answer = QUrl::fromLocalFile(u"/tmp/chosen"_s);
        test.model->airDrop()->openAirDropPicker();
        QTRY_COMPARE(test.model->airDrop()->state()->airDropPending(), QList<QUrl>{*answer});
        QCOMPARE(test.model->airDrop()->state()->airDropStatus(), u"1 item ready to send."_s);
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.constFirst().kind, FilePanel::Kind::open);
        // The runner is set through a static function and refers to locals of this test, so it is
        // removed before they go.
        ImageConverterService::setPanelRunner({});
    }
};

} // namespace AirDropStagingTest

QTEST_MAIN(AirDropStagingTest::tst_AirDropStaging)
#include "tst_AirDropStaging.moc"
