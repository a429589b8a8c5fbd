/*
 * Drives the notes feature through its public calls and compares the list in its state with what
 * lies under the settings key "notes". A table covers adding, removing and clearing. The remaining
 * tests take the length limit, copying, reading back and writes from QML one at a time. A later
 * launch is played either by restart() on the same store or by a second flow opened on the same
 * file.
 */
#include "FeatureTestContext.h"
#include "ReadOnlyStateCheck.h"

#include "CorvaneFeatures/Notes/NotesFeature.h"
#include "CorvanePlatform/Settings/SettingsReader.h"
#include "CorvanePlatform/Settings/SettingsStore.h"

#include <QtCore/QMetaProperty>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtTest/QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace NotesFeatureTest {

namespace {

/// The feature on test parts, on settings in memory or in a file; `restart()` makes it anew on
/// the same settings, as at the next launch, and reads them.
struct NotesFlow {
    // Declared before the feature, so it is destroyed after it; the feature is built from this
    // context and works on its settings.
    FeatureTestContext context;
    std::unique_ptr<NotesFeature> feature;

    explicit NotesFlow(const QString &path = {})
    {
        // The file store has to be in place before restart(), which builds the feature from the
        // context and loads from whatever store it then holds.
        if (!path.isEmpty())
            context.settings = std::make_unique<SettingsStore>(path);
        restart();
    }

    void restart()
    {
        // The new feature is constructed before the assignment destroys the old one, so for a
        // moment both exist on the same context.
        feature = std::make_unique<NotesFeature>(context.context());
        feature->load(SettingsReader(*context.settings));
    }

    [[nodiscard]] SettingsStore &store() const { return *context.settings; }
    [[nodiscard]] QStringList notes() const { return QStringList(feature->state()->notes()); }
};

} // namespace

// The notes feature on its own: what adding, removing and clearing make of the list and the
// stored key, and what a later launch reads back.
class tst_NotesFeature : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void changes_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("after");
        // An empty optional means that the key must be absent afterwards, not that it holds an
        // empty list.
        QTest::addColumn<std::optional<QStringList>>("stored");

        const QStringList two{u"b"_s, u"a"_s};
        QTest::newRow("added trimmed, first") << two << u"add"_s << u"  c \n"_s << QStringList{u"c"_s, u"b"_s, u"a"_s}
                                              << std::optional<QStringList>({u"c"_s, u"b"_s, u"a"_s});
        QTest::newRow("an equal note moves first") << two << u"add"_s << u"a"_s << QStringList{u"a"_s, u"b"_s}
                                                   << std::optional<QStringList>({u"a"_s, u"b"_s});
        QTest::newRow("blank text adds nothing, writes nothing") << two << u"add"_s << u" \n\t"_s << two
                                                                 << std::optional<QStringList>();
        QTest::newRow("the note already first writes nothing") << two << u"add"_s << u"b"_s << two
                                                               << std::optional<QStringList>();
        QTest::newRow("removing takes every equal note") << QStringList{u"a"_s, u" b"_s, u"a"_s} << u"remove"_s << u"a"_s
                                                         << QStringList{u" b"_s} << std::optional<QStringList>({u" b"_s});
        // Nothing matches here, yet the list is still expected in the store: removing writes even
        // when it takes nothing out, unlike the two adding rows above that change nothing.
        QTest::newRow("removing is exact, not trimmed") << QStringList{u" b"_s} << u"remove"_s << u"b"_s
                                                        << QStringList{u" b"_s} << std::optional<QStringList>({u" b"_s});
        QTest::newRow("clearing empties and removes the key") << two << u"clear"_s << QString() << QStringList()
                                                              << std::optional<QStringList>();
    }

    void changes()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, operation);
        QFETCH(QString, text);
        QFETCH(QStringList, after);
        QFETCH(std::optional<QStringList>, stored);
        NotesFlow flow;
        // Fills the state without touching the store, so a key found afterwards was written by the
        // operation itself. The rows that expect no write depend on this.
        flow.feature->state()->setNotes(before);
        if (operation == u"add"_s)
            flow.feature->addNote(text);
        else if (operation == u"remove"_s)
            flow.feature->removeNote(text);
        else
            flow.feature->clearNotes();
        QCOMPARE(flow.notes(), after);
        // A mismatch ends the test function here, so the value below is dereferenced only once the
        // key is known to exist.
        QCOMPARE(flow.store().contains(u"notes"_s), stored.has_value());
        if (stored)
            QCOMPARE(flow.store().value(u"notes"_s)->toStringList(), *stored);
    }

    void keepsFiftyNotes()
    {
        NotesFlow flow;
        // Adds "0" to "54", 55 notes with the newest in front. The limit of 50 drops the oldest
        // five, "0" to "4", which leaves "54" first and "5" last.
        for (int i = 0; i < 55; ++i)
            flow.feature->addNote(QString::number(i));
        QCOMPARE(flow.notes().size(), 50);
        QCOMPARE(flow.notes().constFirst(), u"54"_s);
        QCOMPARE(flow.notes().constLast(), u"5"_s);
    }

    void copiesTheTextAsItIs()
    {
        NotesFlow flow;
        // The outer spaces must survive, whereas addNote() would trim them.
        flow.feature->copyNote(u"  keep the spaces "_s);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"  keep the spaces "_s);
        QCOMPARE(flow.context.traced, QStringList{u"copyNote"_s});
    }

    void readsBackAcrossARestart()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(u"settings.json"_s);
        {
            // The inner block destroys the first feature and its store before the second flow
            // opens the same file.
            NotesFlow flow(path);
            flow.feature->addNote(u"Call the plumber"_s);
            flow.feature->addNote(u"Milk, eggs"_s);
            flow.feature->addNote(u"Ask Sam"_s);
            flow.feature->removeNote(u"Milk, eggs"_s);
            // Checked here so that a failed write is reported as such and not as missing notes
            // after the reopening.
            QVERIFY(flow.store().flush());
        }
        NotesFlow next(path);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(next.notes(), (QStringList{u"Ask Sam"_s, u"Call the plumber"_s}));
    }

    void aStoredValueThatIsNoListIsKept()
    {
        // Not a list of texts: the notes start empty and the stored value stays until a change.
        NotesFlow flow;
        // The flow already loaded its settings on construction, so the feature meets this number
        // only through the restart() that follows.
        flow.store().set(u"notes"_s, 42.0);
        flow.restart();
        QVERIFY(flow.notes().isEmpty());
        QCOMPARE(flow.store().value(u"notes"_s)->toDouble(), 42.0);
    }

    void viewsCannotWriteTheState()
    {
        NotesFlow flow;
        flow.feature->addNote(u"kept"_s);
        ReadOnlyStateCheck::assignFromView(flow.feature->state(), "NotesState", "state.notes = [\"written by a view\"]");
        QCOMPARE(flow.notes(), QStringList{u"kept"_s});
    }
};

} // namespace NotesFeatureTest

// Creates the QGuiApplication that the clipboard test needs.
QTEST_MAIN(NotesFeatureTest::tst_NotesFeature)
#include "tst_NotesFeature.moc"
