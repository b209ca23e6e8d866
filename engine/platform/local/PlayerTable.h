#pragma once

#include <memory>

#include "engine/platform/local/SavedData.h"

namespace engine {

// The local player's sign-in, remembered between runs. A new player is signed in.
class PlayerTable {
public:
    explicit PlayerTable(std::shared_ptr<SavedData> data);

    bool signedIn() const { return signedIn_; }
    void SetSignedIn(bool signedIn);

private:
    std::shared_ptr<SavedData> data_;
    bool signedIn_ = true;
};

}  // namespace engine
