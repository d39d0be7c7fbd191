#include "eventguard.h"

#include "form.h"
#include "shell/inttext.h"
#include "ui.h"

#include <QPointer>
#include <exception>
#include <vector>

namespace {
// One frame per running event. Nested frames come from events delivered by a nested message loop (a modal
// window or a box opened inside a handler); each carries out its own closes.
struct Frame
{
    std::vector<QPointer<Form>> closes;
};
std::vector<Frame *> frames;
} // namespace

namespace EventGuard {
void run(Ui &ui, QWidget *parent, const std::function<void()> &handler)
{
    Frame frame;
    frames.push_back(&frame);
    try {
        handler();
    } catch (const ConversionError &e) {
        ui.error(parent, e.message);
    } catch (const std::exception &e) {
        ui.error(parent, QString::fromLocal8Bit(e.what()));
    }
    frames.pop_back();
    for (const QPointer<Form> &form : frame.closes)
        if (form)
            form->closeNow();
}

bool inEvent()
{
    return !frames.empty();
}

void deferClose(Form *form)
{
    auto &closes = frames.back()->closes;
    for (const QPointer<Form> &f : closes)
        if (f == form)
            return;
    closes.emplace_back(form);
}
} // namespace EventGuard
