#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One prepared statement. Values only ever reach SQL through Bind, never through the text.
// Failures throw SqlError.
class SqlStatement {
public:
    SqlStatement(sqlite3* db, std::string_view sql);
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;
    ~SqlStatement();

    // Parameters count from 1, as in SQLite.
    SqlStatement& Bind(int index, std::int64_t value);
    SqlStatement& Bind(int index, double value);
    SqlStatement& Bind(int index, std::string_view text);
    template <class T>
    SqlStatement& Bind(int index, const std::optional<T>& value) {
        return value ? Bind(index, *value) : BindNull(index);
    }
    SqlStatement& BindNull(int index);
    // Bytes kept as they are, never read as text.
    SqlStatement& BindBlob(int index, std::string_view bytes);

    // True while there is a row to read.
    bool Step();
    // Steps a statement that returns no rows.
    void Run();
    // Ready to run again with new values.
    void Reset();

    // Columns count from 0.
    bool IsNull(int column) const;
    std::int64_t Int(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;
    std::string Blob(int column) const;
    template <class T>
    std::optional<T> Optional(int column) const;

private:
    void Check(int code) const;

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

template <>
inline std::optional<std::int64_t> SqlStatement::Optional(int column) const {
    return IsNull(column) ? std::nullopt : std::optional(Int(column));
}

template <>
inline std::optional<double> SqlStatement::Optional(int column) const {
    return IsNull(column) ? std::nullopt : std::optional(Real(column));
}

template <>
inline std::optional<std::string> SqlStatement::Optional(int column) const {
    return IsNull(column) ? std::nullopt : std::optional(Text(column));
}

}  // namespace engine
