#include "CorvaneSharedUI/Pickers/SettingsChoiceModel.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace SettingsChoiceModelTest {

using namespace Qt::StringLiterals;

/// A feature's own option type, with the value and label a choice control reads.
struct ProjectOption {
    Q_GADGET
    Q_PROPERTY(qint64 value MEMBER value CONSTANT FINAL)
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)

public:
    qint64 value = 0;
    QString label;
};

namespace {

struct Shown {
    QVariantList values;
    QStringList labels;
    QList<bool> pickable;
};

Shown shown(const SettingsChoiceModel &model)
{
    Shown rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        rows.values.append(model.data(index, SettingsChoiceModel::ValueRole));
        rows.labels.append(model.data(index, SettingsChoiceModel::LabelRole).toString());
        rows.pickable.append(model.data(index, SettingsChoiceModel::PickableRole).toBool());
    }
    return rows;
}

} // namespace

class tst_SettingsChoiceModel : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryKindOfList_data()
    {
        QTest::addColumn<QVariant>("options");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<bool>>("pickable");

        QTest::newRow("typed choices, one not to be picked")
            << QVariant::fromValue(QList<SettingsChoice>{{u"smooth"_s, u"Smooth"_s}, {u"snappy"_s, u"Snappy"_s, false}})
            << QVariantList{u"smooth"_s, u"snappy"_s} << QStringList{u"Smooth"_s, u"Snappy"_s} << QList<bool>{true, false};
        QTest::newRow("a script array of value and label, with a null value")
            << QVariant(QVariantList{QVariantMap{{u"value"_s, QVariant::fromValue(nullptr)}, {u"label"_s, u"None"_s}},
                                     QVariantMap{{u"value"_s, 2}, {u"label"_s, u"Two"_s}, {u"enabled"_s, false}}})
            << QVariantList{QVariant::fromValue(nullptr), 2} << QStringList{u"None"_s, u"Two"_s} << QList<bool>{true, false};
        QTest::newRow("a feature's own option type")
            << QVariant::fromValue(QList<ProjectOption>{{0, u"Choose a project"_s}, {42, u"corvane"_s}})
            << QVariantList{qint64(0), qint64(42)} << QStringList{u"Choose a project"_s, u"corvane"_s}
            << QList<bool>{true, true};
        QTest::newRow("entries without a label are left out")
            << QVariant(QVariantList{QVariantMap{{u"value"_s, u"a"_s}}, QVariantMap{{u"value"_s, u"b"_s}, {u"label"_s, u"B"_s}}, 7})
            << QVariantList{u"b"_s} << QStringList{u"B"_s} << QList<bool>{true};
        QTest::newRow("not a list") << QVariant(u"smooth"_s) << QVariantList{} << QStringList{} << QList<bool>{};
        QTest::newRow("nothing") << QVariant() << QVariantList{} << QStringList{} << QList<bool>{};
    }

    void readsEveryKindOfList()
    {
        QFETCH(QVariant, options);
        QFETCH(QVariantList, values);
        QFETCH(QStringList, labels);
        QFETCH(QList<bool>, pickable);

        SettingsChoiceModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setOptions(options);
        const Shown rows = shown(model);
        QCOMPARE(rows.values, values);
        QCOMPARE(rows.labels, labels);
        QCOMPARE(rows.pickable, pickable);
        QCOMPARE(model.count(), labels.size());
        QCOMPARE(model.label(labels.size()), QString());
        QVERIFY(!model.pickable(labels.size()));
        for (int row = 0; row < pickable.size(); ++row)
            QCOMPARE(model.pickable(row), pickable.at(row));
        QCOMPARE(model.value(-1), QVariant());
    }

    void sameValues_data()
    {
        QTest::addColumn<QVariant>("a");
        QTest::addColumn<QVariant>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("equal texts") << QVariant(u"work"_s) << QVariant(u"work"_s) << true;
        QTest::newRow("other texts") << QVariant(u"work"_s) << QVariant(u"home"_s) << false;
        QTest::newRow("a whole number and a script number") << QVariant(qint64(-2)) << QVariant(-2.0) << true;
        QTest::newRow("a number and its text") << QVariant(2) << QVariant(u"2"_s) << false;
        QTest::newRow("null and undefined") << QVariant::fromValue(nullptr) << QVariant() << true;
        QTest::newRow("empty text and undefined") << QVariant(QString()) << QVariant() << false;
    }

    void sameValues()
    {
        QFETCH(QVariant, a);
        QFETCH(QVariant, b);
        QFETCH(bool, same);
        QCOMPARE(SettingsChoiceModel::same(a, b), same);
        QCOMPARE(SettingsChoiceModel::same(b, a), same);
    }

    void findsTheSelection()
    {
        SettingsChoiceModel model;
        model.setOptions(QVariant::fromValue(QList<SettingsChoice>{
            {QString(), u"Ungrouped"_s}, {u"g1"_s, u"Work"_s}, {u"g1"_s, u"Work again"_s}}));
        QCOMPARE(model.indexOf(u"g1"_s), 1);
        QCOMPARE(model.indexOf(QString()), 0);
        QCOMPARE(model.indexOf(u"g2"_s), -1);
        QCOMPARE(model.indexOf(QVariant()), -1);
    }

    void announcesOnlyChanges()
    {
        SettingsChoiceModel model;
        QSignalSpy changed(&model, &SettingsChoiceModel::optionsChanged);
        const QList<SettingsChoice> options{{u"a"_s, u"A"_s}};
        model.setOptions(QVariant::fromValue(options));
        QCOMPARE(changed.size(), 1);
        // The same options again, as a script array: nothing to tell.
        model.setOptions(QVariantList{QVariantMap{{u"value"_s, u"a"_s}, {u"label"_s, u"A"_s}}});
        QCOMPARE(changed.size(), 1);
        // A new label only.
        model.setOptions(QVariant::fromValue(QList<SettingsChoice>{{u"a"_s, u"Aa"_s}}));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(model.label(0), u"Aa"_s);
    }
};

} // namespace SettingsChoiceModelTest

QTEST_GUILESS_MAIN(SettingsChoiceModelTest::tst_SettingsChoiceModel)
#include "tst_SettingsChoiceModel.moc"
