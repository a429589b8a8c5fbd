/*
 * Tests the list model behind a settings picker, whose options each have a text value, a label and
 * a flag for whether they may be picked. Options set on the model are read back in two ways,
 * through the item roles and through its direct accessors, and both must agree with the table.
 * Further tests look up the row of a selected value and count how often optionsChanged is emitted.
 */
#include "CorvaneSharedUI/Pickers/SettingsChoiceModel.h"
#include "CorvaneSharedUI/Pickers/SettingsChoices.h"

#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace SettingsChoiceModelTest {

using namespace Qt::StringLiterals;

namespace {

// Three parallel lists with one entry per row, so that each role can be compared with its own
// column of the table.
struct Shown {
    QStringList values;
    QStringList labels;
    QList<bool> pickable;
};

// Reads through data() and the roles, the way a view does, and not through the accessors that the
// test checks separately.
Shown shown(const SettingsChoiceModel &model)
{
    Shown rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        rows.values.append(model.data(index, SettingsChoiceModel::ValueRole).toString());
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
    void showsEveryOption_data()
    {
        QTest::addColumn<QList<SettingsChoice>>("options");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<bool>>("pickable");

        QTest::newRow("one not to be picked")
            << QList<SettingsChoice>{{u"smooth"_s, u"Smooth"_s}, {u"snappy"_s, u"Snappy"_s, false}}
            << QStringList{u"smooth"_s, u"snappy"_s} << QStringList{u"Smooth"_s, u"Snappy"_s} << QList<bool>{true, false};
        // The value "-2" must come back as the same text, and an empty value is an option like the
        // others, not a missing one.
        QTest::newRow("numbers offered as text, and an empty value")
            << QList<SettingsChoice>{SettingsChoices::choice(QString(), u"None"_s), SettingsChoices::choice(u"-2"_s, u"Two"_s, false)}
            << QStringList{QString(), u"-2"_s} << QStringList{u"None"_s, u"Two"_s} << QList<bool>{true, false};
        // With no options, row 0 is already past the end, so the range checks in the test cover
        // that case as well.
        QTest::newRow("nothing") << QList<SettingsChoice>{} << QStringList{} << QStringList{} << QList<bool>{};
    }

    void showsEveryOption()
    {
        QFETCH(QList<SettingsChoice>, options);
        QFETCH(QStringList, values);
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
        QCOMPARE(model.options(), options);
        // The row just past the last one gives an empty label and cannot be picked.
        QCOMPARE(model.label(labels.size()), QString());
        QVERIFY(!model.pickable(labels.size()));
        for (int row = 0; row < pickable.size(); ++row) {
            QCOMPARE(model.pickable(row), pickable.at(row));
            QCOMPARE(model.value(row), values.at(row));
        }
        // -1 is what indexOf returns when nothing matches, so a caller may pass it straight on and
        // get an empty text.
        QCOMPARE(model.value(-1), QString());
    }

    void findsTheSelection_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<int>("row");
        QTest::newRow("a group") << u"g1"_s << 1;
        // The empty selection finds the option with the empty value in row 0; it is not treated as
        // "nothing selected".
        QTest::newRow("no group: the empty value") << QString() << 0;
        QTest::newRow("a value none has") << u"g2"_s << -1;
        // The list holds "20", and "2" must not match it as a prefix.
        QTest::newRow("a number's text is not another number's") << u"2"_s << -1;
        QTest::newRow("case counts") << u"G1"_s << -1;
    }

    void findsTheSelection()
    {
        QFETCH(QString, selection);
        QFETCH(int, row);
        SettingsChoiceModel model;
        // Rows 1 and 2 share the value "g1", and the first of them is the one to be found.
        model.setOptions({{QString(), u"Ungrouped"_s}, {u"g1"_s, u"Work"_s}, {u"g1"_s, u"Work again"_s}, {u"20"_s, u"Twenty"_s}});
        QCOMPARE(model.indexOf(selection), row);
    }

    void announcesOnlyChanges()
    {
        SettingsChoiceModel model;
        QSignalSpy changed(&model, &SettingsChoiceModel::optionsChanged);
        const QList<SettingsChoice> options{{u"a"_s, u"A"_s}};
        model.setOptions(options);
        // Going from no options to one counts as a change.
        QCOMPARE(changed.size(), 1);
        // The same options again, as a fresh list: nothing to tell.
        model.setOptions({SettingsChoices::choice(u"a"_s, u"A"_s)});
        QCOMPARE(changed.size(), 1);
        // A new label only.
        model.setOptions({{u"a"_s, u"Aa"_s}});
        // The value is still "a", so comparing values alone would miss this change.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(model.label(0), u"Aa"_s);
        // Only whether it may be picked.
        model.setOptions({{u"a"_s, u"Aa"_s, false}});
        // Value and label are both unchanged here, so the flag has to take part in the comparison
        // too.
        QCOMPARE(changed.size(), 3);
        QVERIFY(!model.pickable(0));
    }
};

} // namespace SettingsChoiceModelTest

QTEST_GUILESS_MAIN(SettingsChoiceModelTest::tst_SettingsChoiceModel)
#include "tst_SettingsChoiceModel.moc"
