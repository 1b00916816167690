// PoolDocument: what the e-mail page changes of the entries.
#include "pool/PoolDocument.h"

void PoolDocument::MarkUnpaid(const QList<int>& indexes)
{
    for (const int index : indexes) {
        if (index >= 1 && index < m_poolEntries.size())
            m_poolEntries.at(index)->paid = false;
    }
    Edited(PoolEdit::Paid);
}
