#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace GUI {

// A button that stands only while its caption says something: with an empty caption it is
// neither drawn nor reached by a touch or the focus, so a page whose button leads nowhere
// shows none.
class CaptionedButton : public engine::Component {
public:
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Text> Caption;

protected:
    void OnStart() override;
    void Update() override;
};

}  // namespace GUI
