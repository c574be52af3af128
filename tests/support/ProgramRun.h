#pragma once
#include <filesystem>
#include <string>

namespace testing_support {

// How a run of one of our executables ended, for tests that drive the real command line.
struct ProgramRun {
    int status = -1;
    std::string output;  // standard output and error together

    // Runs `program args` from `folder` with `environment` prefixed (an `env` argument list) and no
    // sound card; the output goes through a log file in `folder`.
    [[nodiscard]] static ProgramRun Start(const std::filesystem::path& folder, const std::string& program,
                                          const std::string& args, const std::string& environment = "");
};

}  // namespace testing_support
