/*
 * Entry point: hands every word after the program name, with the standard streams, to RunTool.
 */
#include <unistd.h>

#include <iostream>

#include "tool_commands.h"

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return korvel::tool::RunTool(arguments, std::cout, std::cerr, STDOUT_FILENO);
}
