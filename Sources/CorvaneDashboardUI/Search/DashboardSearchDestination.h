#pragma once

#include "CorvaneDashboardUI/Frame/WorkspaceSection.h"
#include "CorvaneModels/App/DashboardSection.h"
#include "CorvaneModels/Modules/ModuleID.h"

#include <QtCore/QHashFunctions>

#include <variant>

/// Where a settings-search hit leads.
namespace DashboardSearchTarget {

/// A Dashboard page.
struct Page {
    DashboardSection section;
    friend bool operator==(const Page &, const Page &) = default;
};

/// The Studio page on one of its sub-pages.
struct Studio {
    WorkspaceSection section;
    friend bool operator==(const Studio &, const Studio &) = default;
};

/// The Extensions page and, when the module is installed, its settings editor.
struct Module {
    ModuleID module;
    friend bool operator==(const Module &, const Module &) = default;
};

} // namespace DashboardSearchTarget

using DashboardSearchDestination =
    std::variant<DashboardSearchTarget::Page, DashboardSearchTarget::Studio, DashboardSearchTarget::Module>;

[[nodiscard]] inline size_t qHash(const DashboardSearchDestination &destination, size_t seed = 0) noexcept
{
    const int payload = std::visit(
        [](const auto &target) {
            const auto &[value] = target;
            return static_cast<int>(value);
        },
        destination);
    return qHashMulti(seed, destination.index(), payload);
}
