#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The latest log message on screen, with its stack trace below it.
class LogReader : public engine::Component {
public:
    engine::Ref<engine::Text> LogText;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    int subscription = 0;
};
