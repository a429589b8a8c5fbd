// Runs the shortcut and knock sections' Quick Tests with the value makers registered as the
// singleton Corvane.ShortcutsTesting/ShortcutsFixtures.
#include "CorvaneCore/State/Features/KnockSettingsState.h"
#include "CorvaneModels/Input/KeyCombo.h"
#include "CorvaneModels/Knock/KnockConfiguration.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QLocale>
#include <QtCore/QStringList>
#include <QtQml/QQmlEngine>
#include <QtQml/qqml.h>
#include <QtQuickTest/quicktest.h>

/// Values of the model's types as the sections' states hold them, made for the test.
class ShortcutsFixtures : public QObject
{
    Q_OBJECT

public:
    /// A combination of a key position code and modifier bits.
    Q_INVOKABLE static KeyCombo combo(int keyCode, int modifiers) { return KeyCombo{quint32(keyCode), quint32(modifiers)}; }
    /// Equal key code and modifier bits.
    Q_INVOKABLE static bool same(const KeyCombo &a, const KeyCombo &b) { return a == b; }
    /// Stores in `state` the default configuration, switched on or off.
    Q_INVOKABLE static void configure(KnockSettingsState *state, bool enabled)
    {
        KnockConfiguration configuration;
        configuration.isEnabled = enabled;
        state->setKnockConfiguration(configuration);
    }
    /// The stored action of each gesture and the sensitivity, "toggleNotch|none|none|medium".
    Q_INVOKABLE static QString configurationKey(KnockSettingsState *state)
    {
        const KnockConfiguration &configuration = state->knockConfiguration();
        QStringList parts;
        for (const KnockAction *action :
             {&configuration.singleKnockAction, &configuration.doubleKnockAction, &configuration.tripleKnockAction})
            parts.append(QString::fromUtf8(QJsonDocument(KnockAction::jsonEncode(*action).toObject())
                                               .toJson(QJsonDocument::Compact)));
        parts.append(toRaw(configuration.sensitivity));
        return parts.join(u'|');
    }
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
