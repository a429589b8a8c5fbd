#pragma once

// A Qt header first: moc reads standard headers badly when they open a file it parses.
#include <QtCore/qglobal.h>

#include <concepts>
#include <type_traits>

namespace Json {

/// A default that is the member's own initialiser in its struct.
struct DeclaredDefault {
};

/// A stored member, keyed by `name` (ASCII). Required on reading, unless the member is a
/// std::optional: then an absent key or null reads as none, and none is left out on writing.
template <typename Owner, typename Member>
struct Field {
    using MemberType = Member;
    static constexpr bool hasFallback = false;

    const char *name;
    Member Owner::*member;
};

/// A stored member with a default: an absent key or null reads as the default; a value of the
/// wrong type still fails the whole value.
template <typename Owner, typename Member, typename Fallback>
struct FieldOr {
    using MemberType = Member;
    static constexpr bool hasFallback = true;

    const char *name;
    Member Owner::*member;
    Fallback fallback;

    /// Sets `target`, a member of a freshly value-initialised owner, to the default.
    void applyFallback(Member &target) const
    {
        if constexpr (std::same_as<Fallback, DeclaredDefault>)
            return; // the fresh owner already holds it
        else if constexpr (std::is_invocable_r_v<Member, const Fallback &>)
            target = fallback();
        else
            target = Member(fallback);
    }
};

template <typename Owner, typename Member>
[[nodiscard]] constexpr Field<Owner, Member> field(const char *name, Member Owner::*member)
{
    return {name, member};
}

/// A member whose default is its own initialiser in the struct.
template <typename Owner, typename Member>
[[nodiscard]] constexpr FieldOr<Owner, Member, DeclaredDefault> fieldOr(const char *name,
                                                                       Member Owner::*member)
{
    return {name, member, {}};
}

/// A member with an explicit default: a value convertible to the member's type, or a function
/// returning one (for types that cannot be constants, such as QString).
template <typename Owner, typename Member, typename Fallback>
    requires std::is_invocable_r_v<Member, const Fallback &> || std::constructible_from<Member, Fallback>
[[nodiscard]] constexpr FieldOr<Owner, Member, Fallback> fieldOr(const char *name, Member Owner::*member,
                                                                Fallback fallback)
{
    return {name, member, fallback};
}

} // namespace Json
