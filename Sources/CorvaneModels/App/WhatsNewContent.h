#pragma once

#include "AppVersion.h"
#include "WhatsNewRelease.h"

#include <QtCore/QList>
#include <QtCore/QAnyStringView>

#include <optional>

/// The What's New table of the application.
namespace WhatsNewContent {

/// Every release with notes, newest first. Built once, on first use from any thread, and
/// unchanged afterwards; the item identifiers differ from one launch to the next.
[[nodiscard]] const QList<WhatsNewRelease> &releases();

/// The first release whose version is exactly `marketingVersion` (plain text equality);
/// nothing when the version has no notes, and then no What's New is offered.
[[nodiscard]] std::optional<WhatsNewRelease> current(QAnyStringView marketingVersion = AppVersion::marketing);

} // namespace WhatsNewContent
