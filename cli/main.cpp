// ketro: headless use of the engine and the reports, for advisers who script.

#include <iostream>
#include <map>
#include <string>

#include "Commands.h"

// With no command word, usage is printed and the exit status is 2. The help words print it with 0.
int main(int argc, char** argv) {
    using namespace ketro::cli;
    if (argc < 2) {
        std::cout << UsageText();
        return 2;
    }
    const std::map<std::string, int (*)(const Args&)> commands = {
        {"show", CmdShow},     {"sort", CmdSort},         {"run", CmdRun},
        {"data", CmdData},     {"target", CmdTarget},     {"analysis", CmdAnalysis},
        {"calc", CmdCalc},     {"pdf", CmdPdf},
    };
    const std::string word = argv[1];
    if (word == "--help" || word == "-h" || word == "help") {
        std::cout << UsageText();
        return 0;
    }
    auto it = commands.find(word);
    if (it == commands.end()) return Usage("unknown command '" + word + "'");
    // Each handler receives only the arguments after the command word.
    Args args(argv + 2, argv + argc);
    return it->second(args);
}
