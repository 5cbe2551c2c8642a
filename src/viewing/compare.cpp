#include "viewing/compare.h"

#include "html/change.h"

#include <array>
#include <cstdio>
#include <memory>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "base/dates.h"
#include "base/huge_pages.h"
#include "base/text.h"
#include "store/settings.h"

namespace quillop::viewing {

using store::TOptGene;

namespace {

unsigned char At(std::string_view s, size_t i) {
    return i < s.size() ? static_cast<unsigned char>(s[i]) : 0;
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// Past the tag that starts at `pos` (on "<"): after its ">", or the end.
size_t PastTag(std::string_view s, size_t pos) {
    size_t close = s.find('>', pos);
    return close == std::string_view::npos ? s.size() : close + 1;
}

bool Blank(unsigned char c) {
    return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ' || c == '>';
}

bool StartsNoCase(std::string_view s, size_t at, std::string_view prefix) {
    if (s.size() - std::min(at, s.size()) < prefix.size()) return false;
    for (size_t k = 0; k < prefix.size(); ++k) {
        if (LowerAscii(s[at + k]) != LowerAscii(prefix[k])) return false;
    }
    return true;
}

size_t FindNoCase(std::string_view s, size_t from, std::string_view what) {
    for (size_t at = from; at + what.size() <= s.size(); ++at) {
        if (StartsNoCase(s, at, what)) return at;
    }
    return std::string_view::npos;
}

// Whether `pos` lies inside a quoted string of its line: counts, back to the
// line's start, the quote character met first.
bool InsideQuotes(std::string_view s, size_t pos, size_t start) {
    char kind = 0;
    int count = 0;
    for (size_t k = pos; k-- > start;) {
        char c = s[k];
        if (c == '\r' || c == '\n') break;
        if (c == '"' || c == '\'') {
            if (kind == 0) kind = c;
            if (c == kind) ++count;
        }
    }
    return count % 2 == 1;
}

std::string RgbHex(uint32_t colour) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", colour & 0xFF, (colour >> 8) & 0xFF,
                  (colour >> 16) & 0xFF);
    return buf;
}

// The first byte of the UTF-8 character that holds position `at`.
size_t CharStart(std::string_view s, size_t at, size_t floor) {
    while (at > floor && at < s.size() && (At(s, at) & 0xC0) == 0x80) --at;
    return at;
}

// Where each pair of significant bytes of the reference stands: a byte
// outside tags that is not blank, and the next such byte. A search for the
// first byte of a run then skips every place where the second byte cannot
// match, which is exactly where the plain search would fail after one byte
// and move on. Consumed bytes leave the index as they turn into blanks.
class PairIndex {
public:
    PairIndex(const std::string& ref, size_t from, size_t k) : ref_(ref), k_(k) {
        if (ref.find('\0') != std::string::npos) return;  // the plain search stops at NUL
        if (ref.size() >= kNone) return;
        HugeVector<uint32_t> sig;
        for (size_t p = from; p < ref.size();) {
            if (ref[p] == '<') {
                p = PastTag(ref, p);
                continue;
            }
            if (!Blank(At(ref, p))) sig.push_back(static_cast<uint32_t>(p));
            ++p;
        }
        next_.assign(ref.size() + 1, kNone);
        prev_.assign(ref.size() + 1, kNone);
        dead_.assign(ref.size() + 1, 0);
        for (size_t k = 0; k < sig.size(); ++k) {
            if (k > 0) prev_[sig[k]] = sig[k - 1];
            if (k + 1 < sig.size()) next_[sig[k]] = sig[k + 1];
        }
        // Positions by pair, in order: a counting sort.
        start_.assign(kKeys + 1, 0);
        for (uint32_t p : sig) ++start_[Key(p) + 1];
        for (size_t k = 0; k < kKeys; ++k) start_[k + 1] += start_[k];
        sorted_.resize(sig.size());
        std::vector<size_t> fill(start_.begin(), start_.end() - 1);
        for (uint32_t p : sig) sorted_[fill[Key(p)]++] = p;
        // The runs of K significant bytes the reference holds, as hashes in
        // a bit filter: a run it does not hold is told at once (a filter
        // never answers "no" for a run it holds, and a run that only looks
        // held is settled by the exact search).
        dirty_.assign(ref.size() + 1, 0);
        if (sig.size() >= k_) {
            uint64_t top = 1;
            for (size_t j = 1; j < k_; ++j) top *= kBase;
            uint64_t h = 0;
            for (size_t j = 0; j < k_; ++j) h = h * kBase + At(ref, sig[j]);
            const size_t runs = sig.size() - k_ + 1;
            size_t bits = 1024;
            int shift = 64 - 10;
            while (bits < runs * kBitsPerRun) {
                bits *= 2;
                --shift;
            }
            run_shift_ = shift;
            run_bits_.assign(bits / 64, 0);
            for (size_t k = 0;; ++k) {
                for (uint64_t bit : BitsOf(h)) run_bits_[bit / 64] |= uint64_t{1} << (bit % 64);
                if (k + k_ >= sig.size()) break;
                h = (h - At(ref, sig[k]) * top) * kBase + At(ref, sig[k + k_]);
            }
        }
        usable_ = true;
    }

