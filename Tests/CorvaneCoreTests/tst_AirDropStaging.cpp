#include "ModelUnderTest.h"

#include "CorvaneServices/Tools/ImageConverterService.h"

#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace AirDropStagingTest {

/// The AirDrop band's staging, as the band drives it.
class tst_AirDropStaging : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stagingCountsTheFiles_data()
    {
        QTest::addColumn<QStringList>("staged");
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<QStringList>("pending");
        QTest::addColumn<QString>("status");
        const QString idle = u"Drop files here to AirDrop them."_s;
        QTest::newRow("one file, singular") << QStringList() << QStringList{u"a"_s} << QStringList{u"a"_s}
                                            << u"1 item ready to send."_s;
        QTest::newRow("two onto three, plural")
            << QStringList{u"a"_s, u"b"_s, u"c"_s} << QStringList{u"d"_s, u"e"_s}
            << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s} << u"5 items ready to send."_s;
        QTest::newRow("the same file again changes nothing")
            << QStringList{u"a"_s} << QStringList{u"a"_s} << QStringList{u"a"_s} << u"1 item ready to send."_s;
        QTest::newRow("only new files join, in order")
            << QStringList{u"a"_s} << QStringList{u"b"_s, u"a"_s, u"c"_s}
            << QStringList{u"a"_s, u"b"_s, u"c"_s} << u"3 items ready to send."_s;
        QTest::newRow("nothing dropped keeps the idle sentence") << QStringList() << QStringList() << QStringList()
                                                                 << idle;
    }

    void stagingCountsTheFiles()
    {
        QFETCH(QStringList, staged);
        QFETCH(QStringList, dropped);
        QFETCH(QStringList, pending);
        QFETCH(QString, status);
        const auto urls = [](const QStringList &names) {
            QList<QUrl> list;
            for (const QString &name : names)
                list.append(QUrl::fromLocalFile(u"/tmp/"_s + name));
            return list;
        };
        ModelUnderTest test;
        test.settleAndForget();
        if (!staged.isEmpty())
            test.model->addAirDropPending(urls(staged));
        test.model->addAirDropPending(urls(dropped));
        QCOMPARE(test.model->airDropPending(), urls(pending));
        QCOMPARE(test.model->airDropStatus(), status);
        test.model->clearAirDropPending();
        QVERIFY(test.model->airDropPending().isEmpty());
        QCOMPARE(test.model->airDropStatus(), u"Drop files here to AirDrop them."_s);
    }

    void thePickerStagesWhatWasChosen()
    {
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
        test.model->openAirDropPicker();
        AsyncTestSupport::settle();
        QVERIFY(test.model->airDropPending().isEmpty());
        QCOMPARE(test.model->airDropStatus(), u"Drop files here to AirDrop them."_s);

        answer = QUrl::fromLocalFile(u"/tmp/chosen"_s);
        test.model->openAirDropPicker();
        QTRY_COMPARE(test.model->airDropPending(), QList<QUrl>{*answer});
        QCOMPARE(test.model->airDropStatus(), u"1 item ready to send."_s);
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.constFirst().kind, FilePanel::Kind::open);
        ImageConverterService::setPanelRunner({});
    }
};

} // namespace AirDropStagingTest

QTEST_MAIN(AirDropStagingTest::tst_AirDropStaging)
#include "tst_AirDropStaging.moc"
