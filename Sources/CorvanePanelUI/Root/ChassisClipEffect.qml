import QtQuick
import Qt5Compat.GraphicalEffects

// The panel content cut to the chassis outline where the scene graph draws effects. In a file
// of its own, loaded only where it is drawn, so a window drawn in software never loads the
// effects.
OpacityMask { }
