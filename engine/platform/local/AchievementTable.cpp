/*
 * Keeps one row of saved data for each achievement that was ever advanced. Increment() and
 * Unlock() both end in Advance(), which reads the row, works out the new state and writes the
 * whole row back inside a single Write() call. Progress() goes through the same Read(), so both
 * sides agree on what a missing row means.
 */
#include "engine/platform/local/AchievementTable.h"

#include <algorithm>
#include <cstdint>

namespace engine {

AchievementTable::AchievementTable(std::shared_ptr<SavedData> data) : data_(std::move(data)) {
    data_->Write("creating the achievements", [](SavedData& db) {
        db.Execute(
            "CREATE TABLE IF NOT EXISTS achievements ("
            " id TEXT PRIMARY KEY NOT NULL,"
            " steps INTEGER NOT NULL,"
            " unlocked INTEGER NOT NULL,"
            " unlock_date TEXT)");
    });
}

bool AchievementTable::Increment(const AchievementDefinition& achievement, int steps,
                                 const std::string& date) {
    return Advance(achievement, steps, false, date);
}

bool AchievementTable::Unlock(const AchievementDefinition& achievement, const std::string& date) {
    // Adding the full total reaches it from any count: at 3 of 10 steps, 3 + 10 = 13 is cut to 10.
    return Advance(achievement, achievement.totalSteps, true, date);
}

bool AchievementTable::Advance(const AchievementDefinition& achievement, int steps, bool unlock,
                               const std::string& date) {
    return data_->Write("keeping an achievement", [&](SavedData& db) {
        AchievementProgress p = Read(db, achievement);
        // Added in 64 bits, since the sum of two large ints could overflow before the cap is
        // applied.
        std::int64_t reached = std::int64_t{p.steps} + steps;
        p.steps = static_cast<int>(std::min<std::int64_t>(reached, achievement.totalSteps));
        // An achievement already unlocked skips this, so the write below puts its first date back
        // unchanged.
        if (!p.unlocked && (unlock || p.steps >= achievement.totalSteps)) {
            p.unlocked = true;
            p.unlockDate = date;
        }
        // The first advance inserts the row; later ones conflict on the id and overwrite it. The
        // date is stored as null while locked.
        db.Prepare(
              "INSERT INTO achievements (id, steps, unlocked, unlock_date) VALUES (?1, ?2, ?3, ?4)"
              " ON CONFLICT (id) DO UPDATE SET steps = excluded.steps,"
              " unlocked = excluded.unlocked, unlock_date = excluded.unlock_date")
            .Bind(1, achievement.id)
            .Bind(2, std::int64_t{p.steps})
            .Bind(3, std::int64_t{p.unlocked ? 1 : 0})
            .Bind(4, p.unlocked ? std::optional(p.unlockDate) : std::nullopt)
            .Run();
    });
}

AchievementProgress AchievementTable::Read(SavedData& db,
                                           const AchievementDefinition& achievement) const {
    // These values stand when there is no row yet.
    AchievementProgress p{achievement, 0, false, {}};
    auto row = db.Prepare("SELECT steps, unlocked, unlock_date FROM achievements WHERE id = ?1");
    row.Bind(1, achievement.id);
    if (row.Step()) {
        p.steps = static_cast<int>(row.Int(0));
        p.unlocked = row.Int(1) != 0;
        p.unlockDate = row.Text(2);
    }
    return p;
}

std::vector<AchievementProgress> AchievementTable::Progress(const ServiceCatalog& catalog) const {
    std::vector<AchievementProgress> progress;
    data_->Read("reading the achievements", [&](SavedData& db) {
        // Going by the catalog, not the table, gives the catalog's order and leaves out saved rows
        // whose id it does not list.
        for (const AchievementDefinition& a : catalog.achievements) {
            progress.push_back(Read(db, a));
        }
    });
    return progress;
}

}  // namespace engine
