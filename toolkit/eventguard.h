#pragma once
// Every event of the game (a click, a timer event, an activation, a dialog's OK) runs through the guard.
// The guard catches the error that ends an event and shows it in the error box; what the handler wrote before
// stays. When an event has finished, the closes that were waiting for it are carried out (see ModalChain).
#include <functional>

class Ui;
class QWidget;

namespace EventGuard {
// Runs one event. An error it raises is shown by ui.error() with parent as the box's owner.
void run(Ui &ui, QWidget *parent, const std::function<void()> &handler);
// How many events are running, one inside the other: an event delivered by a nested message loop (a modal
// window or a box opened inside a handler) runs inside the event that opened the loop. 0 outside any event.
int depth();
} // namespace EventGuard