    // Whether some place of the reference could hold the run of K
    // significant bytes `run`: false means no search for it can succeed.
    bool PossibleRun(const std::string& run) const {
        if (run.size() < k_) return false;
        uint64_t h = 0;
        for (unsigned char c : run) h = h * kBase + c;
        if (!run_bits_.empty()) {
            bool held = true;
            for (uint64_t bit : BitsOf(h)) held = held && (run_bits_[bit / 64] >> (bit % 64) & 1);
            if (held) return true;
        }
        // Places whose run changed as bytes after them were consumed.
        for (size_t q : dirty_by_byte_[static_cast<unsigned char>(run[0])]) {
            if (!Live(q)) continue;
            uint32_t p = static_cast<uint32_t>(q);
            size_t j = 0;
            while (j < k_ && p != kNone && At(ref_, p) == static_cast<unsigned char>(run[j])) {
                p = next_[p];
                ++j;
            }
            if (j == k_) return true;
        }
        return false;
    }
    bool usable() const { return usable_; }

    // The first place at or after `from` whose byte is c and whose next
    // significant byte is c2 (256: none).
    size_t Find(size_t from, unsigned char c, unsigned c2) const {
        const unsigned key = c * 257u + c2;
        size_t best = std::string::npos;
        // Places listed when the index was made; some have left the pair.
        auto first = sorted_.begin() + static_cast<std::ptrdiff_t>(start_[key]);
        auto last = sorted_.begin() + static_cast<std::ptrdiff_t>(start_[key + 1]);
        for (auto it = std::lower_bound(first, last, static_cast<uint32_t>(std::min<size_t>(from, kNone)));
             it != last; ++it) {
            if (Live(*it) && Key(*it) == key) {
                best = *it;
                break;
            }
        }
        // Places whose next significant byte changed since (few: one before
        // each consumed stretch).
        const auto& changed = changed_by_byte_[c];
        for (auto it = changed.lower_bound(static_cast<uint32_t>(std::min<size_t>(from, kNone)));
             it != changed.end() && *it < best; ++it) {
            if (Live(*it) && Key(*it) == key) {
                best = *it;
                break;
            }
        }
        return best;
    }

    // The significant byte at `p` is about to become a blank.
    void Consume(size_t p) {
        if (Blank(At(ref_, p)) || dead_[p]) return;
        const uint32_t before = prev_[p], after = next_[p];
        dead_[p] = 1;
        // The runs of the places just before now reach past `p`. When the
        // byte consumed before this one had the same live place before it
        // (bytes consumed in a row), those places were marked then: only
        // consumption changes the chain, and marks stay.
        if (before != last_before_) {
            uint32_t q = before;
            for (size_t j = 1; j < k_ && q != kNone; ++j, q = prev_[q]) {
                if (dirty_[q]) continue;
                dirty_[q] = 1;
                dirty_by_byte_[At(ref_, q)].push_back(q);
            }
        }
        last_before_ = before;
        if (before != kNone) {
            next_[before] = after;
            changed_by_byte_[At(ref_, before)].insert(before);
        }
        if (after != kNone) prev_[after] = before;
        next_[p] = prev_[p] = kNone;
    }

private:
    static constexpr uint32_t kNone = static_cast<uint32_t>(-1);
    static constexpr size_t kKeys = 256 * 257 + 257;
    unsigned Key(size_t p) const {
        return At(ref_, p) * 257u + (next_[p] == kNone ? 256u : At(ref_, next_[p]));
    }
    bool Live(size_t p) const { return dead_[p] == 0; }
    static constexpr uint64_t kBase = 1099511628211ull;

