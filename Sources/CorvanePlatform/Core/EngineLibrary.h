#pragma once

#include <QtCore/QString>

/// Outside engines with large dependency trees (text recognition, speech, PDF, HEIF pictures,
/// the offline place database) live in libraries of their own, loaded the first time they are
/// used: linked into the application they would add about seventy libraries to every start.
///
/// An engine library is stateless and exports one engine object, an implementation of the
/// interface its area declares, with CORVANE_ENGINE(Type); its callers reach it through
/// EngineLibrary::engine<Interface>("name"). Safe to call from any thread.
class EngineLibrary
{
public:
    EngineLibrary() = delete;

    /// The engine object of libcorvane-engine-<name>.so, loaded on the first call; null when
    /// the library cannot be loaded or is not an engine (the reason is logged once).
    [[nodiscard]] static void *load(const char *name);

    template<typename Interface>
    [[nodiscard]] static Interface *engine(const char *name)
    {
        return static_cast<Interface *>(load(name));
    }

    /// The path of corvane-<name>, a helper program built beside the engine libraries (one that
    /// runs an engine in a process of its own).
    [[nodiscard]] static QString helperProgram(const char *name);

    /// The name of the function every engine library exports.
    static constexpr const char *entryPoint = "corvaneEngine";
};

/// Exports `Type`, a stateless implementation of an engine interface, from an engine library.
#define CORVANE_ENGINE(Type)                                        \
    extern "C" Q_DECL_EXPORT void *corvaneEngine()                  \
    {                                                               \
        static Type engine;                                         \
        return &engine;                                             \
    }
