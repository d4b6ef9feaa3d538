#pragma once
// Inside the platform layer: the program's posted messages.
//
// They wait in a queue of their own rather than in the window system's, for two reasons:
// the pump can tell cheaply whether the queue is empty (the idle hook runs only then), and
// a synchronous wait that lets the window system's own events through (a tour frame) still
// holds them back. While a modal loop runs (a message box, a dialog), the idle pump is
// not running, so they are handed to the window system's queue instead, where the modal
// loop dispatches them in order.
#include <cstddef>

namespace platform {

class Window;

namespace messages {

void Post(Window& window, unsigned message);
std::size_t Size();
// Dispatches the oldest queued message to its window; false when the queue was empty.
bool DispatchOne();
// Forgets the messages for `window` (it is going away).
void DiscardFor(const Window& window);

// Marks a modal loop for its lifetime: queued messages move to the window system's queue
// and new ones go there directly.
class ModalScope {
 public:
  ModalScope();
  ~ModalScope();
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;
};
bool InModalLoop();

}  // namespace messages
}  // namespace platform
