#pragma once

#include <QtCore/QString>
#include <QtCore/QStringView>

#include <optional>

/// The state of a Google Play release; the raw values are the API's status strings.
enum class GPReleaseStatus {
    draft,
    inProgress,
    halted,
    completed,
};

/// The status whose raw value is exactly `rawValue`; none for any other text.
[[nodiscard]] std::optional<GPReleaseStatus> gpReleaseStatus(QStringView rawValue);
/// The API's status string: "draft", "inProgress", "halted" or "completed".
[[nodiscard]] QString gpReleaseStatusRawValue(GPReleaseStatus status);
/// The status as shown, translated at each call: "Draft", "Rolling out", "Halted", "Live".
[[nodiscard]] QString gpReleaseStatusLabel(GPReleaseStatus status);
