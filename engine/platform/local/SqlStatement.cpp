/*
 * Owns one prepared SQLite statement, from compiling in the constructor to finalizing in the
 * destructor. Callers bind parameters counted from 1, call Step until it answers false, and read
 * columns counted from 0 while it answers true. Error codes from preparing, binding and stepping
 * go through Check, which throws them as SqlError.
 */
#include "engine/platform/local/SqlStatement.h"

#include <sqlite3.h>

#include "engine/platform/local/SqlError.h"

namespace engine {

SqlStatement::SqlStatement(sqlite3* db, std::string_view sql) : db_(db) {
    // When this throws, the destructor does not run; nothing leaks, since SQLite leaves a null
    // statement on failure.
    Check(sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr));
}

SqlStatement::~SqlStatement() {
    sqlite3_finalize(statement_);
}

SqlStatement& SqlStatement::Bind(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(statement_, index, value));
    return *this;
}

SqlStatement& SqlStatement::Bind(int index, double value) {
    Check(sqlite3_bind_double(statement_, index, value));
    return *this;
}

SqlStatement& SqlStatement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's string may end before
    // Step.
    Check(sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT,
                              SQLITE_UTF8));
    return *this;
}

SqlStatement& SqlStatement::BindBlob(int index, std::string_view bytes) {
    Check(sqlite3_bind_blob64(statement_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
    return *this;
}

SqlStatement& SqlStatement::BindNull(int index) {
    Check(sqlite3_bind_null(statement_, index));
    return *this;
}

bool SqlStatement::Step() {
    int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) {
        return true;
    }
    // SQLITE_DONE is a normal end but not SQLITE_OK, so Check would throw on it.
    if (code != SQLITE_DONE) {
        Check(code);
    }
    return false;
}

void SqlStatement::Run() {
    while (Step()) {
    }
}

void SqlStatement::Reset() {
    sqlite3_reset(statement_);
    // A reset alone keeps the old bindings; cleared, parameters not bound again are NULL.
    sqlite3_clear_bindings(statement_);
}

bool SqlStatement::IsNull(int column) const {
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

std::int64_t SqlStatement::Int(int column) const {
    return sqlite3_column_int64(statement_, column);
}

double SqlStatement::Real(int column) const {
    return sqlite3_column_double(statement_, column);
}

std::string SqlStatement::Text(int column) const {
    const auto* text = sqlite3_column_text(statement_, column);
    if (text == nullptr) {
        return {};
    }
    // The length is asked after the text, as reading it as text may convert the value and change
    // its size.
    return {reinterpret_cast<const char*>(text),
            static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

std::string SqlStatement::Blob(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    // SQLite gives a null pointer for an empty blob as well as for NULL; IsNull tells them apart.
    if (bytes == nullptr) {
        return {};
    }
    return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

void SqlStatement::Check(int code) const {
    if (code != SQLITE_OK) {
        throw SqlError(code, sqlite3_errmsg(db_));
    }
}

}  // namespace engine
