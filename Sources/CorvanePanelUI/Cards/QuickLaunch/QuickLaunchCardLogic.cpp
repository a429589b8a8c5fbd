#include "QuickLaunchCardLogic.h"

#include "CorvanePlatform/Localization/Localization.h"

QString QuickLaunchCardLogic::badgeText(int count)
{
    return localized(CORVANE_TR_NOOP("%1/%2")).arg(count).arg(capacity);
}

QString QuickLaunchCardLogic::toolTip(const QString &name, bool installed)
{
    return installed ? localized(CORVANE_TR_NOOP("Open %1")).arg(name)
                     : localized(CORVANE_TR_NOOP("%1 is no longer installed")).arg(name);
}

#include "moc_QuickLaunchCardLogic.cpp"
