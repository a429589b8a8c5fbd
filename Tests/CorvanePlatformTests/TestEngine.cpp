/*
 * Builds the engine library whose object answers 42, the number its loader's test expects.
 */
#include "TestEngine.h"

#include "CorvanePlatform/Core/EngineLibrary.h"

namespace {

class FortyTwoEngine final : public TestEngine
{
public:
    int answer() const override { return 42; }
};

} // namespace

CORVANE_ENGINE(FortyTwoEngine)
