#pragma once
// Outcome of an operation that can fail for a reason the user must be told about
// (a file that cannot be read or written, a value out of range).

#include <string>
#include <utility>

namespace ketro {

class Status {
public:
    Status() = default;
    static Status Ok() { return Status(); }
    static Status Error(std::string message) { return Status(std::move(message), true); }

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    // The text to show the user; empty when ok().
    const std::string& message() const { return message_; }

private:
    Status(std::string message, bool failed) : message_(std::move(message)), failed_(failed) {}
    std::string message_;
    bool failed_ = false;
};

}  // namespace ketro
