#pragma once

/// The interface of the engine library the engine loader's test loads.
class TestEngine
{
public:
    [[nodiscard]] virtual int answer() const = 0;

protected:
    ~TestEngine() = default;
};
