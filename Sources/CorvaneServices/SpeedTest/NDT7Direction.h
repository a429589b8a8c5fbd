#pragma once

/// Which way one ndt7 measurement's data flows.
enum class NDT7Direction { download, upload };
