// The settings setters of the Dashboard.
#include "AppModel.h"

using namespace Qt::StringLiterals;

void AppModel::setShelfLimit(qint64)
{
    trace("setShelfLimit"_L1);
}

void AppModel::updateExpandedCornerRadius(double, ExpandedCorner)
{
    trace("updateExpandedCornerRadius"_L1);
}
