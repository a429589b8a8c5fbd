/*
 * Sends one failure sentence out as two requests, first the workspace's message, then a banner
 * titled after the module.
 */
#include "CorvaneFeatures/Kit/FeatureRequests.h"

using namespace Qt::StringLiterals;

void FeatureRequests::reportFailure(ModuleID module, const QString &sentence)
{
    showWorkspaceMessage(sentence);
    SystemEvent banner;
    banner.title = ModuleCatalog::title(module);
    banner.detail = sentence;
    banner.symbol = u"exclamationmark.triangle.fill"_s;
    showBanner(banner);
}

#include "moc_FeatureRequests.cpp"
