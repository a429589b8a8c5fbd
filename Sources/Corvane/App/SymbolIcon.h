#pragma once

#include <QtGui/QIcon>

class Symbols;

/// A symbol drawn from the symbol font as an icon, for widgets that take icons (the tray and
/// its menu). A mask icon, which desktops tint to their panel's colours.
[[nodiscard]] QIcon symbolIcon(Symbols &symbols, const QString &name);
