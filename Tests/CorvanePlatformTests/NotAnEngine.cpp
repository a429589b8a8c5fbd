// A library in the engine folder that exports no engine.
extern "C" __attribute__((visibility("default"))) int notAnEngine()
{
    return 0;
}
