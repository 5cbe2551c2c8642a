// Feeds hostile pages, style sheets and addresses to the analysis and the
// address codec. The first byte of the input chooses what it is.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "html/document.h"
#include "html/page_analysis.h"
#include "store/address_codec.h"
#include "base/text.h"
#include "store/store_paths.h"
#include "store/url_resolve.h"

using namespace quillop;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string page = "http://site.example/dir/page.html";
    switch (data[0] % 3) {
        case 0: {
            // A page: read by the scanner and parsed into a tree, with a
            // small nesting bound so deep inputs are reached quickly, then
            // every analysis of each.
            for (const html::HtmlDocument& doc : {html::HtmlDocument::Scan(input, "text/html", false, 64),
                                                     html::HtmlDocument::Parse(input, "text/html", false, 64)}) {
                std::vector<std::string> frames, links;
                html::AnalyzeDoc(doc, page, frames, links);
                html::AttachedKinds kinds;
                kinds.images = kinds.videos = kinds.sounds = kinds.scripts = kinds.plugins = true;
                (void)html::FindAttachedFiles(doc, page, kinds);
                (void)html::FindScriptNavigations(doc, page);
            }
            break;
        }
        case 1:
            (void)html::FindCssReferences(input);
            break;
        default: {
            // An address: decoded, encoded back, combined, shown.
            const std::string decoded = DecodeURL(input);
            (void)EncodeURL(decoded);
            (void)RequestAddress(decoded);
            (void)store::CombineURL(page, input);
            (void)StripFragment(decoded);
            (void)ExtractServerName(decoded);
            (void)FolderOfAddress(decoded);
            (void)UnwrapAddress(input);
            (void)Printable(MaskPassword(decoded));
            break;
        }
    }
    return 0;
}