    const std::string& ref_;
    HugeVector<uint32_t> next_, prev_;
    std::vector<size_t> start_;   // first place of each pair in sorted_
    HugeVector<uint32_t> sorted_;  // places by pair, then by position
    std::set<uint32_t> changed_by_byte_[256];
    HugeVector<char> dead_;
    const size_t k_;
    // The filter's bits for a run's hash: three probes, 32 bits a run.
    static constexpr size_t kBitsPerRun = 32;
    static constexpr uint64_t kProbe1 = 0x9E3779B97F4A7C15ull, kProbe2 = 0xC2B2AE3D27D4EB4Full,
                              kProbe3 = 0x165667B19E3779F9ull;
    std::array<uint64_t, 3> BitsOf(uint64_t h) const {
        const uint64_t mixed = h ^ (h >> 29);
        return {(mixed * kProbe1) >> run_shift_, (mixed * kProbe2) >> run_shift_, (mixed * kProbe3) >> run_shift_};
    }
    HugeVector<uint64_t> run_bits_;  // the runs present when the index was made
    uint32_t last_before_ = kNone;   // the live place before the last byte consumed
    int run_shift_ = 54;
    HugeVector<char> dirty_;         // its run changed since
    std::vector<size_t> dirty_by_byte_[256];
    bool usable_ = false;
};

class Highlighter {
public:
    Highlighter(std::string_view reference, std::string_view document, const CompareOptions& o)
        : ref_(reference), doc_(document), options_(o),
          clock_(o.clock != nullptr ? *o.clock : EngineClock()),
          k_(o.run_length < 1 ? 20 : o.run_length),
          open_(OpeningMark(o.font_colour, o.back_colour)) {}

    std::string Run() {
        // A hint only: the output grows as it needs.
        out_.reserve(doc_.size() * 2);
        size_t o = 0, n = 0;
        const size_t oe = ref_.size(), ne = doc_.size();
        if (size_t h = FindNoCase(ref_, 0, "/HEAD>"); h != std::string::npos) o = h + 6;
        if (size_t h = FindNoCase(doc_, 0, "/HEAD>"); h != std::string::npos) {
            out_.append(doc_, 0, h + 6);
            n = h + 6;
        }
        o0_ = o;
        start_ = clock_.Now();
        while (o < oe && n < ne) {
            while (o < oe && ref_[o] == '<') o = PastTag(ref_, o);
            CopyMarkup(&n, o);
            if (n >= ne) break;
            const unsigned char c = At(doc_, n);
            if (c == At(ref_, o) || Blank(c)) {
                out_.push_back(static_cast<char>(c));
                if (c == At(ref_, o)) {
                    if (index_) index_->Consume(o);
                    ref_[o] = ' ';  // a consumed byte is never matched again
                    ++o;
                }
                ++n;
                continue;
            }
            size_t s = n, p = 0;
            bool found = FindRun(s, o, &p);
            if (Abandoned()) return Abandon(n);
            while (!found && s < ne && At(doc_, s) != 0) {
                s = NextWordStart(s);
                found = FindRun(s, o, &p);
                if (Abandoned()) return Abandon(n);
            }
            if (!found) {
                MarkRest(n);
                return std::move(out_);
            }
            if (s > n) {
                // A mark never splits a character.
                size_t cut = CharStart(doc_, s, n);
                out_ += MarkRun(std::string_view(doc_).substr(n, cut - n), open_, kClosingMark);
                out_.append(doc_, cut, s - cut);
            }
            out_.push_back(doc_[s]);
            n = s + 1;
            o = p + 1;
        }
        if (n < ne) RestAfterReference(n);
        return std::move(out_);
    }

private:
    // Copies the document's markup at `*n` (tags, scripts, comments) and the
    // blanks the reference does not have at `o`.
    void CopyMarkup(size_t* n, size_t o) {
        const size_t ne = doc_.size();
        while (*n < ne) {
            while (*n < ne && doc_[*n] == '<') {
                if (StartsNoCase(doc_, *n, "<script")) {
                    size_t end = FindNoCase(doc_, *n, "/SCRIPT>");
                    while (end != std::string::npos && InsideQuotes(doc_, end, *n)) {
                        end = FindNoCase(doc_, end + 1, "/SCRIPT>");
                    }
                    if (end != std::string::npos) {
                        out_.append(doc_, *n, end + 8 - *n);
                        *n = end + 8;
                        continue;
                    }
                }
                if (StartsNoCase(doc_, *n, "<!--")) {
                    size_t end = doc_.find("-->", *n + 4);
                    if (end != std::string::npos) {
                        out_.append(doc_, *n, end + 3 - *n);
                        *n = end + 3;
                        continue;
                    }
                }
                size_t end = PastTag(doc_, *n);
                out_.append(doc_, *n, end - *n);
                *n = end;
            }
            if (*n < ne && Blank(At(doc_, *n)) && !Blank(At(ref_, o))) {
                out_.push_back(doc_[*n]);
                ++*n;
                continue;
            }
            break;
        }
    }

