// Result types of the engine: an operation that can fail answers a Status
// (or a Result<T> carrying a value), never an exception across its interface.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace quillop {

// The code of a Status for work the user stopped (not an engine error).
constexpr int kCancelled = 2001;

class Status {
public:
    Status() = default;
    static Status Ok() { return Status(); }
    static Status Error(int code, std::string message) {
        Status s;
        s.code_ = code;
        s.message_ = std::move(message);
        return s;
    }

    bool ok() const { return code_ == 0; }
    explicit operator bool() const { return ok(); }
    // 0 when ok; otherwise the engine error number (see docs/store-format.md).
    int code() const { return code_; }
    const std::string& message() const { return message_; }

private:
    int code_ = 0;
    std::string message_;
};

template <typename T>
class Result {
public:
    Result(T value) : value_(std::move(value)) {}  // NOLINT: implicit on purpose
    Result(Status error) : status_(std::move(error)) {}  // NOLINT

    bool ok() const { return status_.ok(); }
    explicit operator bool() const { return ok(); }
    const Status& status() const { return status_; }

    // Precondition: ok().
    T& value() & { return *value_; }
    const T& value() const& { return *value_; }
    T&& value() && { return std::move(*value_); }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    T& operator*() & { return *value_; }
    const T& operator*() const& { return *value_; }

private:
    std::optional<T> value_;
    Status status_;
};

}  // namespace quillop
