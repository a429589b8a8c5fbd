#include "TokenAddress.h"

#include <QtNetwork/QHostAddress>

using namespace Qt::StringLiterals;

namespace TokenAddress {

bool isAcceptable(const QUrl &address)
{
    if (!address.isValid() || address.isRelative() || address.host().isEmpty())
        return false;
    if (address.scheme() == "https"_L1)
        return true;
    return address.scheme() == "http"_L1 && QHostAddress(address.host()).isLoopback();
}

} // namespace TokenAddress
