#include "WhatsNewRelease.h"

#include <utility>

WhatsNewRelease::Item::Item(QString symbol, QString title, QString detail)
    : id(QUuid::createUuid())
    , symbol(std::move(symbol))
    , title(std::move(title))
    , detail(std::move(detail))
{
}
