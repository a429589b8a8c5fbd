// Media surfaces: the player commands and the panel-height request of the panel's media views.
#include "AppModel.h"

using namespace Qt::StringLiterals;

void AppModel::send(const QString &command, double seconds)
{
    if (command == "toggle"_L1)
        send(PlayerCommand{PlayerCommand::Toggle{}});
    else if (command == "previous"_L1)
        send(PlayerCommand{PlayerCommand::Previous{}});
    else if (command == "next"_L1)
        send(PlayerCommand{PlayerCommand::Next{}});
    else if (command == "seek"_L1)
        send(PlayerCommand{PlayerCommand::Seek{seconds}});
}

void AppModel::notifyLayoutChange()
{
    layoutDidChange();
}
