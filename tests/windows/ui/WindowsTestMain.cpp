// Test entry for the auxiliary windows: they run under the application object as the program
// runs them, so the shared menu bar, its enabling and its commands are the real ones.
#include "RunUnderApplication.h"
#include "windows/ui/HTMLView.h"

int main(int argc, char* argv[])
{
    return RunUnderApplication(argc, argv, [] { HTMLView::PrepareProcess(); });
}
