/*
 * Keeps one sign-in flag in memory, backed by a table that its check limits to a single row.
 */
#include "engine/platform/local/PlayerTable.h"

#include <cstdint>

namespace engine {

PlayerTable::PlayerTable(std::shared_ptr<SavedData> data) : data_(std::move(data)) {
    data_->Write("creating the player", [](SavedData& db) {
        db.Execute(
            "CREATE TABLE IF NOT EXISTS player ("
            " id INTEGER PRIMARY KEY CHECK (id = 1),"
            " signed_in INTEGER NOT NULL)");
    });
    data_->Read("reading the player", [this](SavedData& db) {
        auto row = db.Prepare("SELECT signed_in FROM player WHERE id = 1");
        // A new table has no row, which leaves the default of signed in; the row first appears
        // when the flag is set.
        if (row.Step()) {
            signedIn_ = row.Int(0) != 0;
        }
    });
}

void PlayerTable::SetSignedIn(bool signedIn) {
    // Memory changes first, so the new state holds for this run even if the write fails.
    signedIn_ = signedIn;
    data_->Write("keeping the sign-in", [signedIn](SavedData& db) {
        db.Prepare(
              "INSERT INTO player (id, signed_in) VALUES (1, ?1)"
              " ON CONFLICT (id) DO UPDATE SET signed_in = excluded.signed_in")
            .Bind(1, std::int64_t{signedIn ? 1 : 0})
            .Run();
    });
}

}  // namespace engine
