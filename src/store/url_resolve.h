// Resolution of a relative reference against a base address (RFC 3986,
// section 5.2), on the bytes of the addresses as they are: nothing is
// encoded or decoded on the way.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillop::store {

struct UrlParts {
    std::string scheme;     // without ":"; empty when none
    bool has_authority = false;
    std::string authority;  // without "//"
    std::string path;
    bool has_query = false;
    std::string query;      // without "?"
    bool has_fragment = false;
    std::string fragment;   // without "#"
};

UrlParts SplitUrl(std::string_view url);
std::string JoinUrl(const UrlParts& parts);
std::string RemoveDotSegments(std::string_view path);

// The target of `reference` seen from `base`; nothing when `base` is not
// an absolute address and `reference` has no scheme of its own.
std::optional<std::string> ResolveUrl(std::string_view base, std::string_view reference);

// ResolveUrl against one base, split once: for the many references of a page.
class UrlResolver {
public:
    explicit UrlResolver(std::string_view base) : base_(SplitUrl(base)) {}
    std::optional<std::string> Resolve(std::string_view reference) const;

private:
    UrlParts base_;
};

}  // namespace quillop::store

namespace quillop::store {

// The host of an address ("www.x.com" of "http://user@www.x.com:80/a"), or
// empty.
std::string UrlHost(std::string_view address);

}  // namespace quillop::store

namespace quillop::store {

// The address without its user information ("user:password@").
std::string WithoutCredentials(std::string_view address);

// The scheme and host part of an address ("http://www.x.com:80"), without
// user information, in lower case.
std::string ServerOf(std::string_view address);

// The address with the password of its user information hidden
// ("ftp://me:***@host/"), for showing and logging. Everything before the
// last "@" ahead of the first "/" counts as user information, and a "port"
// that is not a number is hidden too ("http://user:***#x@host/").
std::string MaskPassword(std::string_view address);

}  // namespace quillop::store
