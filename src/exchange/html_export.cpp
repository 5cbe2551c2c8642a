/*
 * Exports chosen documents, with the files their HTML pages use, as plain files in a folder,
 * rewriting links between them into relative names. ExportHtml first collects every file, giving
 * each a unique name through Names and recording address → name in by_address. It writes only
 * after all names are known, so RewriteLinks and RewriteCss can point at files written later.
 * Documents sit at the top of the folder and attached files in "files/"; an optional index.html
 * lists the documents. PrepareExportFolder must succeed first, since it makes the folder and its
 * "files" subfolder.
 */
#include "exchange/html_export.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>

#include "application/application.h"
#include "application/element_actions.h"
#include "application/page_analyzer.h"
#include "base/progress.h"
#include "base/text.h"
#include "html/document.h"
#include "html/text.h"
#include "html/page_analysis.h"
#include "store/address_codec.h"
#include "store/element.h"
#include "store/store.h"
#include "store/store_paths.h"
#include "language/texts.h"
#include "store/url_resolve.h"
#include "xbase/errors.h"
#include "base/translate.h"

namespace quillop::exchange {

using application::ElementActions;
using application::Target;
using language::Format;
using language::Msg;
using store::MaskPassword;
using xbase::JoinPath;

using application::Application;
using store::DecodeURL;
using store::StripFragment;
using store::UrlResolver;
using xbase::FileSystem;

namespace {

using store::TableId;
using store::TElement;

// Gives each exported file a name of its own in the folder.
class Names {
public:
    explicit Names(bool short_names) : short_(short_names) {}
    // Letters, digits, '-' and '_' are kept; a run of spaces or dots becomes one '_', never a
    // leading one. So "My page.v2" gives "My_page_v2", and a title with nothing kept gives
    // "document".
    std::string Take(std::string_view wanted, std::string extension) {
        std::string base;
        for (char c : wanted) {
            const unsigned char u = static_cast<unsigned char>(c);
            if (std::isalnum(u) || c == '-' || c == '_') {
                base.push_back(c);
            } else if ((c == ' ' || c == '.') && !base.empty() && base.back() != '_') {
                base.push_back('_');
            }
        }
        while (!base.empty() && base.back() == '_') base.pop_back();
        if (base.empty()) base = "document";
        for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // An extension with any character other than a dot, a lower-case letter or a digit is
        // dropped.
        if (extension.find_first_not_of(".abcdefghijklmnopqrstuvwxyz0123456789") != std::string::npos) extension.clear();
        const size_t limit = short_ ? 31 : 80;
        // The limit (31 or 80) includes the suffix and the extension. A name already taken,
        // compared case-insensitively, gets "-2", "-3" and so on, so two "Home" pages give
        // "Home.html" and "Home-2.html".
        for (int n = 1;; ++n) {
            const std::string suffix = n == 1 ? std::string() : "-" + std::to_string(n);
            std::string stem = base.substr(0, limit > suffix.size() + extension.size() ? limit - suffix.size() - extension.size() : 1);
            const std::string name = stem + suffix + extension;
            if (taken_.insert(Lower(name)).second) return name;
        }
    }

private:
    bool short_;
    // Seeded so that no exported file can take the index's name or the name of the "files" folder.
    // Names are recorded without "files/", so a document and an attached file never share a name
    // either.
    std::set<std::string> taken_{"index.html", "files"};
};

struct Exported {
    uint32_t recno;
    bool attached;
    std::string source;    // the stored file
    std::string name;      // relative to the folder
    std::string address;
    std::string title;
    bool html = false;
    // Also true for attached files whose content type or extension is CSS; such a file is
    // rewritten by RewriteCss when written.
    bool css = false;      // a style sheet: its references are followed too
};

// The name of `target` as a file in `from_name`'s folder sees it (every
// attached file lives in "files/").
std::string RelativeName(const std::string& target, const std::string& from_name) {
    // Both names are relative to the export folder. From a page at the top, the target stays as it
    // is. From "files/x.html", "files/a.png" becomes "a.png" and "b.html" becomes "../b.html".
    if (from_name.rfind("files/", 0) != 0) return target;
    return target.rfind("files/", 0) == 0 ? target.substr(6) : "../" + target;
}

// A style sheet's references to exported files, made relative.
std::string RewriteCss(std::string_view css, const std::string& base, const std::string& own_name,
                       const std::map<std::string, std::string>& by_address) {
    return html::RewriteCssReferences(css, [&](const html::CssReferenceAt& r) -> std::optional<std::string> {
        // Fragment-only and empty references are left as they are; others are resolved against
        // `base`, decoded and stripped of their fragment before the lookup, and the fragment is
        // then put back.
        if (r.value.empty() || r.value[0] == '#') return std::nullopt;
        auto it = by_address.find(StripFragment(DecodeURL(store::CombineURL(base, r.value))));
        if (it == by_address.end()) return std::nullopt;
        const size_t hash = r.value.find('#');
        return RelativeName(it->second, own_name) + (hash == std::string::npos ? std::string() : r.value.substr(hash));
    });
}

// Where the value of a tag's style attribute lies, without its quotes.
bool StyleAttribute(std::string_view tag, size_t* begin, size_t* end) {
    const std::string lower = Lower(tag);
    // "style" counts only after whitespace, so "data-style" is passed over. A quoted value lies
    // between its quotes, an unquoted one runs to whitespace or '>', and an unclosed quote gives
    // false.
    for (size_t at = lower.find("style"); at != std::string::npos; at = lower.find("style", at + 5)) {
        if (at == 0 || !std::isspace(static_cast<unsigned char>(lower[at - 1]))) continue;
        size_t i = at + 5;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size()) return false;
        if (tag[i] == '"' || tag[i] == '\'') {
            const size_t close = tag.find(tag[i], i + 1);
            if (close == std::string_view::npos) return false;
            *begin = i + 1;
            *end = close;
        } else {
            *begin = i;
            *end = tag.find_first_of(" \t\r\n>", i);
            if (*end == std::string_view::npos) *end = tag.size();
        }
        return true;
    }
    return false;
}

// Rewrites the links of a page: an address that resolves to an exported
// file becomes the relative name of that file.
std::string RewriteLinks(const std::string& page, const std::string& base, const std::string& own_name,
                         const std::map<std::string, std::string>& by_address) {
    static const char* kAttributes[] = {"href", "src", "background", "data", "value"};
    UrlResolver resolver(base);
    std::string out;
    out.reserve(page.size());
    size_t i = 0;
    while (i < page.size()) {
        const size_t open = page.find('<', i);
        if (open == std::string::npos) break;
        const size_t close = page.find('>', open);
        if (close == std::string::npos) break;
        out.append(page, i, open - i);
        std::string tag = page.substr(open, close - open + 1);
        const std::string lower = Lower(tag);
        // Comments, declarations and end tags are copied unchanged.
        if (tag.size() > 2 && tag[1] != '!' && tag[1] != '/') {
            for (const char* name : kAttributes) {
                // A cheap check on the lower-case tag before the value is parsed.
                if (lower.find(std::string(name) + "=") == std::string::npos) continue;
                const std::string value = html::GetValue(name, tag);
                if (value.empty() || value[0] == '#') continue;
                const std::string fragment = value.find('#') == std::string::npos ? "" : value.substr(value.find('#'));
                auto absolute = resolver.Resolve(value.substr(0, value.find('#')));
                if (!absolute) continue;
                // Only addresses that resolve and match an exported file, after decoding, are
                // changed; the fragment is kept on the new name.
                auto it = by_address.find(DecodeURL(*absolute));
                if (it == by_address.end()) continue;
                html::SetValue(name, RelativeName(it->second, own_name) + fragment, tag);
            }
            size_t begin = 0, end = 0;
            if (StyleAttribute(tag, &begin, &end)) {
                tag.replace(begin, end - begin,
                            RewriteCss(std::string_view(tag).substr(begin, end - begin), base, own_name, by_address));
            }
        }
        out += tag;
        i = close + 1;
        // A style element's sheet, up to its end tag.
        if (lower.rfind("<style", 0) == 0 && (lower.size() == 7 || !std::isalnum(static_cast<unsigned char>(lower[6])))) {
            size_t end = Lower(std::string_view(page).substr(i)).find("</style");
            end = end == std::string::npos ? page.size() : i + end;
            out += RewriteCss(std::string_view(page).substr(i, end - i), base, own_name, by_address);
            i = end;
        }
    }
    // Text after the last complete tag, including an unclosed '<', is copied as is.
    out.append(page, i, std::string::npos);
    return out;
}

}  // namespace

