// What the wizard writes: its choices handed to the web entry form's generators.
#include "webform/ui/ccWebEntryForm.h"

#include "model/MessageSeam.h"

// The generators are not part of this build yet: the manager is told, and nothing is written.
void ccWebEntryForm::Create_Web_Entry_Files()
{
    message(QStringLiteral("The web entry form cannot be created in this version."));
}

QString ccWebEntryForm::Get_Simple_URL() const
{
    return QString();
}
