/*
 * Runs a program through the shell inside a given folder, then returns its exit code with the log
 * it wrote.
 */
#include "tests/support/ProgramRun.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace testing_support {

ProgramRun ProgramRun::Start(const std::filesystem::path& folder, const std::string& program, const std::string& args,
                             const std::string& environment) {
    const std::string log = (folder / "log.txt").string();
    const std::string command = "cd '" + folder.string() + "' && env " + environment + " SDL_AUDIODRIVER=dummy '" +
                                program + "' " + args + " > '" + log + "' 2>&1 < /dev/null";
    const int raw = std::system(command.c_str());
    std::ifstream in(log);
    // std::system returns an encoded wait status, so the exit code is unpacked here; anything but
    // a normal exit gives -1.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, {std::istreambuf_iterator<char>(in), {}}};
}

}  // namespace testing_support
