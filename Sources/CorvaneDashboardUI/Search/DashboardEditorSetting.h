#pragma once

#include "CorvaneModels/Modules/ModuleID.h"

#include <span>

/// A setting one module's editor sheet shows, as the settings search finds it: its label on the
/// sheet and further words that lead to it.
struct DashboardEditorSetting {
    ModuleID module;
    const char *title; ///< English label, the localisation key
    const char *keywords;
};

/// Every setting the editor sheets show, grouped by module; a hit opens the
/// module's editor.
[[nodiscard]] std::span<const DashboardEditorSetting> dashboardEditorSettings();
