// Quitting, held back while a feature holds unsaved work.
#include "AppModel.h"

#include <QtCore/QCoreApplication>

using namespace Qt::StringLiterals;

bool AppModel::quitHeld()
{
    bool held = false;
    // The first feature that holds it tells the user; the rest are not asked.
    m_features.forEach([&held](Feature &feature) { held = held || feature.holdsQuit(); });
    return held;
}

void AppModel::quitApp()
{
    trace("quitApp"_L1);
    if (quitHeld())
        return;
    QCoreApplication::quit();
}
