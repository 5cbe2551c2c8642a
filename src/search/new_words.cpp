/*
 * Splits HTML or text pages into words and counts the words of a current page missing from a
 * previous one, as a difference of multisets. PageWords walks the bytes once, dropping comments,
 * tags and whole head, script, style and noframes elements, decoding character references and
 * gathering runs of letters. CountNewWords tallies the previous page's words, then consumes one
 * match per occurrence while scanning the current page; CountNewWordsInFiles reads and decodes
 * both files first. WordCountJob runs that on a QThread and hands the answer to done_ once, either
 * through a queued connection or through Wait.
 */
#include "search/new_words.h"

#include <QChar>
#include <QCoreApplication>
#include <unordered_map>

#include "html/document.h"
#include "search/record_search.h"
#include "store/store_paths.h"

namespace quillop::search {

using xbase::FileSystem;

namespace {

// Decodes one UTF-8 sequence from its lead byte without checking the continuation bytes. ASCII
// yields itself; a stray continuation byte (0x80 to 0xBF) or a sequence running past the end
// yields U+FFFD and advances one byte. Example: C3 A9 gives extra 1 and c = 0xC3 & 0x1F = 0x03,
// then (0x03 << 6) | 0x29 = 0xE9, with next = i + 2.
char32_t DecodeAt(std::string_view s, size_t i, size_t* next) {
    const unsigned char b = static_cast<unsigned char>(s[i]);
    const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    if (b < 0x80 || (b < 0xC0) || i + static_cast<size_t>(extra) >= s.size()) {
        *next = i + 1;
        return b < 0x80 ? b : 0xFFFD;
    }
    char32_t c = b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
    *next = i + static_cast<size_t>(extra) + 1;
    return c;
}

bool IsLetter(char32_t c) {
    // OR-ing 0x20 folds ASCII capitals to lower case, so one range test covers both cases; other
    // code points go to QChar::isLetter.
    if (c < 0x80) return ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
    return QChar::isLetter(c);
}

// The element skipped whole from its start tag at `i`: the text behind its
// end tag, or npos when the tag is no such element.
size_t SkipWholeElement(std::string_view s, size_t i) {
    // Names are lower case and compared with case folded, so <SCRIPT> matches too.
    static constexpr std::string_view kNames[] = {"head", "script", "style", "noframes"};
    for (std::string_view name : kNames) {
        if (i + 1 + name.size() > s.size()) continue;
        bool same = true;
        for (size_t k = 0; k < name.size() && same; ++k) same = (s[i + 1 + k] | 0x20) == name[k];
        if (!same) continue;
        const size_t after = i + 1 + name.size();
        // A letter, digit or hyphen after the name means a longer tag name, which is not skipped
        // whole.
        if (after < s.size() && (IsLetter(static_cast<unsigned char>(s[after])) || s[after] == '-' ||
                                 (s[after] >= '0' && s[after] <= '9'))) {
            continue;  // <header>, <style2>...
        }
        // The end tag, in any letter case.
        const std::string end = "</" + std::string(name);
        // Scans each "</" for the name in any case. Example: "<script>x</SCRIPT>y" finds it at 9,
        // its '>' at 17, and returns 18, the 'y'; with no end tag the rest of the page is dropped.
        for (size_t at = s.find("</", after); at != std::string_view::npos; at = s.find("</", at + 2)) {
            bool match = at + end.size() <= s.size();
            for (size_t k = 2; k < end.size() && match; ++k) match = (s[at + k] | 0x20) == end[k];
            if (!match) continue;
            const size_t close = s.find('>', at);
            return close == std::string_view::npos ? s.size() : close + 1;
        }
        return s.size();
    }
    return std::string_view::npos;
}

}  // namespace

std::vector<std::string> PageWords(std::string_view s) {
    std::vector<std::string> words;
    std::string word;
    auto flush = [&] {
        if (!word.empty()) words.push_back(std::move(word));
        word.clear();
    };
    size_t i = 0;
    while (i < s.size()) {
        const char ch = s[i];
        // '<' starts mark-up only before a letter, '/', '!' or '?', so "a < b" stays text and the
        // '<' just separates words.
        if (ch == '<' && i + 1 < s.size() &&
            (IsLetter(static_cast<unsigned char>(s[i + 1])) || s[i + 1] == '/' || s[i + 1] == '!' || s[i + 1] == '?')) {
            flush();
            // An unterminated comment swallows the rest of the page.
            if (s.compare(i, 4, "<!--") == 0) {
                const size_t end = s.find("-->", i + 4);
                i = end == std::string_view::npos ? s.size() : end + 3;
                continue;
            }
            const size_t whole = SkipWholeElement(s, i);
            if (whole != std::string_view::npos) {
                i = whole;
                continue;
            }
            // Any other tag is skipped to its first '>', whatever quotes it holds.
            const size_t end = s.find('>', i);
            i = end == std::string_view::npos ? s.size() : end + 1;
            continue;
        }
        char32_t c = 0;
        size_t next = i + 1;
        std::string decoded;
        if (ch == '&') {
            // When no reference can be read, the '&' counts as an ordinary non-letter and ends the
            // word.
            const size_t took = html::ReadCharacterReference(s, i + 1, decoded);
            if (took > 0 && !decoded.empty()) {
                size_t unused = 0;
                // The first code point of the decoded text decides whether it is a letter; the
                // whole decoded text joins the word.
                c = DecodeAt(decoded, 0, &unused);
                next = i + 1 + took;
            } else {
                decoded.clear();
                c = '&';
            }
        } else {
            c = DecodeAt(s, i, &next);
        }
        if (IsLetter(c)) {
            if (!decoded.empty()) {
                word += decoded;
            } else {
                // Appends the character's own bytes, so words keep the page's UTF-8.
                word.append(s.substr(i, next - i));
            }
        } else {
            flush();
        }
        i = next;
    }
    // Keeps a word that runs to the end of the page.
    flush();
    return words;
}

NewWords CountNewWords(std::string_view current_page, std::string_view previous_page) {
    std::unordered_map<std::string, int> before;
    for (std::string& w : PageWords(previous_page)) ++before[std::move(w)];
    NewWords result;
    result.count = 0;
    for (std::string& w : PageWords(current_page)) {
        auto it = before.find(w);
        // Each previous occurrence cancels one current occurrence. Example: previous "a a",
        // current "a a a b" gives count 2 and text "a b ".
        if (it != before.end() && it->second > 0) {
            --it->second;
            continue;
        }
        ++result.count;
        // A word that no longer fits is left out of the text, but later shorter ones may still
        // fit; count still includes every new word.
        if (result.text.size() + w.size() + 1 <= kMaxNewWordsText) {
            result.text += w;
            result.text += ' ';
        }
    }
    return result;
}

NewWords CountNewWordsInFiles(FileSystem& fs, const std::string& current_file, const std::string& previous_file,
                              const std::string& content_type) {
    std::string current, previous;
    if (current_file.empty() || previous_file.empty() || !store::ReadWholeFile(fs, current_file, &current) ||
        !store::ReadWholeFile(fs, previous_file, &previous)) {
        // A default NewWords carries count -1, marking a file that could not be read.
        return {};
    }
    return CountNewWords(DecodePage(current, content_type), DecodePage(previous, content_type));
}

WordCountJob::WordCountJob(FileSystem& fs, std::string current_file, std::string previous_file,
                           std::string content_type, std::function<void(const NewWords&)> done)
    : context_(std::make_unique<QObject>()), answer_(std::make_shared<NewWords>()), done_(std::move(done)) {
    // The answer is shared with the thread through its own pointer, so the thread never touches
    // the job itself.
    std::shared_ptr<NewWords> answer = answer_;
    FileSystem* f = &fs;
    // The lambda copies the strings and the file-system pointer; the destructor's wait keeps fs
    // and the job alive until the thread ends.
    thread_.reset(QThread::create([=] {
        *answer = CountNewWordsInFiles(*f, current_file, previous_file, content_type);
    }));
    // finished is emitted on the worker thread; the queued connection runs Deliver in the thread
    // of context_, the one that created the job.
    QObject::connect(thread_.get(), &QThread::finished, context_.get(), [this] { Deliver(); },
                     Qt::QueuedConnection);
}

WordCountJob::~WordCountJob() {
    thread_->wait();
    // Deleting context_ after the wait drops a Deliver still queued, so done_ never runs once the
    // job is destroyed.
    context_.reset();
}

void WordCountJob::Start() { thread_->start(QThread::IdlePriority); }

void WordCountJob::Wait() {
    // A Deliver queued later finds delivered_ set and returns.
    thread_->wait();
    Deliver();
}

void WordCountJob::Deliver() {
    if (delivered_) return;
    delivered_ = true;
    if (done_) done_(*answer_);
}

}  // namespace quillop::search
