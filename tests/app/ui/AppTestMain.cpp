// Test entry for the shell's widgets: they run under AppClass itself.
#include "RunUnderApplication.h"

int main(int argc, char* argv[])
{
    return RunUnderApplication(argc, argv);
}
