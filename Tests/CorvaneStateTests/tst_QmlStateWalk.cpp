#include "SampleReadings/SampleReadings.h"
#include "SampleState/SampleState.h"
#include "StateHolderChecks.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QLoggingCategory>
#include <QtQml/QJSEngine>
#include <QtQml/QJSValueIterator>
#include <QtQml/QQmlEngine>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;

namespace QmlStateWalkTest {

// Every property of a generated state, read the way a binding reads it, with every value present
// and every list filled: a value QML cannot look into (an opaque variant wrapper) fails here,
// so a property of a type QML cannot read breaks the tests as soon as it is added.
class tst_QmlStateWalk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyValueIsReadableFromQml_data();
    void everyValueIsReadableFromQml();

private:
    /// The opaque values inside `value`, named by their path; empty when QML reads it all.
    QStringList opaqueParts(const QJSValue &value, const QString &path, int depth = 0);
};

namespace {

/// Fills every stored property with a present value: an optional holds a value, a list holds
/// an element, so the walk also reaches into them. An optional takes the first sample it can
/// hold (the others are refused, quietly here).
void fill(QObject &holder)
{
    QLoggingCategory::setFilterRules(u"com.corvane.native.State.warning=false"_s);
    for (const QMetaProperty &property : StateHolderChecks::ownProperties(holder)) {
        for (const auto &sample : StateHolderChecks::samples()) {
            const StateHolderChecks::QmlReading candidate = StateHolderChecks::qmlForm(sample.first);
            const bool typed = property.metaType() != QMetaType::fromType<QVariant>();
            if ((typed && candidate.value.metaType() != property.metaType()) || !candidate.present)
                continue;
            StateHolderChecks::write(holder, property, candidate);
            if (StateHolderChecks::identical(StateHolderChecks::read(holder, property), candidate))
                break;
        }
    }
    QLoggingCategory::setFilterRules(QString());
}

} // namespace

void tst_QmlStateWalk::everyValueIsReadableFromQml_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QByteArray>("name");
    // The tests' own tables hold every kind of value a feature's state table declares.
    const SampleState sample;
    for (const QMetaProperty &property : StateHolderChecks::ownProperties(sample))
        QTest::addRow("SampleState.%s", property.name()) << u"SampleState"_s << QByteArray(property.name());
    const SampleReadings readings;
    for (const QMetaProperty &property : StateHolderChecks::ownProperties(readings))
        QTest::addRow("SampleReadings.%s", property.name()) << u"SampleReadings"_s << QByteArray(property.name());
}

void tst_QmlStateWalk::everyValueIsReadableFromQml()
{
    QFETCH(QString, table);
    QFETCH(QByteArray, name);
    QQmlEngine engine;
    SampleState sample;
    SampleReadings readings;
    QObject *const held = table == u"SampleState"_s ? static_cast<QObject *>(&sample) : &readings;
    fill(*held);
    QJSEngine::setObjectOwnership(held, QJSEngine::CppOwnership);
    const QJSValue object = engine.newQObject(held);

    const QJSValue value = object.property(QString::fromLatin1(name));
    QVERIFY2(!value.isUndefined(), "every value is present, so none reads as undefined");
    const QMetaProperty property = held->metaObject()->property(held->metaObject()->indexOfProperty(name.constData()));
    if (const QMetaProperty flag = StateHolderChecks::presenceFlag(*held, property); flag.isValid())
        QVERIFY2(object.property(QString::fromLatin1(flag.name())).toBool(), "a present optional's flag reads true");
    const QStringList opaque = opaqueParts(value, QString::fromLatin1(name));
    QVERIFY2(opaque.isEmpty(), qPrintable(u"QML cannot read "_s + opaque.join(u", "_s)));
}

QStringList tst_QmlStateWalk::opaqueParts(const QJSValue &value, const QString &path, int depth)
{
    // QML keeps an address as the variant it came in: that is its own `url` type.
    if (value.isVariant() && value.toVariant().metaType() == QMetaType::fromType<QUrl>())
        return {};
    if (value.isVariant())
        return {path + u" ("_s + QString::fromLatin1(value.toVariant().metaType().name()) + u')'};
    if (!value.isObject() || value.isDate() || value.isQObject() || depth > 4)
        return {};
    QStringList opaque;
    const QJSValue length = value.property(u"length"_s);
    if (length.isNumber()) {
        for (quint32 i = 0; i < length.toUInt(); ++i)
            opaque += opaqueParts(value.property(i), path + u'[' + QString::number(i) + u']', depth + 1);
        return opaque;
    }
    // A gadget: each of its properties; a plain object (a text map): each of its keys.
    const QVariant variant = value.toVariant();
    if (const QMetaObject *gadget = variant.metaType().metaObject()) {
        for (int i = gadget->propertyOffset(); i < gadget->propertyCount(); ++i) {
            const QString field = QString::fromLatin1(gadget->property(i).name());
            opaque += opaqueParts(value.property(field), path + u'.' + field, depth + 1);
        }
        return opaque;
    }
    QJSValueIterator it(value);
    while (it.hasNext()) {
        it.next();
        opaque += opaqueParts(it.value(), path + u'.' + it.name(), depth + 1);
    }
    return opaque;
}

} // namespace QmlStateWalkTest

QTEST_MAIN(QmlStateWalkTest::tst_QmlStateWalk)
#include "tst_QmlStateWalk.moc"
