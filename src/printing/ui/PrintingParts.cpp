/*
 * Fills the pool window's four printing hooks with lambdas: page setup and its reset go to
 * PrintModule, the print choice to dPrint::Choose, and bracket printing to
 * PrintModule::PrintBracket.
 */
#include "printing/ui/PrintingParts.h"

#include "mainwindow/PoolWindowParts.h"
#include "printing/PrintModule.h"
#include "printing/ui/dPrint.h"

void PrintingParts::install(PoolWindowParts& parts)
{
    parts.CallPageSetup = [] { PrintModule::CallPageSetup(); };
    parts.ChoosePrintOption = [](PoolWindowServices& window, int preselected, bool selectedEntries) {
        return dPrint::Choose(window, preselected, selectedEntries);
    };
    parts.PrintBracket = [](int kind, PoolWindowServices& window) {
        PrintModule::PrintBracket(kind, window);
    };
    parts.ResetPageSetup = [] { PrintModule::ResetPageSetup(); };
}
