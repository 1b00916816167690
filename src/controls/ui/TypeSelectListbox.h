#pragma once
// TypeSelectListbox: a list box that selects a row as the user types the beginning of its text
// in one column. Its host sees every key first through KeyDown.

#include "controls/TypeAhead.h"
#include "controls/ui/Listbox.h"

class TypeSelectListbox : public Listbox
{
    Q_OBJECT
public:
    explicit TypeSelectListbox(QWidget* parent = nullptr, TypeAhead::Ticks ticks = TypeAhead::SystemTicks);

    // The column whose text the typed prefix is matched against.
    int TypeSelectColumn = 0;

    const TypeAhead& typeAhead() const { return m_typeAhead; }

    bool Event_KeyDown(const QString& key) override;

private:
    TypeAhead m_typeAhead;
};
