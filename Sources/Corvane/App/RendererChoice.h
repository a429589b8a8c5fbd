#pragma once

/// Which renderer Qt Quick draws the windows with. OpenGL pays off on a graphics processor; where
/// OpenGL can only be Mesa's software rasterizer, every frame of a panel is rasterized whole by a
/// pool of CPU threads and every window brings a shader compiler, while Qt Quick's own software
/// renderer repaints only what changed, on the render thread. The panels then look as the
/// screenshot tests show them, which are taken with the software renderer too.
namespace RendererChoice {

/// What decides whether OpenGL can reach a graphics processor.
struct Machine {
    /// LIBGL_ALWAYS_SOFTWARE is set.
    bool softwareForced = false;
    /// The kernel offers a render node (/dev/dri/renderD*).
    bool renderNode = false;
    /// The X server hands direct rendering to clients (DRI3 or DRI2); Xvfb and VNC servers do not.
    bool serverDirectRendering = false;

    friend bool operator==(const Machine &, const Machine &) = default;
};

/// Whether OpenGL on `machine` is a software rasterizer.
[[nodiscard]] bool softwareOpenGL(const Machine &machine);

/// This machine, read without starting OpenGL (which would load the rasterizer to answer).
[[nodiscard]] Machine thisMachine();

/// Chooses Qt Quick's software renderer where OpenGL would be a software rasterizer, before any
/// window is made, unless the user chose a renderer (QT_QUICK_BACKEND or QSG_RHI_BACKEND) or
/// the platform is not X11.
void apply();

} // namespace RendererChoice
