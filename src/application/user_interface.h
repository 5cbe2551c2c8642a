// How the engine talks to the person in front of the program: messages and
// questions. The desktop program answers with message boxes, quillop-cli on
// its terminal (or with the default answer when there is none).
#pragma once

#include <string>
#include <vector>

namespace quillop::application {

enum class Buttons { kYesNo, kOkCancel, kYesNoCancel };
enum class Answer { kYes, kNo, kCancel };

class UserInterface {
public:
    virtual ~UserInterface() = default;
    virtual void ShowInfo(const std::string& text) = 0;
    // OK counts as Yes. `fallback` is the answer when nobody can be asked.
    virtual Answer AskUser(const std::string& text, Buttons buttons, Answer fallback) = 0;
};

// Answers every question with a fixed answer (or each question's own
// fallback) and keeps the messages; for scripts and tests.
class ScriptedUserInterface final : public UserInterface {
public:
    explicit ScriptedUserInterface(bool use_fallback = true, Answer answer = Answer::kNo)
        : use_fallback_(use_fallback), answer_(answer) {}
    void ShowInfo(const std::string& text) override { messages.push_back(text); }
    Answer AskUser(const std::string& text, Buttons, Answer fallback) override {
        questions.push_back(text);
        return use_fallback_ ? fallback : answer_;
    }
    // From now on every question gets `answer`.
    void AnswerWith(Answer answer) {
        use_fallback_ = false;
        answer_ = answer;
    }
    std::vector<std::string> messages;
    std::vector<std::string> questions;

private:
    bool use_fallback_;
    Answer answer_;
};

}  // namespace quillop::application
