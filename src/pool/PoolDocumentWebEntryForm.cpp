/*
 * Marks an edit of the web entry form as a pool setting edit.
 */
#include "pool/PoolDocument.h"

void PoolDocument::WebEntryFormEdited()
{
    Edited(PoolEdit::Setting);
}
