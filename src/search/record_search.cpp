/*
 * Builds one record's verdict in four steps. PrepareRecord copies from the element, on the main
 * thread, the page file to read and the notes, name and address to search. BuildSearchableText
 * reads and decodes that page into a reused buffer and appends the marker, the extra texts and "
 * x". SearchText counts every word in the page part and in the part after the marker. VerdictLines
 * turns the verdict into one message per word. The i-th matcher and the i-th word of a
 * PreparedQuery always describe the same word.
 */
#include "search/record_search.h"

#include <cstring>

#include "base/text.h"
#include "html/document.h"
#include "store/element.h"
#include "store/store_paths.h"
#include "language/texts.h"
#include "xbase/file_system.h"

namespace quillop::search {

using xbase::FileSystem;

using language::Format;
using language::Msg;

namespace {

// Lead bytes C2–DF, E0–EF and F0–F4 expect one, two or three following bytes, each of the form
// 10xxxxxx. Any other byte at or above 0x80, such as a stray continuation byte, C0, C1 or F5 and
// up, rejects the string.
bool ValidUtf8(std::string_view s) {
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        // Eight ASCII bytes at a time.
        while (i + 8 <= n) {
            uint64_t block;
            std::memcpy(&block, s.data() + i, 8);
            // The mask tests the top bit of each of the eight bytes, so any set bit means a
            // non-ASCII byte in the block and the loop falls to the byte-by-byte check. memcpy
            // reads the block whatever the alignment of s.data() + i.
            if ((block & 0x8080808080808080ULL) != 0) break;
            i += 8;
        }
        if (i >= n) break;
        const unsigned char b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        const size_t extra = b >= 0xC2 && b <= 0xDF ? 1 : b >= 0xE0 && b <= 0xEF ? 2 : b >= 0xF0 && b <= 0xF4 ? 3 : 0;
        if (extra == 0 || i + extra >= n) return false;
        for (size_t k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        }
        i += extra + 1;
    }
    return true;
}

}  // namespace

void DecodePageInPlace(std::string& page, std::string_view content_type) {
    const std::string charset = html::DetectCharset(page, content_type);
    if (charset == "utf-8" || charset == "utf8") {
        // A UTF-8 byte-order mark is dropped so that it is not searched as page text.
        if (page.compare(0, 3, "\xEF\xBB\xBF") == 0) page.erase(0, 3);
        return;
    }
    // When no charset is named, a page that is valid UTF-8 is kept as it is, and any other page is
    // read as Windows-1252.
    if (charset.empty() && ValidUtf8(page)) return;
    page = html::ToUtf8(page, charset.empty() ? "windows-1252" : charset);
}

std::string DecodePage(std::string_view bytes, std::string_view content_type) {
    std::string page(bytes);
    DecodePageInPlace(page, content_type);
    return page;
}

PreparedQuery PrepareQuery(std::string_view query, SearchMode mode) {
    PreparedQuery q;
    q.words = ParseQuery(query);
    q.matchers.reserve(q.words.size());
    for (const QueryWord& w : q.words) q.matchers.emplace_back(w, mode);
    return q;
}

// Only an address element whose content is HTML or text gets a page file, and a record with none
// gets an empty page part. Each extra text is wrapped in blanks so that a word at the end of one
// field never joins the next: notes "ab" and name "cd  " give " ab  cd ".
RecordInput PrepareRecord(store::TElement& e, const SearchOptions& options) {
    RecordInput in;
    in.recno = e.RecNo();
    if (options.pages && e.GetKind() == store::ElementKind::kAddress && (e.IsHtml() || e.IsText())) {
        in.page_file = e.LocalFileName();
        in.content_type = e.GetContentType();
        in.page_is_html = e.IsHtml();
    }
    auto add = [&](const std::string& s) {
        in.extra += ' ';
        in.extra += s;
        in.extra += ' ';
    };
    if (options.notes) add(e.GetUserNotes());
    if (options.titles) add(std::string(TrimRight(e.GetName())));
    if (options.addresses) add(e.GetURL());
    return in;
}

// A page that cannot be read leaves the page part empty, so page_end is 0 and the page is never
// treated as HTML.
void BuildSearchableText(const RecordInput& input, FileSystem& fs, SearchableText* t) {
    t->page_is_html = false;
    t->text.clear();
    if (!input.page_file.empty()) {
        if (store::ReadWholeFile(fs, input.page_file, &t->text)) {
            DecodePageInPlace(t->text, input.content_type);
            t->page_is_html = input.page_is_html;
        } else {
            t->text.clear();
        }
    }
    t->page_end = t->text.size();
    // The extra 2 covers the closing " x".
    t->text.reserve(t->text.size() + kPageEndMarker.size() + input.extra.size() + 2);
    t->text += kPageEndMarker;
    t->text += input.extra;
    t->text += " x";
}

RecordVerdict SearchText(const SearchableText& text, const PreparedQuery& query, bool count_all) {
    RecordVerdict v;
    const std::string_view all(text.text);
    const std::string_view page = all.substr(0, text.page_end);
    // The marker belongs to neither part, so words in the marker are never counted.
    const std::string_view rest = all.substr(std::min(all.size(), text.page_end + kPageEndMarker.size()));
    auto count = [&](size_t i) {
        const WordMatcher& m = query.matchers[i];
        int n = m.Count(page, text.page_is_html, count_all);
        // Presence only: a hit in the page gives 1 and the rest is not searched.
        if (n > 0 && !count_all) return 1;
        n += m.Count(rest, false, count_all);
        return count_all ? n : (n > 0 ? 1 : 0);
    };
    // "+a -b c" on a text with a twice, b absent and c once, counting all, gives lines a:2 and
    // c:1, a total of 3 and a result. If b were present, the verdict would keep a's line, add a
    // cancelled line for b and set the total to 0.
    for (WordRule rule : {WordRule::kRequired, WordRule::kExcluded, WordRule::kOptional}) {
        for (size_t i = 0; i < query.words.size(); ++i) {
            if (query.words[i].rule != rule) continue;
            const int n = count(i);
            if (rule == WordRule::kRequired && n == 0) {
                v.lines.push_back({i, 0, LineKind::kNotFound});
                v.total = 0;
                return v;
            }
            if (rule == WordRule::kExcluded) {
                if (n > 0) {
                    v.lines.push_back({i, n, LineKind::kCancelled});
                    v.total = 0;
                    return v;
                }
                continue;
            }
            if (n == 0) continue;
            v.total += n;
            v.lines.push_back({i, n, LineKind::kFound});
        }
    }
    v.result = v.total > 0;
    return v;
}

std::vector<std::string> VerdictLines(const PreparedQuery& query, const RecordVerdict& verdict) {
    std::vector<std::string> lines;
    for (const WordLine& l : verdict.lines) {
        const std::string& word = query.words[l.word].shown;
        switch (l.kind) {
            case LineKind::kNotFound: lines.push_back(Format(Msg("@SearchNotFound"), {word})); break;
            case LineKind::kCancelled: lines.push_back(Format(Msg("@SearchCancelled"), {word})); break;
            case LineKind::kFound:
                // A count below 2 takes the singular message.
                lines.push_back(Format(Msg(l.count < 2 ? "@SearchFound01Time" : "@SearchFoundNTimes"),
                                       {word, std::to_string(l.count)}));
                break;
        }
    }
    return lines;
}

}  // namespace quillop::search
