#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QMetaProperty>
#include <QtCore/QObject>
#include <QtCore/QRegularExpression>
#include <QtCore/QUrl>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtTest/QTest>

#include <memory>

namespace ReadOnlyStateCheck {

/// Fails unless every property `state` declares is read-only, then lets a view holding it as a
/// `stateType` run `assignment` (e.g. `state.notes = []`) and expects Qt's refusal. The caller
/// checks afterwards that the value is unchanged.
inline void assignFromView(QObject *state, const char *stateType, const char *assignment)
{
    const QMetaObject *meta = state->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        QVERIFY2(!meta->property(i).isWritable(), meta->property(i).name());

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(QByteArray("import QtQml\nimport Corvane.Features\nQtObject { property ") + stateType
                          + " state\n    function write() { " + assignment + " } }",
                      QUrl::fromLocalFile(QStringLiteral("/Writer.qml")));
    std::unique_ptr<QObject> writer(component.create());
    QVERIFY2(writer, qPrintable(component.errorString()));
    writer->setProperty("state", QVariant::fromValue(state));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("read-only property")));
    QMetaObject::invokeMethod(writer.get(), "write");
}

} // namespace ReadOnlyStateCheck
