/*
 * Turns a filled FoundRecord into a Content. The result is a redirection page, nothing, the stored
 * file served as it is, or a body built in memory. DoBuildContent loads the stored text. For HTML,
 * or text shown as source, that has an older version, it passes both through CompareHtml and then
 * html::FixHtmlOrScriptApp, and SourceView wraps the plain text. An exception during that work
 * falls back to serving the file unchanged. BuildContentAsync runs the same work on the global
 * thread pool and hands the result back on the main thread, with a shared CompareControl read by
 * both ends.
 */
#include "viewing/content_builder.h"

#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>

#include "base/text.h"
#include "store/address_codec.h"
#include "store/store_paths.h"

namespace quillop::viewing {

using xbase::OpenMode;

using store::EncodeURL;
using xbase::DefaultFileSystem;
using xbase::FileSystem;

namespace {

constexpr size_t kSuppressNulUpTo = 2'000'000;

bool IsResource(const std::string& path) { return StartsWith(path, ":/"); }

// Resources under ":/" are read through QFile and other paths through the given file system; false
// when either read fails.
bool Load(const std::string& path, FileSystem& fs, std::string* text) {
    if (IsResource(path)) {
        QFile f(QString::fromStdString(path));
        if (!f.open(QIODevice::ReadOnly)) return false;
        const QByteArray bytes = f.readAll();
        text->assign(bytes.constData(), static_cast<size_t>(bytes.size()));
        return true;
    }
    return store::ReadWholeFile(fs, path, text);
}

// Zero stands for no date: an empty path, a resource, or a negative date from store::FileDate all
// give 0.
double DateOf(const std::string& path) {
    if (path.empty() || IsResource(path)) return 0;
    const double d = store::FileDate(path);
    return d < 0 ? 0 : d;
}

bool IsFolderListing(const std::string& url) {
    return (StartsWith(url, "file") || StartsWith(url, "ftp")) && !url.empty() && url.back() == '/';
}

// Every NUL before the end becomes a blank, so the text reads to its end.
void SuppressNul(std::string& text) {
    if (text.size() > kSuppressNulUpTo) return;
    for (char& c : text) {
        if (c == '\0') c = ' ';
    }
}

// Builds the result in a new string so a replacement is never searched again; "a<b<" with "<" to
// "&lt;" gives "a&lt;b&lt;".
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(s.size());
    size_t at = 0;
    for (size_t hit; (hit = s.find(from, at)) != std::string::npos; at = hit + from.size()) {
        out.append(s, at, hit - at);
        out.append(to);
    }
    out.append(s, at, std::string::npos);
    s = std::move(out);
}

// The source view: the document's text shown as text, line breaks and runs
// of blanks kept; only the program's own highlight marks stay tags.
std::string SourceView(std::string text, const std::string& opening_mark) {
    // Order matters: "<" is escaped first so the "<br>" added next stays a tag, and "\r\n" goes
    // before the lone "\r" and "\n" so a CR LF pair gives one "<br>", not two.
    ReplaceAll(text, "<", "&lt;");
    ReplaceAll(text, "\r\n", "<br>");
    ReplaceAll(text, "\r", "<br>");
    ReplaceAll(text, "\n", "<br>");
    ReplaceAll(text, "  ", "&nbsp;&nbsp;");
    // The opening mark went through the same two escapes as the text, so applying them to a copy
    // gives what it now looks like in the text, which is then put back as the real tag; the
    // closing mark comes back as lower-case "</span>".
    std::string escaped_mark = "&lt;" + opening_mark.substr(1);
    ReplaceAll(escaped_mark, "  ", "&nbsp;&nbsp;");
    ReplaceAll(text, escaped_mark, opening_mark);
    ReplaceAll(text, "&lt;" + std::string(kClosingMark.substr(1)), "</span>");
    return "<html><code>" + text + "</code></html>";
}

CompareOptions CompareSettings(const BuildOptions& o, int run_length) {
    CompareOptions c;
    c.run_length = run_length;
    c.max_seconds = o.max_compare_seconds;
    c.font_colour = o.font_colour;
    c.back_colour = o.back_colour;
    c.control = o.control;
    return c;
}

}  // namespace

BuildOptions BuildOptionsFor(const store::TOptGene& settings) {
    const CompareOptions c = HighlightOptions(settings);
    BuildOptions o;
    o.run_length = c.run_length;
    o.max_compare_seconds = c.max_seconds;
    o.font_colour = c.font_colour;
    o.back_colour = c.back_colour;
    return o;
}

// -1 when a resource is missing, the file cannot be opened or its size cannot be read; a null fs
// means the default file system.
int64_t StoredSize(const std::string& path, FileSystem* fs) {
    if (IsResource(path)) {
        QFile f(QString::fromStdString(path));
        return f.exists() ? static_cast<int64_t>(f.size()) : -1;
    }
    auto opened = (fs != nullptr ? *fs : *DefaultFileSystem()).Open(path, OpenMode::kRead);
    if (!opened.ok()) return -1;
    auto size = (*opened)->Size();
    return size.ok() ? static_cast<int64_t>(*size) : -1;
}

std::string RedirectionPage(const std::string& address) {
    // The address is URL-encoded and then HTML-escaped for the quoted CONTENT attribute.
    return "<html><head><META HTTP-EQUIV=\"Refresh\" CONTENT=\"0; URL=" +
           EscapeHtml(EncodeURL(address)) + "\"></head></html>";
}

std::string NormalisedType(const std::string& type) {
    std::string t = type;
    // A non-empty type without "/" becomes "text/plain" before the test below; an empty type stays
    // empty. Only the test uses the lowered copy, so "Text/HTML; charset=x" is returned as it is
    // while "text/rtf" becomes "text/plain".
    if (!t.empty() && t.find('/') == std::string::npos) t = "text/plain";
    const std::string lower = Lower(t);
    if (StartsWith(lower, "text/") && !StartsWith(lower, "text/html") && lower != "text/xml" &&
        lower != "text/css" && !StartsWith(lower, "text/javascript")) {
        t = "text/plain";
    }
    return t;
}