Status PrepareExportFolder(FileSystem& fs, const std::string& path) {
    // Trailing slashes are removed, except for a lone "/". A path that is a file, or a folder that
    // is not empty, is refused before anything is created.
    std::string folder = path;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (fs.Exists(folder) && !fs.IsDirectory(folder)) {
        return Status::Error(xbase::kErrCreate, Text(translate("Engine", "%1 is a file, not a folder"), folder));
    }
    if (fs.IsDirectory(folder) && !fs.List(folder).empty()) {
        return Status::Error(xbase::kErrCreate,
                             Text(translate("Engine", "The folder %1 is not empty: export into a new or an empty folder"), folder));
    }
    return fs.CreateDirectories(JoinPath(folder, "files"));
}

std::string FreshExportFolder(const std::string& base) {
    std::string folder = base;
    // Every '~' is removed from `base`, then one '~' is appended while the path exists, so if
    // "/tmp/out" exists the result is "/tmp/out~".
    folder.erase(std::remove(folder.begin(), folder.end(), '~'), folder.end());
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    struct stat st {};
    while (::stat(folder.c_str(), &st) == 0) folder += "~";
    return folder;
}

Result<HtmlExportReport> ExportHtml(Application& app, const std::vector<uint32_t>& selection,
                                    const HtmlExportOptions& options, ProgressReporter* progress) {
    store::Store& st = app.store();
    FileSystem& fs = st.fs();
    std::string folder = options.folder;
    if (folder.empty()) return Status::Error(xbase::kErrFieldValue, translate("Engine", "no folder to export to"));
    // A trailing slash is added so that folder + name joins into a path.
    if (folder.back() != '/') folder += '/';
    Status s = PrepareExportFolder(fs, folder);
    if (!s.ok()) return s;
    Target selected;
    for (uint32_t r : selection) selected.push_back(static_cast<int32_t>(r));
    std::vector<Exported> files;
    std::map<std::string, std::string> by_address;  // address -> name
    Names names(options.short_names);
    TElement e(st, TableId::kMain);
    std::set<uint32_t> attached_seen;
    TElement img(st, TableId::kImg);
    // An attached file to export, once.
    auto attach = [&](const std::string& address) {
        // An attached file is skipped when unknown, deleted, already taken, or without a file on
        // disk.
        if (!img.FindURL(address) || img.table().Deleted() || !attached_seen.insert(img.RecNo()).second) return;
        const std::string file = img.LocalFileName();
        if (file.empty() || !fs.Exists(file)) return;
        Exported a{img.RecNo(), true, file, "", address, std::string(TrimRight(img.GetName())), false};
        a.css = Lower(img.GetContentType()).find("text/css") != std::string::npos ||
                Lower(store::ExtensionOf(file)) == ".css";
        a.name = "files/" + names.Take(a.title, store::ExtensionOf(file));
        by_address[address] = a.name;
        files.push_back(a);
    };
    for (int32_t r : ElementActions(app).MakeTarget(selected, 999)) {
        // Records 1 and below, and elements that are not addresses, are skipped.
        if (r <= 1 || !e.SetRecNo(static_cast<uint32_t>(r)) || e.GetKind() != store::ElementKind::kAddress) continue;
        const bool html = e.IsHtml();
        if (options.only_html_text && !html && !e.IsText()) continue;
        const std::string source = e.LocalFileName();
        if (source.empty() || !fs.Exists(source)) continue;
        Exported x{static_cast<uint32_t>(r), false, source, "", e.GetURL(), std::string(TrimRight(e.GetName())), html};
        x.name = names.Take(x.title, store::ExtensionOf(source));
        by_address[x.address] = x.name;
        files.push_back(x);
        if (!html) continue;
        // The files the page and its style sheets use, of every kind.
        for (const std::string& address : app.analyzer().AttachedFilesOf(static_cast<uint32_t>(r), true)) attach(address);
        e.SetRecNo(static_cast<uint32_t>(r));
    }
    HtmlExportReport report;
    if (progress) progress->Begin(Format(Msg("@NDocumentToExport"), {std::to_string(files.size())}), "");
    uint64_t done = 0;
    for (const Exported& x : files) {
        if (progress) {
            progress->Update(++done, files.size());
            progress->Item(x.title);
            // Cancelling returns an error; files already written stay in the folder.
            if (progress->Cancelled()) return Status::Error(kCancelled, translate("Engine", "cancelled"));
        }
        std::string bytes;
        // A file that cannot be read is skipped and not counted.
        if (!store::ReadWholeFile(fs, x.source, &bytes)) continue;
        if (x.html && !options.keep_intact) {
            TElement page(st, TableId::kMain);
            page.SetRecNo(x.recno);
            // Links are resolved against the page's effective address, which is looked up again
            // from its record.
            bytes = RewriteLinks(bytes, page.GetEffectiveAddress(), x.name, by_address);
        } else if (x.css && !options.keep_intact) {
            bytes = RewriteCss(bytes, x.address, x.name, by_address);
        }
        if (!store::WriteWholeFile(fs, folder + x.name, bytes)) {
            return Status::Error(xbase::kErrWrite, Text(translate("Engine", "%1 cannot be written"), folder + x.name));
        }
        ++(x.attached ? report.attached : report.documents);
    }
    if (options.make_index) {
        // Only documents are listed, each with its address masked by MaskPassword.
        std::string index = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Quillop</title></head><body>\n<ul>\n";
        for (const Exported& x : files) {
            if (x.attached) continue;
            index += "<li><a href=\"" + EscapeHtml(x.name) + "\">" + EscapeHtml(x.title) +
                     "</a> " + EscapeHtml(MaskPassword(x.address)) + "</li>\n";
        }
        index += "</ul>\n</body></html>\n";
        report.index = folder + "index.html";
        if (!store::WriteWholeFile(fs, report.index, index)) {
            return Status::Error(xbase::kErrWrite, Text(translate("Engine", "%1 cannot be written"), report.index));
        }
    }
    if (progress) progress->End();
    return report;
}

}  // namespace quillop::exchange
