#pragma once

#include <exception>
#include <string>

namespace engine {

class Component;

// Logs an exception that escaped a hook, handler or sequence step of `component`.
void ReportEscapedException(const Component* component, const char* where,
                            const std::exception_ptr& error);

// Runs `f`, catching anything it throws at this boundary so that the frame goes on.
template <class F>
void Guarded(const Component* component, const char* where, F&& f) {
    try {
        f();
    } catch (...) {
        ReportEscapedException(component, where, std::current_exception());
    }
}

}  // namespace engine
