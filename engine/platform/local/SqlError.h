#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A statement of the saved data that SQLite refused; `code` is SQLite's result code.
class SqlError : public std::runtime_error {
public:
    SqlError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

}  // namespace engine