    // Steps over blanks and tags; `counted` (when given) grows by the bytes
    // stepped over.
    static size_t SkipBlanksAndTags(std::string_view s, size_t at, size_t* counted) {
        while (at < s.size() && (Blank(At(s, at)) || s[at] == '<')) {
            size_t next = s[at] == '<' ? PastTag(s, at) : at + 1;
            if (counted) *counted += next - at;
            at = next;
        }
        return at;
    }

    size_t FindOutsideTags(size_t p, unsigned char c) const {
        while (p < ref_.size() && At(ref_, p) != 0) {
            if (ref_[p] == '<') {
                p = PastTag(ref_, p);
                continue;
            }
            if (At(ref_, p) == c) return p;
            ++p;
        }
        return std::string::npos;
    }

    // Looks in the reference, from `d`, for a place where the document text
    // at `s` runs on for K significant bytes.
    bool FindRun(size_t s, size_t d, size_t* found_at) {
        const unsigned char c = At(doc_, s);
        // The next significant document byte after the first, for the pair
        // index (257: none).
        const size_t after = SkipBlanksAndTags(doc_, s + 1, nullptr);
        const unsigned c2 = after < doc_.size() && At(doc_, after) != 0 ? At(doc_, after) : 256;
        auto find = [&](size_t from) {
            if (index_ == nullptr) {
                size_t found = FindOutsideTags(from, c);
                scanned_ += (found == std::string::npos ? ref_.size() : found) - std::min(from, ref_.size());
                return found;
            }
            return index_->Find(from, c, c2);
        };
        if (index_ == nullptr && options_.use_index && k_ >= 2 && (options_.index_at_once || scanned_ > 2 * ref_.size() + 16384)) {
            index_ = std::make_unique<PairIndex>(ref_, o0_, static_cast<size_t>(k_));
            if (!index_->usable()) {
                index_.reset();
                scanned_ = 0;
            }
        }
        if (index_ != nullptr && At(doc_, s) != 0 && At(ref_, d) != 0) {
            // The document's first K significant bytes from `s`: when no
            // place of the reference can hold them, no search succeeds.
            std::string run;
            for (size_t x = s; run.size() < static_cast<size_t>(k_) && x < doc_.size() &&
                               At(doc_, x) != 0;
                 x = SkipBlanksAndTags(doc_, x + 1, nullptr)) {
                run.push_back(doc_[x]);
            }
            if (!index_->PossibleRun(run)) return false;
        }
        size_t q = find(d);
        bool wrapped = false;
        while ((q != std::string::npos || !wrapped) && At(doc_, s) != 0 && At(ref_, d) != 0) {
            const size_t candidate = q;
            if (q != std::string::npos) {
                size_t i = 0, limit = static_cast<size_t>(k_), r = q;
                while (i < limit && At(doc_, s + i) != 0 && At(doc_, s + i) == At(ref_, r)) {
                    if (doc_[s + i] == '&') limit += 6;
                    ++i;
                    ++r;
                    size_t stepped = 0;
                    i = SkipBlanksAndTags(doc_, s + i, &stepped) - s;
                    limit += stepped;
                    r = SkipBlanksAndTags(ref_, r, nullptr);
                }
                if (i >= limit) {
                    *found_at = candidate;
                    return true;
                }
                d = r;  // the next search starts where the comparison failed
            }
            q = find(d);
            if (q == std::string::npos && !wrapped) {
                wrapped = true;
                d = o0_;
                q = find(d);
            }
        }
        return false;
    }

