#pragma once

#include <QtCore/QString>

/// Keeps a test away from the files of the user who runs it.
namespace TestEnvironment {

/// Points HOME and the XDG folders at a fresh temporary folder that lives until the
/// process ends, and switches QStandardPaths to test mode. Returns that folder.
/// Call it first thing, in initTestCase().
QString isolateUserFolders();

} // namespace TestEnvironment