bool WouldHighlight(const FoundRecord& r, FileSystem* fs) {
    if (r.CompareFileName.empty() || r.FileName.empty() || r.FileName == kRedirection) return false;
    const std::string t = Lower(NormalisedType(r.ContentType));
    if (!StartsWith(t, "text/html") && !StartsWith(t, "text/plain")) return false;
    return (fs != nullptr ? *fs : *DefaultFileSystem()).Exists(r.CompareFileName);
}

Content DoBuildContent(const FoundRecord& r, const BuildOptions& o) {
    FileSystem& fs = o.fs != nullptr ? *o.fs : *DefaultFileSystem();
    Content c;
    if (r.FileName == kRedirection) {
        c.nothing = false;
        c.type = "text/html";
        // A relocation read from a server may be kept escaped: it is sent on
        // once escaped, not twice.
        c.redirect = store::RequestAddress(store::DecodeURL(r.Url));
        c.body = RedirectionPage(r.Url);
        c.size = static_cast<int64_t>(c.body.size());
        return c;
    }
    if (r.FileName.empty()) return c;
    const int64_t size = StoredSize(r.FileName, &fs);
    // A missing file gives -1 and an empty one 0; both return the default Content, whose nothing
    // stays true.
    if (size <= 0) return c;

    const std::string t = NormalisedType(r.ContentType);
    const std::string lower = Lower(t);
    const bool html = StartsWith(lower, "text/html");
    const bool plain = o.source_view && StartsWith(lower, "text/plain");
    const bool script = lower == "application/x-javascript" || StartsWith(lower, "text/javascript");
    c.nothing = false;
    c.type = o.source_view ? t : r.ContentType;
    c.file = r.FileName;
    c.size = size;
    // From here c describes the file served as stored; the branches below replace it with a body.
    if ((!html && !plain && !script) || size > o.max_prepared_bytes) return c;  // as stored

    std::string text;
    // A failed or empty read returns a fresh Content, dropping the type and file set above.
    if (!Load(r.FileName, fs, &text) || text.empty()) return Content{};
    const html::EmbeddedObjects* objects = o.objects.store ? &o.objects : nullptr;
    // The UTF-8 byte order mark goes before every built body when the record's type names utf-8.
    const std::string prefix =
        Lower(r.ContentType).find("utf-8") != std::string::npos ? "\xEF\xBB\xBF" : "";
    const double file_date = DateOf(r.FileName);
    std::string older;
    // The older version is loaded only for HTML and text shown as source; a failed load skips the
    // comparison, not the document.
    const bool compare = !r.CompareFileName.empty() && (html || plain) &&
                         StoredSize(r.CompareFileName, &fs) >= 0 && Load(r.CompareFileName, fs, &older);
    try {
        if (html && compare) {
            const int run = IsFolderListing(r.Url) ? 15 : o.run_length;
            std::string marked = CompareHtml(older, text, CompareSettings(o, run));
            c.body = prefix + html::FixHtmlOrScriptApp(marked, r.Url, r.Referer, file_date, objects);
        } else if (plain) {
            std::string shown;
            if (compare) {
                shown = CompareHtml(older, text, CompareSettings(o, o.run_length));
            } else {
                // Without a comparison the text is cut at its first NUL.
                shown = text.substr(0, text.find('\0'));
            }
            shown = html::FixHtmlOrScriptApp(shown, r.Url, r.Referer, file_date, objects);
            c.body = prefix + SourceView(std::move(shown), OpeningMark(o.font_colour, o.back_colour));
            c.type = "text/html";
        } else {
            SuppressNul(text);
            if (!o.unfixed_prefix.empty() && StartsWith(r.Url, o.unfixed_prefix)) {
                c.body = prefix + text;
            } else {
                // HTML, and anything with no referring file, use the document's own date; a script
                // uses the date of the file that referred to it.
                const double date = html || r.RefererFileName.empty() ? file_date : DateOf(r.RefererFileName);
                c.body = prefix + html::FixHtmlOrScriptApp(text, r.Url, r.Referer, date, objects);
            }
        }
    } catch (...) {
        // The file and type were already set, so clearing the body leaves the stored file to be
        // served.
        c.body.clear();
        c.type = t;
        c.size = size;
        return c;  // the stored bytes, unchanged
    }
    // A built body replaces the file, and size becomes the body's length, byte order mark
    // included.
    c.file.clear();
    c.size = static_cast<int64_t>(c.body.size());
    return c;
}

std::shared_ptr<CompareControl> BuildContentAsync(FoundRecord record, BuildOptions options, QObject* context,
                                                  std::function<void(Content)> done) {
    // Both lambdas capture the shared pointer, so options.control stays valid on the worker even
    // when the caller drops the returned pointer.
    auto control = std::make_shared<CompareControl>();
    options.control = control.get();
    QPointer<QObject> target(context);
    QThreadPool::globalInstance()->start([control, record = std::move(record), options, target,
                                          done = std::move(done)]() mutable {
        Content content = DoBuildContent(record, options);
        // A stop set during the build drops the answer before anything is posted; the main thread
        // checks again, since stop may be set after posting.
        if (control->stop) return;
        // Posted to the application object, which outlives every context;
        // whether the context is still there is asked on its own thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [control, target, content = std::move(content), done = std::move(done)]() mutable {
                if (!control->stop && target) done(std::move(content));
            },
            Qt::QueuedConnection);
    });
    return control;
}

}  // namespace quillop::viewing
