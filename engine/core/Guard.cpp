/*
 * Rethrows the captured exception to tell its type apart: a std::exception gives its own text,
 * anything else stays "unknown exception". `error` must hold an exception, and a null component is
 * logged as the engine.
 */
#include "engine/core/Guard.h"

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

void ReportEscapedException(const Component* component, const char* where,
                            const std::exception_ptr& error) {
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    std::string place = component != nullptr ? component->Describe() : std::string("the engine");
    Log::Exception(fmt::format("{} in {}: {}", where, place, what));
}

}  // namespace engine
