// Runs the books and to-do editor sections' Quick Tests with the value makers registered as
// the singleton Corvane.BooksTodoEditorsTesting/BooksTodoFixtures.
#include "PersonalCardFixtures.h"

#include "CorvaneModels/Information/BookResult.h"

#include <QtCore/QLocale>
#include <QtQml/QQmlEngine>
#include <QtQml/qqml.h>
#include "QuickTestRegistration.h"

/// Fills a state's lists for the Quick Tests from arrays of plain objects: the shelf, the
/// lists and tasks as the personal cards' tests make them, and search hits.
class BooksTodoFixtures : public QObject
{
    Q_OBJECT

public:
    /// Sets the list property `name` ("readingBooks", "todoItems", "todoLists" or
    /// "bookSearchResults") of `state` (a feature's fixture) to values built from `maps`.
    Q_INVOKABLE static void set(QObject *state, const QString &name, const QVariantList &maps)
    {
        if (name != QStringLiteral("bookSearchResults")) {
            PersonalCardFixtures::set(state, name, maps);
            return;
        }
        QList<BookResult> hits;
        for (const QVariant &entry : maps) {
            const QVariantMap map = entry.toMap();
            BookResult hit;
            hit.sourceID = map.value(QStringLiteral("sourceID")).toString();
            hit.title = map.value(QStringLiteral("title")).toString();
            hit.author = map.value(QStringLiteral("author")).toString();
            if (map.contains(QStringLiteral("totalPages")))
                hit.totalPages = map.value(QStringLiteral("totalPages")).toLongLong();
            hits.append(hit);
        }
        // A feature's state is read-only to views: its fixture writes it.
        if (!QMetaObject::invokeMethod(state, "assign", Q_ARG(QString, name), Q_ARG(QVariant, QVariant::fromValue(hits))))
            qFatal("cannot set the hits");
    }
};

class BooksTodoEditorsQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *)
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        qmlRegisterSingletonType<BooksTodoFixtures>("Corvane.BooksTodoEditorsTesting", 1, 0, "BooksTodoFixtures",
                                                    [](QQmlEngine *, QJSEngine *) -> QObject * { return new BooksTodoFixtures; });
    }
};

QUICK_TEST_MAIN_WITH_SETUP(booksTodoEditors, BooksTodoEditorsQuickSetup)
#include "BooksTodoEditorsQuickMain.moc"
