#include "Wallpaper/DesktopWallpaper.h"

DesktopWallpaper::~DesktopWallpaper() = default;
