// The module catalogue and the settings setters of the Dashboard.
#include "AppModel.h"

using namespace Qt::StringLiterals;

void AppModel::updateLayout(const NotchLayout &)
{
    trace("updateLayout"_L1);
}

void AppModel::reconcileLayout()
{
    trace("reconcileLayout"_L1);
}

void AppModel::setModule(ModuleID, bool)
{
    trace("setModule"_L1);
}

void AppModel::installModule(ModuleID)
{
    trace("installModule"_L1);
}

void AppModel::uninstallModule(ModuleID)
{
    trace("uninstallModule"_L1);
}

void AppModel::setShelfLimit(qint64)
{
    trace("setShelfLimit"_L1);
}

void AppModel::updateExpandedCornerRadius(double, ExpandedCorner)
{
    trace("updateExpandedCornerRadius"_L1);
}
