// Runs the Studio's Quick Tests with the value makers registered as the singleton
// Corvane.StudioTesting/StudioFixtures, and `screenshotDirectory` (where pictures are saved,
// when CORVANE_SCREENSHOT_DIR is set) in the root context.
#include "CorvaneModels/Layout/NotchLayout.h"
#include "CorvaneModels/LockScreen/LockScreenSections.h"

#include <QtCore/QLocale>
#include <QtQml/QQmlContext>
#include <QtQml/QQmlEngine>
#include <QtQml/qqml.h>
#include "QuickTestRegistration.h"

/// Values of the model's types as the feature states hold them, made for the tests' rows.
class StudioFixtures : public QObject
{
    Q_OBJECT

public:
    /// A deck written as text: rows apart by " | ", modules by blanks; a row of one band is a
    /// band row, a row starting with "*" a carousel.
    Q_INVOKABLE static QVariant layout(const QString &text)
    {
        NotchLayout layout;
        for (QString rowText : text.split(QStringLiteral(" | "), Qt::SkipEmptyParts)) {
            const bool carousel = rowText.startsWith(u'*');
            if (carousel)
                rowText.remove(0, 1);
            QList<ModuleID> modules;
            for (const QString &raw : rowText.split(u' ', Qt::SkipEmptyParts))
                modules.append(*fromRaw<ModuleID>(QStringView(raw)));
            if (modules.size() == 1 && ModuleCatalog::isBand(modules.constFirst())) {
                LayoutRow band;
                band.kind = LayoutRow::Band{modules.constFirst()};
                layout.rows.append(band);
            } else {
                layout.rows.append(LayoutRow::cards(modules, carousel));
            }
        }
        return QVariant::fromValue(layout);
    }
    /// A deck as text, the way layout() reads it.
    Q_INVOKABLE static QString text(const QVariant &layout)
    {
        QStringList rows;
        for (const LayoutRow &row : layout.value<NotchLayout>().rows) {
            QStringList modules;
            for (ModuleID module : row.modules())
                modules.append(toRaw(module));
            rows.append((row.carousel ? QStringLiteral("*") : QString()) + modules.join(u' '));
        }
        return rows.join(QStringLiteral(" | "));
    }
    /// The raw values of the modules of a deck text, in order.
    Q_INVOKABLE static QStringList modules(const QString &text)
    {
        QStringList raw;
        for (ModuleID module : layout(text).value<NotchLayout>().orderedModules())
            raw.append(toRaw(module));
        return raw;
    }
    /// The default lock-screen choices with the now-playing card on or off.
    Q_INVOKABLE static QVariant lockScreen(bool mediaCard)
    {
        LockScreenSections::Preferences preferences = LockScreenSections::Preferences::defaults();
        preferences.mediaCard = mediaCard;
        return QVariant::fromValue(preferences);
    }
};

class StudioQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotDirectory"),
                                                  qEnvironmentVariable("CORVANE_SCREENSHOT_DIR"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        qmlRegisterSingletonType<StudioFixtures>("Corvane.StudioTesting", 1, 0, "StudioFixtures",
                                                 [](QQmlEngine *, QJSEngine *) -> QObject * { return new StudioFixtures; });
    }
};

QUICK_TEST_MAIN_WITH_SETUP(studio, StudioQuickSetup)
#include "StudioQuickMain.moc"
