#include "game/Diagnostics/LogReader.h"

#include "engine/core/Log.h"

void LogReader::OnStart() {
    // The listener may outlive the reader or its text between a destroy and the end of the
    // frame: it looks each of them up before touching it.
    engine::Ref<LogReader> self(this);
    subscription = engine::Log::AddListener(
        [self](const std::string& text, const std::string& stackTrace, engine::LogKind) {
            LogReader* reader = self.tryGet();
            engine::Text* shown = reader != nullptr ? reader->LogText.tryGet() : nullptr;
            if (shown != nullptr) {
                // Built in place: a line logged every frame reuses the text's room.
                shown->text.assign(text).append("\n").append(stackTrace);
            }
        });
}

// Readers come with every scene; a gone one stops listening, so they do not pile up.
void LogReader::OnDestroy() {
    if (subscription != 0) {
        engine::Log::RemoveListener(subscription);
    }
}
