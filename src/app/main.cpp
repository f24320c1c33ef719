/*
 * Starts the editor through RunKorvel with no main-window watcher.
 */
#include "app/korvel_startup.h"

int main(int argc, char** argv)
{
    return RunKorvel(argc, argv);
}