    size_t NextWordStart(size_t s) const {
        const size_t ne = doc_.size();
        bool skipped_word = false;
        while (s < ne) {
            while (s < ne && At(doc_, s) != 0 && !Blank(At(doc_, s)) && doc_[s] != '<') {
                ++s;
                skipped_word = true;
            }
            while (s < ne && Blank(At(doc_, s))) ++s;
            while (s < ne && doc_[s] == '<') s = PastTag(doc_, s);
            if ((skipped_word && !Blank(At(doc_, s))) || At(doc_, s) == 0) break;
        }
        return s;
    }

    bool Abandoned() const {
        if (options_.control != nullptr && options_.control->stop.load()) return true;
        if (options_.max_seconds <= 0) return false;
        if (options_.control != nullptr && options_.control->run_on.load()) return false;
        return (clock_.Now() - start_) * 86400.0 > options_.max_seconds;
    }

    // The rest of a character cut at `n` goes out before any mark.
    size_t FinishCharacter(size_t n) {
        while (n < doc_.size() && (At(doc_, n) & 0xC0) == 0x80) out_.push_back(doc_[n++]);
        return n;
    }

    std::string Abandon(size_t n) {
        n = FinishCharacter(n);
        for (int i = 0; i < 3; ++i) out_ += kClosingMark;
        out_.append(doc_, n, std::string::npos);
        return std::move(out_);
    }

    void MarkRest(size_t n) {
        n = FinishCharacter(n);
        out_ += open_;
        out_.append(doc_, n, std::string::npos);
        out_ += kClosingMark;
    }

    // The reference is used up while the document goes on: new text is
    // marked, trailing markup is copied as it is.
    void RestAfterReference(size_t n) {
        std::string_view rest = std::string_view(doc_).substr(n);
        if (!html::HoldsText(rest)) {
            out_.append(rest);
        } else {
            MarkRest(n);
        }
    }

    std::string ref_;
    const std::string_view doc_;  // the caller's document, which outlives the comparison
    std::unique_ptr<PairIndex> index_;
    size_t scanned_ = 0;  // reference bytes scanned by searches so far
    const CompareOptions& options_;
    const Clock& clock_;
    const int k_;
    const std::string open_;
    std::string out_;
    size_t o0_ = 0;
    double start_ = 0;
};

}  // namespace

CompareOptions HighlightOptions(const TOptGene& settings) {
    CompareOptions options;
    options.run_length = static_cast<int>(settings.NbCharToCompare);
    options.max_seconds = static_cast<int>(settings.MaxComparePeriod);
    options.font_colour = static_cast<uint32_t>(settings.HighLightColorFont);
    options.back_colour = static_cast<uint32_t>(settings.HighLightColorBack);
    return options;
}

std::string OpeningMark(uint32_t font_colour, uint32_t back_colour) {
    return "<SpAn style=\"color:#" + RgbHex(font_colour) + ";background-color:#" +
           RgbHex(back_colour) + "\">";
}

std::string MarkRun(std::string_view text, std::string_view open, std::string_view close) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == '<') {
            // A quoted value inside a tag is passed whole: its ">" does not
            // end the tag.
            size_t j = i + 1;
            while (j < text.size() && text[j] != '>') {
                if (text[j] == '"' || text[j] == '\'') {
                    size_t close_quote = text.find(text[j], j + 1);
                    j = close_quote == std::string_view::npos ? text.size() : close_quote + 1;
                } else {
                    ++j;
                }
            }
            j = j < text.size() ? j + 1 : j;
            out.append(text, i, j - i);
            i = j;
        }
        if (text.size() - i < 2) {
            out.append(text, i, std::string_view::npos);
            break;
        }
        size_t end = text.find('<', i);
        if (end == std::string_view::npos) end = text.size();
        std::string_view segment = text.substr(i, end - i);
        bool visible = false;
        for (char c : segment) visible = visible || static_cast<unsigned char>(c) > ' ';
        if (visible) {
            out.append(open);
            out.append(segment);
            out.append(close);
        } else {
            out.append(segment);
        }
        i = end;
    }
    return out;
}

std::string CompareHtml(std::string_view reference, std::string_view document,
                        const CompareOptions& options) {
    // Identical versions give the document itself: no need to walk them.
    if (reference == document) return std::string(document);
    return Highlighter(reference, document, options).Run();
}

}  // namespace quillop::viewing
