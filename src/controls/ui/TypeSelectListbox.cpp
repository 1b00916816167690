/*
 * Selects rows by typed prefix: the base key handling goes first, then counted keys go to
 * TypeAhead, which matches them against TypeSelectColumn.
 */
#include "controls/ui/TypeSelectListbox.h"

TypeSelectListbox::TypeSelectListbox(QWidget* parent, TypeAhead::Ticks ticks)
    : Listbox(parent), m_typeAhead(std::move(ticks))
{}

bool TypeSelectListbox::Event_KeyDown(const QString& key)
{
    // A key the base handler takes, or one TypeAhead does not count, resets the typed prefix and
    // answers false.
    if (Listbox::Event_KeyDown(key)) {
        m_typeAhead.Reset(key);
        return false;
    }
    const bool modifierHeld = keyModifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
    if (!TypeAhead::Counts(key, modifierHeld)) {
        m_typeAhead.Reset(key);
        return false;
    }
    const int row = m_typeAhead.Type(key, ListCount(), [this](int r) { return Cell(r, TypeSelectColumn); });
    if (row >= 0)
        setListIndex(row);
    return true;
}
