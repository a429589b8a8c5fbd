#pragma once

#include <QtCore/QString>

#include <optional>
#include <span>

/// The symbol names the views use, each drawn by a glyph of the Material Icons font.
namespace SymbolCatalog {

struct Entry {
    const char16_t *name;     ///< the symbol name views use ("play.fill")
    const char16_t *material; ///< the Material icon's own name, for readers of the table
    char32_t codepoint;       ///< where that icon sits in the font
};

/// Drawn for a name the table does not hold: an empty circle, which reads as nothing in
/// particular.
inline constexpr char32_t neutralCodepoint = 0xe836;

/// Every entry, sorted by name.
[[nodiscard]] std::span<const Entry> entries();
/// The glyph of `name`; nothing for a name the table does not hold.
[[nodiscard]] std::optional<char32_t> codepoint(QStringView name);

} // namespace SymbolCatalog
