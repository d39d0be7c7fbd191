#include "modalchain.h"

#include "eventguard.h"
#include "form.h"

#include <algorithm>

Form *ModalChain::innermost() const
{
    return m_levels.isEmpty() ? nullptr : m_levels.constLast().form.data();
}

qsizetype ModalChain::indexOf(const Form *form) const
{
    for (qsizetype i = 0; i < m_levels.size(); ++i)
        if (m_levels[i].form == form)
            return i;
    return -1;
}

bool ModalChain::contains(const Form *form) const
{
    return indexOf(form) >= 0;
}

bool ModalChain::closePending(const Form *form) const
{
    const qsizetype i = indexOf(form);
    return i >= 0 && m_levels[i].closePending;
}

void ModalChain::opened(Form *form)
{
    if (!contains(form))
        m_levels.append({form, EventGuard::depth(), false});
}

void ModalChain::loopReturned(Form *form)
{
    if (m_ending) {
        const qsizetype i = indexOf(form);
        if (i >= 0)
            m_levels.remove(i);
    }
}

void ModalChain::requestClose(Form *form)
{
    if (m_ending)
        return;
    if (form == m_main) {
        endProgram();
        return;
    }
    const qsizetype i = indexOf(form);
    if (i >= 0) {
        m_levels[i].closePending = true;
    } else {
        bool known = false;
        for (const LooseClose &c : std::as_const(m_loose))
            known = known || c.form == form;
        if (!known)
            m_loose.append({form, std::max(EventGuard::depth() - 1, 0)});
    }
    if (EventGuard::depth() == 0)
        settle();
}

void ModalChain::settle()
{
    // A close handler is an event too; the closes it asks for are carried out by this loop, in order.
    if (m_settling)
        return;
    m_settling = true;
    const int depth = EventGuard::depth();
    for (;;) {
        if (m_ending) {
            m_loose.clear();
            break;
        }
        if (!m_levels.isEmpty() && !m_levels.constLast().form) {
            m_levels.removeLast(); // a screen deleted while open: the program is being torn down
            continue;
        }
        if (!m_levels.isEmpty() && m_levels.constLast().closePending && depth <= m_levels.constLast().depth) {
            Form *form = m_levels.takeLast().form;
            form->closeNow();
            continue;
        }
        qsizetype due = -1;
        for (qsizetype i = 0; i < m_loose.size() && due < 0; ++i)
            if (depth <= m_loose[i].depth)
                due = i;
        if (due < 0)
            break;
        const QPointer<Form> form = m_loose.takeAt(due).form;
        if (form)
            form->closeNow();
    }
    m_settling = false;
}

void ModalChain::endProgram()
{
    // Marked screens stay as they are: ending the program runs no close handler but the main window's own.
    m_ending = true;
    m_loose.clear();
    if (m_main)
        m_main->closeNow();
}
