// Runs the shortcut and knock sections' Quick Tests with the value makers registered as the
// singleton Corvane.ShortcutsTesting/ShortcutsFixtures.
#include "CorvaneModels/Input/KeyCombo.h"

#include <QtCore/QLocale>
#include <QtCore/QStringList>
#include <QtQml/QQmlEngine>
#include <QtQml/qqml.h>
#include "QuickTestRegistration.h"

/// Values of the model's types as the sections' states hold them, made for the test.
class ShortcutsFixtures : public QObject
{
    Q_OBJECT

public:
    /// A combination of a key position code and modifier bits.
    Q_INVOKABLE static KeyCombo combo(int keyCode, int modifiers) { return KeyCombo{quint32(keyCode), quint32(modifiers)}; }
    /// Equal key code and modifier bits.
    Q_INVOKABLE static bool same(const KeyCombo &a, const KeyCombo &b) { return a == b; }
};

class ShortcutsQuickSetup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *)
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        qmlRegisterSingletonType<ShortcutsFixtures>("Corvane.ShortcutsTesting", 1, 0, "ShortcutsFixtures",
                                                    [](QQmlEngine *, QJSEngine *) -> QObject * {
                                                        return new ShortcutsFixtures;
                                                    });
    }
};

QUICK_TEST_MAIN_WITH_SETUP(shortcuts, ShortcutsQuickSetup)
#include "ShortcutsQuickMain.moc"
