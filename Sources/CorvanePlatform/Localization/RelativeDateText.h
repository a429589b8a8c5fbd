#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>

/// Relative descriptions of moments in the user's language ("5 minutes ago", "in 3 hr."),
/// counted in the largest unit that is at least one, whole units only.
namespace RelativeDateText {

enum class Style {
    /// Units spelt out, named days where the language has them ("yesterday", "now").
    named,
    /// Short units, always a number ("in 5 min.", "2 days ago", "in 0 sec.").
    numericShort,
};

/// `moment` measured from `now`: past moments in the past form, future ones in the future form.
[[nodiscard]] QString describe(const QDateTime &moment, const QDateTime &now, Style style);

} // namespace RelativeDateText
