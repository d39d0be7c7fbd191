/*
 * Runs each event handler inside a nesting counter, shows a caught error in the error box, then
 * lets the modal chain settle.
 */
#include "eventguard.h"

#include "ground/inttext.h"
#include "modalchain.h"
#include "ui.h"

#include <exception>

namespace {
int g_depth = 0;
} // namespace

namespace EventGuard {
void run(Ui &ui, QWidget *parent, const std::function<void()> &handler)
{
    ++g_depth;
    try {
        handler();
    } catch (const ConversionError &e) {
        ui.error(parent, e.message);
    } catch (const std::exception &e) {
        ui.error(parent, QString::fromLocal8Bit(e.what()));
    }
    // The count drops before settle(), so settle() runs at the depth of the enclosing event.
    --g_depth;
    ui.modalChain().settle();
}

int depth()
{
    return g_depth;
}
} // namespace EventGuard
