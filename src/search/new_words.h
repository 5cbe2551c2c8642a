// The words a page gained: the words of its current copy that its previous
// version lacks, counted one per occurrence, and the job that counts them
// on a thread of idle priority.
//
// Words are runs of letters of the page's text decoded to UTF-8. Mark-up is
// skipped: the HEAD, SCRIPT, STYLE and NOFRAMES elements whole, every other
// tag and comment; a character reference stands for its character (a
// non-breaking space separates words like any character that is not a
// letter). Words compare exactly.
#pragma once

#include <QThread>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quillop::xbase {
class FileSystem;
}  // namespace quillop::xbase

namespace quillop::search {

// The words of an HTML or text page, in order.
std::vector<std::string> PageWords(std::string_view utf8_page);

struct NewWords {
    int count = -1;    // -1: a file could not be read
    std::string text;  // the new words, each followed by a blank (cut when long)
};

// The longest text of new words kept.
constexpr size_t kMaxNewWordsText = 10000;

NewWords CountNewWords(std::string_view current_page, std::string_view previous_page);
// The same on two stored files, read whole and decoded by `content_type`
// (or what the pages name).
NewWords CountNewWordsInFiles(xbase::FileSystem& fs, const std::string& current_file,
                              const std::string& previous_file, const std::string& content_type);

// Counts the new words of two files on a thread of idle priority and hands
// the answer to `done` on the main thread. Destroying the job waits for
// the thread; `done` is then not called.
class WordCountJob {
public:
    WordCountJob(xbase::FileSystem& fs, std::string current_file, std::string previous_file,
                 std::string content_type, std::function<void(const NewWords&)> done);
    ~WordCountJob();
    void Start();
    // Waits for the count and calls `done` now if it has not run yet.
    void Wait();
    bool finished() const { return delivered_; }

private:
    void Deliver();

    std::unique_ptr<QObject> context_;
    std::unique_ptr<QThread> thread_;
    std::shared_ptr<NewWords> answer_;
    std::function<void(const NewWords&)> done_;
    bool delivered_ = false;
};

}  // namespace quillop::search
