#pragma once
// Every event of the game (a click, a timer event, an activation, a dialog's OK) runs through the guard.
// The guard catches the error that ends an event and shows it in the error box; what the handler wrote before
// stays. Closes requested by a handler take effect when its event has finished, as a modal window's loop
// would carry them out.
#include <functional>

class Ui;
class QWidget;
class Form;

namespace EventGuard {
// Runs one event. An error it raises is shown by ui.error() with parent as the box's owner.
void run(Ui &ui, QWidget *parent, const std::function<void()> &handler);
// True while an event runs.
bool inEvent();
// Asks for a form to be closed once the event that runs now has finished.
void deferClose(Form *form);
} // namespace EventGuard
