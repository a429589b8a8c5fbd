#pragma once

#include "DesktopWidgetState.h"
#include "WidgetKind.h"

#include <QtCore/QString>

class SettingsStore;

/// The size the user chose for each widget, kept across starts in the widgets' own settings
/// file (the application's typed store, beside its settings): one text per widget, "small",
/// "medium" or "large", under "widgetFamily." and the widget's kind name. A widget without a
/// choice, or with a stored one it does not come in, shows at its default size; such a value
/// is left as it is in the file until the user chooses again.
class WidgetFamilyChoices
{
public:
    /// Keeps the choices in `store`, which outlives this.
    explicit WidgetFamilyChoices(SettingsStore &store);

    /// $XDG_CONFIG_HOME/com.corvane.native/widgets.json
    [[nodiscard]] static QString defaultFilePath();
    /// The key of the widget's choice ("widgetFamily.NotchZikr").
    [[nodiscard]] static QString keyOf(WidgetKind kind);

    /// The size the widget shows at.
    [[nodiscard]] DesktopWidgetState::Family family(WidgetKind kind) const;
    /// Keeps `family` for the widget and writes it at once: the session may end the program
    /// without a quit. False when the widget does not come in that size (nothing is kept) or
    /// when the file could not be written (the choice stays pending for the next write).
    bool choose(WidgetKind kind, DesktopWidgetState::Family family);

    /// Shows the widget's state at its kept size, offers it the sizes it comes in, and keeps
    /// and shows each size the user picks on it from now on.
    void follow(WidgetKind kind, DesktopWidgetState *state);

private:
    SettingsStore &m_store;
};
