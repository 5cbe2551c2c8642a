/*
 * Counts how often one query word occurs in a text. In code mode the word is compared byte for
 * byte, "?" stands for one UTF-8 character, and the bytes in kCodeSeparator bound a word. In text
 * mode the text and the word are compared by CharClass (case and the listed accents folded, white
 * space as a blank). With markup, tags are skipped, a closing tag or <br> ends a word, and a short
 * character reference counts as one character. A blank in the word matches any run of white space
 * and tags, and "?" matches any one character. The constructor builds first_byte_, which lets
 * CountText jump straight to bytes that could start a match; open_start_ and open_end_ drop the
 * word-boundary checks.
 */
#include "search/word_matcher.h"

#include <QChar>
#include <cstring>
#include <string>

#include "html/document.h"

namespace quillop::search {

namespace {

constexpr size_t npos = std::string_view::npos;
// The longest character reference read as one character, "&" and ";"
// included.
constexpr size_t kMaxReference = 10;

// Bytes that bound a word in code mode. IsTextSeparator extends the same table for text mode.
constexpr std::array<bool, 256> MakeCodeSeparators() {
    std::array<bool, 256> t{};
    for (char c : std::string_view("\n\r !\"'()*+,-./:;?@[\\]_{|}~")) t[static_cast<unsigned char>(c)] = true;
    return t;
}
constexpr std::array<bool, 256> kCodeSeparator = MakeCodeSeparators();

// Reading bytes as unsigned means bytes of 0x80 and above index the 256-entry tables without going
// negative.
inline unsigned char Byte(std::string_view s, size_t i) { return static_cast<unsigned char>(s[i]); }

// OR-ing in 0x20 folds an ASCII capital to its lower case: 'G' (0x47) becomes 'g' (0x67).
bool IsAsciiLetter(unsigned char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }

// The character at `i` and where the next one starts. Invalid bytes are read
// as U+FFFD, one byte each.
char32_t DecodeUtf8(std::string_view s, size_t i, size_t* next) {
    const unsigned char b = Byte(s, i);
    if (b < 0x80) {
        *next = i + 1;
        return b;
    }
    // The UTF-8 lead byte gives the number of continuation bytes. A lone continuation byte
    // (0x80–0xBF) or a sequence cut off by the end of the text becomes U+FFFD.
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
        *next = i + 1;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload bits. For "é" (C3 A9): 0xC3 & 0x1F = 0x03, then (0x03
    // << 6) | 0x29 = 0xE9.
    char32_t c = b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const unsigned char cont = Byte(s, i + static_cast<size_t>(k));
        if ((cont & 0xC0) != 0x80) {
            *next = i + 1;
            return 0xFFFD;
        }
        c = (c << 6) | (cont & 0x3F);
    }
    *next = i + static_cast<size_t>(extra) + 1;
    return c;
}

// Moves at least one byte forward, then past any continuation bytes, to the next lead byte or the
// end.
size_t NextCharStart(std::string_view s, size_t i) {
    ++i;
    while (i < s.size() && (Byte(s, i) & 0xC0) == 0x80) ++i;
    return i;
}

// Whether a tag (or a comment, or a declaration) begins at `i`.
bool TagAt(std::string_view s, size_t i) {
    // A '<' followed by anything other than a letter, '/', '!' or '?' is text, so "a < b" is no
    // tag.
    if (i + 1 >= s.size() || s[i] != '<') return false;
    const unsigned char n = Byte(s, i + 1);
    return IsAsciiLetter(n) || n == '/' || n == '!' || n == '?';
}

// Behind the tag at `i`: comments end at "-->", everything else at ">".
size_t TagEnd(std::string_view s, size_t i) {
    // A tag or comment that is never closed runs to the end of the text.
    if (s.compare(i, 4, "<!--") == 0) {
        const size_t end = s.find("-->", i + 4);
        return end == npos ? s.size() : end + 3;
    }
    const size_t end = s.find('>', i + 1);
    return end == npos ? s.size() : end + 1;
}

// A closing tag or a "<br" tag: the text's word ends there.
bool EndsWord(std::string_view s, size_t i) {
    // Callers check TagAt first, so s[i + 1] exists. "<br", "<br>" and "<br/>" end a word; "<b>"
    // and "<bre" do not.
    if (s[i + 1] == '/') return true;
    if (i + 3 > s.size() || (s[i + 1] | 0x20) != 'b' || (s[i + 2] | 0x20) != 'r') return false;
    return i + 3 == s.size() || !IsAsciiLetter(Byte(s, i + 3));
}

// The character at `i` as a reader sees it: a character reference of at
// most 10 bytes is the one character it stands for (U+FFFD when it names
// none); anything else is its UTF-8 character.
char32_t ReadChar(std::string_view s, size_t i, bool markup, size_t* next) {
    if (markup && s[i] == '&') {
        std::string out;
        const size_t took = html::ReadCharacterReference(s, i + 1, out);
        // The whole reference, '&' included, must fit in kMaxReference bytes. Only the first
        // character of its decoded text is returned.
        if (took > 0 && took + 1 <= kMaxReference && !out.empty()) {
            size_t unused = 0;
            *next = i + 1 + took;
            return DecodeUtf8(out, 0, &unused);
        }
        // A reference the reader does not know still counts as one U+FFFD: '&', at least one byte
        // with no space, '<', '>' or '&', then ';', all within 10 bytes. So "&zz;" is one
        // character, while "& x;" stays plain text.
        const size_t semicolon = s.find(';', i + 1);
        if (semicolon != npos && semicolon - i < kMaxReference && semicolon > i + 1 &&
            s.substr(i + 1, semicolon - i - 1).find_first_of(" <>&") == npos) {
            *next = semicolon + 1;
            return 0xFFFD;
        }
    }
    return DecodeUtf8(s, i, next);
}

bool IsTextSeparator(char32_t c) {
    // For ASCII: the code separators plus '<', '>', tab, form feed and vertical tab. Above ASCII:
    // whatever CharClass folds to a blank.
    if (c < 0x80) return kCodeSeparator[c] || c == '<' || c == '>' || c == ' ' || c == '\t' || c == '\f' || c == '\v';
    return CharClass(c) == U' ';
}

// The character before `i` in text mode, a reference read back as the
// character it stands for.
char32_t CharBefore(std::string_view s, size_t i, bool markup) {
    // Steps back over at most three continuation bytes to the lead byte of the previous character.
    // If that character closes a reference that ReadChar would read as ending exactly at i, the
    // reference's character is returned instead.
    size_t start = i - 1;
    while (start > 0 && (Byte(s, start) & 0xC0) == 0x80 && i - start < 4) --start;
    if (markup && s[i - 1] == ';') {
        const size_t amp = s.rfind('&', i - 1);
        if (amp != npos && i - amp <= kMaxReference) {
            size_t next = 0;
            const char32_t c = ReadChar(s, amp, true, &next);
            if (next == i) return c;
        }
    }
    size_t next = 0;
    return DecodeUtf8(s, start, &next);
}

}  // namespace

// 'É' and 'e' both give 'e', 'A' gives 'a', and every white-space character gives ' '. Other
// characters are lower-cased through QChar.
char32_t CharClass(char32_t c) {
    if (c < 0x80) {
        if (c >= 'A' && c <= 'Z') return c + 32;
        if (c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') return U' ';
        return c;
    }
    switch (c) {
        case U'à': case U'â': case U'ä': case U'À': case U'Â': case U'Ä': return U'a';
        case U'é': case U'è': case U'ê': case U'ë': case U'É': case U'È': case U'Ê': case U'Ë': return U'e';
        case U'î': case U'ï': case U'Î': case U'Ï': return U'i';
        case U'ô': case U'ö': case U'Ô': case U'Ö': return U'o';
        case U'ù': case U'û': case U'ü': case U'Ù': case U'Û': case U'Ü': return U'u';
        case U'ç': case U'Ç': return U'c';
        default: break;
    }
    if (QChar::isSpace(c)) return U' ';
    return QChar::toLower(c);
}

// Code mode keeps only the raw bytes. Text mode stores one class per character, with '?' stored as
// 0 to act as a wildcard.
WordMatcher::WordMatcher(const QueryWord& word, SearchMode mode)
    : mode_(mode), open_start_(word.open_start), open_end_(word.open_end), bytes_(word.text) {
    if (mode_ == SearchMode::kCode) return;
    for (size_t i = 0; i < word.text.size();) {
        size_t next = 0;
        const char32_t c = DecodeUtf8(word.text, i, &next);
        chars_.push_back(c == U'?' ? 0 : CharClass(c));
        i = next;
    }
    if (chars_.empty()) return;
    const char32_t first = chars_.front();
    // A wildcard or a blank can begin at any character, so every byte that is not a continuation
    // byte is a candidate.
    if (first == 0 || first == U' ') {
        // Any character may begin the word.
        for (int b = 0; b < 256; ++b) first_byte_[b] = (b & 0xC0) != 0x80;
        return;
    }
    // Example: a word starting with 'e' makes 'e', 'E' and the lead bytes listed below candidates.
    if (first < 0x80) {
        first_byte_[first] = true;
        if (first >= 'a' && first <= 'z') {
            first_byte_[first - 32] = true;
            // Lead bytes of the letters that fall into an ASCII letter's
            // class: the accented Latin-1 letters, U+0130 and U+212A.
            first_byte_[0xC3] = first_byte_[0xC4] = first_byte_[0xE2] = true;
        }
        return;
    }
    // A non-ASCII first class cannot be judged from one byte, so every multi-byte lead byte is a
    // candidate.
    for (int b = 0xC0; b < 256; ++b) first_byte_[b] = true;
}

// An empty word counts 0. Without count_all the count stops at 1 after the first hit.
int WordMatcher::Count(std::string_view text, bool markup, bool count_all) const {
    if (mode_ == SearchMode::kCode) return bytes_.empty() ? 0 : CountCode(text, count_all);
    return chars_.empty() ? 0 : CountText(text, markup, count_all);
}

// memmem jumps to each match of the literal head (the bytes before the first '?'); the rest is
// then compared from there. Example: the word "f?o" in "a fxo" is found at 2, '?' takes 'x', 'o'
// matches, and the preceding ' ' is a separator, so the count is 1. If the word starts with '?',
// every character start is tried.
int WordMatcher::CountCode(std::string_view text, bool count_all) const {
    const size_t mask = bytes_.find('?');
    const std::string_view literal = std::string_view(bytes_).substr(0, mask);
    int count = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (!literal.empty()) {
            const void* hit = memmem(text.data() + i, text.size() - i, literal.data(), literal.size());
            if (hit == nullptr) break;
            i = static_cast<size_t>(static_cast<const char*>(hit) - text.data());
        }
        // The rest of the word from the end of its literal head; "?" takes
        // one character.
        size_t p = i + literal.size();
        bool matched = true;
        for (size_t k = literal.size(); k < bytes_.size() && matched; ++k) {
            if (p >= text.size()) {
                matched = false;
            } else if (bytes_[k] == '?') {
                p = NextCharStart(text, p);
            } else {
                matched = text[p++] == bytes_[k];
            }
        }
        if (matched && (open_start_ || i == 0 || kCodeSeparator[Byte(text, i - 1)]) &&
            (open_end_ || p == text.size() || kCodeSeparator[Byte(text, p)])) {
            ++count;
            if (!count_all) return count;
            // The scan resumes after the match, so matches never overlap; p is past i because the
            // word is not empty.
            i = p;
            continue;
        }
        // No match here: move on one character and search for the literal again from there.
        i = NextCharStart(text, i);
    }
    return count;
}

// Returns the offset just past the match, or npos. Tags are skipped between characters but not
// before the first one, which CountText has already placed.
size_t WordMatcher::MatchTextAt(std::string_view text, size_t at, bool markup) const {
    size_t p = at;
    for (size_t k = 0; k < chars_.size(); ++k) {
        const char32_t want = chars_[k];
        if (want == U' ') {
            // A run of white space and tags stands for one blank.
            bool any = false;
            while (p < text.size()) {
                if (markup && TagAt(text, p)) {
                    p = TagEnd(text, p);
                    any = true;
                    continue;
                }
                size_t next = 0;
                const char32_t c = ReadChar(text, p, markup, &next);
                if (CharClass(c) != U' ') break;
                p = next;
                any = true;
            }
            if (!any) return npos;
            continue;
        }
        if (k > 0 && markup) {
            while (TagAt(text, p)) p = TagEnd(text, p);
        }
        if (p >= text.size()) return npos;
        size_t next = 0;
        const char32_t c = ReadChar(text, p, markup, &next);
        // A wildcard takes any one character, and a character reference counts as one.
        if (want != 0 && CharClass(c) != want) return npos;
        p = next;
    }
    return p;
}

// The stop table adds '<' and '&' in markup so that tags are skipped and references can start a
// match. With the word "chat", "<b>chat</b>s" counts because '>' comes before it and the closing
// tag ends it, while "chat<i>s" does not count because 's' follows once the tag is skipped.
int WordMatcher::CountText(std::string_view text, bool markup, bool count_all) const {
    std::array<bool, 256> stop = first_byte_;
    if (markup) stop['<'] = stop['&'] = true;
    const size_t n = text.size();
    int count = 0;
    size_t i = 0;
    while (i < n) {
        while (i < n && !stop[Byte(text, i)]) ++i;
        if (i >= n) break;
        if (markup && TagAt(text, i)) {
            i = TagEnd(text, i);
            continue;
        }
        if (open_start_ || i == 0 || IsTextSeparator(CharBefore(text, i, markup))) {
            const size_t end = MatchTextAt(text, i, markup);
            if (end != npos && (open_end_ || [&] {
                    size_t q = end;
                    while (markup && TagAt(text, q)) {
                        if (EndsWord(text, q)) return true;
                        q = TagEnd(text, q);
                    }
                    if (q >= n) return true;
                    size_t next = 0;
                    return IsTextSeparator(ReadChar(text, q, markup, &next));
                }())) {
                ++count;
                if (!count_all) return count;
                // The match end is normally past i; the i + 1 case only guarantees the loop moves
                // forward.
                i = end > i ? end : i + 1;
                continue;
            }
        }
        // No match at this candidate, so the scan moves on to the next character start.
        i = NextCharStart(text, i);
    }
    return count;
}

}  // namespace quillop::search
