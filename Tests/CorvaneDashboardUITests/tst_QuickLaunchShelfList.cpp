#include "CorvaneCore/State/Features/QuickLaunchEditorState.h"
#include "CorvaneSharedUI/Colors/Appearance.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QUrl shelfListUrl(u"qrc:/qt-project.org/imports/Corvane/DashboardUI/Editors/QuickLaunchShelfList.qml"_s);

/// The detail line under each row's name, by the row's identifier.
QHash<QString, QQuickItem *> detailsByApp(QQuickItem *list)
{
    QHash<QString, QQuickItem *> details;
    for (QQuickItem *row : list->findChildren<QQuickItem *>(u"shelfRow"_s))
        details.insert(row->property("bundleID").toString(), row->findChild<QQuickItem *>(u"appDetail"_s));
    return details;
}

} // namespace

// The quick-launch shelf list over applications found, or not, in the desktop's entries of a
// private data folder.
class tst_QuickLaunchShelfList : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;

private slots:
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        const QString applications = m_data.filePath(u"share/applications"_s);
        QVERIFY(QDir().mkpath(applications));
        QFile entry(applications + u"/org.example.Editor.desktop"_s);
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nName=Editor\nExec=true\nIcon=org.example.Editor\n");
        entry.close();
        qputenv("XDG_DATA_HOME", m_data.filePath(u"home"_s).toUtf8());
        qputenv("XDG_DATA_DIRS", m_data.filePath(u"share"_s).toUtf8());
    }

    void rowsTellInstalledFromGone()
    {
        QuickLaunchEditorState state;
        state.setQuickLaunchApps({{u"Editor"_s, u"org.example.Editor"_s}, {u"Old Tool"_s, u"org.example.Gone"_s}});
        QQmlEngine engine;
        QQmlComponent component(&engine, shelfListUrl);
        std::unique_ptr<QObject> made(component.createWithInitialProperties({{u"quickLaunchEditor"_s, QVariant::fromValue(&state)}}));
        QVERIFY2(made, qPrintable(component.errorString()));
        auto *list = qobject_cast<QQuickItem *>(made.get());

        QHash<QString, QQuickItem *> details = detailsByApp(list);
        QCOMPARE(details.size(), 2);
        QQuickItem *installed = details.value(u"org.example.Editor"_s);
        QQuickItem *gone = details.value(u"org.example.Gone"_s);
        QVERIFY(installed && gone);
        QCOMPARE(installed->property("text").toString(), u"org.example.Editor"_s);
        QCOMPARE(gone->property("text").toString(), u"Not installed"_s);
        const QColor orange = gone->property("color").value<QColor>();
        QVERIFY(orange == Appearance::systemColor(u"orange"_s, false) || orange == Appearance::systemColor(u"orange"_s, true));
        QVERIFY(installed->property("color").value<QColor>() != gone->property("color").value<QColor>());

        // Unpinning and opening go to the model by the row's identifier.
        QSignalSpy removed(&state, &QuickLaunchEditorState::removeQuickLaunchRequested);
        QSignalSpy launched(&state, &QuickLaunchEditorState::launchQuickLaunchRequested);
        QList<QQuickItem *> removeButtons = list->findChildren<QQuickItem *>(u"removeApp"_s);
        QList<QQuickItem *> openButtons = list->findChildren<QQuickItem *>(u"openApp"_s);
        QCOMPARE(removeButtons.size(), 2);
        for (QQuickItem *button : removeButtons)
            QMetaObject::invokeMethod(button, "clicked");
        for (QQuickItem *button : openButtons)
            QMetaObject::invokeMethod(button, "clicked");
        QCOMPARE(removed.size(), 2);
        QCOMPARE(launched.size(), 2);
        QStringList removedIDs{removed.at(0).at(0).toString(), removed.at(1).at(0).toString()};
        removedIDs.sort();
        QCOMPARE(removedIDs, (QStringList{u"org.example.Editor"_s, u"org.example.Gone"_s}));

        // A shorter list draws fewer rows, the others in their order.
        state.setQuickLaunchApps({{u"Old Tool"_s, u"org.example.Gone"_s}});
        QTRY_COMPARE(detailsByApp(list).size(), 1);
        QVERIFY(detailsByApp(list).contains(u"org.example.Gone"_s));
        state.setQuickLaunchApps({});
        QTRY_COMPARE(detailsByApp(list).size(), 0);
    }
};

QTEST_MAIN(tst_QuickLaunchShelfList)
#include "tst_QuickLaunchShelfList.moc"
