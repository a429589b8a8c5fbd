#pragma once

#include <QtCore/QString>

/// Role and permission codes of the stores as words: "CAN_MANAGE_PERMISSIONS_GLOBAL" reads
/// "Manage Permissions", "ACCOUNT_HOLDER" "Account Holder".
namespace AccessRoleLabel {

[[nodiscard]] QString label(const QString &code);

} // namespace AccessRoleLabel
