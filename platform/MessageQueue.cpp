/*
 * Holds posted messages in a file-level deque that DispatchOne drains oldest first, and counts
 * nested modal loops in modalDepth. The outermost ModalScope hands the waiting messages to the
 * window system. While any scope is open, Post sends new messages there too, keeping a message in
 * its own queue when the window system does not take it.
 */
#include "platform/MessageQueue.h"

#include <algorithm>
#include <deque>

#include "platform/Window.h"
#include "platform/WindowSystemQueue.h"

namespace platform::messages {
namespace {

struct Posted {
  Window* window;
  unsigned message;
};

std::deque<Posted>& Queue() {
  static std::deque<Posted> queue;
  return queue;
}

int modalDepth = 0;

void MoveQueueToWindowSystem() {
  std::deque<Posted>& queue = Queue();
  std::deque<Posted> kept;
  for (const Posted& posted : queue) {
    if (!HandToWindowSystem(*posted.window, posted.message)) kept.push_back(posted);
  }
  queue.swap(kept);
}

}  // namespace

void Post(Window& window, unsigned message) {
  if (modalDepth > 0 && HandToWindowSystem(window, message)) return;
  Queue().push_back({&window, message});
}

std::size_t Size() {
  return Queue().size();
}

bool DispatchOne() {
  std::deque<Posted>& queue = Queue();
  if (queue.empty()) return false;
  // The entry is copied and popped before OnMessage runs, so the handler may post or discard
  // messages without disturbing this one.
  const Posted posted = queue.front();
  queue.pop_front();
  posted.window->OnMessage(posted.message);
  return true;
}

void DiscardFor(const Window& window) {
  std::deque<Posted>& queue = Queue();
  queue.erase(std::remove_if(queue.begin(), queue.end(),
                             [&](const Posted& posted) { return posted.window == &window; }),
              queue.end());
}

ModalScope::ModalScope() {
  if (modalDepth++ == 0) MoveQueueToWindowSystem();
}

ModalScope::~ModalScope() {
  --modalDepth;
}

bool InModalLoop() {
  return modalDepth > 0;
}

}  // namespace platform::messages
