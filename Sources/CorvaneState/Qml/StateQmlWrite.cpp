#include "StateQmlWrite.h"

#include "CorvanePlatform/Logging/Logging.h"

CORVANE_LOGGING_CATEGORY(lcState, "State")

namespace StateQmlWrite {

void refuse(const char *property, const QVariant &value)
{
    // The type only: the value may be anything a view typed.
    qCWarning(lcState) << "QML wrote a value that" << property << "cannot hold, of type"
                       << value.metaType().name() << "- the property keeps its value";
}

} // namespace StateQmlWrite
