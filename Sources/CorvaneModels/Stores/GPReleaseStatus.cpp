#include "GPReleaseStatus.h"

#include <QtCore/QCoreApplication>

using namespace Qt::StringLiterals;

std::optional<GPReleaseStatus> gpReleaseStatus(QStringView rawValue)
{
    for (const GPReleaseStatus status :
         {GPReleaseStatus::draft, GPReleaseStatus::inProgress, GPReleaseStatus::halted, GPReleaseStatus::completed}) {
        if (rawValue == gpReleaseStatusRawValue(status))
            return status;
    }
    return std::nullopt;
}

QString gpReleaseStatusRawValue(GPReleaseStatus status)
{
    switch (status) {
    case GPReleaseStatus::draft:
        return u"draft"_s;
    case GPReleaseStatus::inProgress:
        return u"inProgress"_s;
    case GPReleaseStatus::halted:
        return u"halted"_s;
    case GPReleaseStatus::completed:
        return u"completed"_s;
    }
    return u"draft"_s;
}

QString gpReleaseStatusLabel(GPReleaseStatus status)
{
    switch (status) {
    case GPReleaseStatus::draft:
        return QCoreApplication::translate("GPReleaseStatus", "Draft");
    case GPReleaseStatus::inProgress:
        return QCoreApplication::translate("GPReleaseStatus", "Rolling out");
    case GPReleaseStatus::halted:
        return QCoreApplication::translate("GPReleaseStatus", "Halted");
    case GPReleaseStatus::completed:
        return QCoreApplication::translate("GPReleaseStatus", "Live");
    }
    return QCoreApplication::translate("GPReleaseStatus", "Draft");
}
