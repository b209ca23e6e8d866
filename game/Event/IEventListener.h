/*
 * Receiving end of an event: the raiser hands over a shared record.
 */
#pragma once

#include <memory>

namespace Event {

template <class T>
class IEventListener {
public:
    virtual ~IEventListener() = default;
    virtual void OnEventRaised(const std::shared_ptr<T>& eventArgs) = 0;
};

}  // namespace Event
